#include "scenes/Scenes.hpp"

#include "match/GameSceneBuilder.hpp"
#include "scenes/SampleScene.hpp"
#include "scenes/SecondScene.hpp"

namespace scenes {

void RegisterAll(engine::SceneManager& manager) {
    manager.RegisterScene(SampleScene::kName, SampleScene::Build);
    manager.RegisterScene(SecondScene::kName, SecondScene::Build);
    match::GameSceneBuilder::Register(manager);
}

const char* FirstScene() {
    return match::GameSceneBuilder::kName;
}

}  // namespace scenes
