#pragma once

#include "engine/Component.hpp"

namespace shell {

// Keeps its root object alive across scene changes, as the home screens' music, which plays on
// from one of them to the next.
class DontDestroy : public engine::Component {
  protected:
    void Awake() override;
};

}  // namespace shell
