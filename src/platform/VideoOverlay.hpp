#pragma once

#include <functional>
#include <string>

#include "engine/Component.hpp"
#include "engine/RewardedVideoPresenter.hpp"
#include "engine/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "platform/GameTimeHold.hpp"
#include "platform/OverlayRef.hpp"
#include "platform/OverlayWidgets.hpp"

namespace platform {

// The rewarded "video" of the advertising stand-in: a full-screen card of the game's own that
// plays for a few seconds of real time (a ball rolling over a strip of pitch, a bar filling up).
// After the first second it can be skipped, which pays nothing; once it has run it can be closed,
// which counts as watched to the end. Escape does what the control on screen does. Game time
// stands still while it shows. Lives in the persistent scene, above every other canvas.
class VideoOverlay : public engine::Component, public engine::RewardedVideoPresenter {
  public:
    // How long the skip control stays away.
    static constexpr float kSkipAfterSeconds = 1.0F;
    static constexpr int kSortingOrder = 1002;

    // The card's parts, set by Build.
    engine::Label* adText = nullptr;
    engine::Label* message = nullptr;
    engine::Label* countdownText = nullptr;
    engine::Image* progressBar = nullptr;
    engine::GameObject* ball = nullptr;
    engine::Button* skipButton = nullptr;
    engine::Button* closeButton = nullptr;
    Translate translate;
    Lifeline lifeline;

    // Makes the overlay, hidden, as "rewardedVideo" in the scene.
    static VideoOverlay& Build(engine::Scene& scene, Translate translate);

    // Puts the card on screen for `seconds`; `onClose` gets the result when it closes.
    void Play(const std::string& placement, float seconds, std::function<void(Result)> onClose);
    // The player's controls.
    void SkipVideo();
    void CloseVideo();

    bool IsShowing() const override;
    std::string placement() const override { return placement_; }
    void Answer(Result result) override;

    float elapsed() const { return elapsed_; }

  protected:
    void Update() override;

  private:
    void Refresh();

    std::string placement_;
    float seconds_ = 0.0F;
    float elapsed_ = 0.0F;
    std::function<void(Result)> onClose_;
    GameTimeHold hold_;
};

}  // namespace platform
