#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Component.hpp"
#include "engine/render/AnimatorController.hpp"

namespace profile {

// The dance clips, named by the dance keys, kept for as long as the game runs: the first Bailes
// of the process stays across scene changes and is `instance`; a later one removes itself.
// The celebrating characters' controller holds a state for every clip, for every celebration
// state the rivals dance, and for the poses of the result screen.
class Bailes : public engine::Component {
  public:
    using Clip = engine::AnimatorController::State;

    static inline Bailes* instance = nullptr;

    // The states a rival may dance after a goal or a win, in the game's order.
    static constexpr std::array<std::string_view, 26> kCelebrationStates = {
        "Aplauso", "Girovan",   "Kiss",      "Irlandes",   "Asereje",  "kunfu",   "HiloDental",
        "Vortik",  "Arquero",   "Caballero", "Levitar",    "Trambol",  "Sobrado", "Girovan2",
        "Fever",   "Divertido", "Holahop",   "Hype",       "Lose",     "Hiphop",  "Loco",
        "Money",   "Robot",     "Hammer",    "HammerTime", "Superhero"};
    // The result screen's poses of a beaten or drawing character.
    static constexpr std::array<std::string_view, 4> kResultPoses = {"perder1", "Perder2",
                                                                     "empate1cansao", "empate2"};
    static constexpr std::string_view kIdleState = "Idle";

    std::vector<Clip> bailes = DanceClips();

    // The first clip named baile, else the first clip; nullptr only for an empty list.
    const Clip* GetBailebyName(std::string_view baile) const;

    // One looping clip for every dance of data/dances.json, in its order.
    static std::vector<Clip> DanceClips();
    // Starts in kIdleState; the celebrations jump to their states by name.
    static std::shared_ptr<const engine::AnimatorController> Controller();

  protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace profile
