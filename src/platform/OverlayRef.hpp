#pragma once

#include <memory>

#include "platform/Lifeline.hpp"

namespace platform {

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
