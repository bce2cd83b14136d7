/*
 * Paints the scenes as the main camera sees them, as flat shapes through SDL. Draw fills the
 * background, adds up the lights, gathers and sorts the visible renderers and hands each to the
 * method for its kind; particles come last, over everything else. Shapes are written in local
 * coordinates, and a Basis (a screen origin and two edge vectors) carries them to the screen with
 * the object's position, turn and scale already in it. Draw sets the camera and the light that the
 * helpers read, so they depend on being called from within it. The geometry goes through the
 * shared batch, which is flushed at the end.
 */
#include "frontend/WorldPainter.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/Time.hpp"
#include "engine/render/Animator.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/CharacterKit.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/TrailRenderer.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/UiRect.hpp"
#include "frontend/GeometryBatch.hpp"
#include "frontend/SpriteTextures.hpp"
#include "frontend/TextureTiles.hpp"

namespace frontend {

namespace {

constexpr float kTwoPi = 2.0F * std::numbers::pi_v<float>;
// Shape radii are given for a unit shape, whose radius is this.
constexpr float kUnitRadius = 0.5F;

const engine::Color kSkin{0.93F, 0.76F, 0.60F, 1.0F};
const engine::Color kHair{0.22F, 0.15F, 0.10F, 1.0F};
const engine::Color kBoots{0.10F, 0.10F, 0.12F, 1.0F};
// The bare steps of the stands, where a block has no picture.
const engine::Color kStep{0.36F, 0.38F, 0.41F, 1.0F};

// Values outside 0 to 1 are held at the ends instead of wrapping in the cast; 0.25 gives 63.75,
// rounded to 64.
std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0F, 1.0F) * 255.0F));
}

// Scales the alpha the colour already has rather than replacing it: 128 at 0.5 becomes 64, so a
// translucent material stays more translucent than a solid one.
SDL_Color WithAlpha(SDL_Color c, float alpha) {
    return {c.r, c.g, c.b, ToByte(static_cast<float>(c.a) / 255.0F * alpha)};
}

// Cuts off the fraction, so 101 at 0.5 becomes 50. There is no clamp, so the factor has to stay
// within 0 to 1. Alpha is left alone.
SDL_Color Darker(SDL_Color c, float factor) {
    return {static_cast<std::uint8_t>(static_cast<float>(c.r) * factor),
            static_cast<std::uint8_t>(static_cast<float>(c.g) * factor),
            static_cast<std::uint8_t>(static_cast<float>(c.b) * factor), c.a};
}

float Length(SDL_FPoint v) {
    return std::hypot(v.x, v.y);
}

// The pose of a character: which kind of movement and how far through it.
struct Pose {
    enum class Kind { Idle, Run, Dance } kind = Kind::Idle;
    float phase = 0.0F;
};

Pose PoseOf(const engine::GameObject& object) {
    const auto* animator = object.GetComponent<engine::Animator>();
    if (animator == nullptr || !animator->isActiveAndEnabled()) {
        // Without a running animator the pose is the default one: idle, at phase 0.
        return {};
    }
    const std::string& state = animator->currentState();
    Pose pose;
    // One pass of the animation is one full turn in radians. Whole passes need not be taken off,
    // since sine and cosine repeat: 1.25 passes give the same pose as 0.25.
    pose.phase = animator->normalizedTime() * kTwoPi;
    // A state with another name than Run or Idle counts as a dance; an empty name stays idle.
    if (state == "Run") {
        pose.kind = Pose::Kind::Run;
    } else if (!state.empty() && state != "Idle") {
        pose.kind = Pose::Kind::Dance;
    }
    return pose;
}

}  // namespace

// The renderer, batch and sprites are borrowed and must outlive this object.
WorldPainter::WorldPainter(SDL_Renderer* renderer, GeometryBatch& batch, SpriteTextures& sprites)
    : renderer_(renderer), batch_(batch), sprites_(sprites) {}

void WorldPainter::Draw(const std::vector<engine::Scene*>& scenes) {
    // Reset before the camera is checked, so that a frame without a camera counts nothing as
    // drawn.
    drawn_ = 0;
    camera_ = engine::Camera::main();
    // Without a camera not even the background is painted, and what the renderer held stays.
    if (camera_ == nullptr) {
        return;
    }
    const engine::Color bg = camera_->backgroundColor;
    // Blending is off so that the background replaces the old frame outright.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, ToByte(bg.r), ToByte(bg.g), ToByte(bg.b), 255);
    const SDL_FRect all{0.0F, 0.0F, engine::Canvas::kWidth, engine::Canvas::kHeight};
    SDL_RenderFillRectF(renderer_, &all);

    // The live lights together set how bright the world is; a scene without lights is lit.
    light_ = engine::Color::White();
    // Stays false when all the lights are switched off, so such a scene is drawn at full
    // brightness rather than black.
    bool lit = false;
    engine::Color sum{0.0F, 0.0F, 0.0F, 1.0F};
    items_.clear();
    std::vector<const engine::ParticleSystem*> systems;
    const engine::Vector3 eye = camera_->transform().position();
    for (const engine::Scene* scene : scenes) {
        for (const engine::Light* light : scene->FindObjectsOfType<engine::Light>()) {
            if (light->enabled()) {
                lit = true;
                // The sum may pass 1; Shade caps it when it is applied. Two white lights of 0.7
                // add up to 1.4 and light the world fully.
                sum.r += light->color.r * light->intensity;
                sum.g += light->color.g * light->intensity;
                sum.b += light->color.b * light->intensity;
            }
        }
        for (const engine::Renderer* r : scene->FindObjectsOfType<engine::Renderer>()) {
            // A renderer on an interface element is the interface's to draw.
            if (r->enabled() && r->gameObject().GetComponent<engine::UiRect>() == nullptr &&
                camera_->IsVisible(*r)) {
                // The depth is the distance along z from the camera to the middle of the bounds,
                // larger for things farther away.
                items_.push_back(Item{r, r->sortingOrder, r->boundsCenter().z - eye.z});
            }
        }
        // Systems are not tested against the view here; DrawParticles tests their particles one by
        // one.
        for (const engine::ParticleSystem* p : scene->FindObjectsOfType<engine::ParticleSystem>()) {
            if (p->particleCount() > 0) {
                systems.push_back(p);
            }
        }
    }
    if (lit) {
        light_ = sum;
    }
    // A lower sorting order is drawn first, and within one order the farther thing, so nearer ones
    // cover it: of depths 5 and 9 the 9 goes first. The sort is stable, so equal items keep the
    // order they were gathered in and do not swap places from one frame to the next while that
    // order holds.
    std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        return a.order != b.order ? a.order < b.order : a.depth > b.depth;
    });
    for (const Item& item : items_) {
        if (const auto* mesh = dynamic_cast<const engine::MeshRenderer*>(item.renderer)) {
            DrawMesh(*mesh);
        } else if (const auto* sprite =
                       dynamic_cast<const engine::SpriteRenderer*>(item.renderer)) {
            DrawSprite(*sprite);
        } else if (const auto* trail = dynamic_cast<const engine::TrailRenderer*>(item.renderer)) {
            DrawTrail(*trail);
        }
    }
    for (const engine::ParticleSystem* system : systems) {
        DrawParticles(*system);
    }
    // Counts renderers and particle systems, not the shapes or particles they are made of.
    drawn_ = static_cast<int>(items_.size() + systems.size());
    batch_.Flush();
}

// Keeps only the two screen coordinates; the depth has already served for sorting.
SDL_FPoint WorldPainter::ToScreen(engine::Vector3 world) const {
    const engine::Vector3 s = camera_->WorldToScreenPoint(world);
    return {s.x, s.y};
}

// Measured by projecting the point and another one unit to its right, which takes in the camera's
// zoom and the point's distance: screen x of 400 and 432 give 32 pixels per unit.
float WorldPainter::PixelsPerUnit(engine::Vector3 world) const {
    const SDL_FPoint a = ToScreen(world);
    const SDL_FPoint b = ToScreen(world + engine::Vector3{1.0F, 0.0F, 0.0F});
    return std::abs(b.x - a.x);
}

// Projects the object's position and the ends of its two scaled local axes, then keeps the axes as
// screen vectors from the origin. Shapes are built from these three results, so a corner costs a
// few multiplications instead of a camera projection. The extents stretch the unit shape on top of
// the object's own scale.
WorldPainter::Basis WorldPainter::BasisOf(const engine::Renderer& renderer, float extentX,
                                          float extentY) const {
    const engine::Transform& t = renderer.transform();
    const engine::Vector3 p = t.position();
    const engine::Vector3 scale = t.lossyScale();
    // The object's rotation is in degrees, and the sine and cosine want radians.
    const float radians = t.rotation() * std::numbers::pi_v<float> / 180.0F;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    const float sx = scale.x * extentX;
    const float sy = scale.y * extentY;
    const SDL_FPoint o = ToScreen(p);
    // The local x axis turned about z. At a quarter turn the cosine is 0 and the sine 1, so local
    // x points along the world's +y and local y along its -x.
    const SDL_FPoint x = ToScreen(p + engine::Vector3{c * sx, s * sx, 0.0F});
    const SDL_FPoint y = ToScreen(p + engine::Vector3{-s * sy, c * sy, 0.0F});
    return Basis{o, {x.x - o.x, x.y - o.y}, {y.x - o.x, y.y - o.y}};
}

// Each light channel is capped at 1, so strong light shows a colour as it is but does not bleach
// it: 0.8 stays 0.8 under a light of 1.4 and becomes 0.4 under 0.5. Alpha is not lit.
SDL_Color WorldPainter::Shade(engine::Color c) const {
    return {ToByte(c.r * std::min(1.0F, light_.r)), ToByte(c.g * std::min(1.0F, light_.g)),
            ToByte(c.b * std::min(1.0F, light_.b)), ToByte(c.a)};
}

// A slot beyond the end of the list and an empty slot both give the fallback, which is lit like a
// material's own colour.
SDL_Color WorldPainter::MaterialColor(const engine::MeshRenderer& mesh, std::size_t index,
                                      engine::Color fallback) const {
    if (index < mesh.materials.size() && mesh.materials[index] != nullptr) {
        return Shade(mesh.materials[index]->color);
    }
    return Shade(fallback);
}

// Gives larger circles more sides, going by the longer axis on the screen: a radius of 0.5 on an
// axis of 100 pixels is 50 pixels, which gives 33 sides. At least 8 keep a tiny circle round, and
// the cap of 48 is also what the fixed array in Ellipse is sized for.
int WorldPainter::Segments(const Basis& basis, float radius) const {
    const float pixels = std::max(Length(basis.ex), Length(basis.ey)) * radius;
    return std::clamp(static_cast<int>(pixels / 1.5F), 8, 48);
}

void WorldPainter::Ellipse(const Basis& basis, float cx, float cy, float rx, float ry,
                           SDL_Color color) {
    const int segments = Segments(basis, std::max(rx, ry));
    // Room for the hub and the 48 rim points that Segments allows at most; raising that cap means
    // enlarging this array with it.
    SDL_Vertex fan[49];
    fan[0] = SDL_Vertex{basis.At(cx, cy), color, {0.0F, 0.0F}};
    for (int i = 0; i < segments; ++i) {
        // The rim stops one step short of the full turn, and the closed fan joins its last point
        // to the first.
        const float a = kTwoPi * static_cast<float>(i) / static_cast<float>(segments);
        fan[i + 1] =
            SDL_Vertex{basis.At(cx + rx * std::cos(a), cy + ry * std::sin(a)), color, {0.0F, 0.0F}};
    }
    batch_.Use(nullptr);
    batch_.AddClosedFan(std::span(fan, static_cast<std::size_t>(segments + 1)));
}

// Builds the band out of quads, one per step of the turn, so the middle stays empty and shows what
// lies beneath.
void WorldPainter::RingShape(const Basis& basis, float inner, float outer, SDL_Color color) {
    const int segments = Segments(basis, outer);
    batch_.Use(nullptr);
    for (int i = 0; i < segments; ++i) {
        const float a0 = kTwoPi * static_cast<float>(i) / static_cast<float>(segments);
        // Each quad ends at the angle where the next begins, and the last one at a full turn, so
        // the band closes without a gap.
        const float a1 = kTwoPi * static_cast<float>(i + 1) / static_cast<float>(segments);
        const float c0 = std::cos(a0);
        const float s0 = std::sin(a0);
        const float c1 = std::cos(a1);
        const float s1 = std::sin(a1);
        batch_.AddQuad(SDL_Vertex{basis.At(outer * c0, outer * s0), color, {}},
                       SDL_Vertex{basis.At(outer * c1, outer * s1), color, {}},
                       SDL_Vertex{basis.At(inner * c1, inner * s1), color, {}},
                       SDL_Vertex{basis.At(inner * c0, inner * s0), color, {}});
    }
}

void WorldPainter::Box(const Basis& basis, float x0, float y0, float x1, float y1,
                       SDL_Color color) {
    batch_.Use(nullptr);
    // The corners go round the box in order, starting at the low x, high y one; crossing them
    // would fold the quad over itself.
    batch_.AddQuad(SDL_Vertex{basis.At(x0, y1), color, {}}, SDL_Vertex{basis.At(x1, y1), color, {}},
                   SDL_Vertex{basis.At(x1, y0), color, {}},
                   SDL_Vertex{basis.At(x0, y0), color, {}});
}

void WorldPainter::TexturedBox(const Basis& basis, float x0, float y0, float x1, float y1,
                               SDL_Texture* texture, bool opaque, SDL_Color color,
                               const engine::Material* material, bool flipX, bool flipY) {
    if (texture == nullptr) {
        Box(basis, x0, y0, x1, y1, color);
        return;
    }
    // The picture's top row lies at the box's +y side.
    TextureTiles::Look look{texture, opaque, color, {}, {1.0F, 1.0F}, flipX, flipY};
    // Without a material the picture is shown once, unshifted, over the whole box.
    if (material != nullptr) {
        look.offset = material->textureOffset;
        look.scale = material->textureScale;
    }
    TextureTiles::Draw(batch_, look, [&](float fx, float fy) {
        return basis.At(x0 + (x1 - x0) * fx, y0 + (y1 - y0) * fy);
    });
}

void WorldPainter::DrawSprite(const engine::SpriteRenderer& sprite) {
    // The sprite's size goes into the basis, so the box below can stay the unit one, from -0.5 to
    // 0.5 around the object's position.
    const Basis basis = BasisOf(sprite, sprite.size.x, sprite.size.y);
    SDL_Texture* texture = sprites_.Get(sprite.sprite);
    TexturedBox(basis, -0.5F, -0.5F, 0.5F, 0.5F, texture, sprites_.IsOpaque(sprite.sprite.get()),
                Shade(sprite.color), nullptr, sprite.flipX, sprite.flipY);
}

void WorldPainter::DrawMesh(const engine::MeshRenderer& mesh) {
    // The shapes below are written for a radius of 0.5. A mesh of radius 0.5 gets an extent of 1,
    // and one of radius 1 is drawn twice as large.
    const float extent = mesh.radius / kUnitRadius;
    const Basis basis = BasisOf(mesh, extent, extent);
    const engine::Material* material = mesh.material().get();
    const SDL_Color main = MaterialColor(mesh, 0, engine::Color::White());
    SDL_Texture* texture = material != nullptr ? sprites_.Get(material->texture) : nullptr;
    using Mesh = engine::MeshRenderer::Mesh;
    switch (mesh.mesh) {
        case Mesh::Quad:
            TexturedBox(basis, -0.5F, -0.5F, 0.5F, 0.5F, texture,
                        material != nullptr && sprites_.IsOpaque(material->texture.get()), main,
                        material, false, false);
            break;
        case Mesh::Disc:
            Ellipse(basis, 0.0F, 0.0F, 0.5F, 0.5F, main);
            break;
        case Mesh::Ring:
            RingShape(basis, 0.38F, 0.5F, main);
            break;
        case Mesh::Ball:
            DrawBall(mesh, basis);
            break;
        case Mesh::Character:
            DrawCharacter(mesh, basis);
            break;
        case Mesh::Goal:
            DrawGoal(mesh, basis);
            break;
        case Mesh::Crowd:
            // Gets no basis: a crowd block builds its own, which leaves the mesh's radius out.
            DrawCrowd(mesh);
            break;
        case Mesh::Arrow: {
            // The shaft ends at y 0.05, where the head's base begins, so the two meet without
            // overlapping. The tip points along local +y and turns with the object.
            Box(basis, -0.1F, -0.5F, 0.1F, 0.05F, main);
            batch_.Use(nullptr);
            batch_.AddTriangle(SDL_Vertex{basis.At(-0.3F, 0.05F), main, {}},
                               SDL_Vertex{basis.At(0.3F, 0.05F), main, {}},
                               SDL_Vertex{basis.At(0.0F, 0.5F), main, {}});
            break;
        }
    }
}

void WorldPainter::DrawBall(const engine::MeshRenderer& mesh, const Basis& basis) {
    const engine::Material* material = mesh.material().get();
    SDL_Texture* texture = material != nullptr ? sprites_.Get(material->texture) : nullptr;
    const SDL_Color main = MaterialColor(mesh, 0, engine::Color::White());
    if (texture == nullptr) {
        Ellipse(basis, 0.0F, 0.0F, 0.5F, 0.5F, main);
    } else {
        // The leather's picture turns with the ball.
        const int segments = Segments(basis, 0.5F);
        // Ellipse sets no texture coordinates that vary, so the textured ball builds its own fan.
        std::vector<SDL_Vertex> fan;
        fan.push_back(SDL_Vertex{basis.At(0.0F, 0.0F), main, {0.5F, 0.5F}});
        for (int i = 0; i < segments; ++i) {
            const float a = kTwoPi * static_cast<float>(i) / static_cast<float>(segments);
            const float x = 0.5F * std::cos(a);
            const float y = 0.5F * std::sin(a);
            // The picture's v runs down while local y runs up, hence the minus: the top of the
            // ball, y 0.5, takes v 0, and its right side, x 0.5, takes u 1.
            fan.push_back(SDL_Vertex{basis.At(x, y), main, {0.5F + x, 0.5F - y}});
        }
        batch_.Use(texture);
        batch_.AddClosedFan(fan);
    }
    // Round by its shading, lit from the top left of the screen whatever its spin.
    const float r = Length(basis.ex) * 0.5F;
    // In this basis one unit is one pixel and y runs up the screen. For a ball with a radius of 20
    // pixels the highlight's centre lies 5.6 pixels left of the middle and 5.6 above it.
    const Basis screen{basis.origin, {1.0F, 0.0F}, {0.0F, -1.0F}};
    // A translucent dark band over the outer 18% of the radius, laid on top of the leather, so it
    // has to come after it.
    RingShape(screen, r * 0.82F, r, SDL_Color{0, 0, 0, 60});
    Ellipse(screen, -0.28F * r, 0.28F * r, 0.22F * r, 0.18F * r, SDL_Color{255, 255, 255, 90});
}

void WorldPainter::DrawCharacter(const engine::MeshRenderer& mesh, const Basis& basis) {
    // Seen from above, facing +y: feet, body in the kit, arms, head and hair. The first
    // material is the kit, the second the skin, the third the boots.
    const Pose pose = PoseOf(mesh.gameObject());
    const SDL_Color kit = MaterialColor(mesh, 0, engine::Color::White());
    // The fallback applies to each slot by itself, so a character with only a kit material still
    // gets skin and boots.
    const SDL_Color skin = MaterialColor(mesh, 1, kSkin);
    const SDL_Color boots = MaterialColor(mesh, 2, kBoots);
    const SDL_Color hair = Shade(kHair);
    const float swing = std::sin(pose.phase);
    // At a quarter of the animation the swing is 1: the foot at negative x is 0.14 forward and the
    // other 0.14 back, and half a pass later they have changed places. Outside a run the feet stay
    // level.
    const float step = pose.kind == Pose::Kind::Run ? 0.14F * swing : 0.0F;
    Ellipse(basis, -0.1F, step, 0.07F, 0.11F, boots);
    Ellipse(basis, 0.1F, -step, 0.07F, 0.11F, boots);
    float armX = 0.27F;
    // Each arm swings against the foot on its own side and less far: a foot 0.14 forward goes with
    // an arm 0.084 back.
    float armY = -step * 0.6F;
    if (pose.kind == Pose::Kind::Dance) {
        // Arms out and waving.
        armX = 0.34F + 0.05F * swing;
        // The hands rise and fall twice for each time the arms reach out and in, between 0.29 and
        // 0.39 from the middle.
        armY = 0.06F * std::cos(pose.phase * 2.0F);
    }
    // Drawn before the body, so the shirt covers the inner ends of the arms, as it does part of
    // the feet.
    Ellipse(basis, -armX, armY, 0.07F, 0.09F, skin);
    Ellipse(basis, armX, -armY, 0.07F, 0.09F, skin);
    const engine::Material* material = mesh.material().get();
    SDL_Texture* shirt = material != nullptr ? sprites_.Get(material->texture) : nullptr;
    if (shirt != nullptr) {
        std::vector<SDL_Vertex> fan;
        const int segments = Segments(basis, 0.25F);
        // Seen from above the shoulders show the shirt's cloth of the kit's picture.
        const engine::CharacterKit::Region& cloth = engine::CharacterKit::kShirt;
        // Takes a point of the unit circle and not of the body's ellipse. The 0.45 keeps the
        // samples inside the cloth's region, from 0.05 to 0.95 of its width and height, so that
        // neighbouring parts of the picture do not show at the shoulder's edge.
        const auto uv = [&](float x, float y) {
            return SDL_FPoint{cloth.x + cloth.width * (0.5F + 0.45F * x),
                              cloth.y + cloth.height * (0.5F - 0.45F * y)};
        };
        fan.push_back(SDL_Vertex{basis.At(0.0F, 0.0F), kit, uv(0.0F, 0.0F)});
        for (int i = 0; i < segments; ++i) {
            const float a = kTwoPi * static_cast<float>(i) / static_cast<float>(segments);
            // The position uses the body's two radii while the picture takes the plain circle, so
            // the cloth is spread over the whole ellipse.
            fan.push_back(SDL_Vertex{basis.At(0.25F * std::cos(a), 0.14F * std::sin(a)), kit,
                                     uv(std::cos(a), std::sin(a))});
        }
        batch_.Use(shirt);
        batch_.AddClosedFan(fan);
    } else {
        Ellipse(basis, 0.0F, 0.0F, 0.25F, 0.14F, kit);
    }
    // The head goes over the body and the hair over the head. The skin reaches forward to y 0.13
    // and the hair only to 0.06, which leaves a strip of face on the side the character looks
    // towards.
    Ellipse(basis, 0.0F, 0.02F, 0.11F, 0.11F, skin);
    Ellipse(basis, 0.0F, -0.02F, 0.09F, 0.08F, hair);
}

void WorldPainter::DrawCrowd(const engine::MeshRenderer& mesh) {
    const Basis block = BasisOf(mesh, 1.0F, 1.0F);
    const engine::Material* material = mesh.material().get();
    const engine::Sprite* picture = material != nullptr ? material->texture.get() : nullptr;
    SDL_Texture* sheet = material != nullptr ? sprites_.Get(material->texture) : nullptr;
    // A block without a picture shows plain steps. The width is a divisor in the count of frames,
    // so a width of 0 is turned away here as well.
    if (sheet == nullptr || picture->width <= 0) {
        Box(block, -0.5F, -0.5F, 0.5F, 0.5F, Shade(kStep));
        return;
    }
    // The frames lie one above the other, each of the block's shape.
    const engine::Vector3 scale = mesh.transform().lossyScale();
    // Width over height of the block. A block with no height counts as square, which avoids
    // dividing by 0.
    const float shape = std::abs(scale.y) > 0.0F ? std::abs(scale.x / scale.y) : 1.0F;
    // Derives the count from the picture's size: a frame as wide as the picture is width / shape
    // high. For a block twice as wide as high and a picture 400 by 600, a frame is 200 high and
    // 600 * 2 / 400 = 3 frames fit.
    const int frames =
        std::max(1, static_cast<int>(std::lround(static_cast<float>(picture->height) * shape /
                                                 static_cast<float>(picture->width))));
    int frame = 0;
    const Pose pose = PoseOf(mesh.gameObject());
    // Frame 0 is the resting crowd. Another state than idle cycles through the frames after it,
    // and a picture with a single frame has none to cycle through.
    if (pose.kind != Pose::Kind::Idle && frames > 1) {
        const float turn = pose.phase / kTwoPi;
        // Only the part of the pass since its start counts. With 3 frames and 2.75 passes, 0.75 *
        // 2 = 1.5 is cut to 1, which gives frame 2. The clamp below keeps the index in range at
        // the ends.
        const int cheer = static_cast<int>(
            std::floor((turn - std::floor(turn)) * static_cast<float>(frames - 1)));
        frame = 1 + std::clamp(cheer, 0, frames - 2);
    }
    const float part = 1.0F / static_cast<float>(frames);
    // Frames are counted from the top and the offset from the bottom. Of 3 frames, frame 0 gets
    // the offset 1 - 1/3, the top third, and frame 2 gets 0, the bottom one. The vertical scale of
    // one frame's share shows just that frame across the block.
    const TextureTiles::Look look{sheet,
                                  sprites_.IsOpaque(picture),
                                  Shade(material->color),
                                  {0.0F, 1.0F - static_cast<float>(frame + 1) * part},
                                  {1.0F, part}};
    TextureTiles::Draw(batch_, look,
                       [&block](float fx, float fy) { return block.At(fx - 0.5F, fy - 0.5F); });
}

void WorldPainter::DrawGoal(const engine::MeshRenderer& mesh, const Basis& basis) {
    // The mouth lies along local x at y = 0, facing +y; the net reaches back to -y.
    const SDL_Color frame = MaterialColor(mesh, 0, engine::Color::White());
    const float depth = 0.3F;
    const float post = 0.03F;
    // The net's translucent ground goes first, so the strings and the frame lie over it.
    Box(basis, -0.5F, -depth, 0.5F, 0.0F, WithAlpha(frame, 0.25F));
    const SDL_Color mesh_line = WithAlpha(Darker(frame, 0.9F), 0.45F);
    // Nine strings, from x -0.4 to 0.4 in steps of 0.1; the posts stand at -0.5 and 0.5, where the
    // next ones would be.
    for (int i = 1; i < 10; ++i) {
        const float x = -0.5F + 0.1F * static_cast<float>(i);
        Box(basis, x - 0.004F, -depth, x + 0.004F, 0.0F, mesh_line);
    }
    // Two strings across, at a third and two thirds of the depth: y -0.1 and -0.2.
    for (int i = 1; i < 3; ++i) {
        const float y = -depth * static_cast<float>(i) / 3.0F;
        Box(basis, -0.5F, y - 0.004F, 0.5F, y + 0.004F, mesh_line);
    }
    // The posts are centred on x -0.5 and 0.5 and reach 0.03 to either side, so the goal is
    // slightly wider than its unit box. They are drawn after the net to cover the ends of its
    // strings.
    Box(basis, -0.5F - post, -depth, -0.5F + post, post, frame);
    Box(basis, 0.5F - post, -depth, 0.5F + post, post, frame);
    Box(basis, -0.5F - post, -post, 0.5F + post, post, frame);
    // The rear bar is fainter than the posts and the front bar.
    Box(basis, -0.5F - post, -depth - post, 0.5F + post, -depth + post, WithAlpha(frame, 0.6F));
}

void WorldPainter::DrawTrail(const engine::TrailRenderer& trail) {
    const auto& points = trail.points();
    // With no points there is no line to draw, and the trail's time divides the ages below, so it
    // has to be above 0.
    if (points.empty() || trail.time <= 0.0F) {
        return;
    }
    // Newest first: the object itself, then the points back to the oldest.
    struct Node {
        SDL_FPoint at;
        float halfWidth;
        SDL_Color color;
    };
    std::vector<Node> nodes;
    nodes.reserve(points.size() + 1);
    const float now = engine::Time::time();
    auto add = [&](engine::Vector3 world, float age) {
        // The share of its life a point has used up: 0 at the object and 1 at the end. A point
        // older than the trail's time is held at 1 and takes the width and colour of the tail's
        // end. For a trail of 2 seconds a point 0.5 seconds old gets 0.25.
        const float fraction = std::clamp(age / trail.time, 0.0F, 1.0F);
        // Halved because the width is laid off to both sides of the line. It is scaled at the
        // node's own place, so a trail that leads away from the camera narrows.
        nodes.push_back(Node{ToScreen(world), trail.WidthAt(fraction) * PixelsPerUnit(world) / 2.0F,
                             Shade(trail.ColorAt(fraction))});
    };
    // The object's present position comes first, so the trail is joined to it even when the newest
    // point was left a while ago.
    add(trail.transform().position(), 0.0F);
    // The points are stored oldest first, so they are walked backwards.
    for (auto it = points.rbegin(); it != points.rend(); ++it) {
        add(it->position, now - it->time);
    }
    batch_.Use(nullptr);
    // Gives the offset from a node to one edge of the trail, square to the line through its
    // neighbours. A node on a level stretch gets (0, halfWidth) or its opposite. Both quads that
    // meet at a node use the same offset, so a bend shows no crack.
    auto side = [&](std::size_t i) {
        // Across the line at a node, from its neighbours.
        const SDL_FPoint a = nodes[i == 0 ? 0 : i - 1].at;
        const SDL_FPoint b = nodes[std::min(i + 1, nodes.size() - 1)].at;
        const float dx = b.x - a.x;
        const float dy = b.y - a.y;
        const float len = std::hypot(dx, dy);
        // Neighbours in the same place give no direction, and dividing by their distance would
        // give no usable number, so the trail is pinched to a point there.
        if (len < 1e-4F) {
            return SDL_FPoint{0.0F, 0.0F};
        }
        return SDL_FPoint{-dy / len * nodes[i].halfWidth, dx / len * nodes[i].halfWidth};
    };
    // A dashed trail skips every other stretch of its length, counted from the object back.
    const float dash = trail.dashLength * PixelsPerUnit(trail.transform().position());
    float along = 0.0F;
    SDL_FPoint previous = side(0);
    for (std::size_t i = 0; i + 1 < nodes.size(); ++i) {
        const SDL_FPoint next = side(i + 1);
        const Node& a = nodes[i];
        const Node& b = nodes[i + 1];
        // Decided by where a stretch starts, so it is drawn or skipped as a whole. With dashes of
        // 10 pixels, stretches starting from 0 up to 10 are drawn, those from 10 up to 20 skipped,
        // and from 20 it begins again.
        const bool gap = dash > 0.0F && std::fmod(along, 2.0F * dash) >= dash;
        // Counted before the gap is skipped, so that the length goes on through gaps; otherwise
        // the first gap would last to the end of the trail.
        along += std::hypot(b.at.x - a.at.x, b.at.y - a.at.y);
        if (gap) {
            // The offset has to move on through a gap too, or the next drawn quad would start with
            // the edge of an earlier node.
            previous = next;
            continue;
        }
        batch_.AddQuad(SDL_Vertex{{a.at.x + previous.x, a.at.y + previous.y}, a.color, {}},
                       SDL_Vertex{{b.at.x + next.x, b.at.y + next.y}, b.color, {}},
                       SDL_Vertex{{b.at.x - next.x, b.at.y - next.y}, b.color, {}},
                       SDL_Vertex{{a.at.x - previous.x, a.at.y - previous.y}, a.color, {}});
        previous = next;
    }
}

void WorldPainter::DrawParticles(const engine::ParticleSystem& system) {
    SDL_Texture* texture = sprites_.Get(system.sprite);
    batch_.Use(texture);
    const float stretch = system.velocityStretch;
    for (const auto& p : system.particles()) {
        // The length of the streak in world units. It widens the visibility test, so a streak is
        // still drawn when its particle has just left the view.
        const float reach = stretch * p.velocity.magnitude();
        if (!camera_->SeesSphere(p.position, p.size + reach)) {
            continue;
        }
        const SDL_FPoint at = ToScreen(p.position);
        const float pixels = PixelsPerUnit(p.position);
        // At least half a pixel to each side, so a small or distant particle stays a pixel wide
        // instead of vanishing.
        const float half = std::max(0.5F, p.size * pixels / 2.0F);
        const SDL_Color color = Shade(p.color);
        if (stretch > 0.0F) {
            // A streak from where the particle was a moment ago, fading in from its tail.
            const SDL_FPoint tail = ToScreen(p.position - p.velocity * stretch);
            const float dx = at.x - tail.x;
            const float dy = at.y - tail.y;
            // Kept above 0 because the offset below divides by it, and a particle at rest has its
            // tail where it is.
            const float length = std::max(1e-3F, std::hypot(dx, dy));
            const SDL_FPoint side{-dy / length * half, dx / length * half};
            // The same colour at alpha 0, so the blend between the corners changes only how solid
            // the streak is and not its hue.
            const SDL_Color clear = WithAlpha(color, 0.0F);
            batch_.AddQuad(SDL_Vertex{{tail.x + side.x, tail.y + side.y}, clear, {}},
                           SDL_Vertex{{at.x + side.x, at.y + side.y}, color, {}},
                           SDL_Vertex{{at.x - side.x, at.y - side.y}, color, {}},
                           SDL_Vertex{{tail.x - side.x, tail.y - side.y}, clear, {}});
            continue;
        }
        // Without stretch a particle is a square that stays upright on the screen, with the whole
        // picture on it.
        batch_.AddQuad(SDL_Vertex{{at.x - half, at.y - half}, color, {0.0F, 0.0F}},
                       SDL_Vertex{{at.x + half, at.y - half}, color, {1.0F, 0.0F}},
                       SDL_Vertex{{at.x + half, at.y + half}, color, {1.0F, 1.0F}},
                       SDL_Vertex{{at.x - half, at.y + half}, color, {0.0F, 1.0F}});
    }
}

}  // namespace frontend
