/*
 * Builds a hidden carousel pop-up from a fixed table of games, one page per entry, and the
 * home-screen button that opens it. The pages lie on top of one another, and shell::MoreGames,
 * which receives them and their buttons, handles the arrows and the opening of a game. Adding a
 * game means adding a table row, since the loop derives the page names and indexes.
 */
#include "scenes/MoreGamesPanel.hpp"

#include <string>

#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Theme.hpp"
#include "profile/Simbolo.hpp"
#include "scenes/PrizeSymbols.hpp"
#include "scenes/UiFactory.hpp"
#include "shell/MoreGames.hpp"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Theme;

// The maker's games as the carousel shows them; their store pages are settings.
struct Game {
    const char* name;
    const char* tagline;
    profile::Simbolo picture;
};

}  // namespace

void MoreGamesPanel::Build(engine::Scene& scene, GameObject& canvas, GameObject& popUps) {
    const Game games[] = {
        {"Tovenyx Tennis",
         "Quick rallies, big smashes",
         {engine::Color::FromRgba8(0x2E, 0x9E, 0x4F), "\u2299", nullptr}},
        {"Tovenyx Hoops",
         "Street basketball, three a side",
         {engine::Color::FromRgba8(0xE6, 0x7E, 0x22), "\u2295", nullptr}},
        {"Tovenyx Goalie",
         "Stop every penalty",
         {engine::Color::FromRgba8(0x3F, 0x7F, 0xE0), "\u2605", nullptr}},
    };
    GameObject& window = Theme::PopUp(scene, popUps, "MoreGames", {900.0F, 520.0F}, "");
    UiFactory::Translate(*window.FindChild("Title")->GetComponent<engine::Label>(), "MasJuegos");
    // PopUp returns the inner window; its parent is the whole pop-up, so that is what gets the
    // component and is shown or hidden.
    GameObject& pop = *window.parent();
    auto& more = pop.AddComponent<shell::MoreGames>();
    std::size_t index = 0;
    for (const Game& game : games) {
        // Names count from 1 and indexes from 0: the first game is "Juego1" but opens with
        // Abrir(0).
        GameObject& page = Theme::Element(scene, window, "Juego" + std::to_string(index + 1),
                                          {450.0F, 290.0F}, {600.0F, 380.0F});
        game.picture.ShowOn(PrizeSymbols::Tile(scene, page, "Imagen", {300.0F, 80.0F}, 130.0F));
        Theme::Text(scene, page, "Nombre", game.name, {300.0F, 190.0F}, {580.0F, 50.0F},
                    Theme::kHeadingSize, true)
            .color = Theme::kGold;
        Theme::Text(scene, page, "Lema", game.tagline, {300.0F, 240.0F}, {580.0F, 40.0F},
                    Theme::kBodySize)
            .color = Theme::kMuted;
        // `index` is captured by value, so each button keeps its own number after the loop moves
        // on. botones and juegos grow in the same pass, which keeps entry i of both on the same
        // game.
        more.botones.push_back(&Theme::PrimaryButton(scene, page, "Abrir", "\u25B6",
                                                     {300.0F, 320.0F}, {220.0F, Theme::kTouch},
                                                     [&more, index] { more.Abrir(index); }));
        more.juegos.push_back(&page);
        ++index;
    }
    // The page spans x 150 to 750 (450 ± 300), so arrows centred at 70 and 830 stay clear of it.
    Theme::SecondaryButton(scene, window, "Anterior", "\u25C0", {70.0F, 290.0F},
                           {Theme::kTouch, Theme::kTouch * 1.5F}, [&more] { more.Anterior(); });
    Theme::SecondaryButton(scene, window, "Siguiente", "\u25B6", {830.0F, 290.0F},
                           {Theme::kTouch, Theme::kTouch * 1.5F}, [&more] { more.Siguiente(); });
    pop.SetActive(false);
    // In the margin left of the match sizes.
    UiFactory::Translate(Theme::SecondaryButton(scene, canvas, "MasJuegos", "", {72.0F, 552.0F},
                                                {112.0F, 160.0F}, [&pop] { pop.SetActive(true); }),
                         "MasJuegos");
}

}  // namespace scenes
