#pragma once

#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>

namespace platform {

// A file of records, one JSON object a line, each stamped with its UTC time under "at". The
// stand-ins of the outside services keep what they would have sent in such files, where a
// player or a test can read it. Safe to append from several threads.
class JsonLineFile {
  public:
    explicit JsonLineFile(std::filesystem::path file) : file_(std::move(file)) {}

    const std::filesystem::path& file() const { return file_; }
    // Returns false when the file cannot be written (its folder is missing, for example). A
    // record already stamped keeps its time.
    bool Append(const nlohmann::ordered_json& record);
    // The record with the current time put first.
    static nlohmann::ordered_json Stamped(const nlohmann::ordered_json& record);

  private:
    std::mutex mutex_;
    std::filesystem::path file_;
};

}  // namespace platform
