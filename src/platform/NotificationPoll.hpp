#pragma once

#include "engine/Component.hpp"

namespace platform {

// Lets the installed local-notification service show the notifications that have come due: on
// its first frame, then every kIntervalSeconds of real time. A notification shows up to that
// long after its time, which a reminder of a season's end can afford; checking every frame
// would read the pending list dozens of times a second for nothing. Lives on the services
// object that outlasts every scene.
class NotificationPoll : public engine::Component {
  public:
    static constexpr float kIntervalSeconds = 15.0f;

  protected:
    void Update() override;

  private:
    // Real time never runs below zero, so the first frame is always due.
    float nextPoll_ = 0.0f;
};

}  // namespace platform
