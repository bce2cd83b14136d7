/*
 * Builds the advert card once and then shows or hides it by switching its canvas object on and
 * off. Present fills in the texts and takes the hold on game time; CloseInterstitial, reached from
 * the button or from Escape, gives it back. Whether the card is up is read from the object's
 * active state.
 */
#include "platform/InterstitialOverlay.hpp"

#include <utility>

#include "engine/GameObject.hpp"
#include "engine/Input.hpp"
#include "engine/ui/Theme.hpp"

namespace platform {

namespace {

using W = OverlayWidgets;

}  // namespace

InterstitialOverlay& InterstitialOverlay::Build(engine::Scene& scene, Translate translate) {
    engine::GameObject& canvas = W::Canvas(scene, "interstitial", kSortingOrder);
    // The component sits on the canvas itself, so switching its own object off hides the backdrop
    // and the card together.
    auto& overlay = canvas.AddComponent<InterstitialOverlay>();
    overlay.translate = std::move(translate);
    W::Backdrop(scene, canvas);
    engine::GameObject& card = W::Shape(scene, canvas, "card", {640.0F, 360.0F}, {900.0F, 560.0F},
                                        engine::Theme::kPanel, 24.0F)
                                   .gameObject();
    overlay.adText = &engine::Theme::Text(scene, card, "adText", "", {140.0F, 44.0F},
                                          {220.0F, 32.0F}, 22.0F, true);
    overlay.adText->alignment = engine::TextAlignment::Left;
    overlay.adText->color = engine::Theme::kGold;
    engine::Theme::Text(scene, card, "title", "", {450.0F, 120.0F}, {600.0F, 90.0F}, 72.0F, true)
        .text = "TOVENYX";
    W::Shape(scene, card, "accent", {450.0F, 180.0F}, {240.0F, 6.0F}, engine::Theme::kGold, 3.0F);
    overlay.heading = &engine::Theme::Text(scene, card, "heading", "", {450.0F, 250.0F},
                                           {780.0F, 50.0F}, 36.0F, true);
    overlay.heading->color = engine::Theme::kGold;
    overlay.message =
        &engine::Theme::Text(scene, card, "message", "", {450.0F, 340.0F}, {780.0F, 110.0F}, 30.0F);
    engine::Button& close = engine::Theme::PrimaryButton(
        scene, card, "CloseInterstitial", "", {450.0F, 480.0F}, {280.0F, engine::Theme::kTouch},
        [&overlay] { overlay.CloseInterstitial(); });
    overlay.closeText = &W::Caption(close);
    return overlay;
}

void InterstitialOverlay::Present(const std::string& tipKey) {
    // Texts are looked up at each showing, not in Build, so they follow whatever the lookup
    // returns at that moment. The lookup must not be empty, since calling an empty std::function
    // throws.
    adText->text = translate("Anuncio");
    heading->text = translate("SabiasQue");
    message->text = translate(tipKey);
    closeText->text = translate("Cerrar");
    gameObject().SetActive(true);
    hold_.Hold();
}

bool InterstitialOverlay::IsShowing() const {
    return gameObject().activeInHierarchy();
}

void InterstitialOverlay::CloseInterstitial() {
    // A second close finds the card hidden and does nothing, so the hold is not released twice.
    if (IsShowing()) {
        gameObject().SetActive(false);
        hold_.Release();
    }
}

void InterstitialOverlay::Update() {
    // Escape has to be read before TakeKeys, which clears this frame's key presses; in the other
    // order the card would miss it.
    const bool escape = engine::Input::GetKeyDown("Escape");
    OverlayWidgets::TakeKeys();
    if (escape) {
        CloseInterstitial();
    }
}

}  // namespace platform
