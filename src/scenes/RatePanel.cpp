/*
 * Builds the pop-up that asks the player for a rating and connects its buttons to
 * shell::RateManager. One button goes to the store; the other and the window's close button both
 * mean "later".
 */
#include "scenes/RatePanel.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Theme.hpp"
#include "scenes/UiFactory.hpp"
#include "shell/RateManager.hpp"

namespace scenes {

using engine::GameObject;
using engine::Theme;

void RatePanel::Build(engine::Scene& scene, GameObject& popUps) {
    // The component lives on this holder, not on the pop-up it controls, so hiding the pop-up
    // leaves the manager's own object active.
    GameObject& holder = Theme::Stretched(scene, popUps, "RateManager");
    auto& rate = holder.AddComponent<shell::RateManager>();
    GameObject& window = Theme::PopUp(scene, holder, "askObject", {700.0F, 400.0F}, "");
    UiFactory::Translate(*window.FindChild("Title")->GetComponent<engine::Label>(), "ValoraTitulo");
    Theme::Text(scene, window, "Estrellas", "\u2605\u2605\u2605\u2605\u2605", {350.0F, 130.0F},
                {400.0F, 60.0F}, Theme::kTitleSize)
        .color = Theme::kGold;
    UiFactory::Translate(Theme::Text(scene, window, "ValoraTexto", "", {350.0F, 210.0F},
                                     {620.0F, 70.0F}, Theme::kBodySize),
                         "ValoraTexto");
    UiFactory::Translate(Theme::SecondaryButton(scene, window, "RateLater", "", {185.0F, 320.0F},
                                                {270.0F, 84.0F}, [&rate] { rate.RateLater(); }),
                         "MasTarde");
    UiFactory::Translate(
        Theme::PrimaryButton(scene, window, "GoToStoreAndRate", "", {515.0F, 320.0F},
                             {270.0F, 84.0F}, [&rate] { rate.GoToStoreAndRate(); }),
        "Valorar");
    // PopUp has already made this button; the added listener makes closing the window count as
    // postponing.
    window.FindChild("Cerrar")->GetComponent<engine::Button>()->AddListener(
        [&rate] { rate.RateLater(); });
    // The window's parent is the whole pop-up, one level below the holder, and starts hidden.
    rate.askObject = window.parent();
    rate.askObject->SetActive(false);
}

}  // namespace scenes
