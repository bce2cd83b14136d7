#include "scenes/StadiumBuilder.hpp"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/render/Animator.hpp"
#include "engine/render/AnimatorController.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "match/CrowdPictures.hpp"
#include "match/MatchSprites.hpp"
#include "match/PitchPictures.hpp"
#include "scenes/WorldParts.hpp"
#include "shell/PublicoManager.hpp"
#include "shell/escenarios.hpp"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Scene;
using engine::Vector2;
using match::MatchSprites;
using match::PitchPictures;
using parts::Flat;
using parts::Object;
using parts::Paint;

constexpr int kStandsOrder = 3;
constexpr int kPoolsOrder = 5;
constexpr int kShadeOrder = 6;
constexpr int kMastsOrder = 8;
// The stands begin this far from the middle of the boards along the sides, and behind the goals
// clear of the nets.
constexpr float kSideGap = 1.0F;
constexpr float kEndGap = 2.8F;

// Lights of more than full strength: the painter takes a tint over 1 as brighter than white,
// which is how a lamp or its pool stays bright under the night light.
const Color kFloodlight{1.7F, 1.65F, 1.4F, 0.22F};
const Color kLamp{2.4F, 2.4F, 2.1F, 1.0F};
const Color kGlow{2.4F, 2.3F, 1.9F, 0.45F};
const Color kNight{0.66F, 0.71F, 0.9F, 1.0F};

std::shared_ptr<const engine::AnimatorController> CheerController() {
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->states = {{"Animar", 0.9F}};
        c->defaultState = "Animar";
        return std::shared_ptr<const engine::AnimatorController>(std::move(c));
    }();
    return controller;
}

// One block of the stands, `size` world units, its picture facing the pitch.
engine::Animator& Block(Scene& scene, GameObject& stands, int number, Vector2 centre, Vector2 size,
                        std::shared_ptr<engine::Material> people) {
    GameObject& block = Object(scene, "Publico" + std::to_string(number), centre, &stands);
    block.transform().localScale = {size.x, size.y, 1.0F};
    auto& crowd = block.AddComponent<engine::MeshRenderer>();
    crowd.mesh = engine::MeshRenderer::Mesh::Crowd;
    crowd.SetMaterial(std::move(people));
    crowd.sortingOrder = kStandsOrder;
    auto& animator = block.AddComponent<engine::Animator>();
    animator.SetController(CheerController());
    animator.SetEnabled(false);
    return animator;
}

// The stands all round, their blocks listed the way a wave goes round the ground: along the top
// from the left, down the right, back along the bottom and up the left.
void Stands(Scene& scene, const match::PitchLayout& layout) {
    using Facing = match::CrowdPictures::Facing;
    GameObject& stands = Object(scene, "Gradas", {}, nullptr, 0.2F);
    auto& manager = stands.AddComponent<shell::PublicoManager>();
    constexpr int kSeats = StadiumBuilder::kSeatsPerBlock;
    const float seats = kSeats;
    const float endLength = seats * StadiumBuilder::kEndBlocks;
    const float sideLength = seats * StadiumBuilder::kSideBlocks;
    const float top = layout.halfSize.y + 0.5F + kSideGap;
    const float side = layout.halfSize.x + 0.5F + kEndGap;
    const float endDepth = StadiumBuilder::kEndRows;
    const float sideDepth = StadiumBuilder::kSideRows;
    // Three crowds for each side, taken in turn, so that neighbours differ.
    constexpr int kLooks = 3;
    const auto crowds = [](int rows, Facing facing) {
        std::vector<std::shared_ptr<engine::Material>> looks;
        for (int look = 0; look < kLooks; ++look) {
            auto people = Paint("Publico", Color::White());
            people->texture = match::CrowdPictures::Block(
                kSeats, rows, look + kLooks * static_cast<int>(facing), facing);
            looks.push_back(std::move(people));
        }
        return looks;
    };
    int number = 0;
    const auto add = [&](Vector2 centre, Vector2 size,
                         const std::vector<std::shared_ptr<engine::Material>>& looks) {
        auto people = looks[static_cast<std::size_t>(number % kLooks)];
        manager.publicos.push_back(
            &Block(scene, stands, number++, centre, size, std::move(people)));
    };
    const auto along = [&](int i, float length) {
        return -length / 2.0F + seats * (static_cast<float>(i) + 0.5F);
    };
    const Vector2 endSize{seats, endDepth};
    const Vector2 sideSize{sideDepth, seats};
    const auto facingDown = crowds(StadiumBuilder::kEndRows, Facing::Down);
    for (int i = 0; i < StadiumBuilder::kEndBlocks; ++i) {
        add({along(i, endLength), top + endDepth / 2.0F}, endSize, facingDown);
    }
    const auto facingLeft = crowds(StadiumBuilder::kSideRows, Facing::Left);
    for (int i = 0; i < StadiumBuilder::kSideBlocks; ++i) {
        add({side + sideDepth / 2.0F, -along(i, sideLength)}, sideSize, facingLeft);
    }
    const auto facingUp = crowds(StadiumBuilder::kEndRows, Facing::Up);
    for (int i = 0; i < StadiumBuilder::kEndBlocks; ++i) {
        add({-along(i, endLength), -top - endDepth / 2.0F}, endSize, facingUp);
    }
    const auto facingRight = crowds(StadiumBuilder::kSideRows, Facing::Right);
    for (int i = 0; i < StadiumBuilder::kSideBlocks; ++i) {
        add({-side - sideDepth / 2.0F, along(i, sideLength)}, sideSize, facingRight);
    }
}

// The night: a cold dim light, the stands in the dark, pools of floodlight on the pitch and the
// masts at the corners that throw them.
GameObject& Night(Scene& scene, const match::PitchLayout& layout) {
    GameObject& night = Object(scene, "LuzNoche", {}, nullptr, -20.0F);
    auto& light = night.AddComponent<engine::Light>();
    light.color = kNight;
    const float top = layout.halfSize.y + 0.5F + kSideGap;
    const float side = layout.halfSize.x + 0.5F + kEndGap;
    // The stands in the dark, out to where the camera can look. Plain rectangles: a picture
    // over the whole screen costs a software renderer more than the whole match.
    const float reach = 30.0F;
    const Color dark{0.02F, 0.03F, 0.08F, 0.55F};
    const std::pair<Vector2, Vector2> shades[] = {
        {{0.0F, top + reach / 2.0F}, {2.0F * (side + reach), reach}},
        {{0.0F, -top - reach / 2.0F}, {2.0F * (side + reach), reach}},
        {{side + reach / 2.0F, 0.0F}, {reach, 2.0F * top}},
        {{-side - reach / 2.0F, 0.0F}, {reach, 2.0F * top}}};
    for (const auto& [centre, size] : shades) {
        Flat(Object(scene, "Sombra", centre, &night, 20.0F), nullptr, dark, size, kShadeOrder);
    }
    int number = 0;
    for (const float sx : {-1.0F, 1.0F}) {
        for (const float sy : {-1.0F, 1.0F}) {
            const std::string n = std::to_string(number++);
            // Each mast's pool of light on its corner of the pitch.
            Flat(Object(scene, "Foco" + n, {sx * (side - 7.0F), sy * (top - 5.0F)}, &night, 20.0F),
                 MatchSprites::Gradient(), kFloodlight, {24.0F, 18.0F}, kPoolsOrder);
            GameObject& mast =
                Object(scene, "Torre" + n, {sx * (side + 1.6F), sy * (top + 1.4F)}, &night, 19.8F);
            mast.transform().localRotation = sx * sy > 0.0F ? -45.0F : 45.0F;
            Flat(mast, MatchSprites::Gradient(), kGlow, {9.0F, 9.0F}, kMastsOrder);
            Flat(Object(scene, "Panel", {}, &mast), nullptr, Color::FromRgba8(0x22, 0x26, 0x2C),
                 {2.8F, 1.2F}, kMastsOrder);
            for (int lamp = 0; lamp < 4; ++lamp) {
                const float dx = (static_cast<float>(lamp) - 1.5F) * 0.66F;
                Flat(Object(scene, "Lampara" + std::to_string(lamp), {dx, 0.0F}, &mast),
                     MatchSprites::Disc(), kLamp, {0.56F, 0.56F}, kMastsOrder);
            }
        }
    }
    night.SetActive(false);
    return night;
}

engine::ParticleSystem& Fall(GameObject& object, float rate, float lifetime) {
    auto& fall = object.AddComponent<engine::ParticleSystem>();
    fall.duration = lifetime;
    fall.looping = true;
    fall.prewarm = true;
    fall.emissionRate = rate;
    fall.startLifetime = {lifetime * 0.7F, lifetime};
    // Wide enough for the camera zoomed out and following the ball to a corner.
    fall.shapeSize = {100.0F, 62.0F};
    fall.maxParticles = 1500;
    return fall;
}

GameObject& Rain(Scene& scene, const match::PitchLayout& layout) {
    GameObject& rain = Object(scene, "Lluvia", {}, nullptr, 0.0F);
    GameObject& drops = Object(scene, "Gotas", {}, &rain);
    // Streaks falling a little to the left across the screen.
    drops.transform().localRotation = 165.0F;
    auto& streaks = Fall(drops, 1500.0F, 0.42F);
    streaks.startSpeed = {30.0F, 38.0F};
    streaks.startSize = {0.08F, 0.13F};
    streaks.startColor = Color{0.78F, 0.85F, 0.98F, 0.5F};
    streaks.spread = 4.0F;
    streaks.velocityStretch = 0.05F;
    GameObject& splashes = Object(scene, "Salpicaduras", {}, &rain);
    auto& rings = Fall(splashes, 260.0F, 0.32F);
    rings.startSpeed = {0.0F, 0.0F};
    rings.startSize = {0.3F, 0.6F};
    rings.startColor = Color{0.85F, 0.9F, 1.0F, 0.55F};
    rings.endColor = Color{0.85F, 0.9F, 1.0F, 0.0F};
    rings.sprite = MatchSprites::Ring();
    rings.shapeSize = PitchPictures::SizeOf(layout) + Vector2{8.0F, 6.0F};
    GameObject& wet = Object(scene, "Mojado", {}, &rain, 0.05F);
    Flat(wet, PitchPictures::Mojado(layout), Color::White(), PitchPictures::SizeOf(layout), 1);
    rain.SetActive(false);
    return rain;
}

GameObject& Snow(Scene& scene, const match::PitchLayout& layout, Vector2 grass) {
    GameObject& snow = Object(scene, "Nieve", {}, nullptr, 0.0F);
    GameObject& falling = Object(scene, "Copos", {}, &snow);
    falling.transform().localRotation = 172.0F;
    auto& flakes = Fall(falling, 110.0F, 7.0F);
    flakes.startSpeed = {1.2F, 3.0F};
    flakes.startSize = {0.18F, 0.42F};
    flakes.startColor = Color{1.0F, 1.0F, 1.0F, 0.95F};
    flakes.endColor = Color{1.0F, 1.0F, 1.0F, 0.2F};
    flakes.spread = 70.0F;
    flakes.sprite = MatchSprites::Disc();
    // The grass round the pitch under snow as well, beneath the pitch's own cover.
    Flat(Object(scene, "NieveAlrededor", {}, &snow, 0.05F), nullptr,
         Color{0.9F, 0.93F, 0.98F, 0.85F}, grass, 0);
    GameObject& cover = Object(scene, "Nevado", {}, &snow, 0.05F);
    Flat(cover, PitchPictures::Nevado(layout), Color::White(), PitchPictures::SizeOf(layout), 1);
    snow.SetActive(false);
    return snow;
}

}  // namespace

void StadiumBuilder::Build(Scene& scene, const match::PitchLayout& layout, const Pieces& pieces) {
    Stands(scene, layout);
    GameObject& escenarios = scene.CreateObject("Escenarios");
    auto& dressing = escenarios.AddComponent<shell::escenarios>();
    dressing.campos = PitchPictures::Campos(layout);
    dressing.camposImage = pieces.campo;
    if (pieces.campo != nullptr) {
        pieces.campo->sprite = dressing.campos.front();
    }
    dressing.luzPrincipal = pieces.luzPrincipal;
    dressing.luzDia = pieces.luzPrincipal != nullptr ? &pieces.luzPrincipal->gameObject() : nullptr;
    dressing.luzNoche = &Night(scene, layout);
    dressing.cesped = pieces.cesped;
    dressing.noche = Paint("noche", Color::FromRgba8(0x1B, 0x4A, 0x2C));
    dressing.lluvia = &Rain(scene, layout);
    dressing.nieve = &Snow(scene, layout, pieces.grassSize);
    dressing.balon = pieces.balon;
    dressing.balonNaranja = Paint("balonNaranja", Color::FromRgba8(0xFF, 0x8A, 0x1C));
}

}  // namespace scenes
