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

// The start-up scene's controller: it loads the translation tables, waits a second and then
// loads the home screen, or the registration screen while no user name is stored, showing how
// far the load has come on a bar and in per cent.
class Loading : public engine::Component {
  public:
    static constexpr const char* kRegisterScene = "Register";
    static constexpr const char* kHomeScene = "Home";
    static constexpr float kWaitSeconds = 1.0F;

    engine::Label* progress = nullptr;
    engine::Slider* progressBarSlider = nullptr;
    std::shared_ptr<engine::AsyncOperation> loadOp;

    // A stored "user_name" that is not empty.
    static bool IsNameSelected();

    engine::Routine EsperaUnSeg();
    engine::Routine UpdateProgressBar();

  protected:
    void Start() override;
};

}  // namespace shell
