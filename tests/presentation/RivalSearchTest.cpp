#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <mutex>
#include <set>
#include <thread>

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Prefs.hpp"
#include "engine/Scene.hpp"
#include "engine/render/AudioDevice.hpp"
#include "engine/render/AudioSource.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RichLabel.hpp"
#include "match/GameManager.hpp"
#include "platform/FakeWebService.hpp"
#include "platform/HttpClient.hpp"
#include "platform/HttpClientPoll.hpp"
#include "platform/LogCapture.hpp"
#include "platform/Settings.hpp"
#include "platform/TestPictures.hpp"
#include "profile/CelebracionesGol.hpp"
#include "profile/ElementosDelUsuario.hpp"
#include "profile/EquipacionPersonaje.hpp"
#include "scenes/BuscarRivalScene.hpp"
#include "scenes/GameSceneBuilder.hpp"
#include "shell/AnimarTextoOponente.hpp"
#include "shell/HomeManager.hpp"
#include "shell/I18NDictionary.hpp"
#include "shell/RivalPool.hpp"

namespace {

using namespace std::chrono_literals;
using profile::EquipacionPersonaje;
using shell::AnimarTextoOponente;
using test_support::FakeWebService;

constexpr double kFrame = 1.0 / 60.0;
// A timed step resumes in the first frame at or after its time, and the scene changes at the end
// of a frame: a few frames either way.
constexpr double kTolerance = 4 * kFrame;
// Has a recognisable value because it is searched for later, both in the request the service
// receives and in the captured log.
constexpr const char* kKey = "12345678-0123456789abcdef012345678";

// Counts the voices that play and stop.
class CountingDevice : public engine::AudioDevice {
  public:
    // Voices are numbered from 1, so the initial 0 in last is not a number that was handed out.
    Voice Start(std::shared_ptr<const engine::AudioClip>, float, bool) override {
        ++playing;
        return ++last;
    }
    // Ignores which voice is meant: the tests look at how many are playing, not at which.
    void Stop(Voice) override { --playing; }
    void SetVolume(Voice, float) override {}
    void SetLoop(Voice, bool) override {}

    int playing = 0;
    Voice last = 0;
};

// Owns one engine for the whole test, in which Load may run several times. The raw pointers below
// refer to objects owned by the engine or its scenes.
class RivalSearchTest : public testing::Test {
  protected:
    RivalSearchTest() {
        // Static state outlives an engine, so it is cleared before the preferences are written and
        // the scene reads them.
        profile::ElementosDelUsuario::ResetProcessState();
        shell::HomeManager::ResetProcessState();
        shell::I18NDictionary::InitXML();
        platform::Settings::Install({});
        engine::Prefs::SetString("user_name", "Zoë");
        engine::Prefs::SetInt("user_division", 4);
        engine::Prefs::SetInt("configSonido", 1);
        auto owned = std::make_unique<CountingDevice>();
        // The pointer is taken before the move, as ownership then passes to the engine. It is used
        // only to read the counters.
        device = owned.get();
        engine.SetAudioDevice(std::move(owned));
        engine.scenes().RegisterScene(scenes::BuscarRivalScene::kName,
                                      scenes::BuscarRivalScene::Build);
        // Empty scenes are enough for most tests, which check only the name of the scene that
        // follows the search.
        engine.scenes().RegisterScene("Game", [](engine::Scene&) {});
        engine.scenes().RegisterScene("Home", [](engine::Scene&) {});
        // Lives in the persistent scene, so it stays in place when the search scene gives way to
        // another.
        engine::GameObject& services = engine.scenes().persistentScene().CreateObject("Services");
        services.AddComponent<platform::HttpClientPoll>();
        // Gives the search a main music object to end; without one, the later checks that it is
        // gone would prove nothing.
        music =
            &engine.scenes().persistentScene().CreateObject(AnimarTextoOponente::kMusicaPrincipal);
    }
    ~RivalSearchTest() override {
        // Drops the service address and key a test may have installed, so the next user of the
        // settings starts without them.
        platform::Settings::Install({});
        profile::ElementosDelUsuario::ResetProcessState();
    }

    void Load(std::uint64_t seed = 1) {
        // Seeded before the scene loads, so the search time, rival and division drawn by the scene
        // depend on the seed.
        engine.random().Seed(seed);
        engine.scenes().LoadScene(scenes::BuscarRivalScene::kName);
        // The zero-length frame carries out the scene change without using up time. The next one
        // is the first timed frame, so elapsed starts at one frame, not at zero.
        engine.Frame(0.0);
        engine.Frame(kFrame);
        elapsed = kFrame;
        // Looked up again on each Load, as the previous pointer belonged to the scene that was
        // replaced.
        search = engine.scenes().activeScene()->FindObjectOfType<AnimarTextoOponente>();
        ASSERT_NE(search, nullptr);
    }

    bool Searching() { return engine.scenes().activeSceneName() == "BuscarRival"; }

    // Plays frames until the seconds have passed; with the network, lets the transfers move.
    void Play(double seconds, bool network = false) {
        // The small threshold absorbs rounding from the repeated subtraction: half a second is 30
        // frames, and a tiny remainder must not add a 31st. Play also stops as soon as the scene
        // changes, since search is no longer valid then.
        for (; seconds > 1e-9 && Searching(); seconds -= kFrame) {
            engine.Frame(kFrame);
            elapsed += kFrame;
            if (network) {
                // Simulated frames take almost no real time, while transfers need some. With this
                // pause, 4 simulated seconds (240 frames) give the network at least 240 ms.
                std::this_thread::sleep_for(1ms);
            }
        }
    }

    // When the announcement came and when the match scene followed, from the scene's start.
    struct Timeline {
        // Stays at -1 if the announcement is not seen, which fails the comparison with an expected
        // time.
        double found = -1.0;
        double game = -1.0;
    };
    Timeline PlayToTheMatch(bool network = false) {
        Timeline timeline;
        // The 20 second limit ends a search that never leads to a match; the longest expected one
        // takes 10 + 3 seconds. Checking Searching first on each round keeps search from being
        // read after its scene has gone.
        while (Searching() && elapsed < 20.0) {
            if (timeline.found < 0.0 && search->encontrado->activeInHierarchy()) {
                timeline.found = elapsed;
            }
            Play(kFrame, network);
        }
        // Also set when the limit was reached, so a stuck search shows up as a time of about 20
        // seconds.
        timeline.game = elapsed;
        return timeline;
    }

    // Call it before Load, as the tests do, so the settings are in place when the search begins.
    // An empty key serves the test that expects no request.
    void UseImageService(const FakeWebService& service, const char* key = kKey) {
        platform::Settings settings;
        settings.imageSearch.address = service.Address();
        settings.imageSearch.apiKey = platform::Secret(key);
        platform::Settings::Install(std::move(settings));
    }

    engine::Engine engine;
    CountingDevice* device = nullptr;
    engine::GameObject* music = nullptr;
    AnimarTextoOponente* search = nullptr;
    double elapsed = 0.0;
};

// The announcement comes at the first check of the searching text, every 2 seconds, after the
// drawn search time; the match 3 seconds after it. Several seeds give each of 6, 8 and 10 s.
TEST_F(RivalSearchTest, AnnouncesAtTheFirstCheckAfterTheSearchTimeAndPlaysThreeSecondsLater) {
    std::set<int> announcements;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        Load(seed);
        ASSERT_GE(search->tiempo, 5.0F);
        ASSERT_LE(search->tiempo, 10.0F);
        // Rounds the drawn time up to the next even second: 7.3 gives 2 * ceil(3.65) = 8, and
        // exactly 10 stays 10. With times from 5 to 10 the result can only be 6, 8 or 10.
        const double expected = 2.0 * std::ceil(search->tiempo / 2.0);
        const Timeline timeline = PlayToTheMatch();
        EXPECT_NEAR(timeline.found, expected, kTolerance);
        EXPECT_NEAR(timeline.game, expected + 3.0, kTolerance);
        EXPECT_EQ(engine.scenes().activeSceneName(), "Game");
        EXPECT_EQ(engine.scenes().persistentScene().Find(AnimarTextoOponente::kMusicaPrincipal),
                  nullptr)
            << "the main music ends with the search";
        announcements.insert(static_cast<int>(expected));
        // The finished search removed the music object, so the next seed needs a new one for its
        // check to mean anything.
        music =
            &engine.scenes().persistentScene().CreateObject(AnimarTextoOponente::kMusicaPrincipal);
    }
    EXPECT_EQ(announcements, (std::set<int>{6, 8, 10}));
}

TEST_F(RivalSearchTest, TheSearchingTextGrowsItsDotsEveryHalfSecond) {
    Load();
    const std::string searching = shell::I18NDictionary::Get("buscarOponente").value_or("");
    ASSERT_FALSE(searching.empty());
    // A quarter second of offset puts the samples at about 0.27, 0.77, 1.27 seconds and so on,
    // midway between the half-second changes, where a frame's difference does not matter.
    Play(0.25);
    // The fifth sample, at about 2.27 seconds, is bare again because the text starts over after 2
    // seconds. The loop ends near 3.3 seconds, before the shortest search time of 5.
    for (const char* dots : {"", "", ".", "..", "", ""}) {
        EXPECT_EQ(search->texto->text, searching + dots);
        Play(0.5);
    }
    EXPECT_TRUE(search->buscando->activeInHierarchy());
    EXPECT_FALSE(search->encontrado->activeInHierarchy());
}

TEST_F(RivalSearchTest, ShowsBothSidesAndStoresTheRival) {
    const auto& pool = shell::RivalPool::Shared().names();
    std::set<int> divisions;
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        Load(seed);
        EXPECT_EQ(search->nombreUsuario->text, "Zoë");
        EXPECT_EQ(search->DivisionUsuario->text, "DIV. 4");
        EXPECT_EQ(search->nombreRival->text, engine::Prefs::GetString("rival_name"));
        EXPECT_NE(std::find(pool.begin(), pool.end(), search->nombreRival->text), pool.end());
        const int division = engine::Prefs::GetInt("rival_division");
        EXPECT_EQ(search->divisionRival->text, "DIV. " + std::to_string(division));
        divisions.insert(division);
    }
    // Comparing whole sets demands both that no other division turns up and that each of the two
    // is drawn at least once in 30 seeds.
    EXPECT_EQ(divisions, (std::set<int>{4, 5})) << "the user's division or the next";
}

TEST_F(RivalSearchTest, TheRivalKeepsTheKitShownWhenFound) {
    Load();
    // The latest announcement is due at 10 seconds; the limit of 11 keeps a search that finds
    // nobody from looping on.
    while (!search->encontrado->activeInHierarchy() && elapsed < 11.0) {
        Play(kFrame);
    }
    ASSERT_TRUE(search->encontrado->activeInHierarchy());
    // The kit that was due when the search ended still shows, and then no other.
    Play(EquipacionPersonaje::kRotationSeconds + kFrame);
    const int kit = engine::Prefs::GetInt("rival_avatar");
    const auto* shirt = search->rival->camiseta->sprite.get();
    // Long enough for a kit that was still rotating to change, yet short enough to stay inside the
    // 3 seconds before the match. The check of Searching below confirms that, since search is read
    // again afterwards.
    Play(2.0);
    ASSERT_TRUE(Searching());
    EXPECT_EQ(engine::Prefs::GetInt("rival_avatar"), kit);
    EXPECT_EQ(search->rival->camiseta->sprite.get(), shirt);
    // The stored rival_avatar is a direct index into equipaciones, so the number the match reads
    // and the kit on show must agree.
    EXPECT_EQ(search->rival->personaje->materials.front(), search->rival->equipaciones[kit]);
}

TEST_F(RivalSearchTest, CancelWorksFromTheFirstSecondAndGoesHome) {
    Load();
    EXPECT_FALSE(search->cancelar->interactable);
    // With the frame from Load this is about 0.92 seconds, just short of the first second; the
    // next 0.2 go to about 1.12, just past it.
    Play(0.9);
    EXPECT_FALSE(search->cancelar->interactable);
    Play(0.2);
    ASSERT_TRUE(search->cancelar->interactable);
    const std::string name = engine::Prefs::GetString("rival_name");
    search->VolverAHome();
    engine.Frame(kFrame);
    EXPECT_EQ(engine.scenes().activeSceneName(), "Home");
    EXPECT_EQ(engine.scenes().persistentScene().Find(AnimarTextoOponente::kMusicaPrincipal),
              nullptr);
    // Cancelling leaves the stored rival as it was.
    EXPECT_EQ(engine::Prefs::GetString("rival_name"), name);
}

TEST_F(RivalSearchTest, TheSonarPlaysUntilFoundAndNotAtAllWithTheSoundOff) {
    Load();
    EXPECT_EQ(device->playing, 1);
    // The sonar is due to end with the drawn search time, which can be up to 2 seconds before the
    // announcement at the next check.
    Play(search->tiempo + kTolerance);
    EXPECT_EQ(device->playing, 0);

    engine::Prefs::SetInt("configSonido", 0);
    // The count was back at 0 before this second Load, so a 0 afterwards means that no voice was
    // started.
    Load();
    EXPECT_EQ(device->playing, 0);
}

TEST_F(RivalSearchTest, TheDownloadedPortraitBecomesTheRivalsPicture) {
    FakeWebService service;
    std::string target;
    service.server().Get("/api/",
                         [&](const httplib::Request& request, httplib::Response& response) {
                             target = request.target;
                             // Only the middle hit leads to a picture: "x" is no full address and
                             // the last hit has no preview. A portrait 3 pixels wide therefore
                             // comes from that hit.
                             response.set_content(R"({"totalHits": 3, "hits": [{"previewURL": "x"},
                              {"previewURL": ")" + service.Address("/face.png") +
                                                      R"("}, {}]})",
                                                  "application/json");
                         });
    service.server().Get("/face.png", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(
            test_support::TestPictures::Png(3, 2, std::vector<std::uint32_t>(6, 0xFF00FF00)),
            "image/png");
    });
    UseImageService(service);
    Load();
    // Stops one second before the search time ends, so the portrait has arrived but the rival has
    // not been announced.
    Play(search->tiempo - 1.0, true);
    ASSERT_NE(search->rival->foto, nullptr);
    EXPECT_EQ(search->rival->foto->width, 3);
    EXPECT_EQ(profile::ElementosDelUsuario::fotoRival, nullptr) << "not before the rival is found";
    while (!search->encontrado->activeInHierarchy() && elapsed < 11.0) {
        Play(kFrame, true);
    }
    Play(EquipacionPersonaje::kRotationSeconds + kFrame);
    EXPECT_EQ(profile::ElementosDelUsuario::fotoRival, search->rival->foto);
    EXPECT_EQ(search->rival->camiseta->sprite, search->rival->foto);

    const std::string prefix = std::string("/api/?key=") + kKey + "&q=";
    // Searching backwards from position 0 can match only at the start, which makes this a test for
    // the prefix.
    ASSERT_EQ(target.rfind(prefix, 0), 0U) << target;
    const std::string rest = target.substr(prefix.size());
    // The word ends at the next ampersand and is compared just as it was sent, without URL
    // decoding.
    const std::string word = rest.substr(0, rest.find('&'));
    const auto& words = shell::RivalPool::Shared().searchWords();
    EXPECT_NE(std::find(words.begin(), words.end(), word), words.end()) << word;
    EXPECT_EQ(rest.substr(word.size()), "&image_type=all&safesearch=true&per_page=100&pretty=true");
}

// The portrait the search downloads is the one the rivals' goal celebration shows in the match
// that follows; the user's side keeps its kit's shirt.
TEST_F(RivalSearchTest, TheRivalsCelebrationInTheMatchShowsTheDownloadedPortrait) {
    FakeWebService service;
    service.server().Get("/api/", [&](const httplib::Request&, httplib::Response& response) {
        // The three hits carry the same preview, so the portrait arrives whichever one is picked.
        const std::string face = R"({"previewURL": ")" + service.Address("/face.png") + R"("})";
        response.set_content(
            R"({"totalHits": 3, "hits": [)" + face + "," + face + "," + face + "]}",
            "application/json");
    });
    service.server().Get("/face.png", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(
            test_support::TestPictures::Png(3, 2, std::vector<std::uint32_t>(6, 0xFF00FF00)),
            "image/png");
    });
    UseImageService(service);
    engine::Prefs::SetInt("primeraPartida", 1);
    engine::Prefs::SetInt("user_avatar", 2);
    // Puts the real match scene in place of the fixture's empty "Game"; it has to happen before
    // the search moves on to it.
    scenes::GameSceneBuilder::Register(engine.scenes());
    Load();
    Play(search->tiempo - 1.0, true);
    ASSERT_NE(search->rival->foto, nullptr);
    PlayToTheMatch(true);
    engine.Frame(kFrame);
    ASSERT_EQ(engine.scenes().activeSceneName(), "Game");
    match::GameManager* manager = match::GameManager::instance;
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(profile::ElementosDelUsuario::fotoRival, nullptr);

    // Shows one celebration panel for a frame and returns the shirt it chose. The side is set
    // while the panel is still off, and both panels are switched off again so the next call starts
    // from the same state.
    const auto shown = [&](profile::CelebracionesGol* panel, bool rivals) {
        panel->esRival = rivals;
        manager->goalPanel->SetActive(true);
        panel->gameObject().SetActive(true);
        engine.Frame(kFrame);
        const auto sprite = panel->camiseta->sprite;
        panel->gameObject().SetActive(false);
        manager->goalPanel->SetActive(false);
        return sprite;
    };
    const auto portrait = profile::ElementosDelUsuario::fotoRival;
    EXPECT_EQ(portrait->width, 3);
    EXPECT_EQ(shown(manager->halfRival, true), portrait);
    // With user_avatar set to 2 above, the user's side is expected to show the shirt at index 1.
    EXPECT_EQ(shown(manager->halfGoal, false), manager->halfGoal->camisetas[1]);
}

// Whatever the service does, the search runs as it would without it, only without a portrait;
// a preview that is no picture starts a new search.
TEST_F(RivalSearchTest, ABrokenServiceLeavesTheSearchUnchangedWithoutAPortrait) {
    struct Case {
        const char* what;
        std::string answer;
        // Whether a second search is expected. Answers without a usable hit end the matter after
        // one request; a preview that yields no picture leads to another.
        bool retries;
    };
    FakeWebService service;
    // Left open inside the second hit's address, so that each case can add its own address and
    // close the JSON.
    const std::string page = R"({"totalHits": 3, "hits": [{}, {"previewURL": ")";
    const Case cases[] = {
        {"garbage", "<html>oops</html>", false},
        {"no hits", R"({"totalHits": 0, "hits": []})", false},
        {"a preview that is no picture", page + service.Address("/text") + "\"}]}", true},
        {"a preview that is missing", page + service.Address("/missing") + "\"}]}", true},
        {"a preview that redirects to http", page + service.Address("/to-http") + "\"}]}", true},
        {"a huge answer", std::string(3 * 1024 * 1024, '{'), false},
    };
    // Counted on the service's side while the test reads it, hence atomic; the answer text is a
    // string and needs the mutex instead.
    std::atomic<int> searches{0};
    std::string answer;
    std::mutex guard;
    service.server().Get("/api/", [&](const httplib::Request&, httplib::Response& response) {
        ++searches;
        const std::lock_guard lock(guard);
        response.set_content(answer, "application/json");
    });
    service.server().Get("/text", [](const httplib::Request&, httplib::Response& response) {
        // Labelled as a PNG although the body is plain text, so only decoding the bytes can tell
        // that it is no picture.
        response.set_content("no picture", "image/png");
    });
    service.server().Get("/to-http", [&](const httplib::Request&, httplib::Response& response) {
        response.set_redirect(service.Address("/text"));
    });
    UseImageService(service);
    // Captures across all the cases, so the check at the end covers the log lines of each kind of
    // failure.
    const test_support::LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            const std::lock_guard lock(guard);
            answer = c.answer;
        }
        searches = 0;
        // The portrait is static and survives scene changes; clearing it makes the null check
        // below speak for this case alone.
        profile::ElementosDelUsuario::fotoRival.reset();
        Load();
        const double expected = 2.0 * std::ceil(search->tiempo / 2.0);
        const Timeline timeline = PlayToTheMatch(true);
        EXPECT_NEAR(timeline.found, expected, kTolerance);
        EXPECT_NEAR(timeline.game, expected + 3.0, kTolerance);
        EXPECT_EQ(profile::ElementosDelUsuario::fotoRival, nullptr);
        EXPECT_GE(searches, 1);
        if (c.retries) {
            EXPECT_GE(searches, 2) << "a new search after a preview without a picture";
        } else {
            EXPECT_EQ(searches, 1);
        }
        EXPECT_EQ(platform::HttpClient::Shared().pending(), 0U) << "nothing outlives the scene";
        // A request that was on its way when the scene ended may still reach the service.
        platform::HttpClient::Shared().Poll();
        // Gives such a late request real time to be counted before searches returns to 0, or it
        // could spoil the next case's exact count.
        std::this_thread::sleep_for(200ms);
    }
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.text.find(kKey), std::string::npos) << line.text;
    }
}

TEST_F(RivalSearchTest, NoRequestWithoutAnAddressOrAKey) {
    FakeWebService service;
    std::atomic<int> searches{0};
    service.server().Get("/api/", [&](const httplib::Request&, httplib::Response&) { ++searches; });
    // The first round has neither address nor key; the second has an address but an empty key.
    for (const bool withAddress : {false, true}) {
        SCOPED_TRACE(withAddress);
        if (withAddress) {
            UseImageService(service, "");
        }
        Load();
        EXPECT_EQ(platform::HttpClient::Shared().pending(), 0U);
        // Plays the search to its end, so a request sent later than the first frames would be
        // counted too.
        PlayToTheMatch(true);
    }
    EXPECT_EQ(searches, 0);
}

}  // namespace
