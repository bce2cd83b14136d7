// The user's settings.json, read over the shipped defaults: settings, or a SettingsError.
#include "FuzzInput.hpp"
#include "platform/Settings.hpp"
#include "platform/SettingsError.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzInput input(data, size);
    try {
        platform::Settings::Load(std::filesystem::path(TOVENYX_SOURCE_DATA_DIR) / "settings.json",
                                 input.WriteFile("settings.json"));
    } catch (const platform::SettingsError&) {
    }
    return 0;
}
