/*
 * Lays out the search screen and wires it to the component that runs it. Build creates the search
 * object first, then stores pointers to the heading's texts, both sides' labels and the cancel
 * button in its fields as each is made. Both sides come from the same Panel function, which
 * returns the pieces Build still has to connect. Nothing here starts the search or the sound.
 */
#include "scenes/BuscarRivalScene.hpp"

#include <memory>
#include <string>

#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/render/AudioSource.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RichLabel.hpp"
#include "engine/ui/Theme.hpp"
#include "match/MatchSprites.hpp"
#include "profile/EquipacionPersonaje.hpp"
#include "profile/ImagesHelper.hpp"
#include "profile/KitWardrobe.hpp"
#include "scenes/UiFactory.hpp"
#include "shell/AnimarTextoOponente.hpp"
#include "shell/I18N.hpp"
#include "shell/SoundEffects.hpp"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Scene;
using engine::Theme;
using engine::Vector2;

const Color kGrass = Color::FromRgba8(0x2E, 0x8B, 0x3A);
// The alpha of 0x50 is about 31 percent, so the grass shows through the line.
const Color kLine = Color::FromRgba8(0xFF, 0xFF, 0xFF, 0x50);
// The rival's face, one of the computer players' own.
constexpr int kRivalFace = 3;

// Plain shapes take no touches, so one lying over a button does not block it.
engine::Image& Fill(Scene& scene, GameObject& parent, const std::string& name, Vector2 centre,
                    Vector2 size, Color color, float cornerRadius = 0.0F) {
    auto& image = Theme::Element(scene, parent, name, centre, size).AddComponent<engine::Image>();
    image.color = color;
    image.cornerRadius = cornerRadius;
    image.raycastTarget = false;
    return image;
}

// The texts the search writes itself, which may carry markup. A long name shrinks to stay
// inside its side's panel.
engine::RichLabel& Text(Scene& scene, GameObject& parent, const std::string& name, Vector2 centre,
                        Vector2 size, float fontSize, Color color) {
    auto& label =
        Theme::Element(scene, parent, name, centre, size).AddComponent<engine::RichLabel>();
    label.fontSize = fontSize;
    label.color = color;
    label.wrap = false;
    label.bestFit = true;
    label.raycastTarget = false;
    return label;
}

// Mown stripes under everything, as on the pitch.
void Pitch(Scene& scene, GameObject& canvas) {
    constexpr int kStripes = 8;
    constexpr float kWidth = 1280.0F / kStripes;
    // Only even stripes are painted; the canvas background shows between them. Each is 1280 / 8 =
    // 160 wide, so the centres fall at 80, 400, 720 and 1040.
    for (int i = 0; i < kStripes; i += 2) {
        Fill(scene, canvas, "Stripe" + std::to_string(i),
             {(static_cast<float>(i) + 0.5F) * kWidth, 360.0F}, {kWidth, 720.0F}, kGrass);
    }
    Fill(scene, canvas, "HalfwayLine", {640.0F, 360.0F}, {6.0F, 720.0F}, kLine);
}

// What Panel hands back for wiring. The pointers are borrowed from components in the scene, so a
// Side can be dropped at the end of Build while they stay valid.
struct Side {
    profile::EquipacionPersonaje* dressing = nullptr;
    engine::Image* shirt = nullptr;
    engine::RichLabel* name = nullptr;
    engine::RichLabel* division = nullptr;
};

// The object names that differ between the sides, which lets both share one layout.
struct SideNames {
    const char* panel;
    const char* shirt;
    const char* name;
    const char* division;
};

// One side's panel: its colour along the top, the shirt (or portrait) in a gold frame, the
// character, the name and the division.
Side Panel(Scene& scene, GameObject& canvas, const SideNames& names, float x, Color color,
           std::shared_ptr<const engine::Sprite> face) {
    GameObject& panel = Theme::Panel(scene, canvas, names.panel, {x, 370.0F}, {420.0F, 440.0F});
    // Positions inside the panel count from its own top-left corner: x 210 is the middle of its
    // 420 width, and the stripe leaves 24 free at either end.
    Fill(scene, panel, "Stripe", {210.0F, 6.0F}, {372.0F, 12.0F}, color, 6.0F);

    Side side;
    const std::string shirt = names.shirt;
    GameObject& frame =
        Fill(scene, panel, shirt + "Frame", {90.0F, 96.0F}, {116.0F, 116.0F}, Theme::kGold, 14.0F)
            .gameObject();
    // The shirt is a child of the frame, centred in it: 116 - 104 leaves a gold border of 6 on
    // each side.
    side.shirt =
        &Fill(scene, frame, shirt, {58.0F, 58.0F}, {104.0F, 104.0F}, Color::White(), 10.0F);
    side.shirt->preserveAspect = true;

    engine::MeshRenderer& body = Theme::Character(scene, panel, "Personaje", {270.0F, 190.0F},
                                                  {180.0F, 270.0F}, std::move(face));
    auto& dressing =
        scene.CreateObject("Equipacion", &panel).AddComponent<profile::EquipacionPersonaje>();
    // The dressing sits on an object of its own, so it has to be told which body it dresses.
    dressing.personaje = &body;
    dressing.equipaciones = profile::KitWardrobe::Equipaciones();
    dressing.camisetas = profile::KitWardrobe::Camisetas();
    side.dressing = &dressing;

    side.name =
        &Text(scene, panel, names.name, {210.0F, 358.0F}, {390.0F, 56.0F}, 40.0F, Theme::kText);
    side.division = &Text(scene, panel, names.division, {210.0F, 408.0F}, {390.0F, 40.0F},
                          Theme::kHeadingSize, Theme::kGold);
    return side;
}

}  // namespace

void BuscarRivalScene::Build(Scene& scene) {
    GameObject& canvas = UiFactory::Canvas(scene, "Canvas", Theme::kBackground);
    Pitch(scene, canvas);

    GameObject& object = scene.CreateObject("AnimarTextoOponente");
    auto& search = object.AddComponent<shell::AnimarTextoOponente>();
    search.AS = &object.AddComponent<engine::AudioSource>();
    search.AS->clip = shell::SoundEffects::Get("buscando");
    // The clip is meant to repeat for as long as the search plays it; it is only prepared here.
    search.AS->SetLoop(true);

    // The heading: the searching text while searching, the announcement once found.
    GameObject& heading = Theme::Panel(scene, canvas, "Heading", {640.0F, 72.0F}, {760.0F, 96.0F});
    GameObject& buscando =
        Theme::Element(scene, heading, "buscando", {380.0F, 48.0F}, {760.0F, 96.0F});
    search.buscando = &buscando;
    search.texto = &Text(scene, buscando, "texto", {380.0F, 48.0F}, {720.0F, 80.0F},
                         Theme::kTitleSize - 4.0F, Theme::kText);
    // Has the same place and size as "buscando", so the two would overlap if both showed. This one
    // is therefore hidden once its text has been added.
    GameObject& encontrado =
        Theme::Element(scene, heading, "encontrado", {380.0F, 48.0F}, {760.0F, 96.0F});
    Text(scene, encontrado, "RivalEncontrado", {380.0F, 48.0F}, {720.0F, 80.0F}, Theme::kTitleSize,
         Theme::kGold)
        .gameObject()
        .AddComponent<shell::I18N>();
    encontrado.SetActive(false);
    search.encontrado = &encontrado;

    const Side user =
        Panel(scene, canvas, {"Usuario", "camisetaUsuario", "nombreUsuario", "DivisionUsuario"},
              330.0F, Theme::kUser, profile::ImagesHelper::GetPlayerSelectedByUserForGame());
    // The user's shirt image goes into camisetaUsuario and the rival's into camiseta. The rival's
    // dressing alone is also marked with buscandoPersonaje.
    user.dressing->camisetaUsuario = user.shirt;
    search.nombreUsuario = user.name;
    search.DivisionUsuario = user.division;

    const Side rival = Panel(scene, canvas, {"Rival", "camiseta", "nombreRival", "divisionRival"},
                             950.0F, Theme::kRival, match::MatchSprites::Face(kRivalFace));
    rival.dressing->camiseta = rival.shirt;
    rival.dressing->buscandoPersonaje = true;
    // Gives the rival's frame a shirt to begin with. The list may be empty, and front() on an
    // empty list is undefined.
    if (!rival.dressing->camisetas.empty()) {
        rival.shirt->sprite = rival.dressing->camisetas.front();
    }
    search.rival = rival.dressing;
    search.nombreRival = rival.name;
    search.divisionRival = rival.division;

    Text(scene, canvas, "VS", {640.0F, 370.0F}, {160.0F, 120.0F}, 96.0F, Theme::kGold).text =
        "<b>VS</b>";

    // The lambda refers to the search component itself, not to a local copy, so that component
    // must live as long as the button. Both belong to this scene.
    engine::Button& cancel =
        Theme::SecondaryButton(scene, canvas, "VolverAHome", "", {640.0F, 652.0F},
                               {300.0F, Theme::kTouch}, [&search] { search.VolverAHome(); });
    UiFactory::Translate(cancel, "Cancelar");
    // The button starts disabled. The search component gets the pointer below, through which it
    // can be enabled.
    cancel.interactable = false;
    cancel.back = true;
    search.cancelar = &cancel;
}

}  // namespace scenes
