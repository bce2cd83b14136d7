/*
 * Runs the start-up as two chained coroutines that share loadOp. The first waits, stores the scene
 * load there and starts the second, which polls it once a frame until it reports 1. That order
 * matters, since a null loadOp ends the polling at once.
 */
#include "shell/Loading.hpp"

#include <string>

#include "engine/Engine.hpp"
#include "engine/Prefs.hpp"
#include "engine/SceneManager.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Slider.hpp"
#include "profile/PrefsKeys.hpp"
#include "shell/I18NDictionary.hpp"

namespace shell {

bool Loading::IsNameSelected() {
    return !engine::Prefs::GetString(profile::PrefsKeys::kUserName).empty();
}

void Loading::Start() {
    StartCoroutine(EsperaUnSeg());
    I18NDictionary::InitXML();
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
            // The figure is read back from the bar, so without a bar the label stays at "0%". The
            // cast drops the fraction: 0.459 shows as "45%".
            progress->text =
                std::to_string(static_cast<int>(progressBarSlider->value() * 100.0F)) + "%";
        }
        co_await engine::WaitForEndOfFrame{};
    }
}

}  // namespace shell
