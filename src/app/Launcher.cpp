/*
 * Turns parsed options into one of four kinds of run: checking a replay, watching one, a
 * simulation or the game itself. The game goes from Run, which opens the profile and engine,
 * through Play, which sets up scenes and recording, to PlayLoaded, which picks window or headless.
 * Watching joins the same path at PlayLoaded with its own engine. Scripts are run by RunHeadless
 * in either case; in a window only the frame function differs. Mistakes and failures end as a
 * message on the error stream and an exit code.
 */
#include "app/Launcher.hpp"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <random>

#include "app/CommandLine.hpp"
#include "app/ExitCode.hpp"
#include "app/GameServices.hpp"
#include "app/HeadlessRunner.hpp"
#include "app/RecordingTarget.hpp"
#include "app/ReplayKeeper.hpp"
#include "app/ScriptDriver.hpp"
#include "app/ScriptError.hpp"
#include "app/SimulateCommand.hpp"
#include "engine/Log.hpp"
#include "engine/Profile.hpp"
#include "engine/ProfileError.hpp"
#include "frontend/Frontend.hpp"
#include "match/MatchRecorder.hpp"
#include "match/MatchRecording.hpp"
#include "match/MatchReplayer.hpp"
#include "platform/SettingsError.hpp"
#include "scenes/ReplayScene.hpp"
#include "scenes/Scenes.hpp"

namespace app {

int Launcher::Main(int argc, const char* const* argv) {
    auto parsed = CommandLine::Parse(argc, argv, std::cout, std::cerr);
    // Parse returns either options or a finished exit code; with a code there is nothing left to
    // run, and Parse has already printed what there was to say.
    if (const int* code = std::get_if<int>(&parsed)) {
        return *code;
    }
    return Launcher(std::cout, std::cerr).Run(std::get<Options>(parsed));
}

// The order of the checks is the order of precedence: a replay wins over a simulation, and both
// return before the profile folder is worked out or a script for the game is read.
int Launcher::Run(const Options& options) {
    if (!options.replay.empty()) {
        return options.replayWatch ? Watch(options)
                                   : Replay(options.replay, options.replayStatistics);
    }
    if (options.simulate) {
        return SimulateCommand::Run(*options.simulate, out_, err_, frontend::SaveScreenshot);
    }
    // A script is read whole before the profile is touched: a broken one changes nothing.
    std::optional<Script> script;
    if (!options.script.empty()) {
        script = LoadScript(options.script);
        if (!script) {
            return kExitUsage;
        }
    }
    const std::filesystem::path profileDir = options.profileDir.empty()
                                                 ? engine::Profile::DefaultDir()
                                                 : std::filesystem::path(options.profileDir);
    if (!options.record.empty()) {
        std::vector<std::filesystem::path> inputs;
        // The name "-" stands for standard input, so there is no script file that the recording
        // could overwrite.
        if (!options.script.empty() && options.script != "-") {
            inputs.emplace_back(options.script);
        }
        // Asked before the log and the profile are opened, so a refused target ends the run with
        // neither of them touched. An empty text means the target is accepted.
        const std::string refusal = RecordingTarget::Refusal(options.record, profileDir, inputs);
        if (!refusal.empty()) {
            err_ << "tovenyx: will not record to " << options.record << ": " << refusal << '\n';
            return kExitUsage;
        }
    }
    // With a script or headless, standard error carries the script's report; the log still goes
    // to its file.
    engine::Log::Options log;
    log.writeStderr = !options.headless && !script;
    engine::Log::Init(log);
    try {
        const engine::Profile profile(profileDir);
        // A seed is drawn when none was given. It is logged and also handed to the recorder, so a
        // run that was not given a seed can still be repeated with the same one.
        const std::uint64_t seed = options.seed ? *options.seed : std::random_device{}();
        engine::Engine engine(profile.OpenPrefsStore(), seed);
        engine::Log::Info("Tovenyx started with profile " + profile.dir().string() + ", seed " +
                          std::to_string(seed));
        GameServices::Start(engine, options.link);
        return Play(engine, options, script, seed);
    } catch (const platform::SettingsError& e) {
        err_ << "tovenyx: " << e.what() << '\n';
        return kExitFatal;
    } catch (const engine::ProfileError& e) {
        err_ << "tovenyx: " << e.what() << '\n';
        return kExitFatal;
    } catch (const std::exception& e) {
        err_ << "tovenyx: fatal: " << e.what() << '\n';
        return kExitFatal;
    }
}

int Launcher::Play(engine::Engine& engine, const Options& options,
                   const std::optional<Script>& script, std::uint64_t seed) {
    scenes::RegisterAll(engine.scenes());
    const std::string first = options.scene.empty() ? scenes::FirstScene() : options.scene;
    // Checked before the recording is opened, so a mistyped scene name creates no recording file.
    if (!engine.scenes().HasScene(first)) {
        err_ << "tovenyx: no scene named '" << first << "'\n";
        return kExitUsage;
    }
    // Declared before the recorder, which writes to this target's stream: locals are destroyed in
    // reverse order, so the stream outlives its writer.
    std::optional<RecordingTarget> recordFile;
    std::optional<match::MatchRecorder> recorder;
    if (!options.record.empty()) {
        recordFile.emplace(options.record);
        if (!recordFile->good()) {
            err_ << "tovenyx: cannot write the recording " << recordFile->partFile().string()
                 << ": " << std::strerror(errno) << '\n';
            return kExitFatal;
        }
        recorder.emplace(engine, recordFile->stream());
        // RunHeadless reaches the recorder and the keeper through these members, to pass on the
        // set-ups a script makes. Both point at locals of this method and are cleared once
        // PlayLoaded returns.
        recorder_ = &*recorder;
        recorder->Begin(first, seed);
    }
    ReplayKeeper keeper(engine, ReplayKeeper::DefaultFolder());
    keeper_ = &keeper;
    // Wraps each engine frame for the keeper and, if there is one, the recorder. Both see the
    // frame's delta before the engine runs it, and both flush their ticks before anything is
    // drawn. A headless run passes an empty draw function, hence the test. The captures are
    // references to locals, so this function must not be kept beyond Play.
    const engine::FrameFunction frame = [&engine, &recorder, &keeper](
                                            double delta, const std::function<void()>& draw) {
        keeper.BeforeFrame(delta);
        if (recorder) {
            recorder->BeforeFrame(delta);
        }
        engine.Frame(delta, [&] {
            if (recorder) {
                recorder->FlushTicks();
            }
            keeper.FlushTicks();
            if (draw) {
                draw();
            }
        });
        if (recorder) {
            recorder->AfterFrame();
        }
        keeper.AfterFrame();
    };
    // The recorder has begun and the keeper exists by now, so they cover the run from its first
    // frame.
    engine.scenes().LoadScene(first);
    const int code = PlayLoaded(engine, options, script, frame);
    recorder_ = nullptr;
    keeper_ = nullptr;
    if (recordFile) {
        // The recording is committed whatever code the run returned, so a script with failed
        // checks still leaves its recording. If the commit fails, kExitFatal replaces that code.
        // An exception that leaves PlayLoaded skips this step.
        const std::string failure = recordFile->Commit();
        if (!failure.empty()) {
            err_ << "tovenyx: the recording was not saved: " << failure << '\n';
            return kExitFatal;
        }
    }
    return code;
}

int Launcher::PlayLoaded(engine::Engine& engine, const Options& options,
                         const std::optional<Script>& script, const engine::FrameFunction& frame) {
    if (options.headless) {
        return RunHeadless(engine, options, script, frame);
    }
    // Only the window branch turns a std::runtime_error into a code here, with the hint to try
    // headless. What a headless run throws goes on to the handlers of Run or Watch.
    try {
        frontend::WindowOptions window;
        window.frame = frame;
        if (script) {
            return PlayScriptInWindow(engine, options, *script, window);
        }
        return frontend::RunWindow(engine, window);
    } catch (const std::runtime_error& e) {
        err_ << "tovenyx: " << e.what() << "; run it with --headless to play without a window\n";
        return kExitFatal;
    }
}

int Launcher::RunHeadless(engine::Engine& engine, const Options& options,
                          const std::optional<Script>& script, engine::FrameFunction frame) {
    HeadlessRunner runner(engine, options.maxSeconds);
    runner.SetFrameFunction(std::move(frame));
    ScriptDriver driver(engine, runner, out_, err_, frontend::SaveScreenshot);
    // The listener tests both pointers at each call: there is no recorder without a recording
    // option, and neither exists while a replay is watched, since Watch does not go through Play.
    driver.ListenToSetUps([this](const match::MatchRecording::SetUp& setUp) {
        if (recorder_ != nullptr) {
            recorder_->SetUp(setUp);
        }
        if (keeper_ != nullptr) {
            keeper_->SetUp(setUp);
        }
    });
    if (script) {
        try {
            // The whole script is checked against the engine before the first frame, so a script
            // error found here ends the run with no frame played.
            driver.Check(*script);
        } catch (const ScriptError& e) {
            err_ << options.script << ": " << e.what() << '\n';
            return kExitUsage;
        }
    }
    // The first scene comes in at the end of the first frame, before any command runs.
    runner.RunFrame();
    if (!script) {
        // Without a script nothing but the limit ends this loop, so reaching it is the normal end
        // and counts as success, unlike with a script.
        runner.RunToLimit();
        return kExitOk;
    }
    const ScriptDriver::Outcome outcome = driver.Run(*script);
    // Both reports can appear for one run, and either is enough for kExitFailedExpectation. The
    // limit can be read without a test because a runner made without one never stops at a limit.
    if (outcome.reachedLimit) {
        err_ << "line " << outcome.stoppedAtLine << ": the run reached --max-seconds "
             << *options.maxSeconds << " (virtual) before the script was over\n";
    }
    if (outcome.failures > 0) {
        err_ << outcome.failures << (outcome.failures == 1 ? " check" : " checks") << " failed\n";
    }
    return outcome.failures > 0 || outcome.reachedLimit ? kExitFailedExpectation : kExitOk;
}

int Launcher::PlayScriptInWindow(engine::Engine& engine, const Options& options,
                                 const Script& script, const frontend::WindowOptions& window) {
    // The window supplies the frame function that also shows the frame, and RunHeadless drives it
    // with the fixed 1/60 s step. The script's timing therefore does not depend on how fast the
    // window draws.
    return frontend::RunWindowPlayedBy(engine, window, [&](const engine::FrameFunction& shown) {
        return RunHeadless(engine, options, script, shown);
    });
}

// Opened in binary mode so that the bytes reach the reader unchanged. The reason for a failure is
// printed here, so callers only have to choose the exit code.
std::optional<match::MatchRecording> Launcher::ReadRecording(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        err_ << "tovenyx: cannot read the recording " << path << ": " << std::strerror(errno)
             << '\n';
        return std::nullopt;
    }
    try {
        return match::MatchRecording::Read(file);
    } catch (const match::MatchRecording::Error& e) {
        err_ << "tovenyx: " << path << ": " << e.what() << '\n';
        return std::nullopt;
    }
}

int Launcher::Replay(const std::string& path, bool statistics) {
    try {
        const std::optional<match::MatchRecording> recording = ReadRecording(path);
        if (!recording) {
            return kExitUsage;
        }
        // The replay's own engine logs to the file only: standard output carries the verdict.
        engine::Log::Options log;
        log.writeStderr = false;
        engine::Log::Init(log);
        // Takes the scene registration as a function, because the replayer plays on an engine of
        // its own and not on one made here.
        const auto result = match::MatchReplayer::Replay(*recording, scenes::RegisterAll);
        out_ << result.Describe() << '\n';
        for (std::size_t i = 0; statistics && i < result.statistics.size(); ++i) {
            out_ << "match " << i + 1 << ": " << result.statistics[i].Describe() << '\n';
        }
        // A replay that differs is a failed check (1), a recording that cannot be used is a usage
        // error (2), and other exceptions are fatal (3), so a script can tell them apart.
        return result.identical ? kExitOk : kExitFailedExpectation;
    } catch (const match::MatchRecording::Error& e) {
        err_ << "tovenyx: " << path << ": " << e.what() << '\n';
        return kExitUsage;
    } catch (const std::exception& e) {
        err_ << "tovenyx: the replay of " << path << " could not go on: " << e.what() << '\n';
        return kExitFatal;
    }
}

int Launcher::Watch(const Options& options) {
    const std::string& path = options.replay;
    std::optional<match::MatchRecording> read = ReadRecording(path);
    if (!read) {
        return kExitUsage;
    }
    // Shared and const: the scene gets at the recording through a static member, and nobody
    // holding it can change it.
    const auto recording = std::make_shared<const match::MatchRecording>(std::move(*read));
    std::optional<Script> script;
    if (!options.script.empty()) {
        script = LoadScript(options.script);
        if (!script) {
            return kExitUsage;
        }
    }
    engine::Log::Options log;
    log.writeStderr = !options.headless && !script;
    engine::Log::Init(log);
    try {
        // A profile of its own in memory: watching changes no saved game.
        engine::Engine engine;
        // Set before the scene is loaded, so that the recording is in place when the scene is
        // built. It is released after the run, as a static would otherwise hold it until the
        // process ends.
        scenes::ReplayScene::recording = recording;
        engine.scenes().RegisterScene(scenes::ReplayScene::kName, scenes::ReplayScene::Build);
        engine.scenes().LoadScene(scenes::ReplayScene::kName);
        // The empty frame function means no recorder and no keeper: the headless runner then falls
        // back to the engine's own Frame.
        const int code = PlayLoaded(engine, options, script, {});
        scenes::ReplayScene::recording.reset();
        return code;
    } catch (const std::exception& e) {
        err_ << "tovenyx: the replay of " << path << " could not go on: " << e.what() << '\n';
        return kExitFatal;
    }
}

std::optional<Script> Launcher::LoadScript(const std::string& source) {
    std::ifstream file;
    std::istream* in = &std::cin;
    if (source != "-") {
        std::error_code error;
        // On Linux a folder can be opened like a file and fails only when read, so it is told
        // apart first. The error_code form does not throw; a missing path gives false here and is
        // reported by the open below.
        if (std::filesystem::is_directory(source, error)) {
            err_ << "tovenyx: cannot read the script " << source << ": it is a folder\n";
            return std::nullopt;
        }
        file.open(source);
        if (!file) {
            err_ << "tovenyx: cannot read the script " << source << ": " << std::strerror(errno)
                 << '\n';
            return std::nullopt;
        }
        in = &file;
    }
    // Errors are prefixed with the source as it was given, so a script from standard input is
    // reported under "-".
    try {
        return Script::Parse(*in);
    } catch (const ScriptError& e) {
        err_ << source << ": " << e.what() << '\n';
        return std::nullopt;
    }
}

}  // namespace app
