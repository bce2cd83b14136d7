/*
 * Turns hex colour text into float components and back. Reading goes digit pair by digit pair into
 * bytes, then through FromRgba8; writing clamps and rounds each component to a byte.
 */
#include "engine/Color.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {

namespace {

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return std::nullopt;
}

// Out-of-range components are clamped first, so the result stays within 0 to 255: 0.5 gives 127.5,
// rounded to 128.
int ToByte(float component) {
    return static_cast<int>(std::lround(std::clamp(component, 0.0F, 1.0F) * 255.0F));
}

}  // namespace

std::optional<Color> Color::FromHex(std::string_view hex) {
    if (hex.empty() || hex.front() != '#' || (hex.size() != 7 && hex.size() != 9)) {
        return std::nullopt;
    }
    std::uint8_t bytes[4] = {0, 0, 0, 255};
    // Seven characters give three rounds, leaving alpha at 255; nine give a fourth that overwrites
    // it.
    for (std::size_t i = 0; i * 2 + 1 < hex.size(); ++i) {
        const auto high = HexDigit(hex[1 + i * 2]);
        const auto low = HexDigit(hex[2 + i * 2]);
        if (!high || !low) {
            return std::nullopt;
        }
        bytes[i] = static_cast<std::uint8_t>(*high * 16 + *low);
    }
    return FromRgba8(bytes[0], bytes[1], bytes[2], bytes[3]);
}

std::string Color::ToHex() const {
    // A '#', eight digits and the closing zero fill the ten exactly.
    char text[10];
    std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", ToByte(r), ToByte(g), ToByte(b),
                  ToByte(a));
    return text;
}

}  // namespace engine
