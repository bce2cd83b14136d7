#pragma once

#include "engine/Component.hpp"

namespace platform {

// Moves the shared web client's transfers on once a frame, before the routines that await them
// resume. Lives on the services object that outlasts every scene.
class HttpClientPoll : public engine::Component {
  protected:
    void Update() override;
};

}  // namespace platform
