#include "shell/Loading.hpp"

#include <string>

#include "engine/Engine.hpp"
#include "engine/Prefs.hpp"
#include "engine/SceneManager.hpp"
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
    StartCoroutine(EsperaUnSeg());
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
    if (progress != nullptr) {
        progress->text = "0%";
    }
    StartCoroutine(UpdateProgressBar());
}

engine::Routine Loading::UpdateProgressBar() {
    while (loadOp != nullptr) {
        const float done = loadOp->progress;
        if (progressBarSlider != nullptr) {
            progressBarSlider->SetValue(done);
        }
        if (done >= 1.0F) {
            break;
        }
        if (progress != nullptr && progressBarSlider != nullptr) {
            progress->text =
                std::to_string(static_cast<int>(progressBarSlider->value() * 100.0F)) + "%";
        }
        co_await engine::WaitForEndOfFrame{};
    }
}

}  // namespace shell
