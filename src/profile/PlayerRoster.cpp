/*
 * Loads the carousel's players from JSON and checks them while reading.
 */
#include "profile/PlayerRoster.hpp"

#include "engine/Resources.hpp"
#include "profile/FacePainter.hpp"
#include "profile/JsonDataFile.hpp"

namespace profile {

PlayerRoster::PlayerRoster(const std::filesystem::path& path) {
    const JsonDataFile file(path);
    const nlohmann::json& players = file.Array(file.root(), "players", "top level");
    // Each player needs a face of the same number, so the list may not outgrow the faces; an empty
    // list is refused too.
    if (players.empty() || players.size() > static_cast<std::size_t>(FacePainter::kFaceCount)) {
        file.Fail("players", "there must be 1 to " + std::to_string(FacePainter::kFaceCount) +
                                 " players, one for each face");
    }
    for (std::size_t i = 0; i < players.size(); ++i) {
        // Names the entry in error messages, counting from 0.
        const std::string where = "players[" + std::to_string(i) + "]";
        players_.push_back({file.NonEmptyText(players[i], "name", where),
                            file.NonNegativeInteger(players[i], "hoursToUnblock", where)});
    }
}

const PlayerRoster& PlayerRoster::Shared() {
    // Built on the first call only; if the constructor throws, the next call tries again.
    static const PlayerRoster roster(engine::Resources::dataDir() / "players.json");
    return roster;
}

}  // namespace profile
