#pragma once

namespace match {

// Float helpers for the presentation side: facing and rolling of the models.
class Mathf {
  public:
    Mathf() = delete;

    static constexpr float kPi = 3.1415927F;
    static constexpr float kDeg2Rad = 0.017453292F;

    static float Clamp01(float value);
    // The difference b - a brought into -180..180 degrees.
    static float DeltaAngle(float a, float b);
    // Moves angle a toward b along the shorter way by the fraction t (clamped to 0..1).
    static float LerpAngle(float a, float b, float t);
};

}  // namespace match
