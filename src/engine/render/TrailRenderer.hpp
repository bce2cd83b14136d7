#pragma once

#include <deque>

#include "engine/Color.hpp"
#include "engine/Vector3.hpp"
#include "engine/render/Renderer.hpp"

namespace engine {

// The line left behind a moving object: the positions it went through in the last `time`
// seconds of game time, drawn from the newest (start colour and width) to the oldest (end colour
// and width), then on to the object itself.
class TrailRenderer : public Renderer {
  public:
    using LateUpdatesOnlyWhenWatched = TrailRenderer;

    struct Point {
        Vector3 position{};
        // Game time at which the object was there.
        float time = 0.0F;
    };

    // Seconds a point lasts.
    float time = 1.0F;
    Color startColor = Color::White();
    Color endColor = Color::White();
    float startWidth = 1.0F;
    float endWidth = 0.0F;
    // Drawn in dashes this long in world units with gaps as long between them; 0 draws it whole.
    float dashLength = 0.0F;
    // While false the trail adds no points and the old ones fade out.
    bool emitting = true;
    // A new point is taken once the object has moved this far from the last one.
    float minVertexDistance = 0.1F;

    // Oldest first.
    const std::deque<Point>& points() const { return points_; }
    void Clear() { points_.clear(); }

    // At a fraction of the trail's length in time: 0 at the object, 1 at the oldest end.
    Color ColorAt(float fraction) const;
    float WidthAt(float fraction) const;

    float boundsRadius() const override;

  protected:
    void OnEnable() override;
    // After the simulation has moved the object.
    void LateUpdate() override;

  private:
    std::deque<Point> points_;
};

}  // namespace engine
