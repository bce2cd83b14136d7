#pragma once

#include <memory>

namespace platform {

// Carried by an object that others keep a plain reference to from outside its scene (an advert
// handle a real SDK hands out, an observer that a service outliving every scene keeps), so that
// they learn when the object is gone instead of calling into freed memory.
class Lifeline {
  public:
    Lifeline() = default;
    Lifeline(const Lifeline&) = delete;
    Lifeline& operator=(const Lifeline&) = delete;
    ~Lifeline() { *alive_ = false; }

    std::shared_ptr<const bool> Watch() const { return alive_; }

  private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace platform
