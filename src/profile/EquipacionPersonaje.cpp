/*
 * Dresses the character in the user's kit on enable and again in Start, which also fills in the
 * user's shirt or photo. While buscandoPersonaje is set, Start launches a rotation that cycles the
 * same character through the kits and saves each as the rival's. Clearing that flag ends the
 * rotation, and the rival's photo is then published for other screens.
 */
#include "profile/EquipacionPersonaje.hpp"

#include "engine/Prefs.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/ui/Image.hpp"
#include "profile/ElementosDelUsuario.hpp"
#include "profile/PrefsKeys.hpp"

namespace profile {

// Turns the saved kit number, counted from 1, into an index: with 5 kits, 3 gives 2, while 0 or 6
// gives 0. An empty list also gives 0, so callers still need a bounds check.
std::size_t EquipacionPersonaje::UserKitIndex(std::size_t count) {
    const std::int32_t id = engine::Prefs::GetInt(PrefsKeys::kUserAvatar);
    if (id >= 1 && static_cast<std::size_t>(id) <= count) {
        return static_cast<std::size_t>(id - 1);
    }
    return 0;
}

void EquipacionPersonaje::OnEnable() {
    DressInUserKit();
}

void EquipacionPersonaje::Start() {
    DressInUserKit();
    EquipacionBot();
    if (camisetaUsuario != nullptr) {
        if (ElementosDelUsuario::fotoUsuario != nullptr) {
            camisetaUsuario->sprite = ElementosDelUsuario::fotoUsuario;
        } else {
            ShowShirt(camisetaUsuario, UserKitIndex(camisetas.size()));
        }
    }
    if (buscandoPersonaje) {
        StartCoroutine(RotarEquipaciones());
    }
}

void EquipacionPersonaje::EquipacionBot() {
    equipacionContraria = engine::Prefs::GetInt(PrefsKeys::kRivalAvatar);
}

engine::Routine EquipacionPersonaje::RotarEquipaciones() {
    std::size_t i = 0;
    while (buscandoPersonaje && !equipaciones.empty()) {
        co_await engine::WaitForSeconds{kRotationSeconds};
        Dress(i);
        ShowShirt(camiseta, i);
        // Saved as an index from 0, as the goal celebration expects, and on every turn, so the
        // last kit shown is the one the rival keeps.
        engine::Prefs::SetInt(PrefsKeys::kRivalAvatar, static_cast<std::int32_t>(i));
        i = (i + 1) % equipaciones.size();
    }
    if (foto != nullptr) {
        if (camiseta != nullptr) {
            camiseta->sprite = foto;
        }
        ElementosDelUsuario::fotoRival = foto;
    }
}

void EquipacionPersonaje::DressInUserKit() {
    if (!equipaciones.empty()) {
        Dress(UserKitIndex(equipaciones.size()));
    }
}

void EquipacionPersonaje::Dress(std::size_t index) {
    if (personaje != nullptr && index < equipaciones.size()) {
        personaje->SetMaterial(equipaciones[index]);
    }
}

void EquipacionPersonaje::ShowShirt(engine::Image* image, std::size_t index) const {
    if (image != nullptr && index < camisetas.size()) {
        image->sprite = camisetas[index];
    }
}

}  // namespace profile
