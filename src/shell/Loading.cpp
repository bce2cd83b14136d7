/*
 * Runs the start-up scene as coroutines that hand over through loadOp. While it is null,
 * FillWhileWaiting moves the bar by the clock; EsperaUnSeg sets it after the wait and starts
 * UpdateProgressBar, which follows the load instead. Both draw through Show. The social network's
 * start runs beside them, and no coroutine here waits for its callbacks.
 */
#include "shell/Loading.hpp"

#include <algorithm>
#include <string>

#include "engine/Engine.hpp"
#include "engine/Prefs.hpp"
#include "engine/SceneManager.hpp"
#include "engine/Time.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Slider.hpp"
#include "platform/SocialSdk.hpp"
#include "profile/PrefsKeys.hpp"
#include "shell/FacebookFacade.hpp"
#include "shell/I18NDictionary.hpp"

namespace shell {

bool Loading::IsNameSelected() {
    return !engine::Prefs::GetString(profile::PrefsKeys::kUserName).empty();
}

void Loading::Start() {
    // Taken before the coroutines start, since FillWhileWaiting measures the wait from it.
    startedAt_ = engine::Time::time();
    StartCoroutine(EsperaUnSeg());
    StartCoroutine(FillWhileWaiting());
    I18NDictionary::InitXML();
    PrepareFacebook();
}

void Loading::PrepareFacebook() {
    const auto sdk = platform::SocialSdk::Installed();
    if (sdk == nullptr) {
        return;
    }
    if (sdk->IsInitialized()) {
        InitCallback();
        return;
    }
    sdk->Init(&Loading::InitCallback, &Loading::OnHideUnity);
}

void Loading::InitCallback() {
    // Looked up and checked afresh, as this is reached both directly and as Init's callback;
    // unless the SDK reports itself initialized, nothing is activated.
    const auto sdk = platform::SocialSdk::Installed();
    if (sdk == nullptr || !sdk->IsInitialized()) {
        return;
    }
    sdk->ActivateApp();
    // Read here as well as on a later start-up: the link a game is opened with comes with its
    // first start, when the network is not ready yet.
    if (FacebookFacade::instance != nullptr) {
        FacebookFacade::instance->ProcessDeepLinks();
    }
}

void Loading::OnHideUnity(bool shown) {
    if (engine::Engine::HasCurrent()) {
        engine::Engine::Current().clock().SetTimeScale(shown ? 1.0 : 0.0);
    }
}

engine::Routine Loading::EsperaUnSeg() {
    co_await engine::WaitForSeconds{kWaitSeconds};
    loadOp = engine::Engine::Current().scenes().LoadSceneAsync(IsNameSelected() ? kHomeScene
                                                                                : kRegisterScene);
    Show(kWaitShare);
    StartCoroutine(UpdateProgressBar());
}

engine::Routine Loading::FillWhileWaiting() {
    while (loadOp == nullptr) {
        const float waited = (engine::Time::time() - startedAt_) / kWaitSeconds;
        // Half a second in, this is 0.9 * 0.5 = 0.45, shown as 45%. The clamp keeps a late frame
        // from running into the load's share.
        Show(kWaitShare * std::clamp(waited, 0.0F, 1.0F));
        co_await engine::WaitForEndOfFrame{};
    }
}

void Loading::Show(float done) {
    // Without a slider the label is left alone too, since its number is read back from the slider.
    if (progressBarSlider == nullptr) {
        return;
    }
    progressBarSlider->SetValue(done);
    if (progress != nullptr) {
        // Truncated, but not by a float's last bit: nine tenths is 90%, not 89%.
        progress->text =
            std::to_string(static_cast<int>(progressBarSlider->value() * 100.0F + 1e-3F)) + "%";
    }
}

engine::Routine Loading::UpdateProgressBar() {
    while (loadOp != nullptr) {
        const float done = loadOp->progress;
        if (done >= 1.0F) {
            if (progressBarSlider != nullptr) {
                progressBarSlider->SetValue(1.0F);
            }
            break;
        }
        // Maps the load onto the last tenth: at progress 0.5 the bar stands at 0.9 + 0.1 * 0.5 =
        // 0.95.
        Show(kWaitShare + (1.0F - kWaitShare) * done);
        co_await engine::WaitForEndOfFrame{};
    }
}

}  // namespace shell
