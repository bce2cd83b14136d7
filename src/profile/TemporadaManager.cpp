/*
 * Compares one saved date with the local clock to tell when a half-month season has turned, and
 * fills the banner's widgets. Start fills them first and then checks the date; neither step needs
 * the other's result. The date, numeral and prize functions work from their arguments alone and
 * read no saved state. The widget pointers are set from outside, and a null one is skipped.
 */
#include "profile/TemporadaManager.hpp"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

#include "engine/GameObject.hpp"
#include "engine/Prefs.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Slider.hpp"
#include "profile/PrefsKeys.hpp"
#include "profile/ProgressionHelper.hpp"

namespace profile {

namespace {

using engine::LocalDateTime;

constexpr int kMidMonth = 15;

// A prize figure from a saved division, which is outside input: it stops at the edges of what
// the profile stores rather than wrapping round.
std::int32_t Clamped(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

void TemporadaManager::Start() {
    SetValores();
    ComprobarCambiotemporada();
}

void TemporadaManager::SetValores() {
    if (division != nullptr) {
        division->text = ToRoman(ProgressionHelper::GetUserDivision());
    }
    SetFecha();
    if (slide != nullptr) {
        slide->SetValue(ProgressionHelper::GetDivisionProgress());
    }
}

void TemporadaManager::SetFecha() {
    if (finTemporada != nullptr) {
        finTemporada->text = TextoTiempoRestante(LocalDateTime::Now());
    }
}

void TemporadaManager::ComprobarCambiotemporada() {
    // One reading of the clock serves both the test and the saved date, so midnight cannot fall
    // between them.
    const LocalDateTime now = LocalDateTime::Now();
    const auto stored = LocalDateTime::Parse(engine::Prefs::GetString(PrefsKeys::kTemporadaDate));
    if (!stored) {
        // No season begun (a profile from before seasons) or a date that cannot be read: the
        // season starts now, with nothing paid for one that cannot be told.
        engine::Prefs::SetString(PrefsKeys::kTemporadaDate, now.ToText());
        return;
    }
    if (!HaTerminado(*stored, now)) {
        return;
    }
    if (finTemporadaObjetc != nullptr) {
        finTemporadaObjetc->SetActive(true);
    }
    // Saved even when there is no pop-up to open. With today's date stored, another check in the
    // same half of the month finds the season still running.
    engine::Prefs::SetString(PrefsKeys::kTemporadaDate, now.ToText());
}

bool TemporadaManager::HaTerminado(const LocalDateTime& stored, const LocalDateTime& now) {
    // Pairs compare the year first, so December of one year comes before January of the next. An
    // earlier month is over whatever the days are.
    if (std::pair{stored.year(), stored.month()} < std::pair{now.year(), now.month()}) {
        return true;
    }
    // Within one month the 15th is the only boundary. Stored on the 3rd, the season is over from
    // the 15th on; stored on the 15th or later, it still runs on the 20th.
    if (stored.day() > kMidMonth || now.day() < kMidMonth) {
        return false;
    }
    return stored.day() != kMidMonth;
}

engine::TimeSpan TemporadaManager::TiempoRestante(const LocalDateTime& now) {
    const int targetDay =
        now.day() > kMidMonth - 1 ? LocalDateTime::DaysInMonth(now.year(), now.month()) : kMidMonth;
    // The result is dereferenced unchecked because the day exists in that month: it is either the
    // 15th or the month's own last day.
    return *LocalDateTime::FromCivil(now.year(), now.month(), targetDay) - now;
}

std::string TemporadaManager::TextoTiempoRestante(const LocalDateTime& now) {
    const engine::TimeSpan span = TiempoRestante(now);
    std::string text = std::to_string(span.days() + 1) + "d ";
    if (span.hours() > 0) {
        text += std::to_string(span.hours()) + "h ";
    }
    return text;
}

std::string TemporadaManager::ToRoman(std::int64_t number) {
    if (number < 0 || number > 3999) {
        return "0";
    }
    static constexpr std::array<std::pair<int, const char*>, 13> kNumerals = {{{1000, "M"},
                                                                               {900, "CM"},
                                                                               {500, "D"},
                                                                               {400, "CD"},
                                                                               {100, "C"},
                                                                               {90, "XC"},
                                                                               {50, "L"},
                                                                               {40, "XL"},
                                                                               {10, "X"},
                                                                               {9, "IX"},
                                                                               {5, "V"},
                                                                               {4, "IV"},
                                                                               {1, "I"}}};
    // Takes the largest value that still fits, as often as it fits: 49 gives XL, leaving 9, then
    // IX. The table must stay in falling order; 0 gives an empty text.
    std::string text;
    for (const auto& [value, numeral] : kNumerals) {
        for (; number >= value; number -= value) {
            text += numeral;
        }
    }
    return text;
}

PremioDivision TemporadaManager::Premio(std::int32_t division) {
    // Below division 1 only a damaged save goes; it is paid as division 1.
    const std::int64_t d = std::max(division, 1);
    // The tiers rise and the first match returns, so each test needs only its upper bound. Cash
    // goes from 25 at division 5 to 50 at 6, and from 68 at 15 to 70 at 16.
    if (d <= 5) {
        return {Clamped(d + 20), 10, 0, {}};
    }
    if (d <= 15) {
        return {Clamped(2 * d + 38), 50, 0, {}};
    }
    if (d <= 30) {
        return {Clamped(3 * d + 22), 150, 10, "MaximaVelocidad"};
    }
    if (d <= 50) {
        return {Clamped(4 * d - 4), 250, 25, "Teletransporte"};
    }
    // At the largest 32-bit division 5 * d is about 10.7 billion, which the 64-bit d holds;
    // Clamped then brings both figures down to 2147483647.
    return {Clamped(5 * d - 55), Clamped(5 * d + 245), 50, "GoalAttract"};
}

// The limits 30 and 50 must match those in Premio. The result refers to one of the arguments, so
// the caller's pictures must outlive its use.
const Simbolo& TemporadaManager::DibujoSkill(std::int32_t division, const Simbolo& sprint,
                                             const Simbolo& teletransporte, const Simbolo& iman) {
    return division <= 30 ? sprint : division <= 50 ? teletransporte : iman;
}

}  // namespace profile
