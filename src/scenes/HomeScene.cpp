/*
 * Fills the home screen's scene with its widgets and joins them to one HomeManager. The helpers
 * create buttons, labels and pop-ups, store pointers to those the manager works with in its
 * fields, and give the buttons lambdas. A tap therefore runs either a HomeManager method or a
 * small piece of code here that shows a panel. Those lambdas hold references to the manager, the
 * panels and the character, so these must live as long as the buttons that use them.
 * HomeScene::Build sets the order: canvases and manager come first, the character before the
 * player panel that repaints it, and the header before the gear placed inside it.
 */
#include "scenes/HomeScene.hpp"

#include <functional>
#include <string>

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/SceneManager.hpp"
#include "engine/render/Animator.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Theme.hpp"
#include "profile/Bailes.hpp"
#include "profile/EquipacionPersonaje.hpp"
#include "profile/ImagesHelper.hpp"
#include "profile/KitWardrobe.hpp"
#include "scenes/HomeSounds.hpp"
#include "scenes/MoreGamesPanel.hpp"
#include "scenes/PlayerSelectionPanel.hpp"
#include "scenes/RankingPanel.hpp"
#include "scenes/RatePanel.hpp"
#include "scenes/SettingsPanel.hpp"
#include "scenes/ShopPanel.hpp"
#include "scenes/StatisticsPanel.hpp"
#include "scenes/TemporadaPanel.hpp"
#include "scenes/UiFactory.hpp"
#include "scenes/UpgradesPanel.hpp"
#include "shell/HomeManager.hpp"
#include "shell/MolestarPersonaje.hpp"
#include "shell/SoundManagerHome.hpp"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Theme;
using engine::Vector2;
using shell::HomeManager;

// Creates the top bar and leaves its name, division, progress and cash texts empty, storing their
// pointers in the manager. Positions are centres measured inside the parent: the bar at x 640 with
// width 1248 runs from 16 to 1264, and the avatar at 58 is counted from the bar's left edge, not
// the screen's.
void Header(engine::Scene& scene, GameObject& canvas, HomeManager& home) {
    GameObject& bar = Theme::Panel(scene, canvas, "Cabecera", {640.0F, 58.0F}, {1248.0F, 100.0F});
    GameObject& avatar = Theme::Element(scene, bar, "avatarImage", {58.0F, 50.0F}, {80.0F, 80.0F});
    home.avatarImage = &avatar.AddComponent<engine::Image>();
    home.avatarImage->preserveAspect = true;
    home.avatarImage->raycastTarget = false;
    home.userName = &Theme::Text(scene, bar, "userName", "", {260.0F, 50.0F}, {300.0F, 50.0F},
                                 Theme::kHeadingSize, true, engine::TextAlignment::Left);
    home.userName->color = Theme::kUser;
    // The division, the bar of the stars towards the next one, and the stars themselves.
    home.division = &Theme::Text(scene, bar, "division", "", {470.0F, 50.0F}, {130.0F, 44.0F},
                                 Theme::kHeadingSize, true, engine::TextAlignment::Right);
    // The row is packed by hand, so widening one item means moving its neighbours. The slider
    // covers 550 to 750, its text 760 to 870, the coin 938 to 982 and the cash 990 to 1130, which
    // leaves the right end for the gear that Build adds at 1196.
    home.divisionSlider =
        &Theme::Bar(scene, bar, "divisionSlider", {650.0F, 50.0F}, {200.0F, 24.0F});
    home.progressBarText =
        &Theme::Text(scene, bar, "progressBarText", "", {815.0F, 50.0F}, {110.0F, 40.0F},
                     Theme::kBodySize, true, engine::TextAlignment::Left);
    home.progressBarText->color = Theme::kGold;
    GameObject& coin = Theme::Element(scene, bar, "Moneda", {960.0F, 50.0F}, {44.0F, 44.0F});
    auto& coinFace = coin.AddComponent<engine::Image>();
    coinFace.color = Theme::kGold;
    // Half of the 44 by 44 size, which turns the square image into a round coin.
    coinFace.cornerRadius = 22.0F;
    coinFace.raycastTarget = false;
    home.cashText = &Theme::Text(scene, bar, "cashText", "", {1060.0F, 50.0F}, {140.0F, 50.0F},
                                 Theme::kHeadingSize, true, engine::TextAlignment::Left);
    home.cashText->color = Theme::kGold;
}

// The user's character in the middle, in the equipped kit and with the chosen player's face,
// warming up and dancing now and then, and answering a tap.
engine::MeshRenderer& Character(engine::Scene& scene, GameObject& canvas) {
    // The body starts with the selected player's picture; Build later swaps that texture when
    // another player is chosen, which is why this function returns the renderer.
    engine::MeshRenderer& body =
        Theme::Character(scene, canvas, "Personaje", {640.0F, 298.0F}, {200.0F, 272.0F},
                         profile::ImagesHelper::GetPlayerSelectedByUser());
    auto& animator = body.gameObject().AddComponent<engine::Animator>();
    animator.SetController(shell::MolestarPersonaje::Controller());
    auto& play = body.gameObject().AddComponent<shell::MolestarPersonaje>();
    play.personajeController = &animator;
    // A clear face that takes the finger; the arrows go from control to control past it.
    auto& grip = body.gameObject().AddComponent<engine::Image>();
    grip.color = engine::Color::Clear();
    auto& poke = body.gameObject().AddComponent<engine::Button>();
    poke.targetGraphic = &grip;
    poke.navigable = false;
    // The lambda keeps a reference to a component on the same object as the button, so the two
    // share one lifetime.
    poke.AddListener([&play] { play.AnimacionMolestar(); });
    auto& dressing = body.gameObject().AddComponent<profile::EquipacionPersonaje>();
    dressing.personaje = &body;
    dressing.equipaciones = profile::KitWardrobe::Equipaciones();
    return body;
}

// Lays out one button per match size, each calling its own HomeManager method.
void Sizes(engine::Scene& scene, GameObject& canvas, HomeManager& home) {
    // Above the banner's strip along the bottom edge.
    GameObject& panel = Theme::Panel(scene, canvas, "Modos", {640.0F, 552.0F}, {1000.0F, 176.0F});
    UiFactory::Translate(Theme::Text(scene, panel, "EligeModo", "", {500.0F, 36.0F},
                                     {900.0F, 44.0F}, Theme::kBodySize, true),
                         "EligeModo");
    // A table of name, caption and member function pointer, so a further size needs just a row
    // here, as long as the panel has room for its button.
    const struct {
        const char* name;
        const char* caption;
        void (HomeManager::*play)();
    } sizes[] = {{"PlaySinglePlayer", "1 v 1", &HomeManager::PlaySinglePlayer},
                 {"PlayDuo", "2 v 2", &HomeManager::PlayDuo},
                 {"PlayTrio", "3 v 3", &HomeManager::PlayTrio},
                 {"PlayQuad", "4 v 4", &HomeManager::PlayQuad}};
    // Centres fall at 140, 380, 620 and 860. With buttons 220 wide and a step of 240 the gaps are
    // 20, and the row runs from 30 to 970 in a panel 1000 wide, leaving equal margins.
    float x = 140.0F;
    for (const auto& size : sizes) {
        // The method pointer is copied into the lambda because the table is local and is gone when
        // a tap comes; the manager is held by reference since it outlives this call.
        Theme::PrimaryButton(scene, panel, size.name, size.caption, {x, 114.0F}, {220.0F, 92.0F},
                             [&home, play = size.play] { (home.*play)(); });
        x += 240.0F;
    }
}

// Places the daily challenge button and, below it, the countdown panel.
void Challenge(engine::Scene& scene, GameObject& canvas, HomeManager& home) {
    home.reto = &UiFactory::Translate(
        Theme::PrimaryButton(scene, canvas, "PlayDailyChallenge", "", {1110.0F, 200.0F},
                             {300.0F, 90.0F}, [&home] { home.PlayDailyChallenge(); }),
        "RetoDiario");
    // The countdown's panel is the countdown's own object, so that both show and hide together;
    // the time stands at its bottom, under the caption.
    GameObject& wait =
        Theme::Panel(scene, canvas, "tiempoReto", {1110.0F, 290.0F}, {300.0F, 76.0F});
    UiFactory::Translate(Theme::Text(scene, wait, "RetoDisponibleEn", "", {150.0F, 22.0F},
                                     {280.0F, 30.0F}, Theme::kSmallSize),
                         "RetoDisponibleEn")
        .color = Theme::kMuted;
    home.tiempoReto = &wait.AddComponent<engine::Label>();
    home.tiempoReto->fontSize = Theme::kBodySize;
    home.tiempoReto->bold = true;
    home.tiempoReto->alignment = engine::TextAlignment::Bottom;
    home.tiempoReto->color = Theme::kGold;
    home.tiempoReto->raycastTarget = false;
    // The countdown starts hidden, while the challenge button is left as created.
    wait.SetActive(false);
}

// Offers two ways into the match: play straight away, or watch a video first for the second skill.
void SecondSkillPopUp(engine::Scene& scene, GameObject& canvas, HomeManager& home) {
    GameObject& window = Theme::PopUp(scene, canvas, "popUpVideoSkill", {720.0F, 400.0F}, "");
    // The pop-up is created with an empty title and its "Title" label is then given a translation
    // key, so this relies on Theme::PopUp making a child of that name that holds a Label.
    UiFactory::Translate(*window.FindChild("Title")->GetComponent<engine::Label>(),
                         "SegundaHabilidadTitulo");
    UiFactory::Translate(Theme::Text(scene, window, "SegundaHabilidadTexto", "", {360.0F, 150.0F},
                                     {640.0F, 110.0F}, Theme::kBodySize),
                         "SegundaHabilidadTexto");
    // The two buttons cover 40 to 340 and 380 to 680 in a window 720 wide, so both margins and the
    // gap are 40.
    home.jugar2 =
        &UiFactory::Translate(Theme::SecondaryButton(scene, window, "Jugar", "", {190.0F, 310.0F},
                                                     {300.0F, 96.0F}, [&home] { home.Jugar(); }),
                              "Jugar");
    home.jugar3 = &UiFactory::Translate(
        Theme::VideoButton(
            scene, window, "VerVideoPorsegundaHabilidad", "", {530.0F, 310.0F}, {300.0F, 96.0F},
            [&home] { home.VerVideoPorsegundaHabilidad(); }, Theme::kGold),
        "VerVideo");
    // Closing the pop-up brings the banner back, which choosing a size put away.
    window.FindChild("Cerrar")->GetComponent<engine::Button>()->AddListener(
        [&home] { home.MostrarBanner(); });
    // Theme::PopUp returns the inner window, so its parent is kept and switched; that shows or
    // hides the pop-up as a whole.
    home.popUpVideoSkill = window.parent();
    home.popUpVideoSkill->SetActive(false);
}

// The home videos: cash, and double stars in the next match.
void Videos(engine::Scene& scene, GameObject& canvas, HomeManager& home) {
    // The two video buttons mirror each other about the screen's centre at 640: 170 and 1110 are
    // both 470 away from it.
    home.video = &UiFactory::Translate(
        Theme::VideoButton(scene, canvas, "VerVideoRecompensa", "", {170.0F, 400.0F},
                           {300.0F, 84.0F}, [&home] { home.VerVideoRecompensa(); }),
        "VideoCash");
    home.video2 = &UiFactory::Translate(
        Theme::VideoButton(scene, canvas, "VerVideoRecompensaExp", "", {1110.0F, 400.0F},
                           {300.0F, 84.0F}, [&home] { home.VerVideoRecompensaExp(); }),
        "VideoDoblePuntos");
}

// Builds the tips pop-up and two envelope buttons in the same place, one plain and one with a news
// dot, of which one is meant to show at a time.
void Envelope(engine::Scene& scene, GameObject& canvas, GameObject& popUps, HomeManager& home) {
    GameObject& window = Theme::PopUp(scene, popUps, "Mensajes", {760.0F, 420.0F}, "");
    UiFactory::Translate(*window.FindChild("Title")->GetComponent<engine::Label>(), "Mensajes");
    // The tips are centred at 130, 226 and 322; being 80 high with a step of 96, they stay 16
    // apart and end at 362 in a window 420 high.
    float y = 130.0F;
    for (const char* tip : {"Consejo3", "Consejo5", "Consejo1"}) {
        UiFactory::Translate(
            Theme::Text(scene, window, tip, "", {380.0F, y}, {680.0F, 80.0F}, Theme::kBodySize),
            tip);
        y += 96.0F;
    }
    GameObject& messages = *window.parent();
    messages.SetActive(false);
    // Both buttons share this handler. It reads the manager's two envelope pointers when tapped,
    // not now, which matters because the loop below has yet to set them.
    const auto open = [&messages, &home] {
        messages.SetActive(true);
        // Once read, the envelope has no news until the next visit.
        home.sobreNotificacion->SetActive(false);
        // Needed when the badged envelope was tapped, as the plain one may be hidden then; if it
        // already shows, nothing changes.
        home.sobre->SetActive(true);
    };
    for (const bool badge : {false, true}) {
        engine::Button& button = Theme::SecondaryButton(
            scene, canvas, badge ? "sobreNotificacion" : "sobre", "", {60.0F, 200.0F},
            {Theme::kTouch + 24.0F, Theme::kTouch + 8.0F}, open);
        Theme::Text(scene, button.gameObject(), "Icono", "\u2709", {48.0F, 40.0F}, {80.0F, 70.0F},
                    50.0F);
        if (badge) {
            GameObject& dot =
                Theme::Element(scene, button.gameObject(), "Aviso", {90.0F, 8.0F}, {26.0F, 26.0F});
            auto& mark = dot.AddComponent<engine::Image>();
            mark.color = Theme::kRival;
            // Half of 26, for a round dot.
            mark.cornerRadius = 13.0F;
            mark.raycastTarget = false;
            home.sobreNotificacion = &button.gameObject();
            // The screen starts with the plain envelope; the badged one waits hidden until it is
            // switched on through the manager's pointer.
            button.gameObject().SetActive(false);
        } else {
            home.sobre = &button.gameObject();
        }
    }
}

// The shop and the upgrades fill the screen down to its bottom edge, where the banner would
// cover their last row: opening one puts the banner away and its close button brings it back.
std::function<void()> OpenWithoutBanner(GameObject& panel, HomeManager& home) {
    // The panel must have a child "Window" with a child "Cerrar" that carries a Button. The
    // listener is added once, when the panel is built, so repeated openings don't pile up calls.
    panel.FindChild("Window")->FindChild("Cerrar")->GetComponent<engine::Button>()->AddListener(
        [&home] { home.MostrarBanner(); });
    // The returned function holds references to the panel and the manager, not copies, so both
    // must outlive the button that receives it.
    return [&panel, &home] {
        home.OcultarBanner();
        panel.SetActive(true);
    };
}

}  // namespace

void HomeScene::Build(engine::Scene& scene) {
    // Bailes is shared through a static instance, so one is created just when none exists yet,
    // which avoids a second one when the home scene is built again.
    if (profile::Bailes::instance == nullptr) {
        scene.CreateObject("Bailes").AddComponent<profile::Bailes>();
    }
    GameObject& canvas = UiFactory::GrassCanvas(scene, "Canvas");
    // Pop-ups and panels open over everything else on a canvas of their own.
    GameObject& popUps = Theme::Canvas(scene, "PopUps", 1);
    auto& home = scene.CreateObject("HomeManager").AddComponent<HomeManager>();
    HomeSounds::Build(scene, true);
    Header(scene, canvas, home);
    engine::MeshRenderer& character = Character(scene, canvas);
    Sizes(scene, canvas, home);
    Challenge(scene, canvas, home);
    Videos(scene, canvas, home);
    Envelope(scene, canvas, popUps, home);
    // The social login beside the envelope: gone while a login runs or holds.
    home.botonFacebook = &UiFactory::Translate(
        Theme::SecondaryButton(scene, canvas, "FacebookButton", "", {215.0F, 200.0F},
                               {190.0F, 80.0F}, [&home] { home.FacebookButton(); }),
        "ConectarFacebook");
    // The character wears the face of the player chosen, as soon as it is chosen.
    GameObject& players = PlayerSelectionPanel::Build(scene, popUps, [&character] {
        // Slot 1 is the material that shows the player's face, so the character must have at least
        // two materials. The texture is fetched anew at each call, so it follows the current
        // selection.
        character.materials[1]->texture = profile::ImagesHelper::GetPlayerSelectedByUser();
    });
    UiFactory::Translate(
        Theme::SecondaryButton(scene, canvas, "Jugadores", "", {170.0F, 300.0F}, {300.0F, 84.0F},
                               [&players] { players.SetActive(true); }),
        "Jugadores");
    // The economy beside the character: the shop and the upgrades open over the screen, the
    // slot machine is a scene of its own.
    GameObject& shop = ShopPanel::Build(scene, popUps);
    UiFactory::Translate(Theme::SecondaryButton(scene, canvas, "Tienda", "", {445.0F, 250.0F},
                                                {220.0F, 84.0F}, OpenWithoutBanner(shop, home)),
                         "Tienda");
    GameObject& upgrades = UpgradesPanel::Build(scene, popUps);
    UiFactory::Translate(Theme::SecondaryButton(scene, canvas, "Mejoras", "", {445.0F, 360.0F},
                                                {220.0F, 84.0F}, OpenWithoutBanner(upgrades, home)),
                         "Mejoras");
    // The button is created just when the slot machine scene is registered; otherwise its place
    // stays empty, and no tap can ask for a scene that isn't there.
    if (engine::Engine::Current().scenes().HasScene(HomeManager::kSlotMachineScene)) {
        UiFactory::Translate(
            Theme::SecondaryButton(scene, canvas, "GoSlotMachine", "", {835.0F, 305.0F},
                                   {220.0F, 84.0F}, [&home] { home.GoSlotMachine(); }),
            "Tragaperras");
    }
    StatisticsPanel::Build(scene, canvas, popUps);
    SecondSkillPopUp(scene, popUps, home);
    GameObject& settings = SettingsPanel::Build(scene, popUps);
    // The gear at the right end of the header, where a desktop game keeps its settings.
    GameObject& header = *canvas.FindChild("Cabecera");
    engine::Button& gear =
        Theme::SecondaryButton(scene, header, "AbrirAjustes", "", {1196.0F, 50.0F},
                               {Theme::kTouch, Theme::kTouch}, [&settings] {
                                   settings.SetActive(true);
                                   // The sound manager is looked up at the moment of the tap, and
                                   // the panel still opens in silence if there is none.
                                   if (shell::SoundManagerHome::instance != nullptr) {
                                       shell::SoundManagerHome::instance->Settings();
                                   }
                               });
    Theme::Text(scene, gear.gameObject(), "Icono", "\u2699", {36.0F, 34.0F}, {64.0F, 64.0F}, 44.0F);
    TemporadaPanel::Build(scene, canvas, popUps, &home);
    RankingPanel::Build(scene, canvas, popUps);
    MoreGamesPanel::Build(scene, canvas, popUps);
    RatePanel::Build(scene, popUps);
}

}  // namespace scenes
