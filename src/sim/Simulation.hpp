#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "sim/Fixed.hpp"
#include "sim/InputRecord.hpp"
#include "sim/ObjectDef.hpp"
#include "sim/PhysicsWorld.hpp"
#include "sim/SimBehaviour.hpp"
#include "sim/SimRoutine.hpp"
#include "sim/SimState.hpp"
#include "sim/SimulationConfig.hpp"
#include "sim/StateHash.hpp"
#include "sim/StateTracker.hpp"
#include "sim/TriggerEvent.hpp"

namespace sim {

// Runs the match in fixed ticks. Each tick: collect the local input, call every object's tick,
// resume the routines due in simulated time, step the physics and report trigger entries; then
// removals take effect and the tick's state and checksum are saved.
//
// Objects are walked in the order they were added. Nothing is removed while a list is being
// walked: a removed object gets no further calls and leaves at the next safe point.
class Simulation {
  public:
    using InputProvider = std::function<void(InputRecord& input)>;

    explicit Simulation(SimulationConfig config = {});
    Simulation(const Simulation&) = delete;
    Simulation& operator=(const Simulation&) = delete;
    ~Simulation();

    // Adds an object the simulation owns.
    SimBehaviour& Add(std::unique_ptr<SimBehaviour> object, ObjectDef def);
    template <typename T, typename... Args>
    T& Create(ObjectDef def, Args&&... args) {
        auto object = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *object;
        Add(std::move(object), std::move(def));
        return added;
    }
    // Adds an object that stays owned by the caller (an engine component, say); destroying it
    // takes it out of the simulation.
    void Attach(SimBehaviour& object, ObjectDef def);
    // Deferred: the object gets no further calls and leaves, with its body, shapes, routines
    // and tracked fields, at the next safe point.
    void Remove(SimBehaviour& object);

    // The start call: every object present, in order, then the local player object built from
    // the template. Later objects get no automatic start call. Runs once; the first Tick or
    // Advance starts the simulation when nobody did.
    void Start();
    bool IsStarted() const { return started_; }
    void Tick();
    // Runs as many ticks as the elapsed time asks for, keeping the remainder for next time.
    // Returns the number of ticks run.
    int Advance(Fixed elapsed);
    int Advance(double elapsedSeconds);
    // The time handed to Advance that has not made up a whole tick yet.
    Fixed Remainder() const { return accumulator_; }

    // Called at the start of every input collection, before the locally controlled objects'
    // input calls; the record starts each tick empty.
    void SetInputProvider(InputProvider provider) { inputProvider_ = std::move(provider); }
    const InputRecord& Input() const { return input_; }

    Fixed TickLength() const { return tickLength_; }
    void SetTickLength(Fixed tickLength) { tickLength_ = tickLength; }
    FixedVec2 Gravity() const { return world_.Settings().gravity; }
    void SetGravity(FixedVec2 gravity) { world_.Settings().gravity = gravity; }
    // Ticks run so far; the start call happens at tick 0 and the first tick is tick 1.
    std::uint64_t TickNumber() const { return tick_; }
    Fixed Time() const;

    // The checksum of the latest tick over all bodies, transforms and tracked value fields.
    std::uint64_t Checksum() const;
    SimState SaveState() const;
    // Puts bodies, transforms and tracked fields back as they were. Objects, routines and the
    // clock are not rolled back.
    void RestoreState(const SimState& state);
    // The saved state of one of the latest ticks, or null when it is no longer kept.
    const SimState* SavedState(std::uint64_t tick) const;

    void StartRoutine(SimBehaviour& owner, SimRoutine routine);
    std::size_t RoutineCount() const;

    PhysicsWorld& World() { return world_; }
    const PhysicsWorld& World() const { return world_; }
    StateTracker& Tracker() { return tracker_; }

    SimBehaviour* Find(std::uint32_t id) const;
    SimBehaviour* FindByName(std::string_view name) const;
    template <typename T>
    T* FindObjectOfType() const {
        for (const Entry& entry : objects_) {
            if (entry.object != nullptr && !entry.object->removed_) {
                if (auto* found = dynamic_cast<T*>(entry.object)) {
                    return found;
                }
            }
        }
        return nullptr;
    }
    std::size_t ObjectCount() const;

  private:
    friend class SimBehaviour;

    struct Entry {
        SimBehaviour* object = nullptr;  // null once an attached object was destroyed
        std::unique_ptr<SimBehaviour> owned;
    };
    struct Routine {
        SimRoutine::Handle handle;
        std::uint32_t owner = 0;
        std::uint64_t wakeTick = 0;
        bool finished = false;
    };

    void Bind(SimBehaviour& object, ObjectDef def);
    void Release(SimBehaviour& object);
    void Forget(SimBehaviour& object);
    template <typename Call>
    void ForEachLive(Call call);
    template <typename Call>
    void ForEachOf(const std::vector<SimBehaviour*>& list, Call call);
    void DispatchTriggers();
    void RunRoutines();
    void Resume(std::size_t index);
    void CompactRoutines();
    // Called after every walk of a tick; most ticks nothing leaves and no routine ends.
    void FlushRemovals() {
        if (!pendingRemoval_.empty() || hasDetachedEntries_ || routinesFinished_) {
            FlushPendingRemovals();
        }
    }
    void FlushPendingRemovals();
    void Enlist(SimBehaviour& object);
    std::uint64_t TicksFor(Fixed seconds) const;
    // Writes the tick's state down for the checksum, which is hashed from it when first asked
    // for: most ticks of a match are never asked about.
    void WriteDownState();
    void WriteDownObjects();
    void CaptureState(SimState& state) const;
    void RecordTick();

    SimulationConfig config_;
    Fixed tickLength_;
    PhysicsWorld world_;
    StateTracker tracker_;
    InputRecord input_;
    InputProvider inputProvider_;
    std::vector<Entry> objects_;  // in the order they were added
    // The objects of objects_ a tick may have to call, in the same order: those locally
    // controlled or whose tick is their own. Null where one has left.
    std::vector<SimBehaviour*> callees_;
    // The locally controlled ones among them, which take the tick's input, in the same order.
    std::vector<SimBehaviour*> inputTakers_;
    // An object has left callees_ or inputTakers_ (null in its place) or found to keep the
    // do-nothing tick (which says so here) since they were last compacted.
    bool calleesLeft_ = false;
    std::vector<SimBehaviour*> byId_;            // id -> object
    std::vector<SimBehaviour*> pendingRemoval_;  // in the order asked for
    std::vector<Routine> routines_;
    // Some routine of routines_ has finished since the last compaction.
    bool routinesFinished_ = false;
    // No routine wakes before this tick.
    std::uint64_t soonestWake_ = 0;
    std::vector<TriggerEvent> triggerEntries_;
    std::vector<SimState> history_;  // ring of the latest ticks
    StateHash checksumHash_;         // the state of the tick, written down to be hashed
    // Where the objects' part of it starts and how long it is: kept in place while no
    // transform of theirs is edited and it starts at the same place.
    std::size_t objectWordsAt_ = 0;
    std::size_t objectWordsSize_ = 0;
    std::uint64_t transformEdits_ = 0;
    std::uint64_t objectWordsEdits_ = ~std::uint64_t{0};
    std::uint32_t nextId_ = 1;
    std::uint64_t tick_ = 0;
    mutable std::uint64_t checksum_ = 0;
    mutable bool checksumKnown_ = true;
    Fixed accumulator_;
    bool started_ = false;
    bool hasDetachedEntries_ = false;
};

}  // namespace sim
