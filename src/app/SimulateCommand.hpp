#pragma once

#include <functional>
#include <ostream>
#include <string>

#include "app/Options.hpp"
#include "engine/Engine.hpp"

namespace app {

// `tovenyx simulate`: plays the matches one after another and prints one JSON line per match
// and a summary line. Everything but the CPU figures repeats for the same options. Returns the
// process exit code.
class SimulateCommand {
  public:
    using Screenshot = std::function<void(engine::Engine& engine, const std::string& pngPath)>;

    static int Run(const SimulateOptions& options, std::ostream& out, std::ostream& err,
                   const Screenshot& screenshot);
};

}  // namespace app
