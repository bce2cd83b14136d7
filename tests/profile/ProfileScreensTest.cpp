/*
 * Tests registration, kit choice and player selection on components put together by hand in an
 * empty scene. The base fixture loads that scene and the English texts; the selection fixture adds
 * three players and a balloon on top. Tests either call a component's methods directly or run
 * engine frames to let it start and count down, then read stored values, labels and colours. What
 * the components need from the profile is stored before they are called or run their first frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProfileFixture.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/LocalDateTime.hpp"
#include "engine/Prefs.hpp"
#include "engine/Scene.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "profile/AvatarSelectionManager.hpp"
#include "profile/ImagesHelper.hpp"
#include "profile/KitWardrobe.hpp"
#include "profile/PlayerInfoBalloon.hpp"
#include "profile/PlayerSelectionItem.hpp"
#include "profile/PlayerSelectionManager.hpp"
#include "profile/RegisterCharacter.hpp"
#include "shell/I18NDictionary.hpp"

namespace {

using engine::Prefs;
using engine::TimeSpan;
using profile::AvatarSelectionManager;

// A fresh profile and an empty scene to put screens in, with the English texts.
class ProfileScreensTest : public ProfileFixture {
  protected:
    // A frame of zero length passes between loading and fetching the scene, which lets the load
    // take effect without moving time on. The language is stored before the dictionary is filled,
    // since the tests compare English texts.
    ProfileScreensTest() {
        engine.scenes().RegisterScene("S", [](engine::Scene&) {});
        engine.scenes().LoadScene("S");
        engine.Frame(0.0);
        scene = engine.scenes().activeScene();
        Prefs::SetString("Language", "English");
        shell::I18NDictionary::InitXML();
    }
    // The dictionary is static and would otherwise keep its texts for the tests that follow.
    ~ProfileScreensTest() override { shell::I18NDictionary::Clear(); }

    // Gives the label an object of its own, so that showing or hiding it affects nothing else.
    engine::Label& NewLabel(const std::string& name) {
        return scene->CreateObject(name).AddComponent<engine::Label>();
    }

    // Owned by the engine, which the base fixture keeps alive for the whole test.
    engine::Scene* scene = nullptr;
};

// A kit chosen at registration and the key of the extra kit it brings, or null if it brings none.
struct KitBonus {
    int kit;
    const char* bonus;
};

class RegistrationTest : public ProfileScreensTest, public testing::WithParamInterface<KitBonus> {};

// Whatever the kit, a new player starts with the same things; three kits bring another kit.
TEST_P(RegistrationTest, WritesTheProfileANewPlayerStartsWith) {
    const KitBonus c = GetParam();
    // RegisterProfile is given just the name, so the chosen kit has to be in the store beforehand.
    Prefs::SetInt("user_avatar", c.kit);
    AvatarSelectionManager::RegisterProfile("Ana");
    EXPECT_EQ(Prefs::GetString("user_name"), "Ana");
    EXPECT_FALSE(Prefs::GetString("register_date").empty());
    EXPECT_EQ(Prefs::GetString("temporada_date"), Prefs::GetString("register_date"));
    for (const char* kit : {"Australia", "China", "Turquia"}) {
        // An owned kit is stored as 1 and a missing one reads 0, which lets the number be compared
        // with the condition. Null is ruled out first, because a string must not be compared with
        // a null pointer.
        EXPECT_EQ(Prefs::GetInt(kit), c.bonus != nullptr && std::string(kit) == c.bonus) << kit;
    }
    EXPECT_EQ(Prefs::GetInt("cash"), 50) << "the free kit costs nothing";
    EXPECT_EQ(Prefs::GetInt("Aplauso"), 1);
    EXPECT_EQ(Prefs::GetInt("user_baile"), 100);
    EXPECT_EQ(Prefs::GetString("user_baile_name"), "Aplauso");
    EXPECT_EQ(Prefs::GetInt("Empujar"), 10);
    EXPECT_EQ(Prefs::GetInt("player_selected"), 0) << "the skill is owned, not equipped";
    EXPECT_EQ(Prefs::GetInt("partidoTerminado"), 1);
    for (const char* level :
         {"nivelFuerza", "nivelVelocidad", "nivelDisparo", "nivelInteligencia"}) {
        EXPECT_EQ(Prefs::GetInt(level), 1) << level;
    }
    for (const char* subLevel :
         {"subNivelFuerza", "subNivelVelocidad", "subNivelDisparo", "subNivelInteligencia"}) {
        // A missing number reads as 0 as well, so only HasKey shows that the zero was really
        // written.
        EXPECT_TRUE(Prefs::HasKey(subLevel)) << subLevel;
        EXPECT_EQ(Prefs::GetInt(subLevel), 0) << subLevel;
    }
    EXPECT_EQ(Prefs::GetInt("configSonido"), 1);
}

// The three kits with a bonus, one without, and 0 for a profile where no kit was chosen.
INSTANTIATE_TEST_SUITE_P(Kits, RegistrationTest,
                         testing::Values(KitBonus{2, "Australia"}, KitBonus{6, "China"},
                                         KitBonus{20, "Turquia"}, KitBonus{1, nullptr},
                                         KitBonus{0, nullptr}));

// Spaces and tabs go from both ends but stay inside the name, a name of nothing but spaces becomes
// empty, and letters beyond ASCII survive.
TEST_F(ProfileScreensTest, ANameIsKeptWithoutTheSpacesAroundIt) {
    const std::pair<const char*, const char*> cases[] = {
        {"Ana", "Ana"}, {"  Ana Li \t", "Ana Li"}, {"   ", ""}, {"", ""}, {"\tZoë", "Zoë"}};
    for (const auto& [typed, kept] : cases) {
        EXPECT_EQ(AvatarSelectionManager::CleanName(typed), kept) << '"' << typed << '"';
    }
}

TEST_F(ProfileScreensTest, AKitButtonChoosesItsKitAndFreesTheConfirmButton) {
    engine::GameObject& object = scene->CreateObject("Personaje");
    auto& body = object.AddComponent<engine::MeshRenderer>();
    auto& character = object.AddComponent<profile::RegisterCharacter>();
    character.personaje = &body;
    character.equipaciones = profile::KitWardrobe::Equipaciones();
    auto& confirm = scene->CreateObject("GoHome").AddComponent<engine::Button>();
    // Starts locked, so the test can see that only a valid kit unlocks it.
    confirm.interactable = false;
    character.continuar = &confirm;

    // IDs outside the list choose nothing.
    for (const int outside : {0, 22, -1}) {
        // The neighbours of the valid range 1 to 21 and a negative number; the stored kit still
        // reads 0 because nothing was written.
        character.CambiarEquipacionBoton(outside);
        EXPECT_FALSE(confirm.interactable) << outside;
        EXPECT_EQ(Prefs::GetInt("user_avatar"), 0) << outside;
    }
    character.CambiarEquipacionBoton(6);
    EXPECT_TRUE(confirm.interactable);
    EXPECT_EQ(Prefs::GetInt("user_avatar"), 6);
    // Kits are numbered from one and the materials from zero, so kit 6 wears entry 5.
    EXPECT_EQ(body.material(), character.equipaciones[5]);

    // A drag turns it by a fifth of a degree a pixel, either way, round and round.
    engine::PointerEvent drag;
    drag.delta = {100.0F, 0.0F};
    character.OnDrag(drag);
    EXPECT_FLOAT_EQ(body.yaw, 20.0F);
    // -1800 pixels turn it by -360 degrees, and 20 - 360 = -340: the angle adds up and is not
    // wrapped into one turn. The vertical 12 has no effect.
    drag.delta = {-1800.0F, 12.0F};
    character.OnDrag(drag);
    EXPECT_FLOAT_EQ(body.yaw, -340.0F);
}

// Feeds elapsed times straight into SetTimer, which returns and stores the lock state and shows
// the countdown only while the player is locked.
TEST_F(ProfileScreensTest, APlayerUnlocksOnceTheHoursSinceRegistrationReachItsOwn) {
    auto& item = scene->CreateObject("Kenji").AddComponent<profile::PlayerSelectionItem>();
    item.hoursToUnblock = 24;
    item.timer = &NewLabel("timer");
    item.timerLabel = &NewLabel("timerLabel");
    // The minutes count down from 60, not 59, so with 24 hours to wait and none gone the text is
    // "23h 60m", and after 23 hours 59 minutes it is "0h 1m". Exactly 24 hours is enough to
    // unlock. The last case, a day and a minute, fails if only the hours within the day are
    // compared.
    const struct {
        TimeSpan elapsed;
        bool unlocked;
        const char* left;
    } cases[] = {{TimeSpan{0}, false, "23h 60m"},
                 {TimeSpan::FromMinutes(23 * 60 + 59), false, "0h 1m"},
                 {TimeSpan::FromHours(24), true, nullptr},
                 {TimeSpan{TimeSpan::FromDays(1).totalSeconds() + 60}, true, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.elapsed.totalSeconds());
        EXPECT_EQ(item.SetTimer(c.elapsed), c.unlocked);
        EXPECT_EQ(item.isUnblocked, c.unlocked);
        EXPECT_EQ(item.timer->gameObject().activeSelf(), !c.unlocked);
        EXPECT_EQ(item.timerLabel->gameObject().activeSelf(), !c.unlocked);
        if (c.left != nullptr) {
            EXPECT_EQ(item.timer->text, c.left);
        }
    }
}

// Three players, the second still locked, and the balloon; the equipped skill is the giant.
class PlayerSelectionTest : public ProfileScreensTest {
  protected:
    // Registering at the current time leaves almost nothing elapsed, so the players with 0 hours
    // are open and the one with 24 is locked.
    PlayerSelectionTest() {
        Prefs::SetInt("player_selected", 304);
        Prefs::SetString("register_date", engine::LocalDateTime::Now().ToText());
        auto& object = scene->CreateObject("PlayerSelection");
        manager = &object.AddComponent<profile::PlayerSelectionManager>();
        for (const int hours : {0, 24, 0}) {
            auto& item = scene->CreateObject("P" + std::to_string(hours))
                             .AddComponent<profile::PlayerSelectionItem>();
            item.hoursToUnblock = hours;
            item.border = &item.gameObject().AddComponent<engine::Image>();
            item.activeBorder = engine::Color::White();
            item.inactiveBorder = engine::Color::Black();
            item.playerName = &NewLabel("name");
            // Read before the item is added, so the names run from "Player 1" to "Player 3".
            item.playerName->text = "Player " + std::to_string(manager->items.size() + 1);
            manager->items.push_back(&item);
        }
        manager->unlockedText = &NewLabel("unlockedText");
        auto& balloon =
            scene->CreateObject("infoBalloon").AddComponent<profile::PlayerInfoBalloon>();
        balloon.playerName = &NewLabel("playerName");
        manager->infoBalloon = &balloon;
        // Starts closed, so an open balloon later on is the manager's doing.
        balloon.gameObject().SetActive(false);
    }

    // Judges by the border colour the player sees and not by the manager's index, which the tests
    // check separately.
    bool Selected(std::size_t k) const {
        return manager->items[k]->border->color == engine::Color::White();
    }

    profile::PlayerSelectionManager* manager = nullptr;
};

TEST_F(PlayerSelectionTest, ItOpensOnTheStoredPlayerAndCountsTheUnlockedOnes) {
    // Stored before the first frame, when the screen starts. Players are numbered from one and the
    // items from zero, so 3 opens on index 2.
    Prefs::SetInt("player_number", 3);
    engine.Frame(0.016);
    engine.Frame(0.016);
    EXPECT_EQ(profile::PlayerSelectionManager::instance, manager);
    EXPECT_EQ(manager->currentSelected, 2);
    EXPECT_TRUE(Selected(2));
    EXPECT_FALSE(Selected(0));
    EXPECT_EQ(manager->unlockedText->text, "Unlocked 2/3");
    EXPECT_TRUE(manager->infoBalloon->gameObject().activeSelf());
}

// Closed and opened again, the screen goes on counting down every ten seconds.
TEST_F(PlayerSelectionTest, ReopenedItKeepsCountingDown) {
    const engine::LocalDateTime registered = *engine::LocalDateTime::FromCivil(2026, 5, 1, 9, 0);
    engine::LocalDateTime now = registered;
    // The clock reads the local variable by reference, so changing it moves time on. It must be
    // unhooked before the variable goes out of scope, as the last line of the test does.
    engine::LocalDateTime::SetClock([&now] { return now; });
    Prefs::SetString("register_date", registered.ToText());
    auto& timer = NewLabel("timer");
    manager->items[1]->timer = &timer;
    engine.Frame(0.016);
    engine.Frame(0.016);
    EXPECT_EQ(timer.text, "23h 60m");
    // Closing and reopening must start the countdown again, or the text would stay at its first
    // value.
    manager->gameObject().SetActive(false);
    manager->gameObject().SetActive(true);
    // After 90 minutes of 24 hours, 22 hours and 30 minutes are left.
    now = registered + TimeSpan::FromMinutes(90);
    // Eleven seconds of frames, just past one ten-second interval. The frames drive the refresh,
    // while the time shown comes from the clock.
    for (int i = 0; i < 60 * 11; ++i) {
        engine.Frame(1.0 / 60.0);
    }
    EXPECT_EQ(timer.text, "22h 30m");
    engine::LocalDateTime::SetClock({});
}

TEST_F(PlayerSelectionTest, ChoosingAPlayerKeepsTheEquippedSkillAndGivesTheFace) {
    // No frame has run in this test, so the lock states are worked out here before a choice is
    // made.
    manager->SetPlayersStatus();
    // Takes the index from zero; the stored number is one higher.
    manager->SelectionChanged(2);
    EXPECT_EQ(Prefs::GetInt("player_number"), 3);
    EXPECT_EQ(Prefs::GetInt("player_selected"), 304) << "the skill stays equipped";
    ASSERT_NE(profile::ImagesHelper::GetPlayerSelectedByUser(), nullptr);
    EXPECT_EQ(profile::ImagesHelper::GetPlayerSelectedByUser()->name, "PlayersGame/3");

    // A locked player cannot be chosen: the choice stays where it was.
    manager->SelectionChanged(1);
    EXPECT_EQ(manager->currentSelected, 2);
    EXPECT_EQ(Prefs::GetInt("player_number"), 3);
    EXPECT_TRUE(Selected(2));
    EXPECT_FALSE(Selected(1));

    // The balloon opens and closes with the player's button.
    EXPECT_TRUE(manager->infoBalloon->gameObject().activeSelf());
    // The balloon is already open from the choice above, so this press closes it.
    manager->items[0]->PlayerPressed();
    EXPECT_FALSE(manager->infoBalloon->gameObject().activeSelf());
}

// Zero is what an unset choice reads as, and a negative number is treated the same way.
TEST_F(ProfileScreensTest, WithNoPlayerChosenTheUserWearsTheFirstFace) {
    for (const int stored : {0, -4}) {
        Prefs::SetInt("player_number", stored);
        ASSERT_NE(profile::ImagesHelper::GetPlayerSelectedByUser(), nullptr);
        EXPECT_EQ(profile::ImagesHelper::GetPlayerSelectedByUser()->name, "PlayersGame/1");
    }
}

// Skills run from 301 to 307; the numbers on either side and a small one give "-" for both texts,
// while the player's name is still shown.
TEST_F(ProfileScreensTest, TheBalloonNamesTheSkillOfItsNumber) {
    auto& balloon = scene->CreateObject("infoBalloon").AddComponent<profile::PlayerInfoBalloon>();
    balloon.playerName = &NewLabel("playerName");
    balloon.skillName = &NewLabel("skillName");
    balloon.skillDesc = &NewLabel("skillDesc");
    const struct {
        int id;
        const char* name;
        const char* desc;
    } cases[] = {{301, "Push", "Blast every rival away from you."},
                 {307, "Goal Magnet", "The rival goal pulls the ball towards it."},
                 {308, "-", "-"},
                 {300, "-", "-"},
                 {2, "-", "-"}};
    for (const auto& c : cases) {
        // The same balloon is filled again each time, so an unknown number has to overwrite the
        // texts of the skill before it.
        balloon.Init(c.id, "Kofi");
        EXPECT_EQ(balloon.playerName->text, "Kofi");
        EXPECT_EQ(balloon.skillName->text, c.name) << c.id;
        EXPECT_EQ(balloon.skillDesc->text, c.desc) << c.id;
    }
}

}  // namespace
