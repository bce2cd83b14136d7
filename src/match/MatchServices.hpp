#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Sprite.hpp"

namespace match {

// Everything the match asks of the profile, the translations, the analytics and the adverts goes
// through here, so that the match depends on those services in one place.
class MatchServices {
  public:
    MatchServices() = delete;

    // Profile.
    static void EmpezarPartido();
    static std::int32_t GetNivelDisparo();
    static std::int32_t GetNivelVelocidad();
    static std::int32_t GetNivelFuerza();
    static std::int32_t GetUserDivision();
    // Uses left of a skill, by its item key, and the spending of one.
    static std::int32_t GetUsosSkill(const std::string& itemKey);
    static void RestaSkill(const std::string& itemKey);
    static void SetPartidoJugado(std::int32_t count);
    static std::shared_ptr<const engine::Sprite> GetPlayerSelectedByUser();

    // Translations: the text of a key in the user's language, empty when no table has it.
    static std::string Translate(const std::string& key);

    // Analytics.
    static void BeginGame(int numPlayers);
    static void LogScreen(const std::string& screen);
    static void FinishGame(int numPlayers, int goalsLeft, int goalsRight);
    static void UseSkill();

    // Adverts.
    static void OcultarBanner();
};

}  // namespace match
