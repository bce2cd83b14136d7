/*
 * Checks the camera's mapping between world, viewport and screen, which renderers count as
 * visible, and which camera is the main one. Cameras stand at (10, 5, -20) and look along +z, so
 * points on the plane z = 0 are 20 units deep. Expected values come from the half height and half
 * width of the view at a given depth, with a 16:9 screen.
 */
#include <cmath>

#include "SceneFixture.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/MeshRenderer.hpp"

namespace {

using engine::Camera;
using engine::Vector3;

// Compares with a tolerance, since the tangent, the division by depth and the way back each round
// a little.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3F);
    EXPECT_NEAR(actual.y, expected.y, 1e-3F);
    EXPECT_NEAR(actual.z, expected.z, 1e-3F);
}

class CameraTest : public SceneFixture {
  protected:
    // A camera 20 units in front of the pitch, over (10, 5).
    Camera& MakeCamera(bool orthographic, const char* tag = "") {
        engine::GameObject& o = scene->CreateObject("camera");
        o.tag = tag;
        o.transform().localPosition = {10.0F, 5.0F, -20.0F};
        Camera& camera = o.AddComponent<Camera>();
        camera.orthographic = orthographic;
        // Both lens settings are filled in, so a test can switch the projection later by changing
        // one flag.
        camera.orthographicSize = 9.0F;
        camera.fieldOfView = 60.0F;
        return camera;
    }

    engine::MeshRenderer& Ball(Vector3 at) {
        engine::GameObject& o = scene->CreateObject("ball");
        o.transform().localPosition = at;
        auto& renderer = o.AddComponent<engine::MeshRenderer>();
        renderer.mesh = engine::MeshRenderer::Mesh::Ball;
        return renderer;
    }
};

TEST_F(CameraTest, PointsGoToTheViewportAndTheScreenAndComeBack) {
    // Half of the 60 degree field is 30 degrees, so the view reaches 20 * tan(30°), about 11.55
    // units, above and below its centre.
    const float halfHeightAt20 = 20.0F * std::tan(30.0F * 3.14159265F / 180.0F);
    struct Case {
        bool orthographic;
        float halfHeight;
    };
    for (const Case c : {Case{true, 9.0F}, Case{false, halfHeightAt20}}) {
        SCOPED_TRACE(c.orthographic ? "orthographic" : "perspective");
        const Camera& camera = MakeCamera(c.orthographic);
        const float halfWidth = c.halfHeight * 16.0F / 9.0F;

        ExpectNear(camera.WorldToViewportPoint({10.0F, 5.0F, 0.0F}), {0.5F, 0.5F, 20.0F});
        ExpectNear(camera.WorldToViewportPoint({10.0F + halfWidth, 5.0F + c.halfHeight, 0.0F}),
                   {1.0F, 1.0F, 20.0F});
        // The top-left corner of the view is the top-left pixel of the screen.
        ExpectNear(camera.WorldToScreenPoint({10.0F - halfWidth, 5.0F + c.halfHeight, 0.0F}),
                   {0.0F, 0.0F, 20.0F});

        const Vector3 world{13.0F, -2.0F, 0.0F};
        // The way back needs the depth in z: without it a viewport point stands for a whole line
        // of world points.
        ExpectNear(camera.ViewportToWorldPoint(camera.WorldToViewportPoint(world)), world);
        ExpectNear(camera.ScreenToWorldPoint(camera.WorldToScreenPoint(world)), world);
        ExpectNear(camera.ScreenToWorldPoint({640.0F, 360.0F, 20.0F}), {10.0F, 5.0F, 0.0F});
        engine::GameObject::Destroy(camera.gameObject());
        // Destruction waits for the end of the frame, so one runs before the next case makes its
        // own camera.
        Frames(1);
    }
}

TEST_F(CameraTest, APointBehindThePerspectiveCameraHasNegativeDepthAndIsMirrored) {
    const Camera& camera = MakeCamera(false);
    const Vector3 behind = camera.WorldToViewportPoint({14.0F, 5.0F, -30.0F});
    // The depth is -30 - (-20) = -10. Dividing by a negative depth flips the sign of x, so a point
    // 4 units to the right lands left of the middle.
    EXPECT_FLOAT_EQ(behind.z, -10.0F);
    EXPECT_LT(behind.x, 0.5F) << "right of the camera, seen through the lens from behind";
    EXPECT_LT(MakeCamera(true).WorldToViewportPoint({0.0F, 0.0F, -25.0F}).z, 0.0F);
}

TEST_F(CameraTest, RenderersAreVisibleWhileTheirBoundsTouchTheMainCamerasView) {
    Camera& camera = MakeCamera(true, "MainCamera");
    const float halfWidth = 16.0F;  // 9 * 16 / 9
    auto& centre = Ball({10.0F, 5.0F, 0.0F});
    // The view ends at x = 26. This ball is centred on 26.4 and reaches back to 25.9; the next
    // one, at 26.6, reaches only 26.1.
    auto& edge = Ball({10.0F + halfWidth + 0.4F, 5.0F, 0.0F});  // radius 0.5 reaches in
    auto& outside = Ball({10.0F + halfWidth + 0.6F, 5.0F, 0.0F});
    auto& behind = Ball({10.0F, 5.0F, -25.0F});
    EXPECT_TRUE(centre.isVisible());
    EXPECT_TRUE(edge.isVisible());
    EXPECT_FALSE(outside.isVisible());
    EXPECT_FALSE(behind.isVisible());
    // Doubling the scale makes the radius 1, so the ball now reaches from 26.6 back to 25.6.
    outside.transform().localScale = {2.0F, 2.0F, 2.0F};
    EXPECT_TRUE(outside.isVisible()) << "bounds grow with the object";
    centre.SetEnabled(false);
    EXPECT_FALSE(centre.isVisible());

    camera.orthographic = false;
    // In perspective the half width at depth 20 is about 20.5, so the view ends near x = 30.5. At
    // depth 60 it is about 61.6, and x = 35 is well inside.
    EXPECT_FALSE(Ball({35.0F, 5.0F, 0.0F}).isVisible());
    EXPECT_TRUE(Ball({35.0F, 5.0F, 40.0F}).isVisible()) << "farther away the view is wider";
}

TEST_F(CameraTest, TheMainCameraIsTheTaggedOneElseTheFirstLiveOne) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& first = MakeCamera(true);
    Camera& tagged = MakeCamera(true, "MainCamera");
    EXPECT_EQ(Camera::main(), &tagged);
    tagged.SetEnabled(false);
    EXPECT_EQ(Camera::main(), &first);
    // A disabled component and an inactive object both rule a camera out, so now neither is left.
    first.gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_FALSE(Ball({10.0F, 5.0F, 0.0F}).isVisible()) << "nothing is seen without a camera";
}

}  // namespace
