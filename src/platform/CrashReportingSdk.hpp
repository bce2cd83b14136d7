#pragma once

#include <functional>

#include "platform/DependencyStatus.hpp"
#include "platform/InstalledService.hpp"

namespace platform {

// The crash-reporting SDK as the game sees it.
class CrashReportingSdk : public InstalledService<CrashReportingSdk> {
  public:
    virtual ~CrashReportingSdk() = default;

    // Checks, and where it can fixes, what crash reporting needs; `done` receives the outcome,
    // possibly on a worker thread of the SDK.
    virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) = 0;
    // Obtains the SDK's default application instance, which turns crash reporting on.
    virtual void EnableDefaultInstance() = 0;
};

}  // namespace platform
