/*
 * Starts coroutines on a component and counts how far they get as frames go by. The fixture sets
 * up a scene with a single host, and Frames then moves time on in equal steps. The routines report
 * through references to a test's locals, or through a shared pointer whose use count tells whether
 * a routine's storage has been freed. The number of running routines shows whether an ended one
 * has also left the engine's books.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Time.hpp"

namespace {

using engine::Engine;
using engine::GameObject;
using engine::Routine;

class Host : public engine::Component {};

class RoutineTest : public testing::Test {
  protected:
    RoutineTest() {
        // The builder sets the host when the scene switches in, so the pointer is null until the
        // frame below has run.
        engine_.scenes().RegisterScene(
            "S", [this](engine::Scene& s) { host = &s.CreateObject("host").AddComponent<Host>(); });
        engine_.scenes().LoadScene("S");
        engine_.Frame(0.0);
    }

    // The default step of 0.125 s is exact in binary, so sums such as 4 * 0.125 = 0.5 hit a wait's
    // end without rounding.
    void Frames(int n, double seconds = 0.125) {
        for (int i = 0; i < n; ++i) {
            engine_.Frame(seconds);
        }
    }

    Engine engine_;
    Host* host = nullptr;
};

// Loops without end, so it stops only from outside. It waits before it counts: starting it adds
// nothing, and each finished wait adds one. The count is a reference and has to outlive the
// routine.
Routine WaitThenCount(int& count, engine::RoutineWait wait) {
    while (true) {
        switch (wait.kind) {
            case engine::WaitKind::GameTime:
                co_await engine::WaitForSeconds{wait.seconds};
                break;
            case engine::WaitKind::RealTime:
                co_await engine::WaitForSecondsRealtime{wait.seconds};
                break;
            case engine::WaitKind::NextFrame:
                co_await engine::WaitForNextFrame{};
                break;
            case engine::WaitKind::EndOfFrame:
                co_await engine::WaitForEndOfFrame{};
                break;
        }
        ++count;
    }
}

TEST_F(RoutineTest, GameTimeStandsStillAtTimeScaleZeroButRealTimeRuns) {
    int game = 0;
    int real = 0;
    host->StartCoroutine(WaitThenCount(game, {engine::WaitKind::GameTime, 0.5}));
    host->StartCoroutine(WaitThenCount(real, {engine::WaitKind::RealTime, 0.5}));
    engine::Time::SetTimeScale(0.0F);
    // 16 frames of 0.125 s: the real-time waits end at frames 4, 8, 12 and 16, while no game time
    // passes.
    Frames(16);
    EXPECT_EQ(game, 0);
    EXPECT_EQ(real, 4) << "2 s of real time hold four 0.5 s waits";
    engine::Time::SetTimeScale(1.0F);
    // The game-time waits end at frames 4 and 8 of these ten; the third would need two more.
    Frames(10);
    EXPECT_EQ(game, 2) << "1.25 s of game time hold two";
}

TEST_F(RoutineTest, EachKindOfWaitYieldsAtLeastOneFrame) {
    int nextFrame = 0;
    int zeroSeconds = 0;
    int endOfFrame = 0;
    host->StartCoroutine(WaitThenCount(nextFrame, {engine::WaitKind::NextFrame, 0}));
    // A wait of zero seconds still has to give up the frame, or the endless loop in WaitThenCount
    // would never hand control back.
    host->StartCoroutine(WaitThenCount(zeroSeconds, {engine::WaitKind::GameTime, 0}));
    host->StartCoroutine(WaitThenCount(endOfFrame, {engine::WaitKind::EndOfFrame, 0}));
    Frames(3);
    EXPECT_EQ(nextFrame, 3);
    EXPECT_EQ(zeroSeconds, 3);
    EXPECT_EQ(endOfFrame, 3) << "started outside a frame, it still ends one frame at a time";
}

TEST_F(RoutineTest, RoutineEndsWithItsObjectAndWithDeactivation) {
    int count = 0;
    host->StartCoroutine(WaitThenCount(count, {engine::WaitKind::NextFrame, 0}));
    Frames(2);
    // Deactivation ends the routine for good and does not pause it: the count stays at 2, and
    // after reactivation a new routine has to be started.
    host->gameObject().SetActive(false);
    Frames(2);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(engine_.routines().running(), 0U);
    host->gameObject().SetActive(true);
    host->StartCoroutine(WaitThenCount(count, {engine::WaitKind::NextFrame, 0}));
    // The object lasts until the end of the next frame, so the new routine counts once more, from
    // 2 to 3, and the second frame adds nothing.
    GameObject::Destroy(host->gameObject());
    Frames(2);
    EXPECT_EQ(count, 3) << "it runs until its object goes at the end of the frame";
    EXPECT_EQ(engine_.routines().running(), 0U);
}

// Takes its share of the pointer by value, so the share lives in the coroutine's own storage and
// goes when that is freed.
Routine Holds(std::shared_ptr<int> held, engine::RoutineWait wait) {
    co_await engine::WaitForNextFrame{};
    if (wait.kind == engine::WaitKind::EndOfFrame) {
        co_await engine::WaitForEndOfFrame{};
    } else {
        co_await engine::WaitForSeconds{wait.seconds};
    }
    static_cast<void>(held);
}

// Waits a frame first, so that the stop comes from a routine resumed inside the frame and not from
// StartCoroutine.
Routine StopsOther(Host& other) {
    co_await engine::WaitForNextFrame{};
    other.StopAllCoroutines();
}

// However a routine ends (on its own at either pass, stopped by id, with its object, or by
// another routine), what it holds is freed by the end of that frame.
TEST_F(RoutineTest, AnEndedRoutineIsFreedWithWhatItHolds) {
    const auto held = std::make_shared<int>(0);
    host->StartCoroutine(Holds(held, {engine::WaitKind::GameTime, 0.0}));
    host->StartCoroutine(Holds(held, {engine::WaitKind::EndOfFrame, 0.0}));
    const engine::RoutineId stopped =
        host->StartCoroutine(Holds(held, {engine::WaitKind::GameTime, 60.0}));
    // One share is the test's own and each of the three routines holds another.
    EXPECT_EQ(held.use_count(), 4);
    host->StopCoroutine(stopped);
    EXPECT_EQ(held.use_count(), 3) << "stopped by id";
    // Enough frames for both waits in each of the two routines left, one of which ends at the
    // end-of-frame pass.
    Frames(3);
    EXPECT_EQ(held.use_count(), 1) << "ended on their own";

    host->StartCoroutine(Holds(held, {engine::WaitKind::GameTime, 60.0}));
    host->gameObject().SetActive(false);
    EXPECT_EQ(held.use_count(), 1) << "stopped with its object";
    host->gameObject().SetActive(true);

    Host& stopper = engine_.scenes().activeScene()->CreateObject("stopper").AddComponent<Host>();
    host->StartCoroutine(Holds(held, {engine::WaitKind::GameTime, 60.0}));
    stopper.StartCoroutine(StopsOther(*host));
    Frames(1);
    EXPECT_EQ(held.use_count(), 1) << "stopped by another routine";
}

Routine Step(std::vector<int>& trace, int id) {
    trace.push_back(id);
    co_await engine::WaitForSeconds{0.25};
    trace.push_back(id + 1);
}

Routine Outer(std::vector<int>& trace) {
    // Goes on only when the inner routine has finished, so 11 is in the trace before 20.
    co_await Step(trace, 10);
    co_await Step(trace, 20);
    trace.push_back(99);
}

TEST_F(RoutineTest, AwaitedSubRoutinesRunInSequence) {
    std::vector<int> trace;
    EXPECT_NE(host->StartCoroutine(Outer(trace)), 0U);
    EXPECT_EQ(trace, (std::vector<int>{10})) << "runs at once up to its first wait";
    // The two steps wait 0.25 s each, about four frames in all; ten leave room to spare.
    Frames(10);
    EXPECT_EQ(trace, (std::vector<int>{10, 11, 20, 21, 99}));
    EXPECT_EQ(engine_.routines().running(), 0U);
}

Routine StopsItself(Host& host, int& count) {
    ++count;
    // Called while this routine is itself running: it carries on to its next wait and is not
    // resumed from there, so the second count is not reached.
    host.StopAllCoroutines();
    co_await engine::WaitForNextFrame{};
    ++count;
}

TEST_F(RoutineTest, ARoutineCanStopItselfSafely) {
    int count = 0;
    host->StartCoroutine(StopsItself(*host, count));
    Frames(3);
    EXPECT_EQ(count, 1);
}

Routine Throws() {
    // Puts the throw into a later frame; without the wait it would happen during StartCoroutine.
    co_await engine::WaitForNextFrame{};
    throw std::runtime_error("broken routine");
}

TEST_F(RoutineTest, AnErrorInARoutineReachesTheFrameLoop) {
    host->StartCoroutine(Throws());
    EXPECT_THROW(Frames(1), std::runtime_error);
    // The failed routine is removed even though its exception left the frame early.
    EXPECT_EQ(engine_.routines().running(), 0U);
}

}  // namespace
