/*
 * Replaces a file by way of a ".new" sibling, so a reader of the target finds either the old
 * contents or the new. Write fills and flushes the sibling, then Replace renames it and flushes
 * the folder. An error before the rename leaves the target as it was.
 */
#include "engine/DurableFile.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace engine {

namespace {

[[noreturn]] void Fail(const char* what, const std::filesystem::path& path) {
    throw std::filesystem::filesystem_error(what, path,
                                            std::error_code(errno, std::generic_category()));
}

}  // namespace

void DurableFile::SyncDirectory(const std::filesystem::path& directory) {
    const int fd = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        Fail("cannot open for flushing", directory);
    }
    const int synced = fsync(fd);
    close(fd);
    if (synced != 0) {
        Fail("cannot flush to the disk", directory);
    }
}

void DurableFile::Write(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::path temporary = file;
    temporary += ".new";
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        Fail("cannot create", temporary);
    }
    std::size_t written = 0;
    while (written < bytes.size()) {
        // One call may take only part of the bytes, so the loop goes on from the count written; an
        // interrupted call is simply tried again.
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            close(fd);
            Fail("cannot write", temporary);
        }
        written += static_cast<std::size_t>(n);
    }
    // The contents must reach the disk before the rename, or a power cut could leave the new name
    // on missing data.
    if (fsync(fd) != 0) {
        close(fd);
        Fail("cannot flush to the disk", temporary);
    }
    close(fd);
    Replace(temporary, file);
}

void DurableFile::Replace(const std::filesystem::path& finished,
                          const std::filesystem::path& target) {
    std::filesystem::rename(finished, target);
    // A bare file name has no parent path, so the current folder is flushed. If this throws, the
    // rename has already happened.
    SyncDirectory(target.has_parent_path() ? target.parent_path() : std::filesystem::path{"."});
}

}  // namespace engine
