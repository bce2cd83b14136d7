#include "app/CommandLine.hpp"

#include <CLI/CLI.hpp>
#include <limits>

#include "app/ExitCode.hpp"
#include "engine/Application.hpp"

namespace app {

std::variant<Options, int> CommandLine::Parse(int argc, const char* const* argv, std::ostream& out,
                                              std::ostream& err) {
    Options options;
    CLI::App cli{"Tovenyx: arcade football for the Linux desktop.", "tovenyx"};
    cli.set_version_flag("--version", "tovenyx " + engine::Application::version());
    auto* headless = cli.add_flag("--headless", options.headless,
                                  "Run without a window on a virtual clock of 1/60 s frames, as "
                                  "fast as the machine allows");
    cli.add_option("--profile-dir", options.profileDir,
                   "Keep the saved game in DIR instead of the user's data folder")
        ->type_name("DIR");
    cli.add_option("--seed", options.seed, "Seed the game's random source with N, to repeat a run")
        ->type_name("N");
    cli.add_option("--scene", options.scene, "Start in the scene NAME")->type_name("NAME");
    cli.add_option("--script", options.script,
                   "Play the automation script FILE ('-' for standard input); in the window "
                   "too, on the same 1/60 s frames")
        ->type_name("FILE");
    cli.add_option("--max-seconds", options.maxSeconds,
                   "Stop after S virtual seconds; a script still running then fails")
        ->type_name("S")
        ->check(CLI::PositiveNumber)
        ->needs(headless);
    cli.add_option("--record", options.record,
                   "Write what makes this run repeat exactly (seed, frames, input, every tick's "
                   "checksum) to FILE")
        ->type_name("FILE");
    auto* replay = cli.add_subcommand(
        "replay", "Replay a recording headless and say whether every tick came out the same");
    replay->add_option("FILE", options.replay, "The recording")->required();

    SimulateOptions simulate;
    CLI::App* simulateCommand = cli.add_subcommand(
        "simulate",
        "Play whole matches headless between computer players, the user's player on autopilot, "
        "and print each result as a JSON line");
    simulateCommand->add_option("--players", simulate.players, "Players a side, 1 to 4")
        ->type_name("N")
        ->check(CLI::Range(1, 4))
        ->capture_default_str();
    simulateCommand
        ->add_option("--division", simulate.division,
                     "The user's division, from 1: the rivals' speed and steadiness")
        ->type_name("D")
        ->check(CLI::Range(1, std::numeric_limits<int>::max()))
        ->capture_default_str();
    simulateCommand->add_option("--matches", simulate.matches, "How many matches to play")
        ->type_name("M")
        ->check(CLI::Range(1, std::numeric_limits<int>::max()))
        ->capture_default_str();
    simulateCommand
        ->add_option("--seed", simulate.seed,
                     "Seed of the run: the same seed plays the same matches")
        ->type_name("S")
        ->capture_default_str();
    simulateCommand
        ->add_option("--screenshot", simulate.screenshot,
                     "Save a 1280x720 picture of the first match to FILE.png")
        ->type_name("FILE");
    simulateCommand
        ->add_option("--screenshot-at", simulate.screenshotAt,
                     "Virtual seconds into the first match for the picture")
        ->type_name("S")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    simulateCommand->add_flag("--tick-checksums", simulate.tickChecksums,
                              "Print every tick's checksum too, one JSON line each");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // A mistake in the simulation's options is one line, so that a batch job's log says
        // exactly what was wrong.
        if (e.get_exit_code() != 0 && simulateCommand->parsed()) {
            err << "tovenyx simulate: " << e.what() << '\n';
            return kExitUsage;
        }
        const int code = cli.exit(e, out, err);
        return code == 0 ? kExitOk : kExitUsage;
    }
    if (simulateCommand->parsed()) {
        options.simulate = simulate;
    }
    return options;
}

}  // namespace app
