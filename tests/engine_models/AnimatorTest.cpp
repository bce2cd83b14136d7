/*
 * Steps a small state machine through its transitions. Footballer builds the controller, the
 * fixture gives it to an animator in a scene, and the tests set parameters and then run frames.
 * Setting a parameter only records it; the state changes when a frame looks at the transitions out
 * of it. Play is the exception and jumps at once.
 */
#include <memory>

#include "SceneFixture.hpp"
#include "engine/render/Animator.hpp"

namespace {

using Controller = engine::AnimatorController;
using Mode = Controller::Mode;
using Type = Controller::ParameterType;

// A footballer: idle and running on triggers, a warm-up while a flag is up, a stage-dependent
// sprint, and a two-second celebration from anywhere that goes back to idle when it ends.
std::shared_ptr<const Controller> Footballer() {
    auto c = std::make_shared<Controller>();
    c->states = {{"Idle"}, {"Run"}, {"Warmup"}, {"Sprint"}, {"Celebrate", 2.0F, false}};
    c->parameters = {{"idle", Type::Trigger},
                     {"run", Type::Trigger},
                     {"celebrate", Type::Trigger},
                     {"calienta", Type::Bool},
                     {"stage", Type::Int, 1}};
    // An empty source name lets the transition start from any state. The last entry has no
    // conditions, only an exit time of 1.0, so it waits until Celebrate has played to its end.
    c->transitions = {
        {"", "Celebrate", {{"celebrate", Mode::If}}},
        {"Idle", "Run", {{"run", Mode::If}}},
        {"Run", "Idle", {{"idle", Mode::If}}},
        {"Run", "Sprint", {{"stage", Mode::Greater, 2}}},
        {"Idle", "Warmup", {{"calienta", Mode::If}}},
        {"Warmup", "Idle", {{"calienta", Mode::IfNot}}},
        {"Celebrate", "Idle", {}, 1.0F},
    };
    return c;
}

class AnimatorTest : public SceneFixture {
  protected:
    AnimatorTest() : animator(scene->CreateObject("player").AddComponent<engine::Animator>()) {
        animator.SetController(Footballer());
    }

    // A quarter of a second is exact in binary and is one eighth of the two-second Celebrate
    // state.
    void Step() { Frames(1, 0.25); }

    engine::Animator& animator;
};

TEST_F(AnimatorTest, TriggersMoveBetweenStatesAndWaitUntilATransitionUsesThem) {
    EXPECT_EQ(animator.currentState(), "Idle");
    animator.SetTrigger("idle");  // nothing leaves Idle on it: it waits
    Step();
    EXPECT_EQ(animator.currentState(), "Idle");

    animator.SetTrigger("run");
    Step();
    EXPECT_EQ(animator.currentState(), "Run");
    Step();
    EXPECT_EQ(animator.currentState(), "Idle") << "the waiting trigger is taken from Run";
    // Both triggers are spent by now. A "run" still set would lead out of Idle again.
    Step();
    EXPECT_EQ(animator.currentState(), "Idle");

    animator.SetTrigger("run");
    // Taken back before any frame has seen it, so the trigger leaves no trace.
    animator.ResetTrigger("run");
    Step();
    EXPECT_EQ(animator.currentState(), "Idle");
}

TEST_F(AnimatorTest, FlagsNumbersAndExitTimesDecideTheState) {
    animator.SetBool("calienta", true);
    EXPECT_TRUE(animator.GetBool("calienta"));
    Step();
    EXPECT_EQ(animator.currentState(), "Warmup");
    animator.SetBool("calienta", false);
    Step();
    EXPECT_EQ(animator.currentState(), "Idle");

    EXPECT_EQ(animator.GetInteger("stage"), 1);
    animator.SetTrigger("run");
    Step();
    // The stage starts at 1, which keeps the player in Run; 3 is above the limit of 2 and opens
    // the way to Sprint.
    animator.SetInteger("stage", 3);
    Step();
    EXPECT_EQ(animator.currentState(), "Sprint");

    animator.SetTrigger("celebrate");
    Step();
    EXPECT_EQ(animator.currentState(), "Celebrate");
    // The step that entered Celebrate added no time to it, so these four bring it to 1 s of 2 s,
    // or 0.5. The next four reach 1.0 and the exit time sends it back to Idle.
    Frames(4, 0.25);
    EXPECT_EQ(animator.currentState(), "Celebrate");
    EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.5F);
    Frames(4, 0.25);
    EXPECT_EQ(animator.currentState(), "Idle");
}

TEST_F(AnimatorTest, PlayJumpsToAStateAndUnknownNamesChangeNothing) {
    EXPECT_TRUE(animator.Play("Celebrate", 0.25F));
    EXPECT_EQ(animator.currentState(), "Celebrate");
    EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.25F);

    EXPECT_FALSE(animator.Play("Moonwalk"));
    EXPECT_EQ(animator.currentState(), "Celebrate");
    // Setting a parameter the controller does not declare is ignored and does not create it.
    animator.SetBool("undeclared", true);
    EXPECT_FALSE(animator.GetBool("undeclared"));

    animator.speed = 2.0F;
    // At double speed 0.25 s counts as 0.5 s, a quarter of the state's length, so the time goes
    // from 0.25 to 0.5.
    Step();
    EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.5F);
}

}  // namespace
