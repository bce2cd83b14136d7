/*
 * Builds the registration screen: a name field, the character, a carousel of kits and the confirm
 * button. An AvatarSelectionManager handles the name and the framed kit, a RegisterCharacter
 * dresses the model, and both follow the same carousel. Pressing a shirt or turning the carousel
 * tells both of them, so the frame and the model agree. Kits are numbered from 1 in names and for
 * the character, but from 0 for pages and for the manager.
 */
#include "scenes/RegisterScene.hpp"

#include <string>

#include "engine/render/Animator.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Carousel.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Theme.hpp"
#include "engine/ui/UiRect.hpp"
#include "profile/AvatarSelectionManager.hpp"
#include "profile/Bailes.hpp"
#include "profile/ImagesHelper.hpp"
#include "profile/KitWardrobe.hpp"
#include "profile/RegisterCharacter.hpp"
#include "scenes/UiFactory.hpp"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Theme;
using engine::Vector2;

// A page leaves 18 units between the frames of neighbouring kits, and the 1060 wide carousel shows
// about seven at a time.
constexpr float kPage = 150.0F;
constexpr Vector2 kShirt{124.0F, 112.0F};

// Makes the name box with its typed text and its hint laid over the same area, 20 units in from
// the sides. The caller still has to give the returned field to the manager.
engine::InputField& NameField(engine::Scene& scene, GameObject& parent) {
    GameObject& field = Theme::Element(scene, parent, "input", {640.0F, 128.0F}, {560.0F, 72.0F});
    auto& face = field.AddComponent<engine::Image>();
    face.color = Theme::kRaised;
    face.cornerRadius = Theme::kCorner;
    auto& input = field.AddComponent<engine::InputField>();
    // The limit is the manager's own constant, so the field cannot accept a longer name than the
    // manager is meant to take.
    input.characterLimit = profile::AvatarSelectionManager::kMaxNameLength;
    input.textComponent = &Theme::Text(scene, field, "Text", "", {280.0F, 36.0F}, {520.0F, 60.0F},
                                       Theme::kHeadingSize, true);
    engine::Label& hint = Theme::Text(scene, field, "Placeholder", "", {280.0F, 36.0F},
                                      {520.0F, 60.0F}, Theme::kBodySize);
    hint.color = Theme::kMuted;
    UiFactory::Translate(hint, "EscribeTuNombre");
    input.placeholder = &hint;
    return input;
}

}  // namespace

void RegisterScene::Build(engine::Scene& scene) {
    // An existing instance is kept, so building this screen again does not add a second one.
    if (profile::Bailes::instance == nullptr) {
        scene.CreateObject("Bailes").AddComponent<profile::Bailes>();
    }
    GameObject& canvas = UiFactory::GrassCanvas(scene, "Canvas");
    UiFactory::Translate(Theme::Text(scene, canvas, "Bienvenido", "", {640.0F, 48.0F},
                                     {900.0F, 70.0F}, Theme::kTitleSize, true),
                         "Bienvenido")
        .color = Theme::kGold;

    auto& manager = scene.CreateObject("AvatarSelectionManager")
                        .AddComponent<profile::AvatarSelectionManager>();
    manager.input = &NameField(scene, canvas);

    // The character stands in the middle of the screen, where a drag turns it.
    engine::MeshRenderer& body =
        Theme::Character(scene, canvas, "Personaje", {640.0F, 300.0F}, {200.0F, 268.0F},
                         profile::ImagesHelper::GetGameAvatar(1));
    body.gameObject().AddComponent<engine::Animator>().SetController(profile::Bailes::Controller());
    // A fully transparent image gives the model a rectangle that the pointer can hit, which the
    // drag needs; unlike the decorative images here, it keeps its raycast target.
    auto& grip = body.gameObject().AddComponent<engine::Image>();
    grip.color = engine::Color::Clear();
    auto& character = body.gameObject().AddComponent<profile::RegisterCharacter>();
    character.personaje = &body;
    character.equipaciones = profile::KitWardrobe::Equipaciones();
    // The model wears the first kit from the start, before any choice is made. The list must not
    // be empty, since front() has no fallback.
    body.SetMaterial(character.equipaciones.front());

    UiFactory::Translate(Theme::Text(scene, canvas, "EligeEquipacion", "", {640.0F, 462.0F},
                                     {700.0F, 40.0F}, Theme::kBodySize, true),
                         "EligeEquipacion");
    engine::Carousel& carousel = UiFactory::Carousel(scene, canvas, "Equipaciones",
                                                     {640.0F, 540.0F}, {1060.0F, 124.0F}, kPage);
    GameObject& content = carousel.content->gameObject();
    const auto shirts = profile::KitWardrobe::Camisetas();
    for (std::size_t i = 0; i < shirts.size(); ++i) {
        // The first shirt has i = 0 and id = 1: it makes "Kit1" and "CambiarEquipacionBoton1",
        // dresses the character in kit 1 and turns to page 0.
        const int id = static_cast<int>(i) + 1;
        GameObject& page =
            Theme::Element(scene, content, "Kit" + std::to_string(id), {}, {kPage, 124.0F});
        // The frame is 8 units larger than the shirt in both directions, so 4 units of border show
        // on each side.
        GameObject& frame = Theme::Element(scene, page, "Marco", {kPage / 2.0F, 62.0F},
                                           kShirt + Vector2{8.0F, 8.0F});
        auto& border = frame.AddComponent<engine::Image>();
        border.color = Theme::kRaised;
        border.cornerRadius = Theme::kCorner;
        border.raycastTarget = false;
        // The borders are stored in kit order, which lets the page index find the frame to
        // highlight.
        manager.marcos.push_back(&border);
        // A press dresses and frames the kit directly instead of waiting for the carousel to
        // report a page change. If the carousel does report one, its listener repeats the same
        // choice with the same kit.
        engine::Button& pick = Theme::SecondaryButton(
            scene, page, "CambiarEquipacionBoton" + std::to_string(id), "", {kPage / 2.0F, 62.0F},
            kShirt, [&manager, &character, &carousel, id] {
                character.CambiarEquipacionBoton(id);
                manager.SelectionChanged(id - 1);
                carousel.GoToPage(id - 1);
            });
        auto* shirt = static_cast<engine::Image*>(pick.targetGraphic);
        shirt->sprite = shirts[i];
        shirt->color = engine::Color::White();
        shirt->preserveAspect = true;
    }
    // The kit the carousel is turned to is the one chosen: the one the character wears, framed,
    // and the one registered.
    carousel.onPageChanged.AddListener([&manager, &character](int page) {
        manager.SelectionChanged(page);
        character.CambiarEquipacionBoton(page + 1);
    });
    manager.scroll = &carousel;
    character.scroll = &carousel;

    engine::Button& confirm = UiFactory::Translate(
        Theme::PrimaryButton(scene, canvas, "GoHome", "", {640.0F, 664.0F}, {380.0F, 72.0F},
                             [&manager] { manager.GoHome(); }),
        "Continuar");
    // Confirming is blocked at first; the character gets the button so that it can release it
    // after a choice.
    confirm.interactable = false;
    character.continuar = &confirm;
}

}  // namespace scenes
