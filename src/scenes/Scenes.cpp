#include "scenes/Scenes.hpp"

#include "scenes/BuscarRivalScene.hpp"
#include "scenes/GameSceneBuilder.hpp"
#include "scenes/SampleScene.hpp"
#include "scenes/SecondScene.hpp"

namespace scenes {

void RegisterAll(engine::SceneManager& manager) {
    manager.RegisterScene(SampleScene::kName, SampleScene::Build);
    manager.RegisterScene(SecondScene::kName, SecondScene::Build);
    scenes::GameSceneBuilder::Register(manager);
    manager.RegisterScene(BuscarRivalScene::kName, BuscarRivalScene::Build);
}

const char* FirstScene() {
    return scenes::GameSceneBuilder::kName;
}

}  // namespace scenes
