#pragma once

#include "engine/Component.hpp"
#include "engine/Vector2.hpp"
#include "engine/ui/DragHandler.hpp"

namespace engine {

class UiRect;

// The on-screen stick. A finger that goes down on it steers: its offset from the stick's centre,
// as a fraction of the stick's radius (at most 1 in length), is written into the engine's input
// as the axes "Horizontal" and "Vertical" (up positive), and the handle follows it. Lifting the
// finger recentres both.
class VirtualJoystick : public Component, public DragHandler {
  public:
    // The knob, a child of the stick at rest in its middle, moved to the finger.
    UiRect* handle = nullptr;
    // How far the knob travels, as a fraction of the stick's radius.
    float handleRange = 1.0F;
    // A smaller push than this (as a fraction of the full travel) counts as none.
    float deadZone = 0.0F;

    Vector2 direction() const { return direction_; }
    bool isHeld() const { return held_; }

    bool DragsFromPress() const override { return true; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

  protected:
    void OnDisable() override;

  private:
    void Steer(Vector2 direction);

    Vector2 direction_;
    bool held_ = false;
    // Where the knob rests, however its anchors place it: it moves from there and back.
    Vector2 handleRest_;
};

}  // namespace engine
