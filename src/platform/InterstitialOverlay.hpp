#pragma once

#include <string>

#include "engine/Component.hpp"
#include "engine/Scene.hpp"
#include "engine/ui/Label.hpp"
#include "platform/GameTimeHold.hpp"
#include "platform/OverlayRef.hpp"
#include "platform/OverlayWidgets.hpp"

namespace platform {

// The interstitial of the advertising stand-in: a full-screen card of the game's own with one of
// its tips, on screen until the player closes it (its button, or Escape). Game time stands still
// while it shows. Lives in the persistent scene, above every scene's canvases.
class InterstitialOverlay : public engine::Component {
  public:
    static constexpr int kSortingOrder = 1001;

    engine::Label* adText = nullptr;
    engine::Label* heading = nullptr;
    engine::Label* message = nullptr;
    engine::Label* closeText = nullptr;
    Translate translate;
    Lifeline lifeline;

    // Makes the card, hidden, as "interstitial" in the scene.
    static InterstitialOverlay& Build(engine::Scene& scene, Translate translate);

    // Puts the card on screen with the tip of this key.
    void Present(const std::string& tipKey);
    bool IsShowing() const;
    // The player's control.
    void CloseInterstitial();

  protected:
    void Update() override;

  private:
    GameTimeHold hold_;
};

}  // namespace platform
