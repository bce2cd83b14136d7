#pragma once

#include "engine/Scene.hpp"

namespace scenes {

// The scene the sample's "Next" button leads to: a message read from the data folder
// ("Sample/Message") and a button "Back".
class SecondScene {
  public:
    static constexpr const char* kName = "Second";
    static void Build(engine::Scene& scene);
};

}  // namespace scenes
