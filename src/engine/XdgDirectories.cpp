/*
 * Resolves the game's folders from environment variables, falling back to paths under the home
 * folder. The paths are only composed; no folder is created here.
 */
#include "engine/XdgDirectories.hpp"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace engine {

namespace {

constexpr const char* kGameFolder = "tovenyx";

}  // namespace

std::filesystem::path XdgDirectories::Home() {
    // An empty HOME counts as unset; otherwise the defaults would become relative paths.
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') {
        return home;
    }
    if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr) {
        // The path copies the text, which getpwuid keeps in storage that later calls may
        // overwrite.
        return entry->pw_dir;
    }
    return "/";
}

std::filesystem::path XdgDirectories::GameDirUnder(const char* variable,
                                                   const std::filesystem::path& defaultUnderHome) {
    if (const char* value = std::getenv(variable); value != nullptr) {
        const std::filesystem::path base{value};
        // An empty value yields an empty path, which is not absolute, so this test covers it too.
        if (base.is_absolute()) {
            return base / kGameFolder;
        }
    }
    return Home() / defaultUnderHome / kGameFolder;
}

std::filesystem::path XdgDirectories::GameDataDir() {
    return GameDirUnder("XDG_DATA_HOME", ".local/share");
}

std::filesystem::path XdgDirectories::GameStateDir() {
    return GameDirUnder("XDG_STATE_HOME", ".local/state");
}

std::filesystem::path XdgDirectories::GameConfigDir() {
    return GameDirUnder("XDG_CONFIG_HOME", ".config");
}

}  // namespace engine
