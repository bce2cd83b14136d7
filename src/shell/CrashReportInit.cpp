#include "shell/CrashReportInit.hpp"

#include <string>

#include "engine/Log.hpp"
#include "platform/CrashReportingSdk.hpp"

namespace shell {

void CrashReportInit::Start() {
    const auto sdk = platform::CrashReportingSdk::Installed();
    if (!sdk) {
        return;
    }
    // Runs on the SDK's thread, which the SDK waits for before it ends.
    sdk->CheckAndFixDependenciesAsync([sdk = sdk.get()](platform::DependencyStatus status) {
        if (status == platform::DependencyStatus::Available) {
            sdk->EnableDefaultInstance();
        } else {
            engine::Log::Error(std::string("Could not resolve all crash reporting dependencies: ") +
                               platform::ToString(status));
        }
    });
}

}  // namespace shell
