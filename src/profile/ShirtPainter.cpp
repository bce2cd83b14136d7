/*
 * Paints a kit's shirt point by point on a square canvas and returns it as a sprite. For each
 * point inside the outline, Cloth picks the pattern colour, the trims may replace it, Lighting
 * shades it and the seam lines go over the result. The crest is then filled on top in layers. The
 * outline and its masks are built once and shared by every kit, so only the colours and the
 * pattern differ between calls.
 */
#include "profile/ShirtPainter.hpp"

#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "profile/PolygonMask.hpp"
#include "profile/Shapes.hpp"
#include "profile/SpriteCanvas.hpp"

namespace profile {

using engine::Color;
using engine::Vector2;
using namespace shapes;

namespace {

constexpr float kCentre = ShirtPainter::kSize / 2.0F;
constexpr Vector2 kLeftCuffOuter{6, 46};
constexpr Vector2 kLeftCuffInner{22, 61};
constexpr Vector2 kRightCuffOuter{122, 46};
constexpr Vector2 kRightCuffInner{106, 61};
constexpr float kNeckHalfWidth = 16.0F;
constexpr float kNeckTop = 14.0F;
constexpr float kNeckDepth = 11.0F;
constexpr float kTrimWidth = 4.5F;

// The neck opening, from the right end of the neckline round the front to the left end.
std::vector<Vector2> Neckline() {
    std::vector<Vector2> points;
    constexpr int kSteps = 12;
    // Both ends are included, which gives 13 points. As y grows downwards, the curve runs from
    // (80, 14) through its lowest point (64, 25) to (48, 14).
    for (int i = 0; i <= kSteps; ++i) {
        const float angle = std::numbers::pi_v<float> * static_cast<float>(i) / kSteps;
        points.push_back(
            {kCentre + kNeckHalfWidth * std::cos(angle), kNeckTop + kNeckDepth * std::sin(angle)});
    }
    return points;
}

// Goes from the left shoulder down the sleeve and side, along the hem and up to the right shoulder
// at (100, 20). The neckline has to follow from right to left, or the closed outline would cross
// itself.
std::vector<Vector2> ShirtOutline() {
    std::vector<Vector2> outline = {{28, 20},  kLeftCuffOuter,  kLeftCuffInner,  {35, 51},
                                    {36, 112}, {40, 116},       {88, 116},       {92, 112},
                                    {93, 51},  kRightCuffInner, kRightCuffOuter, {100, 20}};
    for (const Vector2& point : Neckline()) {
        outline.push_back(point);
    }
    return outline;
}

// The first four corners repeat those of the outline and (38, 24) closes the sleeve at the
// armhole. Paint draws its seam between the last two points with the same numbers, so they must
// change together.
const std::vector<Vector2> kLeftSleeve = {
    {28, 20}, kLeftCuffOuter, kLeftCuffInner, {35, 51}, {38, 24}};
const std::vector<Vector2> kRightSleeve = {
    {100, 20}, kRightCuffOuter, kRightCuffInner, {93, 51}, {90, 24}};
const std::vector<Vector2> kChevron = {{30, 34}, {kCentre, 62}, {98, 34}};

// The shirt's shape is the same for every kit: its masks are worked out once.
struct ShirtShape {
    // Members are initialised in the order they are declared, and body reads outline, so outline
    // has to stay above it.
    std::vector<Vector2> outline = ShirtOutline();
    std::vector<Vector2> neckline = Neckline();
    PolygonMask body{outline, ShirtPainter::kSize, ShirtPainter::kSize, SpriteCanvas::kSamples};
    PolygonMask leftSleeve{kLeftSleeve, ShirtPainter::kSize, ShirtPainter::kSize,
                           SpriteCanvas::kSamples};
    PolygonMask rightSleeve{kRightSleeve, ShirtPainter::kSize, ShirtPainter::kSize,
                            SpriteCanvas::kSamples};
};

const ShirtShape& Shape() {
    static const ShirtShape shape;
    return shape;
}

bool InSleeve(float x, float y) {
    return Shape().leftSleeve.Contains(x, y) || Shape().rightSleeve.Contains(x, y);
}

bool Band(float value, float period, float width) {
    // fmod keeps the sign of its argument, so whole periods are added first to make the value
    // positive without moving the bands. With a period of 24, -10 becomes 23990 and the phase is
    // 14, which is outside a band 12 wide.
    const float phase = std::fmod(value + period * 1000.0F, period);
    return phase < width;
}

// The shirt's cloth before trims: the pattern in the kit's colours.
Color Cloth(const Kit& kit, float x, float y) {
    const Color& a = kit.primary;
    const Color& b = kit.secondary;
    switch (kit.pattern) {
        case KitPattern::Plain:
            return a;
        case KitPattern::Stripes:
            // The offset of half a band centres one stripe on the shirt: x from 58 to 70 is
            // secondary. The pinstripes do the same with 63 to 65.
            return Band(x - kCentre + 6.0F, 24.0F, 12.0F) ? b : a;
        case KitPattern::Pinstripes:
            return Band(x - kCentre + 1.0F, 9.0F, 2.0F) ? SpriteCanvas::Mix(a, b, 0.8F) : a;
        case KitPattern::Hoops:
            return !InSleeve(x, y) && Band(y - 30.0F, 20.0F, 10.0F) ? b : a;
        case KitPattern::Sash:
            // The distance counts to both sides of the line, so the sash is 18 pixels wide.
            return DistanceToSegment(x, y, {22, 14}, {104, 124}) < 9.0F ? b : a;
        case KitPattern::Halves:
            return x < kCentre ? b : a;
        case KitPattern::Checks:
            // Squares of 12 pixels, where an even sum of column and row takes the secondary
            // colour: (10, 20) is in column 0, row 1 and so stays primary.
            return (static_cast<int>(std::floor((x - 4.0F) / 12.0F)) +
                    static_cast<int>(std::floor((y - 2.0F) / 12.0F))) %
                               2 ==
                           0
                       ? b
                       : a;
        case KitPattern::ChestBand:
            if (y > 44.0F && y < 58.0F && !InSleeve(x, y)) {
                // The band is 14 pixels high, with 3 pixels of accent at the top and at the
                // bottom.
                return y < 47.0F || y > 55.0F ? kit.accent : b;
            }
            return a;
        case KitPattern::Sleeves:
            return InSleeve(x, y) ? b : a;
        case KitPattern::Yoke:
            // The edge drops away from the centre: it is at y 30 in the middle and at about 35 by
            // x 100.
            return y < 30.0F + std::abs(x - kCentre) * 0.15F ? b : a;
        case KitPattern::Chevron:
            return IsNearPath(x, y, kChevron, false, 7.0F) ? b : a;
        case KitPattern::SideStripes:
            return (x > 39.0F && x < 45.0F) || (x > 83.0F && x < 89.0F) ||
                           (InSleeve(x, y) && y > 32.0F && y < 38.0F + std::abs(x - kCentre) * 0.1F)
                       ? b
                       : a;
    }
    // Reached by a pattern that no case names; the shirt is then plain.
    return a;
}

// Light from the upper left, a little shadow down the sides and under the sleeves.
float Lighting(float x, float y) {
    // On the centre line the factor falls from 1.06 at the neck to 0.90 at the hem, 102 pixels
    // lower. The last term brightens the left side and darkens the right one.
    float light = 1.06F - 0.16F * (y - kNeckTop) / 102.0F - 0.05F * (x - kCentre) / kCentre;
    // x 36 and 92 are the sides of the body. The shadow is strongest there, at 0.08, and fades out
    // 6 pixels away.
    const float fromSide = std::min(std::abs(x - 36.0F), std::abs(x - 92.0F));
    if (!InSleeve(x, y) && fromSide < 6.0F) {
        light -= 0.08F * (1.0F - fromSide / 6.0F);
    }
    return light;
}

}  // namespace

engine::Sprite ShirtPainter::Paint(const Kit& kit, std::string name) {
    SpriteCanvas canvas(kSize, kSize);
    const ShirtShape& shape = Shape();
    const std::vector<Vector2>& outline = shape.outline;
    const std::vector<Vector2>& neckline = shape.neckline;
    const auto inShirt = [&](float x, float y) { return shape.body.Contains(x, y); };

    // The seams and the outline are darker than the cloth so that white shirts keep a shape.
    const Color line = SpriteCanvas::Shaded(kit.primary, 0.35F);
    canvas.Paint([&](float x, float y) -> std::optional<Color> {
        if (!inShirt(x, y)) {
            // A soft shadow under the shirt lifts it off whatever it is shown on.
            if (inShirt(x - 2.0F, y - 3.0F)) {
                // Looking up and to the left makes the shadow fall 2 pixels right and 3 down, away
                // from the light.
                return SpriteCanvas::WithAlpha(Color::Black(), 0.22F);
            }
            return std::nullopt;
        }
        Color colour = Cloth(kit, x, y);
        // The trims sit near the neck and the sleeve ends; most of the shirt skips the tests.
        const bool collar =
            y < kNeckTop + kNeckDepth + kTrimWidth && IsNearPath(x, y, neckline, false, kTrimWidth);
        // The comparisons of x only save time: the left cuff ends at x 22, so no point beyond 26.5
        // can be within 4.5 pixels of it.
        const bool cuff = (x < kLeftCuffInner.x + kTrimWidth &&
                           DistanceToSegment(x, y, kLeftCuffOuter, kLeftCuffInner) < kTrimWidth) ||
                          (x > kRightCuffInner.x - kTrimWidth &&
                           DistanceToSegment(x, y, kRightCuffOuter, kRightCuffInner) < kTrimWidth);
        if (collar || cuff) {
            colour = kit.accent;
        }
        // Shading comes after the trims so that collar and cuffs are lit like the cloth, and
        // before the lines, which stay close to one dark tone.
        colour = SpriteCanvas::Shaded(colour, Lighting(x, y));
        const bool seam = DistanceToSegment(x, y, {35, 51}, {38, 24}) < 0.6F ||
                          DistanceToSegment(x, y, {93, 51}, {90, 24}) < 0.6F;
        if (seam || IsNearPath(x, y, outline, true, 1.6F)) {
            colour = SpriteCanvas::Mix(colour, line, 0.9F);
        }
        return colour;
    });

    // The crest on the chest: a small shield in the accent colour with a star in the middle.
    constexpr Vector2 kCrest{82, 40};
    const std::vector<Vector2> shield = {{kCrest.x - 6, kCrest.y - 6},
                                         {kCrest.x + 6, kCrest.y - 6},
                                         {kCrest.x + 6, kCrest.y + 2},
                                         {kCrest.x, kCrest.y + 8},
                                         {kCrest.x - 6, kCrest.y + 2}};
    // The shield reaches from y 34 to 48, so its middle is 1 pixel below kCrest.
    const auto crestBox = SpriteCanvas::Box::Around(kCrest.x, kCrest.y + 1.0F, 8.0F, 9.0F);
    canvas.Fill([&](float x, float y) { return InPolygon(x, y, shield); }, kit.accent, crestBox);
    canvas.Fill([&](float x, float y) { return IsNearPath(x, y, shield, true, 0.9F); },
                SpriteCanvas::Shaded(kit.accent, 0.55F), crestBox);
    std::vector<Vector2> star;
    for (int i = 0; i < 10; ++i) {
        // Ten points 36 degrees apart; the half turn subtracted puts the first one straight up.
        // Even points lie on the outer radius and odd ones on the inner, which makes five tips.
        const float angle = std::numbers::pi_v<float> * (static_cast<float>(i) / 5.0F - 0.5F);
        const float radius = i % 2 == 0 ? 3.6F : 1.5F;
        star.push_back({kCrest.x + radius * std::cos(angle), kCrest.y + radius * std::sin(angle)});
    }
    canvas.Fill([&](float x, float y) { return InPolygon(x, y, star); },
                SpriteCanvas::Mix(kit.primary, kit.secondary, 0.5F), crestBox);

    return canvas.ToSprite(std::move(name));
}

}  // namespace profile
