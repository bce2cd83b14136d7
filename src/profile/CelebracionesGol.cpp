/*
 * Fills the celebration panel from the saved profile each time it is enabled. Awake copies the
 * dance names and draws one index; OnEnable hides the stick images, picks the rival's or the
 * user's values and hands them to Celebrate, which applies them to the scene objects. OnDisable
 * gives the stick its colours back. The two must alternate: a second OnEnable in a row would save
 * the transparent colour as the stick's own.
 */
#include "profile/CelebracionesGol.hpp"

#include "engine/Prefs.hpp"
#include "engine/Random.hpp"
#include "engine/render/Animator.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "profile/Bailes.hpp"
#include "profile/ElementosDelUsuario.hpp"
#include "profile/PrefsKeys.hpp"
#include "profile/ShownName.hpp"

namespace profile {

void CelebracionesGol::Awake() {
    bailesNombres.assign(Bailes::kCelebrationStates.begin(), Bailes::kCelebrationStates.end());
    // OnEnable uses this index without a check, so it has to stay below bailesNombres.size() if
    // the list is ever changed afterwards.
    rand = engine::Random::Range(0, static_cast<int>(bailesNombres.size()));
}

void CelebracionesGol::OnEnable() {
    if (Joystick != nullptr) {
        colorJoystick = Joystick->color;
        Joystick->color = transparente;
        joystickHidden_ = true;
    }
    if (baseJoystick != nullptr) {
        colorBaseJoystick = baseJoystick->color;
        baseJoystick->color = transparente;
        joystickHidden_ = true;
    }
    if (esRival) {
        const std::int32_t k = engine::Prefs::GetInt(PrefsKeys::kRivalAvatar);
        // The rival's stored kit counts from 0: with 10 kits, 0 to 9 are valid. Any other value
        // leaves the panel's contents as they were, with the stick already hidden.
        if (k < 0 || static_cast<std::size_t>(k) >= equipaciones.size()) {
            return;
        }
        Celebrate(static_cast<std::size_t>(k), ElementosDelUsuario::fotoRival,
                  ShownName(engine::Prefs::GetString(PrefsKeys::kRivalName)),
                  std::to_string(engine::Prefs::GetInt(PrefsKeys::kRivalDivision)),
                  bailesNombres[static_cast<std::size_t>(rand)]);
        return;
    }
    const std::int32_t k = engine::Prefs::GetInt(PrefsKeys::kUserAvatar);
    // The user's stored kit counts from 1, unlike the rival's: 1 means equipaciones[0], and with
    // 10 kits 10 is still valid. Refusing values below 1 also keeps k - 1 from turning into a huge
    // unsigned index.
    if (k < 1 || static_cast<std::size_t>(k) > equipaciones.size()) {
        return;
    }
    Celebrate(static_cast<std::size_t>(k - 1), ElementosDelUsuario::fotoUsuario,
              ShownName(engine::Prefs::GetString(PrefsKeys::kUserName)),
              std::to_string(engine::Prefs::GetInt(PrefsKeys::kUserDivision)),
              engine::Prefs::GetString(PrefsKeys::kUserBaileName));
}

void CelebracionesGol::OnDisable() {
    // A panel hidden before it ever showed has no saved colour to give back.
    if (!joystickHidden_) {
        return;
    }
    // Cleared so that a further disable without a showing in between cannot overwrite a colour set
    // in the meantime.
    joystickHidden_ = false;
    if (Joystick != nullptr) {
        Joystick->color = colorJoystick;
    }
    if (baseJoystick != nullptr) {
        baseJoystick->color = colorBaseJoystick;
    }
}

void CelebracionesGol::Celebrate(std::size_t kit,
                                 const std::shared_ptr<const engine::Sprite>& photo,
                                 const std::string& name, const std::string& divisionNumber,
                                 const std::string& dance) {
    for (engine::MeshRenderer* character : personajes) {
        if (character != nullptr) {
            character->SetMaterial(equipaciones[kit]);
        }
    }
    if (camiseta != nullptr) {
        // A photo wins over the kit's shirt; with neither, the sprite already there stays.
        if (photo != nullptr) {
            camiseta->sprite = photo;
        } else if (kit < camisetas.size()) {
            camiseta->sprite = camisetas[kit];
        }
    }
    if (nombre != nullptr) {
        nombre->text = name;
    }
    if (division != nullptr) {
        division->text = "Div. " + divisionNumber;
    }
    for (engine::Animator* animator : Animators) {
        if (animator == nullptr || animator->Play(dance)) {
            continue;
        }
        // A dance the characters cannot play (none equipped yet, or a name from an older
        // game) falls back to the first dance rather than leaving them standing.
        if (Bailes::instance != nullptr) {
            if (const Bailes::Clip* clip = Bailes::instance->GetBailebyName(dance)) {
                animator->Play(clip->name);
            }
        }
    }
}

}  // namespace profile
