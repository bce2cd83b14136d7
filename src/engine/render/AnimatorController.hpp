#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

// The states of a character's animation and the rules that move between them: scene data,
// shared by every animator that uses it. Transitions from "" leave any state. A transition is
// taken when all its conditions hold and, when it has an exit time, once the state has played
// that much of itself (a normalized time: 1 = the whole state once).
struct AnimatorController {
    struct State {
        std::string name{};
        // Seconds one pass of the state takes at speed 1.
        float length = 1.0F;
        bool loop = true;
        float speed = 1.0F;
    };

    enum class ParameterType { Trigger, Bool, Int };
    struct Parameter {
        std::string name{};
        ParameterType type = ParameterType::Trigger;
        // 0 or 1 for a bool.
        int defaultValue = 0;
    };

    enum class Mode {
        If,      // a trigger is set, or a bool is true
        IfNot,   // a bool is false
        Equals,  // an int equals the threshold
        NotEqual,
        Greater,
        Less,
    };
    struct Condition {
        std::string parameter{};
        Mode mode = Mode::If;
        int threshold = 0;
    };

    struct Transition {
        // The state it leaves; "" for any state.
        std::string from{};
        std::string to{};
        std::vector<Condition> conditions{};
        std::optional<float> exitTime{};
        // Whether a transition from any state may restart the state it goes to.
        bool canTransitionToSelf = false;
    };

    std::vector<State> states;
    // "" starts in the first state.
    std::string defaultState;
    std::vector<Parameter> parameters;
    // Those from any state are tried first, then those of the current state, in order.
    std::vector<Transition> transitions;

    const State* FindState(const std::string& name) const;
    const Parameter* FindParameter(const std::string& name) const;
};

}  // namespace engine
