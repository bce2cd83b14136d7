#include "shell/FacebookFacade.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Prefs.hpp"
#include "engine/Scene.hpp"
#include "engine/SceneManager.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "platform/FakeGraphService.hpp"
#include "platform/GraphSocialSdk.hpp"
#include "platform/LogCapture.hpp"
#include "platform/TestPictures.hpp"
#include "profile/ElementosDelUsuario.hpp"
#include "profile/ImagesHelper.hpp"
#include "profile/PrefsKeys.hpp"
#include "shell/HomeManager.hpp"
#include "shell/Loading.hpp"

namespace {

using namespace std::chrono_literals;
using shell::FacebookFacade;
using Events = FacebookFacade::Events;
using profile::PrefsKeys;
using test_support::FakeGraphService;
using test_support::LogCapture;

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

// Plays a few lines against the observer registry and tells which observers ran, in order:
//   watch KIND NAME [CONDITION]  an observer that notes NAME when it runs; "NAME>OTHER" also
//                                ends OTHER's screen, "NAME+NEW:CONDITION" registers NEW
//   end NAME                     the screen of NAME's observer goes away
//   event KIND [IDENTIFIER]      ProcessEvent
//   finish KIND once|permanent   EventFinished
std::string Play(const std::vector<std::string>& lines, FacebookFacade& facade) {
    static const std::map<std::string, Events> kinds = {{"LoadImage", Events::LoadImage},
                                                        {"ErrorLogin", Events::ErrorLogin},
                                                        {"DoLogin", Events::DoLogin}};
    std::map<std::string, std::unique_ptr<platform::Lifeline>> screens;
    std::string ran;
    std::function<void(Events, const std::string&, std::optional<std::string>)> watch =
        [&](Events kind, const std::string& spec, std::optional<std::string> condition) {
            const std::size_t mark = spec.find_first_of(">+");
            const std::string name = spec.substr(0, mark);
            auto& screen = screens[name];
            screen = std::make_unique<platform::Lifeline>();
            FacebookFacade::Action action;
            action.target = screen->Watch();
            action.function = [&, kind, name, spec, mark] {
                ran += (ran.empty() ? "" : " ") + name;
                if (mark == std::string::npos) {
                    return;
                }
                const std::string other = spec.substr(mark + 1);
                if (spec[mark] == '>') {
                    screens[other].reset();
                } else {
                    const std::size_t colon = other.find(':');
                    watch(kind, other.substr(0, colon), other.substr(colon + 1));
                }
            };
            facade.AddObserver(kind, std::move(action), std::move(condition));
        };
    for (const std::string& line : lines) {
        const auto w = Words(line);
        const std::optional<std::string> last = w.size() > 3 || (w[0] == "event" && w.size() > 2)
                                                    ? std::optional(w.back())
                                                    : std::nullopt;
        if (w[0] == "watch") {
            watch(kinds.at(w[1]), w[2], last);
        } else if (w[0] == "end") {
            screens[w[1]].reset();
        } else if (w[0] == "event") {
            facade.ProcessEvent(kinds.at(w[1]), last);
        } else if (w[0] == "finish") {
            facade.EventFinished(kinds.at(w[1]), w[2] == "permanent");
        } else {
            ADD_FAILURE() << "unknown line " << line;
        }
        ran += " |";
    }
    return ran;
}

TEST(FacebookFacade, ObserversRunOnceUnlessOneIsWaitingForAnotherIdentifier) {
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        // What ran, line by line ("|" after each line).
        const char* ran;
        std::size_t stillRegistered;
    };
    const Case cases[] = {
        {"observers run in their order, once",
         {"watch LoadImage a", "watch LoadImage b", "event LoadImage 7", "event LoadImage 7"},
         " | | a b | |",
         0},
        {"after the event, an observer without condition runs at once",
         {"event LoadImage 7", "watch LoadImage a", "event LoadImage 8"},
         " | a | |",
         0},
        {"after the event, one with a condition waits for its identifier",
         {"event LoadImage 7", "watch LoadImage a 7", "event LoadImage 7"},
         " | | a |",
         0},
        {"one waiting for 123 keeps those that ran, which run again",
         {"watch LoadImage a", "watch LoadImage b 123", "event LoadImage 456",
          "event LoadImage 456", "event LoadImage 123", "event LoadImage 123"},
         " | | a | a | a b | |",
         0},
        {"an event without identifier skips the conditional ones",
         {"watch LoadImage a 123", "event LoadImage", "watch LoadImage b", "event LoadImage 123"},
         " | | b | a |",
         0},
        {"a screen gone is dropped and never called",
         {"watch LoadImage a", "watch LoadImage b", "end a", "event LoadImage 1"},
         " | | | b |",
         0},
        {"a screen ended by an earlier observer of the same event is not called",
         {"watch LoadImage a>b", "watch LoadImage b", "event LoadImage 1"},
         " | | a |",
         0},
        {"one gone is dropped even when another waits",
         {"watch LoadImage a", "watch LoadImage b 9", "end a", "event LoadImage 1"},
         " | | | |",
         1},
        {"an observer registered by a callback waits for its own event",
         {"watch LoadImage a+n:2", "event LoadImage 1", "event LoadImage 2"},
         " | a | n |",
         0},
        {"a failure withdrawn: later observers wait for the next failure",
         {"watch ErrorLogin a", "finish ErrorLogin once", "watch ErrorLogin b",
          "finish ErrorLogin once"},
         " | a | | b |",
         0},
        {"a permanent event: later observers run at once",
         {"finish DoLogin permanent", "watch DoLogin a"},
         " | a |",
         0},
        {"kinds do not mix", {"watch DoLogin a", "event LoadImage 1"}, " | |", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FacebookFacade facade;
        EXPECT_EQ(Play(c.lines, facade), c.ran);
        std::size_t registered = 0;
        for (const auto& [kind, list] : facade.observer) {
            registered += list.size();
        }
        EXPECT_EQ(registered, c.stillRegistered);
    }
}

TEST(FacebookFacade, BuildsThePathOfAPictureWithTheIdentifierEscaped) {
    struct Case {
        std::string id;
        std::optional<int> width, height;
        std::optional<std::string> type;
        const char* path;
    };
    const Case cases[] = {
        {"42", std::nullopt, std::nullopt, std::nullopt, "/42/picture?g&redirect=false"},
        {"1001", 128, 128, std::nullopt, "/1001/picture?g&width=128&height=128&redirect=false"},
        {"7", std::nullopt, 50, "large", "/7/picture?g&height=50&type=large&redirect=false"},
        {"../me?fields=email&x", 1, std::nullopt, "a b",
         "/%2E%2E%2Fme%3Ffields%3Demail%26x/picture?g&width=1&type=a%20b&redirect=false"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FacebookFacade::GetPictureURL(c.id, c.width, c.height, c.type), c.path);
    }
}

TEST(FacebookFacade, ReadsThePictureAddressAndNamesAMalformedAnswer) {
    struct Case {
        const char* answer;
        std::optional<std::string> address;
        bool logged;
    };
    const Case cases[] = {
        {R"({"data":{"url":"https://pics.example/1.png","width":128}})",
         "https://pics.example/1.png", false},
        {R"({"data":{}})", std::nullopt, false},
        {R"({"data":{"url":5}})", std::nullopt, false},
        {R"({"data":"https://pics.example/1.png"})", std::nullopt, true},
        {R"({"url":"https://pics.example/1.png"})", std::nullopt, true},
        {R"([{"data":{"url":"x"}}])", std::nullopt, true},
        {"<html>Bad gateway</html>", std::nullopt, true},
        {"", std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        const LogCapture log;
        EXPECT_EQ(FacebookFacade::DeserializePictureURLString(c.answer), c.address);
        EXPECT_EQ(log.Has("warning", "Error loading pic"), c.logged);
    }
}

TEST(FacebookFacade, KeepsOnlyTheHostOfTheGamesOwnLink) {
    struct Case {
        const char* link;
        const char* host;
    };
    const Case cases[] = {
        {"tovenyx://match/abc?x=1#top", "match"},
        {"TOVENYX://home", "home"},
        {"tovenyx://someone:secret@season:99/p", "season"},
        {"tovenyx://", ""},
        {"https://example.com/match", ""},
        {"tovenyx:", ""},
        {"", ""},
    };
    platform::HttpClient client;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        platform::SocialSdk::Install(std::make_shared<platform::GraphSocialSdk>(
            platform::Settings::Social{}, client, c.link));
        FacebookFacade facade;
        facade.ProcessDeepLinks();
        EXPECT_EQ(facade.deepLink, c.host);
    }
    platform::SocialSdk::Install(nullptr);
}

// The game's facade on the services object, with the real graph client of a fake graph service
// on the loopback address.
class FacebookLoginTest : public testing::Test {
  protected:
    FacebookLoginTest() {
        FacebookFacade::ResetProcessState();
        profile::ElementosDelUsuario::ResetProcessState();
        engine::Prefs::SetString(PrefsKeys::kUserName, "Zoë");
        facade = &engine.scenes()
                      .persistentScene()
                      .CreateObject("Services")
                      .AddComponent<FacebookFacade>();
        engine.Frame(0.0);
    }
    ~FacebookLoginTest() override {
        platform::SocialSdk::Install(nullptr);
        FacebookFacade::ResetProcessState();
    }

    void Connect(platform::Settings::Social settings) {
        platform::SocialSdk::Install(
            std::make_shared<platform::GraphSocialSdk>(std::move(settings), client));
    }
    void Connect() { Connect({{}, graph.Address(), platform::Secret(FakeGraphService::kToken)}); }

    // Counts the events of a kind from now on: beside the counter stands an observer waiting
    // for an identifier that never comes, which keeps the counter registered.
    int& Count(Events kind) {
        int& count = counts[kind];
        FacebookFacade::Action counter;
        counter.function = [this, kind] { ++counts[kind]; };
        facade->AddObserver(kind, std::move(counter));
        facade->AddObserver(kind, {[] {}, nullptr}, "never");
        return count;
    }

    // Frames and polls until nothing is on its way any more; a safety net, not a speed goal.
    void Settle() {
        const auto giveUp = std::chrono::steady_clock::now() + 20s;
        int quiet = 0;
        while (quiet < 5 && std::chrono::steady_clock::now() < giveUp) {
            client.Poll();
            engine.Frame(1.0 / 60.0);
            quiet = client.pending() == 0 ? quiet + 1 : 0;
            std::this_thread::sleep_for(1ms);
        }
    }

    FakeGraphService graph;
    platform::HttpClient client;
    engine::Engine engine;
    FacebookFacade* facade = nullptr;
    std::map<Events, int> counts;
};

TEST_F(FacebookLoginTest, ALoginBringsTheFirstNameEmailAndPicture) {
    Connect();
    const LogCapture log;
    const int& loggedIn = Count(Events::DoLogin);
    const int& pictures = Count(Events::LoadImage);
    std::optional<std::string> pictureOf;
    FacebookFacade::Action conditional;
    conditional.function = [&] { pictureOf = "1001"; };
    facade->AddObserver(Events::LoadImage, conditional, "1001");
    facade->DoLogin(false);
    Settle();

    EXPECT_TRUE(facade->IsLoggedIn());
    EXPECT_EQ(FacebookFacade::userFBId, "1001");
    EXPECT_EQ(FacebookFacade::userFBName, "Ana");
    EXPECT_EQ(FacebookFacade::userEmail, "ana@example.com");
    EXPECT_EQ(engine::Prefs::GetString(PrefsKeys::kUserName), "Ana");
    EXPECT_EQ(engine::Prefs::GetInt(PrefsKeys::kHasFacebook), 1);
    EXPECT_EQ(loggedIn, 1);
    EXPECT_EQ(pictures, 1);
    EXPECT_EQ(pictureOf, "1001");
    const auto picture = facade->GetImage("1001");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->name, "facebook/1001");
    EXPECT_EQ(picture->Pixels(),
              (engine::Sprite::PixelData{0xFF0000FF, 0xFF00FF00, 0xFFFF0000, 0xFFFFFFFF}));
    EXPECT_EQ(facade->GetImage(""), nullptr);
    EXPECT_EQ(facade->GetImage("1002"), nullptr);
    // The token goes to the graph alone, in its header; the picture's own server never sees it.
    const auto requests = graph.Requests();
    EXPECT_EQ(requests.size(), 4U);
    for (const char* asked :
         {"/me?fields=id,permissions (token)", "/me?fields=first_name,email (token)",
          "/1001/picture?g&width=128&height=128&redirect=false (token)", "/pictures/1001.png"}) {
        EXPECT_NE(std::find(requests.begin(), requests.end(), asked), requests.end()) << asked;
    }
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.text.find(FakeGraphService::kToken), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("ana@example.com"), std::string::npos) << line.text;
    }

    // Logged in with the e-mail permission, the next login goes straight to the user's data.
    facade->DoLogin(false);
    Settle();
    const auto again = graph.Requests();
    EXPECT_EQ(again.size(), 7U);
    EXPECT_EQ(std::count(again.begin(), again.end(), "/me?fields=id,permissions (token)"), 1);
    EXPECT_EQ(loggedIn, 2);

    facade->LogOut();
    EXPECT_FALSE(facade->IsLoggedIn());
    EXPECT_EQ(FacebookFacade::userFBId, "");
    EXPECT_EQ(FacebookFacade::userFBName, "");
    EXPECT_EQ(FacebookFacade::userEmail, "");
    EXPECT_TRUE(facade->pictures.empty());
    EXPECT_EQ(engine::Prefs::GetInt(PrefsKeys::kHasFacebook), 0);
    EXPECT_EQ(engine::Prefs::GetString(PrefsKeys::kUserName), "Ana");
}

// What goes wrong on the way to the user's data and picture, and what is left of the login.
TEST_F(FacebookLoginTest, EachFailureKeepsWhatItCannotReplace) {
    struct Case {
        const char* what;
        std::function<void(FakeGraphService&, platform::Settings::Social&)> setUp;
        bool loggedIn;
        const char* userName;
        const char* email;
        bool picture;
        bool errorLoggingPicture;
    };
    const Case cases[] = {
        {"no service in the settings",
         [](FakeGraphService&, platform::Settings::Social& s) { s.graphAddress.clear(); }, false,
         "Zoë", "", false, false},
        {"no token in the settings",
         [](FakeGraphService&, platform::Settings::Social& s) { s.accessToken = {}; }, false, "Zoë",
         "", false, false},
        {"a token the service refuses",
         [](FakeGraphService&, platform::Settings::Social& s) {
             s.accessToken = platform::Secret("EAAGexpired");
         },
         false, "Zoë", "", false, false},
        {"a login answer without an identifier",
         [](FakeGraphService& g, platform::Settings::Social&) {
             g.loginAnswer = R"({"permissions":{"data":[]}})";
         },
         false, "Zoë", "", false, false},
        {"an identifier that would reach another path",
         [](FakeGraphService& g, platform::Settings::Social&) {
             g.loginAnswer = R"({"id":"../1001"})";
         },
         false, "Zoë", "", false, false},
        {"user data with an error",
         [](FakeGraphService& g, platform::Settings::Social&) {
             g.userAnswer = R"({"error":{"message":"(#100) Unknown fields","code":100}})";
         },
         true, "Zoë", "", true, false},
        {"user data failing",
         [](FakeGraphService& g, platform::Settings::Social&) { g.userStatus = 500; }, true, "Zoë",
         "", true, false},
        {"user data without a first name",
         [](FakeGraphService& g, platform::Settings::Social&) {
             g.userAnswer = R"({"id":"1001"})";
         },
         true, "Zoë", "", true, false},
        {"no e-mail", [](FakeGraphService& g, platform::Settings::Social&) { g.email.reset(); },
         true, "Ana", "", true, false},
        {"a malformed picture answer",
         [](FakeGraphService& g, platform::Settings::Social&) {
             g.pictureAnswer = R"({"data":"https://pics.example/1001.png"})";
         },
         true, "Ana", "ana@example.com", false, true},
        {"a picture answer without an address",
         [](FakeGraphService& g, platform::Settings::Social&) {
             g.pictureAnswer = R"({"data":{"is_silhouette":true}})";
         },
         true, "Ana", "ana@example.com", false, false},
        {"a picture far larger than a profile picture",
         [](FakeGraphService& g, platform::Settings::Social&) {
             g.picture = test_support::TestPictures::PngHeaderOnly(4096, 4096);
         },
         true, "Ana", "ana@example.com", false, false},
        {"a file that is no picture",
         [](FakeGraphService& g, platform::Settings::Social&) { g.picture = "GIF89a"; }, true,
         "Ana", "ana@example.com", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeGraphService fresh;
        platform::Settings::Social settings{
            {}, fresh.Address(), platform::Secret(FakeGraphService::kToken)};
        c.setUp(fresh, settings);
        Connect(settings);
        FacebookFacade::ResetProcessState();
        facade->clearPictures();
        facade->eventsDone.clear();
        facade->observer.clear();
        engine::Prefs::SetString(PrefsKeys::kUserName, "Zoë");
        engine::Prefs::SetInt(PrefsKeys::kHasFacebook, 0);
        counts.clear();
        const int& failed = Count(Events::ErrorLogin);
        const int& named = Count(Events::DoLogin);
        const int& pictures = Count(Events::LoadImage);
        const LogCapture log;

        facade->DoLogin(false);
        Settle();
        EXPECT_EQ(facade->IsLoggedIn(), c.loggedIn);
        EXPECT_EQ(failed, c.loggedIn ? 0 : 1);
        EXPECT_EQ(engine::Prefs::GetInt(PrefsKeys::kHasFacebook), c.loggedIn ? 1 : 0);
        EXPECT_EQ(engine::Prefs::GetString(PrefsKeys::kUserName), c.userName);
        EXPECT_EQ(named, std::string(c.userName) == "Ana" ? 1 : 0);
        EXPECT_EQ(FacebookFacade::userEmail, c.email);
        EXPECT_EQ(pictures, c.picture ? 1 : 0);
        EXPECT_EQ(facade->GetImage(FacebookFacade::userFBId) != nullptr, c.picture);
        EXPECT_EQ(log.Has("warning", "Error loading pic"), c.errorLoggingPicture);
        if (!c.loggedIn) {
            // A failed login asked the graph nothing beyond the login's own question.
            for (const std::string& asked : fresh.Requests()) {
                EXPECT_EQ(asked.rfind("/me?fields=id,permissions", 0), 0U) << asked;
            }
            // Withdrawn: an observer of later failures does not run at once.
            EXPECT_FALSE(facade->eventsDone.contains(Events::ErrorLogin));
        }
    }
}

TEST_F(FacebookLoginTest, StartUpStartsTheNetworkAndReadsTheLinkTheGameWasOpenedWith) {
    const auto sdk = std::make_shared<platform::GraphSocialSdk>(platform::Settings::Social{},
                                                                client, "tovenyx://season/5");
    platform::SocialSdk::Install(sdk);
    engine.scenes().RegisterScene("Register", [](engine::Scene&) {});
    engine.scenes().RegisterScene("Loading", [](engine::Scene& scene) {
        scene.CreateObject("Loading").AddComponent<shell::Loading>();
    });
    const LogCapture log;
    engine.scenes().LoadScene("Loading");
    engine.Frame(1.0 / 60.0);
    engine.Frame(1.0 / 60.0);
    EXPECT_TRUE(sdk->IsInitialized());
    EXPECT_EQ(facade->deepLink, "season");
    EXPECT_TRUE(log.Has("info", "social: the game came to the front"));
    // Covered by the network's own screens, the game's time stands still until they go.
    shell::Loading::OnHideUnity(false);
    EXPECT_EQ(engine.clock().timeScale(), 0.0);
    shell::Loading::OnHideUnity(true);
    EXPECT_EQ(engine.clock().timeScale(), 1.0);
}

// A home screen of the test's own: the facade, the manager with its login button and avatar.
class HomeLoginTest : public FacebookLoginTest {
  protected:
    HomeLoginTest() {
        shell::HomeManager::ResetProcessState();
        engine::Prefs::SetInt(PrefsKeys::kPrimeraPartida, 1);
        engine.scenes().RegisterScene("Game", [](engine::Scene&) {});
        engine.scenes().RegisterScene("Home", [this](engine::Scene& scene) {
            home = &scene.CreateObject("HomeManager").AddComponent<shell::HomeManager>();
            home->avatarImage = &scene.CreateObject("avatarImage").AddComponent<engine::Image>();
            home->botonFacebook =
                &scene.CreateObject("FacebookButton").AddComponent<engine::Button>();
        });
    }
    ~HomeLoginTest() override { shell::HomeManager::ResetProcessState(); }

    void GoHome() {
        engine.scenes().LoadScene("Home");
        engine.Frame(1.0 / 60.0);
        engine.Frame(1.0 / 60.0);
    }

    shell::HomeManager* home = nullptr;
};

TEST_F(HomeLoginTest, TheButtonLogsInAndThePictureTakesTheAvatarsPlace) {
    Connect();
    GoHome();
    ASSERT_TRUE(home->botonFacebook->gameObject().activeSelf());
    home->FacebookButton();
    EXPECT_FALSE(home->botonFacebook->gameObject().activeSelf());
    Settle();
    ASSERT_NE(profile::ElementosDelUsuario::fotoUsuario, nullptr);
    EXPECT_EQ(profile::ElementosDelUsuario::fotoUsuario->name, "facebook/1001");
    EXPECT_EQ(home->avatarImage->sprite, profile::ElementosDelUsuario::fotoUsuario);
    EXPECT_FALSE(home->botonFacebook->gameObject().activeSelf());

    // The next visit resumes the login by itself and shows the picture at once.
    engine.scenes().LoadScene("Game");
    engine.Frame(1.0 / 60.0);
    profile::ElementosDelUsuario::fotoUsuario.reset();
    GoHome();
    EXPECT_FALSE(home->botonFacebook->gameObject().activeSelf());
    ASSERT_NE(home->avatarImage->sprite, nullptr);
    EXPECT_EQ(home->avatarImage->sprite->name, "facebook/1001");
}

TEST_F(HomeLoginTest, AFailedLoginBringsTheButtonBack) {
    Connect({});
    GoHome();
    home->FacebookButton();
    Settle();
    EXPECT_TRUE(home->botonFacebook->gameObject().activeSelf());
    EXPECT_EQ(profile::ElementosDelUsuario::fotoUsuario, nullptr);
    // Pressed again, it tries again.
    Connect();
    home->FacebookButton();
    EXPECT_FALSE(home->botonFacebook->gameObject().activeSelf());
    Settle();
    EXPECT_NE(profile::ElementosDelUsuario::fotoUsuario, nullptr);
}

// The facade outlives every screen: a picture that arrives after the home screen has gone must
// not call into it.
TEST_F(HomeLoginTest, AnswersAfterTheHomeScreenHasGoneCallNothingOfIt) {
    Connect();
    GoHome();
    home->FacebookButton();
    engine.scenes().LoadScene("Game");
    engine.Frame(1.0 / 60.0);
    Settle();
    EXPECT_EQ(engine::Prefs::GetString(PrefsKeys::kUserName), "Ana");
    ASSERT_NE(facade->GetImage("1001"), nullptr);
    EXPECT_EQ(profile::ElementosDelUsuario::fotoUsuario, nullptr);
    EXPECT_TRUE(facade->observer[Events::LoadImage].empty());
}

// A log-out brings the avatar and the button back at once; the picture the visit's resumed login
// asked for before it arrives after it, for a user who has gone, and is dropped.
TEST_F(HomeLoginTest, ALogOutShowsTheAvatarAndDropsAPictureThatArrivesAfterIt) {
    Connect();
    GoHome();
    home->FacebookButton();
    Settle();
    ASSERT_NE(profile::ElementosDelUsuario::fotoUsuario, nullptr);
    GoHome();
    const auto photo = home->avatarImage->sprite;
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->name, "facebook/1001");
    facade->LogOut();
    // Counted from the log-out on, which withdrew the pictures of the user before.
    const int& pictures = Count(Events::LoadImage);
    EXPECT_EQ(profile::ElementosDelUsuario::fotoUsuario, nullptr);
    EXPECT_TRUE(home->botonFacebook->gameObject().activeSelf());
    EXPECT_NE(home->avatarImage->sprite, photo);
    EXPECT_EQ(home->avatarImage->sprite, profile::ImagesHelper::GetUserAvatar());

    Settle();
    const auto requests = graph.Requests();
    EXPECT_EQ(std::count(requests.begin(), requests.end(), "/pictures/1001.png"), 2);
    EXPECT_TRUE(facade->pictures.empty());
    EXPECT_EQ(pictures, 0);
    EXPECT_EQ(profile::ElementosDelUsuario::fotoUsuario, nullptr);
    EXPECT_EQ(home->avatarImage->sprite, profile::ImagesHelper::GetUserAvatar());
    EXPECT_EQ(FacebookFacade::userFBName, "");
    EXPECT_EQ(engine::Prefs::GetString(PrefsKeys::kUserName), "Ana");
    EXPECT_EQ(engine::Prefs::GetInt(PrefsKeys::kHasFacebook), 0);
}

}  // namespace
