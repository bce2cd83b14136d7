/*
 * Turns fixed-point vectors and compares float ones within a tolerance.
 */
#include "sim/ExtensionMethods.hpp"

#include <cmath>

namespace sim {

FixedVec2 ExtensionMethods::Rotate(FixedVec2 v, float degrees) {
    const float radians = degrees * 0.017453292F;
    const Fixed s = Fixed::FromFloat(std::sin(radians));
    const Fixed c = Fixed::FromFloat(std::cos(radians));
    // Both components use the original v.x and v.y; (1, 0) turned by 90 degrees gives about (0,
    // 1).
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

bool ExtensionMethods::AlmostEquals(const Float3& a, const Float3& b, float tolerance) {
    const auto within = [tolerance](float p, float q) { return std::fabs(p - q) <= tolerance; };
    return within(a.x, b.x) && within(a.y, b.y) && within(a.z, b.z);
}

}  // namespace sim
