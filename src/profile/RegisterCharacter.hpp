#pragma once

#include <memory>
#include <vector>

#include "engine/Component.hpp"
#include "engine/render/Material.hpp"
#include "engine/ui/DragHandler.hpp"

namespace engine {
class Button;
class Carousel;
class MeshRenderer;
}  // namespace engine

namespace profile {

// The character on the registration screen: a finger (or the mouse) dragged across it turns it
// round, the kit carousel dresses it in the kit it shows, and a kit's button chooses that kit,
// which lets the player confirm.
class RegisterCharacter : public engine::Component, public engine::DragHandler {
  public:
    // Degrees of turn for each pixel of horizontal drag.
    float rotationSpeed = 0.2F;
    engine::MeshRenderer* personaje = nullptr;
    std::vector<std::shared_ptr<engine::Material>> equipaciones;
    engine::Carousel* scroll = nullptr;
    engine::Button* continuar = nullptr;

    // Dresses the character in the kit of the carousel's page.
    void CambiarEquipacion();
    // Chooses the kit of that ID (1-based).
    void CambiarEquipacionBoton(int equipacion);

    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent& event) override;

  private:
    void Dress(std::size_t index);
};

}  // namespace profile
