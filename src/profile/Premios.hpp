#pragma once

#include <optional>
#include <string_view>

namespace profile {

// The slot machine's prizes, which are also its reel symbols: the reel pictures are indexed by
// these values.
enum class Premios {
    CAMISETA = 0,
    CINCOCASH = 1,
    DOBLEEXP = 2,
    DOBLERECOMPENSA = 3,
    BALONPEGADO = 4,
    EMPUJAR = 5,
    IMAN = 6,
    SPRINT = 7,
    MURO = 8,
    CHUT = 9,
    TELETRANSPORTE = 10,
    CASH = 11,
    UNCASH = 12,
    BAILE = 13,
};

inline constexpr int kPremiosCount = 14;

// What a prize is called in the analytics events.
std::string_view AnalyticsName(Premios premio);
// The skill item key a skill prize pays two uses of; nothing for the other prizes.
std::optional<std::string_view> SkillKeyOf(Premios premio);

}  // namespace profile
