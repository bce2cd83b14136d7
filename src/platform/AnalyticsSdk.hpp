#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/AnalyticsParameter.hpp"
#include "platform/DependencyStatus.hpp"
#include "platform/InstalledService.hpp"

namespace platform {

// The analytics SDK as the game sees it. Every call may come from the main thread; the
// continuation of FixDependenciesAsync may call in from the SDK's worker thread, so
// implementations are thread-safe.
class AnalyticsSdk : public InstalledService<AnalyticsSdk> {
  public:
    virtual ~AnalyticsSdk() = default;

    virtual DependencyStatus CheckDependencies() = 0;
    // Tries to make the dependencies available; `done` runs afterwards, possibly on a worker
    // thread of the SDK.
    virtual void FixDependenciesAsync(std::function<void()> done) = 0;

    // Until collection is enabled, events are held back (and dropped beyond a limit).
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetCurrentScreen(const std::string& screenName,
                                  const std::string& screenClass) = 0;
    virtual void LogEvent(const std::string& name,
                          const std::vector<AnalyticsParameter>& parameters) = 0;
};

}  // namespace platform
