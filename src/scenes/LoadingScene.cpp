/*
 * Lays out the start-up screen on a grass canvas and hands its bar and percentage label to a
 * shell::Loading component, which drives them from then on; nothing here advances the progress
 * itself.
 */
#include "scenes/LoadingScene.hpp"

#include "engine/ui/Label.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Theme.hpp"
#include "scenes/UiFactory.hpp"
#include "shell/Loading.hpp"

namespace scenes {

using engine::Theme;

void LoadingScene::Build(engine::Scene& scene) {
    engine::GameObject& canvas = UiFactory::GrassCanvas(scene, "Canvas");
    engine::Label& title = Theme::Text(scene, canvas, "Title", "Tovenyx", {640.0F, 250.0F},
                                       {1000.0F, 130.0F}, 110.0F, true);
    title.color = Theme::kGold;
    UiFactory::Translate(Theme::Text(scene, canvas, "Cargando", "", {640.0F, 430.0F},
                                     {600.0F, 44.0F}, Theme::kBodySize),
                         "Cargando");
    auto& loading = scene.CreateObject("Loading").AddComponent<shell::Loading>();
    // The controller holds plain pointers to these two elements, so they have to stay in the scene
    // as long as it does.
    loading.progressBarSlider =
        &Theme::Bar(scene, canvas, "progressBarSlider", {640.0F, 500.0F}, {600.0F, 28.0F});
    loading.progress = &Theme::Text(scene, canvas, "progress", "", {640.0F, 550.0F},
                                    {300.0F, 40.0F}, Theme::kBodySize, true);
}

}  // namespace scenes
