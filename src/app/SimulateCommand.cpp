/*
 * Plays the requested matches in turn on one HeadlessMatch and reports each as a JSON line, then a
 * summary built from running totals. The CPU clock is read before the set-up and after each match,
 * so each figure is the difference of two readings. A picture can be taken in the first match
 * only. If that match ends too early for it, or anything throws, the run stops without a summary
 * and returns a different exit code.
 */
#include "app/SimulateCommand.hpp"

#include <ctime>
#include <exception>

#include <nlohmann/json.hpp>

#include "app/ExitCode.hpp"
#include "app/HeadlessMatch.hpp"
#include "engine/Log.hpp"

namespace app {

namespace {

// CPU time used by the whole process, not wall time, so waiting does not count. Only differences
// between two readings mean anything here.
double CpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Frames of one tick, 0.02 s.
constexpr double kFramesPerSecond = 50.0;

// Fills the digits from the right, four bits at a time, and keeps leading zeros: 0x2f gives
// 000000000000002f.
std::string Hex16(std::uint64_t value) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text(16, '0');
    for (int i = 15; i >= 0; --i) {
        text[static_cast<std::size_t>(i)] = kDigits[value & 0xFU];
        value >>= 4U;
    }
    return text;
}

}  // namespace

int SimulateCommand::Run(const SimulateOptions& options, std::ostream& out, std::ostream& err,
                         const Screenshot& screenshot) {
    // The bots' chatter stays in memory: these runs are about the results.
    engine::Log::Options log;
    log.writeFile = false;
    log.writeStderr = false;
    engine::Log::Init(log);
    try {
        int leftWins = 0;
        int draws = 0;
        int rightWins = 0;
        double totalTicks = 0.0;
        double totalCpu = 0.0;
        const double setUp = CpuSeconds();
        HeadlessMatch matches;
        HeadlessMatch::Snapshot snapshot;
        bool pictureTaken = false;
        if (!options.screenshot.empty()) {
            // The cast drops any fraction of a frame: 1.25 s is 62.5 frames and becomes 62.
            snapshot.frame = static_cast<int>(options.screenshotAt * kFramesPerSecond);
            // Captures by reference, so the options, the callback and pictureTaken must outlive
            // the first match.
            snapshot.take = [&](engine::Engine& engine) {
                screenshot(engine, options.screenshot);
                pictureTaken = true;
            };
        }
        // The set-up counts toward the first match.
        double start = setUp;
        for (int i = 1; i <= options.matches; ++i) {
            // Each match its own seed, drawn from the run's.
            const std::uint64_t seed =
                options.seed * 0x9E3779B97F4A7C15ULL + static_cast<std::uint64_t>(i);
            // Stays empty unless tick checksums were asked for.
            HeadlessMatch::TickListener onTick;
            if (options.tickChecksums) {
                onTick = [&out, i](std::uint64_t tick, std::uint64_t checksum) {
                    out << R"({"match":)" << i << R"(,"tick":)" << tick << R"(,"checksum":")"
                        << Hex16(checksum) << "\"}\n";
                };
            }
            const HeadlessMatch::Result result =
                matches.Play(options.players, options.division, seed,
                             i == 1 && snapshot.take ? &snapshot : nullptr, onTick);
            const double cpu = CpuSeconds() - start;
            totalCpu += cpu;
            totalTicks += static_cast<double>(result.ticks);
            // Exactly one of the three counters grows per match; 2:1 adds to leftWins alone.
            leftWins += result.goalsLeft > result.goalsRight ? 1 : 0;
            draws += result.goalsLeft == result.goalsRight ? 1 : 0;
            rightWins += result.goalsLeft < result.goalsRight ? 1 : 0;
            nlohmann::ordered_json line;
            line["match"] = i;
            line["players"] = options.players;
            line["division"] = options.division;
            // The run's seed, not the derived one; together with the match number it gives the
            // derived seed again.
            line["seed"] = options.seed;
            line["goalsLeft"] = result.goalsLeft;
            line["goalsRight"] = result.goalsRight;
            line["ticks"] = result.ticks;
            // Written as text because JSON readers that keep numbers as doubles would lose bits
            // above 2^53.
            line["checksum"] = Hex16(result.checksum);
            line["cpuSeconds"] = cpu;
            out << line.dump() << '\n' << std::flush;
            // The match's own line is already out by now; only the summary and the later matches
            // are dropped.
            if (i == 1 && snapshot.take && !pictureTaken) {
                err << "tovenyx simulate: the first match was over after "
                    << static_cast<double>(result.ticks) / kFramesPerSecond
                    << " s, before --screenshot-at " << options.screenshotAt
                    << ": no picture was taken\n";
                return kExitFailedExpectation;
            }
            // Restarted after the output, so writing the line is charged to no match.
            start = CpuSeconds();
        }
        nlohmann::ordered_json summary;
        summary["summary"] = true;
        summary["matches"] = options.matches;
        summary["leftWins"] = leftWins;
        summary["draws"] = draws;
        summary["rightWins"] = rightWins;
        summary["meanTicks"] = totalTicks / options.matches;
        summary["cpuSecondsPerMatch"] = totalCpu / options.matches;
        out << summary.dump() << '\n';
        return kExitOk;
    } catch (const std::exception& e) {
        err << "tovenyx simulate: " << e.what() << '\n';
        return kExitFatal;
    }
}

}  // namespace app
