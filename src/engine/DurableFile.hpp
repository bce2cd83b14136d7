#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// Files that must be either wholly there or not at all, even if the process dies or the power
// goes in the middle: they are written beside their place, flushed to the disk, then renamed
// over it, and the rename itself is flushed through the folder.
class DurableFile {
  public:
    // Writes bytes to file that way. Throws std::filesystem::filesystem_error on failure.
    static void Write(const std::filesystem::path& file, std::string_view bytes);
    // Renames a finished, flushed file over target and flushes the folder that holds it.
    static void Replace(const std::filesystem::path& finished, const std::filesystem::path& target);

  private:
    static void SyncDirectory(const std::filesystem::path& directory);
};

}  // namespace engine
