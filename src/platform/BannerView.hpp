#pragma once

namespace platform {

// One banner of the banner-and-interstitial SDK. A banner shows once it has loaded; until then,
// and when loading fails, it simply does not appear.
class BannerView {
  public:
    virtual ~BannerView() = default;

    // Loads the banner with an empty ad request.
    virtual void LoadAd() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Takes the banner off the screen for good.
    virtual void Destroy() = 0;
};

}  // namespace platform
