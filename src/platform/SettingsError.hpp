#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// A settings file that cannot be used. The message names the file and, for a syntax error, the
// line and column; it never quotes the file's contents, which hold keys.
class SettingsError : public std::runtime_error {
  public:
    explicit SettingsError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace platform
