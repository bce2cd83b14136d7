/*
 * Builds the shop's lists of items from two kinds of source. Skills and cash packs are read from a
 * JSON file and checked once, when the catalogue is constructed; shirts and dances are put
 * together on every call from their own catalogues. All of them end up as ShopItem values, told
 * apart by tipo.
 */
#include "profile/ShopCatalog.hpp"

#include <array>

#include "engine/Resources.hpp"
#include "profile/DanceCatalog.hpp"
#include "profile/JsonDataFile.hpp"
#include "profile/KitCatalog.hpp"
#include "profile/KitWardrobe.hpp"
#include "profile/SkillKeys.hpp"

namespace profile {

namespace {

std::vector<ShopItem> ReadItems(const JsonDataFile& file, const char* list, TipoObjeto tipo) {
    std::vector<ShopItem> items;
    const nlohmann::json& entries = file.Array(file.root(), list, "top level");
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Names the entry for error messages, as in "cash[0]" or, for its picture,
        // "cash[0].picture".
        const std::string where = std::string(list) + "[" + std::to_string(i) + "]";
        ShopItem item;
        item.tipo = tipo;
        item.id = file.Integer(entries[i], "id", where);
        item.key = file.NonEmptyText(entries[i], "key", where);
        item.price = file.NonNegativeInteger(entries[i], "price", where);
        const std::string pictureWhere = where + ".picture";
        const nlohmann::json& picture = file.Member(entries[i], "picture", where);
        item.picture.glyph = file.NonEmptyText(picture, "glyph", pictureWhere);
        item.picture.color = file.Colour(picture, "colour", pictureWhere);
        items.push_back(std::move(item));
    }
    return items;
}

}  // namespace

ShopCatalog::ShopCatalog(const std::filesystem::path& path) {
    const JsonDataFile file(path);
    skills_ = ReadItems(file, "skills", TipoObjeto::skill);
    // One flag for each known skill, to find duplicates.
    std::array<bool, SkillKeys::kKeys.size()> seen{};
    for (std::size_t i = 0; i < skills_.size(); ++i) {
        const std::string where = "skills[" + std::to_string(i) + "]";
        const auto type = SkillKeys::TypeOf(skills_[i].key);
        if (!type) {
            // *type is read right below without another test, so this relies on Fail not
            // returning.
            file.Fail(where + ".key", "\"" + skills_[i].key + "\" is not a skill");
        }
        // The id in the file is redundant on purpose: it has to agree with the type that SkillKeys
        // gives for the key.
        if (*type != skills_[i].id) {
            file.Fail(where + ".id",
                      "the skill \"" + skills_[i].key + "\" is " + std::to_string(*type));
        }
        // Skill types start at kFirstSkillType, so subtracting it gives an index from 0.
        bool& once = seen[static_cast<std::size_t>(*type - SkillKeys::kFirstSkillType)];
        if (once) {
            file.Fail(where, "the skill \"" + skills_[i].key + "\" appears twice");
        }
        once = true;
    }
    // Unknown and repeated skills were refused above, so an equal count proves that none is
    // missing.
    if (skills_.size() != SkillKeys::kKeys.size()) {
        file.Fail("skills", "must list every skill once");
    }
    cash_ = ReadItems(file, "cash", TipoObjeto::dinero);
    for (std::size_t i = 0; i < cash_.size(); ++i) {
        // For a cash pack the id is the amount of cash it gives, which is why 0 and below are
        // refused.
        if (cash_[i].id <= 0) {
            file.Fail("cash[" + std::to_string(i) + "].id", "the cash given must be above 0");
        }
    }
}

// The file is read on the first call only; later changes to it are not seen while the program
// runs.
const ShopCatalog& ShopCatalog::Shared() {
    static const ShopCatalog catalog(engine::Resources::dataDir() / "shop.json");
    return catalog;
}

std::vector<ShopItem> ShopCatalog::Camisetas() {
    const auto shirts = KitWardrobe::Camisetas();
    std::vector<ShopItem> items;
    for (const Kit& kit : KitCatalog::Shared().kits()) {
        ShopItem item{TipoObjeto::camiseta, kit.id, kit.key, kit.price, {}};
        item.picture.color = kit.primary;
        // Kit IDs count from 1 and the pictures from 0. An ID of 0 would turn into a huge index
        // and fail the test below, so such an item keeps its colour but gets no sprite.
        const auto index = static_cast<std::size_t>(kit.id - 1);
        if (index < shirts.size()) {
            item.picture.sprite = shirts[index];
        }
        items.push_back(std::move(item));
    }
    return items;
}

std::vector<ShopItem> ShopCatalog::Bailes() {
    // Neighbouring dances in different colours.
    static constexpr std::array<engine::Color, 6> kTiles = {
        engine::Color::FromRgba8(0xE9, 0x1E, 0x63), engine::Color::FromRgba8(0x9C, 0x27, 0xB0),
        engine::Color::FromRgba8(0x03, 0xA9, 0xF4), engine::Color::FromRgba8(0x4C, 0xAF, 0x50),
        engine::Color::FromRgba8(0xFF, 0x98, 0x00), engine::Color::FromRgba8(0x00, 0x96, 0x88)};
    std::vector<ShopItem> items;
    for (const Dance& dance : DanceCatalog::Shared().dances()) {
        ShopItem item{TipoObjeto::baile, dance.id, dance.key, dance.price, {}};
        item.picture.glyph = "\u266B";
        // The size before the push is the dance's position, so the colours repeat in turn: the
        // seventh dance has the first colour again.
        item.picture.color = kTiles[items.size() % kTiles.size()];
        items.push_back(std::move(item));
    }
    return items;
}

}  // namespace profile
