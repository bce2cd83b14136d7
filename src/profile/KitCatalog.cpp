/*
 * Loads the kit list and refuses it unless it is consistent as a whole. The constructor reads the
 * kits first and the slot machine's order second, because the keys in the order are looked up
 * among the kits already stored. A failed check throws out of the constructor, so a catalogue that
 * exists has passed them all. The lookups rely on that: FindById turns an ID straight into an
 * index, and FindByKey can match one kit at most.
 */
#include "profile/KitCatalog.hpp"

#include <algorithm>
#include <array>
#include <set>
#include <utility>

#include "engine/Resources.hpp"
#include "profile/JsonDataFile.hpp"

namespace profile {

namespace {

// The spellings are matched exactly, capitals included. A new pattern needs a line here and a
// larger array size, besides its cases where the pattern is drawn.
constexpr std::array<std::pair<std::string_view, KitPattern>, 12> kPatternNames = {{
    {"plain", KitPattern::Plain},
    {"stripes", KitPattern::Stripes},
    {"pinstripes", KitPattern::Pinstripes},
    {"hoops", KitPattern::Hoops},
    {"sash", KitPattern::Sash},
    {"halves", KitPattern::Halves},
    {"checks", KitPattern::Checks},
    {"chestBand", KitPattern::ChestBand},
    {"sleeves", KitPattern::Sleeves},
    {"yoke", KitPattern::Yoke},
    {"chevron", KitPattern::Chevron},
    {"sideStripes", KitPattern::SideStripes},
}};

Kit ReadKit(const JsonDataFile& file, const nlohmann::json& entry, const std::string& where) {
    Kit kit;
    kit.id = file.Integer(entry, "id", where);
    kit.key = file.NonEmptyText(entry, "key", where);
    kit.price = file.NonNegativeInteger(entry, "price", where);
    const std::string pattern = file.Text(entry, "pattern", where);
    const auto named = std::find_if(kPatternNames.begin(), kPatternNames.end(),
                                    [&](const auto& known) { return known.first == pattern; });
    if (named == kPatternNames.end()) {
        file.Fail(where + ".pattern", "unknown pattern \"" + pattern + "\"");
    }
    kit.pattern = named->second;
    // The colours sit in an object of their own, so their errors read like
    // "kits[3].colours.primary".
    const std::string colourWhere = where + ".colours";
    const nlohmann::json& colours = file.Member(entry, "colours", where);
    kit.primary = file.Colour(colours, "primary", colourWhere);
    kit.secondary = file.Colour(colours, "secondary", colourWhere);
    kit.accent = file.Colour(colours, "accent", colourWhere);
    kit.shorts = file.Colour(colours, "shorts", colourWhere);
    return kit;
}

}  // namespace

KitCatalog::KitCatalog(const std::filesystem::path& path) {
    const JsonDataFile file(path);
    const nlohmann::json& kits = file.Array(file.root(), "kits", "top level");
    for (std::size_t i = 0; i < kits.size(); ++i) {
        const std::string where = "kits[" + std::to_string(i) + "]";
        Kit kit = ReadKit(file, kits[i], where);
        // The ID is the kit's place in every kit list of the scenes.
        if (kit.id != static_cast<std::int32_t>(i) + 1) {
            file.Fail(where + ".id", "expected " + std::to_string(i + 1) + ", the kit's position");
        }
        // The kit isn't in kits_ yet, so this compares it with the earlier ones only; after
        // push_back it would find itself.
        if (FindByKey(kit.key) != nullptr) {
            file.Fail(where + ".key", "\"" + kit.key + "\" appears twice");
        }
        kits_.push_back(std::move(kit));
    }
    const nlohmann::json& order = file.Array(file.root(), "slotMachineOrder", "top level");
    std::set<std::string> listed;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const std::string where = "slotMachineOrder[" + std::to_string(i) + "]";
        if (!order[i].is_string()) {
            file.Fail(where, "expected a kit key");
        }
        const auto key = order[i].get<std::string>();
        // insert reports false for a key already in the set, which is how a repeat shows.
        if (FindByKey(key) == nullptr || !listed.insert(key).second) {
            file.Fail(where, "\"" + key + "\" is not a kit, or is listed twice");
        }
        slotMachineOrder_.push_back(key);
    }
    // The listed keys are distinct and each names a kit, so equal counts mean that none is left
    // out.
    if (slotMachineOrder_.size() != kits_.size()) {
        file.Fail("slotMachineOrder", "must list every kit once");
    }
}

const KitCatalog& KitCatalog::Shared() {
    // The list is read once, at the first call, and kept until the program ends. If reading
    // throws, the static stays uninitialised and the next call tries again.
    static const KitCatalog catalog(engine::Resources::dataDir() / "kits.json");
    return catalog;
}

// The pointer leads into kits_, so it is good for as long as the catalogue. ID 1 is index 0.
const Kit* KitCatalog::FindById(std::int32_t id) const {
    if (id < 1 || id > static_cast<std::int32_t>(kits_.size())) {
        return nullptr;
    }
    return &kits_[static_cast<std::size_t>(id - 1)];
}

const Kit* KitCatalog::FindByKey(std::string_view key) const {
    const auto found =
        std::find_if(kits_.begin(), kits_.end(), [&](const Kit& kit) { return kit.key == key; });
    return found == kits_.end() ? nullptr : &*found;
}

}  // namespace profile
