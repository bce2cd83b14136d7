#pragma once

#include <memory>

#include "platform/BannerView.hpp"
#include "platform/InstalledService.hpp"
#include "platform/InterstitialAd.hpp"
#include "platform/Secret.hpp"

namespace platform {

// The banner-and-interstitial advertising SDK as the game sees it. Called on the main thread only.
class BannerAdsSdk : public InstalledService<BannerAdsSdk> {
  public:
    enum class AdPosition { Top, Bottom };

    virtual ~BannerAdsSdk() = default;

    virtual void Initialize(const Secret& appId) = 0;
    // A banner of the SDK's standard size for the ad unit, at that edge of the screen, not loaded.
    virtual std::unique_ptr<BannerView> CreateBanner(const Secret& adUnitId,
                                                     AdPosition position) = 0;
    // An interstitial for the ad unit, not loaded.
    virtual std::unique_ptr<InterstitialAd> CreateInterstitial(const Secret& adUnitId) = 0;
};

}  // namespace platform
