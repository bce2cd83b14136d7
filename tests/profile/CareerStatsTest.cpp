/*
 * Feeds match scores to the career totals and reads the counters back, which live in the
 * preferences under the CareerStats keys. One test follows a season and its winning runs, the
 * other starts from stored values no real career would reach.
 */
#include <gtest/gtest.h>

#include <limits>

#include "ProfileFixture.hpp"
#include "engine/Prefs.hpp"
#include "profile/CareerStats.hpp"

namespace {

using engine::Prefs;
using profile::CareerStats;

class CareerStatsTest : public ProfileFixture {};

TEST_F(CareerStatsTest, TotalsAndTheLongestWinningRunOverASeason) {
    // Won, won, drawn, won, won, won, lost: the run of three outlasts the first run of two.
    struct Score {
        int goalsFor;
        int goalsAgainst;
    };
    for (const Score s : {Score{3, 0}, Score{1, 0}, Score{2, 2}, Score{3, 1}, Score{1, 0},
                          Score{2, 1}, Score{0, 3}}) {
        CareerStats::Record(s.goalsFor, s.goalsAgainst);
    }
    EXPECT_EQ(CareerStats::Get(CareerStats::kMatches), 7);
    EXPECT_EQ(CareerStats::Get(CareerStats::kWins), 5);
    EXPECT_EQ(CareerStats::Get(CareerStats::kDraws), 1);
    EXPECT_EQ(CareerStats::Get(CareerStats::kDefeats), 1);
    // Goals for are 3+1+2+3+1+2+0 = 12, against 0+0+2+1+0+1+3 = 7.
    EXPECT_EQ(CareerStats::Get(CareerStats::kGoalsFor), 12);
    EXPECT_EQ(CareerStats::Get(CareerStats::kGoalsAgainst), 7);
    EXPECT_EQ(CareerStats::Get(CareerStats::kLongestWinRun), 3);
    // The closing defeat resets the current run but leaves the record of three.
    EXPECT_EQ(CareerStats::Get(CareerStats::kWinRun), 0);
    // A new run only beats the record once it is longer.
    CareerStats::Record(1, 0);
    CareerStats::Record(1, 0);
    EXPECT_EQ(CareerStats::Get(CareerStats::kLongestWinRun), 3);
    CareerStats::Record(1, 0);
    CareerStats::Record(1, 0);
    EXPECT_EQ(CareerStats::Get(CareerStats::kLongestWinRun), 4);
}

TEST_F(CareerStatsTest, AnEditedSaveNeitherWrapsNorGoesNegative) {
    Prefs::SetInt(CareerStats::kMatches, std::numeric_limits<std::int32_t>::max());
    Prefs::SetInt(CareerStats::kGoalsFor, -40);
    // The match count is already at its maximum and must stay there. The stored -40 counts as
    // zero, so two goals give 2, not -38.
    CareerStats::Record(2, 0);
    EXPECT_EQ(CareerStats::Get(CareerStats::kMatches), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(CareerStats::Get(CareerStats::kGoalsFor), 2);
}

}  // namespace
