#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/ProfileLock.hpp"
#include "engine/SqlitePrefsStore.hpp"

namespace engine {

// The player's profile: one folder holding the preference store, the device identifier and the
// lock that keeps a second game away. The game opens it once at start-up and keeps it open
// until it ends; the store it hands out must not outlive it.
class Profile {
  public:
    // Opens the profile in dir, making the folder and the device identifier the first time.
    // Throws ProfileError when the folder cannot be used or another game holds it.
    explicit Profile(std::filesystem::path dir);
    ~Profile();
    Profile(const Profile&) = delete;
    Profile& operator=(const Profile&) = delete;

    // The default profile folder, $XDG_DATA_HOME/tovenyx; `--profile-dir` replaces it.
    static std::filesystem::path DefaultDir();
    // The profile open in this process, or nullptr.
    static const Profile* Current();
    // A fresh identifier: 128 bits from the system's random source, in hexadecimal.
    static std::string MakeDeviceId();

    const std::filesystem::path& dir() const { return dir_; }
    std::filesystem::path prefsFile() const { return dir_ / "prefs.sqlite"; }
    // 32 lower-case hexadecimal digits, made at random once per profile and kept.
    const std::string& deviceId() const { return deviceId_; }

    // The preference store of this profile. Throws ProfileError. Open one at a time: each keeps
    // its own copy of the values in memory.
    std::unique_ptr<SqlitePrefsStore> OpenPrefsStore() const;

  private:
    static std::filesystem::path PrepareDir(std::filesystem::path dir);
    std::string LoadOrMakeDeviceId() const;

    std::filesystem::path dir_;
    ProfileLock lock_;
    std::string deviceId_;
    const Profile* previous_ = nullptr;
};

}  // namespace engine
