#include "engine/RandomSource.hpp"

#include <sstream>

namespace engine {

int RandomSource::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    // The draw is done by hand, not with std::uniform_int_distribution, whose results differ
    // between standard libraries: a seed must give the same game everywhere.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) -
                                                 static_cast<std::int64_t>(minInclusive));
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t draw = generator_();
    while (draw >= limit) {
        draw = generator_();
    }
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) +
                            static_cast<std::int64_t>(draw % span));
}

std::string RandomSource::State() const {
    std::ostringstream text;
    text << generator_;
    return text.str();
}

bool RandomSource::Restore(const std::string& state) {
    std::istringstream text(state);
    std::mt19937_64 restored;
    text >> restored;
    if (text.fail() || !(text >> std::ws).eof()) {
        return false;
    }
    generator_ = restored;
    return true;
}

float RandomSource::Range(float min, float max) {
    // 24 random bits fill a float's mantissa exactly, so every value is reachable and evenly
    // spread, including both ends.
    const auto bits = static_cast<float>(generator_() >> 40);
    const float unit = bits / static_cast<float>((1U << 24) - 1U);
    return min + (max - min) * unit;
}

}  // namespace engine
