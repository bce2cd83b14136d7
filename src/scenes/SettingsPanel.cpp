#include "scenes/SettingsPanel.hpp"

#include <functional>
#include <string>

#include "engine/ControlSettings.hpp"
#include "engine/DisplaySettings.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Theme.hpp"
#include "scenes/UiFactory.hpp"
#include "shell/Ajustes.hpp"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Theme;
using engine::Vector2;
using shell::Ajustes;

// Wide, and no taller than the room above the banner of tips along the bottom.
constexpr Vector2 kWindow{1180.0F, 610.0F};
constexpr float kLabelLeft = 40.0F;
constexpr float kControlX = 480.0F;
// The right half: the keys two to a row, then the pad's dead zone and the version.
constexpr float kRightLeft = 650.0F;
constexpr float kRightEnd = 1155.0F;
constexpr float kKeyWidth = 100.0F;
constexpr float kKeyPairLabel = 130.0F;
constexpr float kRow = 74.0F;
constexpr float kFirstRow = 115.0F;
constexpr float kRowHeight = 56.0F;
constexpr Vector2 kRowLabel{280.0F, kRowHeight};

// The name of a row, in the user's language, from its left edge.
void RowLabel(engine::Scene& scene, GameObject& window, const char* key, float y,
              float left = kLabelLeft, float width = kRowLabel.x) {
    UiFactory::Translate(
        Theme::Text(scene, window, key, "", {left + width / 2.0F, y}, {width, kRowHeight},
                    Theme::kBodySize, true, engine::TextAlignment::Left),
        key)
        .color = Theme::kMuted;
}

// A step down, the value, a step up around x: "Bajar" and "Subir" followed by the row's name.
engine::Label& Stepper(engine::Scene& scene, GameObject& window, const std::string& what,
                       const std::string& valueName, Vector2 at, std::function<void(int)> change) {
    Theme::SecondaryButton(scene, window, "Bajar" + what, "-", {at.x - 110.0F, at.y},
                           {Theme::kTouch, Theme::kTouch}, [change] { change(-1); });
    Theme::SecondaryButton(scene, window, "Subir" + what, "+", {at.x + 110.0F, at.y},
                           {Theme::kTouch, Theme::kTouch}, [change] { change(1); });
    engine::Label& text =
        Theme::Text(scene, window, valueName, "", at, {140.0F, kRowHeight}, Theme::kBodySize, true);
    text.color = Theme::kGold;
    return text;
}

// The keys of the match on the right, two to a row: each action's name and the button with its
// key, which waits for the next key pressed. Returns the height of the row below the last.
float Keys(engine::Scene& scene, GameObject& window, Ajustes& ajustes) {
    static constexpr const char* kCaptions[] = {
        "TeclaArriba",  "TeclaAbajo",     "TeclaIzquierda",       "TeclaDerecha",
        "TeclaDisparo", "TeclaHabilidad", "TeclaSegundaHabilidad"};
    const float pairWidth = (kRightEnd - kRightLeft) / 2.0F;
    float y = kFirstRow;
    const std::size_t count = engine::ControlSettings::kActions.size();
    for (std::size_t i = 0; i < count; ++i) {
        const auto action = engine::ControlSettings::kActions[i];
        // The last key alone in its row, where its longer name has room.
        const bool alone = i + 1 == count && i % 2 == 0;
        const float left = kRightLeft + (i % 2 == 0 ? 0.0F : pairWidth);
        RowLabel(scene, window, kCaptions[i], y, left,
                 alone ? 2.0F * kKeyPairLabel + kKeyWidth : kKeyPairLabel);
        // Every key of the right-hand column lines up, the lone one's too.
        const float keyX = (alone ? kRightLeft + pairWidth : left) + pairWidth - kKeyWidth / 2.0F -
                           Theme::kStep / 2.0F;
        engine::Button& button = Theme::SecondaryButton(
            scene, window, std::string("CambiarTecla") + engine::ControlSettings::Name(action), "",
            {keyX, y}, {kKeyWidth, Theme::kTouch},
            [&ajustes, action] { ajustes.CambiarTecla(action); });
        ajustes.teclas[i] = button.gameObject().FindChild("Text")->GetComponent<engine::Label>();
        ajustes.teclas[i]->color = Theme::kGold;
        if (i % 2 == 1 || alone) {
            y += kRow;
        }
    }
    engine::Label& waiting = UiFactory::Translate(
        Theme::Text(scene, window, "esperandoTecla", "", {(kRightLeft + kRightEnd) / 2.0F, 50.0F},
                    {340.0F, 60.0F}, Theme::kSmallSize),
        "PulsaTecla");
    waiting.color = Theme::kUser;
    ajustes.esperandoTecla = &waiting.gameObject();
    return y;
}

// The interface scales side by side, each a button "CambiarEscala" followed by its percent.
void Scales(engine::Scene& scene, GameObject& window, Ajustes& ajustes, float y) {
    constexpr float kWidth = 92.0F;
    constexpr float kGap = 8.0F;
    const auto& percents = engine::DisplaySettings::kScalePercents;
    for (std::size_t i = 0; i < percents.size(); ++i) {
        const int percent = percents[i];
        const float x = kControlX + (static_cast<float>(i) - 1.0F) * (kWidth + kGap);
        ajustes.escalas[i] = &Theme::SecondaryButton(
            scene, window, "CambiarEscala" + std::to_string(percent), "", {x, y},
            {kWidth, Theme::kTouch}, [&ajustes, percent] { ajustes.CambiarEscala(percent); });
    }
}

// The six languages, each named in itself, two rows of three under the current one.
void Languages(engine::Scene& scene, GameObject& window, Ajustes& ajustes, float y) {
    // With the language row at 337 the list is centred at 487 and covers 387 to 587, so it opens
    // over the rows beneath that one.
    GameObject& list = Theme::Panel(scene, window, "desplegableIdioma",
                                    {kControlX + 60.0F, y + 150.0F}, {600.0F, 200.0F});
    // Lighter than the window, so that the open list stands out over the rows below.
    list.GetComponent<engine::Image>()->color = engine::Color::FromRgba8(0x3A, 0x4A, 0x6A);
    // The member pointer names the Ajustes field that receives each button, which lets one loop
    // fill six separate fields. The order of the entries is their order on the screen.
    const struct {
        const char* language;
        const char* ownName;
        GameObject* Ajustes::*field;
    } languages[] = {{"Spanish", "Español", &Ajustes::spanishButton},
                     {"English", "English", &Ajustes::englishButton},
                     {"Italian", "Italiano", &Ajustes::italianButton},
                     {"French", "Français", &Ajustes::frenchButton},
                     {"Brasilian", "Português", &Ajustes::brasilianButton},
                     {"German", "Deutsch", &Ajustes::germanButton}};
    // The count is written out, so it has to change together with the table.
    for (int i = 0; i < 6; ++i) {
        const auto& entry = languages[i];
        // Column is the remainder and row the quotient by 3: entry 4 falls in column 1, row 1, at
        // (300, 144).
        const Vector2 at{110.0F + 190.0F * static_cast<float>(i % 3),
                         56.0F + 88.0F * static_cast<float>(i / 3)};
        // The press sends the first column of the table as it is spelled there, "Brasilian"
        // included, so that spelling must agree with what CambiarIdioma expects.
        engine::Button& button = Theme::SecondaryButton(
            scene, list, std::string("CambiarIdioma") + entry.language, entry.ownName, at,
            {176.0F, Theme::kTouch}, [&ajustes, language = std::string(entry.language)] {
                ajustes.CambiarIdioma(language);
            });
        ajustes.*entry.field = &button.gameObject();
    }
    list.SetActive(false);
    ajustes.desplegableIdioma = &list;
}

}  // namespace

GameObject& SettingsPanel::Build(engine::Scene& scene, GameObject& canvas) {
    GameObject& window = Theme::PopUp(scene, canvas, "Ajustes", kWindow, "");
    UiFactory::Translate(*window.FindChild("Title")->GetComponent<engine::Label>(), "Ajustes");
    GameObject& panel = *window.parent();
    auto& ajustes = panel.AddComponent<Ajustes>();
    window.FindChild("Cerrar")->GetComponent<engine::Button>()->AddListener(
        [&ajustes] { ajustes.Cerrar(); });

    float y = kFirstRow;
    RowLabel(scene, window, "Sonido", y);
    ajustes.sonidoEncendido = {"SonidoActivado", Theme::kGold, Theme::kInk};
    ajustes.sonidoApagado = {"SonidoDesactivado", Theme::kRaised, Theme::kText};
    ajustes.sonidoOff = &Theme::SecondaryButton(scene, window, "sonidoOff", "", {kControlX, y},
                                                {292.0F, Theme::kTouch},
                                                [&ajustes] { ajustes.DesactivarSonido(); });
    ajustes.sonidoOn =
        &Theme::SecondaryButton(scene, window, "sonidoOn", "", {kControlX, y},
                                {292.0F, Theme::kTouch}, [&ajustes] { ajustes.ActivarSonido(); });
    y += kRow;
    RowLabel(scene, window, "VolumenMusica", y);
    ajustes.volumenMusicaText =
        &Stepper(scene, window, "VolumenMusica", "volumenMusicaText", {kControlX, y},
                 [&ajustes](int steps) { ajustes.CambiarVolumenMusica(steps); });
    y += kRow;
    RowLabel(scene, window, "VolumenEfectos", y);
    ajustes.volumenEfectosText =
        &Stepper(scene, window, "VolumenEfectos", "volumenEfectosText", {kControlX, y},
                 [&ajustes](int steps) { ajustes.CambiarVolumenEfectos(steps); });
    y += kRow;
    RowLabel(scene, window, "Idioma", y);
    const float languageRow = y;
    engine::Button& current = Theme::SecondaryButton(scene, window, "DesplegableIdioma", "",
                                                     {kControlX, y}, {292.0F, Theme::kTouch},
                                                     [&ajustes] { ajustes.DesplegableIdioma(); });
    ajustes.idiomaActual = current.gameObject().FindChild("Text")->GetComponent<engine::Label>();
    y += kRow;
    RowLabel(scene, window, "PantallaCompleta", y);
    engine::Button& fullscreen = Theme::SecondaryButton(
        scene, window, "CambiarPantallaCompleta", "", {kControlX, y}, {292.0F, Theme::kTouch},
        [&ajustes] { ajustes.CambiarPantallaCompleta(); });
    ajustes.pantallaCompletaText =
        fullscreen.gameObject().FindChild("Text")->GetComponent<engine::Label>();
    y += kRow;
    RowLabel(scene, window, "EscalaInterfaz", y);
    Scales(scene, window, ajustes, y);
    y += kRow;
    RowLabel(scene, window, "ModoDaltonico", y);
    engine::Button& colourBlind = Theme::SecondaryButton(
        scene, window, "CambiarModoDaltonico", "", {kControlX, y}, {292.0F, Theme::kTouch},
        [&ajustes] { ajustes.CambiarModoDaltonico(); });
    ajustes.modoDaltonicoText =
        colourBlind.gameObject().FindChild("Text")->GetComponent<engine::Label>();

    // On the right, under the keys: the pad's dead zone, then the version.
    // The step up lines up under the keys.
    constexpr float kStepperX = kRightEnd - kKeyWidth / 2.0F - Theme::kStep / 2.0F - 110.0F;
    float right = Keys(scene, window, ajustes);
    RowLabel(scene, window, "ZonaMuerta", right, kRightLeft,
             kStepperX - 110.0F - Theme::kTouch / 2.0F - Theme::kStep - kRightLeft);
    ajustes.zonaMuertaText =
        &Stepper(scene, window, "ZonaMuerta", "zonaMuertaText", {kStepperX, right},
                 [&ajustes](int steps) { ajustes.CambiarZonaMuerta(steps); });
    right += kRow;
    RowLabel(scene, window, "Version", right, kRightLeft);
    ajustes.version = &Theme::Text(scene, window, "version", "", {kStepperX, right},
                                   {180.0F, kRowHeight}, Theme::kBodySize);
    // The log-out, across the right half under the version, shown while logged in.
    right += kRow;
    ajustes.logOut =
        &UiFactory::Translate(Theme::SecondaryButton(scene, window, "LogOut", "",
                                                     {(kRightLeft + kRightEnd) / 2.0F, right},
                                                     {kRightEnd - kRightLeft, Theme::kTouch},
                                                     [&ajustes] { ajustes.LogOut(); }),
                              "CerrarSesionFacebook")
             .gameObject();
    ajustes.logOut->SetActive(false);
    // Last, so that the open list lies over the rows below it.
    Languages(scene, window, ajustes, languageRow);
    panel.SetActive(false);
    return panel;
}

}  // namespace scenes
