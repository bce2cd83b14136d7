#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "match/MatchRecording.hpp"
#include "match/MatchTickLog.hpp"

namespace engine {
class Engine;
}

namespace match {

// Records a run for MatchReplayer: made before the first scene is loaded, it writes the seed, the
// mode and the stored profile the run starts from, then, for every frame it runs, the frame's
// time step and input, the buttons pressed in the match and each tick's input and checksum.
class MatchRecorder {
  public:
    // The stored values a match reads, directly or through the profile.
    static const std::vector<std::string>& ProfileKeys();

    MatchRecorder(engine::Engine& engine, std::ostream& out);

    // Snapshots the profile and the mode and seeds the engine's random source with seed.
    void Begin(const std::string& firstScene, std::uint64_t seed);
    // Snapshots the profile, the mode, the random source and the clocks in the middle of a run,
    // as firstScene is about to be built at the end of a frame: the recording starts with the
    // frame after, and changes nothing in the run.
    void BeginAsSceneComesIn(const std::string& firstScene);
    // Records what a script set up before the next frame (a scene to load, a saved value, the
    // next match's mode), which a replay must do at the same moment.
    void SetUp(const MatchRecording::SetUp& setUp);
    // Runs one engine frame and records it.
    void Frame(double realDeltaSeconds, const std::function<void()>& draw = {});

    // Frame in three steps, for a frame that more than one recorder records: before the engine's
    // frame, in its draw step, and after it.
    void BeforeFrame(double realDeltaSeconds);
    void FlushTicks() { log_.Flush(); }
    void AfterFrame();

  private:
    void HookButtons();
    void WriteHeader(MatchRecording& header);

    engine::Engine& engine_;
    // Shared with the buttons' listeners, which live as long as their scene.
    std::shared_ptr<std::ostream*> out_;
    MatchTickLog log_;
};

}  // namespace match
