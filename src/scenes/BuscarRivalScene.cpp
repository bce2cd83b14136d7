#include "scenes/BuscarRivalScene.hpp"

#include <memory>
#include <string>

#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/render/AudioSource.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RichLabel.hpp"
#include "engine/ui/UiRect.hpp"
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
using engine::Vector2;

const Color kGrass = Color::FromRgba8(0x2E, 0x8B, 0x3A);
const Color kGrassDark = Color::FromRgba8(0x1F, 0x5E, 0x28);
const Color kPanel = Color::FromRgba8(0x10, 0x18, 0x28, 0xD8);
const Color kGold = Color::FromRgba8(0xFF, 0xC1, 0x07);
const Color kUserColor = Color::FromRgba8(0xFF, 0xEB, 0x3B);
const Color kRivalColor = Color::FromRgba8(0xEE, 0x0B, 0x0B);
// The rival's face, one of the computer players' own.
constexpr int kRivalFace = 3;

// Mown stripes under everything, as on the pitch.
void Pitch(Scene& scene, GameObject& canvas) {
    constexpr int kStripes = 8;
    constexpr float kWidth = 1280.0F / kStripes;
    for (int i = 0; i < kStripes; i += 2) {
        UiFactory::Fill(scene, canvas, "Stripe" + std::to_string(i),
                        {(static_cast<float>(i) + 0.5F) * kWidth, 360.0F}, {kWidth, 720.0F},
                        kGrass);
    }
    UiFactory::Fill(scene, canvas, "HalfwayLine", {640.0F, 360.0F}, {6.0F, 720.0F},
                    Color::FromRgba8(0xFF, 0xFF, 0xFF, 0x50));
}

struct Side {
    profile::EquipacionPersonaje* dressing = nullptr;
    engine::Image* shirt = nullptr;
    engine::RichLabel* name = nullptr;
    engine::RichLabel* division = nullptr;
};

// One side's panel: its colour along the top, the shirt (or portrait) in a gold frame, the
// character, the name and the division.
Side Panel(Scene& scene, GameObject& canvas, const std::string& name, float x, Color color,
           std::shared_ptr<const engine::Sprite> face, const std::string& shirtName,
           const std::string& nameName, const std::string& divisionName) {
    GameObject& panel =
        UiFactory::Fill(scene, canvas, name, {x, 370.0F}, {420.0F, 440.0F}, kPanel, 24.0F)
            .gameObject();
    UiFactory::Fill(scene, panel, "Stripe", {210.0F, 6.0F}, {372.0F, 12.0F}, color, 6.0F);

    Side side;
    GameObject& frame = UiFactory::Fill(scene, panel, shirtName + "Frame", {90.0F, 96.0F},
                                        {116.0F, 116.0F}, kGold, 14.0F)
                            .gameObject();
    side.shirt = &UiFactory::Fill(scene, frame, shirtName, {58.0F, 58.0F}, {104.0F, 104.0F},
                                  Color::White(), 10.0F);
    side.shirt->preserveAspect = true;

    GameObject& character =
        UiFactory::Element(scene, panel, "Personaje", {270.0F, 190.0F}, {180.0F, 270.0F});
    auto& body = character.AddComponent<engine::MeshRenderer>();
    body.mesh = engine::MeshRenderer::Mesh::Character;
    auto skin = std::make_shared<engine::Material>();
    skin->name = "Skin";
    skin->color = Color{0.93F, 0.76F, 0.6F, 1.0F};
    skin->texture = std::move(face);
    body.materials = {std::make_shared<engine::Material>(), skin};
    auto& dressing =
        scene.CreateObject("Equipacion", &panel).AddComponent<profile::EquipacionPersonaje>();
    dressing.personaje = &body;
    dressing.equipaciones = profile::KitWardrobe::Equipaciones();
    dressing.camisetas = profile::KitWardrobe::Camisetas();
    side.dressing = &dressing;

    side.name = &UiFactory::RichLabel(scene, panel, nameName, {210.0F, 358.0F}, {390.0F, 56.0F},
                                      40.0F, Color::White());
    side.division = &UiFactory::RichLabel(scene, panel, divisionName, {210.0F, 408.0F},
                                          {390.0F, 40.0F}, 30.0F, kGold);
    return side;
}

}  // namespace

void BuscarRivalScene::Build(Scene& scene) {
    GameObject& canvas = UiFactory::Canvas(scene, "Canvas", kGrassDark);
    Pitch(scene, canvas);

    GameObject& object = scene.CreateObject("AnimarTextoOponente");
    auto& search = object.AddComponent<shell::AnimarTextoOponente>();
    search.AS = &object.AddComponent<engine::AudioSource>();
    search.AS->clip = shell::SoundEffects::Get("buscando");
    search.AS->SetLoop(true);

    // The heading: the searching text while searching, the announcement once found.
    GameObject& heading =
        UiFactory::Fill(scene, canvas, "Heading", {640.0F, 72.0F}, {760.0F, 96.0F}, kPanel, 24.0F)
            .gameObject();
    GameObject& buscando =
        UiFactory::Element(scene, heading, "buscando", {380.0F, 48.0F}, {760.0F, 96.0F});
    search.buscando = &buscando;
    search.texto = &UiFactory::RichLabel(scene, buscando, "texto", {380.0F, 48.0F}, {720.0F, 80.0F},
                                         44.0F, Color::White());
    GameObject& encontrado =
        UiFactory::Element(scene, heading, "encontrado", {380.0F, 48.0F}, {760.0F, 96.0F});
    auto& found = UiFactory::RichLabel(scene, encontrado, "RivalEncontrado", {380.0F, 48.0F},
                                       {720.0F, 80.0F}, 48.0F, kGold);
    found.gameObject().AddComponent<shell::I18N>();
    encontrado.SetActive(false);
    search.encontrado = &encontrado;

    const Side user = Panel(scene, canvas, "Usuario", 330.0F, kUserColor,
                            profile::ImagesHelper::GetPlayerSelectedByUserForGame(),
                            "camisetaUsuario", "nombreUsuario", "DivisionUsuario");
    user.dressing->camisetaUsuario = user.shirt;
    search.nombreUsuario = user.name;
    search.DivisionUsuario = user.division;

    const Side rival =
        Panel(scene, canvas, "Rival", 950.0F, kRivalColor, match::MatchSprites::Face(kRivalFace),
              "camiseta", "nombreRival", "divisionRival");
    rival.dressing->camiseta = rival.shirt;
    rival.dressing->buscandoPersonaje = true;
    rival.shirt->sprite =
        rival.dressing->camisetas.empty() ? nullptr : rival.dressing->camisetas.front();
    search.rival = rival.dressing;
    search.nombreRival = rival.name;
    search.divisionRival = rival.division;

    auto& versus =
        UiFactory::RichLabel(scene, canvas, "VS", {640.0F, 370.0F}, {160.0F, 120.0F}, 96.0F, kGold);
    versus.text = "<b>VS</b>";

    engine::Button& cancel =
        UiFactory::Button(scene, canvas, "VolverAHome", "", {640.0F, 652.0F}, {300.0F, 76.0F},
                          [&search] { search.VolverAHome(); });
    cancel.interactable = false;
    if (GameObject* caption = cancel.gameObject().FindChild("Text")) {
        caption->AddComponent<shell::I18N>().key = "Cancelar";
    }
    search.cancelar = &cancel;
}

}  // namespace scenes
