/*
 * Runs small scenes of scripted objects through a deterministic simulation and checks the order of
 * calls, the waits of coroutine routines, the removal of objects, saved states and checksums. Most
 * scenes follow one pattern: objects are created, Start runs their setup, Tick moves the scene on,
 * and then a log or a list of tick numbers is compared with an exact expectation. The expected
 * numbers rest on a tick of 0.02 s, so 0.1 s is 5 ticks and 3 s is 150. Objects keep references to
 * logs and variables of the test body, which are declared before the simulation so that they
 * outlive it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "sim/Simulation.hpp"
#include "sim/WaitSim.hpp"

namespace {

using sim::BodyDef;
using sim::Fixed;
using sim::FixedVec2;
using sim::InputRecord;
using sim::ObjectDef;
using sim::SimBehaviour;
using sim::SimRoutine;
using sim::Simulation;
using sim::SimulationConfig;
using sim::StaticShapeDef;
using sim::WaitSim;

using Log = std::vector<std::string>;

// Writes every call it receives into a shared log.
class Recorder : public SimBehaviour {
  public:
    // Keeps a reference, not a copy, so several objects append to one list and their relative
    // order can be compared.
    explicit Recorder(Log& log) : log_(log) {}

    void SimulateSetup() override { log_.push_back(Name() + " setup"); }
    void SimulateInput(InputRecord& input) override {
        log_.push_back(Name() + " input");
        // Writes to the record as well as logging, so the call does what a real controlled object
        // would do with its input.
        input.SetFixed(0, Fixed(1));
    }
    void SimulateTick() override { log_.push_back(Name() + " tick"); }
    void OnTriggerEnter(SimBehaviour& other) override {
        // The tag and name are those of the other object. When two recorders touch, the log
        // therefore shows which side received which call.
        log_.push_back(Name() + " entered by " + other.Tag() + "/" + other.Name());
    }

  protected:
    Log& log_;
};

ObjectDef Named(std::string name, std::string tag = "Untagged") {
    ObjectDef def;
    def.name = std::move(name);
    def.tag = std::move(tag);
    return def;
}

// The tag is fixed to Ball, which is what the other side of a trigger contact logs. Velocity
// defaults to zero, so a body made without one starts at rest.
ObjectDef WithBody(std::string name, FixedVec2 position, FixedVec2 velocity = {}) {
    ObjectDef def = Named(std::move(name), "Ball");
    def.position = position;
    BodyDef body;
    body.velocity = velocity;
    def.body = body;
    return def;
}

// The returned config holds a reference to the log inside its lambda, so the log must live as long
// as any simulation built from it.
SimulationConfig WithPlayer(Log& log) {
    SimulationConfig config;
    // The simulation calls this to make the local player. Only the tag is changed here and the
    // rest of the definition is passed on. The behaviour must be created in the simulation that is
    // handed in, since a reference to it is returned.
    config.playerTemplate = [&log](Simulation& simulation, ObjectDef def) -> SimBehaviour& {
        def.tag = "Player";
        return simulation.Create<Recorder>(std::move(def), log);
    };
    return config;
}

TEST(SimulationTest, StartReachesSceneObjectsThenTheLocalPlayer) {
    Log log;
    Simulation simulation(WithPlayer(log));
    simulation.Create<Recorder>(Named("manager"), log);
    simulation.Create<Recorder>(Named("bot"), log);
    simulation.Start();
    // A second Start must do nothing: the expected log holds one setup line per object, and a
    // repeated setup or a second player would add more.
    simulation.Start();
    EXPECT_EQ(log, (Log{"manager setup", "bot setup", "player(Clone) setup"}));
    // An assertion that stops the test, because the next line dereferences the result.
    ASSERT_NE(simulation.FindByName("player(Clone)"), nullptr);
    EXPECT_EQ(simulation.FindByName("player(Clone)")->Tag(), "Player");
    // Setup runs at tick 0. Starting does not count as a tick.
    EXPECT_EQ(simulation.TickNumber(), 0U);
}

// Logs its tick and starts a routine that logs when it runs, so the phases can be told apart.
class Sequencer : public Recorder {
  public:
    using Recorder::Recorder;

    // Replaces the recorder's setup without calling it, so this class logs no setup line. The
    // routine belongs to this object and uses its members after each wait.
    void SimulateSetup() override { StartRoutine(Steps()); }
    void SimulateTick() override { log_.push_back("tick " + std::to_string(Sim().TickNumber())); }

  private:
    SimRoutine Steps() {
        // A zero wait still suspends, until the routine phase of the next tick. Without it the
        // line below would run during setup, at tick 0, and the log would say nothing about where
        // routines stand within a tick.
        co_await WaitSim{Fixed(0)};
        log_.push_back("routine at " + std::to_string(Sim().TickNumber()));
    }
};

TEST(SimulationTest, EachTickCollectsInputThenTicksThenRoutinesThenPhysics) {
    Log log;
    Simulation simulation(WithPlayer(log));
    ObjectDef goal = Named("goal", "GoalRight");
    StaticShapeDef mouth = StaticShapeDef::Box({}, {Fixed(1), Fixed(1)});
    // As a trigger the shape reports the ball's entry through OnTriggerEnter.
    mouth.isTrigger = true;
    goal.shapes.push_back(mouth);
    simulation.Create<Recorder>(std::move(goal), log);
    simulation.Create<Sequencer>(Named("sequencer"), log);
    // At 50 units per second and 0.02 s per tick the ball covers about one unit in the first tick,
    // from -2 to about -1, which brings it into the trigger at once. The contact calls therefore
    // land in the single tick that is checked.
    simulation.Create<Recorder>(WithBody("ball", {Fixed(-2), Fixed(0)}, {Fixed(50), Fixed(0)}),
                                log);
    simulation.Start();
    // Drops the setup lines, so the expectation below covers exactly one tick.
    log.clear();
    simulation.Tick();
    // The player ticks last because Start creates it after the scene objects. The routine runs
    // after all the tick calls, not right after its own object's, and both sides of the contact
    // are told once physics has run.
    EXPECT_EQ(log,
              (Log{"player(Clone) input", "goal tick", "tick 1", "ball tick", "player(Clone) tick",
                   "routine at 1", "ball entered by GoalRight/goal", "goal entered by Ball/ball"}));
}

// Input goes to the locally controlled objects only, in the order they joined: one that joined
// controlled, the player even when its template made it from a definition of its own, and none
// once it has left.
TEST(SimulationTest, InputReachesEveryLocallyControlledObjectUntilItLeaves) {
    Log log;
    SimulationConfig config;
    // Ignores the definition it is given. The log still shows player(Clone), so the simulation
    // names the player and marks it as controlled after the template returns.
    config.playerTemplate = [&log](Simulation& simulation, ObjectDef) -> SimBehaviour& {
        return simulation.Create<Recorder>(Named("own definition"), log);
    };
    Simulation simulation(std::move(config));
    ObjectDef steered = Named("steered");
    // Set before creation, so the object is already controlled when it joins and comes ahead of
    // the player in the input order.
    steered.locallyControlled = true;
    auto& first = simulation.Create<Recorder>(std::move(steered), log);
    simulation.Create<Recorder>(Named("bot"), log);
    simulation.Start();
    log.clear();
    simulation.Tick();
    EXPECT_EQ(log, (Log{"steered input", "player(Clone) input", "steered tick", "bot tick",
                        "player(Clone) tick"}));
    first.Destroy();
    // This tick lets the removal take effect. Its log lines are thrown away, and the next tick is
    // the one compared.
    simulation.Tick();
    log.clear();
    simulation.Tick();
    EXPECT_EQ(log, (Log{"player(Clone) input", "bot tick", "player(Clone) tick"}));
}

// Reads back what the tick's input record holds.
class InputReader : public SimBehaviour {
  public:
    void SimulateInput(InputRecord& input) override {
        // The tick number is already 1 while the first tick collects input. In tick 2 nothing is
        // written, so leftovers from tick 1 would show up in the second entry of seen.
        if (Sim().TickNumber() == 1) {
            input.SetFixed(1, Fixed(-1));
            input.SetByte(3, 1);
        }
    }
    void SimulateTick() override {
        // Slot 3 is read both as a byte and as a Fixed, to show that a slot written as one kind
        // reads zero as the other.
        seen.push_back(
            {Input().GetFixed(0), Input().GetFixed(1), Input().GetByte(3), Input().GetFixed(3)});
    }
    struct Seen {
        Fixed provided, horizontal;
        std::uint8_t shoot;
        Fixed shootAsFixed;
    };
    std::vector<Seen> seen;
};

TEST(SimulationTest, InputSlotsReadZeroUnlessWrittenThisTick) {
    SimulationConfig config;
    InputReader* reader = nullptr;
    // Captures the pointer by reference, because the player does not exist yet when the config is
    // built.
    config.playerTemplate = [&reader](Simulation& simulation, ObjectDef def) -> SimBehaviour& {
        reader = &simulation.Create<InputReader>(std::move(def));
        return *reader;
    };
    Simulation simulation(std::move(config));
    int provided = 0;
    simulation.SetInputProvider([&provided](InputRecord& input) {
        // Writes on its first call only, so slot 0 must fall back to zero in the second tick.
        if (++provided == 1) {
            input.SetFixed(0, Fixed::FromFloat(0.5F));
        }
    });
    // Start is not called here: the first Tick has to start the simulation and create the player,
    // or reader would still be null below.
    simulation.Tick();
    simulation.Tick();
    ASSERT_EQ(reader->seen.size(), 2U);
    EXPECT_EQ(reader->seen[0].provided, Fixed::FromFloat(0.5F));
    EXPECT_EQ(reader->seen[0].horizontal, Fixed(-1));
    EXPECT_EQ(reader->seen[0].shoot, 1);
    EXPECT_EQ(reader->seen[0].shootAsFixed, Fixed(0));  // a byte slot is not a Fixed
    EXPECT_EQ(reader->seen[1].provided, Fixed(0));
    EXPECT_EQ(reader->seen[1].horizontal, Fixed(0));
    EXPECT_EQ(reader->seen[1].shoot, 0);
}

// A kick-off-like sequence: 0.1 s, then 3 s, noting the tick of each step.
class Countdown : public SimBehaviour {
  public:
    void SimulateSetup() override { StartRoutine(Run()); }
    std::vector<std::uint64_t> marks;

  private:
    SimRoutine Run() {
        // Runs before any wait, while the routine is being started in setup, so the first mark is
        // 0.
        marks.push_back(Sim().TickNumber());
        co_await WaitSim{Fixed::FromFloat(0.1F)};
        marks.push_back(Sim().TickNumber());
        co_await WaitSim{Fixed(3)};
        marks.push_back(Sim().TickNumber());
        co_await WaitSim{Fixed(3)};
        marks.push_back(Sim().TickNumber());
    }
};

TEST(SimulationTest, RoutinesWaitWholeTicksOfSimulatedTime) {
    Simulation simulation;
    auto& countdown = simulation.Create<Countdown>(Named("countdown"));
    simulation.Start();
    for (int i = 0; i < 400; ++i) {
        simulation.Tick();
    }
    // 0.1 s is 5 ticks and 3 s is 150, which gives 0, 0 + 5 = 5, 5 + 150 = 155 and 155 + 150 =
    // 305. The 400 ticks go past the last mark, so the routine has ended and the count is zero.
    EXPECT_EQ(countdown.marks, (std::vector<std::uint64_t>{0, 5, 155, 305}));
    EXPECT_EQ(simulation.RoutineCount(), 0U);
}

// Starts a routine from its tick, outside the routines' own walk, while others wait long.
class LateStarter : public SimBehaviour {
  public:
    void SimulateTick() override {
        if (Sim().TickNumber() == 10) {
            StartRoutine(Mark());
        }
    }
    std::vector<std::uint64_t> marks;

  private:
    SimRoutine Mark() {
        // The routine starts in the tick phase of tick 10, and the zero wait carries it to tick
        // 11, not to the routine phase of tick 10.
        co_await WaitSim{Fixed(0)};
        marks.push_back(Sim().TickNumber());
        co_await WaitSim{Fixed::FromFloat(0.1F)};
        marks.push_back(Sim().TickNumber());
    }
};

TEST(SimulationTest, ARoutineStartedInATickWakesOnTimeWhileOthersWaitLonger) {
    Simulation simulation;
    auto& countdown = simulation.Create<Countdown>(Named("countdown"));
    auto& late = simulation.Create<LateStarter>(Named("late"));
    simulation.Start();
    for (int i = 0; i < 200; ++i) {
        simulation.Tick();
    }
    // When the late routine starts at tick 10, the countdown is in its wait from 5 to 155. The new
    // one must still wake first: at 11, then at 11 + 5 = 16.
    EXPECT_EQ(late.marks, (std::vector<std::uint64_t>{11, 16}));
    EXPECT_EQ(countdown.marks, (std::vector<std::uint64_t>{0, 5, 155}));
}

// Holds a token in its routine, which lets it go only when the routine's frame is freed.
class TokenHolder : public SimBehaviour {
  public:
    explicit TokenHolder(std::shared_ptr<int> token) : token_(std::move(token)) {}
    void SimulateSetup() override {
        // Moves the token on, so the object keeps no share of it and the routine's frame becomes
        // its only holder besides the test.
        StartRoutine(Hold(std::move(token_), 1));
        StartRoutine(Wait());
    }

  private:
    // The token is taken by value because a coroutine copies or moves its parameters into its
    // frame. The share then lives exactly as long as the frame.
    SimRoutine Hold(std::shared_ptr<int> token, int ticks) {
        for (int i = 0; i < ticks; ++i) {
            co_await WaitSim{Fixed(0)};
        }
        ++*token;
    }
    // 100 s is 5000 ticks, so this routine is still waiting when the test ends. It shows that
    // freeing the finished routine leaves its neighbour alone.
    SimRoutine Wait() { co_await WaitSim{Fixed(100)}; }
    std::shared_ptr<int> token_;
};

TEST(SimulationTest, AFinishedRoutineIsFreedInTheTickItEnds) {
    Simulation simulation;
    auto token = std::make_shared<int>(0);
    simulation.Create<TokenHolder>(Named("holder"), token);
    simulation.Start();
    simulation.Tick();
    simulation.Tick();
    ASSERT_EQ(*token, 1) << "the routine ran to its end";
    // The one share left is the local variable above.
    EXPECT_EQ(token.use_count(), 1) << "its frame, and the token it held, are gone";
    EXPECT_EQ(simulation.RoutineCount(), 1U);
}

TEST(SimulationTest, RoutinesEndWithTheirObject) {
    Simulation simulation;
    auto& countdown = simulation.Create<Countdown>(Named("countdown"));
    simulation.Start();
    for (int i = 0; i < 10; ++i) {
        simulation.Tick();
    }
    // After 10 ticks the routine is in the middle of its 150 tick wait. It must be dropped with
    // its object, since resuming it would touch members of an object that is gone.
    countdown.Destroy();
    simulation.Tick();
    EXPECT_EQ(simulation.RoutineCount(), 0U);
    EXPECT_EQ(simulation.ObjectCount(), 0U);
}

// Removes another object from inside its own tick call.
class Remover : public SimBehaviour {
  public:
    // Takes the pointer itself by reference, so the test can fill in the target after this object
    // has been created.
    explicit Remover(SimBehaviour*& target) : target_(target) {}
    void SimulateTick() override {
        if (target_ != nullptr) {
            target_->Destroy();
            // Cleared so that later ticks do not call Destroy again through a pointer to an object
            // that may no longer exist.
            target_ = nullptr;
        }
    }

  private:
    SimBehaviour*& target_;
};

TEST(SimulationTest, RemovalWaitsUntilTheWalkIsOver) {
    Log log;
    Simulation simulation;
    SimBehaviour* target = nullptr;
    // Created before the victim because objects tick in the order they joined. The removal then
    // happens while the victim's turn in the same walk is still to come.
    simulation.Create<Remover>(Named("remover"), target);
    auto& victim = simulation.Create<Recorder>(WithBody("victim", {}), log);
    // The id is copied now, since the victim must not be touched after the tick that removes it.
    const sim::BodyId body = victim.Body().Id();
    target = &victim;
    simulation.Start();
    log.clear();
    simulation.Tick();
    // The victim was removed before its turn came: no call, and its body left with it.
    EXPECT_EQ(log, Log{});
    EXPECT_FALSE(simulation.World().Contains(body));
    EXPECT_EQ(simulation.ObjectCount(), 1U);
    EXPECT_EQ(simulation.FindByName("victim"), nullptr);
}

TEST(SimulationTest, AttachedObjectsLeaveWhenDestroyed) {
    Log log;
    Simulation simulation;
    {
        // Lives on the stack and is owned by this block, not by the simulation. Its destructor has
        // to take it out of the simulation.
        Recorder attached(log);
        simulation.Attach(attached, WithBody("attached", {}));
        EXPECT_EQ(simulation.World().BodyCount(), 1U);
    }
    // Checked before any tick: the body leaves during destruction. The tick that follows must then
    // run without reaching for the dead object.
    EXPECT_EQ(simulation.World().BodyCount(), 0U);
    simulation.Tick();
    EXPECT_EQ(simulation.ObjectCount(), 0U);
}

// Holds tracked fields of each kind.
class Tracked : public SimBehaviour {
  public:
    void SimulateSetup() override {
        Track(goals);
        Track(speed);
        Track(canMove);
        Track(goals);  // registering again keeps one entry
        // An address can differ from one run to the next, so it is registered apart from the
        // values: saved and restored, but kept out of the checksum.
        TrackReference(label);
    }
    void SimulateTick() override {
        ++goals;
        // Quarters add up exactly here, so 5 ticks give 5/4 and the test can compare without a
        // tolerance.
        speed += Fixed(1) / Fixed(4);
    }
    int goals = 0;
    Fixed speed;
    bool canMove = true;
    const char* label = nullptr;
};

TEST(SimulationTest, TrackedFieldsAreSavedEveryTickAndRestored) {
    Simulation simulation;
    auto& tracked = simulation.Create<Tracked>(WithBody("tracked", {}, {Fixed(1), Fixed(0)}));
    simulation.Start();
    // Five registrations give four entries, because goals was registered twice.
    EXPECT_EQ(simulation.Tracker().Count(), 4U);
    for (int i = 0; i < 5; ++i) {
        simulation.Tick();
    }
    // A copy taken after tick 5, so later ticks and saves cannot change it.
    const sim::SimState saved = simulation.SaveState();
    const std::uint64_t checksum = simulation.Checksum();
    static const char kText[] = "score";
    tracked.label = kText;
    EXPECT_EQ(simulation.SaveState().checksum, checksum);  // references are not checksummed

    // Moves goals to 6 and speed to 6/4, so the restore has real changes to undo, along with
    // canMove and the label.
    simulation.Tick();
    tracked.canMove = false;
    EXPECT_NE(simulation.Checksum(), checksum);
    simulation.RestoreState(saved);
    EXPECT_EQ(tracked.goals, 5);
    EXPECT_EQ(tracked.speed, Fixed(5) / Fixed(4));
    EXPECT_TRUE(tracked.canMove);
    EXPECT_EQ(tracked.label, nullptr);
    EXPECT_EQ(simulation.Checksum(), checksum);

    // The states of earlier ticks were kept without being asked for, and survive the restore. A
    // tick that was never reached gives null.
    const sim::SimState* third = simulation.SavedState(3);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->tick, 3U);
    EXPECT_EQ(simulation.SavedState(100), nullptr);
}

// The tracker keeps its checksummed fields apart from the rest: after an owner leaves, the hash
// reads exactly the fields still tracked, in the order they were registered.
TEST(SimulationTest, TrackerHashesOnlyTheFieldsStillTracked) {
    const auto hashOf = [](const sim::StateTracker& tracker) {
        sim::StateHash hash;
        tracker.HashInto(hash);
        return hash.Value();
    };
    int goals = 3;
    Fixed speed = Fixed(2);
    bool canMove = true;
    const char* label = nullptr;
    sim::StateTracker tracker;
    // The first argument is the owner. Owners 1 and 2 are interleaved on purpose, so removing
    // owner 1 takes entries from both sides of the one that stays.
    tracker.Track(1, goals);
    tracker.TrackReference(1, label);
    tracker.Track(2, speed);
    tracker.Track(1, canMove);
    tracker.RemoveOwner(1);
    sim::StateTracker speedOnly;
    speedOnly.Track(2, speed);
    EXPECT_EQ(hashOf(tracker), hashOf(speedOnly));
    // The tracker reads the variables at the time of hashing. If it still held either of these
    // two, its hash would now differ from the one that tracks speed alone.
    goals = 4;
    canMove = false;
    EXPECT_EQ(hashOf(tracker), hashOf(speedOnly));

    // The goals variable comes back under a new owner and must be placed after speed, as in the
    // tracker that never had owner 1.
    tracker.Track(3, goals);
    speedOnly.Track(3, goals);
    EXPECT_EQ(hashOf(tracker), hashOf(speedOnly));
    goals = 5;
    const std::uint64_t before = hashOf(speedOnly);
    tracker.RemoveOwner(7);  // nobody's: nothing changes
    EXPECT_EQ(hashOf(tracker), before);
    speed = Fixed(1);
    EXPECT_NE(hashOf(tracker), before);
}

TEST(SimulationTest, ChecksumFollowsEveryBodyAndTrackedField) {
    // Builds a fresh simulation for each call and returns ticks + 1 checksums. The nudge comes
    // just before the last tick, so only the last entry may depend on it.
    const auto run = [](int ticks, bool nudge) {
        Log log;
        Simulation simulation;
        auto& tracked = simulation.Create<Tracked>(Named("tracked"));
        simulation.Create<Recorder>(WithBody("ball", {}, {Fixed(2), Fixed(1)}), log);
        simulation.Start();
        std::vector<std::uint64_t> sums;
        for (int i = 0; i < ticks; ++i) {
            simulation.Tick();
            sums.push_back(simulation.Checksum());
        }
        if (nudge) {
            tracked.canMove = false;
        }
        simulation.Tick();
        sums.push_back(simulation.Checksum());
        return sums;
    };
    const auto first = run(20, false);
    EXPECT_EQ(first, run(20, false));
    const auto nudged = run(20, true);
    EXPECT_NE(first.back(), nudged.back());
    // Index 19 is the last checksum before the nudge. Equality here shows that the difference at
    // the end comes from the nudge alone.
    EXPECT_EQ(first[19], nudged[19]);
}

// The objects' part of the checksum is kept from tick to tick while none of their transforms is
// edited: every edit must still show in the next tick's checksum, and undoing it must not.
TEST(SimulationTest, ChecksumFollowsEveryEditOfTheObjectsTransforms) {
    using Edit = void (*)(SimBehaviour & marker, SimBehaviour & ball);
    // Runs three ticks: one untouched, one after the edit, one after the undo. The three checksums
    // can then be compared by index with those of a run without edits. A null step leaves that
    // tick alone.
    const auto run = [](Edit edit, Edit undo) {
        Log log;
        Simulation simulation;
        auto& marker = simulation.Create<Recorder>(Named("marker"), log);
        auto& ball = simulation.Create<Recorder>(WithBody("ball", {}, {Fixed(2), Fixed(1)}), log);
        simulation.Start();
        std::vector<std::uint64_t> sums;
        // The null is spelled as an Edit because all elements of the braced list must have one
        // type for the loop to compile.
        for (Edit step : {Edit{nullptr}, edit, undo}) {
            if (step != nullptr) {
                step(marker, ball);
            }
            simulation.Tick();
            sums.push_back(simulation.Checksum());
        }
        return sums;
    };
    // The reference run: same scene, no edits. The ball moves in it as well, so its checksums
    // change from tick to tick and comparison is by index only.
    const auto quiet = run(nullptr, nullptr);
    const struct {
        const char* what;
        Edit edit;
        Edit undo;
    } cases[] = {
        {"a marker moved",
         [](SimBehaviour& marker, SimBehaviour&) {
             marker.Transform().SetPosition({Fixed(3), {}});
         },
         [](SimBehaviour& marker, SimBehaviour&) { marker.Transform().SetPosition({}); }},
        {"a marker scaled",
         [](SimBehaviour& marker, SimBehaviour&) {
             marker.Transform().SetScale({Fixed(2), Fixed(2), Fixed(1)});
         },
         [](SimBehaviour& marker, SimBehaviour&) {
             marker.Transform().SetScale({Fixed(1), Fixed(1), Fixed(1)});
         }},
        {"a body scaled",
         [](SimBehaviour&, SimBehaviour& ball) {
             ball.Transform().SetScale({Fixed(2), Fixed(2), Fixed(1)});
         },
         [](SimBehaviour&, SimBehaviour& ball) {
             ball.Transform().SetScale({Fixed(1), Fixed(1), Fixed(1)});
         }},
    };
    for (const auto& c : cases) {
        const auto edited = run(c.edit, c.undo);
        EXPECT_EQ(edited[0], quiet[0]) << c.what;
        EXPECT_NE(edited[1], quiet[1]) << c.what;
        // Equality after the undo means the checksum depends on the present state, not on the fact
        // that something was edited.
        EXPECT_EQ(edited[2], quiet[2]) << c.what;
    }
    const auto removed =
        run([](SimBehaviour& marker, SimBehaviour&) { marker.Destroy(); }, nullptr);
    EXPECT_NE(removed[1], quiet[1]) << "a marker removed";

    // A body made straight in the world edits no transform, but moves the objects' part of the
    // state further on: the checksum must be the one of a run where a transform was touched too.
    const Edit addBody = [](SimBehaviour& marker, SimBehaviour&) {
        marker.Sim().World().CreateBody(BodyDef{}, 0);
    };
    const auto added = run(addBody, nullptr);
    const auto addedAndTouched = run(
        [](SimBehaviour& marker, SimBehaviour& ball) {
            marker.Sim().World().CreateBody(BodyDef{}, 0);
            // Sets the scale to the value it already has. The state stays the same, but the
            // transform counts as edited, so the kept part must be worked out again. The run
            // without this touch has to arrive at the same checksums.
            ball.Transform().SetScale(ball.Transform().Scale());
        },
        nullptr);
    EXPECT_NE(added[1], quiet[1]) << "a body added";
    EXPECT_EQ(added, addedAndTouched) << "a body added";
}

TEST(SimulationTest, AdvanceRunsWholeTicksAndKeepsTheRemainder) {
    Simulation simulation;
    const struct {
        double elapsed;
        int ticks;
    } frames[] = {{0.05, 2}, {0.011, 1}, {0.0, 0}, {0.019, 1}, {-1.0, 0}, {0.2, 10}};
    // With 0.02 s per tick, 0.05 gives 2 ticks and leaves 0.01. Adding 0.011 makes 0.021, so 1
    // tick and 0.001 left, and adding 0.019 makes 0.02, one more. The negative time runs nothing
    // and is not owed later: 0.2 still gives its full 10. The sum is 2 + 1 + 1 + 10 = 14.
    for (const auto& frame : frames) {
        EXPECT_EQ(simulation.Advance(frame.elapsed), frame.ticks) << frame.elapsed;
    }
    EXPECT_EQ(simulation.TickNumber(), 14U);

    SimulationConfig capped;
    capped.maxTicksPerAdvance = 3;
    Simulation slow(capped);
    // One second is worth 50 ticks, but the cap lets 3 run. The other 47 must not turn up in the
    // next call.
    EXPECT_EQ(slow.Advance(1.0), 3);
    EXPECT_EQ(slow.Advance(0.0), 0);  // the backlog was dropped
}

}  // namespace
