/*
 * Turns match results into cash, stars and division changes, with Prefs as the only state. Each
 * result first stores the new stars and then runs RecalculateDivision, which reads them back and
 * compares them with the threshold of the current division. Defeats also pass through a daily
 * counter that decides whether stars may be taken.
 */
#include "profile/ProgressionHelper.hpp"

#include <array>
#include <string>

#include "engine/LocalDateTime.hpp"
#include "engine/Prefs.hpp"
#include "profile/ElementosDelUsuario.hpp"
#include "profile/PrefsKeys.hpp"
#include "profile/ProfileEvents.hpp"
#include "profile/SaturatingAdd.hpp"

namespace profile {

using engine::Prefs;

namespace {

constexpr std::int32_t kFirstTabledDivision = 10;
// Divisions 10 to 36; from 37 on every division asks for the last entry.
constexpr std::array<std::int32_t, 27> kStarsByDivision = {
    120, 140, 160, 170, 180, 200, 220, 240, 260,  300,  350,  400,  450, 500,
    550, 600, 650, 700, 800, 850, 900, 950, 1000, 1100, 1200, 1300, 1500};

constexpr std::int32_t kWinCash = 2;
constexpr std::int32_t kWinStars = 10;
constexpr std::int32_t kDrawCash = 1;
constexpr std::int32_t kDrawStars = 5;
constexpr std::int32_t kLossCash = 1;
constexpr std::int32_t kLossStars = 5;

}  // namespace

std::int32_t ProgressionHelper::GetUserStars() {
    return Prefs::GetInt(PrefsKeys::kUserStars);
}

std::int32_t ProgressionHelper::GetUserDivision() {
    return Prefs::GetInt(PrefsKeys::kUserDivision);
}

std::int32_t ProgressionHelper::GetNextDivisionStars() {
    return GetNextDivisionStars(GetUserDivision());
}

// Below division 10 the threshold is ten times the next division's number: division 1 asks for 20
// and division 9 for 100. Adding to 0 is used purely to clamp the 64-bit product to 32 bits.
std::int32_t ProgressionHelper::GetNextDivisionStars(std::int32_t division) {
    if (division < kFirstTabledDivision) {
        // Also for division 0 or below, which only an unregistered profile has.
        return SaturatingAdd(0, (std::int64_t{division} + 1) * 10);
    }
    // Division 10 reads entry 0 and division 36 entry 26, the last; division 37 gives index 27,
    // which is past the table and takes back().
    const auto index = static_cast<std::size_t>(division - kFirstTabledDivision);
    return index < kStarsByDivision.size() ? kStarsByDivision[index] : kStarsByDivision.back();
}

// The test avoids a division by zero: a stored division of -1 asks for 0 stars.
float ProgressionHelper::GetDivisionProgress() {
    const std::int32_t needed = GetNextDivisionStars();
    return needed > 0 ? static_cast<float>(GetUserStars()) / static_cast<float>(needed) : 0.0F;
}

// The stars must be stored before the recalculation, which takes them from Prefs and not from an
// argument.
void ProgressionHelper::AddResult(std::int32_t cash, std::int32_t stars) {
    ElementosDelUsuario::SumaCash(cash);
    Prefs::SetInt(PrefsKeys::kUserStars, SaturatingAdd(GetUserStars(), stars));
    RecalculateDivision();
}

void ProgressionHelper::WinGame() {
    AddResult(kWinCash, kWinStars);
}

void ProgressionHelper::DrawGame() {
    AddResult(kDrawCash, kDrawStars);
}

void ProgressionHelper::LoseGame() {
    ElementosDelUsuario::RestaCash(kLossCash);
    ProfileEvents::CashSpent().Raise(kLossCash, "LoseGame");
    // Asking also books the 5 stars against today's cap, so it must be called just once per
    // defeat.
    if (PuedeRestarExperiencia()) {
        Prefs::SetInt(PrefsKeys::kUserStars, SaturatingAdd(GetUserStars(), -kLossStars));
    }
    // With 3 stars a defeat leaves -2, which is stored as 0; the daily counter still grows by the
    // full 5.
    if (GetUserStars() < 0) {
        Prefs::SetInt(PrefsKeys::kUserStars, 0);
    }
    RecalculateDivision();
}

// Stars above the threshold are carried over: in division 1, which asks for 20, a total of 25
// gives division 2 with 5 stars.
void ProgressionHelper::RecalculateDivision() {
    const std::int32_t stars = GetUserStars();
    const std::int32_t needed = GetNextDivisionStars();
    if (stars < needed) {
        return;
    }
    const std::int32_t division = SaturatingAdd(GetUserDivision(), 1);
    Prefs::SetInt(PrefsKeys::kUserStars, SaturatingAdd(stars, -std::int64_t{needed}));
    Prefs::SetInt(PrefsKeys::kUserDivision, division);
    if (Prefs::GetInt(PrefsKeys::kUserDivisionMax) < division) {
        Prefs::SetInt(PrefsKeys::kUserDivisionMax, division);
    }
    // Raised after every write, so a listener that reads the stars, the division or the maximum
    // from Prefs finds the new values.
    ProfileEvents::DivisionUp().Raise(division);
}

bool ProgressionHelper::PuedeRestarExperiencia() {
    const std::string today = std::to_string(engine::LocalDateTime::Now().dayOfYear());
    if (Prefs::GetString(PrefsKeys::kHoy) != today) {
        Prefs::SetString(PrefsKeys::kHoy, today);
        // The first defeat of a new day starts the count at its own 5 stars instead of 0, because
        // this call already allows them to be taken. The 40th defeat brings the count to 200 and
        // the 41st is refused.
        Prefs::SetInt(PrefsKeys::kPuntosPerdidosHoy, kLossStars);
        return true;
    }
    const std::int32_t lostToday = Prefs::GetInt(PrefsKeys::kPuntosPerdidosHoy);
    if (lostToday >= kDailyStarLossCap) {
        return false;
    }
    Prefs::SetInt(PrefsKeys::kPuntosPerdidosHoy, lostToday + kLossStars);
    return true;
}

void ProgressionHelper::ResetUserStars() {
    Prefs::SetInt(PrefsKeys::kUserStars, 0);
    Prefs::SetInt(PrefsKeys::kUserDivision, 1);
}

// The division has to be back at 1 before the recalculation, so that puntos are measured against
// the 20 stars of division 1. The highest division reached is left as it is.
void ProgressionHelper::ReseteaDivisionPorTemporada(std::int32_t puntos) {
    ResetUserStars();
    Prefs::SetInt(PrefsKeys::kUserStars, puntos);
    RecalculateDivision();
}

}  // namespace profile
