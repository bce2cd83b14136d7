/*
 * Checks how match results and season resets move a player's stars, division and cash. Each test
 * writes a starting state into Prefs, calls ProgressionHelper, then reads the outcome through
 * getters or the raw Prefs keys. A promotion spends the stars the current division asks for and
 * carries the rest over. The fixture supplies the time, because the daily limit on star losses
 * depends on the date.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProfileFixture.hpp"
#include "engine/LocalDateTime.hpp"
#include "engine/Prefs.hpp"
#include "profile/ElementosDelUsuario.hpp"
#include "profile/ProfileEvents.hpp"
#include "profile/ProgressionHelper.hpp"

namespace {

using engine::Prefs;
using profile::ElementosDelUsuario;
using profile::ProfileEvents;
using profile::ProgressionHelper;

class ProgressionHelperTest : public ProfileFixture {
  protected:
    // The clock reads the member at each call, so a test moves to another day just by assigning
    // now.
    ProgressionHelperTest() {
        engine::LocalDateTime::SetClock([this] { return now; });
    }

    // Writes the keys directly, so no promotion is worked out and user_division_max stays as it
    // was.
    static void Start(int division, int stars) {
        Prefs::SetInt("user_division", division);
        Prefs::SetInt("user_stars", stars);
    }

    // Day 100 of the year.
    engine::LocalDateTime now = *engine::LocalDateTime::FromCivil(2023, 4, 10, 18, 30);
};

// The table also samples the upper end: division 36 asks for 1500 stars, and so do 37 and even
// 500. The call without an argument uses the saved division, here 12.
TEST_F(ProgressionHelperTest, StarsNeededToLeaveEachDivision) {
    struct Case {
        int division;
        int stars;
    };
    for (const Case c : {Case{0, 10}, Case{1, 20}, Case{5, 60}, Case{9, 100}, Case{10, 120},
                         Case{13, 170}, Case{18, 260}, Case{19, 300}, Case{28, 800}, Case{33, 1100},
                         Case{36, 1500}, Case{37, 1500}, Case{500, 1500}}) {
        EXPECT_EQ(ProgressionHelper::GetNextDivisionStars(c.division), c.stars) << c.division;
    }
    Start(12, 0);
    EXPECT_EQ(ProgressionHelper::GetNextDivisionStars(), 160);
}

// A win gives 10 stars and 2 cash. From 15 stars in division 1 that makes 25; the promotion spends
// 20 and 5 remain.
TEST_F(ProgressionHelperTest, AWinPaysAndPromotesCarryingTheRest) {
    Start(1, 15);
    Prefs::SetInt("user_division_max", 1);
    ProgressionHelper::WinGame();
    EXPECT_EQ(ProgressionHelper::GetUserDivision(), 2);
    EXPECT_EQ(ProgressionHelper::GetUserStars(), 5);
    EXPECT_EQ(Prefs::GetInt("user_division_max"), 2);
    EXPECT_EQ(ElementosDelUsuario::GetCash(), 2);

    Start(9, 95);
    ProgressionHelper::WinGame();
    EXPECT_EQ(ProgressionHelper::GetUserDivision(), 10);
    EXPECT_EQ(ProgressionHelper::GetUserStars(), 5);
    EXPECT_EQ(ProgressionHelper::GetNextDivisionStars(), 120);
}

TEST_F(ProgressionHelperTest, ADrawPaysHalf) {
    Start(3, 10);
    ProgressionHelper::DrawGame();
    EXPECT_EQ(ProgressionHelper::GetUserStars(), 15);
    EXPECT_EQ(ProgressionHelper::GetUserDivision(), 3);
    EXPECT_EQ(ElementosDelUsuario::GetCash(), 1);
}

TEST_F(ProgressionHelperTest, ADefeatTakesCashAndStarsButNeverTheDivision) {
    // Three stars are fewer than the 5 a defeat takes, so the count stops at 0 instead of going
    // negative or costing a division.
    Start(4, 3);
    Prefs::SetInt("cash", 10);
    std::vector<std::string> spentOn;
    auto subscription =
        ProfileEvents::CashSpent().Subscribe([&](std::int32_t amount, const std::string& item) {
            EXPECT_EQ(amount, 1);
            spentOn.push_back(item);
        });
    ProgressionHelper::LoseGame();
    EXPECT_EQ(ProgressionHelper::GetUserStars(), 0);
    EXPECT_EQ(ProgressionHelper::GetUserDivision(), 4);
    EXPECT_EQ(ElementosDelUsuario::GetCash(), 9);
    EXPECT_EQ(spentOn, std::vector<std::string>{"LoseGame"});

    Prefs::SetInt("cash", 0);
    ProgressionHelper::LoseGame();
    EXPECT_EQ(ElementosDelUsuario::GetCash(), 0);
    EXPECT_EQ(ProgressionHelper::GetUserStars(), 0);
}

TEST_F(ProgressionHelperTest, StarLossesAreCappedPerDay) {
    // The daily limit is 200 stars, reached by 40 defeats at 5 each. Starting from 1000 keeps the
    // floor at 0 from hiding that limit.
    Start(40, 1000);
    for (int defeat = 1; defeat <= 40; ++defeat) {
        ProgressionHelper::LoseGame();
        ASSERT_EQ(ProgressionHelper::GetUserStars(), 1000 - 5 * defeat) << "defeat " << defeat;
    }
    EXPECT_EQ(Prefs::GetInt("puntos_perdidos_hoy"), 200);
    ProgressionHelper::LoseGame();
    EXPECT_EQ(ProgressionHelper::GetUserStars(), 800);
    EXPECT_FALSE(ProgressionHelper::PuedeRestarExperiencia());

    // Past midnight it is another day.
    now = *engine::LocalDateTime::FromCivil(2023, 4, 11, 0, 5);
    ProgressionHelper::LoseGame();
    EXPECT_EQ(ProgressionHelper::GetUserStars(), 795);
    EXPECT_EQ(Prefs::GetInt("puntos_perdidos_hoy"), 5);
    EXPECT_EQ(Prefs::GetString("hoy"), "101");
}

TEST_F(ProgressionHelperTest, TheDayMarkerHoldsNoYear) {
    Start(40, 1000);
    // Uses up the 200 on 10 April 2023. In the leap year 2024 day 100 falls on 9 April.
    for (int defeat = 0; defeat < 40; ++defeat) {
        ProgressionHelper::LoseGame();
    }
    // Day 100 again, a year later: the same day's counter goes on.
    now = *engine::LocalDateTime::FromCivil(2024, 4, 9, 9, 0);
    ProgressionHelper::LoseGame();
    EXPECT_EQ(ProgressionHelper::GetUserStars(), 800);
}

TEST_F(ProgressionHelperTest, TheCapCountsDefeatsAtZeroStarsToo) {
    // Defeats at 0 stars take nothing but still add 5 each to the day's counter, so the 50 stars
    // set later are left alone.
    Start(5, 0);
    for (int defeat = 0; defeat < 40; ++defeat) {
        ProgressionHelper::LoseGame();
    }
    EXPECT_EQ(Prefs::GetInt("puntos_perdidos_hoy"), 200);
    Prefs::SetInt("user_stars", 50);
    ProgressionHelper::LoseGame();
    EXPECT_EQ(ProgressionHelper::GetUserStars(), 50);
}

TEST_F(ProgressionHelperTest, OnePromotionPerResult) {
    // Each call promotes by one division at most, so the 85 stars left over wait for the next call
    // although they would pay for another promotion.
    Start(1, 95);
    std::vector<std::int32_t> promotions;
    auto subscription =
        ProfileEvents::DivisionUp().Subscribe([&](std::int32_t d) { promotions.push_back(d); });
    ProgressionHelper::WinGame();  // 105 stars: 20 to leave division 1, 85 left
    EXPECT_EQ(ProgressionHelper::GetUserDivision(), 2);
    EXPECT_EQ(ProgressionHelper::GetUserStars(), 85);
    ProgressionHelper::RecalculateDivision();  // 30 to leave division 2
    EXPECT_EQ(ProgressionHelper::GetUserDivision(), 3);
    EXPECT_EQ(ProgressionHelper::GetUserStars(), 55);
    EXPECT_EQ(promotions, (std::vector<std::int32_t>{2, 3}));
}

TEST_F(ProgressionHelperTest, SeasonResetKeepsTheGrantAndTheHighestDivision) {
    Start(14, 100);
    Prefs::SetInt("user_division_max", 14);
    // The division restarts at 1 with only the granted stars, the old 100 being dropped, and one
    // promotion follows: 150 - 20 leaves 130 in division 2.
    ProgressionHelper::ReseteaDivisionPorTemporada(150);
    EXPECT_EQ(ProgressionHelper::GetUserDivision(), 2);
    EXPECT_EQ(ProgressionHelper::GetUserStars(), 130);
    EXPECT_EQ(Prefs::GetInt("user_division_max"), 14);
    ProgressionHelper::WinGame();
    EXPECT_EQ(ProgressionHelper::GetUserDivision(), 3);
    EXPECT_EQ(ProgressionHelper::GetUserStars(), 110);

    // Exactly 20 stars are enough to leave division 1, with 0 left over; 19 are not.
    ProgressionHelper::ReseteaDivisionPorTemporada(20);
    EXPECT_EQ(ProgressionHelper::GetUserDivision(), 2);
    EXPECT_EQ(ProgressionHelper::GetUserStars(), 0);
    ProgressionHelper::ReseteaDivisionPorTemporada(19);
    EXPECT_EQ(ProgressionHelper::GetUserDivision(), 1);
    EXPECT_EQ(ProgressionHelper::GetUserStars(), 19);
}

TEST_F(ProgressionHelperTest, ResetUserStarsLeavesTheHighestDivision) {
    Start(7, 33);
    Prefs::SetInt("user_division_max", 7);
    ProgressionHelper::ResetUserStars();
    EXPECT_EQ(ProgressionHelper::GetUserDivision(), 1);
    EXPECT_EQ(ProgressionHelper::GetUserStars(), 0);
    EXPECT_EQ(Prefs::GetInt("user_division_max"), 7);
}

}  // namespace
