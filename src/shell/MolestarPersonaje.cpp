/*
 * Builds the home character's animation controller and drives it in two ways. Ciclo raises and
 * lowers bool flags that the controller's transitions obey, while AnimacionMolestar jumps straight
 * into a reaction state with Play. The two can overlap: a reaction ends in the idle state, and a
 * flag still up then leads back into its move.
 */
#include "shell/MolestarPersonaje.hpp"

#include <string>

#include "engine/Random.hpp"
#include "engine/render/Animator.hpp"
#include "profile/Bailes.hpp"
#include "profile/ElementosDelUsuario.hpp"
#include "shell/SoundManagerHome.hpp"

namespace shell {

namespace {

using Controller = engine::AnimatorController;

// Seconds of one pass: the warm-up loops, a reaction plays once.
constexpr float kCalientaLength = 1.4F;
constexpr float kMolestarLength = 1.0F;
constexpr float kMolestar2Length = 1.3F;

// From standing to the move while its flag is up, and back once it is down.
void FlaggedMove(Controller& c, const std::string& move) {
    // The flag shares the state's name, which is why Ciclo can start a dance by its name alone.
    c.parameters.push_back({move, Controller::ParameterType::Bool, 0});
    const std::string idle(profile::Bailes::kIdleState);
    c.transitions.push_back({idle, move, {{move, Controller::Mode::If, 0}}, {}, false});
    c.transitions.push_back({move, idle, {{move, Controller::Mode::IfNot, 0}}, {}, false});
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> MolestarPersonaje::Controller() {
    static const auto controller = [] {
        // Works on a copy, so the dances' own controller stays as it was; the static builds it
        // just once.
        auto c = std::make_shared<engine::AnimatorController>(*profile::Bailes::Controller());
        c->states.push_back({std::string(kCalienta), kCalientaLength, true, 1.0F});
        FlaggedMove(*c, std::string(kCalienta));
        for (const auto& dance : profile::Bailes::DanceClips()) {
            FlaggedMove(*c, dance.name);
        }
        const std::string idle(profile::Bailes::kIdleState);
        for (const auto& [reaction, length] :
             {std::pair{kMolestar, kMolestarLength}, std::pair{kMolestar2, kMolestar2Length}}) {
            c->states.push_back({std::string(reaction), length, false, 1.0F});
            // No condition, only an exit time of 1.0, one full pass. None of the transitions added
            // here leads into a reaction; Play does that.
            c->transitions.push_back({std::string(reaction), idle, {}, 1.0F, false});
        }
        return std::shared_ptr<const engine::AnimatorController>(std::move(c));
    }();
    return controller;
}

void MolestarPersonaje::Start() {
    StartCoroutine(Ciclo());
}

engine::Routine MolestarPersonaje::Ciclo() {
    while (true) {
        const int draw = engine::Random::Range(1, 5);
        co_await engine::WaitForSeconds{kEspera};
        // Chosen after the wait, so a dance equipped meanwhile counts, and kept as a string of its
        // own, so the flag lowered is the one raised even if the user changes dance during the
        // move.
        const std::string flag =
            draw <= 2 ? std::string(kCalienta) : profile::ElementosDelUsuario::BaileEquipadoName();
        if (personajeController != nullptr) {
            personajeController->SetBool(flag, true);
        }
        co_await engine::WaitForSeconds{kDuracion};
        if (personajeController != nullptr) {
            personajeController->SetBool(flag, false);
        }
    }
}

void MolestarPersonaje::AnimacionMolestar() {
    if (personajeController != nullptr) {
        personajeController->Play(std::string(molestar ? kMolestar : kMolestar2));
    }
    SoundManagerHome* sounds = SoundManagerHome::instance;
    if (sounds != nullptr) {
        molestar ? sounds->Punch() : sounds->Punch2();
    }
    // Flipped only after both uses, so that animation and sound belong to the same reaction.
    molestar = !molestar;
}

}  // namespace shell
