/*
 * Passes reads and writes to the current Engine's store, looked up again on each call, and fills
 * in the defaults for missing keys.
 */
#include "engine/Prefs.hpp"

#include "engine/Engine.hpp"

namespace engine {

PrefsStore& Prefs::Store() {
    return Engine::Current().prefsStore();
}

std::int32_t Prefs::GetInt(const std::string& key) {
    return Store().ReadInt(key).value_or(0);
}

std::string Prefs::GetString(const std::string& key) {
    return Store().ReadText(key).value_or(std::string{});
}

void Prefs::SetInt(const std::string& key, std::int32_t value) {
    Store().WriteInt(key, value);
}

void Prefs::SetString(const std::string& key, const std::string& value) {
    Store().WriteText(key, value);
}

bool Prefs::HasKey(const std::string& key) {
    // Asks the store itself, so a stored 0 or empty text still counts as present.
    return Store().ReadInt(key).has_value() || Store().ReadText(key).has_value();
}

}  // namespace engine
