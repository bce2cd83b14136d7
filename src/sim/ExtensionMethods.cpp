/*
 * Turns degrees into a fixed-point sine and cosine, and compares float vectors component by
 * component.
 */
#include "sim/ExtensionMethods.hpp"

#include <cmath>

namespace sim {

ExtensionMethods::Turn ExtensionMethods::TurnOf(float degrees) {
    const float radians = degrees * 0.017453292F;
    return {Fixed::FromFloat(std::sin(radians)), Fixed::FromFloat(std::cos(radians))};
}

bool ExtensionMethods::AlmostEquals(const Float3& a, const Float3& b, float tolerance) {
    // The bound itself counts: at tolerance 0, equal finite components still match.
    const auto within = [tolerance](float p, float q) { return std::fabs(p - q) <= tolerance; };
    return within(a.x, b.x) && within(a.y, b.y) && within(a.z, b.z);
}

}  // namespace sim
