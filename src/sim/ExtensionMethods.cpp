#include "sim/ExtensionMethods.hpp"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace sim {

FixedVec2 ExtensionMethods::Rotate(FixedVec2 v, float degrees) {
    // Each computer player turns its steering by the same angle for many ticks in a row, so the
    // sines and cosines of recent angles are kept, in a slot picked by the angle's bits.
    struct Turn {
        std::uint32_t bits = 0;
        bool known = false;
        Fixed s;
        Fixed c;
    };
    thread_local std::array<Turn, 32> turns;
    const auto bits = std::bit_cast<std::uint32_t>(degrees);
    Turn& turn = turns[(bits * 0x9E3779B1U) >> 27];
    if (!turn.known || turn.bits != bits) {
        const float radians = degrees * 0.017453292F;
        turn = {bits, true, Fixed::FromFloat(std::sin(radians)),
                Fixed::FromFloat(std::cos(radians))};
    }
    return {v.x * turn.c - v.y * turn.s, v.x * turn.s + v.y * turn.c};
}

bool ExtensionMethods::AlmostEquals(const Float3& a, const Float3& b, float tolerance) {
    const auto within = [tolerance](float p, float q) { return std::fabs(p - q) <= tolerance; };
    return within(a.x, b.x) && within(a.y, b.y) && within(a.z, b.z);
}

}  // namespace sim
