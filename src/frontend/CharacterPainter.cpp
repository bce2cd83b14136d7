/*
 * Builds a flat figure out of quads and ellipses from the pose of the current animation state.
 * Draw first sets ground_, scale_ and turn_, which ToScreen applies to each point, so the shape
 * helpers give sensible results only after that. Until then everything is measured in character
 * heights, with x sideways from the middle and y up from the ground. Parts overlap by the order
 * they are added: shadow, legs, shorts, arms behind, shirt, neck, arms in front, head.
 */
#include "frontend/CharacterPainter.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/GameObject.hpp"
#include "engine/render/Animator.hpp"
#include "engine/render/CharacterKit.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "frontend/CharacterPose.hpp"
#include "frontend/GeometryBatch.hpp"
#include "frontend/SpriteTextures.hpp"

namespace frontend {

namespace {

constexpr float kDegrees = std::numbers::pi_v<float> / 180.0F;

// The figure, in character heights.
constexpr float kThigh = 0.22F;
constexpr float kShin = 0.21F;
constexpr float kFoot = 0.03F;
constexpr float kTorso = 0.31F;
// The shoulder and waist are half-widths, used at plus and minus x from the body's middle line.
constexpr float kShoulder = 0.125F;
constexpr float kWaist = 0.1F;
constexpr float kUpperArm = 0.15F;
constexpr float kForearm = 0.14F;
// The head's radius, not its height.
constexpr float kHead = 0.1F;
constexpr float kHip = 0.06F;

const engine::Color kDefaultKit{0.85F, 0.1F, 0.1F, 1.0F};
const engine::Color kDefaultSkin{0.93F, 0.76F, 0.6F, 1.0F};
const engine::Color kDefaultBoots{0.1F, 0.1F, 0.12F, 1.0F};
const engine::Color kHair{0.22F, 0.15F, 0.1F, 1.0F};

// The values index the array in RegionOf, so the two must keep the same order.
enum Region { kShirtRegion, kSleeveRegion, kShortsRegion, kSocksRegion };

const engine::CharacterKit::Region& RegionOf(int region) {
    static const std::array<engine::CharacterKit::Region, 4> regions = {
        engine::CharacterKit::kShirt, engine::CharacterKit::kSleeve, engine::CharacterKit::kShorts,
        engine::CharacterKit::kSocks};
    return regions[static_cast<std::size_t>(region)];
}

// Clamping comes first so that a colour outside 0 to 1 cannot wrap round in the byte; 0.5 becomes
// 127.5 and rounds to 128.
std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0F, 1.0F) * 255.0F));
}

SDL_Color ToSdl(engine::Color c, float alpha) {
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a * alpha)};
}

// Truncates rather than rounds, so 217 at 0.55 gives 119. The factor must lie between 0 and 1, as
// nothing clamps the result to a byte; alpha is kept.
SDL_Color Darker(SDL_Color c, float factor) {
    return {static_cast<std::uint8_t>(static_cast<float>(c.r) * factor),
            static_cast<std::uint8_t>(static_cast<float>(c.g) * factor),
            static_cast<std::uint8_t>(static_cast<float>(c.b) * factor), c.a};
}

// The colour of a material, or a fallback.
engine::Color ColorOf(const engine::MeshRenderer& mesh, std::size_t index, engine::Color fallback) {
    if (index < mesh.materials.size() && mesh.materials[index] != nullptr) {
        return mesh.materials[index]->color;
    }
    return fallback;
}

// Null stands for a missing slot, an empty slot or a material without a texture alike.
std::shared_ptr<const engine::Sprite> PictureOf(const engine::MeshRenderer& mesh,
                                                std::size_t index) {
    if (index < mesh.materials.size() && mesh.materials[index] != nullptr) {
        return mesh.materials[index]->texture;
    }
    return nullptr;
}

// An offset from the hip or a unit direction, with y up; finished positions in the figure are
// Points.
struct Vec {
    float x;
    float y;
};

// The direction of a limb at an angle from hanging down, turned out to its side.
Vec Direction(float degrees, float side) {
    // At side 1, 0 degrees gives (0, -1), straight down, 90 gives (1, 0), straight out, and 180
    // points up. Side -1 mirrors x, so both sides of the body share the same angles.
    return {side * std::sin(degrees * kDegrees), -std::cos(degrees * kDegrees)};
}

}  // namespace

CharacterPainter::CharacterPainter(GeometryBatch& batch, SpriteTextures& sprites)
    : batch_(batch), sprites_(sprites) {}

// Canvas y grows downwards, hence the minus. Only x takes turn_: its size narrows the figure and
// its sign mirrors it, while heights stay the same.
SDL_FPoint CharacterPainter::ToScreen(Point p) const {
    return {ground_.x + p.x * turn_ * scale_, ground_.y - p.y * scale_};
}

void CharacterPainter::Circle(Point centre, float radius, SDL_Color color) {
    Ellipse(centre, radius, radius, 0.0F, color);
}

// Positive degrees tip the top towards positive x, the same way as the body's lean. The fan is a
// centre and 20 rim points, the last at 342 degrees, so the first rim point is not repeated and
// closing the rim is left to AddClosedFan.
void CharacterPainter::Ellipse(Point centre, float rx, float ry, float degrees, SDL_Color color) {
    constexpr int kSegments = 20;
    std::array<SDL_Vertex, kSegments + 1> fan{};
    fan[0] = SDL_Vertex{ToScreen(centre), color, {}};
    const float c = std::cos(degrees * kDegrees);
    const float s = std::sin(degrees * kDegrees);
    for (int i = 0; i < kSegments; ++i) {
        const float a = 2.0F * std::numbers::pi_v<float> * static_cast<float>(i) / kSegments;
        const float x = rx * std::cos(a);
        const float y = ry * std::sin(a);
        fan[static_cast<std::size_t>(i) + 1] =
            SDL_Vertex{ToScreen({centre.x + x * c + y * s, centre.y - x * s + y * c}), color, {}};
    }
    batch_.Use(nullptr);
    batch_.AddClosedFan(fan);
}

void CharacterPainter::Segment(Point a, Point b, float width, SDL_Color color) {
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    // The lower bound avoids a division by zero when both ends coincide; the quad then has no
    // width and just the two round caps show.
    const float length = std::max(1e-5F, std::hypot(dx, dy));
    const Point n{-dy / length * width / 2.0F, dx / length * width / 2.0F};
    batch_.Use(nullptr);
    batch_.AddQuad(SDL_Vertex{ToScreen({a.x + n.x, a.y + n.y}), color, {}},
                   SDL_Vertex{ToScreen({b.x + n.x, b.y + n.y}), color, {}},
                   SDL_Vertex{ToScreen({b.x - n.x, b.y - n.y}), color, {}},
                   SDL_Vertex{ToScreen({a.x - n.x, a.y - n.y}), color, {}});
    Circle(a, width / 2.0F, color);
    Circle(b, width / 2.0F, color);
}

void CharacterPainter::Cloth(const Point (&corners)[4], SDL_Texture* texture, int region,
                             SDL_Color color) {
    const engine::CharacterKit::Region& r = RegionOf(region);
    // Half a texel in, so that the neighbouring part of the picture never bleeds in.
    const float inX = 0.5F / engine::CharacterKit::kWidth;
    const float inY = 0.5F / engine::CharacterKit::kHeight;
    const float u0 = r.x + inX;
    const float u1 = r.x + r.width - inX;
    const float v0 = r.y + inY;
    const float v1 = r.y + r.height - inY;
    // Seen from behind the figure is mirrored, and so is the cloth.
    const bool mirrored = turn_ < 0.0F;
    // ToScreen flips x when turn_ is negative, so swapping the u ends as well keeps the picture
    // running the same way across the screen.
    const float left = mirrored ? u1 : u0;
    const float right = mirrored ? u0 : u1;
    batch_.Use(texture);
    batch_.AddQuad(SDL_Vertex{ToScreen(corners[0]), color, {left, v0}},
                   SDL_Vertex{ToScreen(corners[1]), color, {right, v0}},
                   SDL_Vertex{ToScreen(corners[2]), color, {right, v1}},
                   SDL_Vertex{ToScreen(corners[3]), color, {left, v1}});
}

// The end at a takes the top edge of the region and b the bottom, so callers pass the end nearer
// the body first. Unlike Segment it adds no round caps.
void CharacterPainter::ClothSegment(Point a, Point b, float width, SDL_Texture* texture, int region,
                                    SDL_Color color) {
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    const float length = std::max(1e-5F, std::hypot(dx, dy));
    const Point n{-dy / length * width / 2.0F, dx / length * width / 2.0F};
    const Point corners[4] = {{a.x + n.x, a.y + n.y},
                              {a.x - n.x, a.y - n.y},
                              {b.x - n.x, b.y - n.y},
                              {b.x + n.x, b.y + n.y}};
    Cloth(corners, texture, region, color);
}

// Draws one of three heads: the back when turned away, the face picture when there is one, or a
// drawn face. The pose's headTilt must already include the body's lean, as the lean is not looked
// at here.
void CharacterPainter::Face(const CharacterPose& pose, Point centre, float radius,
                            SDL_Texture* face, SDL_Color skin, SDL_Color hair) {
    if (turn_ < 0.0F) {
        // The back of the head.
        Circle(centre, radius, skin);
        // The hair reaches 0.95 - 0.12 = 0.83 of the radius below the centre, which leaves a strip
        // of skin above the neck.
        Ellipse({centre.x, centre.y + radius * 0.12F}, radius * 1.02F, radius * 0.95F,
                pose.headTilt, hair);
        return;
    }
    if (face != nullptr) {
        // The disc's face picture: a round portrait with its own hair.
        const float r = radius * 1.3F;
        const float c = std::cos(pose.headTilt * kDegrees);
        const float s = std::sin(pose.headTilt * kDegrees);
        // The same rotation as in Ellipse, so the picture tilts exactly as the drawn parts would.
        auto at = [&](float x, float y) {
            return ToScreen({centre.x + x * c + y * s, centre.y - x * s + y * c});
        };
        // White leaves the picture's own colours unchanged; the skin's alpha still fades it with
        // the rest of the figure.
        const SDL_Color white{255, 255, 255, skin.a};
        batch_.Use(face);
        batch_.AddQuad(SDL_Vertex{at(-r, r), white, {0.0F, 0.0F}},
                       SDL_Vertex{at(r, r), white, {1.0F, 0.0F}},
                       SDL_Vertex{at(r, -r), white, {1.0F, 1.0F}},
                       SDL_Vertex{at(-r, -r), white, {0.0F, 1.0F}});
        return;
    }
    const float c = std::cos(pose.headTilt * kDegrees);
    const float s = std::sin(pose.headTilt * kDegrees);
    auto local = [&](float x, float y) {
        return Point{centre.x + x * c + y * s, centre.y - x * s + y * c};
    };
    Circle(centre, radius, skin);
    // The hair reaches 0.15 of the radius below the centre, past the level of the eyes, so the
    // eyes have to be drawn after it.
    Ellipse(local(0.0F, radius * 0.45F), radius * 1.02F, radius * 0.6F, pose.headTilt, hair);
    const SDL_Color ink{30, 25, 25, skin.a};
    for (const float side : {-1.0F, 1.0F}) {
        if (pose.eyesClosed) {
            Ellipse(local(side * radius * 0.38F, radius * 0.05F), radius * 0.16F, radius * 0.04F,
                    pose.headTilt, ink);
        } else {
            Ellipse(local(side * radius * 0.38F, radius * 0.05F), radius * 0.09F, radius * 0.13F,
                    pose.headTilt, ink);
        }
    }
    // The mouth narrows as it opens: from 0.3 by 0.07 of the radius when shut to 0.22 by 0.25 when
    // fully open.
    const float open = std::clamp(pose.mouth, 0.0F, 1.0F);
    Ellipse(local(0.0F, -radius * 0.45F), radius * (0.3F - 0.08F * open),
            radius * (0.07F + 0.18F * open), pose.headTilt, SDL_Color{150, 40, 45, skin.a});
}

void CharacterPainter::Draw(const engine::MeshRenderer& mesh, const engine::Rect& box,
                            float alpha) {
    // Without an animator the figure stands in the first moment of Idle.
    const auto* animator = mesh.gameObject().GetComponent<engine::Animator>();
    const CharacterPose pose = animator != nullptr ? CharacterPose::At(animator->currentState(),
                                                                       animator->normalizedTime())
                                                   : CharacterPose::At("Idle", 0.0F);
    alpha_ = alpha;
    // Upright on straight legs the figure is 0.46 to the hip, 0.31 of torso, 0.135 to the head's
    // centre and 0.1 above it, about 1.005 in all. With the ground raised by 0.03 its top comes to
    // about 0.955 of the box, and the shadow, 0.023 of the box below the ground line, still fits
    // inside.
    scale_ = box.height * 0.92F;
    ground_ = {box.x + box.width / 2.0F, box.y + box.height - box.height * 0.03F};
    float turn = pose.turn;
    if (mesh.yaw != 0.0F) {
        // The turn is the cosine of the facing angle, so the yaw is added to the angle itself: a
        // turn of 1 with a yaw of 180 gives -1, the back. The clamp keeps acos within its domain,
        // outside which it returns NaN.
        turn = std::cos(std::acos(std::clamp(turn, -1.0F, 1.0F)) + mesh.yaw * kDegrees);
    }
    // Edge-on the figure would shrink to a line, so the width never falls below 0.35: 0.1 becomes
    // 0.35 and -0.1 becomes -0.35. The shadow's division by turn_ relies on this too.
    turn_ = turn >= 0.0F ? std::max(0.35F, turn) : std::min(-0.35F, turn);

    const auto kitPicture = PictureOf(mesh, 0);
    SDL_Texture* kit = sprites_.Get(kitPicture);
    // With a picture the tint is white and the material's own colour is ignored; it counts only
    // for a plain kit.
    const SDL_Color kitColor =
        ToSdl(kit != nullptr ? engine::Color::White() : ColorOf(mesh, 0, kDefaultKit), alpha);
    const SDL_Color skin = ToSdl(ColorOf(mesh, 1, kDefaultSkin), alpha);
    const SDL_Color boots = ToSdl(ColorOf(mesh, 2, kDefaultBoots), alpha);
    const SDL_Color hair = ToSdl(kHair, alpha);
    SDL_Texture* face = sprites_.Get(PictureOf(mesh, 1));

    // The legs hang from the hips; the body stands on its lower foot, or above it in a jump.
    struct Leg {
        Vec knee;
        Vec foot;
    };
    // Positions are relative to the middle of the hips. The lower angle is added to the upper one,
    // so it is the bend at the knee: 50 and -125 put the shin at -75 degrees, pointing inwards.
    auto legOf = [](const CharacterPose::Limb& limb, float side) {
        const Vec thigh = Direction(limb.upper, side);
        const Vec shin = Direction(limb.upper + limb.lower, side);
        const Vec knee{side * kHip + thigh.x * kThigh, thigh.y * kThigh};
        return Leg{knee, {knee.x + shin.x * kShin, knee.y + shin.y * kShin}};
    };
    const Leg left = legOf(pose.leftLeg, 1.0F);
    const Leg right = legOf(pose.rightLeg, -1.0F);
    // The lower foot decides the height, so lifting or bending one leg leaves the other planted.
    // Two straight legs reach 0.43 down, which puts the hips at 0.46 and the soles of the boots
    // exactly at 0.
    const float hipY = kFoot - std::min(left.foot.y, right.foot.y) + pose.lift;
    const Point hip{pose.shift, hipY};
    auto fromHip = [&](Vec v) { return Point{hip.x + v.x, hip.y + v.y}; };

    // The shadow on the ground shrinks as the feet leave it.
    const float shadow = std::max(0.4F, 1.0F - pose.lift * 3.0F);
    // Dividing by the turn cancels the narrowing in ToScreen, so the shadow keeps its width as the
    // figure spins.
    Ellipse({pose.shift, 0.0F}, 0.16F * shadow / std::abs(turn_), 0.025F * shadow, 0.0F,
            SDL_Color{0, 0, 0, ToByte(0.3F * alpha)});

    // A plain kit has one colour, so the socks and shorts are darkened to stand out from the
    // shirt; a picture brings its own shades.
    const SDL_Color sockColor = kit != nullptr ? kitColor : Darker(kitColor, 0.9F);
    const SDL_Color shortsColor = kit != nullptr ? kitColor : Darker(kitColor, 0.55F);
    for (const auto& [leg, side] : {std::pair{left, 1.0F}, std::pair{right, -1.0F}}) {
        const Point top = fromHip({side * kHip, 0.0F});
        const Point knee = fromHip(leg.knee);
        const Point foot = fromHip(leg.foot);
        Segment(top, knee, 0.075F, skin);
        // Skin is drawn only down to the knee and the sock alone covers the shin. It starts 5% of
        // the way up the thigh so that it overlaps the knee.
        ClothSegment({knee.x + (top.x - knee.x) * 0.05F, knee.y + (top.y - knee.y) * 0.05F}, foot,
                     0.07F, kit, kSocksRegion, sockColor);
        Ellipse({foot.x + side * 0.015F, foot.y - 0.005F}, 0.05F, 0.025F, 0.0F, boots);
        // The shorts' leg over the top of the thigh.
        const Point hem{top.x + (knee.x - top.x) * 0.5F, top.y + (knee.y - top.y) * 0.5F};
        ClothSegment(top, hem, 0.095F, kit, kShortsRegion, shortsColor);
    }

    // The upper body turns about the hips as it leans.
    const float lean = pose.lean * kDegrees;
    // Unit vectors along and across the leaning trunk; upright they are (0, 1) and (1, 0), and a
    // positive lean tips the top towards positive x.
    const Vec up{std::sin(lean), std::cos(lean)};
    const Vec across{std::cos(lean), -std::sin(lean)};
    // Takes a point measured from the hips in the trunk's own directions. The legs go through
    // fromHip instead, so they stay planted while the trunk leans.
    auto body = [&](float x, float y) {
        return Point{hip.x + across.x * x + up.x * y, hip.y + across.y * x + up.y * y};
    };
    const Point shorts[4] = {body(-kWaist, 0.04F), body(kWaist, 0.04F), body(kHip + 0.05F, -0.05F),
                             body(-kHip - 0.05F, -0.05F)};
    Cloth(shorts, kit, kShortsRegion, shortsColor);

    // Arms behind the shirt's sides: shoulder, elbow, hand.
    struct Arm {
        Point shoulder;
        Point elbow;
        Point hand;
    };
    auto armOf = [&](const CharacterPose::Limb& limb, float side) {
        // Set through body, so the shoulder moves with the lean. It lies slightly inside the
        // shirt's top corner, where the shirt covers the joint of an arm drawn behind it.
        const Point shoulder = body(side * (kShoulder - 0.02F), kTorso - 0.035F);
        const Vec a = Direction(limb.upper + pose.lean * side, side);
        const Vec b = Direction(limb.upper + limb.lower + pose.lean * side, side);
        const Point elbow{shoulder.x + a.x * kUpperArm, shoulder.y + a.y * kUpperArm};
        return Arm{shoulder, elbow, {elbow.x + b.x * kForearm, elbow.y + b.y * kForearm}};
    };
    const Arm arms[2] = {armOf(pose.leftArm, 1.0F), armOf(pose.rightArm, -1.0F)};
    // An arm that crosses the body is drawn over the shirt; the others behind its edge.
    auto drawArm = [&](const Arm& arm) {
        // The sleeve comes after the forearm to cover its round end at the elbow, and the last
        // circle rounds off the sleeve's square end at the shoulder.
        Segment(arm.elbow, arm.hand, 0.055F, skin);
        Circle(arm.hand, 0.035F, skin);
        ClothSegment(arm.shoulder, arm.elbow, 0.075F, kit, kSleeveRegion, kitColor);
        Circle(arm.shoulder, 0.037F, kit != nullptr ? Darker(kitColor, 0.95F) : kitColor);
    };
    // A negative upper angle points the arm inwards across the chest. The two loops test the same
    // flag in opposite ways, so each arm is drawn exactly once, before or after the shirt.
    const bool crossing[2] = {pose.leftArm.upper < 0.0F, pose.rightArm.upper < 0.0F};
    for (int i = 0; i < 2; ++i) {
        if (!crossing[i]) {
            drawArm(arms[i]);
        }
    }
    // The shirt's hem at 0.02 lies below the top of the shorts at 0.04, so the later shirt
    // overlaps them and no gap opens at the waist.
    const Point shirt[4] = {body(-kShoulder, kTorso), body(kShoulder, kTorso), body(kWaist, 0.02F),
                            body(-kWaist, 0.02F)};
    Cloth(shirt, kit, kShirtRegion, kitColor);
    const Point neck = body(0.0F, kTorso);
    Segment(neck, body(0.0F, kTorso + 0.04F), 0.06F, Darker(skin, 0.9F));
    for (int i = 0; i < 2; ++i) {
        if (crossing[i]) {
            drawArm(arms[i]);
        }
    }
    const float tilt = (pose.lean + pose.headTilt) * kDegrees;
    // The head's centre lies its radius plus 0.035 from the neck along the tilt. The neck's stump
    // reaches 0.04 and is rounded beyond that, so the head covers its end at any tilt.
    const Point head{neck.x + std::sin(tilt) * (kHead + 0.035F),
                     neck.y + std::cos(tilt) * (kHead + 0.035F)};
    // Face knows nothing of the lean, so it gets a copy of the pose with the total tilt, the same
    // angle that placed the head.
    CharacterPose headPose = pose;
    headPose.headTilt = pose.lean + pose.headTilt;
    Face(headPose, head, kHead, face, skin, hair);
}

}  // namespace frontend
