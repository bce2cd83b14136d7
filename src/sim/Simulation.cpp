/*
 * Runs a fixed-step simulation: elapsed time is collected and spent in whole ticks, and a tick
 * gathers input, calls the objects, resumes waiting routines, steps the physics, reports trigger
 * entries and records the state. Removal has two stages: an object is first marked and skipped,
 * then released between walks, so the lists keep their indices while object code runs. Routines
 * and trigger entries name objects by id and look them up when needed. A shared edit counter tells
 * the checksum code when the objects' data must be written again.
 */
#include "sim/Simulation.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "sim/StateHash.hpp"

namespace sim {

namespace {

constexpr const char* kLocalPlayerName = "player(Clone)";

// False from the moment Remove marks an object, although its pointer stays usable until it is
// released.
bool IsLive(const SimBehaviour* object) {
    return object != nullptr && object->IsInSimulation();
}

}  // namespace

Simulation::Simulation(SimulationConfig config)
    : config_(std::move(config)), tickLength_(config_.tickLength), world_(config_.physics) {
    // Slots are allocated once and reused as a ring; a length of zero turns the history off.
    history_.resize(config_.stateHistoryLength);
}

Simulation::~Simulation() {
    // Coroutine frames go first, while the objects that their local variables may refer to still
    // exist; the members are destroyed only after this body has run.
    for (Routine& routine : routines_) {
        if (routine.handle) {
            routine.handle.destroy();
        }
    }
    // Objects owned elsewhere must not call back into a simulation that is going away.
    for (Entry& entry : objects_) {
        if (entry.object != nullptr) {
            entry.object->sim_ = nullptr;
            entry.object->transform_.edits_ = nullptr;
        }
    }
}

SimBehaviour& Simulation::Add(std::unique_ptr<SimBehaviour> object, ObjectDef def) {
    if (object == nullptr) {
        throw std::invalid_argument("Simulation::Add needs an object");
    }
    SimBehaviour& added = *object;
    Bind(added, std::move(def));
    added.owned_ = true;
    objects_.push_back({&added, std::move(object)});
    Enlist(added);
    return added;
}

// The entry's owning pointer stays null, so the caller keeps ownership and the object's destructor
// takes it out through Forget.
void Simulation::Attach(SimBehaviour& object, ObjectDef def) {
    Bind(object, std::move(def));
    objects_.push_back({&object, nullptr});
    Enlist(object);
}

void Simulation::Enlist(SimBehaviour& object) {
    // Every object starts on the tick list, because only a first call shows whether it keeps the
    // default SimulateTick.
    callees_.push_back(&object);
    if (object.locallyControlled_) {
        inputTakers_.push_back(&object);
    }
}

void Simulation::Bind(SimBehaviour& object, ObjectDef def) {
    if (object.sim_ != nullptr) {
        throw std::logic_error("object '" + object.name_ + "' is already in a simulation");
    }
    object.sim_ = this;
    object.id_ = nextId_++;
    object.name_ = std::move(def.name);
    object.tag_ = std::move(def.tag);
    object.locallyControlled_ = def.locallyControlled;
    object.removed_ = false;
    object.transform_.world_ = &world_;
    object.transform_.position_ = def.position;
    object.transform_.scale_ = def.scale;
    object.transform_.edits_ = &transformEdits_;
    // The count makes the next WriteDownState write the objects' words again, now with this object
    // among them.
    ++transformEdits_;
    world_.MarkMoved();
    if (def.body) {
        BodyDef body = *def.body;
        // The definition's position wins over any position set in the body definition, so body and
        // transform start at the same place.
        body.position = def.position;
        const BodyId id = world_.CreateBody(body, object.id_);
        object.body_.world_ = &world_;
        object.body_.id_ = id;
        object.transform_.body_ = id;
    }
    for (const StaticShapeDef& shape : def.shapes) {
        object.shapes_.push_back(world_.CreateStaticShape(shape, def.position, object.id_));
    }
    // Ids only grow and are not reused, so the table gains slots and never loses any: id 5 makes
    // it six long. A released object's slot stays null for good.
    byId_.resize(object.id_ + 1, nullptr);
    byId_[object.id_] = &object;
}

void Simulation::Remove(SimBehaviour& object) {
    if (object.sim_ != this || object.removed_) {
        return;
    }
    // From here on walks skip the object, but its body, routines and list entries stay until the
    // removals are flushed. A second call returns above, so an object is queued only once.
    object.removed_ = true;
    ++transformEdits_;
    pendingRemoval_.push_back(&object);
}

// Detaches the object from everything that refers to it without shrinking any list, since a walk
// may be under way when an attached object is destroyed. Owned objects stay alive in their entry
// until FlushPendingRemovals erases it.
void Simulation::Release(SimBehaviour& object) {
    for (Routine& routine : routines_) {
        if (routine.owner == object.id_) {
            // Only marked: the routine may be the one running now, and a coroutine may be
            // destroyed only while it is suspended.
            routine.finished = true;
            routinesFinished_ = true;
        }
    }
    tracker_.RemoveOwner(object.id_);
    // The transform keeps the body's last position for anyone still reading it.
    object.transform_.position_ = object.transform_.Position();
    world_.DestroyBody(object.body_.id_);
    for (const ShapeId shape : object.shapes_) {
        world_.DestroyShape(shape);
    }
    object.shapes_.clear();
    object.transform_.world_ = nullptr;
    object.transform_.edits_ = nullptr;
    ++transformEdits_;
    object.transform_.body_ = {};
    object.body_.world_ = nullptr;
    byId_[object.id_] = nullptr;
    for (Entry& entry : objects_) {
        if (entry.object == &object) {
            entry.object = nullptr;
        }
    }
    std::replace(callees_.begin(), callees_.end(), &object, static_cast<SimBehaviour*>(nullptr));
    std::replace(inputTakers_.begin(), inputTakers_.end(), &object,
                 static_cast<SimBehaviour*>(nullptr));
    calleesLeft_ = true;
    // With this null, the destructor of an owned object no longer calls Forget when its entry is
    // erased.
    object.sim_ = nullptr;
    object.removed_ = true;
    hasDetachedEntries_ = true;
}

void Simulation::Forget(SimBehaviour& object) {
    // The object is being destroyed, so a pointer left in the queue would dangle at the next
    // flush.
    std::erase(pendingRemoval_, &object);
    Release(object);
}

void Simulation::FlushPendingRemovals() {
    while (!pendingRemoval_.empty()) {
        // The queue is moved out first so that the loop never walks a vector that is growing;
        // anything queued meanwhile is taken by the next round.
        const std::vector<SimBehaviour*> removing = std::move(pendingRemoval_);
        pendingRemoval_.clear();
        for (SimBehaviour* object : removing) {
            Release(*object);
        }
    }
    if (hasDetachedEntries_) {
        hasDetachedEntries_ = false;
        // Owned objects are destroyed here, after they have left every list.
        std::erase_if(objects_, [](const Entry& entry) { return entry.object == nullptr; });
    }
    CompactRoutines();
}

template <typename Call>
void Simulation::ForEachLive(Call call) {
    // Objects added during the walk wait for the next one; removed ones are skipped.
    const std::size_t count = objects_.size();
    // Goes by index, because a call may add objects and reallocate the vector, which would
    // invalidate iterators.
    for (std::size_t i = 0; i < count; ++i) {
        SimBehaviour* object = objects_[i].object;
        if (IsLive(object)) {
            call(*object);
        }
    }
}

template <typename Call>
void Simulation::ForEachOf(const std::vector<SimBehaviour*>& list, Call call) {
    // As ForEachLive, over one of the lists of objects a tick may have to call.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        SimBehaviour* object = list[i];
        if (IsLive(object)) {
            call(*object);
        }
    }
}

void Simulation::Start() {
    if (started_) {
        return;
    }
    // Set before any object is called, so a nested Start, Tick or Advance does not begin the setup
    // again.
    started_ = true;
    ForEachLive([](SimBehaviour& object) { object.SimulateSetup(); });
    if (config_.playerTemplate) {
        ObjectDef def;
        def.name = kLocalPlayerName;
        def.locallyControlled = true;
        SimBehaviour& player = config_.playerTemplate(*this, std::move(def));
        player.name_ = kLocalPlayerName;
        // A template may have made it from a definition of its own.
        if (!std::exchange(player.locallyControlled_, true) && player.sim_ == this) {
            inputTakers_.push_back(&player);
        }
        // The setup walk is already over, so the player is set up separately.
        if (IsLive(&player)) {
            player.SimulateSetup();
        }
    }
    FlushRemovals();
    RecordTick();
}

void Simulation::Tick() {
    if (!started_) {
        Start();
    }
    FlushRemovals();
    // Counted up before anything runs, so input, routines and the recorded state of this tick all
    // see the same number.
    ++tick_;

    // The provider fills an empty record first, then locally controlled objects may change it;
    // every object ticked afterwards reads the result.
    input_.Clear();
    if (inputProvider_) {
        inputProvider_(input_);
    }
    ForEachOf(inputTakers_, [this](SimBehaviour& object) { object.SimulateInput(input_); });
    FlushRemovals();

    ForEachOf(callees_, [](SimBehaviour& object) {
        if (!object.keepsDefaultTick_) {
            object.SimulateTick();
        }
    });
    // Those found to keep the do-nothing tick, and not taking input, leave the lists.
    if (calleesLeft_) {
        // Entries are erased only here, after the walks over both lists have ended. The flag was
        // raised by a default SimulateTick or by a release, which leaves null entries behind.
        calleesLeft_ = false;
        std::erase_if(callees_, [](const SimBehaviour* object) {
            return object == nullptr || (object->keepsDefaultTick_ && !object->locallyControlled_);
        });
        std::erase(inputTakers_, nullptr);
    }
    FlushRemovals();

    RunRoutines();
    FlushRemovals();

    triggerEntries_.clear();
    // Physics runs after objects and routines, so what they set this tick acts in this step.
    // Trigger entries are only collected here and reported once the step is over, when handlers
    // may change the world.
    world_.Step(tickLength_, triggerEntries_);
    DispatchTriggers();
    FlushRemovals();

    RecordTick();
}

int Simulation::Advance(Fixed elapsed) {
    if (!started_) {
        Start();
    }
    // A tick length of zero or less would keep the loop below from ever ending.
    if (tickLength_ <= Fixed(0)) {
        return 0;
    }
    if (elapsed > Fixed(0)) {
        accumulator_ += elapsed;
    }
    int ran = 0;
    // With a tick of 10 raw units and 25 collected, two ticks run and 5 units wait for the next
    // call.
    while (accumulator_ >= tickLength_) {
        if (config_.maxTicksPerAdvance > 0 && ran >= config_.maxTicksPerAdvance) {
            // Too far behind: drop the backlog rather than trying to catch up all at once.
            accumulator_ = Fixed::FromRaw(accumulator_.Raw() % tickLength_.Raw());
            break;
        }
        Tick();
        accumulator_ -= tickLength_;
        ++ran;
    }
    return ran;
}

int Simulation::Advance(double elapsedSeconds) {
    return Advance(Fixed::FromDouble(elapsedSeconds));
}

Fixed Simulation::Time() const {
    // Follows from the tick count alone, so time still waiting in the accumulator is not included.
    return tickLength_ * Fixed(static_cast<std::int64_t>(tick_));
}

void Simulation::DispatchTriggers() {
    for (const TriggerEvent& entry : triggerEntries_) {
        SimBehaviour* trigger = Find(entry.triggerOwner);
        SimBehaviour* other = Find(entry.otherOwner);
        if (!IsLive(trigger) || !IsLive(other)) {
            continue;
        }
        other->OnTriggerEnter(*trigger);
        // The first handler may have removed either object, so both are checked again before the
        // second call.
        if (IsLive(trigger) && IsLive(other)) {
            trigger->OnTriggerEnter(*other);
        }
    }
}

void Simulation::StartRoutine(SimBehaviour& owner, SimRoutine routine) {
    if (owner.sim_ != this || owner.removed_) {
        return;
    }
    const SimRoutine::Handle handle = routine.Release();
    if (!handle) {
        return;
    }
    // Listed before it first runs, so that a routine started from inside it gets a later entry and
    // Resume finds both by index.
    routines_.push_back({handle, owner.id_, 0, false});
    Resume(routines_.size() - 1);
}

void Simulation::Resume(std::size_t index) {
    const SimRoutine::Handle handle = routines_[index].handle;
    handle.resume();
    // The list may have grown while the routine ran, so look the entry up again.
    Routine& routine = routines_[index];
    // The frame is suspended at its end rather than destroyed, so the promise can still be read.
    // The entry is marked finished before the throw, so the failed routine is never resumed again.
    if (handle.promise().error) {
        routine.finished = true;
        routinesFinished_ = true;
        std::rethrow_exception(handle.promise().error);
    }
    if (handle.done()) {
        routine.finished = true;
        routinesFinished_ = true;
    } else {
        // TicksFor gives at least 1, so a routine never wakes twice in one tick.
        routine.wakeTick = tick_ + TicksFor(handle.promise().wait);
        soonestWake_ = std::min(soonestWake_, routine.wakeTick);
    }
}

void Simulation::RunRoutines() {
    // Most ticks no routine wakes: the soonest wake is noted as the routines go to wait.
    if (tick_ < soonestWake_) {
        return;
    }
    // Routines started during this walk have already run to their first wait, so they are left
    // out.
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Routine& routine = routines_[i];
        if (!routine.finished && routine.wakeTick <= tick_ && IsLive(Find(routine.owner))) {
            Resume(i);
        }
    }
    // Resume only ever lowers this value, so it is rebuilt from the highest possible one. With no
    // routine waiting it stays there and later ticks return at once.
    soonestWake_ = ~std::uint64_t{0};
    for (const Routine& routine : routines_) {
        if (!routine.finished) {
            soonestWake_ = std::min(soonestWake_, routine.wakeTick);
        }
    }
}

// Must not run while a routine is being resumed or the list is walked, as it destroys frames and
// shifts indices.
void Simulation::CompactRoutines() {
    // Called after every walk of a tick; most ticks no routine ends.
    if (!routinesFinished_) {
        return;
    }
    routinesFinished_ = false;
    for (Routine& routine : routines_) {
        if (routine.finished && routine.handle) {
            routine.handle.destroy();
            routine.handle = {};
        }
    }
    std::erase_if(routines_, [](const Routine& routine) { return routine.finished; });
}

std::size_t Simulation::RoutineCount() const {
    return static_cast<std::size_t>(std::count_if(routines_.begin(), routines_.end(),
                                                  [](const Routine& r) { return !r.finished; }));
}

std::uint64_t Simulation::TicksFor(Fixed seconds) const {
    // Rounded to the nearest whole tick, so that waits written in seconds land on the tick a
    // designer expects even though 0.02 has no exact fixed-point form.
    const wide::Int128 tick = tickLength_.Raw();
    // Both sides are doubled so that half a tick needs no fraction, and 128 bits keep the doubling
    // from overflowing. With a tick of 10, a wait of 24 gives 58 / 20 = 2 and 25 gives 60 / 20 =
    // 3; a zero or negative wait becomes 1.
    const wide::Int128 ticks = (2 * static_cast<wide::Int128>(seconds.Raw()) + tick) / (2 * tick);
    return ticks < 1 ? 1 : static_cast<std::uint64_t>(ticks);
}

// Also returns objects marked for removal but not yet released, so callers that run object code
// check IsLive as well.
SimBehaviour* Simulation::Find(std::uint32_t id) const {
    return id < byId_.size() ? byId_[id] : nullptr;
}

// Searches in the order of adding, so the earliest live object wins when names repeat.
SimBehaviour* Simulation::FindByName(std::string_view name) const {
    for (const Entry& entry : objects_) {
        if (IsLive(entry.object) && entry.object->name_ == name) {
            return entry.object;
        }
    }
    return nullptr;
}

std::size_t Simulation::ObjectCount() const {
    return static_cast<std::size_t>(std::count_if(objects_.begin(), objects_.end(),
                                                  [](const Entry& e) { return IsLive(e.object); }));
}

// Hashes the data last written by WriteDownState, on first request, and keeps the result until the
// next write. Later changes to objects do not show in it.
std::uint64_t Simulation::Checksum() const {
    if (!checksumKnown_) {
        checksum_ = checksumHash_.Value();
        checksumKnown_ = true;
    }
    return checksum_;
}

void Simulation::WriteDownState() {
    StateHash& hash = checksumHash_;
    hash.Clear();
    world_.HashInto(hash);
    // The objects' words follow the bodies' and stay in place from tick to tick while no
    // transform is edited and the bodies take as many bytes as before.
    if (objectWordsEdits_ != transformEdits_ || objectWordsAt_ != hash.Size()) {
        WriteDownObjects();
    } else {
        hash.KeepWritten(objectWordsSize_);
    }
    tracker_.HashInto(hash);
    checksumKnown_ = false;
}

void Simulation::WriteDownObjects() {
    // Most ticks move none of those that have no body.
    constexpr std::size_t kMostWordsPerObject = 6;
    StateHash& hash = checksumHash_;
    objectWordsAt_ = hash.Size();
    unsigned char* const start =
        hash.Room(objects_.size() * kMostWordsPerObject * sizeof(std::uint64_t));
    unsigned char* at = start;
    const auto put = [&at](Fixed value) {
        at = StateHash::Put(at, static_cast<std::uint64_t>(value.Raw()));
    };
    for (const Entry& entry : objects_) {
        const SimBehaviour* object = entry.object;
        if (!IsLive(object)) {
            continue;
        }
        at = StateHash::Put(at, object->id_);
        // An object with a body writes four words and no position, so a moving body alone does not
        // force these words to be rewritten.
        if (!object->body_.id_.Valid()) {
            put(object->transform_.position_.x);
            put(object->transform_.position_.y);
        }
        put(object->transform_.scale_.x);
        put(object->transform_.scale_.y);
        put(object->transform_.scale_.z);
    }
    hash.KeepUpTo(at);
    objectWordsSize_ = static_cast<std::size_t>(at - start);
    objectWordsEdits_ = transformEdits_;
}

// Refills the vectors it is given, so a history slot can reuse its memory. The written-down data
// must be current, as the checksum comes from it.
void Simulation::CaptureState(SimState& state) const {
    state.tick = tick_;
    state.checksum = Checksum();
    world_.SaveBodies(state.bodies);
    state.transforms.clear();
    for (const Entry& entry : objects_) {
        if (IsLive(entry.object)) {
            const BodyTransform& t = entry.object->transform_;
            state.transforms.push_back({entry.object->id_, t.position_, t.scale_});
        }
    }
    tracker_.Save(state.fields, state.fieldBytes);
}

void Simulation::RecordTick() {
    // Done even without a history, because Checksum depends on it.
    WriteDownState();
    if (!history_.empty()) {
        // With 60 slots, tick 130 goes to slot 10 and replaces tick 70.
        CaptureState(history_[tick_ % history_.size()]);
    }
}

SimState Simulation::SaveState() const {
    SimState state;
    CaptureState(state);
    return state;
}

void Simulation::RestoreState(const SimState& state) {
    world_.RestoreBodies(state.bodies);
    for (const TransformState& saved : state.transforms) {
        // Objects released since the save are skipped; as ids are not reused, a saved id cannot
        // reach a different object.
        if (SimBehaviour* object = Find(saved.object)) {
            object->transform_.position_ = saved.position;
            object->transform_.scale_ = saved.scale;
        }
    }
    ++transformEdits_;
    tracker_.Restore(state.fields, state.fieldBytes);
    // Brings the checksum in line with the restored values, which needs the raised edit count
    // above.
    WriteDownState();
}

const SimState* Simulation::SavedState(std::uint64_t tick) const {
    // The test for a future tick comes before the subtraction, which would wrap around otherwise.
    // With 60 slots at tick 130, ticks 71 to 130 are available and 70 is already replaced. The
    // returned slot is overwritten in turn as ticks go on.
    if (!started_ || history_.empty() || tick > tick_ || tick_ - tick >= history_.size()) {
        return nullptr;
    }
    return &history_[tick % history_.size()];
}

}  // namespace sim
