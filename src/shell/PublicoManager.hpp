#pragma once

#include <vector>

#include "engine/Component.hpp"
#include "engine/Routine.hpp"

namespace engine {
class Animator;
}

namespace shell {

// The crowd in the stands: when it first runs, the blocks of supporters get to their feet one
// after another, sit down again the same way ten seconds later, and so on for ever.
class PublicoManager : public engine::Component {
  public:
    static constexpr float kEntreBloques = 0.06F;
    static constexpr float kEspera = 10.0F;

    std::vector<engine::Animator*> publicos;

    engine::Routine Animar();

  protected:
    void Start() override;

  private:
    // Enables or disables each animator whose object is in the scene, one every 0.06 s.
    engine::Routine Cambiar(bool enabled);
};

}  // namespace shell
