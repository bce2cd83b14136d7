#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "engine/Component.hpp"
#include "platform/BannerView.hpp"
#include "platform/InterstitialAd.hpp"
#include "platform/RewardedVideoSdk.hpp"
#include "platform/Secret.hpp"
#include "shell/AdRewardReceiver.hpp"
#include "shell/AdsType.hpp"

namespace shell {

// The game's one advertising object: rewarded videos that pay a reward when watched to the end,
// the banner along the bottom edge and the interstitial. Made once per process with the other
// services and kept across scenes; screens reach it through `instance`. It talks to the installed
// RewardedVideoSdk and BannerAdsSdk; with none installed, videos fail and nothing appears.
//
// Cash and double-points rewards are paid here. The other rewards go to the screen that
// registered for their type (AdRewardReceiver) in the scene that is loaded when the video closes.
class AdsZun : public engine::Component {
  public:
    using VideoResult = platform::RewardedVideoSdk::Result;

    static AdsZun* instance;
    // The reward type of the last video asked for: it decides what a finished video pays.
    static AdsType lastAdType;

    // The placement of the last video asked for.
    std::string zona;
    // Set in the scene to ignore every ShowAd.
    bool debug_no_ads = false;
    std::unique_ptr<platform::BannerView> bannerView;
    std::unique_ptr<platform::InterstitialAd> interstitial;
    platform::Secret adUnitId;
    platform::Secret adUnitIdInterstitial;
    // Interstitial requests so far, up to 1: the first request of the process only counts.
    int contador = 0;

    // Shows a rewarded video for the placement ("" for the default one); its result goes to
    // AdCallbackhandler.
    void ShowAd(const std::string& placement, AdsType type);
    // Pays the reward of lastAdType when the video was watched to the end.
    void AdCallbackhandler(VideoResult result);
    // Shows a rewarded video whose result, whatever it is, goes to `callback` alone: nothing is
    // paid and no event is sent here. A video that cannot be shown fails at once, inside this call.
    void VideoPorItem(const std::string& placement, AdsType type,
                      std::function<void(VideoResult)> callback);
    void RequestBanner();
    void RequestInterstitial();
    void MostrarBanner();
    void OcultarBanner();
    // Counts the request; from the second request of the process on, shows the interstitial.
    void Mostrarinterstitial();

    // A screen takes the rewards of these types while it is registered. With several screens
    // registered for a type, the one that registered first takes it. Registering again replaces
    // the receiver's types.
    static void RegisterReceiver(AdRewardReceiver& receiver, std::initializer_list<AdsType> types);
    static void UnregisterReceiver(AdRewardReceiver& receiver);
    // The screen that takes rewards of this type now; nullptr when there is none.
    static AdRewardReceiver* ReceiverFor(AdsType type);

    // The process state, as at start-up.
    static void ResetProcessState();

  protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace shell
