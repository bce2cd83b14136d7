#pragma once

#include <filesystem>

namespace engine {

// Keeps a second copy of the game off a profile that one copy is using: two games writing the
// same preferences would each overwrite what the other earned. The lock is an advisory lock on
// "tovenyx.lock" in the profile folder and one on the folder itself, held as long as this object
// lives; the system drops it when the process ends in any way, so a crash never leaves the profile
// locked.
class ProfileLock {
  public:
    // Throws ProfileError when another process holds the profile or the lock file cannot be made.
    explicit ProfileLock(const std::filesystem::path& profileDir);
    ~ProfileLock();
    ProfileLock(const ProfileLock&) = delete;
    ProfileLock& operator=(const ProfileLock&) = delete;

    const std::filesystem::path& file() const { return file_; }

  private:
    std::filesystem::path file_;
    int fd_ = -1;
    int folderFd_ = -1;
};

}  // namespace engine
