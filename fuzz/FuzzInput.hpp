#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

// One input of a fuzz target, as text, and written to a file of its own for the readers that
// take a path. The file lives in a folder made once per process and removed at its end.
class FuzzInput {
  public:
    FuzzInput(const std::uint8_t* data, std::size_t size)
        : text_(reinterpret_cast<const char*>(data), size) {}

    std::string_view text() const { return text_; }
    // Writes the input to name in the process's folder and returns its path.
    std::filesystem::path WriteFile(const std::string& name) const;

  private:
    std::string text_;
};
