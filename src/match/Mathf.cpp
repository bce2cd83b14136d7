/*
 * Clamps fractions and turns angles in degrees the shorter way round.
 */
#include "match/Mathf.hpp"

#include <algorithm>
#include <cmath>

namespace match {

float Mathf::Clamp01(float value) {
    return std::clamp(value, 0.0F, 1.0F);
}

float Mathf::DeltaAngle(float a, float b) {
    // From 10 to 350 the remainder is 340, which becomes -20.
    float delta = std::fmod(b - a, 360.0F);
    if (delta > 180.0F) {
        delta -= 360.0F;
    } else if (delta < -180.0F) {
        delta += 360.0F;
    }
    return delta;
}

float Mathf::LerpAngle(float a, float b, float t) {
    // The result is not wrapped: halfway from 350 to 10 is 360.
    return a + DeltaAngle(a, b) * Clamp01(t);
}

}  // namespace match
