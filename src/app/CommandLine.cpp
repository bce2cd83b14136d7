/*
 * Turns the program's arguments into Options, or into an exit code when the run should end at
 * once. CLI11 is given references to the fields and writes to them while it parses, running the
 * checks defined at the top on the way. Rules that span two options are tested only after that,
 * when all values are known. The simulation's options gather in a struct of their own, which joins
 * the result only if its subcommand was named.
 */
#include "app/CommandLine.hpp"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdlib>
#include <limits>
#include <sstream>

#include "app/ExitCode.hpp"
#include "engine/Application.hpp"

namespace app {

namespace {

// What was given, as the message quotes it: the start of it only, however long it is.
std::string Quoted(const std::string& given) {
    // A text of 24 bytes is quoted whole; one of 30 is cut to its first 24 with an ellipsis after
    // them.
    constexpr std::size_t kShown = 24;
    return "'" + (given.size() > kShown ? given.substr(0, kShown) + "…" : given) + "'";
}

// Checks that read as a person would say them; they add nothing to the help's lines.
CLI::Validator WholeNumber(std::uint64_t low, std::uint64_t high) {
    // CLI11 takes an empty string from a check as acceptance and anything else as the error
    // message. The bounds are captured by value because the check runs long after this function
    // has returned.
    return CLI::Validator(
        [low, high](std::string& given) -> std::string {
            std::uint64_t value = 0;
            // from_chars accepts no sign or leading space for an unsigned value and reports
            // overflow as an error. It stops at the first character that is not a digit, so "12x"
            // is caught by comparing end with the end of the text.
            const auto [end, error] =
                std::from_chars(given.data(), given.data() + given.size(), value);
            if (error == std::errc() && end == given.data() + given.size() && value >= low &&
                value <= high) {
                return {};
            }
            return "takes a whole number from " + std::to_string(low) + " to " +
                   std::to_string(high) + ", not " + Quoted(given);
        },
        "");
}

CLI::Validator Seconds(double most) {
    return CLI::Validator(
        [most](std::string& given) -> std::string {
            char* end = nullptr;
            const double value = std::strtod(given.c_str(), &end);
            // The comparisons also turn away the words strtod understands: "nan" fails both of
            // them and "inf" is above the limit. The empty text needs its own test, since there
            // end equals the start and the end alike.
            if (!given.empty() && end == given.c_str() + given.size() && value > 0.0 &&
                value <= most) {
                return {};
            }
            std::ostringstream text;
            // A stream prints the week's limit as 604800, where std::to_string would give
            // 604800.000000.
            text << "takes a number of seconds above 0, at most " << most << ", not "
                 << Quoted(given);
            return text.str();
        },
        "");
}

// Longer than any run or match needs, short enough that frame counts stay far from overflow.
constexpr double kMostSeconds = 7 * 24 * 3600;
constexpr double kMostScreenshotSeconds = 3600;
// Far longer than any link the game makes; a link of the desktop is outside input.
constexpr std::size_t kLongestLink = 2048;

CLI::Validator ShortLink() {
    return CLI::Validator(
        [](std::string& given) -> std::string {
            // Only the length is judged here, in bytes; a link of exactly 2048 still passes.
            if (given.size() <= kLongestLink) {
                return {};
            }
            return "takes a link of at most " + std::to_string(kLongestLink) + " characters, not " +
                   Quoted(given);
        },
        "");
}

}  // namespace

// An int in the result means there is nothing to run: kExitOk after help or version, kExitUsage
// after a mistake, with the message already written to out or err.
std::variant<Options, int> CommandLine::Parse(int argc, const char* const* argv, std::ostream& out,
                                              std::ostream& err) {
    // Declared before the parser, which keeps references to its fields until the parse is over.
    Options options;
    CLI::App cli{"Tovenyx: arcade football for the Linux desktop.", "tovenyx"};
    cli.set_version_flag("--version", "tovenyx " + engine::Application::version());
    cli.add_flag("--headless", options.headless,
                 "Run without a window on a virtual clock of 1/60 s frames, as "
                 "fast as the machine allows");
    cli.add_option("--profile-dir", options.profileDir,
                   "Keep the saved game in DIR instead of the user's data folder")
        ->type_name("DIR");
    cli.add_option("--seed", options.seed, "Seed the game's random source with N, to repeat a run")
        ->type_name("N")
        ->check(WholeNumber(0, std::numeric_limits<std::uint64_t>::max()));
    cli.add_option("--scene", options.scene, "Start in the scene NAME")->type_name("NAME");
    cli.add_option("--script", options.script,
                   "Play the automation script FILE ('-' for standard input); in the window "
                   "too, on the same 1/60 s frames")
        ->type_name("FILE");
    cli.add_option("--max-seconds", options.maxSeconds,
                   "With --headless: stop after S virtual seconds; a script still running then "
                   "fails")
        ->type_name("S")
        ->check(Seconds(kMostSeconds));
    cli.add_option("--record", options.record,
                   "Write what makes this run repeat exactly (seed, frames, input, every tick's "
                   "checksum) to FILE")
        ->type_name("FILE");
    cli.add_option("--link", options.link,
                   "Open the game from the tovenyx:// link URL, as the desktop does for a link "
                   "clicked elsewhere")
        ->type_name("URL")
        // The desktop file passes "--link %u", which is "--link" alone when no link was clicked.
        ->expected(0, 1)
        ->check(ShortLink());
    auto* replay = cli.add_subcommand(
        "replay", "Replay a recording headless and say whether every tick came out the same");
    // Required only once the replay subcommand is named; a plain start needs no FILE.
    replay->add_option("FILE", options.replay, "The recording")->required();
    replay->add_flag("--statistics", options.replayStatistics,
                     "Also print the statistics of every match played to its end, one line each");
    replay->add_flag("--watch", options.replayWatch,
                     "Watch it in a window as it was played (or headless, played by --script)");

    // Must be filled with its defaults before the options are added, because capture_default_str
    // copies the current values into the help text at that moment.
    SimulateOptions simulate;
    CLI::App* simulateCommand = cli.add_subcommand(
        "simulate",
        "Play whole matches headless between computer players, the user's player on autopilot, "
        "and print each result as a JSON line");
    simulateCommand->add_option("--players", simulate.players, "Players a side, 1 to 4")
        ->type_name("N")
        ->check(WholeNumber(1, 4))
        ->capture_default_str();
    // The upper bound is the largest int, so a bigger number gets the check's own message rather
    // than a failed conversion.
    simulateCommand
        ->add_option("--division", simulate.division,
                     "The user's division, from 1: the rivals' speed and steadiness")
        ->type_name("D")
        ->check(WholeNumber(1, std::numeric_limits<int>::max()))
        ->capture_default_str();
    simulateCommand->add_option("--matches", simulate.matches, "How many matches to play")
        ->type_name("M")
        ->check(WholeNumber(1, std::numeric_limits<int>::max()))
        ->capture_default_str();
    // Separate from the main --seed: "--seed 5 simulate" fills options.seed, while "simulate
    // --seed 5" fills this one.
    simulateCommand
        ->add_option("--seed", simulate.seed,
                     "Seed of the run: the same seed plays the same matches")
        ->type_name("S")
        ->check(WholeNumber(0, std::numeric_limits<std::uint64_t>::max()))
        ->capture_default_str();
    simulateCommand
        ->add_option("--screenshot", simulate.screenshot,
                     "Save a 1280x720 picture of the first match to FILE.png")
        ->type_name("FILE");
    simulateCommand
        ->add_option("--screenshot-at", simulate.screenshotAt,
                     "Virtual seconds into the first match for the picture")
        ->type_name("S")
        ->check(Seconds(kMostScreenshotSeconds))
        ->capture_default_str();
    simulateCommand->add_flag("--tick-checksums", simulate.tickChecksums,
                              "Print every tick's checksum too, one JSON line each");
    try {
        // Help and version requests leave by an exception too, with exit code 0, so the handler
        // has to tell them from mistakes.
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // A mistake in the simulation's options is one line, so that a batch job's log says
        // exactly what was wrong.
        if (e.get_exit_code() != 0 && simulateCommand->parsed()) {
            // The message is written directly because cli.exit may add a hint about the help.
            // "simulate --help" does not come here, as its code is 0.
            err << "tovenyx simulate: " << e.what() << '\n';
            return kExitUsage;
        }
        // Prints help and version to out and mistakes to err. CLI11 has a different code for each
        // kind of error, and all of them become kExitUsage.
        const int code = cli.exit(e, out, err);
        return code == 0 ? kExitOk : kExitUsage;
    }
    if (options.replayWatch && options.replayStatistics) {
        err << "tovenyx: replay takes --watch or --statistics, not both\n";
        return kExitUsage;
    }
    // "--max-seconds 10" by itself passes its own check and is refused here, since the limit
    // counts virtual seconds of a headless run.
    if (options.maxSeconds && !options.headless) {
        err << "tovenyx: --max-seconds needs --headless\n";
        return kExitUsage;
    }
    if (simulateCommand->parsed()) {
        // Left unset otherwise, so a caller can tell from options.simulate whether a simulation
        // was asked for.
        options.simulate = simulate;
    }
    return options;
}

}  // namespace app
