/*
 * Turns a drag into a direction of at most unit length, which drives both the input axes and the
 * knob. OnBeginDrag sets held_, without which OnDrag does nothing; OnEndDrag, also reached through
 * OnDisable, clears it and puts the axes and the knob back.
 */
#include "engine/ui/VirtualJoystick.hpp"

#include <algorithm>

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/UiRect.hpp"

namespace engine {

void VirtualJoystick::Steer(Vector2 wanted) {
    const float length = wanted.magnitude();
    if (length > 1.0F) {
        wanted = wanted * (1.0F / length);
    }
    // The knob is placed from direction_ too, so inside the dead zone it stays at rest.
    direction_ = wanted.magnitude() < deadZone ? Vector2{} : wanted;
    InputState& input = Engine::Current().input();
    input.SetAxis("Horizontal", direction_.x);
    input.SetAxis("Vertical", direction_.y);
}

void VirtualJoystick::OnBeginDrag(const PointerEvent& event) {
    // Recorded only while not held: a second press would otherwise take the displaced knob's
    // position as its rest.
    if (handle != nullptr && !held_) {
        handleRest_ = handle->anchoredPosition;
    }
    held_ = true;
    OnDrag(event);
}

void VirtualJoystick::OnDrag(const PointerEvent& event) {
    const auto* rect = gameObject().GetComponent<UiRect>();
    if (!held_ || rect == nullptr) {
        return;
    }
    const Rect area = rect->screenRect();
    const float radius = std::min(area.width, area.height) / 2.0F * handleRange;
    if (radius <= 0.0F) {
        return;
    }
    const Vector2 centre{area.x + area.width / 2.0F, area.y + area.height / 2.0F};
    // Screen y grows downwards; the stick's y grows upwards.
    Steer({(event.position.x - centre.x) / radius, (centre.y - event.position.y) / radius});
    if (handle != nullptr) {
        // The knob sits in the stick's own units, before the stick's scale.
        const Vector3 scale = transform().lossyScale();
        // screenRect multiplies anchoredPosition by the parent's scale, so it is divided out
        // first: a radius of 80 at scale 2 gives 40 units. A zero scale gives no travel instead of
        // a division by zero.
        const float unitX = scale.x != 0.0F ? radius / scale.x : 0.0F;
        const float unitY = scale.y != 0.0F ? radius / scale.y : 0.0F;
        handle->anchoredPosition =
            handleRest_ + Vector2{direction_.x * unitX, -direction_.y * unitY};
    }
}

void VirtualJoystick::OnEndDrag(const PointerEvent&) {
    // Without a hold the axes are left alone, so disabling an idle stick does not zero them.
    if (!held_) {
        return;
    }
    held_ = false;
    Steer({});
    if (handle != nullptr) {
        handle->anchoredPosition = handleRest_;
    }
}

void VirtualJoystick::OnDisable() {
    // A stick that vanishes under the finger must not leave the player running.
    OnEndDrag(PointerEvent{});
}

}  // namespace engine
