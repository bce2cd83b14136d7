/*
 * A tick's report brings its input, but the checksum that belongs to it comes with the next
 * report, so one record waits in the shared state in between. Watch joins one simulation at a time
 * and numbers it from 0; the probe's reports then drive the state, and Flush asks the simulation
 * itself for the checksum of the record still waiting.
 */
#include "match/MatchTickLog.hpp"

#include "engine/Engine.hpp"
#include "match/MatchSimulation.hpp"
#include "match/PlayerMovement.hpp"
#include "match/TickProbe.hpp"

namespace match {

MatchTickLog::MatchTickLog(Listener listener) : state_(std::make_shared<State>()) {
    state_->listener = std::move(listener);
}

bool MatchTickLog::Watch(engine::Engine& engine) {
    const engine::Scene* scene = engine.scenes().activeScene();
    MatchSimulation* host = scene != nullptr ? MatchSimulation::Of(*scene) : nullptr;
    // A simulation that ended took its probe with it, which cleared `watched`.
    if (host == nullptr || state_->watched != nullptr) {
        return false;
    }
    state_->watched = &host->simulation();
    ++state_->match;
    // The callbacks hold the state weakly, so once the log is gone they find nothing to lock and
    // do nothing.
    const std::weak_ptr<State> weak = state_;
    auto* probe = dynamic_cast<TickProbe*>(state_->watched->FindByName(TickProbe::kName));
    if (probe == nullptr) {
        sim::ObjectDef def;
        def.name = TickProbe::kName;
        probe = &state_->watched->Create<TickProbe>(def);
    }
    probe->Listen(
        [weak](std::uint64_t tick, const sim::InputRecord& input, std::uint64_t previous) {
            if (const auto state = weak.lock()) {
                state->OnTick(tick, input, previous);
            }
        },
        [weak] {
            if (const auto state = weak.lock()) {
                state->watched = nullptr;
                state->pending.reset();
            }
        });
    return true;
}

void MatchTickLog::State::OnTick(std::uint64_t tick, const sim::InputRecord& input,
                                 std::uint64_t previous) {
    // The waiting record must go out before the new one replaces it: the report of tick 8
    // completes tick 7.
    if (pending) {
        pending->checksum = previous;
        listener(*pending);
    }
    MatchRecording::Tick record;
    record.match = match;
    record.tick = tick;
    record.vertical = input.GetFixed(PlayerMovement::kVerticalSlot).Raw();
    record.horizontal = input.GetFixed(PlayerMovement::kHorizontalSlot).Raw();
    record.shoot = input.GetByte(PlayerMovement::kShootSlot);
    pending = record;
}

void MatchTickLog::Flush() {
    auto& pending = state_->pending;
    // The checksum fits the record only while the simulation still stands at that tick; otherwise
    // the record is dropped unsent.
    if (pending && state_->watched != nullptr && state_->watched->TickNumber() == pending->tick) {
        pending->checksum = state_->watched->Checksum();
        state_->listener(*pending);
    }
    pending.reset();
}

}  // namespace match
