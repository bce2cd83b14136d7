#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "match/MatchRecording.hpp"
#include "match/MatchReplayer.hpp"

namespace engine {
class Engine;
class SceneManager;
}  // namespace engine

namespace match {

class MatchTickLog;

// A recording played again in an engine of its own, a frame at a time: from a fresh engine with
// the recorded seed, clocks, mode and profile, every frame's time step, input and presses, each
// tick compared with the recorded one as it comes. The engine is made current while it is made;
// whoever plays it beside another engine makes it current for each call.
class ReplaySession {
  public:
    using SceneRegistration = MatchReplayer::SceneRegistration;

    // Throws MatchRecording::Error when the recording does not fit this game (a scene it does
    // not have), and whatever the game throws when its data cannot be read. The recording must
    // outlive the session.
    // shownWith: saved values that change only the picture (the watcher's display settings),
    // written over the recorded profile.
    ReplaySession(const MatchRecording& recording, SceneRegistration registerScenes,
                  std::map<std::string, std::int32_t> shownWith = {});
    ~ReplaySession();
    ReplaySession(const ReplaySession&) = delete;
    ReplaySession& operator=(const ReplaySession&) = delete;

    // Plays the next recorded frame; false when none is left.
    bool Step();
    // Goes back to before the first frame, in a fresh engine.
    void Restart();
    // Plays up to the given number of frames, from the start again when it is behind: a jump.
    // Only the last `seen` frames keep the picture up to date (animation, cameras, trails), which
    // the match never reads, so that the rest plays as fast as a headless match.
    void PlayTo(std::size_t frame, std::size_t seen);

    // Frames played since the start.
    std::size_t framesPlayed() const { return next_; }
    std::size_t frameCount() const { return recording_.frames.size(); }
    engine::Engine& engine() { return *engine_; }
    // The comparison so far; once the frames are over, also a recorded tick never reached.
    const MatchReplayer::Result& result() const { return result_; }
    // The tick the active match has run to and its checksum as replayed and as recorded; 0 for
    // all three when no match runs.
    struct TickNow {
        std::uint64_t tick = 0;
        std::uint64_t replayed = 0;
        std::uint64_t recorded = 0;
    };
    TickNow tickNow() const;

  private:
    void Start();
    void OnTick(const MatchRecording::Tick& tick);

    const MatchRecording& recording_;
    SceneRegistration registerScenes_;
    std::map<std::string, std::int32_t> shownWith_;
    MatchReplayer::Result result_;
    // Recorded ticks matched so far.
    std::size_t matched_ = 0;
    std::size_t next_ = 0;
    bool holdBots_ = false;
    // Whether the current match's end has been seen, so that its statistics are taken once.
    bool endSeen_ = false;
    // Before the engine, so that it outlives the simulations it watches.
    std::unique_ptr<MatchTickLog> log_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace match
