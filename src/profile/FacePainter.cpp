/*
 * Paints a cartoon face on a square canvas, layer over layer from back to front, and returns it as
 * a sprite. Paint picks a row of kLooks and runs the steps in a fixed order: hair behind the head,
 * ears, head outline, skin, hair on top, headband, cheeks, beard, eyes, nose and mouth. Each later
 * layer covers what it overlaps, so the order of the calls shapes the picture as much as the
 * figures do. Coordinates are pixels with y growing downwards, and the shape tests only answer
 * whether a point lies inside.
 */
#include "profile/FacePainter.hpp"

#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "profile/Shapes.hpp"
#include "profile/SpriteCanvas.hpp"

namespace profile {

using engine::Color;
using engine::Vector2;
using namespace shapes;

namespace {

// A style is drawn in up to three places: InHairBehind, InHairCap and the translucent shadow in
// Paint. A new style needs a decision in each of them.
enum class Hair { Short, Buzz, Spiky, Curly, Long, Afro, SidePart, Mohawk, Bald, Bun };
enum class Mouth { Smile, Grin, Flat, Open };
enum class Beard { None, Stubble, Full };

// The colours are texts that Hex turns into colours at painting time. The rows of kLooks are
// filled by position, so the order of these fields has to stay in step with them.
struct Look {
    const char* skin;
    Hair hair;
    const char* hairColour;
    const char* eyes;
    Mouth mouth;
    Beard beard;
    const char* headband;  // nullptr for none
    bool freckles;
};

// Row 0 is face 1. The size comes from kFaceCount, so raising that number without adding a row
// still builds but leaves a last row whose colour pointers are null.
constexpr std::array<Look, FacePainter::kFaceCount> kLooks = {{
    {"#EEC1A0", Hair::Short, "#3B2A20", "#5A3A22", Mouth::Smile, Beard::None, nullptr, false},
    {"#8D5638", Hair::Buzz, "#1E1A18", "#2E1E14", Mouth::Grin, Beard::None, nullptr, false},
    {"#F6D7C3", Hair::Spiky, "#D8B25A", "#3A78C2", Mouth::Smile, Beard::None, nullptr, false},
    {"#B97A57", Hair::Curly, "#1E1A18", "#5A3A22", Mouth::Smile, Beard::Stubble, nullptr, false},
    {"#D9A07B", Hair::Long, "#6B4423", "#4C8A4A", Mouth::Flat, Beard::None, "#D62828", false},
    {"#5E3A24", Hair::Afro, "#1E1A18", "#2E1E14", Mouth::Grin, Beard::None, nullptr, false},
    {"#F6D7C3", Hair::SidePart, "#B5542A", "#4C8A4A", Mouth::Open, Beard::None, nullptr, true},
    {"#B97A57", Hair::Mohawk, "#1E1A18", "#8A6A30", Mouth::Grin, Beard::None, nullptr, false},
    {"#EEC1A0", Hair::Bald, "#6B4423", "#3A78C2", Mouth::Smile, Beard::Full, nullptr, false},
    {"#D9A07B", Hair::Bun, "#1E1A18", "#5A3A22", Mouth::Smile, Beard::None, nullptr, false},
    {"#8D5638", Hair::Short, "#1E1A18", "#5A3A22", Mouth::Smile, Beard::None, "#F4F4F4", false},
    {"#EEC1A0", Hair::Long, "#D8B25A", "#3A78C2", Mouth::Grin, Beard::None, nullptr, true},
    {"#D9A07B", Hair::Spiky, "#9A9A9A", "#8A6A30", Mouth::Flat, Beard::Stubble, nullptr, false},
}};

// The centre of the head; the hair, ears, eyes and cheeks are placed from it. With the radius of
// 46 the skin runs from y = 22 to y = 114.
constexpr float kCx = 64.0F;
constexpr float kCy = 68.0F;
constexpr float kHeadRadius = 46.0F;
constexpr float kEyeY = 72.0F;
constexpr float kEyeSpread = 18.0F;

// A text that cannot be read as a colour gives black, so a typing error in the table shows up as a
// black part and painting goes on.
Color Hex(const char* text) {
    return Color::FromHex(text).value_or(Color::Black());
}

bool InHead(float x, float y) {
    return InCircle(x, y, kCx, kCy, kHeadRadius);
}

// The line where the hair meets the forehead: high in the middle, low at the temples.
float Hairline(float x) {
    // across is 0 in the middle and 1 or -1 at the sides of the head, so the line falls from y =
    // 38 at x = 64 to y = 62 at x = 18 and x = 110.
    const float across = (x - kCx) / kHeadRadius;
    return 38.0F + across * across * 24.0F;
}

// Hair on top of the head, the part that covers the skin.
bool InHairCap(Hair hair, float x, float y) {
    // The cap is bounded by a circle slightly larger and higher than the head, with its top at y =
    // 17 against 22 for the skin, which gives the hair some thickness.
    if (!InCircle(x, y, kCx, kCy - 2.0F, kHeadRadius + 3.0F)) {
        return false;
    }
    switch (hair) {
        case Hair::Short:
        case Hair::Long:
        case Hair::Bun:
            return y < Hairline(x);
        case Hair::Spiky:
            // The absolute sine makes a row of points about 12.6 pixels apart, hanging up to 5
            // pixels below the hairline.
            return y < Hairline(x) + 5.0F * std::abs(std::sin((x - kCx) / 4.0F));
        case Hair::Curly:
        case Hair::Afro:
            // Smaller and closer waves than the spikes, about 9.4 pixels apart; the offset lets
            // them swing from 2 pixels above the hairline to 1.5 below it.
            return y < Hairline(x) + 3.5F * std::abs(std::sin((x - kCx) / 3.0F)) - 2.0F;
        case Hair::SidePart:
            // The parting is the sudden step at x = 50. To its right the hair hangs 6 pixels
            // lower, and that extra shrinks evenly to nothing at x = 110; to its left the plain
            // hairline holds.
            return y < Hairline(x) +
                           (x > kCx - 14.0F ? 6.0F * (1.0F - (x - kCx + 14.0F) / 60.0F) : 0.0F);
        case Hair::Mohawk:
            // A narrow strip 16 pixels wide. InHairBehind continues it above the head with the
            // same sine, so that both parts carry the same jagged pattern.
            return InEllipse(x, y, kCx, 40.0F, 8.0F, 22.0F) &&
                   y > 16.0F + 3.0F * std::abs(std::sin(x / 2.0F));
        case Hair::Buzz:  // painted as a shadow over the skin instead
        case Hair::Bald:
            return false;
    }
    return false;
}

// Hair that sits behind the head and shows around it.
bool InHairBehind(Hair hair, float x, float y) {
    switch (hair) {
        case Hair::Long:
            // The first ellipse is the mass around the head, cut off at y = 90; the other two are
            // locks that hang on either side down to y = 112.
            return (InEllipse(x, y, kCx, 60.0F, kHeadRadius + 7.0F, 46.0F) && y < 90.0F) ||
                   InEllipse(x, y, kCx - 42.0F, 86.0F, 12.0F, 26.0F) ||
                   InEllipse(x, y, kCx + 42.0F, 86.0F, 12.0F, 26.0F);
        case Hair::Afro:
            return InCircle(x, y, kCx, 54.0F, 56.0F) && y < 96.0F;
        case Hair::Curly:
            return InCircle(x, y, kCx, kCy - 6.0F, kHeadRadius + 6.0F) && y < 62.0F;
        case Hair::Mohawk:
            return InEllipse(x, y, kCx, 30.0F, 7.0F, 20.0F) &&
                   y > 12.0F + 3.0F * std::abs(std::sin(x / 2.0F));
        case Hair::Bun:
            // The circle spans y = 7 to y = 33, but the head is painted later and hides its lower
            // part, so only the top stands out as a knot.
            return InCircle(x, y, kCx, 20.0F, 13.0F);
        default:
            return false;
    }
}

void PaintEars(SpriteCanvas& canvas, Color skin, Color outline) {
    for (const float side : {-1.0F, 1.0F}) {
        // The ear centres fall at x = 20 and x = 108, partly inside the head. The head outline
        // painted afterwards hides their inner part, so the ears have to come first.
        const float ex = kCx + side * (kHeadRadius - 2.0F);
        canvas.FillEllipse(ex, 76.0F, 10.0F, 12.0F, outline);
        // Two pixels smaller each way than the ellipse before it, which leaves a rim of outline
        // colour.
        canvas.FillEllipse(ex, 76.0F, 8.0F, 10.0F, skin);
        canvas.FillEllipse(ex + side * 1.5F, 76.0F, 3.5F, 5.5F, SpriteCanvas::Shaded(skin, 0.82F));
    }
}

void PaintEyes(SpriteCanvas& canvas, const Look& look, Color hair) {
    const Color iris = Hex(look.eyes);
    for (const float side : {-1.0F, 1.0F}) {
        // side is -1 for the left eye and 1 for the right, so subtracting a multiple of it moves
        // towards the nose and adding one moves away.
        const float ex = kCx + side * kEyeSpread;
        canvas.FillEllipse(ex, kEyeY, 9.0F, 10.0F, Hex("#2A1C16"));
        canvas.FillEllipse(ex, kEyeY, 7.5F, 8.5F, Color::White());
        // Both eyes look a little towards the middle and down, at the ball in front.
        const float ix = ex - side * 1.5F;
        const float iy = kEyeY + 1.5F;
        canvas.FillEllipse(ix, iy, 5.0F, 5.0F, iris);
        canvas.FillEllipse(ix, iy, 2.6F, 2.6F, Hex("#101010"));
        // The glint is shifted to the upper left in both eyes and is not mirrored, so the light
        // seems to come from one place.
        canvas.FillEllipse(ix - 1.8F, iy - 2.0F, 1.4F, 1.4F, Color::White());
        // Eyebrows, thicker towards the nose.
        const Vector2 inner{ex - side * 6.0F, kEyeY - 14.0F};
        const Vector2 outer{ex + side * 8.0F, kEyeY - 15.5F};
        canvas.Fill(
            [&](float x, float y) {
                // along is 0 at the inner end and 1 at the outer end, 14 pixels away, so the
                // half-thickness goes from 2.8 down to 1.8.
                const float along = std::abs(x - inner.x) / 14.0F;
                return DistanceToSegment(x, y, inner, outer) < 2.8F - along * 1.0F;
            },
            SpriteCanvas::Shaded(hair, 0.8F),
            SpriteCanvas::Box::Around(ex, kEyeY - 15.0F, 12.0F, 5.0F));
    }
}

void PaintMouth(SpriteCanvas& canvas, Mouth mouth, Color skin) {
    const Color lips = SpriteCanvas::Mix(Hex("#7A2E2A"), skin, 0.25F);
    constexpr float kMouthY = 96.0F;
    // Wider than the widest shape below: the grin reaches 13 pixels to each side and the box 16. A
    // larger mouth needs a larger box.
    const auto kMouthBox = SpriteCanvas::Box::Around(kCx, kMouthY, 16.0F, 12.0F);
    switch (mouth) {
        case Mouth::Smile:
            canvas.Fill(
                [&](float x, float y) {
                    // dx is 0 in the middle and 1 or -1 at the corners, so the curve lies at y =
                    // 99 in the middle and rises to y = 94 at the corners.
                    const float dx = (x - kCx) / 12.0F;
                    return std::abs(x - kCx) < 12.0F &&
                           std::abs(y - (kMouthY - 2.0F + 5.0F * (1.0F - dx * dx))) < 1.8F;
                },
                lips, kMouthBox);
            break;
        case Mouth::Grin:
            canvas.Fill(
                [&](float x, float y) {
                    // Keeping only the part below the centre line turns the ellipse into a
                    // half-moon from y = 94 to y = 103; the teeth are then a white band over it.
                    return InEllipse(x, y, kCx, kMouthY - 2.0F, 13.0F, 9.0F) && y > kMouthY - 2.0F;
                },
                Hex("#5A1E1E"), kMouthBox);
            canvas.Fill(
                [&](float x, float y) {
                    return InEllipse(x, y, kCx, kMouthY - 2.0F, 11.5F, 9.0F) &&
                           y > kMouthY - 1.0F && y < kMouthY + 2.0F;
                },
                Color::White(), kMouthBox);
            break;
        case Mouth::Flat:
            canvas.Fill(
                [&](float x, float y) {
                    return DistanceToSegment(x, y, {kCx - 8.0F, kMouthY}, {kCx + 8.0F, kMouthY}) <
                           1.8F;
                },
                lips, kMouthBox);
            break;
        case Mouth::Open:
            canvas.FillEllipse(kCx, kMouthY, 5.0F, 6.0F, Hex("#5A1E1E"));
            break;
    }
}

void PaintBeard(SpriteCanvas& canvas, Beard beard, Color hair) {
    if (beard == Beard::None) {
        return;
    }
    // Stubble is the full beard's shape at 35 percent opacity, so the skin shows through.
    const float alpha = beard == Beard::Full ? 1.0F : 0.35F;
    canvas.Fill(
        [&](float x, float y) {
            const bool jaw = InHead(x, y) && y > 84.0F && std::abs(x - kCx) < kHeadRadius - 6.0F;
            const bool clearOfMouth = !InEllipse(x, y, kCx, 96.0F, 15.0F, 7.0F);
            // The upper edge climbs from the chin to the cheeks: 20 pixels from the middle the
            // beard starts at y = 89. In the middle the limit is 100, but the gap left for the
            // mouth pushes the start down to 103.
            return jaw && clearOfMouth && y > 100.0F - std::abs(x - kCx) * 0.55F;
        },
        SpriteCanvas::WithAlpha(hair, alpha));
}

}  // namespace

// number is 1-based and has to lie between 1 and kFaceCount, because it becomes the table index
// directly.
engine::Sprite FacePainter::Paint(int number, std::string name) {
    const Look& look = kLooks[static_cast<std::size_t>(number - 1)];
    const Color skin = Hex(look.skin);
    const Color hair = Hex(look.hairColour);
    const Color outline = SpriteCanvas::Shaded(skin, 0.45F);
    SpriteCanvas canvas(kSize, kSize);

    canvas.Fill([&](float x, float y) { return InHairBehind(look.hair, x, y); }, hair);
    PaintEars(canvas, skin, outline);
    canvas.FillEllipse(kCx, kCy, kHeadRadius + 2.0F, kHeadRadius + 2.0F, outline);
    // Skin, lit from above.
    canvas.Paint([&](float x, float y) -> std::optional<Color> {
        if (!InHead(x, y)) {
            return std::nullopt;
        }
        // The factor falls evenly from 1.04 at the top of the head to 0.94 at the chin.
        return SpriteCanvas::Shaded(skin, 1.04F - 0.1F * (y - kCy + kHeadRadius) / 92.0F);
    });
    // These two show cropped hair as a tint over the skin. It comes before the cap so that the
    // Mohawk's solid strip lies on top of it.
    if (look.hair == Hair::Buzz || look.hair == Hair::Mohawk) {
        canvas.Fill([&](float x, float y) { return InHead(x, y) && y < Hairline(x); },
                    SpriteCanvas::WithAlpha(hair, look.hair == Hair::Buzz ? 0.7F : 0.4F));
    }
    canvas.Fill([&](float x, float y) { return InHairCap(look.hair, x, y); }, hair);
    if (look.hair == Hair::Bald) {
        // A soft gleam on the bare scalp, up and to the left like the glints in the eyes.
        canvas.FillEllipse(48.0F, 36.0F, 10.0F, 5.0F,
                           SpriteCanvas::WithAlpha(Color::White(), 0.35F));
    }
    if (look.headband != nullptr) {
        canvas.Fill(
            [&](float x, float y) {
                // The band runs from 1 pixel above the hairline to 7 below it. Painted after the
                // hair, it hides the edge where hair meets skin.
                const float middle = Hairline(x) + 3.0F;
                return InCircle(x, y, kCx, kCy - 2.0F, kHeadRadius + 2.0F) &&
                       std::abs(y - middle) < 4.0F;
            },
            Hex(look.headband));
    }
    // Rosy cheeks, and freckles on some.
    for (const float side : {-1.0F, 1.0F}) {
        canvas.FillEllipse(kCx + side * 28.0F, 88.0F, 7.0F, 7.0F,
                           SpriteCanvas::WithAlpha(Hex("#E8707A"), 0.22F));
        if (look.freckles) {
            for (const Vector2 dot :
                 {Vector2{-4, -2}, Vector2{2, -4}, Vector2{4, 2}, Vector2{-2, 3}}) {
                canvas.FillEllipse(kCx + side * 26.0F + dot.x, 86.0F + dot.y, 1.1F, 1.1F,
                                   SpriteCanvas::WithAlpha(Hex("#9A5A34"), 0.6F));
            }
        }
    }
    // The beard goes over the cheeks but under the mouth, which would otherwise lose whatever the
    // two share.
    PaintBeard(canvas, look.beard, hair);
    PaintEyes(canvas, look, hair);
    // The nose: a shadow under a highlight.
    canvas.FillEllipse(kCx, 86.0F, 5.0F, 3.5F, SpriteCanvas::Shaded(skin, 0.8F));
    canvas.FillEllipse(kCx - 1.0F, 84.0F, 2.5F, 1.6F,
                       SpriteCanvas::WithAlpha(Color::White(), 0.3F));
    PaintMouth(canvas, look.mouth, skin);
    return canvas.ToSprite(std::move(name));
}

}  // namespace profile
