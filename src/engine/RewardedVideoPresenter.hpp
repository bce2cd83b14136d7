#pragma once

#include <string>

#include "engine/Engine.hpp"
#include "engine/Scene.hpp"

namespace engine {

// Whatever shows the player a rewarded video. The advertising stand-in puts a component with
// this interface on its overlay; the automation driver answers the video on screen through it,
// just as a player watching to the end, closing early or losing the connection would.
class RewardedVideoPresenter {
  public:
    enum class Result { Finished, Skipped, Failed };

    virtual ~RewardedVideoPresenter() = default;

    // True while a video is on screen and waiting for its result.
    virtual bool IsShowing() const = 0;
    // The placement of the video on screen ("" for the default placement).
    virtual std::string placement() const = 0;
    // Closes the video on screen with this result and reports it to whoever asked for it.
    virtual void Answer(Result result) = 0;

    // The presenter of the running engine that is showing a video: the persistent objects are
    // searched first, since that is where the advertising object lives, then the active scene.
    static RewardedVideoPresenter* Showing() {
        auto& scenes = Engine::Current().scenes();
        for (Scene* scene : {&scenes.persistentScene(), scenes.activeScene()}) {
            if (scene == nullptr) {
                continue;
            }
            for (auto* presenter : scene->FindObjectsOfType<RewardedVideoPresenter>()) {
                if (presenter->IsShowing()) {
                    return presenter;
                }
            }
        }
        return nullptr;
    }
};

}  // namespace engine
