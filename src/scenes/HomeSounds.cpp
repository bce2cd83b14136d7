#include "scenes/HomeSounds.hpp"

#include "engine/GameObject.hpp"
#include "engine/render/AudioSource.hpp"
#include "shell/SoundManagerHome.hpp"

namespace scenes {

void HomeSounds::Build(engine::Scene& scene) {
    engine::GameObject& object = scene.CreateObject("SoundManagerHome");
    auto& sounds = object.AddComponent<shell::SoundManagerHome>();
    sounds.LoadHomeClips();
    sounds.src = &scene.CreateObject("src", &object).AddComponent<engine::AudioSource>();
    sounds.src_bg = &scene.CreateObject("src_bg", &object).AddComponent<engine::AudioSource>();
    sounds.ruletasAudioSource =
        &scene.CreateObject("ruletasAudioSource", &object).AddComponent<engine::AudioSource>();
}

}  // namespace scenes
