/*
 * Builds the window of upgrades and the pop-ups it leads to: one confirmation and two notices. A
 * single MejorasManager on the panel receives pointers to the labels, bars and pop-ups; a row's
 * button calls that row's Subir method, and the confirmation's button calls Comprar. The four rows
 * come from a table of pointers to members, so one loop builds the widgets and fills a different
 * pair of the manager's fields each time. Panel and pop-ups all start hidden, and the caller gets
 * the panel to open it.
 */
#include "scenes/UpgradesPanel.hpp"

#include <string>

#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Theme.hpp"
#include "profile/MejorasManager.hpp"
#include "scenes/UiFactory.hpp"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Theme;
using engine::Vector2;
using profile::MejorasManager;

constexpr Vector2 kWindow{1100.0F, 640.0F};
constexpr Vector2 kBar{300.0F, 34.0F};

// A bar whose gold part is the image that fills by the steps taken.
engine::Image& StepBar(engine::Scene& scene, GameObject& row, const std::string& name,
                       Vector2 centre) {
    GameObject& track = Theme::Element(scene, row, name, centre, kBar);
    auto& back = track.AddComponent<engine::Image>();
    back.color = Theme::kPanelSolid;
    // Half the height, 17, gives the track round ends. The gold part uses the same radius to
    // follow its shape.
    back.cornerRadius = kBar.y / 2.0F;
    back.raycastTarget = false;
    // Stretched over the whole track: progress is shown by how much of the image is filled, not by
    // resizing the object. The amount is not set here, only the direction.
    GameObject& fill = Theme::Stretched(scene, track, "Relleno");
    auto& gold = fill.AddComponent<engine::Image>();
    gold.color = Theme::kGold;
    gold.cornerRadius = kBar.y / 2.0F;
    gold.fillMethod = engine::Image::FillMethod::Horizontal;
    gold.raycastTarget = false;
    return gold;
}

// A pop-up with a title and a text from the translations, and a button that closes it.
GameObject& Notice(engine::Scene& scene, GameObject& canvas, const std::string& name,
                   const char* title, const char* text) {
    GameObject& window = Theme::PopUp(scene, canvas, name, {640.0F, 340.0F}, "");
    UiFactory::Translate(*window.FindChild("Title")->GetComponent<engine::Label>(), title);
    // text is at once the name of the label's object and its translation key, whereas title is
    // only a key.
    UiFactory::Translate(
        Theme::Text(scene, window, text, "", {320.0F, 160.0F}, {560.0F, 100.0F}, Theme::kBodySize),
        text);
    // The root of the pop-up, with the window inside. It is what the button hides and what the
    // manager receives.
    GameObject& pop = *window.parent();
    Theme::PrimaryButton(scene, window, "Aceptar", "OK", {320.0F, 280.0F}, {200.0F, Theme::kTouch},
                         [&pop] { pop.SetActive(false); });
    pop.SetActive(false);
    return pop;
}

// One confirmation serves all four upgrades, so what depends on the choice is handed to the
// manager instead of being fixed here.
void Confirm(engine::Scene& scene, GameObject& canvas, MejorasManager& mejoras) {
    GameObject& window = Theme::PopUp(scene, canvas, "quieresComprar", {700.0F, 420.0F}, "");
    // Unlike the other titles in this panel, this one gets no translation key, since a fixed text
    // could not name the chosen upgrade.
    mejoras.titulo = window.FindChild("Title")->GetComponent<engine::Label>();
    mejoras.descripcion = &Theme::Text(scene, window, "descripcion", "", {350.0F, 140.0F},
                                       {620.0F, 80.0F}, Theme::kBodySize);
    // The price of the step, or the video that pays it.
    GameObject& money = Theme::Element(scene, window, "money", {350.0F, 230.0F}, {300.0F, 60.0F});
    GameObject& coin = Theme::Element(scene, money, "Moneda", {90.0F, 30.0F}, {44.0F, 44.0F});
    auto& coinFace = coin.AddComponent<engine::Image>();
    coinFace.color = Theme::kGold;
    coinFace.cornerRadius = 22.0F;
    coinFace.raycastTarget = false;
    mejoras.precio = &Theme::Text(scene, money, "precio", "", {180.0F, 30.0F}, {120.0F, 56.0F},
                                  Theme::kTitleSize, true, engine::TextAlignment::Left);
    mejoras.precio->color = Theme::kGold;
    mejoras.money = &money;
    // Has the same centre as money, so the two would overlap if both were shown. Neither is hidden
    // here; the manager holds both to choose between them.
    GameObject& free = Theme::Element(scene, window, "free", {350.0F, 230.0F}, {400.0F, 60.0F});
    UiFactory::Translate(Theme::Text(scene, free, "Gratis", "", {200.0F, 30.0F}, {400.0F, 56.0F},
                                     Theme::kHeadingSize, true),
                         "ConseguirConVideo")
        .color = Theme::kGold;
    mejoras.free = &free;
    // The click only calls Comprar. Unlike the button of a notice, it does not close the pop-up
    // itself.
    UiFactory::Translate(Theme::PrimaryButton(scene, window, "Comprar", "", {350.0F, 340.0F},
                                              {300.0F, 88.0F}, [&mejoras] { mejoras.Comprar(); }),
                         "Mejorar");
    mejoras.quieresComprar = window.parent();
    mejoras.quieresComprar->SetActive(false);
}

}  // namespace

GameObject& UpgradesPanel::Build(engine::Scene& scene, GameObject& canvas) {
    GameObject& window = Theme::PopUp(scene, canvas, "PanelMejoras", kWindow, "");
    GameObject& panel = *window.parent();
    UiFactory::Translate(*window.FindChild("Title")->GetComponent<engine::Label>(), "Mejoras");
    // Sits on the root of the panel, so it is switched off and on with it. The callbacks below
    // keep a reference to it.
    auto& mejoras = panel.AddComponent<MejorasManager>();

    UiFactory::Wallet(scene, window, {150.0F, 50.0F});

    // name is also part of the translation keys and of the button's name: "Velocidad" gives
    // "tituloVelocidad", "descripcionVelocidad" and "SubirVelocidad". A new row therefore needs
    // translations under those keys as well as fields and a method in the manager.
    const struct {
        const char* name;
        engine::Label* MejorasManager::*level;
        engine::Image* MejorasManager::*bar;
        const char* levelName;
        const char* barName;
        void (MejorasManager::*choose)();
    } rows[] = {
        {"Velocidad", &MejorasManager::nivelVelocidad, &MejorasManager::barraVelocidad,
         "nivelVelocidad", "barraVelocidad", &MejorasManager::SubirVelocidad},
        {"Disparo", &MejorasManager::nivelDisparo, &MejorasManager::barraDisparo, "nivelDisparo",
         "barraDisparo", &MejorasManager::SubirDisparo},
        {"Inteligencia", &MejorasManager::nivelInteligencia, &MejorasManager::barraInteligencia,
         "nivelInteligencia", "barraInteligencia", &MejorasManager::SubirInteligencia},
        {"Fuerza", &MejorasManager::nivelFuerza, &MejorasManager::barraFuerza, "nivelFuerza",
         "barraFuerza", &MejorasManager::SubirFuerza},
    };
    // Centres fall at 160, 282, 404 and 526. Rows are 108 high, so 14 pixels separate them and the
    // last ends at 580 in a window of 640; a fifth row would not fit.
    float y = 160.0F;
    for (const auto& row : rows) {
        GameObject& line = Theme::Panel(scene, window, row.name, {550.0F, y}, {1020.0F, 108.0F});
        line.GetComponent<engine::Image>()->color = Theme::kRaised;
        UiFactory::Translate(
            Theme::Text(scene, line, "titulo", "", {150.0F, 34.0F}, {260.0F, 44.0F},
                        Theme::kHeadingSize, true, engine::TextAlignment::Left),
            std::string("titulo") + row.name);
        UiFactory::Translate(
            Theme::Text(scene, line, "descripcion", "", {150.0F, 78.0F}, {260.0F, 40.0F},
                        Theme::kSmallSize, false, engine::TextAlignment::Left),
            std::string("descripcion") + row.name)
            .color = Theme::kMuted;
        UiFactory::Translate(Theme::Text(scene, line, "Nivel", "", {350.0F, 34.0F}, {120.0F, 36.0F},
                                         Theme::kSmallSize),
                             "Nivel")
            .color = Theme::kMuted;
        // The dot in row.level binds tighter than the member access through .*, so no parentheses
        // are needed here. The next line does need them, because the arrow would otherwise be
        // applied to row.level first.
        mejoras.*row.level = &Theme::Text(scene, line, row.levelName, "", {350.0F, 74.0F},
                                          {120.0F, 50.0F}, Theme::kTitleSize, true);
        (mejoras.*row.level)->color = Theme::kGold;
        mejoras.*row.bar = &StepBar(scene, line, row.barName, {620.0F, 54.0F});
        // Copied so that the callback holds the method pointer by value. The table is local to
        // Build and is gone by the time a button is pressed, so capturing row by reference would
        // leave it dangling.
        const auto choose = row.choose;
        UiFactory::Translate(
            Theme::PrimaryButton(scene, line, std::string("Subir") + row.name, "", {900.0F, 54.0F},
                                 {200.0F, 80.0F}, [&mejoras, choose] { (mejoras.*choose)(); }),
            "Mejorar");
        y += 122.0F;
    }

    Confirm(scene, canvas, mejoras);
    // Both notices are complete in themselves, with fixed texts and their own closing button, so
    // the manager needs no more than their roots.
    mejoras.PopNoPuedesSubir =
        &Notice(scene, canvas, "PopNoPuedesSubir", "NoPuedesSubirTitulo", "NoPuedesSubirTexto");
    mejoras.noDinero = &Notice(scene, canvas, "noDinero", "NoTienesDinero", "ConsigueMasDinero");
    panel.SetActive(false);
    return panel;
}

}  // namespace scenes
