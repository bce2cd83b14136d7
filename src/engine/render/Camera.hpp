#pragma once

#include <vector>

#include "engine/Color.hpp"
#include "engine/Component.hpp"
#include "engine/Vector3.hpp"
#include "engine/ui/Canvas.hpp"

namespace engine {

class Renderer;

// A view of the world from its object's position, looking along +z at the pitch (which lies at
// z = 0, in front of a camera at negative z) with +x to the right and +y up. Orthographic, it
// shows orthographicSize units above and below its centre; in perspective, fieldOfView degrees
// from bottom to top. Viewport points run from (0, 0) at the bottom-left to (1, 1) at the
// top-right, with z the depth in front of the camera (negative behind it). Screen points are
// canvas pixels (1280x720, y down, as the interface and the fingers use) with the same z.
class Camera : public Component {
  public:
    bool orthographic = false;
    float orthographicSize = 5.0F;
    float fieldOfView = 60.0F;
    float nearClipPlane = 0.3F;
    float farClipPlane = 1000.0F;
    // Width over height of the view.
    float aspect = 16.0F / 9.0F;
    Color backgroundColor = Color::Black();

    // The first live camera tagged "MainCamera" of the active scene, then of the persistent one;
    // else the first live camera; else nullptr.
    static Camera* main();

    // The screen the camera draws on is the logical canvas.
    static constexpr float pixelWidth() { return Canvas::kWidth; }
    static constexpr float pixelHeight() { return Canvas::kHeight; }

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;

    // Whether any of a sphere lies inside the view, between the near and far planes.
    bool SeesSphere(Vector3 centre, float radius) const;
    bool IsVisible(const Renderer& renderer) const;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    // The live cameras in the order they came alive, which for a scene is its tree order: the
    // main camera is asked for many times a frame, and walking the scenes for it cost more than
    // the whole match.
    static std::vector<Camera*>& Live();

    // Half the view's height and width at a depth.
    float HalfHeightAt(float depth) const;
};

}  // namespace engine
