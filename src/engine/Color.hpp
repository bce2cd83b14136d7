#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// An RGBA colour with components from 0 to 1.
struct Color {
    float r = 1.0F;
    float g = 1.0F;
    float b = 1.0F;
    float a = 1.0F;

    friend bool operator==(const Color&, const Color&) = default;
    // Component by component: a tint over a colour.
    friend constexpr Color operator*(Color x, Color y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }

    static constexpr Color White() { return {1.0F, 1.0F, 1.0F, 1.0F}; }
    static constexpr Color Black() { return {0.0F, 0.0F, 0.0F, 1.0F}; }
    static constexpr Color Clear() { return {0.0F, 0.0F, 0.0F, 0.0F}; }
    static constexpr Color FromRgba8(std::uint8_t r, std::uint8_t g, std::uint8_t b,
                                     std::uint8_t a = 255) {
        return {r / 255.0F, g / 255.0F, b / 255.0F, a / 255.0F};
    }
    // "#RRGGBB" or "#RRGGBBAA"; nothing for any other text.
    static std::optional<Color> FromHex(std::string_view hex);
    // "#RRGGBBAA", upper case.
    std::string ToHex() const;
};

}  // namespace engine
