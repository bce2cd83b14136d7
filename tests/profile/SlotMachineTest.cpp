/*
 * Tests the slot machine on two levels: the static rules that draw a decision, pay a prize and
 * time the free spins, and the scene component that turns the reels frame by frame. The two share
 * their state through Prefs, so tests write keys first and read them back afterwards. Time has two
 * independent sources: the fixture's clock drives the thirty-minute period, and engine frames
 * drive the reels. Prefs that matter when the machine opens must be set before OpenMachine.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "ProfileFixture.hpp"
#include "engine/GameObject.hpp"
#include "engine/LocalDateTime.hpp"
#include "engine/Prefs.hpp"
#include "engine/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Label.hpp"
#include "profile/DanceCatalog.hpp"
#include "profile/KitCatalog.hpp"
#include "profile/SlotMachineManager.hpp"
#include "scenes/SlotMachineScene.hpp"
#include "shell/I18NDictionary.hpp"

namespace {

using engine::LocalDateTime;
using engine::Prefs;
using engine::TimeSpan;
using profile::Premios;
using profile::SlotMachineManager;

// Gives each kit and dance the value 1, which means owned. Any other value, such as the -1 used
// further down, leaves the item winnable.
void OwnEveryKitAndDance() {
    for (const auto& kit : profile::KitCatalog::Shared().kits()) {
        Prefs::SetInt(kit.key, 1);
    }
    for (const auto& dance : profile::DanceCatalog::Shared().dances()) {
        Prefs::SetInt(dance.key, 1);
    }
}

class SlotMachineTest : public ProfileFixture {
  protected:
    SlotMachineTest() {
        // The clock reads the member on each call, so a test moves time by assigning to now. The
        // lambda holds this, so the destructor has to take it out again.
        LocalDateTime::SetClock([this] { return now; });
        Prefs::SetString("Language", "English");
        shell::I18NDictionary::InitXML();
    }
    ~SlotMachineTest() override {
        LocalDateTime::SetClock({});
        shell::I18NDictionary::Clear();
    }

    // Many decisions from the engine's seeded source: the share of each prize among all of them
    // (the losses under the key -1) and how many attempts they took.
    std::map<int, double> Shares(int decisions, int& attempts) {
        std::map<int, int> counts;
        attempts = 0;
        for (int i = 0; i < decisions; ++i) {
            // The callback runs once per attempt, including attempts that are thrown away and
            // drawn again, so attempts minus decisions is the number of re-rolls.
            const auto d = SlotMachineManager::Decidir([&attempts] { ++attempts; });
            ++counts[d.ganar ? static_cast<int>(d.premio) : -1];
            if (d.ganar) {
                EXPECT_EQ(d.slots[0], static_cast<int>(d.premio));
                EXPECT_EQ(d.slots[1], d.slots[0]);
                EXPECT_EQ(d.slots[2], d.slots[0]);
            } else {
                // A loss never stops on three of a kind.
                EXPECT_FALSE(d.slots[0] == d.slots[1] && d.slots[1] == d.slots[2]);
            }
        }
        // Holds only outcomes that occurred, which is why a later test can ask with count()
        // whether a prize was ever drawn.
        std::map<int, double> shares;
        for (const auto& [prize, count] : counts) {
            shares[prize] = static_cast<double>(count) / decisions;
        }
        return shares;
    }

    // The slot machine's own scene, its first frame played.
    SlotMachineManager& OpenMachine() {
        // Opening already runs the machine's own start, which can grant spins and stamp the
        // period, so the spin count may differ from the stored one when this returns.
        engine.scenes().RegisterScene(SlotMachineManager::kSceneName,
                                      scenes::SlotMachineScene::Build);
        engine.scenes().LoadScene(SlotMachineManager::kSceneName);
        engine.Frame(1.0 / 60.0);
        engine.Frame(1.0 / 60.0);
        return *engine.scenes().activeScene()->FindObjectOfType<SlotMachineManager>();
    }

    // Steps whole frames until at least the given time has passed; one second is about 60 frames.
    // The fixture's clock stands still meanwhile.
    void Play(double seconds) {
        for (double t = 0.0; t < seconds; t += 1.0 / 60.0) {
            engine.Frame(1.0 / 60.0);
        }
    }

    LocalDateTime now = *LocalDateTime::FromCivil(2026, 3, 14, 10, 0, 0);
};

constexpr int kDecisions = 1000000;

// Four standard deviations of a share over kDecisions draws, in percent: a seeded run stays
// well inside, while a threshold off by a few in a hundred moves a share further.
double Tolerance(double percent) {
    // The factor 400 is four deviations times 100 for percent. For 75 %, p(1 - p) is 0.1875, the
    // deviation is about 0.000433, and the tolerance comes to about 0.17 points.
    const double p = percent / 100.0;
    return 400.0 * std::sqrt(p * (1.0 - p) / kDecisions);
}

// The chance of each outcome of one decision, in percent of all decisions.
struct Share {
    // A Premios value, or -1 for a loss, matching the keys that Shares returns.
    int prize;
    double percent;
};

TEST_F(SlotMachineTest, DecisionsFollowTheMachinesChances) {
    // A quarter of the decisions win, and the second factor is the prize's share among wins. Those
    // factors add up to 1, so the rows add up to 100 %. One example: 25 * 0.375 gives UNCASH 9.375
    // % of all decisions.
    const Share expected[] = {
        {-1, 75.0},
        {static_cast<int>(Premios::UNCASH), 25.0 * 0.375},
        {static_cast<int>(Premios::CASH), 25.0 * 0.10},
        {static_cast<int>(Premios::CINCOCASH), 25.0 * 0.025},
        {static_cast<int>(Premios::DOBLEEXP), 25.0 * 0.16875},
        {static_cast<int>(Premios::DOBLERECOMPENSA), 25.0 * 0.05625},
        {static_cast<int>(Premios::EMPUJAR), 25.0 * 0.1125},
        {static_cast<int>(Premios::BALONPEGADO), 25.0 * 0.01875},
        {static_cast<int>(Premios::MURO), 25.0 * 0.01875},
        {static_cast<int>(Premios::IMAN), 25.0 * 0.01875},
        {static_cast<int>(Premios::SPRINT), 25.0 * 0.01875},
        {static_cast<int>(Premios::TELETRANSPORTE), 25.0 * 0.01875},
        {static_cast<int>(Premios::CHUT), 25.0 * 0.01875},
        {static_cast<int>(Premios::BAILE), 25.0 * 0.025},
        {static_cast<int>(Premios::CAMISETA), 25.0 * 0.025},
    };
    int attempts = 0;
    auto shares = Shares(kDecisions, attempts);
    EXPECT_EQ(attempts, kDecisions) << "nothing re-rolls while kits and dances are left";
    for (const auto& [prize, percent] : expected) {
        // Indexing yields 0 for a prize that was never drawn, so a missing prize shows up as a
        // failed comparison.
        EXPECT_NEAR(shares[prize] * 100.0, percent, Tolerance(percent)) << "prize " << prize;
    }
}

TEST_F(SlotMachineTest, AProfileOwningEveryKitAndDanceNeverWinsOne) {
    OwnEveryKitAndDance();
    int attempts = 0;
    auto shares = Shares(kDecisions, attempts);
    EXPECT_EQ(shares.count(static_cast<int>(Premios::CAMISETA)), 0U);
    EXPECT_EQ(shares.count(static_cast<int>(Premios::BAILE)), 0U);
    // An item draw (5 % of wins, 1.25 % of attempts) starts the spin again.
    EXPECT_NEAR(static_cast<double>(attempts - kDecisions) / attempts * 100.0, 1.25,
                Tolerance(1.25));
    // The others keep their proportions among the remaining outcomes.
    const double kept = 1.0 - 0.0125;
    // Discarded draws spread over what remains: losses rise from 75 % to 75 / 0.9875, about 75.95
    // %, and UNCASH from 9.375 % to about 9.49 %.
    EXPECT_NEAR(shares[-1] * 100.0, 75.0 / kept, Tolerance(75.0 / kept));
    EXPECT_NEAR(shares[static_cast<int>(Premios::UNCASH)] * 100.0, 25.0 * 0.375 / kept,
                Tolerance(25.0 * 0.375 / kept));
}

TEST_F(SlotMachineTest, TheSameSeedRepeatsTheDecisions) {
    // Decidir takes no generator, so the seed of the engine built here is what fixes the draws. A
    // fresh engine per run starts the sequence from the beginning.
    const auto run = [](std::uint64_t seed) {
        engine::Engine seeded(nullptr, seed);
        std::string outcome;
        for (int i = 0; i < 200; ++i) {
            const auto d = SlotMachineManager::Decidir();
            outcome += std::to_string(d.slots[0]) + "," + std::to_string(d.slots[1]) + "," +
                       std::to_string(d.slots[2]) + ";";
        }
        return outcome;
    };
    EXPECT_EQ(run(7), run(7));
    EXPECT_NE(run(7), run(8));
}

TEST_F(SlotMachineTest, EveryPrizeIsPaid) {
    Prefs::SetInt("cash", 3);
    Prefs::SetInt("Muro", 5);
    // The rows run in order against the same Prefs, so the cash rows build on each other: 3 + 10 =
    // 13, then + 5 = 18, then + 1 = 19. Muro goes from 5 to 7, while the other skills start at 0
    // and end at 2.
    const struct {
        Premios prize;
        const char* key;
        int after;
    } cases[] = {
        {Premios::CASH, "cash", 13},
        {Premios::CINCOCASH, "cash", 18},
        {Premios::UNCASH, "cash", 19},
        {Premios::DOBLEEXP, "dobleExperiencia", 1},
        {Premios::DOBLERECOMPENSA, "dobleCash", 1},
        {Premios::MURO, "Muro", 7},
        {Premios::EMPUJAR, "Empujar", 2},
        {Premios::BALONPEGADO, "BalonPegado", 2},
        {Premios::IMAN, "GoalAttract", 2},
        {Premios::SPRINT, "MaximaVelocidad", 2},
        {Premios::CHUT, "PotenciaChute", 2},
        {Premios::TELETRANSPORTE, "Teletransporte", 2},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(SlotMachineManager::PagaPremio(c.prize)) << c.key;
        EXPECT_EQ(Prefs::GetInt(c.key), c.after) << c.key;
    }
}

TEST_F(SlotMachineTest, AKitOrDanceIsTheFirstNotOwnedAndAnUnlockedOneCanBeWon) {
    const auto& kits = profile::KitCatalog::Shared().slotMachineOrder();
    const auto& dances = profile::DanceCatalog::Shared().dances();
    // The first kit is owned and the second is at -1, so the search has to stop at index 1. Paying
    // that kit sets it to 1 and moves the next search on to index 2.
    Prefs::SetInt(kits[0], 1);
    Prefs::SetInt(kits[1], -1);
    EXPECT_EQ(SlotMachineManager::CompruebaCamisetas(), 1);
    EXPECT_TRUE(SlotMachineManager::PagaPremio(Premios::CAMISETA));
    EXPECT_EQ(Prefs::GetInt(kits[1]), 1);
    EXPECT_EQ(SlotMachineManager::CompruebaCamisetas(), 2);

    Prefs::SetInt(dances[0].key, 1);
    EXPECT_TRUE(SlotMachineManager::PagaPremio(Premios::BAILE));
    EXPECT_EQ(Prefs::GetInt(dances[1].key), 1);

    OwnEveryKitAndDance();
    // An index of -1 means nothing is left to win, and PagaPremio then reports false.
    EXPECT_EQ(SlotMachineManager::CompruebaCamisetas(), -1);
    EXPECT_EQ(SlotMachineManager::CompruebaBaile(), -1);
    EXPECT_FALSE(SlotMachineManager::PagaPremio(Premios::CAMISETA));
    EXPECT_FALSE(SlotMachineManager::PagaPremio(Premios::BAILE));
}

TEST_F(SlotMachineTest, ThePeriodOfThirtyMinutes) {
    EXPECT_EQ(SlotMachineManager::GetTiempo(), "0") << "no period yet";
    // A true result also starts a new period, which is why the remaining time jumps to 30 straight
    // after it.
    EXPECT_TRUE(SlotMachineManager::ComprobarTiempo()) << "the first call ever";
    EXPECT_EQ(SlotMachineManager::GetTiempo(), "30");
    // Thirty seconds remain, and minutes are cut down to whole ones. The text "0" therefore does
    // not prove that the period is over; ComprobarTiempo decides that.
    now = now + TimeSpan{29 * 60 + 30};
    EXPECT_FALSE(SlotMachineManager::ComprobarTiempo());
    EXPECT_EQ(SlotMachineManager::GetTiempo(), "0") << "less than a minute left";
    // Now exactly thirty minutes have passed, and the boundary itself counts as elapsed.
    now = now + TimeSpan{30};
    EXPECT_EQ(SlotMachineManager::GetTiempo(), "0");
    EXPECT_TRUE(SlotMachineManager::ComprobarTiempo());
    now = now + TimeSpan::FromMinutes(12);
    EXPECT_EQ(SlotMachineManager::GetTiempo(), "18");
}

TEST_F(SlotMachineTest, OpeningTheMachineGrantsSpinsOncePerPeriod) {
    // A grant is worth five spins, as the step from 4 to 9 below shows; 18 + 5 would be 23, so the
    // cap of 20 applies.
    Prefs::SetInt("tiradasTragaperras", 18);
    SlotMachineManager& machine = OpenMachine();
    EXPECT_EQ(Prefs::GetInt("tiradasTragaperras"), 20) << "capped";
    EXPECT_FALSE(machine.verVideo->activeSelf());
    EXPECT_TRUE(machine.verVideoDisabled->activeSelf());
    EXPECT_EQ(machine.tiradasText->text, "Spins left: 20");
    EXPECT_EQ(machine.cashGanadoText->text, "Cash won: 0");

    machine.DarTiradas();
    EXPECT_EQ(Prefs::GetInt("tiradasTragaperras"), 20) << "a video gives nothing when full";

    // The count is changed behind the component's back, so ReInit is needed before the video
    // button follows it.
    Prefs::SetInt("tiradasTragaperras", 4);
    machine.ReInit();
    EXPECT_TRUE(machine.verVideo->activeSelf());
    // Moving the clock alone changes nothing; the frames played next let the open machine notice
    // that the period has run out.
    now = now + TimeSpan::FromMinutes(30);
    Play(0.05);
    EXPECT_EQ(Prefs::GetInt("tiradasTragaperras"), 9) << "the timer's grant while open";
    machine.DarTiradas();
    EXPECT_EQ(Prefs::GetInt("tiradasTragaperras"), 14);
}

TEST_F(SlotMachineTest, ASpinIsTakenWhenTheReelsHaveStopped) {
    Prefs::SetInt("tiradasTragaperras", 20);
    // The period starts at the fixture's present time and the clock never moves in this test, so
    // no grant tops up the spins and each turn lowers the count by exactly one.
    Prefs::SetString("tiempo_videos_tragaperras", now.ToText());
    SlotMachineManager& machine = OpenMachine();
    for (int spin = 0; spin < 20; ++spin) {
        const int cash = Prefs::GetInt("cash");
        machine.Tirada();
        EXPECT_FALSE(machine.HomeButton->interactable);
        // The reels are still turning after 2.9 seconds and have stopped by 5.1. The spin is
        // deducted only once they stop, so the stored count must not have moved yet.
        Play(2.9);
        EXPECT_EQ(Prefs::GetInt("tiradasTragaperras"), 20 - spin) << "still turning";
        EXPECT_TRUE(machine.gira3);
        machine.Tirada();  // ignored while the reels turn
        Play(2.2);
        EXPECT_FALSE(machine.gira3);
        if (machine.ganar) {
            // A win needs further time before its panel appears. The test closes the panel itself,
            // so that the next spin starts without it.
            Play(2.1);
            EXPECT_TRUE(machine.enhorabuena->activeSelf());
            machine.enhorabuena->SetActive(false);
        }
        EXPECT_EQ(Prefs::GetInt("tiradasTragaperras"), 19 - spin);
        EXPECT_TRUE(machine.HomeButton->interactable);
        // Only the three cash prizes change this key, so any other win, like a loss, must leave a
        // difference of 0.
        const int won = Prefs::GetInt("cash") - cash;
        EXPECT_EQ(won, !machine.ganar                                          ? 0
                       : machine.slot1 == static_cast<int>(Premios::CASH)      ? 10
                       : machine.slot1 == static_cast<int>(Premios::CINCOCASH) ? 5
                       : machine.slot1 == static_cast<int>(Premios::UNCASH)    ? 1
                                                                               : 0);
    }
    EXPECT_EQ(machine.tiradasText->text, "Spins left: 0");
    EXPECT_EQ(machine.cashGanadoText->text, "Cash won: " + std::to_string(machine.cashGanado));
    machine.Tirada();
    EXPECT_TRUE(machine.HomeButton->interactable) << "no spin left";
    EXPECT_FALSE(machine.gira);
}

}  // namespace
