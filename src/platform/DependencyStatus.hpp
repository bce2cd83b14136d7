#pragma once

namespace platform {

// Whether an outside SDK has what it needs to run, as the SDKs report it.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdaterequired,
    UnavailableUpdating,
    UnavailableOther,
};

const char* ToString(DependencyStatus status);

}  // namespace platform
