#pragma once

#include <deque>
#include <filesystem>
#include <mutex>

#include "platform/AnalyticsSdk.hpp"
#include "platform/JsonLineFile.hpp"
#include "platform/WorkerThreads.hpp"

namespace platform {

// The analytics SDK of this desktop: every event, with its typed parameters, becomes one JSON
// line of a file (normally analytics.jsonl in the user's state folder), as do screen changes
// and user properties. The folder is its one dependency; fixing the dependencies creates it.
class FileAnalyticsSdk : public AnalyticsSdk {
  public:
    // How many events are held back while collection is off; older ones are dropped.
    static constexpr std::size_t kHeldBackLimit = 500;

    explicit FileAnalyticsSdk(std::filesystem::path file);
    // The usual file in the user's state folder.
    static std::shared_ptr<FileAnalyticsSdk> ForUser();

    DependencyStatus CheckDependencies() override;
    void FixDependenciesAsync(std::function<void()> done) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetCurrentScreen(const std::string& screenName, const std::string& screenClass) override;
    void LogEvent(const std::string& name,
                  const std::vector<AnalyticsParameter>& parameters) override;

    // Waits until every asynchronous fix has run its continuation.
    void WaitForWorkers() { workers_.JoinAll(); }

  private:
    void Record(nlohmann::ordered_json record);

    JsonLineFile file_;
    std::mutex mutex_;
    bool collecting_ = false;
    std::deque<nlohmann::ordered_json> heldBack_;
    // Last member: the workers end before what they use.
    WorkerThreads workers_;
};

}  // namespace platform
