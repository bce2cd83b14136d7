/*
 * Passes the settings' key and store identifier to the installed attribution SDK before
 * initialising it, and does nothing when no SDK is installed.
 */
#include "shell/AttributionStart.hpp"

#include "engine/GameObject.hpp"
#include "platform/AttributionSdk.hpp"
#include "platform/Settings.hpp"

namespace shell {

void AttributionStart::Start() {
    const auto sdk = platform::AttributionSdk::Installed();
    if (!sdk) {
        return;
    }
    const auto& attribution = platform::Settings::Current().attribution;
    sdk->SetDevKey(attribution.devKey);
    sdk->SetAppId(attribution.appStoreId);
    sdk->InitSdk(attribution.devKey, gameObject().name);
}

}  // namespace shell
