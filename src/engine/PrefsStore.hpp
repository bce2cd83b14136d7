#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

// Where the preferences live. A store answers only what it holds; the defaults for missing keys
// (0 and the empty text) are the facade's business. Implementations make every write durable
// before returning, so that whatever a caller was told is written survives a crash.
class PrefsStore {
  public:
    virtual ~PrefsStore() = default;

    virtual std::optional<std::int32_t> ReadInt(const std::string& key) const = 0;
    virtual std::optional<std::string> ReadText(const std::string& key) const = 0;
    virtual void WriteInt(const std::string& key, std::int32_t value) = 0;
    virtual void WriteText(const std::string& key, const std::string& value) = 0;
};

}  // namespace engine
