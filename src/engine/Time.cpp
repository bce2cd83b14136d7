/*
 * Answers static time queries by forwarding them to the clock of the current engine; no state is
 * kept here, and seconds are narrowed to float.
 */
#include "engine/Time.hpp"

#include "engine/Engine.hpp"

namespace engine {

float Time::time() {
    return static_cast<float>(Engine::Current().clock().gameTime());
}

float Time::deltaTime() {
    return static_cast<float>(Engine::Current().clock().deltaTime());
}

float Time::unscaledDeltaTime() {
    return static_cast<float>(Engine::Current().clock().unscaledDeltaTime());
}

// From 131072 seconds, about 36 hours, a float moves in steps of 1/64 second.
float Time::realtimeSinceStartup() {
    return static_cast<float>(Engine::Current().clock().realTime());
}

float Time::timeScale() {
    return static_cast<float>(Engine::Current().clock().timeScale());
}

void Time::SetTimeScale(float scale) {
    Engine::Current().clock().SetTimeScale(scale);
}

std::uint64_t Time::frameCount() {
    return Engine::Current().clock().frameCount();
}

}  // namespace engine
