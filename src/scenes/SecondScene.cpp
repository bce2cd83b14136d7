#include "scenes/SecondScene.hpp"

#include "engine/Engine.hpp"
#include "scenes/SampleScene.hpp"
#include "scenes/UiFactory.hpp"

namespace scenes {

void SecondScene::Build(engine::Scene& scene) {
    engine::GameObject& canvas =
        UiFactory::Canvas(scene, "Canvas", engine::Color::FromRgba8(0x15, 0x3D, 0x6B));
    UiFactory::Label(scene, canvas, "Message", "Second scene", {640.0F, 300.0F}, {1000.0F, 90.0F},
                     64.0F);
    UiFactory::Button(scene, canvas, "Back", "Back", {640.0F, 520.0F}, {280.0F, 88.0F},
                      [] { engine::Engine::Current().scenes().LoadScene(SampleScene::kName); });
}

}  // namespace scenes
