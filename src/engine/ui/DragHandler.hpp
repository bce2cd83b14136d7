#pragma once

#include "engine/ui/PointerEvent.hpp"

namespace engine {

// An element that follows a finger dragged on it: scroll views, carousels, sliders, the stick, a
// character turned by hand. The event system gives a drag to the first handler found from the
// touched element up through its parents, on a component that is live.
class DragHandler {
  public:
    virtual ~DragHandler() = default;

    // True when the drag starts as soon as the finger goes down (a stick, a slider); false when
    // it starts once the finger has moved far enough, so that a tap on a button inside a list
    // still presses the button.
    virtual bool DragsFromPress() const { return false; }

    virtual void OnBeginDrag(const PointerEvent& event) = 0;
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& event) = 0;
};

}  // namespace engine
