#include "scenes/SecondScene.hpp"

#include <string>

#include "engine/Engine.hpp"
#include "engine/Resources.hpp"
#include "scenes/SampleScene.hpp"
#include "scenes/UiFactory.hpp"

namespace scenes {

void SecondScene::Build(engine::Scene& scene) {
    engine::GameObject& canvas =
        UiFactory::Canvas(scene, "Canvas", engine::Color::FromRgba8(0x15, 0x3D, 0x6B));
    // The message is packaged data, so that this scene also shows that the game finds its data
    // folder, in the build tree as in an installed copy.
    std::string message = engine::Resources::LoadText("Sample/Message").value_or("");
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r')) {
        message.pop_back();
    }
    UiFactory::Label(scene, canvas, "Message", message, {640.0F, 300.0F}, {1000.0F, 90.0F}, 64.0F);
    UiFactory::Button(scene, canvas, "Back", "Back", {640.0F, 520.0F}, {280.0F, 88.0F}, [] {
        engine::Engine::Current().scenes().LoadScene(SampleScene::kName);
    }).back = true;
}

}  // namespace scenes
