#pragma once

#include "engine/Component.hpp"
#include "engine/Vector2.hpp"
#include "engine/ui/DragHandler.hpp"
#include "engine/ui/Listeners.hpp"
#include "engine/ui/Rect.hpp"

namespace engine {

class UiRect;

// A list larger than its window that the finger drags and flicks. The content is a child of the
// viewport; the view moves it. Normalized positions run from 0 to 1 on each axis: horizontally 0
// shows the content's left end and 1 its right end, vertically 0 shows the bottom and 1 the top.
// The content never leaves its range, and a flick glides on, slowing down, on unscaled time so
// that lists scroll in a paused game too.
class ScrollView : public Component, public DragHandler {
  public:
    UiRect* content = nullptr;
    // nullptr: the view's own rectangle.
    UiRect* viewport = nullptr;
    bool horizontal = true;
    bool vertical = true;
    bool inertia = true;
    // The part of a flick's speed left after one second.
    float decelerationRate = 0.135F;
    // Every change of the normalized position.
    Listeners<Vector2> onValueChanged;

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float x);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float y);

    // Content units a second the content is gliding at, along the scroll offset.
    Vector2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }
    bool isDragging() const { return dragging_; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

  protected:
    void Update() override;

    // How far the content is scrolled from its start (left, top), in the content's units,
    // and how far it can go.
    Vector2 offset() const;
    Vector2 range() const;
    // Clamps to the range, moves the content and reports a change.
    void SetOffset(Vector2 offset);
    Rect viewRect() const;
    // The scale of the content's parent: screen pixels per content unit.
    Vector2 contentScale() const;

  private:
    // Takes the content's position as the builder left it, once.
    void Sync() const;
    // In double, so that a normalized position set reads back as it was given.
    void SetExactOffset(double x, double y);
    void ApplyOffset();

    mutable bool synced_ = false;
    // The truth of the position, in double so that a position set reads back exactly.
    mutable double offsetX_ = 0.0;
    mutable double offsetY_ = 0.0;
    Vector2 previousOffset_;
    Vector2 velocity_;
    bool dragging_ = false;
};

}  // namespace engine
