#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/Color.hpp"
#include "engine/Component.hpp"
#include "engine/ControlSettings.hpp"
#include "engine/DisplaySettings.hpp"

namespace engine {
class Button;
class GameObject;
class Label;
}  // namespace engine

namespace shell {

// The settings panel of the home screen: the sound switch, the language, the version, the
// loudness of the music and of the effects, the keys of the match, the fullscreen switch and the
// gamepad's dead zone, the interface scale and the colour-blind mode, and, while the player is
// logged in to the social network, the log-out. A change of language is
// stored at once and shown when the panel closes, by loading the home screen again. A key is chosen
// by pressing it after its button; Escape gives up the choice.
class Ajustes : public engine::Component {
  public:
    static constexpr const char* kHomeScene = "Home";
    static constexpr const char* kMusicaPrincipal = "MusicaPrincipal";
    static constexpr std::array<const char*, 6> kLanguages = {"Spanish", "English",   "Italian",
                                                              "French",  "Brasilian", "German"};
    static constexpr int kVolumeStep = 10;

    // How a sound button looks: its caption's translation key and its face.
    struct Picture {
        std::string key;
        engine::Color face;
        engine::Color ink;
    };

    engine::Button* sonidoOn = nullptr;
    engine::Button* sonidoOff = nullptr;
    Picture sonidoEncendido;
    Picture sonidoApagado;
    engine::Label* idiomaActual = nullptr;
    engine::GameObject* spanishButton = nullptr;
    engine::GameObject* englishButton = nullptr;
    engine::GameObject* italianButton = nullptr;
    engine::GameObject* frenchButton = nullptr;
    engine::GameObject* brasilianButton = nullptr;
    engine::GameObject* germanButton = nullptr;
    engine::GameObject* desplegableIdioma = nullptr;
    engine::Label* version = nullptr;
    engine::Label* volumenMusicaText = nullptr;
    engine::Label* volumenEfectosText = nullptr;
    // The key of each action, in the order of ControlSettings::kActions.
    std::array<engine::Label*, engine::ControlSettings::kActions.size()> teclas{};
    engine::GameObject* esperandoTecla = nullptr;
    engine::Label* pantallaCompletaText = nullptr;
    engine::Label* zonaMuertaText = nullptr;
    // One button per scale of DisplaySettings::kScalePercents; the current one shows gold.
    std::array<engine::Button*, engine::DisplaySettings::kScalePercents.size()> escalas{};
    engine::Label* modoDaltonicoText = nullptr;
    // Shown only while the player is logged in to the social network.
    engine::GameObject* logOut = nullptr;

    void ActivarSonido();
    void DesactivarSonido();
    void CambiarIdioma(const std::string& language);
    void DesplegableIdioma();
    void Cerrar();
    // The loudness of the music or the effects, a step up (positive) or down.
    void CambiarVolumenMusica(int steps);
    void CambiarVolumenEfectos(int steps);
    // Waits for the key the action is to have.
    void CambiarTecla(engine::ControlSettings::Action action);
    void CambiarPantallaCompleta();
    void CambiarZonaMuerta(int steps);
    // The interface scale in percent, one of DisplaySettings::kScalePercents.
    void CambiarEscala(int percent);
    void CambiarModoDaltonico();
    // Logs out of the social network; the name the game shows stays.
    void LogOut();

    bool configSonido() const { return _configSonido; }
    const std::string& idioma() const { return _idioma; }

  protected:
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void InitBotonesSonido();
    void InitIdioma();
    void ShowVolumes();
    void ShowControls();
    void ShowDisplay();
    void StopWaiting();
    void ShowSession();
    void ShowSound(bool on);
    engine::GameObject* LanguageButton(const std::string& language) const;

    bool _configSonido = false;
    std::string _idioma;
    std::optional<engine::ControlSettings::Action> waitingFor_;
};

}  // namespace shell
