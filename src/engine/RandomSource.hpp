#pragma once

#include <cstdint>
#include <random>
#include <string>

namespace engine {

// The engine's general random source, for everything outside the simulation: bot deflection,
// faces, draws of the match. Seedable so that a run can be repeated.
class RandomSource {
  public:
    explicit RandomSource(std::uint64_t seed) : generator_(seed) {}

    void Seed(std::uint64_t seed) { generator_.seed(seed); }
    // The whole state as text, so that a run can go on from where another stood.
    std::string State() const;
    // False, leaving the source as it was, for text State did not write.
    bool Restore(const std::string& state);
    // A whole number from minInclusive up to but not including maxExclusive; minInclusive when
    // the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // A float from min to max, both included.
    float Range(float min, float max);
    // A float from 0 to 1, both included.
    float value() { return Range(0.0F, 1.0F); }

  private:
    std::mt19937_64 generator_;
};

}  // namespace engine
