#pragma once

#include <memory>

#include "engine/Component.hpp"
#include "engine/Routine.hpp"

namespace engine {
class Label;
class Slider;
struct AsyncOperation;
}  // namespace engine

namespace shell {

// The start-up scene's controller: it loads the translation tables, starts the social network,
// waits a second and then loads the home screen, or the registration screen while no user name
// is stored. The bar and the per cent show the whole way to the next screen: the second of
// waiting fills the first kWaitShare of the bar, the load the rest, so that the bar never sits
// still while the player waits.
class Loading : public engine::Component {
  public:
    static constexpr const char* kRegisterScene = "Register";
    static constexpr const char* kHomeScene = "Home";
    static constexpr float kWaitSeconds = 1.0F;
    static constexpr float kWaitShare = 0.9F;

    engine::Label* progress = nullptr;
    engine::Slider* progressBarSlider = nullptr;
    std::shared_ptr<engine::AsyncOperation> loadOp;

    // A stored "user_name" that is not empty.
    static bool IsNameSelected();

    // Starts the social network, or, when it already runs, tells it the game came to the front
    // and reads the link the game was opened with.
    static void PrepareFacebook();
    // The social network is ready: the same as when it already ran.
    static void InitCallback();
    // While the social network's own screens cover the game, the game's time stands still.
    static void OnHideUnity(bool shown);

    engine::Routine EsperaUnSeg();
    engine::Routine UpdateProgressBar();

  protected:
    void Start() override;

  private:
    // Fills the bar with the second of waiting, until the load starts.
    engine::Routine FillWhileWaiting();
    // Sets the bar to `done` (0 to 1) and the per cent to match, truncated.
    void Show(float done);

    float startedAt_ = 0.0F;
};

}  // namespace shell
