/*
 * Builds the tip strip and keeps its text moving. Build wires a canvas, a button and two labels to
 * one component; after that Show, a tap and the timer in Update all end in ShowTip, which writes
 * both labels and restarts the timer. Build has to fill in the labels and the translator before
 * any of these run.
 */
#include "platform/BannerOverlay.hpp"

#include <utility>

#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Theme.hpp"
#include "engine/ui/UiRect.hpp"

namespace platform {

namespace {

using W = OverlayWidgets;

}  // namespace

BannerOverlay& BannerOverlay::Build(engine::Scene& scene, Translate translate, bool atTop) {
    engine::GameObject& canvas = W::Canvas(scene, "bannerView", kSortingOrder);
    auto& banner = canvas.AddComponent<BannerOverlay>();
    banner.translate = std::move(translate);

    const float width = engine::Canvas::kWidth;
    // Positions are centres measured from the top: the strip's centre lies 28 units inside the
    // chosen edge.
    const float centreY = atTop ? kHeight / 2.0F : engine::Canvas::kHeight - kHeight / 2.0F;
    // The whole strip is the control; its face is the banner's panel.
    engine::GameObject& strip =
        engine::Theme::Element(scene, canvas, "NextTip", {width / 2.0F, centreY}, {width, kHeight});
    auto& face = strip.AddComponent<engine::Image>();
    face.color = engine::Theme::kPanel;
    auto& button = strip.AddComponent<engine::Button>();
    button.targetGraphic = &face;
    button.AddListener([&banner] { banner.NextTip(); });

    // The gold line runs along the strip's inner edge, facing the pitch: centred at 54 of 56 for a
    // top banner, at 2 for a bottom one.
    W::Shape(scene, strip, "accent", {width / 2.0F, atTop ? kHeight - 2.0F : 2.0F}, {width, 4.0F},
             engine::Theme::kGold, 0.0F);
    banner.tagText = &engine::Theme::Text(scene, strip, "tagText", "", {90.0F, kHeight / 2.0F},
                                          {150.0F, 40.0F}, 24.0F, true);
    banner.tagText->color = engine::Theme::kGold;
    banner.tipText = &engine::Theme::Text(scene, strip, "tipText", "", {700.0F, kHeight / 2.0F},
                                          {1060.0F, 48.0F}, 24.0F);
    return banner;
}

void BannerOverlay::Show() {
    // A banner already on screen keeps its tip and its elapsed time. A hidden one returns with the
    // current tip, not the next.
    if (!gameObject().activeSelf()) {
        ShowTip(tips.Current());
        gameObject().SetActive(true);
    }
}

void BannerOverlay::Hide() {
    gameObject().SetActive(false);
}

void BannerOverlay::NextTip() {
    ShowTip(tips.Next());
}

void BannerOverlay::Update() {
    // Unscaled time keeps the tips changing when the game's time scale is zero.
    shownFor_ += engine::Time::unscaledDeltaTime();
    if (shownFor_ >= kSecondsPerTip) {
        NextTip();
    }
}

void BannerOverlay::ShowTip(const std::string& key) {
    tagText->text = translate("Consejo");
    tipText->text = translate(key);
    // Restarting here gives a tapped tip its full eight seconds too.
    shownFor_ = 0.0F;
}

}  // namespace platform
