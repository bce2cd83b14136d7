#pragma once

#include "engine/Component.hpp"
#include "engine/Scene.hpp"
#include "engine/ui/Label.hpp"
#include "platform/OverlayRef.hpp"
#include "platform/OverlayWidgets.hpp"
#include "platform/TipRotation.hpp"

namespace platform {

// The banner of the advertising stand-in: a strip along one edge of the screen that shows the
// game's own tips, a new one every few seconds or when the player taps it. Lives in the
// persistent scene, above every scene's canvases and below the full-screen adverts.
class BannerOverlay : public engine::Component {
  public:
    static constexpr float kHeight = 56.0F;
    static constexpr float kSecondsPerTip = 8.0F;
    static constexpr int kSortingOrder = 1000;

    engine::Label* tagText = nullptr;
    engine::Label* tipText = nullptr;
    Translate translate;
    TipRotation tips;
    Lifeline lifeline;

    // Makes the banner, hidden, as "bannerView" along the bottom edge, or the top one.
    static BannerOverlay& Build(engine::Scene& scene, Translate translate, bool atTop);

    void Show();
    void Hide();
    // The player's control: the next tip at once.
    void NextTip();

  protected:
    void Update() override;

  private:
    void ShowTip(const std::string& key);

    float shownFor_ = 0.0F;
};

}  // namespace platform
