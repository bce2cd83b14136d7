/*
 * Drives the adverts component with fake services that record each request, and once with the real
 * overlays. ShowAd remembers the placement and type and starts a video; when it closes as
 * finished, cash and double points go straight into the profile, while other types go to the
 * screen registered for them. VideoPorItem instead hands the result to its caller. Services,
 * receivers and the last type are held process-wide, so each test installs the services before
 * adding the component, and the fixture resets the rest.
 */
#include "shell/AdsZun.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/SceneManager.hpp"
#include "engine/ui/EventSystem.hpp"
#include "platform/AnalyticsSdk.hpp"
#include "platform/BannerAdsSdk.hpp"
#include "platform/FakeVideos.hpp"
#include "platform/LogCapture.hpp"
#include "platform/OverlayAds.hpp"
#include "platform/Settings.hpp"
#include "profile/ElementosDelUsuario.hpp"

namespace {

using shell::AdsType;
using shell::AdsZun;
using Result = AdsZun::VideoResult;

using test_support::FakeVideos;

// What the banner and interstitial were asked to do, in order.
class FakeBanners : public platform::BannerAdsSdk {
  public:
    // One journal is shared by the fake and the objects it creates, so calls from all of them keep
    // a single order. Shared ownership keeps it alive whichever of them goes first.
    struct Journal {
        std::vector<std::string> calls;
    };
    class View : public platform::BannerView {
      public:
        explicit View(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) {}
        void LoadAd() override { journal_->calls.push_back("banner load"); }
        void Show() override { journal_->calls.push_back("banner show"); }
        void Hide() override { journal_->calls.push_back("banner hide"); }
        void Destroy() override { journal_->calls.push_back("banner destroy"); }

      private:
        std::shared_ptr<Journal> journal_;
    };
    class Interstitial : public platform::InterstitialAd {
      public:
        explicit Interstitial(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) {}
        void LoadAd() override { journal_->calls.push_back("interstitial load"); }
        // Reports itself loaded at all times, so whether Show is reached depends on the
        // component's own counting.
        bool IsLoaded() const override { return true; }
        void Show() override { journal_->calls.push_back("interstitial show"); }

      private:
        std::shared_ptr<Journal> journal_;
    };

    void Initialize(const platform::Secret& id) override {
        // The revealed value goes into the entry, so a test can tell that each setting reached the
        // right call.
        journal->calls.push_back("init " + id.Reveal());
    }
    std::unique_ptr<platform::BannerView> CreateBanner(const platform::Secret& unit,
                                                       AdPosition position) override {
        journal->calls.push_back("banner " + unit.Reveal() +
                                 (position == AdPosition::Bottom ? " bottom" : " top"));
        return std::make_unique<View>(journal);
    }
    std::unique_ptr<platform::InterstitialAd> CreateInterstitial(
        const platform::Secret& unit) override {
        journal->calls.push_back("interstitial " + unit.Reveal());
        return std::make_unique<Interstitial>(journal);
    }

    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
};

// Keeps only the names of logged events. Dependencies are available at once and the repair
// callback runs immediately, so nothing here has to wait for a later frame.
class CountingAnalytics : public platform::AnalyticsSdk {
  public:
    platform::DependencyStatus CheckDependencies() override {
        return platform::DependencyStatus::Available;
    }
    void FixDependenciesAsync(std::function<void()> done) override { done(); }
    void SetAnalyticsCollectionEnabled(bool) override {}
    void SetUserProperty(const std::string&, const std::string&) override {}
    void SetCurrentScreen(const std::string&, const std::string&) override {}
    void LogEvent(const std::string& name,
                  const std::vector<platform::AnalyticsParameter>&) override {
        names.push_back(name);
    }
    std::vector<std::string> names;
};

// A screen of the scene that takes some rewards.
class Screen : public engine::Component, public shell::AdRewardReceiver {
  public:
    // Must hold one or two types before the screen is enabled, because OnEnable reads them by
    // index.
    std::vector<AdsType> types;
    std::vector<AdsType> received;
    void RecibirRecompensa(AdsType type) override { received.push_back(type); }

  protected:
    void OnEnable() override {
        if (types.size() == 1) {
            AdsZun::RegisterReceiver(*this, {types[0]});
        } else {
            AdsZun::RegisterReceiver(*this, {types[0], types[1]});
        }
    }
    // Registration follows the enabled state, so a screen stops receiving rewards when its scene
    // goes.
    void OnDisable() override { AdsZun::UnregisterReceiver(*this); }
};

class AdsZunTest : public ::testing::Test {
  protected:
    // The order matters: settings and services come first, then the process-wide state is reset,
    // and only then is the component added. The closing frame is its first, in which it requests
    // the banner and the interstitial.
    void SetUp() override {
        platform::Settings settings;
        settings.advertising.rewardedVideoGameId = platform::Secret("1234567");
        settings.advertising.bannerAppId = platform::Secret("app~1");
        settings.advertising.bannerAdUnitId = platform::Secret("banner/2");
        settings.advertising.interstitialAdUnitId = platform::Secret("interstitial/3");
        platform::Settings::Install(settings);
        platform::RewardedVideoSdk::Install(videos);
        platform::BannerAdsSdk::Install(banners);
        platform::AnalyticsSdk::Install(analytics);
        profile::ElementosDelUsuario::ResetProcessState();
        AdsZun::ResetProcessState();
        // The persistent scene keeps the component alive when a test loads another scene.
        ads = &engine.scenes().persistentScene().CreateObject("Services").AddComponent<AdsZun>();
        engine.Frame(0.0);
    }
    void TearDown() override {
        // Runs before the fixture's members are destroyed, so the engine and its component come
        // down with no service installed.
        platform::RewardedVideoSdk::Install(nullptr);
        platform::BannerAdsSdk::Install(nullptr);
        platform::AnalyticsSdk::Install(nullptr);
        platform::Settings::Install({});
    }

    // A scene "Home" with one screen taking these rewards, loaded.
    Screen& LoadScreen(std::vector<AdsType> types, const std::string& sceneName = "Home") {
        // The builder writes to this local through a reference, so the scene has to be built
        // before the function returns.
        Screen* made = nullptr;
        engine.scenes().RegisterScene(sceneName, [&made, types](engine::Scene& scene) {
            engine::GameObject& object = scene.CreateObject("screen");
            made = &object.AddComponent<Screen>();
            // Set after AddComponent, which works because the screen is enabled only later, once
            // the scene has been built.
            made->types = types;
        });
        engine.scenes().LoadScene(sceneName);
        engine.Frame(0.0);
        return *made;
    }

    std::size_t VideoEvents() const {
        // Counts from the start of the test; callers compare two readings to get the events of one
        // video.
        return std::count(analytics->names.begin(), analytics->names.end(), "VIDEO_VISTO");
    }

    std::shared_ptr<FakeVideos> videos = std::make_shared<FakeVideos>();
    std::shared_ptr<FakeBanners> banners = std::make_shared<FakeBanners>();
    std::shared_ptr<CountingAnalytics> analytics = std::make_shared<CountingAnalytics>();
    // Declared after the fakes and therefore destroyed before them.
    engine::Engine engine;
    AdsZun* ads = nullptr;
};

TEST_F(AdsZunTest, StartsBothServicesWithTheSettingsAndLoadsBannerAndInterstitialOnItsFirstFrame) {
    EXPECT_EQ(AdsZun::instance, ads);
    EXPECT_EQ(videos->gameId, "1234567");
    EXPECT_FALSE(videos->testMode);
    // The whole journal is compared, so the order counts too: initialise, create and load the
    // banner, then create and load the interstitial.
    EXPECT_EQ(banners->journal->calls,
              (std::vector<std::string>{"init app~1", "banner banner/2 bottom", "banner load",
                                        "interstitial interstitial/3", "interstitial load"}));
    engine.scenes().RegisterScene("Game", [](engine::Scene&) {});
    engine.scenes().LoadScene("Game");
    engine.Frame(0.0);
    EXPECT_EQ(AdsZun::instance, ads) << "the adverts outlive a change of scene";
}

TEST_F(AdsZunTest, ACashVideoPaysOneCashAndReportsItOnlyWhenWatchedToTheEnd) {
    const struct {
        Result result;
        int cash;
        std::size_t events;
    } cases[] = {{Result::Skipped, 0, 0}, {Result::Failed, 0, 0}, {Result::Finished, 1, 1}};
    for (const auto& c : cases) {
        // Cash and events carry over from one case to the next, so each case compares with its own
        // starting values.
        const int before = profile::ElementosDelUsuario::GetCash();
        const std::size_t eventsBefore = VideoEvents();
        ads->ShowAd("rv_cash_home", AdsType::REWARD);
        // No frame is played afterwards: the reward has been paid by the time Close returns.
        videos->Close(c.result);
        EXPECT_EQ(profile::ElementosDelUsuario::GetCash() - before, c.cash);
        EXPECT_EQ(VideoEvents() - eventsBefore, c.events);
    }
    EXPECT_EQ(ads->zona, "rv_cash_home");
    EXPECT_EQ(AdsZun::lastAdType, AdsType::REWARD);
}

TEST_F(AdsZunTest, TwoDoublePointsVideosRaiseTheCounterByTwo) {
    const int before = profile::ElementosDelUsuario::GetDobleExperiencia();
    for (int i = 0; i < 2; ++i) {
        ads->ShowAd("rv_doblepuntosdivision_home", AdsType::EXP);
        videos->Close(Result::Finished);
    }
    EXPECT_EQ(profile::ElementosDelUsuario::GetDobleExperiencia() - before, 2);
}

TEST_F(AdsZunTest, TheLastRequestDecidesTheRewardOfTheVideoThatCloses) {
    Screen& screen = LoadScreen({AdsType::DOBLAR});
    ads->ShowAd("rv_cash_home", AdsType::REWARD);
    // Replaces the first request before its video has closed. The single Close then pays DOBLAR to
    // the screen, and the cash of the earlier request is never paid.
    ads->ShowAd("rv_doblerecompensa_finpartido", AdsType::DOBLAR);
    const int cash = profile::ElementosDelUsuario::GetCash();
    videos->Close(Result::Finished);
    EXPECT_EQ(screen.received, std::vector{AdsType::DOBLAR});
    EXPECT_EQ(profile::ElementosDelUsuario::GetCash(), cash);
}

TEST_F(AdsZunTest, ScreenRewardsGoToTheScreenThatRegisteredForThemWhileItIsInTheScene) {
    Screen& result = LoadScreen({AdsType::DOBLAR, AdsType::RETO});
    ads->ShowAd("rv_doblerecompensa_finpartido", AdsType::DOBLAR);
    videos->Close(Result::Finished);
    ads->ShowAd("rv_dailychallenge", AdsType::RETO);
    // Skipped, so the screen gets no RETO although it is registered for it.
    videos->Close(Result::Skipped);
    EXPECT_EQ(result.received, std::vector{AdsType::DOBLAR});

    // A later screen of the same scene waits behind the first for the same type.
    engine::GameObject& later = engine.scenes().activeScene()->CreateObject("later");
    // An inactive object keeps OnEnable from running while the screen's list of types is still
    // empty.
    later.SetActive(false);
    Screen& second = later.AddComponent<Screen>();
    second.types = {AdsType::DOBLAR};
    later.SetActive(true);
    ads->ShowAd("rv_doblerecompensa_finpartido", AdsType::DOBLAR);
    videos->Close(Result::Finished);
    // The earlier screen takes this reward as well, its second DOBLAR, and the later one gets
    // nothing while the first is registered.
    EXPECT_EQ(result.received.size(), 2U);
    EXPECT_TRUE(second.received.empty());

    // Once the scene has gone, a reward that no screen takes is logged and nothing else.
    LoadScreen({AdsType::SECONDSKILL});
    // Loading the scene anew removed the old screens and their registrations. The references
    // result and second belong to those screens, so nothing below may read them.
    EXPECT_EQ(AdsZun::ReceiverFor(AdsType::DOBLAR), nullptr);
    // Starts here so that only the lines of the last video are captured, which makes an exact
    // count of two possible.
    const test_support::LogCapture log;
    ads->ShowAd("rv_dailychallenge", AdsType::RETO);
    videos->Close(Result::Finished);
    const auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0].text, "Ad Finished. Rewarding player...");
    EXPECT_EQ(
        lines[1].text,
        "No screen in this scene takes the RETO reward of the video for \"rv_dailychallenge\"");
}

TEST_F(AdsZunTest, AReceiverDestroyedWhileRegisteredIsDropped) {
    {
        // Bare never unregisters itself, so its entry has to vanish when the object is destroyed
        // at the end of this block.
        class Bare : public shell::AdRewardReceiver {
          public:
            void RecibirRecompensa(AdsType) override {}
        } bare;
        AdsZun::RegisterReceiver(bare, {AdsType::MEJORA});
        EXPECT_EQ(AdsZun::ReceiverFor(AdsType::MEJORA), &bare);
    }
    EXPECT_EQ(AdsZun::ReceiverFor(AdsType::MEJORA), nullptr);
    // A finished video for the dropped type must not reach the destroyed receiver.
    ads->ShowAd("rv_mejoradepersonaje", AdsType::MEJORA);
    videos->Close(Result::Finished);
}

TEST_F(AdsZunTest, ItemVideosReportEveryResultToTheirCallerAndNothingElse) {
    // This switch stops ShowAd but not VideoPorItem, so all three results still have to reach the
    // caller.
    ads->debug_no_ads = true;
    for (const Result result : {Result::Finished, Result::Skipped, Result::Failed}) {
        std::vector<Result> heard;
        const int cash = profile::ElementosDelUsuario::GetCash();
        ads->VideoPorItem("Argentina", AdsType::VIDEO, [&heard](Result r) { heard.push_back(r); });
        videos->Close(result);
        EXPECT_EQ(heard, std::vector{result});
        EXPECT_EQ(profile::ElementosDelUsuario::GetCash(), cash);
    }
    EXPECT_EQ(VideoEvents(), 0U);
    EXPECT_EQ(ads->zona, "Argentina");

    // Without a video service the caller still hears, at once.
    platform::RewardedVideoSdk::Install(nullptr);
    // With no service installed, the callback gets Failed before VideoPorItem returns, so a caller
    // is never left waiting.
    std::vector<Result> heard;
    ads->VideoPorItem("rv_cash_tienda", AdsType::VIDEO, [&heard](Result r) { heard.push_back(r); });
    EXPECT_EQ(heard, std::vector{Result::Failed});
}

TEST_F(AdsZunTest, WithAdvertsOffForTheSceneShowAdIsIgnoredEntirely) {
    // Leaves a known placement and type behind, so the checks can show that the ignored request
    // overwrites neither.
    ads->ShowAd("rv_cash_home", AdsType::REWARD);
    videos->Close(Result::Skipped);
    ads->debug_no_ads = true;
    ads->ShowAd("rv_tragaperras", AdsType::TRAGAPERRAS);
    EXPECT_EQ(videos->placements, std::vector<std::string>{"rv_cash_home"});
    EXPECT_EQ(ads->zona, "rv_cash_home");
    EXPECT_EQ(AdsZun::lastAdType, AdsType::REWARD);
}

TEST_F(AdsZunTest, AVideoWithoutAReceivingScreenChangesOnlyWhatWasAskedFor) {
    // VIDEO is not a type the component pays out itself, so a finished video records its placement
    // and type but leaves both balances alone.
    const int cash = profile::ElementosDelUsuario::GetCash();
    const int doble = profile::ElementosDelUsuario::GetDobleExperiencia();
    ads->ShowAd("", AdsType::VIDEO);
    videos->Close(Result::Finished);
    EXPECT_EQ(videos->placements, std::vector<std::string>{""});
    EXPECT_EQ(ads->zona, "");
    EXPECT_EQ(AdsZun::lastAdType, AdsType::VIDEO);
    EXPECT_EQ(profile::ElementosDelUsuario::GetCash(), cash);
    EXPECT_EQ(profile::ElementosDelUsuario::GetDobleExperiencia(), doble);
}

TEST_F(AdsZunTest, TheFirstInterstitialRequestOnlyCountsAndEveryLaterOneShows) {
    // Drops the entries written during set-up, so that only calls made by this test are compared.
    banners->journal->calls.clear();
    ads->Mostrarinterstitial();
    EXPECT_EQ(ads->contador, 1);
    EXPECT_TRUE(banners->journal->calls.empty());
    ads->Mostrarinterstitial();
    ads->Mostrarinterstitial();
    // The counter stops at 1 and from then on lets requests through: three requests give one count
    // and two shows.
    EXPECT_EQ(ads->contador, 1);
    EXPECT_EQ(banners->journal->calls,
              (std::vector<std::string>{"interstitial show", "interstitial show"}));
}

TEST_F(AdsZunTest, TheBannerShowsAndHidesOnRequestAndIsDestroyedWithTheObject) {
    banners->journal->calls.clear();
    ads->MostrarBanner();
    ads->OcultarBanner();
    // Deactivating the object destroys the banner, and the later MostrarBanner must add no entry
    // to the journal.
    ads->gameObject().SetActive(false);
    ads->MostrarBanner();
    EXPECT_EQ(banners->journal->calls,
              (std::vector<std::string>{"banner show", "banner hide", "banner destroy"}));
}

// The whole way with the overlays that ship: a player closes the video once it has run, and the
// process then ends with the banner on screen.
TEST(AdsZunOverlayTest, AWatchedVideoPaysThroughTheOverlayAndTheProcessEndsCleanly) {
    // One object serves as both the video and the banner service. The text function returns each
    // key unchanged, so no dictionary has to be loaded.
    const auto overlays = std::make_shared<platform::OverlayAds>(
        platform::OverlayAds::Options{.enabled = true, .videoSeconds = 2},
        [](const std::string& key) { return key; });
    platform::RewardedVideoSdk::Install(overlays);
    platform::BannerAdsSdk::Install(overlays);
    {
        // Lives in an inner block, so the engine is destroyed while the overlays are still
        // installed, as when a process ends.
        engine::Engine engine;
        // Cash is compared with a plain 1 below, so it has to start from a fresh profile.
        profile::ElementosDelUsuario::ResetProcessState();
        auto& ads =
            engine.scenes().persistentScene().CreateObject("Services").AddComponent<AdsZun>();
        engine.Frame(0.0);
        ads.MostrarBanner();
        ads.ShowAd("rv_cash_home", AdsType::REWARD);
        // 25 frames of 0.1 seconds make 2.5 seconds, just past the two-second video, so that it
        // can be closed as watched.
        for (int frame = 0; frame < 25; ++frame) {
            engine.Frame(0.1);
        }
        engine::GameObject* close =
            engine.scenes().persistentScene().Find("rewardedVideo/card/CloseVideo");
        ASSERT_NE(close, nullptr);
        // The tap goes through the event system like a player's, and the reward is checked after
        // one more frame.
        ASSERT_TRUE(engine.eventSystem().Tap(*close));
        engine.Frame(0.0);
        EXPECT_EQ(profile::ElementosDelUsuario::GetCash(), 1);
        // The banner is still showing when the block ends, so the engine's destruction has to cope
        // with a live overlay.
        EXPECT_TRUE(engine.scenes().persistentScene().Find("bannerView")->activeSelf());
    }
    platform::RewardedVideoSdk::Install(nullptr);
    platform::BannerAdsSdk::Install(nullptr);
}

}  // namespace
