#include <cmath>
#include <string>

#include "GameScene.hpp"
#include "bots/BotMovementZone.hpp"
#include "engine/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/UiRect.hpp"
#include "match/BallMovement.hpp"
#include "match/CameraController.hpp"
#include "match/CameraControllerPerspective.hpp"
#include "match/MatchHud.hpp"
#include "match/PlayerIndicator.hpp"
#include "match/PlayerMovement.hpp"

namespace {

class MatchCameraTest : public GameScene {
  protected:
    void SetUp() override {
        Load();
        follow = manager->cameraController;
        ASSERT_NE(follow, nullptr);
        camera = follow->cam;
        ASSERT_NE(camera, nullptr);
    }

    // Frames with the match held in one state, whatever its own sequences would set.
    void Hold(int frames, bool started, bool paused) {
        for (int i = 0; i < frames; ++i) {
            manager->gameStarted = started;
            manager->gamePaused = paused;
            Frames(1);
        }
    }

    match::CameraController* follow = nullptr;
    engine::Camera* camera = nullptr;
};

TEST_F(MatchCameraTest, StoppagesZoomOutOnTheBallAndPlayZoomsInOnThePlayer) {
    follow->normalSize = 20.0F;
    follow->startSize = 28.0F;
    camera->orthographicSize = 20.0F;
    Hold(1, true, true);
    EXPECT_NEAR(camera->orthographicSize, 20.2F, 1e-4F);
    Hold(39, true, true);
    EXPECT_NEAR(camera->orthographicSize, 28.0F, 1e-3F);
    Hold(5, true, true);
    EXPECT_EQ(camera->orthographicSize, 28.0F);
    // Following the ball: after a few seconds the camera stands over it.
    Hold(300, true, true);
    const engine::Vector3 ball = match::GameManager::ball->transform().position();
    EXPECT_NEAR(follow->transform().position().x, ball.x, 0.05F);
    EXPECT_NEAR(follow->transform().position().y, ball.y, 0.05F);

    Hold(1, true, false);
    EXPECT_NEAR(camera->orthographicSize, 27.8F, 1e-3F);
    Hold(60, true, false);
    EXPECT_EQ(camera->orthographicSize, 20.0F);
}

TEST_F(MatchCameraTest, InPlayTheWholePitchShowsBetweenTheScoreboardAndTheTips) {
    // The packaged sizes and limits, once the zoom of the kick-off has settled.
    Hold(200, true, false);
    EXPECT_EQ(camera->orthographicSize, follow->normalSize);
    for (const float x : {-28.5F, 28.5F}) {
        for (const float y : {-15.5F, 15.5F}) {
            const engine::Vector3 corner = camera->WorldToScreenPoint({x, y, -0.5F});
            EXPECT_GE(corner.x, 0.0F) << x << ", " << y;
            EXPECT_LE(corner.x, engine::Camera::pixelWidth()) << x << ", " << y;
            EXPECT_GE(corner.y, match::MatchHud::kTopStrip) << x << ", " << y;
            EXPECT_LE(corner.y, engine::Camera::pixelHeight() - match::MatchHud::kBottomStrip)
                << x << ", " << y;
        }
    }
    // The stoppages show more, following the ball.
    EXPECT_GT(follow->startSize, follow->normalSize);
}

TEST_F(MatchCameraTest, TheCameraStopsAtItsLimitsWhileThePlayerRunsOn) {
    // Something the camera follows, far in a corner, handed over after the manager has handed
    // over the user's player.
    Hold(2, true, false);
    engine::GameObject& player = scene->CreateObject("Runner");
    follow->Init(&player);
    player.transform().localPosition = {40.0F, 30.0F, -0.5F};
    Hold(400, true, false);
    const engine::Vector3 at = follow->transform().position();
    EXPECT_NEAR(at.x, follow->abajo_derecha->transform().position().x, 1e-4F);
    EXPECT_NEAR(at.y, follow->arriba_derecha->transform().position().y, 1e-4F);
    player.transform().localPosition = {-40.0F, -30.0F, -0.5F};
    Hold(400, true, false);
    EXPECT_NEAR(follow->transform().position().x, follow->abajo_izquierda->transform().position().x,
                1e-4F);
    EXPECT_NEAR(follow->transform().position().y, follow->abajo_derecha->transform().position().y,
                1e-4F);
}

TEST_F(MatchCameraTest, ThePerspectiveCameraPullsBackOverTheCentreDuringStoppages) {
    match::CameraControllerPerspective* perspective = manager->cameraControllerPerspective;
    ASSERT_NE(perspective, nullptr);
    perspective->gameObject().SetActive(true);
    perspective->transform().localPosition = {5.0F, 3.0F, -35.0F};
    // Before the first kick-off it stays where it is.
    Hold(10, false, true);
    EXPECT_EQ(perspective->transform().position().x, 5.0F);
    Hold(600, true, true);
    const engine::Vector3 centre = perspective->centro->position();
    EXPECT_NEAR(perspective->transform().position().x, centre.x, 0.05F);
    EXPECT_NEAR(perspective->transform().position().y, centre.y, 0.05F);
    EXPECT_NEAR(perspective->transform().position().z, -52.8F, 0.01F);
    // Play: back in to -35 behind the player, half a unit a frame.
    Hold(1, true, false);
    EXPECT_NEAR(perspective->camPosAux.z, -52.8F, 0.01F);
    EXPECT_NEAR(perspective->transform().position().z, -52.3F, 0.01F);
    Hold(40, true, false);
    EXPECT_EQ(perspective->transform().position().z, -35.0F);
}

TEST_F(MatchCameraTest, OffScreenPlayersShowMarkersAtTheEdgeAndTheBallAnArrow) {
    Frames(2);
    follow->SetEnabled(false);
    engine::GameObject* arrow = scene->Find("player(Clone)/BallArrow");
    ASSERT_NE(arrow, nullptr);
    const auto bots = manager->Bots();
    ASSERT_FALSE(bots.empty());
    auto iconOf = [&](const match::BotMovementZone* bot) -> engine::GameObject* {
        const auto* indicator = bot->gameObject().GetComponent<match::PlayerIndicator>();
        if (indicator == nullptr || indicator->m_icon == nullptr) {
            return nullptr;
        }
        // Each side's own icon, moved onto the indicator canvas.
        EXPECT_EQ(indicator->m_icon->gameObject().name,
                  bot->team == match::Team::Right ? "RivalIcon" : "FriendIcon");
        EXPECT_EQ(indicator->m_icon->gameObject().transform().parent(),
                  &manager->canvasUI->gameObject().transform());
        return &indicator->m_icon->gameObject();
    };
    // All in view: no markers, no arrow.
    follow->transform().localPosition = {0.0F, 0.0F, -50.0F};
    camera->orthographicSize = 30.0F;
    Frames(2);
    EXPECT_FALSE(arrow->activeSelf());
    for (const auto* bot : bots) {
        ASSERT_NE(iconOf(bot), nullptr);
        EXPECT_FALSE(iconOf(bot)->activeSelf());
    }
    // The camera far to the left: everything is off to the right.
    follow->transform().localPosition = {-300.0F, 0.0F, -50.0F};
    camera->orthographicSize = 5.0F;
    Frames(2);
    EXPECT_TRUE(arrow->activeSelf());
    // The arrow's +y points at the ball, seen from the player.
    const engine::Vector3 from = arrow->transform().position();
    const engine::Vector3 ball = match::GameManager::ball->transform().position();
    const float radians = arrow->transform().rotation() * 3.14159265F / 180.0F;
    const engine::Vector3 pointing{-std::sin(radians), std::cos(radians), 0.0F};
    const engine::Vector3 toBall = ball - from;
    EXPECT_NEAR((pointing.x * toBall.x + pointing.y * toBall.y) / toBall.magnitude(), 1.0F, 1e-3F);
    for (const auto* bot : bots) {
        engine::GameObject* icon = iconOf(bot);
        ASSERT_NE(icon, nullptr);
        EXPECT_TRUE(icon->activeSelf());
        const engine::Rect rect = icon->GetComponent<engine::UiRect>()->screenRect();
        EXPECT_NEAR(rect.x + rect.width / 2.0F, engine::Camera::pixelWidth() - 40.0F, 0.5F);
    }
    // The camera far below and far above: the markers keep clear of the scoreboard's strip
    // along the top and of the tips' strip along the bottom.
    for (const float y : {-300.0F, 300.0F}) {
        follow->transform().localPosition = {0.0F, y, -50.0F};
        Frames(2);
        for (const auto* bot : bots) {
            engine::GameObject* icon = iconOf(bot);
            ASSERT_NE(icon, nullptr);
            const engine::Rect rect = icon->GetComponent<engine::UiRect>()->screenRect();
            const float centre = rect.y + rect.height / 2.0F;
            EXPECT_NEAR(centre,
                        y < 0.0F
                            ? match::MatchHud::kTopStrip + 40.0F
                            : engine::Camera::pixelHeight() - match::MatchHud::kBottomStrip - 40.0F,
                        0.5F)
                << y;
        }
    }
}

// The names of the skills under their buttons in the right margin stay whole inside the screen
// and above the tips' strip.
TEST_F(MatchCameraTest, TheSkillNamesStayInsideTheRightEdge) {
    for (const char* name : {"SkillImageName", "RandomSkillImageName"}) {
        engine::GameObject* caption = scene->Find(name);
        ASSERT_NE(caption, nullptr) << name;
        const engine::Rect rect = caption->GetComponent<engine::UiRect>()->screenRect();
        EXPECT_LE(rect.x + rect.width, match::MatchHud::kCanvasWidth - 4.0F) << name;
        EXPECT_GE(rect.width, 64.0F) << name;
        EXPECT_LE(rect.y + rect.height,
                  engine::Camera::pixelHeight() - match::MatchHud::kBottomStrip)
            << name;
    }
}

// The three tips along the bottom edge keep a gap between them, whatever their language's length.
TEST_F(MatchCameraTest, TheTipsStandApartAlongTheBottomEdge) {
    float previousRight = 0.0F;
    for (const char* name : {"TutorialMover", "TutorialChutar", "TutorialPase"}) {
        engine::GameObject* tip =
            scene->Find(std::string("CanvasHUD/TutorialCanvas/BasicTutorial/TouchHints/") + name);
        ASSERT_NE(tip, nullptr) << name;
        const engine::Rect rect = tip->GetComponent<engine::UiRect>()->screenRect();
        EXPECT_GE(rect.x - previousRight, 12.0F) << name;
        previousRight = rect.x + rect.width;
    }
}

}  // namespace
