#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace profile {

// The players of the selection carousel, data/players.json: each with its name and the hours
// after registration at which it unlocks. A player's number is its position from 1, which is
// also the number of its face.
class PlayerRoster {
  public:
    struct Player {
        std::string name;
        std::int32_t hoursToUnblock = 0;
    };

    // Throws DataFileError when the file is missing, broken, or has more players than faces.
    explicit PlayerRoster(const std::filesystem::path& file);

    // The game's own roster, read on first use.
    static const PlayerRoster& Shared();

    const std::vector<Player>& players() const { return players_; }

  private:
    std::vector<Player> players_;
};

}  // namespace profile
