/*
 * Loads the dance list from JSON in file order and finds dances by ID or key with a linear search.
 * The constructor checks each entry before storing it, so a finished catalogue holds no ID or key
 * twice. Lookups return pointers into the catalogue's own vector, or nullptr when nothing matches.
 */
#include "profile/DanceCatalog.hpp"

#include <algorithm>

#include "engine/Resources.hpp"
#include "profile/JsonDataFile.hpp"

namespace profile {

DanceCatalog::DanceCatalog(const std::filesystem::path& path) {
    const JsonDataFile file(path);
    const nlohmann::json& dances = file.Array(file.root(), "dances", "top level");
    for (std::size_t i = 0; i < dances.size(); ++i) {
        const std::string where = "dances[" + std::to_string(i) + "]";
        Dance dance;
        dance.id = file.Integer(dances[i], "id", where);
        dance.key = file.NonEmptyText(dances[i], "key", where);
        dance.price = file.NonNegativeInteger(dances[i], "price", where);
        // Looks only at the entries stored so far, so it has to run before push_back; afterwards
        // each dance would find itself.
        if (FindByKey(dance.key) != nullptr || FindById(dance.id) != nullptr) {
            file.Fail(where, "the key or the ID appears twice");
        }
        dances_.push_back(std::move(dance));
    }
}

const DanceCatalog& DanceCatalog::Shared() {
    // Built on the first call, which is when dataDir() is read; if loading throws, the next call
    // tries again.
    static const DanceCatalog catalog(engine::Resources::dataDir() / "dances.json");
    return catalog;
}

const Dance* DanceCatalog::FindById(std::int32_t id) const {
    const auto found = std::find_if(dances_.begin(), dances_.end(),
                                    [&](const Dance& dance) { return dance.id == id; });
    return found == dances_.end() ? nullptr : &*found;
}

const Dance* DanceCatalog::FindByKey(std::string_view key) const {
    const auto found = std::find_if(dances_.begin(), dances_.end(),
                                    [&](const Dance& dance) { return dance.key == key; });
    return found == dances_.end() ? nullptr : &*found;
}

}  // namespace profile
