/*
 * Names the entries of the saved game as string constants, so that code which stores a value and
 * code which reads it share one spelling. The strings are what ties a value to its entry: renaming
 * a constant is harmless, but changing its text leaves the value saved under the old text unread.
 * The constants carry no type or default, so each caller has to agree on those.
 */
#pragma once

namespace profile {

// The keys of the saved game. Together with the item keys (kits, dances, skills) they are the
// whole save format, so every reader and writer takes them from here.
struct PrefsKeys {
    static constexpr const char* kUserName = "user_name";
    // Holds the text form of a local date and time. PlayerSelectionManager measures unlock hours
    // from it and writes the present moment when it cannot be parsed.
    static constexpr const char* kRegisterDate = "register_date";
    static constexpr const char* kUserAvatar = "user_avatar";
    static constexpr const char* kUserBaile = "user_baile";
    static constexpr const char* kUserBaileName = "user_baile_name";
    // The equipped skill's SkillType value (301 to 308).
    static constexpr const char* kPlayerSelected = "player_selected";
    // The number of the player chosen in the selection carousel (1 or more): its face.
    static constexpr const char* kPlayerNumber = "player_number";
    static constexpr const char* kCash = "cash";
    // Spelling styles are mixed from here on: camel case, underscores and leading capitals. Each
    // has to stay as it is, even where a neighbour looks different.
    static constexpr const char* kDobleExperiencia = "dobleExperiencia";
    static constexpr const char* kDobleCash = "dobleCash";
    static constexpr const char* kUserStars = "user_stars";
    static constexpr const char* kUserDivision = "user_division";
    static constexpr const char* kUserDivisionMax = "user_division_max";
    static constexpr const char* kPuntosPerdidosHoy = "puntos_perdidos_hoy";
    static constexpr const char* kHoy = "hoy";
    static constexpr const char* kGolesTotales = "golesTotales";
    // MejorasManager raises each of these four levels to 1 if it finds it at 0 or below.
    static constexpr const char* kNivelVelocidad = "nivelVelocidad";
    static constexpr const char* kNivelDisparo = "nivelDisparo";
    static constexpr const char* kNivelInteligencia = "nivelInteligencia";
    static constexpr const char* kNivelFuerza = "nivelFuerza";
    static constexpr const char* kSubNivelVelocidad = "subNivelVelocidad";
    static constexpr const char* kSubNivelDisparo = "subNivelDisparo";
    static constexpr const char* kSubNivelInteligencia = "subNivelInteligencia";
    static constexpr const char* kSubNivelFuerza = "subNivelFuerza";
    // A marker rather than a level: above 0 it tells MejorasManager that the four starting levels
    // have been set, so they are not checked again.
    static constexpr const char* kNivel1Habilidades = "Nivel1Habilidades";
    static constexpr const char* kPartidoTerminado = "partidoTerminado";
    static constexpr const char* kPrimeraPartida = "primeraPartida";
    static constexpr const char* kPartidoJugado = "partidoJugado";
    static constexpr const char* kChallengeDate = "challenge_date";
    static constexpr const char* kTiradasTragaperras = "tiradasTragaperras";
    static constexpr const char* kPrimerasTiradas = "PrimerasTiradas";
    static constexpr const char* kTiempoVideosTragaperras = "tiempo_videos_tragaperras";
    static constexpr const char* kTemporadaDate = "temporada_date";
    static constexpr const char* kRivalName = "rival_name";
    static constexpr const char* kRivalDivision = "rival_division";
    static constexpr const char* kRivalAvatar = "rival_avatar";
    static constexpr const char* kHasFacebook = "hasFacebook";
    static constexpr const char* kLanguage = "Language";
    static constexpr const char* kConfigSonido = "configSonido";
    static constexpr const char* kRated = "rated";
    static constexpr const char* kLastRate = "last_rate";
    static constexpr const char* kSesenta = "sesenta";
    static constexpr const char* kCientoOchenta = "cientoOchenta";
    static constexpr const char* kFirstGameBegan = "First_game_Began";
    static constexpr const char* kFirstGameFinished = "First_game_Finished";
    // Followed by a player number in decimal.
    static constexpr const char* kPlayerUnlockPrefix = "player_";
};

}  // namespace profile
