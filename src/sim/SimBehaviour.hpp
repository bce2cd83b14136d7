#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sim/BodyTransform.hpp"
#include "sim/InputRecord.hpp"
#include "sim/RigidBody.hpp"
#include "sim/ShapeId.hpp"
#include "sim/SimRoutine.hpp"
#include "sim/StateTracker.hpp"

namespace sim {

class Simulation;

// A simulation object: the simulation calls it when it starts, when the tick's input is
// collected (locally controlled objects only), on every tick and when a trigger is entered.
// Everything else it reaches through its transform, its body and the simulation.
class SimBehaviour {
  public:
    SimBehaviour() = default;
    SimBehaviour(const SimBehaviour&) = delete;
    SimBehaviour& operator=(const SimBehaviour&) = delete;
    // An object that the simulation does not own leaves it at once when it is destroyed.
    virtual ~SimBehaviour();

    virtual void SimulateSetup() {}
    virtual void SimulateInput(InputRecord& input) { static_cast<void>(input); }
    // Does nothing; the simulation stops calling an object that keeps it.
    virtual void SimulateTick();
    // Called on both objects once per entry: on the body that entered and on the trigger.
    virtual void OnTriggerEnter(SimBehaviour& other) { static_cast<void>(other); }

    const std::string& Name() const { return name_; }
    const std::string& Tag() const { return tag_; }
    std::uint32_t Id() const { return id_; }
    bool IsInSimulation() const { return sim_ != nullptr && !removed_; }

    BodyTransform& Transform() { return transform_; }
    const BodyTransform& Transform() const { return transform_; }
    RigidBody& Body() { return body_; }
    const RigidBody& Body() const { return body_; }

    // Only valid while the object is in a simulation.
    Simulation& Sim() const { return *sim_; }
    const InputRecord& Input() const;
    Fixed TickLength() const;

    void StartRoutine(SimRoutine routine);
    // Registers a field with the state tracking: saved with every tick, restorable, and part of
    // the checksum (references are saved but not checksummed).
    template <typename T>
    void Track(T& field) {
        Tracker().Track(id_, field);
    }
    template <typename T>
    void TrackReference(T*& field) {
        Tracker().TrackReference(id_, field);
    }
    // Removes the object and its body from the simulation at the next safe point.
    void Destroy();

  private:
    friend class Simulation;

    StateTracker& Tracker() const;

    Simulation* sim_ = nullptr;
    std::uint32_t id_ = 0;
    std::string name_;
    std::string tag_;
    BodyTransform transform_;
    RigidBody body_;
    std::vector<ShapeId> shapes_;
    bool locallyControlled_ = false;
    bool keepsDefaultTick_ = false;
    bool removed_ = false;
    bool owned_ = false;
};

}  // namespace sim
