#pragma once

#include <cmath>

namespace engine {

// A 2-D float vector for presentation: screen and canvas positions, stick axes.
struct Vector2 {
    float x = 0.0F;
    float y = 0.0F;

    friend Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
    friend bool operator==(Vector2 a, Vector2 b) = default;
    float magnitude() const { return std::sqrt(x * x + y * y); }
};

}  // namespace engine
