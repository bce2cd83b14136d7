#include "engine/ProfileLock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/ProfileError.hpp"

namespace engine {

namespace {

// Takes the lock on what fd names, or throws; closes fd when it cannot.
void Lock(int fd, const std::filesystem::path& profileDir, const std::filesystem::path& what) {
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
        return;
    }
    const int error = errno;
    close(fd);
    if (error == EWOULDBLOCK) {
        throw ProfileError("Another Tovenyx is already running on the profile in " +
                           profileDir.string());
    }
    throw ProfileError("Cannot lock the profile in " + profileDir.string() + ": " + what.string() +
                       ": " + std::strerror(error));
}

int OpenOrThrow(const std::filesystem::path& profileDir, const std::filesystem::path& what,
                int flags) {
    // Close-on-exec: a program the game starts (a browser for a web page) must not inherit it.
    const int fd = open(what.c_str(), flags | O_CLOEXEC, 0600);
    if (fd < 0) {
        throw ProfileError("Cannot lock the profile in " + profileDir.string() + ": " +
                           what.string() + ": " + std::strerror(errno));
    }
    return fd;
}

}  // namespace

ProfileLock::ProfileLock(const std::filesystem::path& profileDir)
    : file_(profileDir / "tovenyx.lock") {
    fd_ = OpenOrThrow(profileDir, file_, O_RDWR | O_CREAT);
    try {
        Lock(fd_, profileDir, file_);
    } catch (const ProfileError&) {
        fd_ = -1;
        throw;
    }
    // The folder is locked too: the lock file can be deleted while the game runs, and a second
    // game would then lock a new one.
    folderFd_ = OpenOrThrow(profileDir, profileDir, O_RDONLY | O_DIRECTORY);
    try {
        Lock(folderFd_, profileDir, profileDir);
    } catch (const ProfileError&) {
        folderFd_ = -1;
        close(fd_);
        fd_ = -1;
        throw;
    }
}

ProfileLock::~ProfileLock() {
    for (const int fd : {fd_, folderFd_}) {
        if (fd >= 0) {
            close(fd);
        }
    }
}

}  // namespace engine
