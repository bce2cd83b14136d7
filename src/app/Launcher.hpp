#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "app/Options.hpp"
#include "app/Script.hpp"
#include "engine/Engine.hpp"
#include "engine/FrameFunction.hpp"
#include "frontend/Frontend.hpp"
#include "match/MatchRecording.hpp"

namespace match {
class MatchRecorder;
}

namespace app {

// The process: reads the command line, opens the profile, makes the engine with the game's
// scenes and runs it in a window or headless, with or without a script. Returns the process exit
// code (see ExitCode).
class Launcher {
  public:
    static int Main(int argc, const char* const* argv);

    Launcher(std::ostream& out, std::ostream& err) : out_(out), err_(err) {}
    int Run(const Options& options);

  private:
    int Play(engine::Engine& engine, const Options& options, const std::optional<Script>& script,
             std::uint64_t seed);
    // Plays the loaded first scene headless or in a window, with or without a script.
    int PlayLoaded(engine::Engine& engine, const Options& options,
                   const std::optional<Script>& script, const engine::FrameFunction& frame);
    // Runs on the virtual clock of 1/60 s frames, each through `frame`: headless, or shown in a
    // window by PlayScriptInWindow.
    int RunHeadless(engine::Engine& engine, const Options& options,
                    const std::optional<Script>& script, engine::FrameFunction frame);
    // A script played in the real window, frame by frame as headless, so that it runs the same.
    int PlayScriptInWindow(engine::Engine& engine, const Options& options, const Script& script,
                           const frontend::WindowOptions& window);
    // The recording at path; nothing, with the reason on the error stream, when it cannot be
    // read or is not a recording of this game.
    std::optional<match::MatchRecording> ReadRecording(const std::string& path);
    // `tovenyx replay FILE`: prints "identical" or the first tick that differs; with statistics,
    // then a line for every match played to its end.
    int Replay(const std::string& path, bool statistics);
    // `tovenyx replay --watch FILE`: the replay viewer, in the window or played by a script.
    int Watch(const Options& options);
    // Reads the script the options name; nothing when it cannot be read or is not well formed.
    std::optional<Script> LoadScript(const std::string& source);

    std::ostream& out_;
    std::ostream& err_;
    // The recorder of this run and the keeper of its matches, while it plays.
    match::MatchRecorder* recorder_ = nullptr;
    class ReplayKeeper* keeper_ = nullptr;
};

}  // namespace app
