#pragma once

#include <filesystem>
#include <string_view>

namespace profile {

// Where the game's data/ folder is: $TOVENYX_DATA_DIR when set, else the installed copy
// beside the executable's prefix when there is one, else the source tree's data/ (a game
// run from its build tree).
class DataDirectory {
  public:
    DataDirectory() = delete;

    static std::filesystem::path Path();
    static std::filesystem::path File(std::string_view name) { return Path() / name; }
};

}  // namespace profile
