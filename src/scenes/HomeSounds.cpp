/*
 * Builds a scene's sound manager with two audio sources of its own as children and, when music is
 * wanted, a music source shared between scenes. That source is first sought by name in the
 * engine's persistent scene and created only when no live one is found, so moving from screen to
 * screen doesn't stack up players.
 */
#include "scenes/HomeSounds.hpp"

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/SceneManager.hpp"
#include "engine/render/AudioSource.hpp"
#include "shell/DontDestroy.hpp"
#include "shell/SoundEffects.hpp"
#include "shell/SoundManagerHome.hpp"

namespace scenes {

namespace {

constexpr const char* kMusicaPrincipal = "MusicaPrincipal";

engine::AudioSource& Music(engine::Scene& scene) {
    engine::Scene& persistent = engine::Engine::Current().scenes().persistentScene();
    // One that a scene has just destroyed (the slot machine, before building the way home) is
    // gone by the time this scene plays.
    engine::GameObject* kept = persistent.Find(kMusicaPrincipal);
    if (kept != nullptr && !kept->destroyed()) {
        if (auto* source = kept->GetComponent<engine::AudioSource>()) {
            return *source;
        }
    }
    // Created in the scene being built. The lookup above finds it later only if it has reached the
    // persistent scene under this same name.
    engine::GameObject& object = scene.CreateObject(kMusicaPrincipal);
    auto& source = object.AddComponent<engine::AudioSource>();
    source.clip = shell::SoundEffects::Get("musicaPrincipal");
    source.SetLoop(true);
    object.AddComponent<shell::DontDestroy>();
    return source;
}

}  // namespace

void HomeSounds::Build(engine::Scene& scene, bool music) {
    engine::GameObject& object = scene.CreateObject("SoundManagerHome");
    auto& sounds = object.AddComponent<shell::SoundManagerHome>();
    sounds.LoadHomeClips();
    sounds.src = &scene.CreateObject("src", &object).AddComponent<engine::AudioSource>();
    // Without music, src_bg is left as the component initialised it.
    if (music) {
        sounds.src_bg = &Music(scene);
    }
    sounds.ruletasAudioSource =
        &scene.CreateObject("ruletasAudioSource", &object).AddComponent<engine::AudioSource>();
}

}  // namespace scenes
