/*
 * Works out where an element lies on the canvas by climbing its parents to a root, and offers two
 * ready-made layouts. screenRect recurses through the parent's UiRect on each call and stores
 * nothing, so a changed field shows at the next call. Place and Stretch overwrite all five layout
 * fields.
 */
#include "engine/ui/UiRect.hpp"

#include "engine/GameObject.hpp"
#include "engine/ui/Canvas.hpp"

namespace engine {

Rect UiRect::screenRect() const {
    const GameObject* parentObject = gameObject().parent();
    const UiRect* parentRect =
        parentObject == nullptr ? nullptr : parentObject->GetComponent<UiRect>();
    // The recursion ends here: an element with a Canvas, or without a parent UiRect, gets the
    // whole screen whatever its own fields say.
    if (parentRect == nullptr || gameObject().GetComponent<Canvas>() != nullptr) {
        return Rect{0.0F, 0.0F, Canvas::kWidth, Canvas::kHeight};
    }
    // The parent's rectangle is already scaled: spans between anchors come out in screen pixels
    // and only this element's own scale applies to them, while the offsets in pixels scale with
    // every parent.
    const Rect parent = parentRect->screenRect();
    const Vector3 own = transform().localScale;
    const Vector3 parentScale = parentObject->transform().lossyScale();
    const float minX = parent.x + anchorMin.x * parent.width;
    const float minY = parent.y + anchorMin.y * parent.height;
    const float maxX = parent.x + anchorMax.x * parent.width;
    const float maxY = parent.y + anchorMax.y * parent.height;
    const float width = ((maxX - minX) + sizeDelta.x * parentScale.x) * own.x;
    const float height = ((maxY - minY) + sizeDelta.y * parentScale.y) * own.y;
    // The element's own scale is left out here, so the pivot stays put while the rectangle grows
    // around it.
    const float pivotX = minX + (maxX - minX) * pivot.x + anchoredPosition.x * parentScale.x;
    const float pivotY = minY + (maxY - minY) * pivot.y + anchoredPosition.y * parentScale.y;
    return Rect{pivotX - width * pivot.x, pivotY - height * pivot.y, width, height};
}

void UiRect::Place(Vector2 centre, Vector2 size) {
    anchorMin = {0.0F, 0.0F};
    anchorMax = {0.0F, 0.0F};
    pivot = {0.5F, 0.5F};
    anchoredPosition = centre;
    sizeDelta = size;
}

void UiRect::Stretch(float margin) {
    anchorMin = {0.0F, 0.0F};
    anchorMax = {1.0F, 1.0F};
    pivot = {0.5F, 0.5F};
    anchoredPosition = {0.0F, 0.0F};
    // In a parent 200 wide at scale 1, a margin of 10 gives 200 - 20 = 180.
    sizeDelta = {-2.0F * margin, -2.0F * margin};
}

}  // namespace engine
