#pragma once

#include <cstdint>

namespace profile {

// Divisions and stars: division 1 is the lowest and there is no top; match results add or take
// stars, and enough stars promote by one division at a time. Losses may take stars only up to a
// daily cap. Everything lives in Prefs ("user_stars", "user_division", "user_division_max",
// "puntos_perdidos_hoy", "hoy").
class ProgressionHelper {
  public:
    ProgressionHelper() = delete;

    static std::int32_t GetUserStars();
    static std::int32_t GetUserDivision();
    // Stars needed to leave the current division.
    static std::int32_t GetNextDivisionStars();
    // Stars needed to leave the given division.
    static std::int32_t GetNextDivisionStars(std::int32_t division);
    // The stars as a share of those needed, for the division bars (may pass 1).
    static float GetDivisionProgress();

    static void WinGame();
    static void DrawGame();
    static void LoseGame();
    // At most one promotion; stars beyond the threshold wait for the next call.
    static void RecalculateDivision();
    // Whether this defeat may take stars today (the local date's day of the year, from
    // engine::LocalDateTime, whose clock tests can set); counts it when it may.
    static bool PuedeRestarExperiencia();
    static void ResetUserStars();
    static void ReseteaDivisionPorTemporada(std::int32_t puntos);

    static constexpr std::int32_t kDailyStarLossCap = 200;

  private:
    static void AddResult(std::int32_t cash, std::int32_t stars);
};

}  // namespace profile
