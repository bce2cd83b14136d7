#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The game's log: free-form lines to stderr and to a file in the user's state folder, with the
// last lines also kept in memory so that a crash report can carry them. Lines logged before Init
// go to stderr and to memory, and are kept by Init. spdlog's default logger is this log too.
class Log {
  public:
    struct Options {
        // The log file; by default "tovenyx.log" in $XDG_STATE_HOME/tovenyx.
        std::optional<std::filesystem::path> file;
        bool writeFile = true;
        bool writeStderr = true;
        // How many of the last lines LastLines can give back.
        std::size_t keptLines = 200;
    };

    // Sets the log up; may be called again to change it. A file that cannot be written is
    // reported on the log and left out.
    static void Init(const Options& options);

    static void Info(std::string_view line);
    static void Warning(std::string_view line);
    static void Error(std::string_view line);

    // The last count lines, oldest first, each as written (time, level, text), no line break.
    static std::vector<std::string> LastLines(std::size_t count);
    // The file being written, empty when there is none.
    static std::filesystem::path file();
};

}  // namespace engine
