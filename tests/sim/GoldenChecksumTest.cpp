/*
 * Plays one scripted match from start to end and compares the final checksum with a recorded
 * constant. The scene is built in a fixed order, pitch, ball, runners, director, because runners
 * and director hold references to the ball and the director also reaches the runners through a
 * shared vector. During the ticks the runners push and shoot the ball, the ball counts goals from
 * trigger entries, and the director alters the cast at set tick numbers. Quantities are built from
 * whole numbers in fixed point, so no floating-point rounding enters the scene.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <tuple>
#include <vector>

#include "sim/Simulation.hpp"
#include "sim/WaitSim.hpp"

namespace {

using sim::BodyDef;
using sim::Fixed;
using sim::FixedVec2;
using sim::ForceMode;
using sim::ObjectDef;
using sim::SimBehaviour;
using sim::SimRoutine;
using sim::Simulation;
using sim::StaticShapeDef;
using sim::WaitSim;

// The checksum of the scripted scene below after 10,000 ticks. It must come out the same in
// every build: a different value means the simulation no longer replays old matches.
constexpr std::uint64_t kGoldenChecksum = 0xaf2206b4229f7353ULL;

// Divides in fixed point, so 4/5 or 5/2 is never written as a floating-point literal. The
// denominator must not be zero.
Fixed Ratio(int numerator, int denominator) {
    return Fixed(numerator) / Fixed(denominator);
}

ObjectDef BodyObject(const char* name, const char* tag, FixedVec2 position, BodyDef body) {
    ObjectDef def;
    def.name = name;
    def.tag = tag;
    def.position = position;
    def.body = body;
    return def;
}

// The ball: scores by entering a goal and is put back on the spot a second later.
class Ball : public SimBehaviour {
  public:
    void SimulateSetup() override { Track(goals); }
    // Nothing here looks for a reset already under way: a ball that enters goals twice within a
    // second counts both and is put back twice.
    void OnTriggerEnter(SimBehaviour& other) override {
        if (other.Tag() == "GoalLeft" || other.Tag() == "GoalRight") {
            ++goals;
            StartRoutine(Reset());
        }
    }
    int goals = 0;

  private:
    // The velocity is cleared along with the position, since otherwise the ball would roll on from
    // the spot with the speed it had.
    SimRoutine Reset() {
        co_await WaitSim{Fixed(1)};
        Body().SetVelocity(FixedVec2::Zero());
        Transform().SetPosition(FixedVec2::Zero());
    }
};

// Runs at the ball: the user's way (velocity reset, force scaled by the tick) or the computer
// players' way (a plain force), and now and then shoots it toward the right goal.
class Runner : public SimBehaviour {
  public:
    Runner(Ball& ball, bool likeUser) : ball_(ball), likeUser_(likeUser) {}

    void SimulateSetup() override {
        Track(shots);
        // The loop in this routine has no end of its own; it stops when the runner is destroyed.
        StartRoutine(ShootNowAndThen());
    }
    void SimulateTick() override {
        // Normalized, so the push is equally strong at any distance from the ball.
        const FixedVec2 towardBall =
            (ball_.Transform().Position() - Transform().Position()).Normalized();
        if (likeUser_) {
            // With the old velocity gone, speed depends on this tick's force alone: 200000 * 7 *
            // 0.02 = 28000, which on a mass of 50 gives 28000 * 0.02 / 50 = 11.2 before damping.
            Body().SetVelocity(FixedVec2::Zero());
            Body().AddForce(towardBall * Fixed(200000) * Fixed(7) * TickLength());
        } else {
            // Here velocity carries over: each tick adds 500000 * 0.02 * 0.02 / 50 = 4, and
            // damping keeps it from growing without limit.
            Body().AddForce(towardBall * Fixed(500000) * TickLength());
        }
    }
    int shots = 0;

  private:
    SimRoutine ShootNowAndThen() {
        while (true) {
            // 2.5 seconds are 125 ticks. A runner too far from the ball at that moment skips its
            // shot and waits the full time again.
            co_await WaitSim{Ratio(5, 2)};
            const FixedVec2 toBall = ball_.Transform().Position() - Transform().Position();
            if (toBall.Magnitude() < Fixed(4)) {
                const FixedVec2 goal{Fixed(likeUser_ ? 20 : -20), Fixed(0)};
                // An impulse acts at once and is divided by the ball's mass of 2, so a shot
                // changes its velocity by 47.5.
                ball_.Body().AddForce(
                    (goal - ball_.Transform().Position()).Normalized() * Fixed(95),
                    ForceMode::Impulse);
                ++shots;
            }
        }
    }

    Ball& ball_;
    bool likeUser_;
};

// Scripts the changes of the match: a giant player for a while, a player leaving, a clone
// joining and leaving again.
class Director : public SimBehaviour {
  public:
    Director(std::vector<Runner*>& runners, Ball& ball) : runners_(runners), ball_(ball) {}

    void SimulateSetup() override { Track(phase); }
    void SimulateTick() override {
        const std::uint64_t tick = Sim().TickNumber();
        // Tick 400 gives side -1, tick 800 gives side 1. For side 1 the ball starts at y = 1 and
        // leaves along (190, -7), so on a free path it reaches x = 18 at about y = 0.34, well
        // inside the goal mouth.
        if (tick % 400 == 0) {
            // A kick-off from the centre spot toward one goal or the other.
            const int side = (tick / 400) % 2 == 0 ? 1 : -1;
            ball_.Transform().SetPosition({Fixed(0), Fixed(side)});
            ball_.Body().SetVelocity(FixedVec2::Zero());
            ball_.Body().AddForce({Fixed(190 * side), Fixed(-7 * side)}, ForceMode::Impulse);
        }
        // Ticks 2000, 4000, 6000 and 8000 are also multiples of 400, so those changes share their
        // tick with a kick-off.
        if (tick == 2000) {
            runners_[0]->Body().SetRadius(runners_[0]->Body().Radius() * Fixed(2));
            runners_[0]->Transform().SetScale({Fixed(2), Fixed(2), Fixed(2)});
            ++phase;
        } else if (tick == 3000) {
            runners_[0]->Body().SetRadius(runners_[0]->Body().Radius() / Fixed(2));
            ++phase;
        } else if (tick == 4000) {
            // The pointer stays in the vector after this, so nobody may follow runners_[1] from
            // here on.
            runners_[1]->Destroy();
            ++phase;
        } else if (tick == 6000) {
            // Joins in the middle of the match; the pointer is kept for its removal at tick 8000.
            clone_ = &Sim().Create<Runner>(
                BodyObject("clone", "Player", {Fixed(-5), Fixed(3)}, PlayerBody()), ball_, false);
            ++phase;
        } else if (tick == 8000) {
            clone_->Destroy();
            ++phase;
        }
    }

    // Shared by the first runners and the clone, so all of them start with the same body.
    static BodyDef PlayerBody() {
        BodyDef body;
        body.radius = Ratio(4, 5);
        body.mass = Fixed(50);
        body.linearDamping = Fixed(5);
        return body;
    }

    int phase = 0;

  private:
    std::vector<Runner*>& runners_;
    Ball& ball_;
    Runner* clone_ = nullptr;
};

void AddPitch(Simulation& simulation) {
    ObjectDef walls;
    walls.name = "walls";
    walls.tag = "Wall";
    const Fixed w(20);
    const Fixed h(10);
    walls.shapes = {
        StaticShapeDef::Segment({-w, -h}, {w, -h}),
        StaticShapeDef::Segment({w, -h}, {w, h}),
        StaticShapeDef::Segment({w, h}, {-w, h}),
        StaticShapeDef::Segment({-w, h}, {-w, -h}),
        StaticShapeDef::Circle({Fixed(-18), Fixed(3)}, Ratio(1, 5)),
        StaticShapeDef::Circle({Fixed(-18), Fixed(-3)}, Ratio(1, 5)),
        StaticShapeDef::Circle({Fixed(18), Fixed(3)}, Ratio(1, 5)),
        StaticShapeDef::Circle({Fixed(18), Fixed(-3)}, Ratio(1, 5)),
        StaticShapeDef::Box({Fixed(0), Fixed(6)}, {Ratio(1, 2), Ratio(1, 2)}),
    };
    // The plain base class is enough, as walls only need their shapes.
    simulation.Create<SimBehaviour>(std::move(walls));
    for (const auto& [name, tag, x] :
         {std::tuple{"leftGoal", "GoalLeft", -19}, std::tuple{"rightGoal", "GoalRight", 19}}) {
        ObjectDef goal;
        goal.name = name;
        goal.tag = tag;
        goal.position = {Fixed(x), Fixed(0)};
        // The box is centred on the goal object with half sizes 1 and 3, so the right mouth spans
        // x 18 to 20 and y -3 to 3, between the posts.
        StaticShapeDef mouth = StaticShapeDef::Box({}, {Fixed(1), Fixed(3)});
        mouth.isTrigger = true;
        goal.shapes.push_back(mouth);
        simulation.Create<SimBehaviour>(std::move(goal));
    }
}

struct SceneResult {
    std::uint64_t checksum = 0;
    int goals = 0;
    int shots = 0;
    std::size_t objects = 0;
};

SceneResult RunScriptedScene(int ticks) {
    Simulation simulation;
    AddPitch(simulation);
    BodyDef ballBody;
    ballBody.radius = Ratio(1, 2);
    ballBody.mass = Fixed(2);
    ballBody.linearDamping = Ratio(1, 2);
    ballBody.bounciness = Ratio(3, 5);
    Ball& ball =
        simulation.Create<Ball>(BodyObject("ball", "Ball", {Fixed(1), Fixed(1)}, ballBody));
    std::vector<Runner*> runners;
    // Even runners start on the left and odd ones on the right, at y from -7 to 8 in steps of 3;
    // the first three run the user's way. Runner 4 starts at (-10, 5) as a computer player.
    for (int i = 0; i < 6; ++i) {
        const FixedVec2 start{Fixed(i % 2 == 0 ? -10 : 10), Fixed(i * 3 - 7)};
        runners.push_back(&simulation.Create<Runner>(
            BodyObject("runner", "Player", start, Director::PlayerBody()), ball, i < 3));
    }
    ObjectDef director;
    director.name = "director";
    simulation.Create<Director>(std::move(director), runners, ball);
    simulation.Start();
    for (int i = 0; i < ticks; ++i) {
        simulation.Tick();
    }
    SceneResult result{simulation.Checksum(), ball.goals, 0, simulation.ObjectCount()};
    // Runner 1 was destroyed at tick 4000, so its pointer must not be read.
    for (std::size_t i = 0; i < runners.size(); ++i) {
        if (i != 1) {
            result.shots += runners[i]->shots;
        }
    }
    return result;
}

TEST(GoldenChecksumTest, ScriptedSceneGivesTheRecordedChecksum) {
    // The run must go past tick 8000, the last scripted change, for the object count below to
    // hold.
    const SceneResult result = RunScriptedScene(10000);
    // The scene must really exercise goals, shots and the removals for the checksum to mean
    // anything.
    EXPECT_GT(result.goals, 0);
    EXPECT_GT(result.shots, 0);
    // Walls and two goals, the ball, five of the six runners, and the director; the clone has come
    // and gone.
    EXPECT_EQ(result.objects, 3U + 1U + 5U + 1U);
    EXPECT_EQ(result.checksum, kGoldenChecksum) << std::hex << result.checksum;
}

}  // namespace
