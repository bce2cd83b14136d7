#pragma once

namespace platform {

// One full-screen interstitial of the banner-and-interstitial SDK. It can be shown once it has
// loaded; a show before that, or after a failed load, does nothing.
class InterstitialAd {
  public:
    virtual ~InterstitialAd() = default;

    // Loads the interstitial with an empty ad request.
    virtual void LoadAd() = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
};

}  // namespace platform
