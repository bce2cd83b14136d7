#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "profile/Dance.hpp"

namespace profile {

// The dance list every screen shares, in the order the slot machine looks for the first dance
// the user does not own yet.
class DanceCatalog {
  public:
    // Throws DataFileError when the file is missing, broken or inconsistent.
    explicit DanceCatalog(const std::filesystem::path& file);

    // The game's own list, data/dances.json, read on first use.
    static const DanceCatalog& Shared();

    const std::vector<Dance>& dances() const { return dances_; }
    const Dance* FindById(std::int32_t id) const;
    const Dance* FindByKey(std::string_view key) const;

  private:
    std::vector<Dance> dances_;
};

}  // namespace profile
