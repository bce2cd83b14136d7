#include "engine/Log.hpp"

#include <spdlog/logger.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <atomic>
#include <cstdio>
#include <memory>
#include <system_error>

#include "engine/XdgDirectories.hpp"

namespace engine {

namespace {

constexpr const char* kPattern = "[%Y-%m-%d %H:%M:%S.%e] [%l] %v";
// A few old logs are kept for a bug report; the game never fills the disk with them.
constexpr std::size_t kFileBytes = 1024 * 1024;
constexpr std::size_t kOldFiles = 3;

struct LogState {
    std::shared_ptr<spdlog::logger> logger;
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> ring;
    std::filesystem::path file;
    bool writeStderr = true;
    // The file stopped taking lines (a full or failing disk); said once.
    std::atomic<bool> fileFailed = false;
};

LogState& State() {
    static LogState state;
    return state;
}

void Install(std::vector<spdlog::sink_ptr> sinks) {
    LogState& state = State();
    state.logger = std::make_shared<spdlog::logger>("tovenyx", sinks.begin(), sinks.end());
    state.logger->set_pattern(kPattern);
    state.logger->set_level(spdlog::level::trace);
    // Every line reaches the file at once, so that the last ones before a crash are there.
    state.logger->flush_on(spdlog::level::trace);
    // A line the file does not take is not the player's business on every line, nor something
    // for standard error, where a script's report goes: it is said once, in the kept lines (and
    // on standard error only where the log goes there anyway), and the game goes on.
    state.logger->set_error_handler([](const std::string& problem) {
        LogState& failing = State();
        if (failing.fileFailed.exchange(true)) {
            return;
        }
        const std::string line = "The log file " + failing.file.string() + " cannot be written (" +
                                 problem + "); the game goes on without it";
        failing.ring->log(spdlog::details::log_msg("tovenyx", spdlog::level::warn, line));
        if (failing.writeStderr) {
            std::fprintf(stderr, "tovenyx: %s\n", line.c_str());
        }
    });
    spdlog::set_default_logger(state.logger);
}

spdlog::logger& Logger() {
    LogState& state = State();
    if (!state.logger) {
        state.ring = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(Log::Options{}.keptLines);
        Install({std::make_shared<spdlog::sinks::stderr_sink_mt>(), state.ring});
    }
    return *state.logger;
}

}  // namespace

void Log::Init(const Options& options) {
    LogState& state = State();
    auto ring = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(options.keptLines);
    // Lines from before this call stay readable: a crash report wants the start-up too.
    if (state.ring) {
        for (const auto& line : state.ring->last_raw()) {
            ring->log(line);
        }
    }
    state.ring = ring;
    std::vector<spdlog::sink_ptr> sinks{state.ring};
    if (options.writeStderr) {
        sinks.push_back(std::make_shared<spdlog::sinks::stderr_sink_mt>());
    }
    state.file.clear();
    state.writeStderr = options.writeStderr;
    state.fileFailed = false;
    std::string fileProblem;
    if (options.writeFile) {
        const std::filesystem::path file =
            options.file.value_or(XdgDirectories::GameStateDir() / "tovenyx.log");
        try {
            std::error_code error;
            std::filesystem::create_directories(file.parent_path(), error);
            sinks.push_back(std::make_shared<spdlog::sinks::rotating_file_sink_mt>(
                file.string(), kFileBytes, kOldFiles));
            state.file = file;
        } catch (const spdlog::spdlog_ex& error) {
            fileProblem = "Cannot write the log file " + file.string() + ": " + error.what();
        }
    }
    Install(std::move(sinks));
    if (!fileProblem.empty()) {
        Warning(fileProblem);
    }
}

void Log::Info(std::string_view line) {
    Logger().info("{}", line);
}

void Log::Warning(std::string_view line) {
    Logger().warn("{}", line);
}

void Log::Error(std::string_view line) {
    Logger().error("{}", line);
}

std::vector<std::string> Log::LastLines(std::size_t count) {
    Logger();
    if (count == 0) {
        return {};
    }
    std::vector<std::string> lines = State().ring->last_formatted(count);
    for (std::string& line : lines) {
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) {
            line.pop_back();
        }
    }
    return lines;
}

std::filesystem::path Log::file() {
    return State().file;
}

}  // namespace engine
