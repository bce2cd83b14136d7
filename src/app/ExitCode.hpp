#pragma once

namespace app {

// What the process tells its caller, so that scripts and CI can tell a failed check from a
// broken script and from a game that could not run at all.
enum ExitCode : int {
    kExitOk = 0,
    // An expectation of the script did not hold, an action could not be done, or the run reached
    // its time limit before the script was over.
    kExitFailedExpectation = 1,
    // The command line or the script is not well formed; nothing ran.
    kExitUsage = 2,
    // The game could not go on (its profile cannot be opened, a scene failed).
    kExitFatal = 3,
};

}  // namespace app
