#include "sim/ExtensionMethods.hpp"

#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace sim {

FixedVec2 ExtensionMethods::Rotate(FixedVec2 v, float degrees) {
    // Each computer player turns its steering by the same angle for many ticks in a row, so the
    // sines and cosines of the latest angles, told apart by their bits, are kept.
    struct Turn {
        std::uint32_t bits = 0;
        bool known = false;
        Fixed s;
        Fixed c;
    };
    thread_local std::array<Turn, 16> turns;
    thread_local std::size_t next = 0;
    const auto bits = std::bit_cast<std::uint32_t>(degrees);
    const Turn* turn = nullptr;
    for (const Turn& t : turns) {
        if (t.known && t.bits == bits) {
            turn = &t;
            break;
        }
    }
    if (turn == nullptr) {
        const float radians = degrees * 0.017453292F;
        turns[next] = {bits, true, Fixed::FromFloat(std::sin(radians)),
                       Fixed::FromFloat(std::cos(radians))};
        turn = &turns[next];
        next = (next + 1) % turns.size();
    }
    const Fixed s = turn->s;
    const Fixed c = turn->c;
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

bool ExtensionMethods::AlmostEquals(const Float3& a, const Float3& b, float tolerance) {
    const auto within = [tolerance](float p, float q) { return std::fabs(p - q) <= tolerance; };
    return within(a.x, b.x) && within(a.y, b.y) && within(a.z, b.z);
}

}  // namespace sim
