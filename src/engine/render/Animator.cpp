/*
 * Runs a state machine over shared controller data. SetController resolves names into slots and
 * pointers, the setters write parameter values, and Advance moves the state's time and then looks
 * for a transition to take. LateUpdate drives Advance once a frame, so values set earlier in the
 * frame are seen by that search.
 */
#include "engine/render/Animator.hpp"

#include "engine/Engine.hpp"
#include "engine/Time.hpp"

namespace engine {

namespace {

using Controller = AnimatorController;

}  // namespace

// Rebuilds everything derived from the controller. state_ and links_ point into its vectors, which
// controller_ keeps alive, so they must be reset whenever it changes and those vectors must not be
// resized meanwhile. A null controller leaves no state and no parameters.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    slots_.clear();
    values_.clear();
    links_.clear();
    state_ = nullptr;
    stateTime_ = 0.0F;
    if (controller_ == nullptr) {
        return;
    }
    for (const auto& parameter : controller_->parameters) {
        // Parameters that share a name share one slot, and the last one's default is kept.
        const auto [it, added] = slots_.emplace(parameter.name, static_cast<int>(values_.size()));
        if (added) {
            values_.push_back(0);
        }
        // Triggers start unset whatever default they declare.
        values_[static_cast<std::size_t>(it->second)] =
            parameter.type == Controller::ParameterType::Trigger ? 0 : parameter.defaultValue;
    }
    for (const auto& t : controller_->transitions) {
        Link link{.fromAny = t.from.empty(),
                  .from = controller_->FindState(t.from),
                  .to = controller_->FindState(t.to),
                  .transition = &t,
                  .checks = {}};
        for (const auto& condition : t.conditions) {
            Check check{.slot = -1, .mode = condition.mode, .threshold = condition.threshold};
            // An undeclared parameter leaves the slot at -1, which makes CanTake reject the whole
            // transition.
            if (const auto* parameter = controller_->FindParameter(condition.parameter)) {
                check.slot = slots_.at(parameter->name);
                check.trigger = parameter->type == Controller::ParameterType::Trigger;
            }
            link.checks.push_back(check);
        }
        links_.push_back(std::move(link));
    }
    // A default state that is empty or unknown falls back to the first state.
    state_ = controller_->defaultState.empty() ? nullptr
                                               : controller_->FindState(controller_->defaultState);
    if (state_ == nullptr && !controller_->states.empty()) {
        state_ = &controller_->states.front();
    }
}

void Animator::SetTrigger(const std::string& name) {
    SetInteger(name, 1);
}

void Animator::ResetTrigger(const std::string& name) {
    SetInteger(name, 0);
}

void Animator::SetBool(const std::string& name, bool value) {
    SetInteger(name, value ? 1 : 0);
}

bool Animator::GetBool(const std::string& name) const {
    return GetInteger(name) != 0;
}

// Triggers, bools and ints all live in values_ as ints, so the other setters end up here.
void Animator::SetInteger(const std::string& name, int value) {
    if (const auto it = slots_.find(name); it != slots_.end()) {
        values_[static_cast<std::size_t>(it->second)] = value;
    }
}

int Animator::GetInteger(const std::string& name) const {
    const auto it = slots_.find(name);
    return it == slots_.end() ? 0 : values_[static_cast<std::size_t>(it->second)];
}

bool Animator::HasState(const std::string& state) const {
    return controller_ != nullptr && controller_->FindState(state) != nullptr;
}

// Parameters and pending triggers stay as they are, and transitions are not tried until the next
// Advance. Playing a 2-second state at 0.5 sets its time to 1 second.
bool Animator::Play(const std::string& state, float normalizedTime) {
    const Controller::State* found = controller_ ? controller_->FindState(state) : nullptr;
    if (found == nullptr) {
        return false;
    }
    state_ = found;
    stateTime_ = normalizedTime * found->length;
    return true;
}

const std::string& Animator::currentState() const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string none;
    return state_ != nullptr ? state_->name : none;
}

float Animator::normalizedTime() const {
    if (state_ == nullptr || state_->length <= 0.0F) {
        return 0.0F;
    }
    return stateTime_ / state_->length;
}

void Animator::LateUpdate() {
    // While watched is false the state's time stands still, and triggers set meanwhile stay
    // pending.
    if (!Engine::Current().watched) {
        return;
    }
    Advance(unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

// The slot must be valid; CanTake rules out -1 before calling.
bool Animator::Holds(const Check& check) const {
    const int value = values_[static_cast<std::size_t>(check.slot)];
    switch (check.mode) {
        case Controller::Mode::If:
            return value != 0;
        case Controller::Mode::IfNot:
            return value == 0;
        case Controller::Mode::Equals:
            return value == check.threshold;
        case Controller::Mode::NotEqual:
            return value != check.threshold;
        case Controller::Mode::Greater:
            return value > check.threshold;
        case Controller::Mode::Less:
            return value < check.threshold;
    }
    return false;
}

// With neither an exit time nor conditions, a transition passes at once.
bool Animator::CanTake(const Link& link) const {
    const auto& exitTime = link.transition->exitTime;
    if (exitTime && normalizedTime() < *exitTime) {
        return false;
    }
    for (const Check& check : link.checks) {
        if (check.slot < 0 || !Holds(check)) {
            return false;
        }
    }
    return true;
}

const Animator::Link* Animator::Choose() const {
    // Transitions from any state go before those of the current state. A state is always the
    // first of its name, so comparing states is comparing names.
    for (const bool fromAny : {true, false}) {
        for (const Link& link : links_) {
            // Without canTransitionToSelf, a transition from any state whose condition stays true
            // would restart its target on every frame.
            const bool leaves = fromAny ? link.fromAny && (link.transition->canTransitionToSelf ||
                                                           link.to != state_)
                                        : link.from == state_;
            // A link whose target is unknown is skipped, so state_ cannot become null through a
            // transition.
            if (leaves && link.to != nullptr && CanTake(link)) {
                return &link;
            }
        }
    }
    return nullptr;
}

void Animator::Take(const Link& link) {
    // The triggers that let the transition through are used up by it.
    for (const Check& check : link.checks) {
        // Bools and ints keep their values, and triggers that this transition does not test stay
        // set for a later one.
        if (check.trigger) {
            values_[static_cast<std::size_t>(check.slot)] = 0;
        }
    }
    state_ = link.to;
    stateTime_ = 0.0F;
}

// A looping state's time is not wrapped, so 5 seconds into a 2-second loop gives a normalized time
// of 2.5.
void Animator::Advance(float seconds) {
    if (state_ == nullptr) {
        return;
    }
    stateTime_ += seconds * speed * state_->speed;
    // Clamping before Choose lets an exit time of 1 pass: at 0.48 of 0.5 seconds, a step of 0.05
    // gives 0.53, held at 0.5, which is exactly 1.
    if (!state_->loop && state_->length > 0.0F && stateTime_ > state_->length) {
        // A state that plays once holds its last pose.
        stateTime_ = state_->length;
    }
    if (const Link* chosen = Choose()) {
        Take(*chosen);
    }
}

}  // namespace engine
