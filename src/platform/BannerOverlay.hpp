#pragma once

#include <memory>

#include "engine/Component.hpp"
#include "engine/Scene.hpp"
#include "engine/ui/Label.hpp"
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

    BannerOverlay() = default;
    ~BannerOverlay() override { *link_ = nullptr; }

    // Reaches this banner for as long as it exists, and then nothing: the banner's handle keeps
    // it, since the banner ends with the persistent scene, which can be before the handle.
    std::shared_ptr<BannerOverlay*> link() const { return link_; }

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
    std::shared_ptr<BannerOverlay*> link_ = std::make_shared<BannerOverlay*>(this);
};

}  // namespace platform
