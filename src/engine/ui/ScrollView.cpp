/*
 * Scrolls content inside a view by keeping an offset from the content's start and moving the
 * content to match. Sync reads the first offset from the layout; after that the stored offset
 * rules, and position changes pass through SetExactOffset, which clamps, moves and notifies.
 * Dragging changes the offset in OnDrag while Update measures the resulting speed, and once the
 * finger lifts Update spends that speed as a glide. Screen rectangles are divided by contentScale
 * to get content units.
 */
#include "engine/ui/ScrollView.hpp"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/ui/UiRect.hpp"

namespace engine {

namespace {

// Below this a glide has stopped, in content units a second.
constexpr float kRestingSpeed = 1.0F;
// How quickly the measured speed of a drag follows the finger, per second.
constexpr float kVelocityFollow = 10.0F;

// Content that fits its view has no range, and dividing by it is avoided by answering 0.
float Fraction(double offset, float range) {
    return range <= 0.0F ? 0.0F : static_cast<float>(offset / range);
}

}  // namespace

Rect ScrollView::viewRect() const {
    const UiRect* view = viewport != nullptr ? viewport : gameObject().GetComponent<UiRect>();
    return view != nullptr ? view->screenRect() : Rect{};
}

Vector2 ScrollView::contentScale() const {
    if (content == nullptr || content->gameObject().parent() == nullptr) {
        return {1.0F, 1.0F};
    }
    const Vector3 s = content->gameObject().parent()->transform().lossyScale();
    return {s.x, s.y};
}

Vector2 ScrollView::range() const {
    if (content == nullptr) {
        return {};
    }
    const Rect view = viewRect();
    const Rect inside = content->screenRect();
    const Vector2 scale = contentScale();
    // Screen sizes become content units here: content 900 high in a view of 500 at scale 2 can
    // scroll by 200. Smaller content gives 0, not a negative range.
    auto span = [](float contentSize, float viewSize, float s) {
        return s <= 0.0F ? 0.0F : std::max(0.0F, (contentSize - viewSize) / s);
    };
    return {span(inside.width, view.width, scale.x), span(inside.height, view.height, scale.y)};
}

// Const because reading the offset may be what triggers it. With no content or a scale of zero it
// leaves synced_ unset, so a later call tries again.
void ScrollView::Sync() const {
    if (synced_ || content == nullptr) {
        return;
    }
    const Vector2 scale = contentScale();
    if (scale.x <= 0.0F || scale.y <= 0.0F) {
        return;
    }
    const Rect view = viewRect();
    const Rect inside = content->screenRect();
    // With the view at x = 100, the content at 60 and scale 2, the offset is 20.
    offsetX_ = (view.x - inside.x) / scale.x;
    offsetY_ = (view.y - inside.y) / scale.y;
    synced_ = true;
}

Vector2 ScrollView::offset() const {
    Sync();
    return {static_cast<float>(offsetX_), static_cast<float>(offsetY_)};
}

void ScrollView::ApplyOffset() {
    const Vector2 scale = contentScale();
    if (content == nullptr || scale.x <= 0.0F || scale.y <= 0.0F) {
        return;
    }
    // Moves the content so that its start lies the offset before the view's start.
    const Rect view = viewRect();
    const Rect inside = content->screenRect();
    // Adds the difference between where the content is and where it should be: at 20 with 30
    // wanted it moves by -10. A correction needs no knowledge of the content's anchors, and is
    // zero when the content is already in place.
    content->anchoredPosition.x += static_cast<float>((view.x - inside.x) / scale.x - offsetX_);
    content->anchoredPosition.y += static_cast<float>((view.y - inside.y) / scale.y - offsetY_);
}

void ScrollView::SetOffset(Vector2 wanted) {
    SetExactOffset(wanted.x, wanted.y);
}

void ScrollView::SetExactOffset(double wantedX, double wantedY) {
    // Sync must come first, or the layout's starting position would be overwritten unread.
    Sync();
    if (!synced_) {
        return;
    }
    const Vector2 limit = range();
    const double x = std::clamp(wantedX, 0.0, static_cast<double>(limit.x));
    const double y = std::clamp(wantedY, 0.0, static_cast<double>(limit.y));
    const bool changed = x != offsetX_ || y != offsetY_;
    offsetX_ = x;
    offsetY_ = y;
    ApplyOffset();
    // Listeners run after the move, so they see the content at its new place; setting the same
    // offset again stays silent.
    if (changed) {
        onValueChanged.Invoke(normalizedPosition());
    }
}

Vector2 ScrollView::normalizedPosition() const {
    Sync();
    const Vector2 limit = range();
    // Vertically 1 is the top, where the offset is 0.
    return {Fraction(offsetX_, limit.x),
            limit.y <= 0.0F ? 0.0F : 1.0F - Fraction(offsetY_, limit.y)};
}

void ScrollView::SetNormalizedPosition(Vector2 position) {
    const Vector2 limit = range();
    // The inverse of normalizedPosition: with a vertical range of 400, y = 0.75 gives offset 100,
    // and offset 100 reads back as 0.75.
    SetExactOffset(static_cast<double>(position.x) * limit.x,
                   (1.0 - static_cast<double>(position.y)) * limit.y);
}

void ScrollView::SetHorizontalNormalizedPosition(float x) {
    SetNormalizedPosition({x, verticalNormalizedPosition()});
}

void ScrollView::SetVerticalNormalizedPosition(float y) {
    SetNormalizedPosition({horizontalNormalizedPosition(), y});
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    dragging_ = true;
    velocity_ = {};
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const Vector2 scale = contentScale();
    if (scale.x <= 0.0F || scale.y <= 0.0F) {
        return;
    }
    // The content follows the finger, so the offset runs against it.
    const Vector2 now = offset();
    // An axis that is switched off keeps its present offset.
    SetOffset({horizontal ? now.x - event.delta.x / scale.x : now.x,
               vertical ? now.y - event.delta.y / scale.y : now.y});
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    dragging_ = false;
    if (!inertia) {
        velocity_ = {};
    }
}

void ScrollView::Update() {
    const float dt = Time::unscaledDeltaTime();
    const Vector2 now = offset();
    if (dragging_) {
        if (dt > 0.0F) {
            // OnDrag moves the offset between updates, so the difference from the last update is
            // the drag's travel. The stored speed covers only part of the gap to each measurement,
            // a fifth at dt = 0.02, which evens out jerky frames; a finger held still lets it
            // fade.
            const Vector2 measured = (now - previousOffset_) * (1.0F / dt);
            velocity_ = velocity_ + (measured - velocity_) * std::min(1.0F, dt * kVelocityFollow);
        }
    } else if (velocity_.magnitude() > 0.0F) {
        // The power makes slowing independent of frame rate: two steps of half a second multiply
        // to the same 0.135 as one full second.
        velocity_ = velocity_ * std::pow(decelerationRate, dt);
        if (velocity_.magnitude() < kRestingSpeed) {
            velocity_ = {};
        }
        SetOffset(now + velocity_ * dt);
        // A glide that reaches an end stops there.
        const Vector2 reached = offset();
        const Vector2 limit = range();
        // Tested after the move, so a glide that sets off from an end isn't stopped at once.
        if (reached.x <= 0.0F || reached.x >= limit.x) {
            velocity_.x = 0.0F;
        }
        if (reached.y <= 0.0F || reached.y >= limit.y) {
            velocity_.y = 0.0F;
        }
    } else {
        // Keeps the content in its place when the list or the view changes size.
        SetOffset(now);
    }
    // Taken on every path, so that the first measurement of a drag spans a single frame.
    previousOffset_ = offset();
}

}  // namespace engine
