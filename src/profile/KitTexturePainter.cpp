/*
 * Paints a kit's texture in a single pixel buffer. Paint fills the buffer with the primary colour,
 * then goes over the shirt, sleeve, shorts and socks regions of CharacterKit, calling a colour
 * function for each pixel. Those functions get (u, v) as fractions of their own region, so the
 * pattern numbers don't depend on the texture's size. Front and Sleeve choose the cloth by
 * pattern; collar, cuffs and side stripes take precedence over it.
 */
#include "profile/KitTexturePainter.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/CharacterKit.hpp"
#include "profile/SpriteCanvas.hpp"

namespace profile {

namespace {

using engine::CharacterKit;
using engine::Color;

// True in the first width of each period. For the stripes, u = 0.05 gives 0.15 / 0.4 = 0.375,
// below 0.5 and so inside; u = 0.2 gives 0.75, outside. floor keeps the phase from 0 to 1 for
// negative values too, which the hoops need above v = 0.1.
bool Band(float value, float period, float width) {
    const float phase = value / period - std::floor(value / period);
    return phase < width / period;
}

// The cloth of the shirt's front at (u, v), fractions of its width and height from the top-left.
Color Front(const Kit& kit, float u, float v) {
    const Color& a = kit.primary;
    const Color& b = kit.secondary;
    switch (kit.pattern) {
        case KitPattern::Plain:
        case KitPattern::Sleeves:
            return a;
        case KitPattern::Stripes:
            return Band(u + 0.1F, 0.4F, 0.2F) ? b : a;
        case KitPattern::Pinstripes:
            return Band(u + 0.02F, 0.16F, 0.035F) ? SpriteCanvas::Mix(a, b, 0.8F) : a;
        case KitPattern::Hoops:
            return Band(v - 0.1F, 0.22F, 0.11F) ? b : a;
        case KitPattern::Sash:
            // The sash's middle runs from u = 0.05 at the top to 0.95 at the bottom.
            return std::abs((u - 0.5F) - (v - 0.5F) * 0.9F) < 0.13F ? b : a;
        case KitPattern::Halves:
            return u < 0.5F ? b : a;
        case KitPattern::Checks:
            // Five by five fields; the corners have even sums (0, 4 and 8), so all four take the
            // secondary colour.
            return (static_cast<int>(std::floor(u * 5.0F)) +
                    static_cast<int>(std::floor(v * 5.0F))) %
                               2 ==
                           0
                       ? b
                       : a;
        case KitPattern::ChestBand:
            if (v > 0.26F && v < 0.4F) {
                return v < 0.29F || v > 0.37F ? kit.accent : b;
            }
            return a;
        case KitPattern::Yoke:
            return v < 0.14F + std::abs(u - 0.5F) * 0.1F ? b : a;
        case KitPattern::Chevron:
            // The middle of the chevron lies at v = 0.12 at the sides and 0.32 in the centre; v
            // grows downwards, so it points down.
            return std::abs(v - (0.12F + 0.4F * (0.5F - std::abs(u - 0.5F)))) < 0.07F ? b : a;
        case KitPattern::SideStripes:
            return (u > 0.08F && u < 0.16F) || (u > 0.84F && u < 0.92F) ? b : a;
    }
    return a;
}

Color Sleeve(const Kit& kit, float v) {
    switch (kit.pattern) {
        case KitPattern::Sleeves:
        case KitPattern::Halves:
            return kit.secondary;
        case KitPattern::Hoops:
            // The same numbers as on the front; change both together to keep the hoops alike.
            return Band(v - 0.1F, 0.22F, 0.11F) ? kit.secondary : kit.primary;
        case KitPattern::SideStripes:
            return v > 0.35F && v < 0.5F ? kit.secondary : kit.primary;
        default:
            return kit.primary;
    }
}

std::uint32_t Pixel(Color c) {
    const auto byte = [](float value) {
        // Without the clamp a channel of 1.04 would become 265 and spill into the next byte.
        return static_cast<std::uint32_t>(std::lround(std::clamp(value, 0.0F, 1.0F) * 255.0F));
    };
    return byte(c.r) | byte(c.g) << 8U | byte(c.b) << 16U | 0xFF000000U;
}

struct Area {
    int x0;
    int y0;
    int x1;
    int y1;
};

// Both edges are rounded, not the size, so that regions sharing an edge meet without a gap. x1 and
// y1 lie just outside the area.
Area AreaOf(const CharacterKit::Region& region) {
    const auto at = [](float fraction, int size) {
        return static_cast<int>(std::lround(fraction * static_cast<float>(size)));
    };
    return {at(region.x, CharacterKit::kWidth), at(region.y, CharacterKit::kHeight),
            at(region.x + region.width, CharacterKit::kWidth),
            at(region.y + region.height, CharacterKit::kHeight)};
}

}  // namespace

engine::Sprite KitTexturePainter::Paint(const Kit& kit, std::string name) {
    constexpr int kWidth = CharacterKit::kWidth;
    engine::Sprite::PixelData pixels(static_cast<std::size_t>(kWidth * CharacterKit::kHeight),
                                     Pixel(kit.primary));
    const auto paint = [&](const CharacterKit::Region& region, auto&& colour) {
        const Area area = AreaOf(region);
        for (int y = area.y0; y < area.y1; ++y) {
            for (int x = area.x0; x < area.x1; ++x) {
                // Sampling at pixel centres keeps u and v strictly between 0 and 1: ten pixels
                // across give 0.05 to 0.95.
                const float u = (static_cast<float>(x - area.x0) + 0.5F) /
                                static_cast<float>(area.x1 - area.x0);
                const float v = (static_cast<float>(y - area.y0) + 0.5F) /
                                static_cast<float>(area.y1 - area.y0);
                pixels[static_cast<std::size_t>(y * kWidth + x)] = Pixel(colour(u, v));
            }
        }
    };
    paint(CharacterKit::kShirt, [&](float u, float v) {
        // A V collar in the accent colour, and a touch of shade down the sides.
        const float fromNeck = std::abs(u - 0.5F);
        if (v < 0.16F && std::abs(v - (0.16F - fromNeck * 0.9F)) < 0.035F && fromNeck < 0.2F) {
            return kit.accent;
        }
        // The factor falls from 1.04 at the top centre to 0.94 at the bottom centre; the outer
        // 0.12 on either side loses up to another 0.12.
        const float shade = 1.04F - 0.1F * v - 0.12F * std::max(0.0F, fromNeck - 0.38F) / 0.12F;
        return SpriteCanvas::Shaded(Front(kit, u, v), shade);
    });
    paint(CharacterKit::kSleeve, [&](float, float v) {
        // The cuff at the bottom of the sleeve's cloth.
        return v > 0.88F ? kit.accent : Sleeve(kit, v);
    });
    paint(CharacterKit::kShorts, [&](float u, float) {
        // A stripe down the side in the accent colour.
        return u < 0.08F || u > 0.92F ? kit.accent : kit.shorts;
    });
    paint(CharacterKit::kSocks, [&](float, float v) {
        return v < 0.2F ? kit.accent : SpriteCanvas::Mix(kit.primary, kit.shorts, 0.25F);
    });
    return {std::move(name), kWidth, CharacterKit::kHeight, std::move(pixels)};
}

}  // namespace profile
