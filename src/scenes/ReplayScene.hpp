#pragma once

#include <functional>
#include <memory>

#include "match/MatchRecording.hpp"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace scenes {

class ReplayViewer;

// The replay viewer on a screen of its own (`tovenyx replay --watch`), and the same controls
// over any screen (the result screen's "watch the goals").
class ReplayScene {
  public:
    static constexpr const char* kName = "Replay";
    // The recording the scene plays; set before it loads.
    static inline std::shared_ptr<const match::MatchRecording> recording;

    static void Build(engine::Scene& scene);

    // The viewer's canvas "CanvasReplay" over everything else of the scene, playing recording.
    static ReplayViewer& Add(engine::Scene& scene,
                             std::shared_ptr<const match::MatchRecording> recording,
                             bool goalsOnly);
};

}  // namespace scenes
