#pragma once

#include <memory>
#include <string>

#include "platform/BannerAdsSdk.hpp"
#include "platform/OverlayWidgets.hpp"
#include "platform/RewardedVideoSdk.hpp"
#include "platform/TipRotation.hpp"

namespace platform {

// The advertising services of this desktop, where no advertising network exists: the game's own
// overlays in the persistent scene of the running engine, made when first needed. A rewarded
// video is a VideoOverlay, the banner a BannerOverlay with the game's tips, the interstitial an
// InterstitialOverlay. With adverts switched off every video fails at once and neither the
// banner nor the interstitial ever loads.
class OverlayAds : public RewardedVideoSdk, public BannerAdsSdk {
  public:
    struct Options {
        bool enabled = true;
        int videoSeconds = 5;
    };

    OverlayAds(Options options, Translate translate);

    void Initialize(const Secret& gameId, bool testMode) override;
    // A video asked for before Initialize, while another is on screen, or with adverts off
    // fails at once.
    void Show(const std::string& placement, std::function<void(Result)> onClose) override;

    void Initialize(const Secret& appId) override;
    // A loaded banner stays hidden until it is shown.
    std::unique_ptr<BannerView> CreateBanner(const Secret& adUnitId, AdPosition position) override;
    // A shown interstitial is spent: it shows again only after another load.
    std::unique_ptr<InterstitialAd> CreateInterstitial(const Secret& adUnitId) override;

  private:
    Options options_;
    Translate translate_;
    bool videosReady_ = false;
    bool bannersReady_ = false;
    // Shared by every interstitial of the process, so that each shows the next tip.
    std::shared_ptr<TipRotation> interstitialTips_ = std::make_shared<TipRotation>(4);
};

}  // namespace platform
