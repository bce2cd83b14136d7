/*
 * Ties the name of each scene to the function that builds it, so that LoadScene can be given a
 * name alone. The slot machine takes its name from profile::SlotMachineManager and not from its
 * scene class, and GameSceneBuilder enters what it builds through its own Register. FirstScene
 * also answers with a name, which has to be registered here.
 */
#include "scenes/Scenes.hpp"

#include "profile/SlotMachineManager.hpp"
#include "scenes/BuscarRivalScene.hpp"
#include "scenes/GameSceneBuilder.hpp"
#include "scenes/HomeScene.hpp"
#include "scenes/LoadingScene.hpp"
#include "scenes/RegisterScene.hpp"
#include "scenes/ReplayScene.hpp"
#include "scenes/SampleScene.hpp"
#include "scenes/SecondScene.hpp"
#include "scenes/SlotMachineScene.hpp"

namespace scenes {

void RegisterAll(engine::SceneManager& manager) {
    manager.RegisterScene(LoadingScene::kName, LoadingScene::Build);
    manager.RegisterScene(RegisterScene::kName, RegisterScene::Build);
    manager.RegisterScene(HomeScene::kName, HomeScene::Build);
    manager.RegisterScene(SampleScene::kName, SampleScene::Build);
    manager.RegisterScene(SecondScene::kName, SecondScene::Build);
    manager.RegisterScene(profile::SlotMachineManager::kSceneName, SlotMachineScene::Build);
    scenes::GameSceneBuilder::Register(manager);
    manager.RegisterScene(BuscarRivalScene::kName, BuscarRivalScene::Build);
    manager.RegisterScene(ReplayScene::kName, ReplayScene::Build);
}

const char* FirstScene() {
    return LoadingScene::kName;
}

}  // namespace scenes
