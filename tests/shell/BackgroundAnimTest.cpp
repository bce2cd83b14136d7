#include <memory>

#include "engine/Time.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine_models/SceneFixture.hpp"
#include "shell/BackgroundAnim.hpp"

namespace {

class BackgroundAnimTest : public SceneFixture {
  protected:
    ~BackgroundAnimTest() override { engine::Time::SetTimeScale(1.0F); }

    // Frames of a 50th of a second.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 50.0 + 0.5), 1.0 / 50.0); }
};

TEST_F(BackgroundAnimTest, ThePictureScrollsItsVelocityInHeightsASecondOfGameTimeAndRepeats) {
    engine::GameObject& back = Element("Background", canvas, {640.0F, 360.0F}, {1280.0F, 720.0F});
    auto& image = *back.GetComponent<engine::Image>();
    image.material = std::make_shared<engine::Material>();
    image.material->textureOffset = {0.3F, 0.0F};
    back.AddComponent<shell::BackgroundAnim>().velocity = 0.25F;
    Seconds(2.0);
    EXPECT_NEAR(image.material->textureOffset.y, 0.5F, 1e-4F);
    EXPECT_EQ(image.material->textureOffset.x, 0.3F);
    // Held while the game's time stands still.
    engine::Time::SetTimeScale(0.0F);
    Seconds(1.0);
    EXPECT_NEAR(image.material->textureOffset.y, 0.5F, 1e-4F);
    engine::Time::SetTimeScale(1.0F);
    // One height further is the same picture.
    Seconds(3.0);
    EXPECT_NEAR(image.material->textureOffset.y, 0.25F, 1e-4F);
}

TEST_F(BackgroundAnimTest, ARendererMaterialComesBeforeTheImageOne) {
    engine::GameObject& back = Element("Background", canvas, {640.0F, 360.0F}, {1280.0F, 720.0F});
    auto& image = *back.GetComponent<engine::Image>();
    image.material = std::make_shared<engine::Material>();
    auto& renderer = back.AddComponent<engine::MeshRenderer>();
    renderer.SetMaterial(std::make_shared<engine::Material>());
    back.AddComponent<shell::BackgroundAnim>().velocity = -0.1F;
    Seconds(1.0);
    EXPECT_NEAR(renderer.material()->textureOffset.y, -0.1F, 1e-4F);
    EXPECT_EQ(image.material->textureOffset.y, 0.0F);
}

}  // namespace
