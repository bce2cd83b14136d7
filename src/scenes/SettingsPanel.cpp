/*
 * Builds the settings pop-up as two columns of rows and connects it to one Ajustes component on
 * the pop-up's root. Control runs from a button through its lambda into an Ajustes method; in the
 * other direction, Ajustes holds pointers to the labels and objects that show the current state.
 * Texts that depend on the settings are therefore created empty here. The left column is laid out
 * row by row, then the keys on the right, and the language list comes last because it overlaps
 * other rows.
 */
#include "scenes/SettingsPanel.hpp"

#include <functional>
#include <string>

#include "engine/ControlSettings.hpp"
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

// The height has to hold seven rows: starting at 115 with a step of 74, the last one is centred at
// 559 of 610.
constexpr Vector2 kWindow{1180.0F, 610.0F};
constexpr float kLabelX = 190.0F;
constexpr float kControlX = 480.0F;
constexpr float kKeyLabelX = 800.0F;
constexpr float kKeyX = 1065.0F;
constexpr float kRow = 74.0F;
constexpr Vector2 kRowLabel{300.0F, 56.0F};

// The name of a row on the left, in the user's language.
void RowLabel(engine::Scene& scene, GameObject& window, const char* key, float y,
              float x = kLabelX) {
    // The key serves both as the object's name and as the translation key.
    UiFactory::Translate(Theme::Text(scene, window, key, "", {x, y}, kRowLabel, Theme::kBodySize,
                                     true, engine::TextAlignment::Left),
                         key)
        .color = Theme::kMuted;
}

// A step down, the value, a step up: "Bajar" and "Subir" followed by the row's name.
engine::Label& Stepper(engine::Scene& scene, GameObject& window, const std::string& what,
                       const std::string& valueName, float y, std::function<void(int)> change) {
    // Each button keeps its own copy of the callback, since the parameter is gone once this
    // function returns. It receives a direction, -1 or 1, not a new value.
    Theme::SecondaryButton(scene, window, "Bajar" + what, "-", {kControlX - 110.0F, y},
                           {Theme::kTouch, Theme::kTouch}, [change] { change(-1); });
    Theme::SecondaryButton(scene, window, "Subir" + what, "+", {kControlX + 110.0F, y},
                           {Theme::kTouch, Theme::kTouch}, [change] { change(1); });
    // With the control column at 480 the buttons are centred at 370 and 590, and the value between
    // them spans 410 to 550.
    engine::Label& text = Theme::Text(scene, window, valueName, "", {kControlX, y}, {140.0F, 56.0F},
                                      Theme::kBodySize, true);
    text.color = Theme::kGold;
    return text;
}

// The keys of the match on the right: each action's name and the button with its key, which
// waits for the next key pressed.
void Keys(engine::Scene& scene, GameObject& window, Ajustes& ajustes) {
    // Paired by index with kActions, so the order must match and there must be a caption for each
    // action.
    static constexpr const char* kCaptions[] = {
        "TeclaArriba",  "TeclaAbajo",     "TeclaIzquierda",       "TeclaDerecha",
        "TeclaDisparo", "TeclaHabilidad", "TeclaSegundaHabilidad"};
    // The same start and step as the left column, so that the rows of both line up.
    float y = 115.0F;
    for (std::size_t i = 0; i < engine::ControlSettings::kActions.size(); ++i) {
        const auto action = engine::ControlSettings::kActions[i];
        RowLabel(scene, window, kCaptions[i], y, kKeyLabelX);
        // The action is captured by value, because each button must keep its own after the loop
        // has moved on.
        engine::Button& button = Theme::SecondaryButton(
            scene, window, std::string("CambiarTecla") + engine::ControlSettings::Name(action), "",
            {kKeyX, y}, {180.0F, Theme::kTouch},
            [&ajustes, action] { ajustes.CambiarTecla(action); });
        // The label is the child the theme names "Text"; it is stored under the action's index, so
        // teclas follows the order of kActions.
        ajustes.teclas[i] = button.gameObject().FindChild("Text")->GetComponent<engine::Label>();
        ajustes.teclas[i]->color = Theme::kGold;
        y += kRow;
    }
    // Centred over the key column, at (800 + 1065) / 2 = 932.5, and above its first row.
    engine::Label& waiting = UiFactory::Translate(
        Theme::Text(scene, window, "esperandoTecla", "", {(kKeyLabelX + kKeyX) / 2.0F, 50.0F},
                    {340.0F, 60.0F}, Theme::kSmallSize),
        "PulsaTecla");
    waiting.color = Theme::kUser;
    ajustes.esperandoTecla = &waiting.gameObject();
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

// Returns the root of the pop-up, the window's parent, and not the window itself. The root carries
// Ajustes and is what has to be switched on to show the settings.
GameObject& SettingsPanel::Build(engine::Scene& scene, GameObject& canvas) {
    GameObject& window = Theme::PopUp(scene, canvas, "Ajustes", kWindow, "");
    UiFactory::Translate(*window.FindChild("Title")->GetComponent<engine::Label>(), "Ajustes");
    GameObject& panel = *window.parent();
    auto& ajustes = panel.AddComponent<Ajustes>();
    // The pop-up brings its own close button; this adds a listener to it instead of making
    // another.
    window.FindChild("Cerrar")->GetComponent<engine::Button>()->AddListener(
        [&ajustes] { ajustes.Cerrar(); });

    float y = 115.0F;
    RowLabel(scene, window, "Sonido", y);
    // The two looks of the sound switch, each a caption key with a face and a text colour: gold
    // with dark ink for on, the raised tone for off.
    ajustes.sonidoEncendido = {"SonidoActivado", Theme::kGold, Theme::kInk};
    ajustes.sonidoApagado = {"SonidoDesactivado", Theme::kRaised, Theme::kText};
    // Two buttons occupy the same spot, one for each direction of the switch. Ajustes gets both
    // pointers, as which of them is to be seen depends on the setting.
    ajustes.sonidoOff = &Theme::SecondaryButton(scene, window, "sonidoOff", "", {kControlX, y},
                                                {292.0F, Theme::kTouch},
                                                [&ajustes] { ajustes.DesactivarSonido(); });
    ajustes.sonidoOn =
        &Theme::SecondaryButton(scene, window, "sonidoOn", "", {kControlX, y},
                                {292.0F, Theme::kTouch}, [&ajustes] { ajustes.ActivarSonido(); });
    y += kRow;
    RowLabel(scene, window, "VolumenMusica", y);
    ajustes.volumenMusicaText =
        &Stepper(scene, window, "VolumenMusica", "volumenMusicaText", y,
                 [&ajustes](int steps) { ajustes.CambiarVolumenMusica(steps); });
    y += kRow;
    RowLabel(scene, window, "VolumenEfectos", y);
    ajustes.volumenEfectosText =
        &Stepper(scene, window, "VolumenEfectos", "volumenEfectosText", y,
                 [&ajustes](int steps) { ajustes.CambiarVolumenEfectos(steps); });
    y += kRow;
    RowLabel(scene, window, "Idioma", y);
    // Kept because y moves on, while the list that hangs from this row is built at the very end.
    const float languageRow = y;
    // This button and the list it opens differ in name by the first letter's case alone:
    // "DesplegableIdioma" here, "desplegableIdioma" for the list.
    engine::Button& current = Theme::SecondaryButton(scene, window, "DesplegableIdioma", "",
                                                     {kControlX, y}, {292.0F, Theme::kTouch},
                                                     [&ajustes] { ajustes.DesplegableIdioma(); });
    ajustes.idiomaActual = current.gameObject().FindChild("Text")->GetComponent<engine::Label>();
    y += kRow;
    RowLabel(scene, window, "PantallaCompleta", y);
    engine::Button& fullscreen = Theme::SecondaryButton(
        scene, window, "CambiarPantallaCompleta", "", {kControlX, y}, {292.0F, Theme::kTouch},
        [&ajustes] { ajustes.CambiarPantallaCompleta(); });
    // The button's own caption shows the state, so its text label is what Ajustes needs.
    ajustes.pantallaCompletaText =
        fullscreen.gameObject().FindChild("Text")->GetComponent<engine::Label>();
    y += kRow;
    RowLabel(scene, window, "ZonaMuerta", y);
    ajustes.zonaMuertaText = &Stepper(scene, window, "ZonaMuerta", "zonaMuertaText", y,
                                      [&ajustes](int steps) { ajustes.CambiarZonaMuerta(steps); });
    y += kRow;
    RowLabel(scene, window, "Version", y);
    ajustes.version = &Theme::Text(scene, window, "version", "", {kControlX, y}, {292.0F, 56.0F},
                                   Theme::kBodySize);
    Keys(scene, window, ajustes);
    // Last, so that the open list lies over the rows below it.
    Languages(scene, window, ajustes, languageRow);
    // Hiding the root takes the window and all its rows with it.
    panel.SetActive(false);
    return panel;
}

}  // namespace scenes
