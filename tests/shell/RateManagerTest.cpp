/*
 * Checks when the home screen asks for a rating, what the two answers do, which addresses count as
 * web pages, and how the panel of further games turns its pages. Each home visit sets the clock
 * and loads the scene anew, so what one visit passes to the next is held in the preferences. A
 * recording opener takes the place of the browser, and store pages come from the installed
 * settings. These are shared by the whole process and are put back when a test ends.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/LocalDateTime.hpp"
#include "engine/Prefs.hpp"
#include "engine/Scene.hpp"
#include "engine/SceneManager.hpp"
#include "engine/ui/Button.hpp"
#include "platform/Settings.hpp"
#include "platform/UrlOpener.hpp"
#include "profile/ElementosDelUsuario.hpp"
#include "shell/MoreGames.hpp"
#include "shell/RateManager.hpp"

namespace {

using engine::LocalDateTime;
using engine::Prefs;
using shell::RateManager;

// Takes note of the addresses instead of starting a browser.
class RecordingOpener : public platform::UrlOpener {
  public:
    // Reports success each time, so callers go on as if a browser had started.
    bool Open(const std::string& address) override {
        opened.push_back(address);
        return true;
    }
    std::vector<std::string> opened;
};

// Registers a Home scene holding just the rating component and its prompt, with a clock that
// follows the fixture's own moment.
class RateManagerTest : public testing::Test {
  protected:
    RateManagerTest() {
        profile::ElementosDelUsuario::ResetProcessState();
        LocalDateTime::SetClock([this] { return now; });
        platform::UrlOpener::Install(opener);
        engine.scenes().RegisterScene("Home", [this](engine::Scene& scene) {
            engine::GameObject& holder = scene.CreateObject("RateManager");
            // Each load builds a new component and this pointer follows it, so after a visit it
            // refers to the scene just shown.
            rate = &holder.AddComponent<RateManager>();
            rate->askObject = &scene.CreateObject("askObject", &holder);
            // The prompt starts hidden, so a visit that finds it active shows that the component
            // turned it on.
            rate->askObject->SetActive(false);
        });
    }
    // The clock callback holds a pointer to this fixture, so it is removed before the fixture goes
    // away. The opener and the settings are reset for the next test.
    ~RateManagerTest() override {
        LocalDateTime::SetClock({});
        platform::UrlOpener::Install(nullptr);
        platform::Settings::Install({});
    }

    // A home visit at that moment: whether the prompt shows.
    bool Visit(const LocalDateTime& at) {
        now = at;
        engine.scenes().LoadScene("Home");
        engine.Frame(0.0);
        engine.Frame(0.0);
        return rate->askObject->activeInHierarchy();
    }

    engine::Engine engine;
    std::shared_ptr<RecordingOpener> opener = std::make_shared<RecordingOpener>();
    RateManager* rate = nullptr;
    LocalDateTime now;
};

LocalDateTime At(int day, int hour, int minute = 0) {
    return *LocalDateTime::FromCivil(2026, 1, day, hour, minute);
}

// The first visit only starts the wait. At 23 hours 59 minutes the prompt stays hidden, and at
// exactly 24 hours it shows. After it has been put off the wait begins again: the visit 23 hours
// 59 minutes later is too early, and the one on the following day is late enough.
TEST_F(RateManagerTest, ThePromptWaitsADayFromTheFirstVisitAndFromEachLater) {
    EXPECT_FALSE(Visit(At(10, 10)));
    EXPECT_FALSE(Visit(At(11, 9, 59)));
    EXPECT_TRUE(Visit(At(11, 10)));
    // Putting it off hides the whole component and opens no page.
    rate->RateLater();
    EXPECT_FALSE(rate->gameObject().activeInHierarchy());
    EXPECT_EQ(opener->opened.size(), 0U);
    EXPECT_FALSE(Visit(At(12, 9, 59)));
    EXPECT_TRUE(Visit(At(13, 9, 59)));
}

TEST_F(RateManagerTest, RatingOpensTheStorePageAndEndsThePromptForGood) {
    platform::Settings settings;
    settings.storePageAddress = "https://store.example/tovenyx";
    platform::Settings::Install(settings);
    Visit(At(10, 10));
    ASSERT_TRUE(Visit(At(11, 10)));
    rate->GoToStoreAndRate();
    EXPECT_FALSE(rate->gameObject().activeInHierarchy());
    EXPECT_EQ(opener->opened, std::vector<std::string>{"https://store.example/tovenyx"});
    // This flag outranks the stored date, as the loop below shows with an unreadable text and with
    // a date nineteen days back, either of which leaves the prompt hidden.
    EXPECT_EQ(Prefs::GetInt("rated"), 1);
    // Whatever the date of the last prompt holds.
    for (const std::string& lastRate : {std::string(), std::string("garbage"), At(1, 0).ToText()}) {
        Prefs::SetString("last_rate", lastRate);
        EXPECT_FALSE(Visit(At(20, 10)));
    }
}

// With no store page installed nothing is opened, but the answer still counts as given: the flag
// is set just as it is after a page has opened.
TEST_F(RateManagerTest, WithoutAStorePageRatingOpensNothing) {
    Visit(At(10, 10));
    ASSERT_TRUE(Visit(At(11, 10)));
    rate->GoToStoreAndRate();
    EXPECT_TRUE(opener->opened.empty());
    EXPECT_EQ(Prefs::GetInt("rated"), 1);
}

// A date that cannot be read is treated like a first visit. The wait runs from this visit at 10:00
// on the 10th, so the prompt shows 24 hours later.
TEST_F(RateManagerTest, AnUnreadableDateStartsTheDayAgain) {
    Prefs::SetString("last_rate", "not a date");
    EXPECT_FALSE(Visit(At(10, 10)));
    EXPECT_TRUE(Visit(At(11, 10)));
}

TEST(UrlOpener, OnlyWebAddressesAreHandedOn) {
    const struct {
        const char* address;
        bool web;
    } cases[] = {
        {"https://store.example/app?id=1", true},
        {"http://store.example", true},
        {"", false},
        {"https://", false},
        {"https:///etc/passwd", false},
        {"file:///etc/passwd", false},
        {"--help", false},
        {"/usr/bin/xterm", false},
        {"https://store.example/a b", false},
        {"https://store.example/\n--x", false},
        {"javascript:alert(1)", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::UrlOpener::IsWebAddress(c.address), c.web) << c.address;
    }
}

// The game shown first is not fixed, so the expected pages are computed from it. With first = 2,
// one step forward wraps round to 0, and two steps back from there pass 2 and arrive at 1, which
// is (2 + 2) % 3.
TEST(MoreGames, OneGameAtATimeRoundAndRoundEachOpeningItsPage) {
    profile::ElementosDelUsuario::ResetProcessState();
    engine::Engine engine;
    const auto opener = std::make_shared<RecordingOpener>();
    platform::UrlOpener::Install(opener);
    platform::Settings settings;
    // Two links for three games, which leaves the last game without a page.
    settings.moreGamesLinks = {"https://store.example/one", "https://store.example/two"};
    platform::Settings::Install(settings);
    shell::MoreGames* more = nullptr;
    engine.scenes().RegisterScene("Home", [&more](engine::Scene& scene) {
        engine::GameObject& panel = scene.CreateObject("MoreGames");
        more = &panel.AddComponent<shell::MoreGames>();
        // Pages and buttons are added in step, so the same index means the same game in both
        // lists.
        for (int i = 0; i < 3; ++i) {
            engine::GameObject& page = scene.CreateObject("Juego", &panel);
            more->juegos.push_back(&page);
            more->botones.push_back(
                &scene.CreateObject("Abrir", &page).AddComponent<engine::Button>());
        }
        panel.SetActive(false);
    });
    engine.scenes().LoadScene("Home");
    engine.Frame(0.0);
    more->gameObject().SetActive(true);
    // Collects the index of each visible page, so the comparisons prove both that the right page
    // shows and that the others are hidden.
    const auto shown = [more] {
        std::vector<std::size_t> active;
        for (std::size_t i = 0; i < more->juegos.size(); ++i) {
            if (more->juegos[i]->activeInHierarchy()) {
                active.push_back(i);
            }
        }
        return active;
    };
    const std::size_t first = more->actual();
    ASSERT_LT(first, 3U);
    EXPECT_EQ(shown(), std::vector<std::size_t>{first});
    more->Siguiente();
    EXPECT_EQ(shown(), std::vector<std::size_t>{(first + 1) % 3});
    more->Anterior();
    more->Anterior();
    EXPECT_EQ(shown(), std::vector<std::size_t>{(first + 2) % 3});
    // The third game has no page: its button is greyed and opens nothing.
    EXPECT_TRUE(more->botones[1]->interactable);
    EXPECT_FALSE(more->botones[2]->interactable);
    // The index picks the game whatever page is showing: 1 opens the second link, and 2 has no
    // link and adds nothing to the record.
    more->Abrir(1);
    more->Abrir(2);
    EXPECT_EQ(opener->opened, std::vector<std::string>{"https://store.example/two"});
    // There is no fixture here, so the test itself puts the opener and the settings back.
    platform::UrlOpener::Install(nullptr);
    platform::Settings::Install({});
}

}  // namespace
