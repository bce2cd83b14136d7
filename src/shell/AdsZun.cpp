/*
 * Plays rewarded videos and pays for them, and holds one banner and one interstitial. ShowAd notes
 * the reward type in lastAdType and gives the SDK a callback; when the video closes,
 * AdCallbackhandler reads the type back and either pays the player's profile itself or hands the
 * reward to a screen from the register. The register is a list outside the object, so screens can
 * register whether or not the component exists yet. Awake has to copy the ad unit ids and
 * initialize the SDKs before Start asks for the banner and the interstitial.
 */
#include "shell/AdsZun.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "platform/BannerAdsSdk.hpp"
#include "platform/Settings.hpp"
#include "profile/ElementosDelUsuario.hpp"
#include "shell/AnalyticsZun.hpp"

namespace shell {

namespace {

struct Registration {
    // Not owned: the screen must unregister before it goes, which the destructor of
    // AdRewardReceiver sees to.
    AdRewardReceiver* receiver;
    std::vector<AdsType> types;
};

// In the order the screens registered.
std::vector<Registration>& Receivers() {
    static std::vector<Registration> receivers;
    return receivers;
}

const char* TypeName(AdsType type) {
    switch (type) {
        case AdsType::VIDEO:
            return "VIDEO";
        case AdsType::REWARD:
            return "REWARD";
        case AdsType::EXP:
            return "EXP";
        case AdsType::DOBLAR:
            return "DOBLAR";
        case AdsType::MEJORA:
            return "MEJORA";
        case AdsType::TRAGAPERRAS:
            return "TRAGAPERRAS";
        case AdsType::RETO:
            return "RETO";
        case AdsType::SECONDSKILL:
            return "SECONDSKILL";
        case AdsType::VIDEOCONTINUAR:
            return "VIDEOCONTINUAR";
    }
    // Reached only by a value outside the enumeration. The switch has no default, so a compiler
    // that warns about unhandled enumerators can point out a new type without a name.
    return "unknown";
}

}  // namespace

AdsZun* AdsZun::instance = nullptr;
AdsType AdsZun::lastAdType = AdsType::VIDEO;

// With debug_no_ads set, the call returns before zona and lastAdType change, so they still
// describe the previous video. With no service the caller gets no answer, only a log line, whereas
// VideoPorItem reports a failure.
void AdsZun::ShowAd(const std::string& placement, AdsType type) {
    if (debug_no_ads) {
        return;
    }
    zona = placement;
    lastAdType = type;
    const auto sdk = platform::RewardedVideoSdk::Installed();
    if (!sdk) {
        engine::Log::Warning("No rewarded-video service: the video for \"" + placement +
                             "\" is not shown");
        return;
    }
    // The object can end before the video closes (at the end of the process): the result then
    // goes to whichever advertising object is live.
    sdk->Show(placement, [](VideoResult result) {
        if (instance != nullptr) {
            instance->AdCallbackhandler(result);
        }
    });
}

void AdsZun::AdCallbackhandler(VideoResult result) {
    if (result != VideoResult::Finished) {
        return;
    }
    engine::Log::Info("Ad Finished. Rewarding player...");
    // Sent before the reward is chosen, so a video counts as watched even when it pays nothing or
    // no screen takes its reward.
    AnalyticsZun::VideoVisto();
    switch (lastAdType) {
        case AdsType::REWARD:
            profile::ElementosDelUsuario::SumaCash(1);
            return;
        case AdsType::EXP:
            profile::ElementosDelUsuario::SetDobleExperiencia(1);
            return;
        // Pays nothing. Returning here keeps it from the search for a receiver and the warning
        // that no screen takes it.
        case AdsType::VIDEO:
            return;
        case AdsType::DOBLAR:
        case AdsType::MEJORA:
        case AdsType::TRAGAPERRAS:
        case AdsType::RETO:
        case AdsType::SECONDSKILL:
        case AdsType::VIDEOCONTINUAR:
            break;
    }
    // Searched for only now, because the screen that asked may have left while the video played. A
    // MEJORA video, for example, goes to whichever registered screen lists MEJORA at this moment.
    AdRewardReceiver* receiver = ReceiverFor(lastAdType);
    if (receiver == nullptr) {
        engine::Log::Warning(std::string("No screen in this scene takes the ") +
                             TypeName(lastAdType) + " reward of the video for \"" + zona + "\"");
        return;
    }
    receiver->RecibirRecompensa(lastAdType);
}

// The callback may run before this call returns, so a caller must have its own state ready
// beforehand.
void AdsZun::VideoPorItem(const std::string& placement, AdsType type,
                          std::function<void(VideoResult)> callback) {
    zona = placement;
    lastAdType = type;
    const auto sdk = platform::RewardedVideoSdk::Installed();
    if (!sdk) {
        engine::Log::Warning("No rewarded-video service: the video for \"" + placement +
                             "\" is not shown");
        callback(VideoResult::Failed);
        return;
    }
    sdk->Show(placement, std::move(callback));
}

void AdsZun::RequestBanner() {
    const auto sdk = platform::BannerAdsSdk::Installed();
    if (!sdk) {
        return;
    }
    // The assignment frees a banner view held from an earlier request. The SDK may return none,
    // hence the test before loading.
    bannerView = sdk->CreateBanner(adUnitId, platform::BannerAdsSdk::AdPosition::Bottom);
    if (bannerView) {
        bannerView->LoadAd();
    }
}

void AdsZun::RequestInterstitial() {
    const auto sdk = platform::BannerAdsSdk::Installed();
    if (!sdk) {
        return;
    }
    interstitial = sdk->CreateInterstitial(adUnitIdInterstitial);
    if (interstitial) {
        interstitial->LoadAd();
    }
}

void AdsZun::MostrarBanner() {
    if (bannerView) {
        bannerView->Show();
    }
}

void AdsZun::OcultarBanner() {
    if (bannerView) {
        bannerView->Hide();
    }
}

void AdsZun::Mostrarinterstitial() {
    // The first call finds 0, raises it to 1 and returns; the second finds 1 and goes on to show.
    // The count then stays at 1, so later calls go on as well.
    if (contador != 1) {
        ++contador;
        return;
    }
    // An interstitial that has not finished loading is passed over, not waited for.
    if (interstitial && interstitial->IsLoaded()) {
        interstitial->Show();
    }
}

void AdsZun::RegisterReceiver(AdRewardReceiver& receiver, std::initializer_list<AdsType> types) {
    auto& receivers = Receivers();
    const auto found = std::find_if(receivers.begin(), receivers.end(),
                                    [&](const Registration& r) { return r.receiver == &receiver; });
    if (found != receivers.end()) {
        // Changed in place, so the screen keeps its position and with it its precedence: if two
        // screens take RETO and the first registers again with RETO, it still comes before the
        // second.
        found->types.assign(types);
        return;
    }
    receivers.push_back({&receiver, std::vector<AdsType>(types)});
}

void AdsZun::UnregisterReceiver(AdRewardReceiver& receiver) {
    // Matches by address and keeps the order of the rest, so precedence among the remaining
    // screens does not change. An unknown receiver is ignored.
    std::erase_if(Receivers(), [&](const Registration& r) { return r.receiver == &receiver; });
}

AdRewardReceiver* AdsZun::ReceiverFor(AdsType type) {
    for (const Registration& registration : Receivers()) {
        if (std::find(registration.types.begin(), registration.types.end(), type) !=
            registration.types.end()) {
            return registration.receiver;
        }
    }
    return nullptr;
}

void AdsZun::ResetProcessState() {
    // Only the reward type is reset here: receivers leave through UnregisterReceiver, and instance
    // is cleared by OnDestroy.
    lastAdType = AdsType::VIDEO;
}

void AdsZun::Awake() {
    // The newest object takes over, even if another is still alive; results of videos already open
    // then go to this one.
    instance = this;
    const platform::Settings::Advertising& settings = platform::Settings::Current().advertising;
    if (const auto videos = platform::RewardedVideoSdk::Installed()) {
        videos->Initialize(settings.rewardedVideoGameId, false);
    }
    adUnitId = settings.bannerAdUnitId;
    adUnitIdInterstitial = settings.interstitialAdUnitId;
    engine::GameObject::DontDestroyOnLoad(gameObject());
    if (const auto banners = platform::BannerAdsSdk::Installed()) {
        banners->Initialize(settings.bannerAppId);
    }
}

void AdsZun::Start() {
    RequestBanner();
    RequestInterstitial();
}

void AdsZun::OnDisable() {
    if (bannerView) {
        // The view is told to take itself down before the pointer is dropped; with the pointer
        // empty, MostrarBanner and OcultarBanner do nothing.
        bannerView->Destroy();
        bannerView.reset();
    }
}

void AdsZun::OnDestroy() {
    // A later object may have taken instance in its Awake; the test keeps the older one from
    // clearing it.
    if (instance == this) {
        instance = nullptr;
    }
}

}  // namespace shell
