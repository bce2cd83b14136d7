#pragma once

#include <functional>
#include <string>

#include "engine/RewardedVideoPresenter.hpp"
#include "platform/InstalledService.hpp"
#include "platform/Secret.hpp"

namespace platform {

// The rewarded-video advertising SDK as the game sees it: videos are asked for by placement name
// and report how they ended when they close. Called on the main thread only.
class RewardedVideoSdk : public InstalledService<RewardedVideoSdk> {
  public:
    using Result = engine::RewardedVideoPresenter::Result;

    virtual ~RewardedVideoSdk() = default;

    virtual void Initialize(const Secret& gameId, bool testMode) = 0;
    // Shows a video for the placement ("" is the SDK's default placement). `onClose` runs once,
    // when the video closes; a video that cannot be shown fails at once, inside this call.
    virtual void Show(const std::string& placement, std::function<void(Result)> onClose) = 0;
};

}  // namespace platform
