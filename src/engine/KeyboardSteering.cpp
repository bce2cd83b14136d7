#include "engine/KeyboardSteering.hpp"

#include <algorithm>

namespace engine {

namespace {

float KeyAxis(const InputState& input, const char* negative, const char* negativeArrow,
              const char* positive, const char* positiveArrow) {
    const bool minus = input.GetKey(negative) || input.GetKey(negativeArrow);
    const bool plus = input.GetKey(positive) || input.GetKey(positiveArrow);
    return (plus ? 1.0F : 0.0F) - (minus ? 1.0F : 0.0F);
}

}  // namespace

Vector2 KeyboardSteering::Axes(const InputState& input) {
    return {KeyAxis(input, "A", "Left", "D", "Right"), KeyAxis(input, "S", "Down", "W", "Up")};
}

bool KeyboardSteering::SecondFinger(const InputState& input) {
    return input.GetKey("Space");
}

int KeyboardSteering::WithSecondFinger(int fingers) {
    // The second finger comes on top of the hand on the stick, there or not.
    return std::max(fingers, 1) + 1;
}

}  // namespace engine
