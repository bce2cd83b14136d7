/*
 * Names the nine places text can take in its box.
 */
#pragma once

namespace engine {

enum class TextAlignment {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight
};

}  // namespace engine
