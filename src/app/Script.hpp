#pragma once

#include <istream>
#include <string_view>
#include <vector>

#include "app/Command.hpp"

namespace app {

// An automation script read whole before anything runs: one command a line, '#' starts a comment
// outside quotes, blank lines are skipped. Words are separated by blanks; a word in double quotes
// may hold blanks, '#', and the escapes \" \\ and \n.
class Script {
  public:
    // Throws ScriptError naming the first line that is not a well-formed command.
    static Script Parse(std::istream& in);
    static Script Parse(std::string_view text);

    const std::vector<Command>& commands() const { return commands_; }

  private:
    std::vector<Command> commands_;
};

}  // namespace app
