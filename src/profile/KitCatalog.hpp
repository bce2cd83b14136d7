#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "profile/Kit.hpp"

namespace profile {

// The kit list every screen shares: the kits in ID order, and the order in which the slot
// machine looks for the first kit the user does not own yet.
class KitCatalog {
  public:
    // Throws DataFileError when the file is missing, broken or inconsistent.
    explicit KitCatalog(const std::filesystem::path& file);

    // The game's own list, data/kits.json, read on first use.
    static const KitCatalog& Shared();

    const std::vector<Kit>& kits() const { return kits_; }
    const std::vector<std::string>& slotMachineOrder() const { return slotMachineOrder_; }
    // Nothing for an ID outside 1 to the number of kits.
    const Kit* FindById(std::int32_t id) const;
    const Kit* FindByKey(std::string_view key) const;

  private:
    std::vector<Kit> kits_;
    std::vector<std::string> slotMachineOrder_;
};

}  // namespace profile
