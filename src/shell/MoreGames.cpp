/*
 * Keeps the entry of juegos at actual_ active and the others inactive. Opening the panel hides the
 * banner, enables the buttons and picks the first game; closing it brings the banner back. Buttons
 * and Abrir both ask Link, so they agree on which games have a page.
 */
#include "shell/MoreGames.hpp"

#include <string>

#include "engine/GameObject.hpp"
#include "engine/Random.hpp"
#include "engine/ui/Button.hpp"
#include "platform/Settings.hpp"
#include "platform/UrlOpener.hpp"
#include "shell/AdsZun.hpp"

namespace shell {

namespace {

// Null when the position is past the list or its entry is empty; otherwise a pointer into the
// settings' own list, not a copy.
const std::string* Link(std::size_t juego) {
    const auto& links = platform::Settings::Current().moreGamesLinks;
    return juego < links.size() && !links[juego].empty() ? &links[juego] : nullptr;
}

}  // namespace

void MoreGames::OnEnable() {
    if (AdsZun::instance != nullptr) {
        AdsZun::instance->OcultarBanner();
    }
    for (std::size_t i = 0; i < botones.size(); ++i) {
        if (botones[i] != nullptr) {
            botones[i]->interactable = Link(i) != nullptr;
        }
    }
    if (!juegos.empty()) {
        Mostrar(
            static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(juegos.size()))));
    }
}

void MoreGames::OnDisable() {
    if (AdsZun::instance != nullptr) {
        AdsZun::instance->MostrarBanner();
    }
}

void MoreGames::Siguiente() {
    if (!juegos.empty()) {
        Mostrar((actual_ + 1) % juegos.size());
    }
}

void MoreGames::Anterior() {
    if (!juegos.empty()) {
        // The size is added first because the position is unsigned: with three games, 0 gives (0 +
        // 3 - 1) % 3 = 2.
        Mostrar((actual_ + juegos.size() - 1) % juegos.size());
    }
}

void MoreGames::Abrir(std::size_t juego) {
    const std::string* link = Link(juego);
    platform::UrlOpener::OpenWithInstalled(link != nullptr ? *link : std::string());
}

void MoreGames::Mostrar(std::size_t juego) {
    actual_ = juego;
    for (std::size_t i = 0; i < juegos.size(); ++i) {
        if (juegos[i] != nullptr) {
            juegos[i]->SetActive(i == juego);
        }
    }
}

}  // namespace shell
