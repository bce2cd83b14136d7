#pragma once

#include "engine/Scene.hpp"

namespace scenes {

// The first screen until the game's own screens exist: a title, a line in each of the scripts the
// game must render (Latin, Greek, Chinese, Japanese, Korean) and a button "Next" that loads the
// second sample scene. It exercises the front-end's text and the automation driver.
class SampleScene {
  public:
    static constexpr const char* kName = "Sample";
    static void Build(engine::Scene& scene);
};

}  // namespace scenes
