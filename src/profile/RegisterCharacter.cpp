/*
 * Swaps the character's material for the chosen kit and turns the character by the horizontal
 * drag. Paging the carousel is only a preview; pressing a kit's button also stores the choice and
 * enables the confirm button.
 */
#include "profile/RegisterCharacter.hpp"

#include <cmath>

#include "engine/Prefs.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Carousel.hpp"
#include "profile/PrefsKeys.hpp"

namespace profile {

// Without a carousel, or with a page that has no kit, the first kit is shown.
void RegisterCharacter::CambiarEquipacion() {
    const int page = scroll != nullptr ? scroll->page() : 0;
    Dress(page >= 0 && static_cast<std::size_t>(page) < equipaciones.size()
              ? static_cast<std::size_t>(page)
              : 0);
}

void RegisterCharacter::CambiarEquipacionBoton(int equipacion) {
    if (equipacion < 1 || static_cast<std::size_t>(equipacion) > equipaciones.size()) {
        return;
    }
    // Dress counts from 0, while the stored avatar keeps the 1-based ID.
    Dress(static_cast<std::size_t>(equipacion - 1));
    engine::Prefs::SetInt(PrefsKeys::kUserAvatar, equipacion);
    if (continuar != nullptr) {
        continuar->interactable = true;
    }
}

void RegisterCharacter::OnBeginDrag(const engine::PointerEvent& event) {
    OnDrag(event);
}

void RegisterCharacter::OnDrag(const engine::PointerEvent& event) {
    if (personaje != nullptr) {
        // fmod keeps the yaw within one turn in either direction: from 350, a drag of 100 pixels
        // adds 20 and leaves 10.
        personaje->yaw = std::fmod(personaje->yaw + event.delta.x * rotationSpeed, 360.0F);
    }
}

void RegisterCharacter::OnEndDrag(const engine::PointerEvent&) {}

void RegisterCharacter::Dress(std::size_t index) {
    if (personaje != nullptr && index < equipaciones.size()) {
        personaje->SetMaterial(equipaciones[index]);
    }
}

}  // namespace profile
