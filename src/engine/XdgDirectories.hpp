#pragma once

#include <filesystem>

namespace engine {

// The per-user folders of the freedesktop base-directory layout, each with the game's own
// "tovenyx" folder below it. A variable that is unset, empty or not an absolute path is ignored,
// as the layout asks, in favour of the default under the home folder.
class XdgDirectories {
  public:
    // $HOME, or the home folder of the user's account entry when HOME is unset.
    static std::filesystem::path Home();
    // $XDG_DATA_HOME/tovenyx, by default ~/.local/share/tovenyx: the profile.
    static std::filesystem::path GameDataDir();
    // $XDG_STATE_HOME/tovenyx, by default ~/.local/state/tovenyx: the log.
    static std::filesystem::path GameStateDir();
    // $XDG_CONFIG_HOME/tovenyx, by default ~/.config/tovenyx: settings.
    static std::filesystem::path GameConfigDir();

  private:
    static std::filesystem::path GameDirUnder(const char* variable,
                                              const std::filesystem::path& defaultUnderHome);
};

}  // namespace engine
