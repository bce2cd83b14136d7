/*
 * Passes an object's calls on to its simulation; leaving, starting a routine and destroying do
 * nothing without one, while input, tick length and tracker require one.
 */
#include "sim/SimBehaviour.hpp"

#include "sim/Simulation.hpp"

namespace sim {

SimBehaviour::~SimBehaviour() {
    if (sim_ != nullptr) {
        sim_->Forget(*this);
    }
}

// An override must not call this version: the mark it sets ends the calls to the override too.
void SimBehaviour::SimulateTick() {
    keepsDefaultTick_ = true;
    if (sim_ != nullptr) {
        sim_->calleesLeft_ = true;
    }
}

const InputRecord& SimBehaviour::Input() const {
    return sim_->Input();
}

Fixed SimBehaviour::TickLength() const {
    return sim_->TickLength();
}

void SimBehaviour::StartRoutine(SimRoutine routine) {
    if (sim_ != nullptr) {
        sim_->StartRoutine(*this, std::move(routine));
    }
}

void SimBehaviour::Destroy() {
    if (sim_ != nullptr) {
        sim_->Remove(*this);
    }
}

StateTracker& SimBehaviour::Tracker() const {
    return sim_->Tracker();
}

}  // namespace sim
