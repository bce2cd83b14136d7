#pragma once

#include <memory>
#include <string_view>

#include "engine/Component.hpp"
#include "engine/render/AnimatorController.hpp"

namespace engine {
class Animator;
}

namespace shell {

// The character standing on the home screen, which is never quite still: every 25 seconds it
// warms up or dances the user's equipped dance for 5 seconds, and a tap on it gets a reaction,
// the two reactions in turn, each with its punch sound.
class MolestarPersonaje : public engine::Component {
  public:
    static constexpr std::string_view kCalienta = "calienta";
    static constexpr std::string_view kMolestar = "Molestar";
    static constexpr std::string_view kMolestar2 = "Molestar2";
    // Seconds between two idle moves, and how long each lasts.
    static constexpr float kEspera = 25.0F;
    static constexpr float kDuracion = 5.0F;

    engine::Animator* personajeController = nullptr;
    // The next tap gets the first reaction.
    bool molestar = true;

    // The tap on the character.
    void AnimacionMolestar();

    // The dances' controller with what the home character adds: the warm-up and a flag for each
    // dance, which move it there from standing and back, and the two reactions, which play once
    // and go back to standing.
    static std::shared_ptr<const engine::AnimatorController> Controller();

  protected:
    void Start() override;

  private:
    engine::Routine Ciclo();
};

}  // namespace shell
