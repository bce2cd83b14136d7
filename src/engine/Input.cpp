/*
 * Forwards each question to the input state of whichever engine is current at the call, so within
 * an Engine::CurrentScope the answers are that engine's; with none running, Current throws
 * std::logic_error.
 */
#include "engine/Input.hpp"

#include "engine/Engine.hpp"

namespace engine {

float Input::GetAxis(std::string_view axis) {
    return Engine::Current().input().GetAxis(axis);
}

int Input::touchCount() {
    return Engine::Current().input().touchCount();
}

bool Input::GetKey(const std::string& key) {
    return Engine::Current().input().GetKey(key);
}

const std::string& Input::GetPhysicalKeyDown() {
    return Engine::Current().input().physicalKeyDown();
}

bool Input::GetKeyDown(const std::string& key) {
    return Engine::Current().input().GetKeyDown(key);
}

bool Input::GetKeyUp(const std::string& key) {
    return Engine::Current().input().GetKeyUp(key);
}

}  // namespace engine
