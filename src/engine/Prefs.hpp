#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/PrefsStore.hpp"

namespace engine {

// The persistent key-value preference store the whole game saves into. Integers and texts live
// under text keys; a missing integer reads 0 and a missing text reads empty. Writes are visible
// at once and nothing is ever deleted. The store behind it belongs to the running Engine.
class Prefs {
  public:
    static std::int32_t GetInt(const std::string& key);
    static std::string GetString(const std::string& key);
    static void SetInt(const std::string& key, std::int32_t value);
    static void SetString(const std::string& key, const std::string& value);
    // True when the key holds an integer or a text.
    static bool HasKey(const std::string& key);

  private:
    static PrefsStore& Store();
};

}  // namespace engine
