#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "profile/Simbolo.hpp"
#include "profile/TipoObjeto.hpp"

namespace profile {

// One entry of the shop: its kind, the ID equipping writes (a kit ID, a dance ID, a SkillType
// value; the cash a cash entry gives), its item key in Prefs, its price (0: by a video) and
// its picture.
struct ShopItem {
    TipoObjeto tipo = TipoObjeto::camiseta;
    std::int32_t id = 0;
    std::string key;
    std::int32_t price = 0;
    Simbolo picture;
};

// The shop's entries: the kits and dances of their own lists, with the skills and the cash
// entries of data/shop.json.
class ShopCatalog {
  public:
    // Throws DataFileError when the file is missing, broken or inconsistent: every skill of the
    // game once, under its own key and SkillType value.
    explicit ShopCatalog(const std::filesystem::path& file);

    static const ShopCatalog& Shared();

    const std::vector<ShopItem>& skills() const { return skills_; }
    const std::vector<ShopItem>& cash() const { return cash_; }
    // Kits in ID order, pictured by their shirts; dances in their list's order.
    static std::vector<ShopItem> Camisetas();
    static std::vector<ShopItem> Bailes();

  private:
    std::vector<ShopItem> skills_;
    std::vector<ShopItem> cash_;
};

}  // namespace profile
