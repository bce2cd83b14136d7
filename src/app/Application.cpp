/*
 * Takes the program from its command line to an exit code. Main parses the arguments, Run sets up
 * the engine and its first scene, and RunHeadless plays frames either up to the limit or under a
 * script. Usage mistakes, failed script checks and exceptions each end in a message on the error
 * stream and an exit code of their own kind.
 */
#include "app/Application.hpp"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <random>

#include "app/CommandLine.hpp"
#include "app/ExitCode.hpp"
#include "app/HeadlessRunner.hpp"
#include "app/ScriptError.hpp"
#include "scenes/Scenes.hpp"

namespace app {

int Application::Main(int argc, const char* const* argv) {
    auto parsed = CommandLine::Parse(argc, argv, std::cout, std::cerr);
    // An int means parsing has already settled the run, for example after printing the help or a
    // usage error.
    if (const int* code = std::get_if<int>(&parsed)) {
        return *code;
    }
    return Application(std::cout, std::cerr).Run(std::get<Options>(parsed));
}

int Application::Run(const Options& options) {
    // The test is whether a seed was given, not its value, so --seed 0 is honoured; without one,
    // each run draws its own.
    const std::uint64_t seed = options.seed ? *options.seed : std::random_device{}();
    try {
        engine::Engine engine(nullptr, seed);
        scenes::RegisterAll(engine.scenes());
        const std::string first = options.scene.empty() ? scenes::FirstScene() : options.scene;
        if (!engine.scenes().HasScene(first)) {
            err_ << "tovenyx: no scene named '" << first << "'\n";
            return kExitUsage;
        }
        engine.scenes().LoadScene(first);
        if (!options.headless) {
            err_ << "tovenyx: this build has no window; run it with --headless\n";
            return kExitUsage;
        }
        return RunHeadless(engine, options);
    } catch (const std::exception& e) {
        err_ << "tovenyx: fatal: " << e.what() << '\n';
        return kExitFatal;
    }
}

int Application::RunHeadless(engine::Engine& engine, const Options& options) {
    std::optional<Script> script;
    if (!options.script.empty()) {
        // Read before any frame is played, so a script that cannot be opened or parsed ends the
        // run at once.
        script = LoadScript(options.script);
        if (!script) {
            return kExitUsage;
        }
    }
    HeadlessRunner runner(engine, options.maxSeconds);
    // The first scene comes in at the end of the first frame, before any command runs.
    runner.RunFrame();
    if (!script) {
        runner.RunToLimit();
        return kExitOk;
    }
    ScriptDriver driver(engine, runner, out_, err_, {});
    try {
        // The whole script is checked before its first command runs, so a mistake near the end
        // does not surface halfway through a run.
        driver.Check(*script);
    } catch (const ScriptError& e) {
        err_ << options.script << ": " << e.what() << '\n';
        return kExitUsage;
    }
    const ScriptDriver::Outcome outcome = driver.Run(*script);
    if (outcome.reachedLimit) {
        err_ << "line " << outcome.stoppedAtLine << ": the run reached --max-seconds "
             << *options.maxSeconds << " (virtual) before the script was over\n";
    }
    if (outcome.failures > 0) {
        err_ << outcome.failures << (outcome.failures == 1 ? " check" : " checks") << " failed\n";
    }
    // Failed checks and a reached limit can occur together; both messages are printed, but they
    // share one exit code.
    return outcome.failures > 0 || outcome.reachedLimit ? kExitFailedExpectation : kExitOk;
}

std::optional<Script> Application::LoadScript(const std::string& source) {
    // Declared outside the branch because the stream pointer may refer to it until parsing is
    // over.
    std::ifstream file;
    std::istream* in = &std::cin;
    if (source != "-") {
        file.open(source);
        if (!file) {
            err_ << "tovenyx: cannot read the script " << source << ": " << std::strerror(errno)
                 << '\n';
            return std::nullopt;
        }
        in = &file;
    }
    try {
        return Script::Parse(*in);
    } catch (const ScriptError& e) {
        err_ << source << ": " << e.what() << '\n';
        return std::nullopt;
    }
}

}  // namespace app
