/*
 * Puts three labels and a button on a plain coloured canvas; pressing the button loads the second
 * scene by name.
 */
#include "scenes/SampleScene.hpp"

#include "engine/Engine.hpp"
#include "scenes/SecondScene.hpp"
#include "scenes/UiFactory.hpp"

namespace scenes {

void SampleScene::Build(engine::Scene& scene) {
    engine::GameObject& canvas =
        UiFactory::Canvas(scene, "Canvas", engine::Color::FromRgba8(0x1E, 0x6B, 0x34));
    UiFactory::Label(scene, canvas, "Title", "Tovenyx", {640.0F, 170.0F}, {1000.0F, 110.0F}, 88.0F)
        .bold = true;
    UiFactory::Label(scene, canvas, "Scripts", "Tovenyx — Ελληνικά — 中文 — 日本語 — 한국어",
                     {640.0F, 320.0F}, {1200.0F, 70.0F}, 44.0F);
    UiFactory::Label(scene, canvas, "Names", "Γιώργος · 王伟 · さくら · 김민준 · Zoë",
                     {640.0F, 410.0F}, {1200.0F, 60.0F}, 36.0F);
    // The lambda captures nothing and asks for the running engine when pressed, so it holds no
    // reference to the scene it leaves.
    UiFactory::Button(scene, canvas, "Next", "Next", {640.0F, 560.0F}, {280.0F, 88.0F},
                      [] { engine::Engine::Current().scenes().LoadScene(SecondScene::kName); });
}

}  // namespace scenes
