/*
 * Turns analytics calls into JSON records. The logging methods pass theirs to Record, which
 * appends it to the file or, while collection is off, holds it in memory. Collection starts off,
 * so nothing is written until SetAnalyticsCollectionEnabled(true) releases the held records,
 * oldest first.
 */
#include "platform/FileAnalyticsSdk.hpp"

#include "engine/XdgDirectories.hpp"
#include "platform/FolderStatus.hpp"

namespace platform {

FileAnalyticsSdk::FileAnalyticsSdk(std::filesystem::path file) : file_(std::move(file)) {}

std::shared_ptr<FileAnalyticsSdk> FileAnalyticsSdk::ForUser() {
    return std::make_shared<FileAnalyticsSdk>(engine::XdgDirectories::GameStateDir() /
                                              "analytics.jsonl");
}

DependencyStatus FileAnalyticsSdk::CheckDependencies() {
    return FolderStatus(file_.file().parent_path());
}

// The continuation runs on the worker thread, and also when the folder could not be made;
// CheckDependencies then tells the outcome.
void FileAnalyticsSdk::FixDependenciesAsync(std::function<void()> done) {
    workers_.Run([folder = file_.file().parent_path(), done = std::move(done)] {
        PrepareFolder(folder);
        done();
    });
}

void FileAnalyticsSdk::SetAnalyticsCollectionEnabled(bool enabled) {
    std::deque<nlohmann::ordered_json> release;
    {
        std::lock_guard lock(mutex_);
        collecting_ = enabled;
        if (enabled) {
            // Taken out under the lock but written after it, so that file access does not hold up
            // Record.
            release.swap(heldBack_);
        }
    }
    for (auto& record : release) {
        file_.Append(record);
    }
}

void FileAnalyticsSdk::SetUserProperty(const std::string& name, const std::string& value) {
    Record({{"userProperty", name}, {"value", value}});
}

void FileAnalyticsSdk::SetCurrentScreen(const std::string& screenName,
                                        const std::string& screenClass) {
    Record({{"screen", screenName}, {"screenClass", screenClass}});
}

void FileAnalyticsSdk::LogEvent(const std::string& name,
                                const std::vector<AnalyticsParameter>& parameters) {
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const auto& parameter : parameters) {
        // Each value keeps its own type instead of becoming text; a repeated name overwrites the
        // earlier value.
        std::visit([&](const auto& value) { values[parameter.name] = value; }, parameter.value);
    }
    Record({{"event", name}, {"parameters", values}});
}

void FileAnalyticsSdk::Record(nlohmann::ordered_json record) {
    {
        std::lock_guard lock(mutex_);
        if (!collecting_) {
            heldBack_.push_back(JsonLineFile::Stamped(record));
            // The 501st record pushes out the first, leaving 500.
            if (heldBack_.size() > kHeldBackLimit) {
                heldBack_.pop_front();
            }
            return;
        }
    }
    file_.Append(record);
}

}  // namespace platform
