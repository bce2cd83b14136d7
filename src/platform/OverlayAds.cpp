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

// The overlay of the running engine's persistent scene, made there when it is missing; nullptr
// with no engine running.
template <class Overlay, class Build>
Overlay* Persistent(Build build) {
    if (!engine::Engine::HasCurrent()) {
        return nullptr;
    }
    engine::Scene& scene = engine::Engine::Current().scenes().persistentScene();
    if (Overlay* found = scene.FindObjectOfType<Overlay>(true)) {
        return found;
    }
    return &build(scene);
}

class OverlayBanner : public BannerView {
  public:
    OverlayBanner(bool enabled, Translate translate, bool atTop)
        : enabled_(enabled), translate_(std::move(translate)), atTop_(atTop) {}

    void LoadAd() override {
        loaded_ = enabled_ && !destroyed_;
        if (!loaded_) {
            engine::Log::Info("The banner did not load: adverts are off");
        }
    }
    void Show() override {
        if (!loaded_) {
            return;
        }
        if (*banner_ == nullptr) {
            BannerOverlay* made = Persistent<BannerOverlay>([this](engine::Scene & scene) -> auto& {
                return BannerOverlay::Build(scene, translate_, atTop_);
            });
            if (made == nullptr) {
                return;
            }
            banner_ = made->link();
        }
        (*banner_)->Show();
    }
    void Hide() override {
        if (*banner_ != nullptr) {
            (*banner_)->Hide();
        }
    }
    void Destroy() override {
        destroyed_ = true;
        loaded_ = false;
        if (*banner_ != nullptr) {
            engine::GameObject::Destroy((*banner_)->gameObject());
        }
    }

  private:
    bool enabled_;
    Translate translate_;
    bool atTop_;
    bool loaded_ = false;
    bool destroyed_ = false;
    std::shared_ptr<BannerOverlay*> banner_ = std::make_shared<BannerOverlay*>(nullptr);
};

class OverlayInterstitial : public InterstitialAd {
  public:
    OverlayInterstitial(bool enabled, Translate translate, std::shared_ptr<TipRotation> tips)
        : enabled_(enabled), translate_(std::move(translate)), tips_(std::move(tips)) {}

    void LoadAd() override {
        loaded_ = enabled_;
        if (!loaded_) {
            engine::Log::Info("The interstitial did not load: adverts are off");
        }
    }
    bool IsLoaded() const override { return loaded_; }
    void Show() override {
        if (!loaded_) {
            return;
        }
        if (InterstitialOverlay* card =
                Persistent<InterstitialOverlay>([this](engine::Scene & scene) -> auto& {
                    return InterstitialOverlay::Build(scene, translate_);
                })) {
            loaded_ = false;
            card->Present(tips_->Next());
        }
    }

  private:
    bool enabled_;
    Translate translate_;
    std::shared_ptr<TipRotation> tips_;
    bool loaded_ = false;
};

}  // namespace

OverlayAds::OverlayAds(Options options, Translate translate)
    : options_(options), translate_(std::move(translate)) {}

void OverlayAds::Initialize(const Secret& /*gameId*/, bool /*testMode*/) {
    videosReady_ = true;
}

void OverlayAds::Show(const std::string& placement, std::function<void(Result)> onClose) {
    if (!options_.enabled || !videosReady_) {
        engine::Log::Info(
            "The video for \"" + placement + "\" failed: " +
            (options_.enabled ? "the video service is not started" : "adverts are off"));
        onClose(Result::Failed);
        return;
    }
    VideoOverlay* overlay = Persistent<VideoOverlay>([this](engine::Scene & scene) -> auto& {
        return VideoOverlay::Build(scene, translate_);
    });
    if (overlay == nullptr || overlay->IsShowing()) {
        engine::Log::Info("The video for \"" + placement + "\" failed: another video is showing");
        onClose(Result::Failed);
        return;
    }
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
    return std::make_unique<OverlayInterstitial>(options_.enabled && bannersReady_, translate_,
                                                 interstitialTips_);
}

}  // namespace platform
