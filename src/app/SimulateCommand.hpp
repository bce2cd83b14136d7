#pragma once

#include <ostream>

#include "app/Options.hpp"

namespace app {

// `tovenyx simulate`: plays the matches one after another and prints one JSON line per match
// and a summary line. Everything but the CPU figures repeats for the same options. Returns the
// process exit code.
class SimulateCommand {
  public:
    static int Run(const SimulateOptions& options, std::ostream& out, std::ostream& err);
};

}  // namespace app
