#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/render/AnimatorController.hpp"

namespace engine {

// Plays a character's controller: one current state at a time, its normalized time (passes of
// the state played, so 2.5 in the middle of the third loop; a state that plays once stops at 1),
// and the parameters that the game sets to move between states. It advances after the frame's
// updates and the simulation, so a trigger set in either is taken in the same frame. The front-end
// draws the pose from the state's name and its time. Parameters the controller does not declare are
// ignored, and states it does not have are not played.
class Animator : public Component {
  public:
    using LateUpdatesOnlyWhenWatched = Animator;

    float speed = 1.0F;
    // Advance on real frame time, for characters that move while the game is paused.
    bool unscaledTime = false;

    // Starts in the controller's default state with its parameters at their defaults.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return controller_.get(); }

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;

    // Jumps to a state at a normalized time; false, and nothing changes, for an unknown state.
    bool Play(const std::string& state, float normalizedTime = 0.0F);
    bool HasState(const std::string& state) const;

    // "" without a controller.
    const std::string& currentState() const;
    float normalizedTime() const;
    // Advances by a time as a frame would, then takes at most one transition.
    void Advance(float seconds);

  protected:
    void LateUpdate() override;

  private:
    // A condition with its parameter looked up once: the slot of its value in values_, or -1
    // when the controller does not declare it.
    struct Check {
        int slot = -1;
        bool trigger = false;
        AnimatorController::Mode mode = AnimatorController::Mode::If;
        int threshold = 0;
    };
    // A transition with its states and parameters looked up once, as every frame tries them.
    struct Link {
        bool fromAny = false;
        // nullptr when the controller has no such state.
        const AnimatorController::State* from = nullptr;
        const AnimatorController::State* to = nullptr;
        const AnimatorController::Transition* transition = nullptr;
        std::vector<Check> checks;
    };

    bool Holds(const Check& check) const;
    bool CanTake(const Link& link) const;
    const Link* Choose() const;
    void Take(const Link& link);

    std::shared_ptr<const AnimatorController> controller_;
    const AnimatorController::State* state_ = nullptr;
    float stateTime_ = 0.0F;
    // Parameter names to their slots in values_, one slot a name.
    std::map<std::string, int> slots_;
    std::vector<int> values_;
    std::vector<Link> links_;
};

}  // namespace engine
