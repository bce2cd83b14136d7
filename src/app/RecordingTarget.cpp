/*
 * Vets the place for a recording and writes it through a part file. Refusal is static, so it can
 * be asked before anything is opened; the constructor then truncates the part file, the caller
 * writes to the stream, and Commit flushes, closes and renames.
 */
#include "app/RecordingTarget.hpp"

#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/DurableFile.hpp"

namespace app {

namespace fs = std::filesystem;

namespace {

// The same file through any mix of links, or the same place for one that is not there yet.
bool SameFile(const fs::path& a, const fs::path& b) {
    std::error_code error;
    // This gives false when a path does not exist, so the resolved places are compared below.
    if (fs::equivalent(a, b, error)) {
        return true;
    }
    const fs::path placeA = fs::weakly_canonical(fs::absolute(a), error);
    if (error) {
        return false;
    }
    const fs::path placeB = fs::weakly_canonical(fs::absolute(b), error);
    return !error && placeA == placeB;
}

fs::path PartFileOf(const fs::path& target) {
    fs::path part = target;
    part += ".part";
    return part;
}

}  // namespace

std::string RecordingTarget::Refusal(const fs::path& target, const fs::path& profileDir,
                                     const std::vector<fs::path>& inputs) {
    // The part file is checked as well as the target, because opening it already empties whatever
    // has that name.
    for (const fs::path& written : {target, PartFileOf(target)}) {
        for (const fs::path& input : inputs) {
            if (SameFile(written, input)) {
                return "it is " + input.string() + ", which this run reads";
            }
        }
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(profileDir, error)) {
            if (SameFile(written, entry.path())) {
                return "it is the profile's " + entry.path().filename().string();
            }
        }
        const fs::path folder = fs::weakly_canonical(fs::absolute(written), error).parent_path();
        if (!error && SameFile(folder, profileDir)) {
            return "it would go into the profile folder " + profileDir.string() +
                   ", beside the saved game";
        }
    }
    return {};
}

// The part name is built from target_, not from the moved parameter, so target_ must stay declared
// before part_.
RecordingTarget::RecordingTarget(fs::path target)
    : target_(std::move(target)), part_(PartFileOf(target_)) {
    stream_.open(part_, std::ios::binary | std::ios::trunc);
}

std::string RecordingTarget::Commit() {
    stream_.flush();
    if (!stream_) {
        return "cannot write " + part_.string() + ": " + std::strerror(errno);
    }
    // Closing can still uncover a failed write, so the stream is checked again before the rename.
    stream_.close();
    if (!stream_) {
        return "cannot write " + part_.string() + ": " + std::strerror(errno);
    }
    try {
        engine::DurableFile::Replace(part_, target_);
    } catch (const fs::filesystem_error& e) {
        return e.what();
    }
    return {};
}

}  // namespace app
