#pragma once

#include <filesystem>

#include "platform/DependencyStatus.hpp"

namespace platform {

// What the stand-ins need from the machine is a folder they may write in: Available when it
// exists and is writable, UnavailableMissing when it does not exist, UnavailablePermission
// otherwise.
DependencyStatus FolderStatus(const std::filesystem::path& folder);
// Creates the folder and its parents where it can; the outcome is read with FolderStatus.
void PrepareFolder(const std::filesystem::path& folder);

}  // namespace platform
