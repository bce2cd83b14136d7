#pragma once

#include "engine/Component.hpp"

namespace shell {

// Start-up component that starts install attribution on its first frame, with the developer key
// and the store identifier from the settings; the SDK's callbacks go to this component's object.
class AttributionStart : public engine::Component {
  protected:
    void Start() override;
};

}  // namespace shell
