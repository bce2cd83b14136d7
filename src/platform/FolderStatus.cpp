/*
 * Creates a folder and tells whether it can be used, with file system errors turned into a status
 * instead of exceptions.
 */
#include "platform/FolderStatus.hpp"

#include <unistd.h>

#include <system_error>

namespace platform {

DependencyStatus FolderStatus(const std::filesystem::path& folder) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        return DependencyStatus::UnavailableMissing;
    }
    // Making a file in a folder takes both write and search permission.
    return access(folder.c_str(), W_OK | X_OK) == 0 ? DependencyStatus::Available
                                                    : DependencyStatus::UnavailablePermission;
}

void PrepareFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
}

}  // namespace platform
