#pragma once

#include <cstddef>
#include <vector>

#include "engine/Component.hpp"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace shell {

// The maker's other games, one at a time: it opens on a random one, the arrows step through them
// round and round, and each one's button opens its store page (the settings' "store.moreGames",
// in order) in the desktop's browser; a game without a page has its button greyed. The banner
// stays away while it is open.
class MoreGames : public engine::Component {
  public:
    std::vector<engine::GameObject*> juegos;
    std::vector<engine::Button*> botones;

    void Siguiente();
    void Anterior();
    // Opens the store page of the game at that place.
    void Abrir(std::size_t juego);
    std::size_t actual() const { return actual_; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Mostrar(std::size_t juego);

    std::size_t actual_ = 0;
};

}  // namespace shell
