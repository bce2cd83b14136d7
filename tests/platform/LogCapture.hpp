#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.hpp"

namespace test_support {

// The lines the game's log received from the capture's start on: it logs a marker line of its
// own and reads what came after it.
class LogCapture {
  public:
    struct Line {
        std::string level;
        std::string text;
        friend bool operator==(const Line&, const Line&) = default;
    };

    LogCapture() : marker_("log capture " + std::to_string(++Count())) {
        engine::Log::Info(marker_);
    }

    std::vector<Line> Lines() const {
        std::vector<Line> lines;
        for (const std::string& written : engine::Log::LastLines(kEnough)) {
            // "[date time] [level] text"
            const std::size_t levelStart = written.find("] [") + 3;
            const std::size_t levelEnd = written.find("] ", levelStart);
            Line line{written.substr(levelStart, levelEnd - levelStart),
                      written.substr(levelEnd + 2)};
            if (line.text == marker_) {
                lines.clear();
            } else {
                lines.push_back(std::move(line));
            }
        }
        return lines;
    }
    bool Has(std::string_view level, std::string_view text) const {
        for (const Line& line : Lines()) {
            if (line.level == level && line.text == text) {
                return true;
            }
        }
        return false;
    }

  private:
    static constexpr std::size_t kEnough = 200;
    static int& Count() {
        static int count = 0;
        return count;
    }
    std::string marker_;
};

}  // namespace test_support
