#include "engine/ProfileLock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/ProfileError.hpp"

namespace engine {

ProfileLock::ProfileLock(const std::filesystem::path& profileDir)
    : file_(profileDir / "tovenyx.lock") {
    // Close-on-exec: a program the game starts (a browser for a web page) must not inherit it.
    fd_ = open(file_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ < 0) {
        throw ProfileError("Cannot lock the profile in " + profileDir.string() + ": " +
                           file_.string() + ": " + std::strerror(errno));
    }
    if (flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        close(fd_);
        fd_ = -1;
        if (error == EWOULDBLOCK) {
            throw ProfileError("Another Tovenyx is already running on the profile in " +
                               profileDir.string());
        }
        throw ProfileError("Cannot lock the profile in " + profileDir.string() + ": " +
                           file_.string() + ": " + std::strerror(error));
    }
}

ProfileLock::~ProfileLock() {
    if (fd_ >= 0) {
        close(fd_);
    }
}

}  // namespace engine
