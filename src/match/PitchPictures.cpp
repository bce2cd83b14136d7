/*
 * Paints the pitch's surfaces by computing a colour for every pixel from its place in world units.
 * Hashed lattice noise supplies the irregularity, and since it depends on nothing but coordinates
 * and fixed seeds, the same layout gives the same pictures. Campos makes the opaque grass looks;
 * Mojado and Nevado make pictures of the same size whose alpha varies from place to place. The
 * painters run later than the functions that create them, so they hold copies of all they need.
 */
#include "match/PitchPictures.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

#include "match/PaintColor.hpp"

namespace match {

namespace {

using Rgb = PaintColor;

// Mixes a lattice point and a seed into 32 bits. Negative coordinates are fine: the casts wrap
// them modulo 2^32, and unsigned multiplication wraps as well. The shifts fold high bits into the
// low ones, which matters because Unit reads just the low 16.
std::uint32_t Hash(int x, int y, std::uint32_t seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8DA6B343U ^
                      static_cast<std::uint32_t>(y) * 0xD8163841U ^ seed * 0xCB1AB31FU;
    h ^= h >> 13U;
    h *= 0x5BD1E995U;
    return h ^ (h >> 15U);
}

// Both ends can occur: low bits of 0 give 0 and 0xFFFF gives exactly 1.
float Unit(std::uint32_t h) {
    return static_cast<float>(h & 0xFFFFU) / 65535.0F;
}

// Expects t from 0 to 1. The slope is zero at both ends, so neighbouring noise cells join without
// a visible crease.
float Smooth(float t) {
    return t * t * (3.0F - 2.0F * t);
}

// The bounds may be given in falling order to fade out instead of in: with from 4 and to 1, x = 1
// gives 1, x = 2.5 gives 0.5 and x = 4 gives 0. They must differ, as their difference is the
// divisor.
float SmoothStep(float from, float to, float x) {
    return Smooth(std::clamp((x - from) / (to - from), 0.0F, 1.0F));
}

// Value noise from 0 to 1 that changes over about one unit.
float Noise(float x, float y, std::uint32_t seed) {
    // Floor, not a plain cast, keeps the cells even below zero: -0.3 lies in cell -1 at 0.7, where
    // a cast would put it in cell 0 with a negative fraction.
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    const int ix = static_cast<int>(fx);
    const int iy = static_cast<int>(fy);
    const float tx = Smooth(x - fx);
    const float ty = Smooth(y - fy);
    const float a = Unit(Hash(ix, iy, seed));
    const float b = Unit(Hash(ix + 1, iy, seed));
    const float c = Unit(Hash(ix, iy + 1, seed));
    const float d = Unit(Hash(ix + 1, iy + 1, seed));
    // Blends the four corners bilinearly. With tx and ty both 1 the terms a, b and c cancel and d
    // remains, so adjoining cells agree along their shared edge.
    return a + (b - a) * tx + (c - a) * ty + (a - b - c + d) * tx * ty;
}

// Adds finer detail at half and a quarter of the size, each from its own seed so that the layers
// do not line up. The weights sum to 1, which keeps the result between 0 and 1.
float Clouds(float x, float y, std::uint32_t seed) {
    return 0.55F * Noise(x, y, seed) + 0.3F * Noise(2.0F * x, 2.0F * y, seed + 1U) +
           0.15F * Noise(4.0F * x, 4.0F * y, seed + 2U);
}

// Tells whether the band of the given width that holds the value has an odd number. Floor keeps
// the bands alternating through zero: with width 1, -0.5 is in band -1, which is odd, and 0.5 in
// band 0, which is even.
bool Odd(float value, float width) {
    return (static_cast<long>(std::floor(value / width)) & 1L) != 0;
}

using Painter = std::function<std::uint32_t(float u, float v)>;

// A picture over the pitch, painted on first use; u and v are world units from its centre,
// v up.
std::shared_ptr<const engine::Sprite> Picture(const std::string& name, engine::Vector2 size,
                                              Painter painter) {
    const int width = static_cast<int>(std::lround(size.x * PitchPictures::kPixelsPerUnit));
    const int height = static_cast<int>(std::lround(size.y * PitchPictures::kPixelsPerUnit));
    return std::make_shared<const engine::Sprite>(
        engine::Sprite::Deferred(name, width, height, [=, paint = std::move(painter)] {
            engine::Sprite::PixelData pixels(static_cast<std::size_t>(width * height));
            const float step = 1.0F / PitchPictures::kPixelsPerUnit;
            for (int row = 0; row < height; ++row) {
                // Row 0 is the top, so v falls as the row grows. The half pixel samples each pixel
                // at its middle: with a height of 10 units and 4 pixels to a unit, row 0 lies at 5
                // - 0.125 = 4.875.
                const float v = size.y / 2.0F - (static_cast<float>(row) + 0.5F) * step;
                for (int column = 0; column < width; ++column) {
                    const float u = (static_cast<float>(column) + 0.5F) * step - size.x / 2.0F;
                    pixels[static_cast<std::size_t>(row * width + column)] = paint(u, v);
                }
            }
            return engine::Sprite(name, width, height, std::move(pixels));
        }));
}

// Which of the two mown shades a point of a look lies in: 0 the dark, 1 the light, or between.
using Pattern = std::function<float(float u, float v)>;

struct Look {
    const char* name;
    std::uint32_t light;
    std::uint32_t dark;
    Pattern pattern;
};

// Projects the point onto the segment and clamps to its ends. From (0, 0) to (10, 0), the point
// (13, 4) has t = 1.3, clamped to 1, and so a distance of 5. A segment without length counts as a
// point, which avoids dividing by zero.
float DistanceToSegment(float u, float v, const PitchLayout::Segment& s) {
    const float dx = s.to.x - s.from.x;
    const float dy = s.to.y - s.from.y;
    const float length2 = dx * dx + dy * dy;
    const float t =
        length2 > 0.0F
            ? std::clamp(((u - s.from.x) * dx + (v - s.from.y) * dy) / length2, 0.0F, 1.0F)
            : 0.0F;
    return std::hypot(u - (s.from.x + t * dx), v - (s.from.y + t * dy));
}

// The circle counts as a thin ring, hence the absolute value, while the spot is a filled disc:
// inside it the distance is negative, so it passes any threshold that a line's middle would.
float DistanceToMarkings(float u, float v, const PitchPictures::Markings& m) {
    float best = std::abs(std::hypot(u - m.centre.x, v - m.centre.y) - m.circleRadius);
    best = std::min(best, std::hypot(u - m.centre.x, v - m.centre.y) - m.spotRadius);
    for (const PitchLayout::Segment& line : m.lines) {
        best = std::min(best, DistanceToSegment(u, v, line));
    }
    return best;
}

}  // namespace

PitchPictures::Markings PitchPictures::MarkingsOf(const PitchLayout& layout) {
    const float h = layout.halfSize.x;
    const float w = layout.halfSize.y;
    // The penalty areas reach 6 units in from each goal line and 8 either side of the middle.
    constexpr float kAreaDepth = 6.0F;
    constexpr float kAreaHalfWidth = 8.0F;
    Markings m;
    m.centre = layout.centerOfField;
    m.lines = {{{-h, w}, {h, w}},
               {{-h, -w}, {h, -w}},
               {{-h, -w}, {-h, w}},
               {{h, -w}, {h, w}},
               {{0.0F, -w}, {0.0F, w}}};
    // Each area needs three lines, as the goal line closes the fourth side. With h = 20 the fronts
    // lie at -14 and 14.
    for (const float side : {-1.0F, 1.0F}) {
        const float front = side * (h - kAreaDepth);
        m.lines.push_back({{front, -kAreaHalfWidth}, {front, kAreaHalfWidth}});
        m.lines.push_back({{front, kAreaHalfWidth}, {side * h, kAreaHalfWidth}});
        m.lines.push_back({{front, -kAreaHalfWidth}, {side * h, -kAreaHalfWidth}});
    }
    return m;
}

// Reaches half a unit past the pitch on every side: half sizes of 20 and 10 give 41 by 21.
engine::Vector2 PitchPictures::SizeOf(const PitchLayout& layout) {
    return {2.0F * layout.halfSize.x + 1.0F, 2.0F * layout.halfSize.y + 1.0F};
}

std::vector<std::shared_ptr<const engine::Sprite>> PitchPictures::Campos(
    const PitchLayout& layout) {
    const float h = layout.halfSize.x;
    const float w = layout.halfSize.y;
    const float length = 2.0F * h;
    const float width = 2.0F * w;
    // Makes a pattern of equal bands along the pitch, counted from its left end and starting with
    // a dark one. With h = 20 and 8 bands each is 5 units wide, so u = -18 is dark and u = -13
    // light. The inner function copies its values because it outlives this call.
    const auto across = [h](float bands) {
        return [h, bands](float u, float) { return Odd(u + h, 2.0F * h / bands) ? 1.0F : 0.0F; };
    };
    // The order is that of the returned pictures, and the last entry also gets the bare earth
    // below, so a new look belongs before it.
    const Look looks[kLooks] = {
        {"Rayas", 0x36A346, 0x2B8C39, across(8.0F)},
        {"RayasFinas", 0x3DAA4C, 0x32953F, across(16.0F)},
        {"Cuadros", 0x38A447, 0x2D8D3A,
         [=](float u, float v) {
             // Light where exactly one of the two band numbers is odd, which makes a checkerboard.
             return Odd(u + h, length / 8.0F) != Odd(v + w, width / 4.0F) ? 1.0F : 0.0F;
         }},
        {"Bandas", 0x3AA248, 0x2E8B3B,
         [=](float, float v) { return Odd(v + w, width / 6.0F) ? 1.0F : 0.0F; }},
        {"Circulos", 0x37A145, 0x2C8A39,
         [](float u, float v) { return Odd(std::hypot(u, v), 3.2F) ? 1.0F : 0.0F; }},
        {"Diagonales", 0x3BA64A, 0x2F8F3D,
         [](float u, float v) { return Odd(u + v, 6.0F) ? 1.0F : 0.0F; }},
        {"Rombos", 0x39A548, 0x2E8E3B,
         [](float u, float v) { return Odd(u + v, 6.5F) != Odd(u - v, 6.5F) ? 1.0F : 0.0F; }},
        {"Escoces", 0x40AD4F, 0x2A8737,
         [=](float u, float v) {
             // Two sets of bands added at half strength: dark where neither is odd, light where
             // both are, and the middle shade where one is.
             return 0.5F * ((Odd(u + h, length / 8.0F) ? 1.0F : 0.0F) +
                            (Odd(v + w, width / 4.0F) ? 1.0F : 0.0F));
         }},
        {"Estadio", 0x2C8D43, 0x1F7233, across(4.0F)},
        {"Barrio", 0x6FA040, 0x4E8A33,
         [](float u, float v) { return Clouds(u / 5.0F, v / 5.0F, 9U); }},
    };
    const engine::Vector2 size = SizeOf(layout);
    const Rgb earth = Rgb::Hex(0x9C7A4E);
    std::vector<std::shared_ptr<const engine::Sprite>> pictures;
    for (int i = 0; i < kLooks; ++i) {
        const Look& look = looks[i];
        const bool worn = i == kLooks - 1;
        const Rgb light = Rgb::Hex(look.light);
        const Rgb dark = Rgb::Hex(look.dark);
        // Seeds lie 31 apart because one look uses those from seed to seed + 7; closer spacing
        // would repeat noise between looks.
        const auto seed = static_cast<std::uint32_t>(i * 31 + 7);
        pictures.push_back(Picture(
            std::string("Match/Campo/") + look.name, size,
            [=, pattern = look.pattern](float u, float v) {
                Rgb c = dark.MixedWith(light, pattern(u, v));
                // Uneven growth, a grain of single blades, and the shade of the boards.
                c = c.Scaled(0.93F + 0.12F * Clouds(u / 3.0F, v / 3.0F, seed));
                const int px = static_cast<int>(std::floor(u * kPixelsPerUnit));
                const int py = static_cast<int>(std::floor(v * kPixelsPerUnit));
                c = c.Scaled(0.97F + 0.06F * Unit(Hash(px, py, seed)));
                // Distance to the nearest edge of the picture, not of the pitch. The shade below
                // runs from 0.86 at the edge to full brightness 3 units in; at 1.5 units it is
                // 0.93.
                const float edge =
                    std::min(size.x / 2.0F - std::abs(u), size.y / 2.0F - std::abs(v));
                c = c.Scaled(0.86F + 0.14F * SmoothStep(0.0F, 3.0F, edge));
                if (worn) {
                    // Bare earth where the play is thickest: the goalmouths and the centre.
                    const float goalmouth =
                        SmoothStep(4.0F, 1.0F, std::hypot(std::abs(u) - (h - 2.0F), v / 1.6F));
                    // Dividing v stretches the patch across the pitch: it fades out 5 units from
                    // the centre along u but 6.5 along v.
                    const float centre = SmoothStep(5.0F, 1.5F, std::hypot(u, v / 1.3F));
                    // The noise breaks the patches up, so grass survives even in their middle.
                    const float wear =
                        std::max(goalmouth, centre) *
                        SmoothStep(0.3F, 0.7F, Clouds(u / 1.5F, v / 1.5F, seed + 5U));
                    c = c.MixedWith(earth, 0.85F * wear);
                }
                return c.Pixel();
            }));
    }
    return pictures;
}

std::shared_ptr<const engine::Sprite> PitchPictures::Mojado(const PitchLayout& layout) {
    const Rgb soaked = Rgb::Hex(0x0A1A20);
    const Rgb puddle = Rgb::Hex(0x33495A);
    return Picture("Match/Mojado", SizeOf(layout), [=](float u, float v) {
        // The narrow ramp gives puddles a distinct rim: noise up to 0.6 is no puddle, from 0.68 on
        // a full one.
        const float wet = SmoothStep(0.6F, 0.68F, Clouds(u / 4.0F, v / 4.0F, 41U));
        const float sheen = 0.15F * SmoothStep(0.3F, 0.9F, Noise(u * 1.3F, v * 0.4F, 43U));
        // The sheen fades out as a puddle fills in. Full puddles have an alpha of 0.48, the ground
        // between them 0.26 to 0.41.
        return soaked.MixedWith(puddle, wet).Pixel(0.26F + 0.22F * wet + sheen * (1.0F - wet));
    });
}

std::shared_ptr<const engine::Sprite> PitchPictures::Nevado(const PitchLayout& layout) {
    const Markings markings = MarkingsOf(layout);
    const float h = layout.halfSize.x;
    const Rgb snow = Rgb::Hex(0xF2F6FC);
    const Rgb shadow = Rgb::Hex(0xC9D6E6);
    return Picture("Match/Nevado", SizeOf(layout), [=](float u, float v) {
        const float drift = Clouds(u / 3.0F, v / 3.0F, 57U);
        // Runs from 0.64 to 1 with the drift. The same drift picks the colour at the end, so
        // thicker snow is also the brighter.
        float cover = 0.82F + 0.36F * (drift - 0.5F);
        // Trodden thin where the play goes most.
        const float goalmouth = SmoothStep(7.0F, 2.0F, std::hypot(std::abs(u) - (h - 3.0F), v));
        const float centre = SmoothStep(7.0F, 2.0F, std::hypot(u, v));
        // Takes away at most 45 percent, so trodden snow thins but does not vanish; the lines
        // alone are cleared to zero.
        cover *= 1.0F - 0.45F * std::max(goalmouth, centre);
        // Swept off the lines, so that they show green through the white.
        cover *= SmoothStep(markings.width * 1.2F, markings.width * 2.6F,
                            DistanceToMarkings(u, v, markings));
        return shadow.MixedWith(snow, SmoothStep(0.3F, 0.7F, drift)).Pixel(cover);
    });
}

}  // namespace match
