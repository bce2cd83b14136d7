/*
 * Serves the advert interfaces with overlays drawn in the running engine's persistent scene.
 * Persistent finds or builds an overlay, and the banner and interstitial handles hold it through
 * an OverlayRef, which reads as null once the overlay is gone, so a handle may outlive the scene.
 * The two Initialize overloads set separate flags: the video flag is checked at every Show, while
 * the banner flag is read when a handle is created. A handle created before that flag is set
 * therefore stays disabled.
 */
#include "platform/OverlayAds.hpp"

#include <utility>

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/Scene.hpp"
#include "engine/SceneManager.hpp"
#include "platform/BannerOverlay.hpp"
#include "platform/InterstitialOverlay.hpp"
#include "platform/VideoOverlay.hpp"

namespace platform {

namespace {

// The overlay of the running engine's persistent scene, made there when it is missing; none with
// no engine running.
template <class Overlay, class Build>
OverlayRef<Overlay> Persistent(Build build) {
    if (!engine::Engine::HasCurrent()) {
        return {};
    }
    engine::Scene& scene = engine::Engine::Current().scenes().persistentScene();
    // The true takes in inactive objects. A hidden overlay is inactive, so without it the search
    // would miss the existing one and another would be built.
    if (Overlay* found = scene.FindObjectOfType<Overlay>(true)) {
        return OverlayRef(*found);
    }
    return OverlayRef(build(scene));
}

class OverlayBanner : public BannerView {
  public:
    OverlayBanner(bool enabled, Translate translate, bool atTop)
        : enabled_(enabled), translate_(std::move(translate)), atTop_(atTop) {}

    // Loading makes the strip, hidden, so that it is ready the moment it is shown.
    void LoadAd() override {
        // destroyed_ is never reset, so a destroyed banner cannot be loaded again through the same
        // handle.
        loaded_ = enabled_ && !destroyed_;
        if (!loaded_) {
            engine::Log::Info("The banner did not load: adverts are off");
            return;
        }
        // Null here means never built, or gone with its scene; in both cases an overlay is fetched
        // anew. A repeated load otherwise keeps the one it has. The texts and position given here
        // count only when the overlay is built, not when one is found.
        if (banner_.get() == nullptr) {
            banner_ = Persistent<BannerOverlay>([this](engine::Scene & scene) -> auto& {
                return BannerOverlay::Build(scene, translate_, atTop_);
            });
        }
    }
    void Show() override {
        if (BannerOverlay* banner = banner_.get(); loaded_ && banner != nullptr) {
            banner->Show();
        }
    }
    void Hide() override {
        if (BannerOverlay* banner = banner_.get()) {
            banner->Hide();
        }
    }
    void Destroy() override {
        // With both flags changed, a later Show does nothing and a later LoadAd is refused,
        // whether or not the object has already been removed.
        destroyed_ = true;
        loaded_ = false;
        if (BannerOverlay* banner = banner_.get()) {
            engine::GameObject::Destroy(banner->gameObject());
        }
    }

  private:
    bool enabled_;
    Translate translate_;
    bool atTop_;
    bool loaded_ = false;
    bool destroyed_ = false;
    OverlayRef<BannerOverlay> banner_;
};

class OverlayInterstitial : public InterstitialAd {
  public:
    OverlayInterstitial(bool enabled, Translate translate, std::shared_ptr<TipRotation> tips)
        : enabled_(enabled), translate_(std::move(translate)), tips_(std::move(tips)) {}

    // Loading makes the card, hidden, so that it is ready the moment it is shown.
    void LoadAd() override {
        // Cleared first, so that a load that fails leaves IsLoaded false even if an earlier load
        // was still unspent.
        loaded_ = false;
        if (!enabled_) {
            engine::Log::Info("The interstitial did not load: adverts are off");
            return;
        }
        // The scene is searched on each load, so a card lost with its scene is replaced, and
        // several handles share one card.
        card_ = Persistent<InterstitialOverlay>([this](engine::Scene & scene) -> auto& {
            return InterstitialOverlay::Build(scene, translate_);
        });
        loaded_ = card_.get() != nullptr;
    }
    bool IsLoaded() const override { return loaded_; }
    void Show() override {
        // A load is spent by one show.
        if (InterstitialOverlay* card = card_.get(); loaded_ && card != nullptr) {
            loaded_ = false;
            // The next tip is taken only when the card really goes up, so a refused show skips
            // none.
            card->Present(tips_->Next());
        }
    }

  private:
    bool enabled_;
    Translate translate_;
    std::shared_ptr<TipRotation> tips_;
    bool loaded_ = false;
    OverlayRef<InterstitialOverlay> card_;
};

}  // namespace

OverlayAds::OverlayAds(Options options, Translate translate)
    : options_(options), translate_(std::move(translate)) {}

void OverlayAds::Initialize(const Secret& /*gameId*/, bool /*testMode*/) {
    videosReady_ = true;
}

void OverlayAds::Show(const std::string& placement, std::function<void(Result)> onClose) {
    // On failure onClose runs before Show returns, so the caller must be ready for its result by
    // then. It is called without a check and must not be empty.
    if (!options_.enabled || !videosReady_) {
        engine::Log::Info(
            "The video for \"" + placement + "\" failed: " +
            (options_.enabled ? "the video service is not started" : "adverts are off"));
        onClose(Result::Failed);
        return;
    }
    // No pointer is kept between calls: the overlay is looked up each time and is null only when
    // no engine is running.
    VideoOverlay* overlay = Persistent<VideoOverlay>([this](engine::Scene & scene) -> auto& {
                                return VideoOverlay::Build(scene, translate_);
                            }).get();
    // All placements share one overlay. A request during a video is refused, which leaves the
    // running video and its callback untouched.
    if (overlay == nullptr || overlay->IsShowing()) {
        engine::Log::Info("The video for \"" + placement + "\" failed: " +
                          (overlay == nullptr ? "no game is running" : "another video is showing"));
        onClose(Result::Failed);
        return;
    }
    // From here the callback belongs to the overlay; nothing in this function calls it after a
    // successful start.
    overlay->Play(placement, static_cast<float>(options_.videoSeconds), std::move(onClose));
}

void OverlayAds::Initialize(const Secret& /*appId*/) {
    bannersReady_ = true;
}

std::unique_ptr<BannerView> OverlayAds::CreateBanner(const Secret& /*adUnitId*/,
                                                     AdPosition position) {
    return std::make_unique<OverlayBanner>(options_.enabled && bannersReady_, translate_,
                                           position == AdPosition::Top);
}

std::unique_ptr<InterstitialAd> OverlayAds::CreateInterstitial(const Secret& /*adUnitId*/) {
    // Every handle gets the same rotation, so two interstitials created one after the other
    // continue through the tips instead of each starting over.
    return std::make_unique<OverlayInterstitial>(options_.enabled && bannersReady_, translate_,
                                                 interstitialTips_);
}

}  // namespace platform
