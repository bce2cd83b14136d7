#pragma once

#include <string>
#include <utility>

namespace platform {

// A key or identifier from the settings. It cannot be streamed or converted to text by accident:
// the only way to its value is Reveal(), which is called where the value goes to its service.
class Secret {
  public:
    Secret() = default;
    explicit Secret(std::string value) : value_(std::move(value)) {}

    const std::string& Reveal() const { return value_; }
    bool empty() const { return value_.empty(); }
    std::size_t size() const { return value_.size(); }

  private:
    std::string value_;
};

}  // namespace platform
