#pragma once

#include <map>

#include "engine/PrefsStore.hpp"

namespace engine {

// Keeps the preferences in memory only: for tests and for runs that must leave no trace.
class MemoryPrefsStore final : public PrefsStore {
  public:
    std::optional<std::int32_t> ReadInt(const std::string& key) const override;
    std::optional<std::string> ReadText(const std::string& key) const override;
    void WriteInt(const std::string& key, std::int32_t value) override;
    void WriteText(const std::string& key, const std::string& value) override;

  private:
    std::map<std::string, std::int32_t> ints_;
    std::map<std::string, std::string> texts_;
};

}  // namespace engine
