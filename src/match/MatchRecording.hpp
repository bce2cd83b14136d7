#pragma once

#include <cstdint>
#include <iosfwd>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Clock.hpp"

namespace match {

// What makes a run of the game repeat exactly: the seed of the general random source, the
// mode and the stored profile it started from, every frame's time step with the input and the
// button presses the frame saw, and every tick's input record with the tick's checksum. Written
// as text, one line per frame, press and tick, so that a recording survives a crash up to its
// last line.
class MatchRecording {
  public:
    struct SetUp {
        enum class Kind { Scene, Int, Text, Players, Daily, SecondSkill, HoldBots, Weather };
        Kind kind = Kind::Scene;
        // The scene or the saved value's key.
        std::string name;
        std::string text;
        std::int32_t number = 0;
        friend bool operator==(const SetUp&, const SetUp&) = default;
    };
    struct Frame {
        double deltaTime = 0.0;
        // Real time since start-up when the frame began.
        double realTime = 0.0;
        float horizontal = 0.0F;
        float vertical = 0.0F;
        int touches = 0;
        bool space = false;
        // Paths of the buttons pressed in this frame.
        std::vector<std::string> presses;
        // What a script set up before this frame, in order: a scene loaded, a saved value
        // written, the next match's mode.
        std::vector<SetUp> setUps;
    };
    struct Tick {
        // Which match scene of the run, from 0; ticks count from 1 in each.
        int match = 0;
        std::uint64_t tick = 0;
        std::int64_t vertical = 0;
        std::int64_t horizontal = 0;
        int shoot = 0;
        std::uint64_t checksum = 0;
        friend bool operator==(const Tick&, const Tick&) = default;
    };

    class Error : public std::runtime_error {
      public:
        using std::runtime_error::runtime_error;
    };

    // The first line names the format's version. Version 2 changed the checksum's hash; version
    // 3 names the game that made it and where its clocks stood, so that a recording may start
    // in the middle of a run. Another format is refused, and so is a recording made by another
    // version of the game, whose matches may play differently.
    static constexpr const char* kMagicPrefix = "tovenyx-recording ";
    static constexpr int kVersion = 3;
    static constexpr const char* kMagic = "tovenyx-recording 3";
    static constexpr int kMaxPlayers = 4;

    std::uint64_t seed = 0;
    // The random source's state as the first scene came in, for a recording that starts in the
    // middle of a run; empty: the source starts from the seed.
    std::string randomState;
    // The same for the draws of what is only shown, so that a match kept from the middle of a
    // run is watched on the pitch and in the weather it was played in; empty: from the seed.
    std::string effectsRandomState;
    // The clocks as the first scene came in.
    engine::Clock::State clock;
    std::string firstScene;
    // The first scene comes in before the first frame, as it did in the middle of a run; a run
    // from its start loads its first scene at the end of its first frame.
    bool firstSceneIn = false;
    int numPlayers = 2;
    bool dailyChallenge = false;
    bool segundaHabilidad = false;
    bool noInterstitial = false;
    std::map<std::string, std::int32_t> ints;
    std::map<std::string, std::string> texts;
    std::vector<Frame> frames;
    std::vector<Tick> ticks;

    void WriteHeader(std::ostream& out) const;
    static void WriteFrame(std::ostream& out, const Frame& frame);
    static void WritePress(std::ostream& out, const std::string& path);
    // Written before the frame it comes before.
    static void WriteSetUp(std::ostream& out, const SetUp& setUp);
    static void WriteTick(std::ostream& out, const Tick& tick);
    // Throws Error in one line, naming the line at fault, for anything that is not such a
    // recording of this version of the game.
    static MatchRecording Read(std::istream& in);
};

}  // namespace match
