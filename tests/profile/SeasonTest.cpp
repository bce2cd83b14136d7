/*
 * Checks the half-month seasons: when one ends, how the time left is written, what each division
 * is paid, and what the home screen shows and saves. The SeasonCalendar tests call static
 * functions of TemporadaManager with fixed values. The SeasonScreens tests prepare Prefs, load a
 * home scene holding the season panel, and look at its objects and the changed keys. There
 * temporada_date steers the outcome: loading the scene compares it with the clock and, if a season
 * has ended, pays the prize, resets the division and saves the current time.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "ProfileFixture.hpp"
#include "engine/GameObject.hpp"
#include "engine/LocalDateTime.hpp"
#include "engine/Prefs.hpp"
#include "engine/Scene.hpp"
#include "engine/SceneManager.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Theme.hpp"
#include "profile/TemporadaManager.hpp"
#include "scenes/TemporadaPanel.hpp"
#include "shell/I18NDictionary.hpp"

namespace {

using engine::LocalDateTime;
using engine::Prefs;
using profile::TemporadaManager;

LocalDateTime At(int year, int month, int day, int hour = 0, int minute = 0) {
    return *LocalDateTime::FromCivil(year, month, day, hour, minute);
}

TEST(SeasonCalendar, ASeasonEndsOnThe15thAndOnThe1st) {
    // What counts is a boundary between the two moments, not the days passed: 14 March 23:59 to
    // the 15th ends a season, 15 to 31 March does not. The last rows change month or year, where
    // comparing the days alone would not do.
    const struct {
        LocalDateTime stored, now;
        bool ended;
    } cases[] = {
        // Registered on the 3rd: nothing on the 14th, the season's end on the 15th.
        {At(2026, 3, 3), At(2026, 3, 14, 23, 59), false},
        {At(2026, 3, 3), At(2026, 3, 15), true},
        {At(2026, 3, 14, 23, 59), At(2026, 3, 15), true},
        {At(2026, 3, 3), At(2026, 3, 3, 8), false},
        // Registered on the 15th: nothing on the 20th nor the 31st, the end on the 1st.
        {At(2026, 3, 15), At(2026, 3, 20), false},
        {At(2026, 3, 15), At(2026, 3, 31, 23, 59), false},
        {At(2026, 3, 15), At(2026, 4, 1), true},
        {At(2026, 3, 20), At(2026, 3, 31), false},
        // Across a year and after months away.
        {At(2026, 12, 20), At(2027, 1, 3), true},
        {At(2026, 1, 2), At(2026, 3, 2), true},
        {At(2025, 6, 20), At(2026, 6, 2), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.ToText("C") + " -> " + c.now.ToText("C"));
        EXPECT_EQ(TemporadaManager::HaTerminado(c.stored, c.now), c.ended);
    }
}

TEST(SeasonCalendar, TheBannerCountsDownInDaysAndHours) {
    // In the first half of a month the count runs to the 15th at midnight, and a day is added
    // there too. 10 March 12:30 is 4 days 11 hours 30 minutes away, which gives "5d 11h ": minutes
    // are dropped, zero hours are left out, and the space at the end stays.
    const struct {
        LocalDateTime now;
        const char* text;
    } cases[] = {
        // Target the 31st at midnight: 15 days 18 hours, plus one day.
        {At(2026, 3, 15, 6), "16d 18h "},
        {At(2026, 3, 14, 23), "1d 1h "},
        {At(2026, 3, 1), "15d "},
        {At(2026, 3, 10, 12, 30), "5d 11h "},
        // February of a common and of a leap year.
        {At(2026, 2, 15), "14d "},
        {At(2028, 2, 15), "15d "},
        {At(2026, 4, 29, 12), "1d 12h "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.now.ToText("C"));
        EXPECT_EQ(TemporadaManager::TextoTiempoRestante(c.now), c.text);
    }
}

TEST(SeasonCalendar, RomanNumerals) {
    // Numerals go up to 3999; 4000 and -1 come back as "0", while zero gives an empty text.
    const struct {
        std::int64_t number;
        const char* text;
    } cases[] = {{0, ""},     {1, "I"},          {4, "IV"},           {9, "IX"},
                 {14, "XIV"}, {16, "XVI"},       {40, "XL"},          {90, "XC"},
                 {400, "CD"}, {1994, "MCMXCIV"}, {3999, "MMMCMXCIX"}, {4000, "0"},
                 {-1, "0"}};
    for (const auto& c : cases) {
        EXPECT_EQ(TemporadaManager::ToRoman(c.number), c.text) << c.number;
    }
}

TEST(SeasonCalendar, PrizesByDivision) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    // The rows stand on both sides of the tier changes at 6, 16, 31 and 51. Within a tier cash
    // rises evenly: from 16 to 30 by 3 a division, so 70 + 14 * 3 = 112.
    const struct {
        std::int32_t division, cash, stars, uses;
        const char* skill;
    } cases[] = {
        {1, 21, 10, 0, ""},
        {5, 25, 10, 0, ""},
        {6, 50, 50, 0, ""},
        {10, 58, 50, 0, ""},
        {15, 68, 50, 0, ""},
        {16, 70, 150, 10, "MaximaVelocidad"},
        {30, 112, 150, 10, "MaximaVelocidad"},
        {31, 120, 250, 25, "Teletransporte"},
        {50, 196, 250, 25, "Teletransporte"},
        {51, 200, 500, 50, "GoalAttract"},
        // A damaged save: paid as division 1, and never past what the profile stores.
        {0, 21, 10, 0, ""},
        {-40, 21, 10, 0, ""},
        {kMax, kMax, kMax, 50, "GoalAttract"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.division);
        const profile::PremioDivision premio = TemporadaManager::Premio(c.division);
        EXPECT_EQ(premio.cash, c.cash);
        EXPECT_EQ(premio.estrellas, c.stars);
        EXPECT_EQ(premio.usos, c.uses);
        EXPECT_EQ(premio.skill, c.skill);
    }
}

// The home screen's seasons on a scene of their own, in English, with the clock set.
class SeasonScreens : public ProfileFixture {
  protected:
    SeasonScreens() {
        LocalDateTime::SetClock([this] { return now; });
        Prefs::SetString("Language", "English");
        shell::I18NDictionary::InitXML();
        engine.scenes().RegisterScene("Home", [](engine::Scene& scene) {
            scenes::TemporadaPanel::Build(scene, engine::Theme::Canvas(scene, "Canvas"),
                                          engine::Theme::Canvas(scene, "PopUps", 1), nullptr);
        });
    }
    // The clock function points into this fixture, so it is replaced before now is destroyed.
    ~SeasonScreens() override {
        LocalDateTime::SetClock({});
        shell::I18NDictionary::Clear();
    }

    // Loading the scene afresh repeats the season check, so a second call stands for coming back
    // home.
    void OpenHome() {
        engine.scenes().LoadScene("Home");
        engine.Frame(0.0);
        engine.Frame(0.0);
    }
    engine::GameObject& Find(const std::string& path) {
        engine::GameObject* object = engine.scenes().activeScene()->Find(path);
        EXPECT_NE(object, nullptr) << path;
        return *object;
    }
    std::string Text(const std::string& path) {
        return Find(path).GetComponent<engine::Label>()->text;
    }
    // A hidden parent makes its children count as inactive, so this tells what is really on view.
    bool Active(const std::string& path) { return Find(path).activeInHierarchy(); }

    LocalDateTime now = At(2026, 3, 15, 6);
};

TEST_F(SeasonScreens, TheSeasonEndPaysTheDivisionsPrizeOnceAndStartsAgain) {
    const struct {
        std::int32_t division;
        std::int32_t newDivision, newStars, cash, skillUses;
        bool withSkill;
    } cases[] = {
        {15, 2, 30, 100 + 68, 3, false},
        // The free uses add to those already owned.
        {16, 2, 130, 100 + 70, 3 + 10, true},
        {3, 1, 10, 100 + 23, 3, false},
    };
    // Division 16 goes back to 1 with its 150 prize stars; 20 of them pay for a promotion, leaving
    // 130 in division 2, and the 7 old stars are lost. Division 3 gets only 10 stars and so ends
    // in division 1.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.division);
        Prefs::SetInt("user_division", c.division);
        Prefs::SetInt("user_stars", 7);
        Prefs::SetInt("cash", 100);
        Prefs::SetInt("MaximaVelocidad", 3);
        // Two months away: one season's end, one prize.
        Prefs::SetString("temporada_date", At(2026, 1, 4).ToText());
        OpenHome();
        ASSERT_TRUE(Active("finTemporadaObjetc"));
        EXPECT_EQ(Prefs::GetInt("user_division"), c.newDivision);
        EXPECT_EQ(Prefs::GetInt("user_stars"), c.newStars);
        EXPECT_EQ(Prefs::GetInt("cash"), c.cash);
        EXPECT_EQ(Prefs::GetInt("MaximaVelocidad"), c.skillUses);
        EXPECT_EQ(Active("recompensa3"), c.withSkill);
        EXPECT_EQ(Active("recompensa2"), !c.withSkill);
        EXPECT_EQ(Text("PopUps/finTemporadaObjetc/Window/div"),
                  "Division " + std::to_string(c.newDivision));
        EXPECT_EQ(Text("Canvas/VerPremios/division"), TemporadaManager::ToRoman(c.newDivision));
        // Saving the new date is what keeps the next visit from paying again.
        EXPECT_EQ(LocalDateTime::Parse(Prefs::GetString("temporada_date")), now);

        // Back home later the same season: nothing more.
        OpenHome();
        EXPECT_FALSE(Active("finTemporadaObjetc"));
        EXPECT_EQ(Prefs::GetInt("cash"), c.cash);
    }
}

TEST_F(SeasonScreens, TheDivision16PopUpSaysWhatItPaid) {
    // The pop-up shows the full prize of 150 stars, not the 130 left after the promotion, and
    // counts down the season that has just begun.
    Prefs::SetInt("user_division", 16);
    Prefs::SetString("temporada_date", At(2026, 3, 2).ToText());
    OpenHome();
    EXPECT_EQ(Text("usosSkill"), "10 uses");
    EXPECT_EQ(Text("experiencia2"), "150 stars");
    EXPECT_EQ(Text("cash2"), "70 cash");
    EXPECT_EQ(Text("finTemporada"), "16d 18h ");
}

TEST_F(SeasonScreens, WithoutAReadableSeasonDateOneStartsNow) {
    // A date that cannot be read must not pass for a season's end: the division is kept, and the
    // current time is saved for later checks.
    for (const std::string stored : {"", "not a date"}) {
        SCOPED_TRACE(stored);
        Prefs::SetInt("user_division", 16);
        Prefs::SetString("temporada_date", stored);
        OpenHome();
        EXPECT_FALSE(Active("finTemporadaObjetc"));
        EXPECT_EQ(Prefs::GetInt("user_division"), 16);
        EXPECT_EQ(LocalDateTime::Parse(Prefs::GetString("temporada_date")), now);
    }
}

TEST_F(SeasonScreens, ThePrizePanelShowsTheSkillBlocksFromDivision16) {
    // Each half of the panel picks its block by its own division, the current or the next one. So
    // division 15 shows premios2 beside premios3Proximos: 15 has no skill prize, 16 has.
    const struct {
        std::int32_t division;
        bool current2, current3, next2, next3;
        const char *cash, *nextCash;
    } cases[] = {
        {14, true, false, true, false, "66 cash", "68 cash"},
        {15, true, false, false, true, "68 cash", "70 cash"},
        {16, false, true, false, true, "70 cash", "73 cash"},
    };
    // Stored as the present moment, so that opening the scene ends no season and the division
    // under test is not reset.
    Prefs::SetString("temporada_date", now.ToText());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.division);
        Prefs::SetInt("user_division", c.division);
        OpenHome();
        Find("PremioTemporada").SetActive(true);
        EXPECT_EQ(Active("premios2"), c.current2);
        EXPECT_EQ(Active("premios3"), c.current3);
        EXPECT_EQ(Active("premios2Proximos"), c.next2);
        EXPECT_EQ(Active("premios3Proximos"), c.next3);
        EXPECT_EQ(Text("cashActual"), c.cash);
        // The texts of a hidden block are filled in as well: cashActual3 is checked even for
        // division 14.
        EXPECT_EQ(Text("cashActual3"), c.cash);
        EXPECT_EQ(Text("cashProximo3"), c.nextCash);
        EXPECT_EQ(Text("divProxima3"), "Division " + std::to_string(c.division + 1));
    }
    // The last row leaves division 16 on screen, so the next one is 17, in the same tier.
    EXPECT_EQ(Text("skillActual3"), "10 uses");
    EXPECT_EQ(Text("experienciaProxima3"), "150 stars");
}

}  // namespace
