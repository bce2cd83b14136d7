#pragma once

#include <filesystem>
#include <string>

namespace platform {

// The device's unique identifier as the game reports it: made up at random on first use (32
// hexadecimal digits) and kept in a file of the user's state folder, so that it stays the same
// for this user on this machine and says nothing about the machine itself.
class DeviceIdentifier {
  public:
    static std::string Get();
    // The same, kept in the given file. Safe to call from any thread.
    static std::string Get(const std::filesystem::path& file);
};

}  // namespace platform
