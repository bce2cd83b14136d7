/*
 * Runs the settings panel, where a change is stored at once and there is no separate save; the
 * volume, control and display rows are then redrawn from the stored values. Start fills the panel
 * and remembers the language, which Cerrar compares with the stored one to decide whether to
 * reload the home scene. Choosing a key can take many frames: CambiarTecla opens a wait held in
 * waitingFor_, Update looks for the key and StopWaiting ends the wait. Widgets are pointers that
 * may be null, and those are skipped.
 */
#include "shell/Ajustes.hpp"

#include <algorithm>

#include "engine/Application.hpp"
#include "engine/DisplaySettings.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Input.hpp"
#include "engine/Log.hpp"
#include "engine/Prefs.hpp"
#include "engine/SceneManager.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Label.hpp"
#include "profile/PrefsKeys.hpp"
#include "profile/SoundLevels.hpp"
#include "shell/FacebookFacade.hpp"
#include "shell/I18N.hpp"
#include "shell/I18NDictionary.hpp"
#include "shell/SoundManagerHome.hpp"

namespace shell {

namespace {

// The button in the picture's face and ink, with the caption given.
void Paint(engine::Button* button, const Ajustes::Picture& picture, const std::string& caption) {
    if (button == nullptr) {
        return;
    }
    if (button->targetGraphic != nullptr) {
        button->targetGraphic->color = picture.face;
    }
    if (engine::GameObject* text = button->gameObject().FindChild("Text")) {
        if (auto* label = text->GetComponent<engine::Label>()) {
            label->text = caption;
            label->color = picture.ink;
        }
    }
}

void Show(engine::Button* button, const Ajustes::Picture& picture) {
    Paint(button, picture, I18N::Text(picture.key));
}

void DoStartHome() {
    if (SoundManagerHome::instance != nullptr) {
        SoundManagerHome::instance->DoStart();
    }
}

const char* OnOff(bool on) {
    return on ? "SonidoActivado" : "SonidoDesactivado";
}

std::string Percent(int value) {
    return std::to_string(value) + " %";
}

}  // namespace

void Ajustes::Start() {
    // Kept as it was when the panel started: CambiarIdioma changes only the preference, so going
    // to another language and back again reloads nothing in Cerrar.
    _idioma = engine::Prefs::GetString(profile::PrefsKeys::kLanguage);
    engine::Log::Info("IDIOMA: " + _idioma);
    _configSonido = engine::Prefs::GetInt(profile::PrefsKeys::kConfigSonido) > 0;
    InitBotonesSonido();
    InitIdioma();
    if (version != nullptr) {
        version->text = engine::Application::version();
    }
    ShowVolumes();
    ShowControls();
    ShowDisplay();
}

void Ajustes::ShowSound(bool on) {
    // One button at a time, its face saying what the sound is now; pressing it changes that.
    Show(sonidoOff, sonidoEncendido);
    Show(sonidoOn, sonidoApagado);
    // The names run against the state: with the sound on, sonidoOff is the button shown and
    // sonidoOn the one hidden.
    if (sonidoOff != nullptr) {
        sonidoOff->gameObject().SetActive(on);
    }
    if (sonidoOn != nullptr) {
        sonidoOn->gameObject().SetActive(!on);
    }
}

void Ajustes::InitBotonesSonido() {
    ShowSound(_configSonido);
}

engine::GameObject* Ajustes::LanguageButton(const std::string& language) const {
    // Paired with kLanguages by index, so a language added there needs its button at the same
    // place here. The result is null both for an unknown language and for a button that is not
    // set.
    const std::array<engine::GameObject*, kLanguages.size()> buttons = {
        spanishButton, englishButton, italianButton, frenchButton, brasilianButton, germanButton};
    for (std::size_t i = 0; i < kLanguages.size(); ++i) {
        if (language == kLanguages[i]) {
            return buttons[i];
        }
    }
    return nullptr;
}

void Ajustes::InitIdioma() {
    const std::string stored = engine::Prefs::GetString(profile::PrefsKeys::kLanguage);
    if (idiomaActual != nullptr) {
        idiomaActual->text = stored;
    }
    // With no button for the stored language, the others are left as they are.
    if (LanguageButton(stored) == nullptr) {
        return;
    }
    for (const char* language : kLanguages) {
        if (engine::GameObject* button = LanguageButton(language)) {
            button->SetActive(stored != language);
        }
    }
}

void Ajustes::ActivarSonido() {
    ShowSound(true);
    // Stored before DoStartHome, so that the sound manager's DoStart runs with the new value
    // already in the preferences.
    engine::Prefs::SetInt(profile::PrefsKeys::kConfigSonido, 1);
    DoStartHome();
}

void Ajustes::DesactivarSonido() {
    ShowSound(false);
    engine::Prefs::SetInt(profile::PrefsKeys::kConfigSonido, 0);
    DoStartHome();
}

void Ajustes::CambiarIdioma(const std::string& language) {
    engine::Prefs::SetString(profile::PrefsKeys::kLanguage, language);
    // A toggle, not a close: it relies on the list being open when a language is chosen.
    DesplegableIdioma();
    InitIdioma();
}

void Ajustes::DesplegableIdioma() {
    if (desplegableIdioma != nullptr) {
        desplegableIdioma->SetActive(!desplegableIdioma->activeSelf());
    }
}

void Ajustes::Cerrar() {
    if (engine::Prefs::GetString(profile::PrefsKeys::kLanguage) == _idioma) {
        return;
    }
    // The dictionary is set up again before the scene loads, so the new scene's texts find it
    // ready.
    I18NDictionary::InitXML();
    engine::SceneManager& scenes = engine::Engine::Current().scenes();
    // The music object lives in the persistent scene, which a load does not clear, so it is
    // removed by hand.
    if (engine::GameObject* music = scenes.persistentScene().Find(kMusicaPrincipal)) {
        engine::GameObject::Destroy(*music);
    }
    scenes.LoadScene(kHomeScene);
}

void Ajustes::ShowVolumes() {
    if (volumenMusicaText != nullptr) {
        volumenMusicaText->text = Percent(profile::SoundLevels::MusicPercent());
    }
    if (volumenEfectosText != nullptr) {
        volumenEfectosText->text = Percent(profile::SoundLevels::EffectsPercent());
    }
    if (SoundManagerHome::instance != nullptr) {
        SoundManagerHome::instance->ApplyVolumes();
    }
}

void Ajustes::CambiarVolumenMusica(int steps) {
    profile::SoundLevels::SetMusic(profile::SoundLevels::MusicPercent() + steps * kVolumeStep);
    ShowVolumes();
}

void Ajustes::CambiarVolumenEfectos(int steps) {
    profile::SoundLevels::SetEffects(profile::SoundLevels::EffectsPercent() + steps * kVolumeStep);
    ShowVolumes();
}

void Ajustes::ShowControls() {
    for (std::size_t i = 0; i < teclas.size(); ++i) {
        if (teclas[i] != nullptr) {
            // teclas and kActions pair by index. An empty waitingFor_ equals no action, so "..."
            // appears only on the row being changed.
            const auto action = engine::ControlSettings::kActions[i];
            teclas[i]->text = waitingFor_ == action ? "..." : engine::ControlSettings::Key(action);
        }
    }
    if (esperandoTecla != nullptr) {
        esperandoTecla->SetActive(waitingFor_.has_value());
    }
    if (pantallaCompletaText != nullptr) {
        pantallaCompletaText->text =
            I18N::Text(OnOff(engine::ControlSettings::Fullscreen().value_or(false)));
    }
    if (zonaMuertaText != nullptr) {
        zonaMuertaText->text = Percent(engine::ControlSettings::DeadZonePercent());
    }
}

void Ajustes::CambiarTecla(engine::ControlSettings::Action action) {
    // One wait at a time: choosing another row moves it there, and the first keeps its key.
    waitingFor_ = action;
    // The next key is the one chosen, Escape and the arrows included.
    engine::Engine::Current().eventSystem().TakeKeys(this);
    ShowControls();
}

void Ajustes::StopWaiting() {
    // Cleared before ShowControls, which would otherwise draw the "..." again.
    waitingFor_.reset();
    engine::Engine::Current().eventSystem().ReleaseKeys(this);
    ShowControls();
}

void Ajustes::Update() {
    // A login resumed by the home screen may end while the panel is open.
    ShowSession();
    if (!waitingFor_) {
        return;
    }
    // Escape gives up and keeps the old key. A key that Bindable refuses leaves the wait open for
    // the next frame.
    const std::string& pressed = engine::Input::GetPhysicalKeyDown();
    if (pressed == "Escape") {
        StopWaiting();
    } else if (engine::ControlSettings::Bindable(pressed)) {
        // Bind comes first because StopWaiting empties waitingFor_ and redraws the row from the
        // stored key.
        engine::ControlSettings::Bind(*waitingFor_, pressed);
        StopWaiting();
    }
}

void Ajustes::OnEnable() {
    ShowSession();
}

void Ajustes::OnDisable() {
    waitingFor_.reset();
}

void Ajustes::CambiarPantallaCompleta() {
    // A choice never stored counts as off, so the first toggle turns fullscreen on.
    engine::ControlSettings::SetFullscreen(!engine::ControlSettings::Fullscreen().value_or(false));
    ShowControls();
}

void Ajustes::CambiarZonaMuerta(int steps) {
    engine::ControlSettings::SetDeadZonePercent(engine::ControlSettings::DeadZonePercent() +
                                                steps *
                                                    engine::ControlSettings::kDeadZoneStepPercent);
    ShowControls();
}

void Ajustes::ShowDisplay() {
    const int scale = engine::DisplaySettings::InterfaceScalePercent();
    for (std::size_t i = 0; i < escalas.size(); ++i) {
        // The scale in use takes the colours of the sound's "on" picture and the others those of
        // its "off" picture; the picture's key is not used, as the caption is the percentage. A
        // stored scale outside the list marks no button.
        const bool current = engine::DisplaySettings::kScalePercents[i] == scale;
        Paint(escalas[i], current ? sonidoEncendido : sonidoApagado,
              Percent(engine::DisplaySettings::kScalePercents[i]));
    }
    if (modoDaltonicoText != nullptr) {
        modoDaltonicoText->text = I18N::Text(OnOff(engine::DisplaySettings::ColourBlind()));
    }
}

void Ajustes::CambiarEscala(int percent) {
    engine::DisplaySettings::SetInterfaceScalePercent(percent);
    ShowDisplay();
}

void Ajustes::CambiarModoDaltonico() {
    engine::DisplaySettings::SetColourBlind(!engine::DisplaySettings::ColourBlind());
    ShowDisplay();
}

void Ajustes::ShowSession() {
    if (logOut != nullptr) {
        logOut->SetActive(FacebookFacade::instance != nullptr &&
                          FacebookFacade::instance->IsLoggedIn());
    }
}

void Ajustes::LogOut() {
    if (FacebookFacade::instance != nullptr) {
        FacebookFacade::instance->LogOut();
    }
    // Redrawn at once; Update also does it each frame, so a logout that ends later still hides the
    // button.
    ShowSession();
}

}  // namespace shell
