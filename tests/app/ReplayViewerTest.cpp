/*
 * Records a short match in one engine, then plays it in a second engine and drives the viewer
 * through its timeline, pause, speed and exit. The recording engine is gone before a Viewer makes
 * its own, so the two do not overlap. What the viewer shows is read back from its labels by name,
 * and its exit is seen as a quit request on the engine.
 */
#include "scenes/ReplayViewer.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Prefs.hpp"
#include "engine/Scene.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Slider.hpp"
#include "match/GameManager.hpp"
#include "match/MatchRecorder.hpp"
#include "profile/ElementosDelUsuario.hpp"
#include "scenes/GameSceneBuilder.hpp"
#include "scenes/ReplayScene.hpp"
#include "shell/HomeManager.hpp"
#include "shell/I18NDictionary.hpp"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// Twenty seconds of a 2-a-side match, the user's player standing still, on window frames.
std::shared_ptr<const match::MatchRecording> Recording() {
    // Declared outside the block so that it outlives the recorder writing to it; the recorder and
    // then the engine are destroyed at the closing brace, before the text is read.
    std::ostringstream out;
    {
        // This state is static and outlives an engine, so it is cleared to keep earlier tests in
        // the process out of the recording.
        shell::HomeManager::ResetProcessState();
        profile::ElementosDelUsuario::ResetProcessState();
        match::GameManager::instance = nullptr;
        match::GameManager::ball = nullptr;
        engine::Engine engine;
        shell::I18NDictionary::InitXML();
        scenes::GameSceneBuilder::Register(engine.scenes());
        engine::Prefs::SetInt("primeraPartida", 1);
        match::MatchRecorder recorder(engine, out);
        recorder.Begin(scenes::GameSceneBuilder::kName, 3);
        engine.scenes().LoadScene(scenes::GameSceneBuilder::kName);
        // 1200 frames of a sixtieth make the 20 seconds that the length check expects.
        for (int frame = 0; frame < 20 * 60; ++frame) {
            recorder.Frame(kFrame);
        }
    }
    std::istringstream in(out.str());
    return std::make_shared<const match::MatchRecording>(match::MatchRecording::Read(in));
}

// The path must name an object that exists and has a Label, as both lookups are dereferenced
// directly.
std::string Text(engine::Scene& scene, const std::string& path) {
    return scene.Find(path)->GetComponent<engine::Label>()->text;
}

// The viewer's own engine, where the replay's plays beneath it.
struct Viewer {
    engine::Engine engine;
    scenes::ReplayViewer* viewer = nullptr;

    explicit Viewer(std::shared_ptr<const match::MatchRecording> recording) {
        // The builder holds the constructor's parameter by reference, so this scene can be loaded
        // only while the constructor runs.
        engine.scenes().RegisterScene("Viewer", [&](engine::Scene& scene) {
            viewer = &scenes::ReplayScene::Add(scene, recording, false);
        });
        engine.scenes().LoadScene("Viewer");
        Frames(2);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine.Frame(kFrame);
        }
    }
    engine::Scene& scene() { return *engine.scenes().activeScene(); }
};

TEST(ReplayViewerTest, TheTimelineJumpsBackAndForthToMomentsAsRecorded) {
    Viewer shown(Recording());
    scenes::ReplayViewer& viewer = *shown.viewer;
    EXPECT_NEAR(viewer.length(), 20.0, kFrame);
    // Paused, so that the frame run after each jump adds no playing time to the position.
    viewer.Pause();
    auto& timeline = *shown.scene().Find("Timeline")->GetComponent<engine::Slider>();
    for (const float fraction : {0.75F, 0.25F, 0.5F, 0.0F, 1.0F}) {
        timeline.SetValue(fraction);
        shown.Frames(1);
        EXPECT_NEAR(viewer.position(), fraction * viewer.length(), kFrame) << fraction;
        const std::string checksum = Text(shown.scene(), "checksumText");
        if (fraction > 0.4F) {
            // The comma matters: ", not as recorded" contains "as recorded" but not ", as
            // recorded".
            EXPECT_NE(checksum.find(", as recorded"), std::string::npos) << checksum;
            EXPECT_EQ(Text(shown.scene(), "tickText").rfind("tick ", 0), 0U);
        }
    }
    // Paused, it holds still; played, it goes on at the speed chosen, here twice as fast.
    viewer.JumpTo(5.0);
    const double from = viewer.position();
    shown.Frames(30);
    EXPECT_DOUBLE_EQ(viewer.position(), from);
    viewer.Faster();
    EXPECT_EQ(Text(shown.scene(), "velocidadText"), "2x");
    viewer.Resume();
    shown.Frames(30);
    // 30 frames are half a second, which at 2x is one second of the match.
    EXPECT_NEAR(viewer.position() - from, 1.0, 2 * kFrame);
    EXPECT_NE(Text(shown.scene(), "checksumText").find(", as recorded"), std::string::npos);
    EXPECT_FALSE(shown.engine.quitRequested);
    viewer.Leave();
    EXPECT_TRUE(shown.engine.quitRequested);
}

TEST(ReplayViewerTest, AMomentPastATickThatDiffersIsNotShownAsRecorded) {
    auto edited = std::make_shared<match::MatchRecording>(*Recording());
    ASSERT_GT(edited->ticks.size(), 400U);
    // More than 400 ticks put this one past the middle: of 1000 it is number 800, after the jump
    // to 10.0 and before the one to 19.9.
    edited->ticks[edited->ticks.size() - 200].checksum ^= 1;
    Viewer shown(edited);
    shown.viewer->Pause();
    shown.viewer->JumpTo(10.0);
    EXPECT_NE(Text(shown.scene(), "checksumText").find(", as recorded"), std::string::npos);
    shown.viewer->JumpTo(19.9);
    EXPECT_NE(Text(shown.scene(), "checksumText").find(", not as recorded"), std::string::npos);
}

TEST(ReplayViewerTest, NothingToPlayShowsWhyAndStillLeaves) {
    Viewer shown(nullptr);
    EXPECT_TRUE(shown.scene().Find("errorText")->activeInHierarchy());
    EXPECT_FALSE(shown.scene().Find("Controles")->activeInHierarchy());
    EXPECT_EQ(Text(shown.scene(), "errorText"), "there is no recording to watch");
    shown.viewer->Leave();
    EXPECT_TRUE(shown.engine.quitRequested);
}

}  // namespace
