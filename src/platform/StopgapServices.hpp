#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Small stand-ins for engine services that are being written beside this library: the log, the
// user's folders, the packaged data folder and the device's language. They go once the engine
// offers them.
namespace platform::stopgap {

void LogInfo(std::string_view line);
void LogError(std::string_view line);
// The lines logged since the last clear, oldest first.
std::vector<std::string> RecentLogLines();
void ClearRecentLogLines();

// $XDG_STATE_HOME/tovenyx (default ~/.local/state/tovenyx).
std::filesystem::path UserStateFolder();
// $XDG_CONFIG_HOME/tovenyx (default ~/.config/tovenyx).
std::filesystem::path UserConfigFolder();
// $TOVENYX_DATA_DIR, else the data folder of the source tree.
std::filesystem::path DataFolder();
// The text of the packaged resource at a path such as "XMLTranslations/English" (the file's
// extension is not part of the path), or nothing when it is missing.
std::optional<std::string> LoadDataText(const std::string& path);

// The device language as the platform enumerates languages ("Spanish", "Portuguese",
// "ChineseSimplified", "Unknown"), from the locale of the environment.
std::string DeviceLanguageName();

}  // namespace platform::stopgap
