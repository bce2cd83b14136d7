/*
 * Forwards each draw to the current engine's general random source, so draws made here and
 * directly on it share one sequence.
 */
#include "engine/Random.hpp"

#include "engine/Engine.hpp"

namespace engine {

int Random::Range(int minInclusive, int maxExclusive) {
    return Engine::Current().random().Range(minInclusive, maxExclusive);
}

float Random::Range(float min, float max) {
    return Engine::Current().random().Range(min, max);
}

float Random::value() {
    return Engine::Current().random().value();
}

}  // namespace engine
