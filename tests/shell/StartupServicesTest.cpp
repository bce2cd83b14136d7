/*
 * Runs each start-up component in a scene with one object and checks what it asked of a recording
 * SDK. The SDK, and the settings where needed, are installed before the frames run, because the
 * component finds them through the installed instance and not through a parameter. That instance
 * outlives a test, so it is taken out again at the end.
 */
#include <gtest/gtest.h>

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/SceneManager.hpp"
#include "platform/AttributionSdk.hpp"
#include "platform/CrashReportingSdk.hpp"
#include "platform/LogCapture.hpp"
#include "platform/Settings.hpp"
#include "platform/WorkerThreads.hpp"
#include "shell/AttributionStart.hpp"
#include "shell/CrashReportInit.hpp"

namespace {

using platform::DependencyStatus;
using platform::Secret;

// Stores the revealed text so that a test can compare it. The key is kept once per call that
// delivers it, which shows whether both calls got it.
class RecordingAttribution : public platform::AttributionSdk {
  public:
    void SetDevKey(const Secret& key) override { devKey = key.Reveal(); }
    void SetAppId(const Secret& id) override { appId = id.Reveal(); }
    void InitSdk(const Secret& key, const std::string& callbackObject) override {
        initKey = key.Reveal();
        callbackObjectName = callbackObject;
    }
    std::string devKey, appId, initKey, callbackObjectName;
};

// Answers the dependency check from a worker thread with the status chosen at construction. The
// plain enabled flag may be set on that thread, so call WaitForWorkers before reading it.
class RecordingCrashReporting : public platform::CrashReportingSdk {
  public:
    explicit RecordingCrashReporting(DependencyStatus status) : status_(status) {}
    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) override {
        // Callback and status are captured by value, so the job does not depend on the caller's
        // arguments still existing.
        workers_.Run([done = std::move(done), status = status_] { done(status); });
    }
    void EnableDefaultInstance() override { enabled = true; }
    void WaitForWorkers() { workers_.JoinAll(); }
    bool enabled = false;

  private:
    DependencyStatus status_;
    platform::WorkerThreads workers_;
};

// The start-up scene with one object carrying the component, after its first frame.
template <class Component>
void StartUp(engine::Engine& engine, const std::string& objectName) {
    // The scene builder is stored under its name, so it holds its own copy of objectName.
    engine.scenes().RegisterScene("Loading", [objectName](engine::Scene& scene) {
        scene.CreateObject(objectName).AddComponent<Component>();
    });
    engine.scenes().LoadScene("Loading");
    engine.Frame(0.0);
    engine.Frame(0.0);
}

TEST(AttributionStartTest, StartsTheSdkWithTheSettingsAndItsObjectForCallbacks) {
    platform::Settings settings;
    settings.attribution.devKey = Secret("abcdefghijklmnopqrstuv");
    settings.attribution.appStoreId = Secret("com.example.tovenyx");
    platform::Settings::Install(settings);
    // The test keeps its own shared pointer to read the records after installing the SDK.
    const auto sdk = std::make_shared<RecordingAttribution>();
    platform::AttributionSdk::Install(sdk);
    engine::Engine engine;
    StartUp<shell::AttributionStart>(engine, "Attribution");
    EXPECT_EQ(sdk->devKey, "abcdefghijklmnopqrstuv");
    EXPECT_EQ(sdk->appId, "com.example.tovenyx");
    EXPECT_EQ(sdk->initKey, "abcdefghijklmnopqrstuv");
    EXPECT_EQ(sdk->callbackObjectName, "Attribution");
    // Puts back an empty SDK and default settings so that later tests do not see these values.
    platform::AttributionSdk::Install(nullptr);
    platform::Settings::Install({});
}

TEST(CrashReportInitTest, EnablesReportingOnlyWhenItsDependenciesAreAvailable) {
    // Each status gets a new SDK, log capture and engine, so the second pass cannot inherit the
    // enabled flag or a logged line from the first.
    for (const DependencyStatus status :
         {DependencyStatus::Available, DependencyStatus::UnavailableMissing}) {
        const auto sdk = std::make_shared<RecordingCrashReporting>(status);
        platform::CrashReportingSdk::Install(sdk);
        const test_support::LogCapture log;
        engine::Engine engine;
        StartUp<shell::CrashReportInit>(engine, "CrashReportInit");
        // Without this wait the checks below could run before the worker has delivered the status.
        sdk->WaitForWorkers();
        const bool available = status == DependencyStatus::Available;
        EXPECT_EQ(sdk->enabled, available);
        // The error must be present exactly when reporting stays off: for Available both sides are
        // false, for UnavailableMissing both are true.
        EXPECT_EQ(log.Has("error",
                          "Could not resolve all crash reporting dependencies: UnavailableMissing"),
                  !available);
        platform::CrashReportingSdk::Install(nullptr);
    }
}

}  // namespace
