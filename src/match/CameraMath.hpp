#pragma once

#include "engine/Vector3.hpp"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace match {

// The float maths of the match cameras and the on-screen indicators.
class CameraMath {
  public:
    CameraMath() = delete;

    // A critically damped spring from current toward target that takes about smoothTime
    // seconds to get there without overshooting; velocity carries the spring's state from
    // frame to frame.
    static engine::Vector3 SmoothDamp(engine::Vector3 current, engine::Vector3 target,
                                      engine::Vector3& velocity, float smoothTime, float deltaTime);

    // A position kept inside the limits: x between the bottom-left and bottom-right objects' x,
    // y between the bottom-right's y and the top-right's y. Missing limits leave it free; z is
    // never touched.
    static engine::Vector3 ClampToLimits(engine::Vector3 position,
                                         const engine::GameObject* bottomLeft,
                                         const engine::GameObject* bottomRight,
                                         const engine::GameObject* topRight);

    // Where an off-screen marker for a point of the world sits, in canvas pixels (y down): the
    // point's own place when it is on screen, otherwise pressed onto the screen's edge, at least
    // edgeBuffer pixels inside. A point behind the camera is mirrored through the centre and
    // pushed out to the edge, so the marker shows on the side the point lies towards.
    static engine::Vector3 EdgePoint(engine::Vector3 viewport, float edgeBuffer);

    // The marker's scale for a player at a distance from the user's player: 0.6 within 15 units,
    // shrinking evenly to 0.3 at 41 units and beyond.
    static float IndicatorScale(float distance);

    // Degrees about the view axis that turn an object's +y toward a point, seen from another.
    static float LookAtAngle(engine::Vector3 from, engine::Vector3 to);
};

}  // namespace match
