/*
 * Plays the game's own adverts through a real engine: a test starts the service, shows a video,
 * banner or interstitial, moves on by frames, taps or keys, and reads back objects, texts and
 * results. The overlays live in the persistent scene, so the helpers look them up there by path.
 * Advert time passes only through the frames a test plays, so nothing waits for a clock. Video
 * results gather in one list of the fixture in the order they arrive, and a video shown before the
 * service is started fails.
 */
#include "platform/OverlayAds.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Input.hpp"
#include "engine/Scene.hpp"
#include "engine/SceneManager.hpp"
#include "engine/Time.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/UiRect.hpp"
#include "platform/BannerOverlay.hpp"
#include "platform/InterstitialOverlay.hpp"
#include "platform/VideoOverlay.hpp"

namespace {

using platform::OverlayAds;
using Result = platform::RewardedVideoSdk::Result;

// Every text shows as its key in brackets, so that the tests see which key a label shows.
std::string Bracketed(const std::string& key) {
    return "[" + key + "]";
}

class OverlayAdsTest : public ::testing::Test {
  protected:
    // A scene of the game's own with a canvas, as every screen has.
    void SetUp() override {
        engine.scenes().RegisterScene("Home", [](engine::Scene& scene) {
            engine::GameObject& canvas = scene.CreateObject("Canvas");
            canvas.AddComponent<engine::Canvas>().sortingOrder = 4;
            canvas.AddComponent<engine::UiRect>();
        });
        engine.scenes().LoadScene("Home");
        engine.Frame(0.0);
    }

    std::unique_ptr<OverlayAds> Started(OverlayAds::Options options = {}) {
        auto ads = std::make_unique<OverlayAds>(options, Bracketed);
        // Both interfaces have an Initialize of their own, and the cast picks which one is called.
        static_cast<platform::RewardedVideoSdk&>(*ads).Initialize(platform::Secret("1234567"),
                                                                  false);
        static_cast<platform::BannerAdsSdk&>(*ads).Initialize(platform::Secret("app"));
        return ads;
    }

    // Plays frames of a tenth of a second until `seconds` have gone by.
    void Play(double seconds) {
        // Adding a half rounds to the nearest count, so a product just below a whole number does
        // not lose a frame: 5.1 seconds make 51 frames.
        for (int i = 0; i < static_cast<int>(seconds * 10.0 + 0.5); ++i) {
            engine.Frame(0.1);
        }
    }

    engine::GameObject* Persistent(const std::string& path) {
        return engine.scenes().persistentScene().Find(path);
    }
    bool Active(const std::string& path) {
        engine::GameObject* object = Persistent(path);
        // An overlay that was never built counts as inactive, so a test may ask before anything
        // has been shown.
        return object != nullptr && object->activeInHierarchy();
    }
    // A press, and the frame that delivers it.
    bool Tap(const std::string& path) {
        engine::GameObject* object = Persistent(path);
        // False when the object does not exist and also when it takes no press, as with a button
        // that is still hidden.
        const bool pressed = object != nullptr && engine.eventSystem().Tap(*object);
        // The frame has no length, so a tap does not move any countdown on.
        engine.Frame(0.0);
        return pressed;
    }
    std::string Text(const std::string& path) {
        // The path has to lead to an object with a label, so this is for use once the overlay has
        // been built.
        return Persistent(path)->GetComponent<engine::Label>()->text;
    }

    engine::Engine engine;
    std::vector<Result> results;
    // Each Show gets a copy, and all copies add to the one list above.
    std::function<void(Result)> hear = [this](Result r) { results.push_back(r); };
};

TEST_F(OverlayAdsTest, AVideoCanBeSkippedOnlyAfterItsFirstSecondAndPaysNothingThen) {
    auto ads = Started();
    ads->Show("rv_cash_home", hear);
    ASSERT_TRUE(Active("rewardedVideo"));
    EXPECT_EQ(Text("rewardedVideo/card/countdownText"), "[RecompensaEn]");
    Play(0.5);
    EXPECT_FALSE(Active("rewardedVideo/card/SkipVideo"));
    EXPECT_FALSE(Tap("rewardedVideo/card/SkipVideo"));
    // Together with the 0.5 before, this makes 1.1 seconds: past the first second, but far from
    // the end, so skipping is possible and closing is not.
    Play(0.6);
    EXPECT_TRUE(Active("rewardedVideo/card/SkipVideo"));
    EXPECT_FALSE(Active("rewardedVideo/card/CloseVideo"));
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(Tap("rewardedVideo/card/SkipVideo"));
    EXPECT_EQ(results, std::vector{Result::Skipped});
    EXPECT_FALSE(Active("rewardedVideo"));
}

TEST_F(OverlayAdsTest, AVideoCanBeClosedOnceItHasRunForTheSecondsOfTheSettings) {
    // The second, shorter length shows that the time comes from the options and is not fixed.
    for (const int seconds : {5, 2}) {
        results.clear();
        auto ads = Started({.enabled = true, .videoSeconds = seconds});
        ads->Show("rv_doblerecompensa_finpartido", hear);
        // The two steps stop on either side of the limit: a video of 5 seconds is looked at after
        // 4.8 and again after 5.1.
        Play(seconds - 0.2);
        EXPECT_FALSE(Active("rewardedVideo/card/CloseVideo")) << seconds;
        EXPECT_FALSE(Tap("rewardedVideo/card/CloseVideo"));
        Play(0.3);
        EXPECT_TRUE(Active("rewardedVideo/card/CloseVideo")) << seconds;
        // The control for skipping has given way to the one for closing, so a video that ran its
        // time can no longer be answered as skipped.
        EXPECT_FALSE(Active("rewardedVideo/card/SkipVideo")) << seconds;
        EXPECT_EQ(Text("rewardedVideo/card/countdownText"), "[RecompensaLista]");
        EXPECT_TRUE(results.empty());
        EXPECT_TRUE(Tap("rewardedVideo/card/CloseVideo"));
        EXPECT_EQ(results, std::vector{Result::Finished}) << seconds;
    }
}

TEST_F(OverlayAdsTest, GameTimeStandsStillBehindAFullScreenAdvertWhichRunsInRealTime) {
    auto ads = Started();
    auto interstitial = ads->CreateInterstitial(platform::Secret("i"));
    // The scale found before an advert has to come back as it was: 0.5 shows that it is not simply
    // set to 1, and 0 that a game already paused stays paused.
    for (const float scale : {1.0F, 0.5F, 0.0F}) {
        engine::Time::SetTimeScale(scale);
        ads->Show("rv_tragaperras", hear);
        EXPECT_EQ(engine::Time::timeScale(), 0.0F);
        // The time scale is zero during these frames and the video still comes to its end, so its
        // countdown follows the unscaled length of the frames.
        Play(5.1);
        EXPECT_TRUE(Active("rewardedVideo/card/CloseVideo")) << scale;
        EXPECT_TRUE(Tap("rewardedVideo/card/CloseVideo"));
        EXPECT_EQ(engine::Time::timeScale(), scale);

        interstitial->LoadAd();
        interstitial->Show();
        EXPECT_EQ(engine::Time::timeScale(), 0.0F);
        EXPECT_TRUE(Tap("interstitial/card/CloseInterstitial"));
        EXPECT_EQ(engine::Time::timeScale(), scale);
    }
    // The scale is set by a static call and not on this test's engine, so the 0 of the last round
    // could otherwise reach the tests that follow.
    engine::Time::SetTimeScale(1.0F);
}

TEST_F(OverlayAdsTest, EscapeDoesWhatTheControlOnScreenDoes) {
    auto ads = Started();
    // The release gets a frame of its own, so that the next call counts as a new press. Neither
    // frame has a length, which leaves the countdown where it was.
    const auto escape = [this] {
        engine.input().SetKey("Escape", true);
        engine.Frame(0.0);
        engine.input().SetKey("Escape", false);
        engine.Frame(0.0);
    };
    ads->Show("rv_cash_home", hear);
    escape();
    EXPECT_TRUE(results.empty()) << "no skipping in the first second";
    // Ten frames bring the video to one second, from which on the same key skips it.
    Play(1.0);
    escape();
    Play(0.1);
    ads->Show("rv_cash_home", hear);
    Play(5.1);
    escape();
    EXPECT_EQ(results, (std::vector{Result::Skipped, Result::Finished}));

    auto interstitial = ads->CreateInterstitial(platform::Secret("i"));
    interstitial->LoadAd();
    interstitial->Show();
    escape();
    EXPECT_FALSE(Active("interstitial"));
}

// The scene's own use of the keys, to see what reaches it.
class KeyWatcher : public engine::Component {
  public:
    // The keys seen going down, in order. It stays empty as long as the adverts keep them.
    std::vector<std::string> seen;

  protected:
    void Update() override {
        for (const char* key : {"Escape", "Q"}) {
            if (engine::Input::GetKeyDown(key)) {
                seen.emplace_back(key);
            }
        }
    }
};

TEST_F(OverlayAdsTest, AFullScreenAdvertKeepsTheKeysFromTheSceneBelow) {
    auto& watcher =
        engine.scenes().activeScene()->CreateObject("watcher").AddComponent<KeyWatcher>();
    const auto press = [this](const char* key) {
        engine.input().SetKey(key, true);
        engine.Frame(0.0);
        engine.input().SetKey(key, false);
        engine.Frame(0.0);
    };
    auto ads = Started();
    ads->Show("rv_cash_home", hear);
    press("Q");
    Play(1.1);
    // This press ends the video, and even so the scene must not see it: the key that closes an
    // advert is used up by it.
    press("Escape");
    EXPECT_EQ(results, std::vector{Result::Skipped});
    auto interstitial = ads->CreateInterstitial(platform::Secret("i"));
    interstitial->LoadAd();
    interstitial->Show();
    press("Q");
    press("Escape");
    EXPECT_FALSE(Active("interstitial"));
    EXPECT_TRUE(watcher.seen.empty());
    // With no advert left the key gets through, which proves that the watcher works and that its
    // empty list meant something.
    press("Q");
    EXPECT_EQ(watcher.seen, std::vector<std::string>{"Q"});
}

TEST_F(OverlayAdsTest, VideosThatCannotBeShownFailAtOnce) {
    // Adverts switched off: nothing appears.
    auto off = Started({.enabled = false, .videoSeconds = 5});
    off->Show("rv_cash_home", hear);
    EXPECT_EQ(results, std::vector{Result::Failed});
    // The overlay is not merely hidden: no object was made for it.
    EXPECT_EQ(Persistent("rewardedVideo"), nullptr);

    // The service not started yet.
    results.clear();
    // The service lives for this statement only, so the failure has to be reported before the
    // statement ends.
    OverlayAds(OverlayAds::Options{}, Bracketed).Show("rv_cash_home", hear);
    EXPECT_EQ(results, std::vector{Result::Failed});

    // A second video while one is on screen; the first one goes on.
    results.clear();
    auto ads = Started();
    ads->Show("rv_cash_home", hear);
    ads->Show("rv_tragaperras", hear);
    // The one result belongs to the second call; the first video is still running and has not
    // answered yet.
    EXPECT_EQ(results, std::vector{Result::Failed});
    EXPECT_TRUE(Active("rewardedVideo"));
}

TEST_F(OverlayAdsTest, TheDriverAnswersTheVideoOnScreenWhateverTheTime) {
    auto ads = Started();
    EXPECT_EQ(engine::RewardedVideoPresenter::Showing(), nullptr);
    for (const Result result : {Result::Finished, Result::Skipped, Result::Failed}) {
        ads->Show("rv_dailychallenge", hear);
        // Asked for anew in each round, since an answer takes the video off the screen and leaves
        // nothing showing.
        engine::RewardedVideoPresenter* showing = engine::RewardedVideoPresenter::Showing();
        ASSERT_NE(showing, nullptr);
        EXPECT_EQ(showing->placement(), "rv_dailychallenge");
        // No frame is played between Show and this answer, so even Finished arrives without the
        // countdown having run.
        showing->Answer(result);
        EXPECT_EQ(engine::RewardedVideoPresenter::Showing(), nullptr);
    }
    EXPECT_EQ(results, (std::vector{Result::Finished, Result::Skipped, Result::Failed}));
}

TEST_F(OverlayAdsTest, TheOverlaysSurviveSceneChangesAndDrawAboveEveryScene) {
    auto ads = Started();
    auto banner =
        ads->CreateBanner(platform::Secret("b"), platform::BannerAdsSdk::AdPosition::Bottom);
    banner->LoadAd();
    banner->Show();
    ads->Show("rv_cash_home", hear);
    engine.scenes().RegisterScene("Game", [](engine::Scene& scene) {
        engine::GameObject& canvas = scene.CreateObject("CanvasFinal");
        // Higher than the 4 of the first scene, and the overlays still have to be drawn after it.
        canvas.AddComponent<engine::Canvas>().sortingOrder = 40;
        canvas.AddComponent<engine::UiRect>();
    });
    engine.scenes().LoadScene("Game");
    engine.Frame(0.1);
    ASSERT_TRUE(Active("rewardedVideo"));
    const auto canvases = engine::EventSystem::CanvasesInDrawOrder();
    // The canvas of the first scene went with its scene. The new scene's, the banner's and the
    // video's remain, listed from the bottom to the top.
    ASSERT_EQ(canvases.size(), 3U);
    EXPECT_EQ(canvases[0]->gameObject().name, "CanvasFinal");
    EXPECT_EQ(canvases[1]->gameObject().name, "bannerView");
    EXPECT_EQ(canvases[2]->gameObject().name, "rewardedVideo");
    // The video takes every touch, wherever it lands.
    EXPECT_EQ(engine.eventSystem().Raycast({640.0F, 700.0F})->name, "backdrop");
}

TEST_F(OverlayAdsTest, TheBannerShowsTipsAlongTheBottomOnceLoadedAndShown) {
    auto ads = Started();
    auto banner =
        ads->CreateBanner(platform::Secret("b"), platform::BannerAdsSdk::AdPosition::Bottom);
    banner->Show();
    EXPECT_FALSE(Active("bannerView")) << "not loaded yet";
    // The earlier call to Show is not remembered: loading alone does not bring the banner up, and
    // it has to be shown again.
    banner->LoadAd();
    EXPECT_FALSE(Active("bannerView")) << "loaded, not shown";
    banner->Show();
    ASSERT_TRUE(Active("bannerView"));
    const engine::Rect strip =
        Persistent("bannerView/NextTip")->GetComponent<engine::UiRect>()->screenRect();
    // Heights are counted from the top, so the strip's lower edge lies at the full height of the
    // canvas.
    EXPECT_EQ(strip.y + strip.height, engine::Canvas::kHeight);
    EXPECT_EQ(strip.width, engine::Canvas::kWidth);
    EXPECT_EQ(Text("bannerView/NextTip/tagText"), "[Consejo]");
    EXPECT_EQ(Text("bannerView/NextTip/tipText"), "[Consejo1]");
    EXPECT_TRUE(Tap("bannerView/NextTip"));
    EXPECT_EQ(Text("bannerView/NextTip/tipText"), "[Consejo2]");
    // Only frames without length have run so far, so the tip's time is still whole. This stops
    // half a second short of it, and the next 0.6 go a tenth past it.
    Play(platform::BannerOverlay::kSecondsPerTip - 0.5);
    EXPECT_EQ(Text("bannerView/NextTip/tipText"), "[Consejo2]");
    Play(0.6);
    EXPECT_EQ(Text("bannerView/NextTip/tipText"), "[Consejo3]");
    banner->Hide();
    EXPECT_FALSE(Active("bannerView"));
    banner->Destroy();
    banner->LoadAd();
    banner->Show();
    // Looked at after a frame, so that an overlay which came up late would be noticed too.
    engine.Frame(0.0);
    EXPECT_EQ(Persistent("bannerView"), nullptr);
}

TEST_F(OverlayAdsTest, AnInterstitialShowsOncePerLoadUntilClosed) {
    auto ads = Started();
    auto interstitial = ads->CreateInterstitial(platform::Secret("i"));
    EXPECT_FALSE(interstitial->IsLoaded());
    interstitial->LoadAd();
    ASSERT_TRUE(interstitial->IsLoaded());
    interstitial->Show();
    ASSERT_TRUE(Active("interstitial"));
    EXPECT_EQ(Text("interstitial/card/heading"), "[SabiasQue]");
    // The loaded advert is used up as soon as it is shown, not only when it is closed.
    EXPECT_FALSE(interstitial->IsLoaded());
    EXPECT_TRUE(Tap("interstitial/card/CloseInterstitial"));
    EXPECT_FALSE(Active("interstitial"));
    interstitial->Show();
    EXPECT_FALSE(Active("interstitial"));
}

TEST_F(OverlayAdsTest, WithAdvertsOffNoBannerOrInterstitialEverLoads) {
    auto ads = Started({.enabled = false, .videoSeconds = 5});
    // The handles are given out even with adverts off, so the game can make the same calls either
    // way and simply sees nothing.
    auto banner =
        ads->CreateBanner(platform::Secret("b"), platform::BannerAdsSdk::AdPosition::Bottom);
    auto interstitial = ads->CreateInterstitial(platform::Secret("i"));
    banner->LoadAd();
    banner->Show();
    interstitial->LoadAd();
    interstitial->Show();
    EXPECT_FALSE(interstitial->IsLoaded());
    EXPECT_EQ(Persistent("bannerView"), nullptr);
    EXPECT_EQ(Persistent("interstitial"), nullptr);
}

}  // namespace
