#include "engine/render/Animator.hpp"

#include "engine/Time.hpp"

namespace engine {

namespace {

using Controller = AnimatorController;

}  // namespace

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    values_.clear();
    state_ = nullptr;
    stateTime_ = 0.0F;
    if (controller_ == nullptr) {
        return;
    }
    for (const auto& parameter : controller_->parameters) {
        values_[parameter.name] =
            parameter.type == Controller::ParameterType::Trigger ? 0 : parameter.defaultValue;
    }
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

void Animator::SetInteger(const std::string& name, int value) {
    if (const auto it = values_.find(name); it != values_.end()) {
        it->second = value;
    }
}

int Animator::GetInteger(const std::string& name) const {
    const auto it = values_.find(name);
    return it == values_.end() ? 0 : it->second;
}

bool Animator::HasState(const std::string& state) const {
    return controller_ != nullptr && controller_->FindState(state) != nullptr;
}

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
    Advance(unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

bool Animator::Holds(const Controller::Condition& condition) const {
    const int value = GetInteger(condition.parameter);
    switch (condition.mode) {
        case Controller::Mode::If:
            return value != 0;
        case Controller::Mode::IfNot:
            return value == 0;
        case Controller::Mode::Equals:
            return value == condition.threshold;
        case Controller::Mode::NotEqual:
            return value != condition.threshold;
        case Controller::Mode::Greater:
            return value > condition.threshold;
        case Controller::Mode::Less:
            return value < condition.threshold;
    }
    return false;
}

bool Animator::CanTake(const Controller::Transition& transition) const {
    if (transition.exitTime && normalizedTime() < *transition.exitTime) {
        return false;
    }
    for (const auto& condition : transition.conditions) {
        if (controller_->FindParameter(condition.parameter) == nullptr || !Holds(condition)) {
            return false;
        }
    }
    return true;
}

const Controller::Transition* Animator::Choose() const {
    // Transitions from any state go before those of the current state.
    for (const bool fromAny : {true, false}) {
        for (const auto& t : controller_->transitions) {
            const bool leaves =
                fromAny ? t.from.empty() && (t.canTransitionToSelf || t.to != state_->name)
                        : t.from == state_->name;
            if (leaves && controller_->FindState(t.to) != nullptr && CanTake(t)) {
                return &t;
            }
        }
    }
    return nullptr;
}

void Animator::Take(const Controller::Transition& transition) {
    // The triggers that let the transition through are used up by it.
    for (const auto& condition : transition.conditions) {
        const auto* parameter = controller_->FindParameter(condition.parameter);
        if (parameter->type == Controller::ParameterType::Trigger) {
            values_[parameter->name] = 0;
        }
    }
    state_ = controller_->FindState(transition.to);
    stateTime_ = 0.0F;
}

void Animator::Advance(float seconds) {
    if (state_ == nullptr) {
        return;
    }
    stateTime_ += seconds * speed * state_->speed;
    if (!state_->loop && state_->length > 0.0F && stateTime_ > state_->length) {
        // A state that plays once holds its last pose.
        stateTime_ = state_->length;
    }
    if (const Controller::Transition* chosen = Choose()) {
        Take(*chosen);
    }
}

}  // namespace engine
