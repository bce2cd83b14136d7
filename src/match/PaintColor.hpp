#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace match {

// A colour as the game's painted pictures mix it, each part from 0 to 1.
struct PaintColor {
    float r = 0.0F;
    float g = 0.0F;
    float b = 0.0F;

    // From 0xRRGGBB.
    static constexpr PaintColor Hex(std::uint32_t rgb) {
        return {static_cast<float>((rgb >> 16U) & 0xFFU) / 255.0F,
                static_cast<float>((rgb >> 8U) & 0xFFU) / 255.0F,
                static_cast<float>(rgb & 0xFFU) / 255.0F};
    }
    // From this colour towards another by t.
    PaintColor MixedWith(PaintColor other, float t) const {
        return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t};
    }
    PaintColor Scaled(float k) const { return {r * k, g * k, b * k}; }
    // A pixel of a picture: the bytes read R, G, B, A.
    std::uint32_t Pixel(float alpha = 1.0F) const {
        const auto byte = [](float v) {
            return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0F, 1.0F) * 255.0F));
        };
        return byte(r) | (byte(g) << 8U) | (byte(b) << 16U) | (byte(alpha) << 24U);
    }
};

}  // namespace match
