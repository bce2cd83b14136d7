/*
 * Checks the address, spawns xdg-open with it and leaves a detached thread to collect the child's
 * exit status.
 */
#include "platform/XdgUrlOpener.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "engine/Log.hpp"

extern char** environ;

namespace platform {

bool XdgUrlOpener::Open(const std::string& address) {
    if (!IsWebAddress(address)) {
        engine::Log::Warning("Not opened: the address is not an http or https address");
        return false;
    }
    std::string program = "xdg-open";
    // posix_spawnp wants writable argument strings, so the constant address is copied.
    std::string argument = address;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    // The error comes back as the return value, not through errno. Zero means the program was
    // started, not that a page was shown.
    const int error = posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv, environ);
    if (error != 0) {
        engine::Log::Warning(std::string("Could not start xdg-open: ") + std::strerror(error));
        return false;
    }
    // Reaped aside, so that no finished opener is left behind while the game runs.
    std::thread([child] {
        int status = 0;
        // Only a wait interrupted by a signal is tried again; any other failure ends the loop.
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

}  // namespace platform
