#include "profile/ShirtPainter.hpp"

#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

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

// The neck opening, from the right end of the neckline round the front to the left end.
std::vector<Vector2> Neckline() {
    std::vector<Vector2> points;
    constexpr int kSteps = 12;
    for (int i = 0; i <= kSteps; ++i) {
        const float angle = std::numbers::pi_v<float> * static_cast<float>(i) / kSteps;
        points.push_back(
            {kCentre + kNeckHalfWidth * std::cos(angle), kNeckTop + kNeckDepth * std::sin(angle)});
    }
    return points;
}

std::vector<Vector2> ShirtOutline() {
    std::vector<Vector2> outline = {{28, 20},  kLeftCuffOuter,  kLeftCuffInner,  {35, 51},
                                    {36, 112}, {40, 116},       {88, 116},       {92, 112},
                                    {93, 51},  kRightCuffInner, kRightCuffOuter, {100, 20}};
    for (const Vector2& point : Neckline()) {
        outline.push_back(point);
    }
    return outline;
}

const std::vector<Vector2> kLeftSleeve = {
    {28, 20}, kLeftCuffOuter, kLeftCuffInner, {35, 51}, {38, 24}};
const std::vector<Vector2> kRightSleeve = {
    {100, 20}, kRightCuffOuter, kRightCuffInner, {93, 51}, {90, 24}};

bool InSleeve(float x, float y) {
    return InPolygon(x, y, kLeftSleeve) || InPolygon(x, y, kRightSleeve);
}

bool Band(float value, float period, float width) {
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
            return Band(x - kCentre + 6.0F, 24.0F, 12.0F) ? b : a;
        case KitPattern::Pinstripes:
            return Band(x - kCentre + 1.0F, 9.0F, 2.0F) ? SpriteCanvas::Mix(a, b, 0.8F) : a;
        case KitPattern::Hoops:
            return !InSleeve(x, y) && Band(y - 30.0F, 20.0F, 10.0F) ? b : a;
        case KitPattern::Sash:
            return DistanceToSegment(x, y, {22, 14}, {104, 124}) < 9.0F ? b : a;
        case KitPattern::Halves:
            return x < kCentre ? b : a;
        case KitPattern::Checks:
            return (static_cast<int>(std::floor((x - 4.0F) / 12.0F)) +
                    static_cast<int>(std::floor((y - 2.0F) / 12.0F))) %
                               2 ==
                           0
                       ? b
                       : a;
        case KitPattern::ChestBand:
            if (y > 44.0F && y < 58.0F && !InSleeve(x, y)) {
                return y < 47.0F || y > 55.0F ? kit.accent : b;
            }
            return a;
        case KitPattern::Sleeves:
            return InSleeve(x, y) ? b : a;
        case KitPattern::Yoke:
            return y < 30.0F + std::abs(x - kCentre) * 0.15F ? b : a;
        case KitPattern::Chevron:
            return DistanceToPath(x, y, {{30, 34}, {kCentre, 62}, {98, 34}}) < 7.0F ? b : a;
        case KitPattern::SideStripes:
            return (x > 39.0F && x < 45.0F) || (x > 83.0F && x < 89.0F) ||
                           (InSleeve(x, y) && y > 32.0F && y < 38.0F + std::abs(x - kCentre) * 0.1F)
                       ? b
                       : a;
    }
    return a;
}

// Light from the upper left, a little shadow down the sides and under the sleeves.
float Lighting(float x, float y) {
    float light = 1.06F - 0.16F * (y - kNeckTop) / 102.0F - 0.05F * (x - kCentre) / kCentre;
    const float fromSide = std::min(std::abs(x - 36.0F), std::abs(x - 92.0F));
    if (!InSleeve(x, y) && fromSide < 6.0F) {
        light -= 0.08F * (1.0F - fromSide / 6.0F);
    }
    return light;
}

}  // namespace

engine::Sprite ShirtPainter::Paint(const Kit& kit, std::string name) {
    SpriteCanvas canvas(kSize, kSize);
    const std::vector<Vector2> outline = ShirtOutline();
    const std::vector<Vector2> neckline = Neckline();
    const auto inShirt = [&](float x, float y) { return InPolygon(x, y, outline); };

    // A soft shadow under the shirt lifts it off whatever it is shown on.
    canvas.Fill([&](float x, float y) { return inShirt(x - 2.0F, y - 3.0F); },
                SpriteCanvas::WithAlpha(Color::Black(), 0.22F));

    canvas.Paint([&](float x, float y) -> std::optional<Color> {
        if (!inShirt(x, y)) {
            return std::nullopt;
        }
        Color colour = Cloth(kit, x, y);
        const bool collar = DistanceToPath(x, y, neckline) < 4.5F;
        const bool cuff = DistanceToSegment(x, y, kLeftCuffOuter, kLeftCuffInner) < 4.5F ||
                          DistanceToSegment(x, y, kRightCuffOuter, kRightCuffInner) < 4.5F;
        if (collar || cuff) {
            colour = kit.accent;
        }
        return SpriteCanvas::Shaded(colour, Lighting(x, y));
    });

    // The crest on the chest: a small shield in the accent colour with a star in the middle.
    constexpr Vector2 kCrest{82, 40};
    const std::vector<Vector2> shield = {{kCrest.x - 6, kCrest.y - 6},
                                         {kCrest.x + 6, kCrest.y - 6},
                                         {kCrest.x + 6, kCrest.y + 2},
                                         {kCrest.x, kCrest.y + 8},
                                         {kCrest.x - 6, kCrest.y + 2}};
    canvas.Fill([&](float x, float y) { return InPolygon(x, y, shield); }, kit.accent);
    canvas.Fill([&](float x, float y) { return DistanceToOutline(x, y, shield) < 0.9F; },
                SpriteCanvas::Shaded(kit.accent, 0.55F));
    std::vector<Vector2> star;
    for (int i = 0; i < 10; ++i) {
        const float angle = std::numbers::pi_v<float> * (static_cast<float>(i) / 5.0F - 0.5F);
        const float radius = i % 2 == 0 ? 3.6F : 1.5F;
        star.push_back({kCrest.x + radius * std::cos(angle), kCrest.y + radius * std::sin(angle)});
    }
    canvas.Fill([&](float x, float y) { return InPolygon(x, y, star); },
                SpriteCanvas::Mix(kit.primary, kit.secondary, 0.5F));

    // The seams and the outline, drawn darker than the cloth so that white shirts keep a shape.
    const Color line = SpriteCanvas::WithAlpha(SpriteCanvas::Shaded(kit.primary, 0.35F), 0.9F);
    canvas.Fill(
        [&](float x, float y) {
            return inShirt(x, y) && (DistanceToOutline(x, y, outline) < 1.6F ||
                                     DistanceToSegment(x, y, {35, 51}, {38, 24}) < 0.6F ||
                                     DistanceToSegment(x, y, {93, 51}, {90, 24}) < 0.6F);
        },
        line);
    return canvas.ToSprite(std::move(name));
}

}  // namespace profile
