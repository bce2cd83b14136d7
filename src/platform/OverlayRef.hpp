#pragma once

#include <memory>

namespace platform {

// Carried by an overlay component so that the advert handles, which a real SDK hands out and
// which may outlive the engine's persistent scene, learn when the overlay is gone.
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

// A reference to an overlay that reads as nullptr once the overlay has ended.
template <class Overlay>
class OverlayRef {
  public:
    OverlayRef() = default;
    explicit OverlayRef(Overlay& overlay) : overlay_(&overlay), alive_(overlay.lifeline.Watch()) {}

    Overlay* get() const { return alive_ && *alive_ ? overlay_ : nullptr; }

  private:
    Overlay* overlay_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

}  // namespace platform
