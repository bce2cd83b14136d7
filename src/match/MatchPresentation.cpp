/*
 * Builds the objects that surround the play in the scene and wires them together by plain
 * pointers: components are added to scene objects, and their addresses are stored in the
 * components that use them. The class keeps no state, so each call works only from the scene,
 * player or manager it is handed. The celebration path is the longest: the kits, shirts and
 * joystick images are fetched once, given to each panel the manager has, and the panel is then
 * laid out and filled with one dancer per face. The joystick has to be in the scene and the
 * manager's panels set before that call, because they are looked up at that moment.
 */
#include "match/MatchPresentation.hpp"

#include <string>
#include <vector>

#include "bots/BotMovementZone.hpp"
#include "engine/DisplaySettings.hpp"
#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/render/Animator.hpp"
#include "engine/render/AudioSource.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/UiRect.hpp"
#include "match/ArrowIndicator.hpp"
#include "match/GameManager.hpp"
#include "match/MatchSprites.hpp"
#include "match/PlayerIndicator.hpp"
#include "match/SoundManager.hpp"
#include "profile/Bailes.hpp"
#include "profile/CelebracionesGol.hpp"
#include "profile/EquipacionPersonaje.hpp"
#include "profile/ImagesHelper.hpp"
#include "profile/KitWardrobe.hpp"

namespace match {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

const Color kRivalColor = Color::FromRgba8(0xEE, 0x0B, 0x0B);
const Color kMateColor = Color::FromRgba8(0x4F, 0x89, 0xFF);
// The last value is the alpha: 0xE0 is 224 of 255, about 88 percent.
const Color kArrowColor = Color::FromRgba8(0xFF, 0xFF, 0xFF, 0xE0);
// The faces of the dancers other than the user, fixed so that a panel always shows the same
// squad: the user's team-mate in the user's panel, the rivals in theirs, and four faces for the
// full panel, which either side may show.
constexpr int kMateFace = 6;
// The first of these is also the face RivalFace returns, so reordering them changes both.
constexpr int kRivalFaces[] = {3, 11};
// The order decides the places: Dancers puts even positions on the left and odd ones on the right,
// so 9 and 5 stand left, 12 and 8 right.
constexpr int kSquadFaces[] = {9, 12, 5, 8};

// Makes a marker from two discs: a white one of 56 by 56 and a coloured one inset by 6 on every
// side, which leaves a white ring around a dot 44 across. The inner object must keep the name
// "Dot", since AddIndicator looks it up by that name to change its sprite.
engine::UiRect& Icon(engine::Scene& scene, GameObject& parent, const std::string& name,
                     Color color) {
    GameObject& icon = scene.CreateObject(name, &parent);
    auto& rect = icon.AddComponent<engine::UiRect>();
    rect.Place({0.0F, 0.0F}, {56.0F, 56.0F});
    auto& ring = icon.AddComponent<engine::Image>();
    ring.sprite = MatchSprites::Disc();
    ring.color = Color::White();
    // Off for both discs, so that a marker does not catch a touch meant for a control beneath it.
    ring.raycastTarget = false;
    GameObject& dot = scene.CreateObject("Dot", &icon);
    dot.AddComponent<engine::UiRect>().Stretch(6.0F);
    auto& fill = dot.AddComponent<engine::Image>();
    fill.sprite = MatchSprites::Disc();
    fill.color = color;
    fill.raycastTarget = false;
    return rect;
}

// Makes one dancer with its own materials and animator, and returns the renderer, from which
// Dancers also reaches the animator through the shared game object.
engine::MeshRenderer& Dancer(engine::Scene& scene, GameObject& panel, const std::string& name,
                             Vector2 centre, std::shared_ptr<const engine::Sprite> face) {
    GameObject& dancer = scene.CreateObject(name, &panel);
    dancer.AddComponent<engine::UiRect>().Place(centre, {150.0F, 230.0F});
    auto& body = dancer.AddComponent<engine::MeshRenderer>();
    body.mesh = engine::MeshRenderer::Mesh::Character;
    // Each dancer needs a skin material of its own, because the face is the material's texture:
    // with a shared one, all would wear the face set last.
    auto skin = std::make_shared<engine::Material>();
    skin->name = "Skin";
    skin->color = Color{0.93F, 0.76F, 0.6F, 1.0F};
    skin->texture = std::move(face);
    // The order of the slots matters: the plain material comes first and the skin with the face
    // second.
    body.materials = {std::make_shared<engine::Material>(), skin};
    auto& animator = dancer.AddComponent<engine::Animator>();
    animator.SetController(profile::Bailes::Controller());
    return body;
}

// A panel's dancers stand either side of the name, one for each face.
void Dancers(engine::Scene& scene, profile::CelebracionesGol& panel,
             const std::vector<std::shared_ptr<const engine::Sprite>>& faces) {
    // The number of faces alone decides the layout. The panel's object must already have its
    // UiRect, which is moved here and not added.
    const int count = static_cast<int>(faces.size());
    GameObject& object = panel.gameObject();
    auto& rect = *object.GetComponent<engine::UiRect>();
    const float width = count > 2 ? 1040.0F : 860.0F;
    rect.Place({640.0F, 450.0F}, {width, 250.0F});
    // The side's shirt (or portrait) above its name, between the dancers.
    if (panel.camiseta != nullptr) {
        panel.camiseta->gameObject().GetComponent<engine::UiRect>()->Place({width / 2.0F, 62.0F},
                                                                           {88.0F, 88.0F});
    }
    if (panel.nombre != nullptr) {
        panel.nombre->gameObject().GetComponent<engine::UiRect>()->Place({width / 2.0F, 142.0F},
                                                                         {440.0F, 56.0F});
    }
    if (panel.division != nullptr) {
        panel.division->gameObject().GetComponent<engine::UiRect>()->Place({width / 2.0F, 196.0F},
                                                                           {440.0F, 40.0F});
    }
    const float step = 150.0F;
    // Dancers are placed in pairs from the outer edges inwards. Two faces in a width of 860 stand
    // at x = 90 and 770; four in a width of 1040 stand at 90, 950, 240 and 800, in the order of
    // the faces.
    for (int i = 0; i < count; ++i) {
        const int pair = i / 2;
        const bool left = i % 2 == 0;
        const float x = left ? 90.0F + step * static_cast<float>(pair)
                             : width - 90.0F - step * static_cast<float>(pair);
        engine::MeshRenderer& body = Dancer(scene, object, "Dancer" + std::to_string(i),
                                            {x, 135.0F}, faces[static_cast<std::size_t>(i)]);
        // Renderer and animator are appended in the same turn, which keeps the two lists in step.
        // A second call for the same panel would add a second set of dancers.
        panel.personajes.push_back(&body);
        panel.Animators.push_back(body.gameObject().GetComponent<engine::Animator>());
    }
}

}  // namespace

void MatchPresentation::AddSounds(engine::Scene& scene) {
    GameObject& object = scene.CreateObject("SoundManager");
    auto& sounds = object.AddComponent<SoundManager>();
    sounds.src = &object.AddComponent<engine::AudioSource>();
    // The second source sits on a child object, so that each object carries one source.
    sounds.src_bg = &scene.CreateObject("Jingles", &object).AddComponent<engine::AudioSource>();
    // With the sound off nothing is heard, and the clips are only made should it come on.
    if (SoundManager::CanPlaySound()) {
        sounds.LoadGameClips();
    }
}

void MatchPresentation::DressUser(engine::Scene& scene, GameObject& player) {
    GameObject& kit = scene.CreateObject("Equipacion", &player);
    auto& dressing = kit.AddComponent<profile::EquipacionPersonaje>();
    // A player without an "Avatar" child still gets the kit component and its kits, only with no
    // renderer assigned here.
    if (GameObject* avatar = player.FindChild("Avatar")) {
        dressing.personaje = avatar->GetComponent<engine::MeshRenderer>();
    }
    dressing.equipaciones = profile::KitWardrobe::Equipaciones();

    // The arrow swings round the player to point at the ball.
    GameObject& pivot = scene.CreateObject("BallArrow", &player);
    // The arrow hangs 2.6 from the pivot, which stays at the player's origin, so turning the pivot
    // alone carries the arrow round the player.
    GameObject& arrow = scene.CreateObject("Arrow", &pivot);
    arrow.transform().localPosition = {0.0F, 2.6F, 0.0F};
    arrow.transform().localScale = {1.2F, 1.2F, 1.0F};
    auto& mesh = arrow.AddComponent<engine::MeshRenderer>();
    mesh.mesh = engine::MeshRenderer::Mesh::Arrow;
    auto paint = std::make_shared<engine::Material>();
    paint->name = "BallArrow";
    paint->color = kArrowColor;
    mesh.SetMaterial(std::move(paint));
    mesh.sortingOrder = 16;
    // The component sits on the player and is given the pivot, so switching the pivot off hides
    // the arrow without switching off the object that controls it.
    player.AddComponent<ArrowIndicator>().arrow = &pivot;
    pivot.SetActive(false);
}

// Both icons are made for every computer player, whichever side it is on; the choice between them
// is left to PlayerIndicator.
void MatchPresentation::AddIndicator(engine::Scene& scene, GameObject& object,
                                     BotMovementZone& bot) {
    auto& indicator = object.AddComponent<PlayerIndicator>();
    indicator.bot = &bot;
    indicator.m_icon = &Icon(scene, object, "RivalIcon", kRivalColor);
    // Striped like the rivals' discs in the colour-blind mode.
    if (engine::DisplaySettings::ColourBlind()) {
        // Only the rival's inner disc changes. The team-mate's stays plain, so the two can be told
        // apart by pattern as well as by colour.
        indicator.m_icon->gameObject().FindChild("Dot")->GetComponent<engine::Image>()->sprite =
            MatchSprites::StripedDisc();
    }
    indicator.m_iconFriend = &Icon(scene, object, "FriendIcon", kMateColor);
}

void MatchPresentation::DressCelebrations(engine::Scene& scene, GameManager& manager) {
    // An instance that already exists is kept, so calling this again does not make a second one.
    if (profile::Bailes::instance == nullptr) {
        scene.CreateObject("Bailes").AddComponent<profile::Bailes>();
    }
    const auto kits = profile::KitWardrobe::Equipaciones();
    const auto shirts = profile::KitWardrobe::Camisetas();
    // Both stay null when the scene has no such joystick, and the panels are then given null.
    engine::Image* stick = nullptr;
    engine::Image* knob = nullptr;
    if (GameObject* base = scene.Find("CanvasHUD/MobileTouch/Joystick")) {
        stick = base->GetComponent<engine::Image>();
        if (GameObject* handle = base->FindChild("Handle")) {
            knob = handle->GetComponent<engine::Image>();
        }
    }
    using Faces = std::vector<std::shared_ptr<const engine::Sprite>>;
    const auto face = &MatchSprites::Face;
    Faces squad;
    for (const int number : kSquadFaces) {
        squad.push_back(face(number));
    }
    // The first face of a pair stands on the left, so the user's own is left of the team-mate's.
    const std::pair<CelebracionesGol*, Faces> panels[] = {
        {manager.halfGoal,
         {profile::ImagesHelper::GetPlayerSelectedByUserForGame(), face(kMateFace)}},
        {manager.halfRival, {face(kRivalFaces[0]), face(kRivalFaces[1])}},
        {manager.FullGoal, squad}};
    for (const auto& [panel, faces] : panels) {
        if (panel == nullptr) {
            continue;
        }
        panel->equipaciones = kits;
        panel->camisetas = shirts;
        panel->Joystick = knob;
        panel->baseJoystick = stick;
        Dancers(scene, *panel, faces);
    }
}

std::shared_ptr<const engine::Sprite> MatchPresentation::RivalFace() {
    return MatchSprites::Face(kRivalFaces[0]);
}

}  // namespace match
