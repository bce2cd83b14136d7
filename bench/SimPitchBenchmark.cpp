/*
 * Times our own fixed-point simulation on the shared pitch, one tick per benchmark iteration.
 * BuildPitch creates the walls with the posts, the goal triggers, the ball, the players and a
 * kick-off object, then starts the simulation. From there the behaviours drive the play from their
 * SimulateTick: the chasers push themselves toward the ball and the kick-off object resets and
 * kicks it. Both hold a reference to the ball's behaviour, which ties them to the order of
 * creation.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "PitchLayout.hpp"
#include "sim/Simulation.hpp"

namespace {

using sim::BodyDef;
using sim::Fixed;
using sim::FixedVec2;
using sim::ForceMode;
using sim::ObjectDef;
using sim::SimBehaviour;
using sim::Simulation;
using sim::StaticShapeDef;

using L = PitchLayout;

Fixed F(double value) {
    return Fixed::FromDouble(value);
}

// A player that runs at the ball.
class Chaser : public SimBehaviour {
  public:
    explicit Chaser(const SimBehaviour& ball) : ball_(ball) {}
    void SimulateTick() override {
        // Normalizing drops the distance, so a player far away pushes as hard as one close by.
        const FixedVec2 toward =
            (ball_.Transform().Position() - Transform().Position()).Normalized();
        Body().AddForce(toward * F(L::kPlayerPush));
    }

  private:
    const SimBehaviour& ball_;
};

// Puts the ball on the centre spot and kicks it toward a goal now and then.
class KickOff : public SimBehaviour {
  public:
    explicit KickOff(SimBehaviour& ball) : ball_(ball) {}
    void SimulateTick() override {
        const auto tick = static_cast<long>(Sim().TickNumber());
        if (tick % L::kTicksBetweenKickOffs == 1) {
            const int side = L::KickOffSide(tick);
            // Position and velocity are reset before the impulse, so a kick-off does not depend on
            // what the ball was doing. At tick 501 the side is -1 and the impulse (-190, 7).
            ball_.Transform().SetPosition(FixedVec2::Zero());
            ball_.Body().SetVelocity(FixedVec2::Zero());
            ball_.Body().AddForce({F(L::kKickOff * side), F(-7.0 * side)}, ForceMode::Impulse);
        }
    }

  private:
    SimBehaviour& ball_;
};

ObjectDef Object(const char* name, const char* tag) {
    ObjectDef def;
    def.name = name;
    def.tag = tag;
    return def;
}

BodyDef Body(double radius, double mass, double damping, double bounciness) {
    BodyDef body;
    body.radius = F(radius);
    body.mass = F(mass);
    body.linearDamping = F(damping);
    body.friction = F(L::kFriction);
    body.bounciness = F(bounciness);
    return body;
}

std::unique_ptr<Simulation> BuildPitch() {
    auto simulation = std::make_unique<Simulation>();
    ObjectDef walls = Object("walls", "Wall");
    const Fixed x = F(L::kHalfLength);
    const Fixed y = F(L::kHalfWidth);
    // The four segments run round the pitch, each starting at the corner where the last one ended,
    // so the outline has no gap.
    walls.shapes = {
        StaticShapeDef::Segment({-x, -y}, {x, -y}), StaticShapeDef::Segment({x, -y}, {x, y}),
        StaticShapeDef::Segment({x, y}, {-x, y}), StaticShapeDef::Segment({-x, y}, {-x, -y})};
    for (const double px : {-L::kPostX, L::kPostX}) {
        for (const double py : {-L::kPostY, L::kPostY}) {
            walls.shapes.push_back(StaticShapeDef::Circle({F(px), F(py)}, F(L::kPostRadius)));
        }
    }
    simulation->Create<SimBehaviour>(std::move(walls));
    for (const double side : {-1.0, 1.0}) {
        ObjectDef goal =
            Object(side < 0 ? "leftGoal" : "rightGoal", side < 0 ? "GoalLeft" : "GoalRight");
        goal.position = {F(side * L::kGoalX), Fixed(0)};
        // The box is centred on its object at x = 19 or -19; with a half length of 1 the mouth
        // reaches from the post line at 18 to the wall at 20.
        StaticShapeDef mouth =
            StaticShapeDef::Box({}, {F(L::kGoalHalfLength), F(L::kGoalHalfWidth)});
        mouth.isTrigger = true;
        goal.shapes.push_back(mouth);
        simulation->Create<SimBehaviour>(std::move(goal));
    }
    ObjectDef ballDef = Object("ball", "Ball");
    ballDef.body = Body(L::kBallRadius, L::kBallMass, L::kBallDamping, L::kBallBounciness);
    // Created before the players and the kick-off object, as their constructors need this
    // reference.
    SimBehaviour& ball = simulation->Create<SimBehaviour>(std::move(ballDef));
    for (int i = 0; i < L::kPlayers; ++i) {
        ObjectDef player = Object("bot", "Player");
        player.position = {F(L::PlayerX(i)), F(L::PlayerY(i))};
        player.body = Body(L::kPlayerRadius, L::kPlayerMass, L::kPlayerDamping, 0.0);
        simulation->Create<Chaser>(std::move(player), ball);
    }
    simulation->Create<KickOff>(Object("kickOff", "Untagged"), ball);
    // Comes last, once all the objects have been created.
    simulation->Start();
    return simulation;
}

void BM_SimStepPitch(benchmark::State& state) {
    const std::unique_ptr<Simulation> simulation = BuildPitch();
    for (auto _ : state) {
        simulation->Tick();
    }
    // Read after the loop, so the checksum's cost stays out of the timing.
    benchmark::DoNotOptimize(simulation->Checksum());
}
BENCHMARK(BM_SimStepPitch);

}  // namespace
