#pragma once

#include <ostream>
#include <variant>

#include "app/Options.hpp"

namespace app {

// Reads the command line. Help and version are printed here; they and any mistake end the
// process with the exit code returned instead of options.
class CommandLine {
  public:
    static std::variant<Options, int> Parse(int argc, const char* const* argv, std::ostream& out,
                                            std::ostream& err);
};

}  // namespace app
