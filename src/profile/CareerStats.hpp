#pragma once

#include <cstdint>

namespace profile {

// The user's totals over every match played to its end, kept in the saved game under keys of
// their own. Each total stops at the edge of the stored range instead of wrapping round.
class CareerStats {
  public:
    static constexpr const char* kMatches = "career_matches";
    static constexpr const char* kWins = "career_wins";
    static constexpr const char* kDraws = "career_draws";
    static constexpr const char* kDefeats = "career_defeats";
    static constexpr const char* kGoalsFor = "career_goals_for";
    static constexpr const char* kGoalsAgainst = "career_goals_against";
    // The wins in a row up to now, and the longest such run.
    static constexpr const char* kWinRun = "career_win_run";
    static constexpr const char* kLongestWinRun = "career_longest_win_run";

    // Adds a finished match with its score, the user's goals first.
    static void Record(int goalsFor, int goalsAgainst);
    // A stored total, never below zero (a hand-edited save may hold anything).
    static std::int32_t Get(const char* key);
};

}  // namespace profile
