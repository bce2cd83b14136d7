/*
 * Paints the match's shapes pixel by pixel from small functions of position. Each shape gives
 * Paint a coverage function, which becomes the opacity, and may give a shade function for the
 * grey. The result sits in a function-local static, so a shape is painted on its first request and
 * later requests share the same sprite. Face is the exception: it keeps nothing and asks the
 * profile on each call.
 */
#include "match/MatchSprites.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <string>

#include "engine/Engine.hpp"
#include "profile/ImagesHelper.hpp"

namespace match {

namespace {

using Coverage = std::function<float(float x, float y)>;

float White(float, float) {
    return 1.0F;
}

// Paints grey of the shade (1 is white) with the coverage as opacity; x and y run from -1 to 1
// across the picture, y up.
std::shared_ptr<const engine::Sprite> Paint(const std::string& name, const Coverage& coverage,
                                            const Coverage& shade = White) {
    engine::Sprite::PixelData pixels(
        static_cast<std::size_t>(MatchSprites::kSize * MatchSprites::kSize));
    const float half = MatchSprites::kSize / 2.0F;
    for (int row = 0; row < MatchSprites::kSize; ++row) {
        for (int column = 0; column < MatchSprites::kSize; ++column) {
            // Samples at pixel centres, so the picture is symmetric: column 0 gives -63.5 / 64,
            // about -0.992, and column 127 gives +0.992. Rows count downwards, so y is taken the
            // other way round.
            const float x = (static_cast<float>(column) + 0.5F - half) / half;
            const float y = (half - static_cast<float>(row) - 0.5F) / half;
            const float alpha = std::clamp(coverage(x, y), 0.0F, 1.0F);
            const auto a = static_cast<std::uint32_t>(std::lround(alpha * 255.0F));
            const auto grey = static_cast<std::uint32_t>(
                std::lround(std::clamp(shade(x, y), 0.0F, 1.0F) * 255.0F));
            // Alpha sits in the top byte with the same grey in the three below; the grey is not
            // multiplied by alpha. An opaque pixel of shade 0.25 rounds to grey 64 and packs as
            // 0xFF404040.
            pixels[static_cast<std::size_t>(row * MatchSprites::kSize + column)] =
                (a << 24U) | (grey << 16U) | (grey << 8U) | grey;
        }
    }
    return std::make_shared<const engine::Sprite>(name, MatchSprites::kSize, MatchSprites::kSize,
                                                  std::move(pixels));
}

// One pixel of soft edge, in picture units.
constexpr float kEdge = 2.0F / MatchSprites::kSize;

// Turns a distance inside an outline into coverage: 0.5 on the outline, 1 half a pixel inside, 0
// half a pixel outside. Values beyond that range are left for Paint to clamp, so shapes can first
// be combined, min for their overlap and max for their union.
float Inside(float distanceInside) {
    return distanceInside / kEdge + 0.5F;
}

}  // namespace

std::shared_ptr<const engine::Sprite> MatchSprites::Disc() {
    static const auto sprite =
        Paint("Match/Disc", [](float x, float y) { return Inside(1.0F - std::hypot(x, y)); });
    return sprite;
}

std::shared_ptr<const engine::Sprite> MatchSprites::StripedDisc() {
    static const auto sprite = Paint(
        "Match/StripedDisc", [](float x, float y) { return Inside(1.0F - std::hypot(x, y)); },
        [](float x, float y) {
            // Bands across the diagonal, three light and three dark over the width.
            constexpr float kPeriod = 2.0F / 3.0F;
            // Measured in periods from the centre. Subtracting the floor keeps the fraction from 0
            // to 1 on the negative side too: x = y = -0.1 gives about -0.21, fraction 0.79, a dark
            // band.
            const float along = (x + y) / std::numbers::sqrt2_v<float> / kPeriod;
            return along - std::floor(along) < 0.5F ? 1.0F : kStripeShade;
        });
    return sprite;
}

std::shared_ptr<const engine::Sprite> MatchSprites::Ring() {
    static const auto sprite = Paint("Match/Ring", [](float x, float y) {
        const float r = std::hypot(x, y);
        // Inside the outer circle and outside the inner one: 0.14 of the radius, about 9 pixels.
        return std::min(Inside(1.0F - r), Inside(r - 0.86F));
    });
    return sprite;
}

std::shared_ptr<const engine::Sprite> MatchSprites::Gradient() {
    static const auto sprite =
        Paint("Match/Gradient", [](float x, float y) { return 1.0F - std::hypot(x, y); });
    return sprite;
}

std::shared_ptr<const engine::Sprite> MatchSprites::Arrow() {
    static const auto sprite = Paint("Match/Arrow", [](float x, float y) {
        // A head above a shaft.
        const float head = std::min(Inside(y - 0.1F), Inside(0.9F - y - std::abs(x) * 0.9F));
        // The shaft reaches up to 0.2 while the head starts at 0.1, so the overlap hides the soft
        // edges where they join.
        const float shaft =
            std::min(Inside(0.25F - std::abs(x)), std::min(Inside(y + 0.9F), Inside(0.2F - y)));
        return std::max(head, shaft);
    });
    return sprite;
}

std::shared_ptr<const engine::Sprite> MatchSprites::Face(int number) {
    // Checked on each call and not remembered, so a face asked for once somebody watches is still
    // fetched.
    if (!engine::Engine::Current().watched) {
        return nullptr;
    }
    return profile::ImagesHelper::GetGameAvatar(number);
}

}  // namespace match
