#pragma once

#include <stdexcept>
#include <string>

namespace app {

// A script that cannot run as written: the line it stops at and what is wrong there. Nothing of
// a script runs once one of these is found.
class ScriptError : public std::runtime_error {
  public:
    ScriptError(int line, const std::string& problem)
        : std::runtime_error("line " + std::to_string(line) + ": " + problem), line_(line) {}

    int line() const { return line_; }

  private:
    int line_;
};

}  // namespace app
