#include "scenes/Scenes.hpp"

#include "scenes/GameSceneBuilder.hpp"
#include "scenes/HomeScene.hpp"
#include "scenes/LoadingScene.hpp"
#include "scenes/RegisterScene.hpp"
#include "scenes/SampleScene.hpp"
#include "scenes/SecondScene.hpp"

namespace scenes {

void RegisterAll(engine::SceneManager& manager) {
    manager.RegisterScene(LoadingScene::kName, LoadingScene::Build);
    manager.RegisterScene(RegisterScene::kName, RegisterScene::Build);
    manager.RegisterScene(HomeScene::kName, HomeScene::Build);
    manager.RegisterScene(SampleScene::kName, SampleScene::Build);
    manager.RegisterScene(SecondScene::kName, SecondScene::Build);
    scenes::GameSceneBuilder::Register(manager);
}

const char* FirstScene() {
    return LoadingScene::kName;
}

}  // namespace scenes
