/*
 * Keeps the running totals in Prefs, where each addition first lifts a negative stored value to 0
 * through Get and then saturates.
 */
#include "profile/CareerStats.hpp"

#include <algorithm>

#include "engine/Prefs.hpp"
#include "profile/SaturatingAdd.hpp"

namespace profile {

namespace {

void Add(const char* key, std::int64_t change) {
    engine::Prefs::SetInt(key, SaturatingAdd(CareerStats::Get(key), change));
}

}  // namespace

std::int32_t CareerStats::Get(const char* key) {
    return std::max<std::int32_t>(engine::Prefs::GetInt(key), 0);
}

void CareerStats::Record(int goalsFor, int goalsAgainst) {
    Add(kMatches, 1);
    Add(kGoalsFor, std::max(goalsFor, 0));
    Add(kGoalsAgainst, std::max(goalsAgainst, 0));
    if (goalsFor > goalsAgainst) {
        Add(kWins, 1);
        Add(kWinRun, 1);
        // Must follow the raise of kWinRun, so that this win counts: a run of 4 with a longest of
        // 4 becomes 5 and 5.
        engine::Prefs::SetInt(kLongestWinRun, std::max(Get(kLongestWinRun), Get(kWinRun)));
    } else {
        Add(goalsFor == goalsAgainst ? kDraws : kDefeats, 1);
        engine::Prefs::SetInt(kWinRun, 0);
    }
}

}  // namespace profile
