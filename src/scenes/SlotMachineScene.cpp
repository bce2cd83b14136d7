/*
 * Builds the slot machine screen and wires it to one SlotMachineManager, which receives pointers
 * to the widgets it works with. Build makes the manager first and fills its prize list, because
 * the paytable and the three reels are both drawn from that list. The helpers here build the
 * reels, the paytable strip and the prize pop-up. Button presses go back to the manager through
 * lambdas, except for the pop-up's OK, which just hides the pop-up, and the greyed video button,
 * which does nothing.
 */
#include "scenes/SlotMachineScene.hpp"

#include <string>

#include "engine/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/RectMask.hpp"
#include "engine/ui/ScrollView.hpp"
#include "engine/ui/Theme.hpp"
#include "engine/ui/UiRect.hpp"
#include "profile/Premios.hpp"
#include "profile/SlotMachineManager.hpp"
#include "profile/SlotReel.hpp"
#include "scenes/HomeSounds.hpp"
#include "scenes/PrizeSymbols.hpp"
#include "scenes/UiFactory.hpp"
#include "shell/ScrollAutomatic.hpp"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Theme;
using engine::Vector2;
using profile::SlotMachineManager;

// Side of a reel's square window, and also the height of one symbol on the strip and the reel's
// step. The three uses must stay equal, or a step would no longer move the strip by one whole
// symbol.
constexpr float kReel = 190.0F;

// A reel's window: the stopped symbol, and the strip of every symbol that turns behind it while
// the reel spins. Each reel's strip starts at another symbol, so that the three never turn alike.
profile::SlotReel& Reel(engine::Scene& scene, GameObject& machine, const std::string& name, float x,
                        int offset, const std::vector<profile::Simbolo>& symbols,
                        engine::Image*& result) {
    GameObject& window = Theme::Element(scene, machine, name, {x, 175.0F}, {kReel, kReel});
    auto& face = window.AddComponent<engine::Image>();
    face.color = engine::Color::White();
    face.cornerRadius = Theme::kCorner;
    face.raycastTarget = false;
    window.AddComponent<engine::RectMask>();
    result = &PrizeSymbols::Tile(scene, window, "premio", {kReel / 2.0F, kReel / 2.0F},
                                 kReel - 2.0F * Theme::kStep);
    // This index is not wrapped, unlike the strip's below, so offset must be smaller than the
    // number of symbols. Build passes 1, 6 and 11, which needs a list of at least twelve.
    symbols[static_cast<std::size_t>(offset)].ShowOn(*result);

    GameObject& strip = scene.CreateObject("Strip", &window);
    auto& stripRect = strip.AddComponent<engine::UiRect>();
    const int count = static_cast<int>(symbols.size());
    // One window-sized cell per symbol, so twelve symbols make a strip 190 by 2280. The window's
    // mask cuts off what lies outside it.
    stripRect.Place({kReel / 2.0F, 0.0F}, {kReel, kReel * static_cast<float>(count)});
    stripRect.pivot = {0.5F, 0.0F};
    for (int i = 0; i < count; ++i) {
        // Cell centres fall at 95, 285, 475 and so on, one kReel apart.
        engine::Image& screen = PrizeSymbols::Tile(
            scene, strip, "Pantalla" + std::to_string(i),
            {kReel / 2.0F, kReel * (static_cast<float>(i) + 0.5F)}, kReel - 2.0F * Theme::kStep);
        // Wraps round the end of the list so that the strip holds every symbol once. With offset 6
        // and twelve symbols, cell 0 shows symbol 6 and cell 6 shows symbol 0. Cell 0 therefore
        // matches the stopped face set above.
        symbols[static_cast<std::size_t>((i + offset) % count)].ShowOn(screen);
    }
    strip.SetActive(false);

    auto& reel = window.AddComponent<profile::SlotReel>();
    reel.strip = &stripRect;
    reel.screenCount = count;
    reel.step = kReel;
    return reel;
}

// What the machine pays, in a strip above the reels that drifts along by itself.
void Paytable(engine::Scene& scene, GameObject& canvas,
              const std::vector<profile::Simbolo>& prizes) {
    constexpr float kTile = 46.0F;
    // Distance between prize centres: a 46 tile and a gap of 30.
    constexpr float kPitch = 76.0F;
    const Vector2 size{700.0F, 60.0F};
    GameObject& view = Theme::Panel(scene, canvas, "tablaPremios", {640.0F, 139.0F}, size);
    view.AddComponent<engine::RectMask>();
    // It takes the finger that drags it back.
    view.GetComponent<engine::Image>()->raycastTarget = true;
    GameObject& content = scene.CreateObject("Content", &view);
    auto& strip = content.AddComponent<engine::UiRect>();
    const float length = kPitch * static_cast<float>(prizes.size());
    // Centring the content at half its own length puts its left edge on the view's left edge, so
    // the first prize is in sight at the start. Twelve prizes give 912 units against a view of
    // 700, leaving 212 to scroll.
    strip.Place({length / 2.0F, size.y / 2.0F}, {length, size.y});
    for (std::size_t i = 0; i < prizes.size(); ++i) {
        prizes[i].ShowOn(
            PrizeSymbols::Tile(scene, content, "Premio" + std::to_string(i + 1),
                               {kPitch * (static_cast<float>(i) + 0.5F), size.y / 2.0F}, kTile));
    }
    auto& list = view.AddComponent<engine::ScrollView>();
    list.content = &strip;
    list.vertical = false;
    view.AddComponent<shell::ScrollAutomatic>().scroll = &list;
}

// Fills the manager's three pop-up fields. What is shown and hidden is the window's parent, not
// the window, so the manager and the OK button must both act on that same object.
void PrizePopUp(engine::Scene& scene, GameObject& popUps, SlotMachineManager& machine) {
    GameObject& window = Theme::PopUp(scene, popUps, "enhorabuena", {640.0F, 420.0F}, "");
    UiFactory::Translate(*window.FindChild("Title")->GetComponent<engine::Label>(), "Enhorabuena");
    machine.iconoGanado =
        &PrizeSymbols::Tile(scene, window, "iconoGanado", {320.0F, 170.0F}, 140.0F);
    machine.descripcicon = &Theme::Text(scene, window, "descripcicon", "", {320.0F, 300.0F},
                                        {560.0F, 80.0F}, Theme::kBodySize, true);
    // The capture refers to the scene's object, not to this function's local name, so it stays
    // valid after the function returns for as long as the window exists.
    Theme::PrimaryButton(scene, window, "Aceptar", "OK", {320.0F, 370.0F}, {200.0F, 72.0F},
                         [&window] { window.parent()->SetActive(false); });
    machine.enhorabuena = window.parent();
    machine.enhorabuena->SetActive(false);
}

}  // namespace

void SlotMachineScene::Build(engine::Scene& scene) {
    GameObject& canvas = UiFactory::GrassCanvas(scene, "Canvas");
    GameObject& popUps = Theme::Canvas(scene, "PopUps", 1);
    HomeSounds::Build(scene, false);
    auto& machine = scene.CreateObject("SlotMachineManager").AddComponent<SlotMachineManager>();
    // Must come before Paytable and the reels, which read this list while they are being built.
    machine.premios = PrizeSymbols::All();

    GameObject& header =
        Theme::Panel(scene, canvas, "Cabecera", {640.0F, 58.0F}, {1248.0F, 100.0F});
    machine.HomeButton = &UiFactory::Translate(
        Theme::SecondaryButton(scene, header, "GoHome", "", {110.0F, 50.0F}, {190.0F, 76.0F},
                               [&machine] { machine.GoHome(); }),
        "Inicio");
    machine.HomeButton->back = true;
    UiFactory::Translate(Theme::Text(scene, header, "Tragaperras", "", {624.0F, 50.0F},
                                     {520.0F, 60.0F}, Theme::kTitleSize, true),
                         "Tragaperras")
        .color = Theme::kGold;
    machine.cashGanadoText = &Theme::Text(scene, header, "cashGanadoText", "", {1080.0F, 50.0F},
                                          {300.0F, 50.0F}, Theme::kBodySize, true);
    machine.cashGanadoText->color = Theme::kGold;

    Paytable(scene, canvas, machine.premios);
    GameObject& body = Theme::Panel(scene, canvas, "Maquina", {640.0F, 345.0F}, {700.0F, 350.0F});
    engine::Image* results[3] = {};
    profile::SlotReel* reels[3] = {};
    // Centres at 130, 350 and 570 leave gaps of 30 between the reels and margins of 35 in the 700
    // wide panel. The names come out as scroll, scroll2 and scroll3.
    for (int i = 0; i < 3; ++i) {
        reels[i] =
            &Reel(scene, body, "scroll" + std::string(i == 0 ? "" : std::to_string(i + 1)),
                  130.0F + 220.0F * static_cast<float>(i), 5 * i + 1, machine.premios, results[i]);
    }
    // A reel and its stopped face share an index, so scroll2 belongs with premio2. Mixing the
    // order would show a result in another reel's window.
    machine.scroll = reels[0];
    machine.scroll2 = reels[1];
    machine.scroll3 = reels[2];
    machine.premio = results[0];
    machine.premio2 = results[1];
    machine.premio3 = results[2];

    machine.tiradasText = &Theme::Text(scene, canvas, "tiradasText", "", {300.0F, 580.0F},
                                       {420.0F, 50.0F}, Theme::kHeadingSize, true);
    machine.tiempoTiradasText = &Theme::Text(scene, canvas, "tiempoTiradasText", "",
                                             {300.0F, 640.0F}, {420.0F, 44.0F}, Theme::kBodySize);
    machine.tiempoTiradasText->color = Theme::kMuted;
    UiFactory::Translate(Theme::PrimaryButton(scene, canvas, "Tirada", "", {640.0F, 610.0F},
                                              {260.0F, 110.0F}, [&machine] { machine.Tirada(); }),
                         "Girar");
    machine.verVideo =
        &UiFactory::Translate(
             Theme::SecondaryButton(scene, canvas, "VerVideo", "", {990.0F, 610.0F},
                                    {300.0F, 96.0F}, [&machine] { machine.VerVideo(); }),
             "MasTiradas")
             .gameObject();
    // The greyed twin of the video button, with the same place, size and caption. The manager
    // holds both as objects and can swap one for the other without the layout moving, so a change
    // to either's geometry belongs in both.
    engine::Button& full =
        UiFactory::Translate(Theme::SecondaryButton(scene, canvas, "verVideoDisabled", "",
                                                    {990.0F, 610.0F}, {300.0F, 96.0F}, [] {}),
                             "MasTiradas");
    full.interactable = false;
    machine.verVideoDisabled = &full.gameObject();
    PrizePopUp(scene, popUps, machine);
}

}  // namespace scenes
