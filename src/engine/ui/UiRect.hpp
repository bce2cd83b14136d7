#pragma once

#include "engine/Component.hpp"
#include "engine/Vector2.hpp"
#include "engine/ui/Rect.hpp"

namespace engine {

// Places a user-interface element inside its parent's rectangle. Anchors are fractions of the
// parent (0,0 top-left, 1,1 bottom-right); with both anchors equal the element has a fixed size,
// with them apart it stretches. The pivot is the element's own point that sits at the anchor
// plus anchoredPosition, and the point the transform's scale grows around. A canvas is the root
// and spans the whole logical screen.
class UiRect : public Component {
  public:
    Vector2 anchorMin{0.5F, 0.5F};
    Vector2 anchorMax{0.5F, 0.5F};
    Vector2 pivot{0.5F, 0.5F};
    Vector2 anchoredPosition;
    // Added to the span between the anchors: the size itself when the anchors meet.
    Vector2 sizeDelta{100.0F, 100.0F};

    // The rectangle on the canvas, after the scales of this element and its parents.
    Rect screenRect() const;

    // A fixed-size element centred on a point of the parent given in parent pixels from its
    // top-left corner.
    void Place(Vector2 centre, Vector2 size);
    // Fills the parent, less a margin on every side.
    void Stretch(float margin = 0.0F);
};

}  // namespace engine
