#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace app {

// The file `--record` writes. A recording never goes over the saved game or over a file the same
// run reads, and it is written beside its place and renamed over it once the run is over, so that
// whatever the name held stays whole until a whole recording replaces it.
class RecordingTarget {
  public:
    // Why target must not take a recording, or empty when it may: it is one of the profile's
    // files (or lies in the profile folder), or it is one of inputs, through any link.
    static std::string Refusal(const std::filesystem::path& target,
                               const std::filesystem::path& profileDir,
                               const std::vector<std::filesystem::path>& inputs);

    // Opens the file beside target; check good() before writing.
    explicit RecordingTarget(std::filesystem::path target);
    RecordingTarget(const RecordingTarget&) = delete;
    RecordingTarget& operator=(const RecordingTarget&) = delete;

    bool good() const { return static_cast<bool>(stream_); }
    std::ostream& stream() { return stream_; }
    const std::filesystem::path& partFile() const { return part_; }
    // Flushes the recording to the disk and renames it into place. Returns what went wrong, or
    // empty; on failure target is left as it was. A run that dies before leaves its recording,
    // up to its last line, in partFile().
    std::string Commit();

  private:
    std::filesystem::path target_;
    std::filesystem::path part_;
    std::ofstream stream_;
};

}  // namespace app
