#include "frontend/Letterbox.hpp"

#include <algorithm>
#include <cmath>

#include "engine/ui/Canvas.hpp"

namespace frontend {

Letterbox::Letterbox(int outputWidth, int outputHeight)
    : outputWidth_(std::max(1, outputWidth)), outputHeight_(std::max(1, outputHeight)) {
    const auto w = static_cast<float>(outputWidth_);
    const auto h = static_cast<float>(outputHeight_);
    scale_ = std::min(w / engine::Canvas::kWidth, h / engine::Canvas::kHeight);
    const float width = engine::Canvas::kWidth * scale_;
    const float height = engine::Canvas::kHeight * scale_;
    // The renderer takes the canvas offset in whole canvas pixels, so the bars are rounded to
    // those here too and a pointer maps exactly onto what is drawn under it.
    viewport_ = engine::Rect{std::round((w - width) / 2.0F / scale_) * scale_,
                             std::round((h - height) / 2.0F / scale_) * scale_, width, height};
}

engine::Vector2 Letterbox::ToCanvas(float pixelX, float pixelY) const {
    return {(pixelX - viewport_.x) / scale_, (pixelY - viewport_.y) / scale_};
}

engine::Vector2 Letterbox::WindowToCanvas(float x, float y, int windowWidth,
                                          int windowHeight) const {
    const float sx =
        static_cast<float>(outputWidth_) / static_cast<float>(std::max(1, windowWidth));
    const float sy =
        static_cast<float>(outputHeight_) / static_cast<float>(std::max(1, windowHeight));
    return ToCanvas(x * sx, y * sy);
}

engine::Vector2 Letterbox::NormalizedToCanvas(float x, float y) const {
    return ToCanvas(x * static_cast<float>(outputWidth_), y * static_cast<float>(outputHeight_));
}

}  // namespace frontend
