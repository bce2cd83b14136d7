/*
 * Works the data folder out afresh on each call, falling through to the next place when one does
 * not apply.
 */
#include "profile/DataDirectory.hpp"

#include <cstdlib>
#include <system_error>

namespace profile {

std::filesystem::path DataDirectory::Path() {
    // An empty variable counts as unset; any other value is returned without checking that the
    // folder exists.
    if (const char* chosen = std::getenv("TOVENYX_DATA_DIR"); chosen != nullptr && *chosen) {
        return chosen;
    }
    std::error_code error;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        // Two steps up from the program: /opt/game/bin/play gives /opt/game.
        const auto installed = executable.parent_path().parent_path() / TOVENYX_INSTALL_DATA_DIR;
        if (std::filesystem::is_directory(installed, error)) {
            return installed;
        }
    }
    return TOVENYX_SOURCE_DATA_DIR;
}

}  // namespace profile
