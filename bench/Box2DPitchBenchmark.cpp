/*
 * Times Box2D on the shared pitch, one fixed tick per benchmark iteration. BuildPitch puts walls,
 * posts and goal sensors on one static body, adds the ball and players as discs, and hooks up the
 * counter that the world calls back while it steps. Tick kicks off when due, pushes the players
 * toward the ball and steps the world. The pitch is built once, outside the timed loop, so its
 * state carries over from one iteration to the next.
 */
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <memory>
#include <vector>

#include "PitchLayout.hpp"

namespace {

using L = PitchLayout;

constexpr float kPi = 3.14159265F;

// Counts sensor entries, the work our trigger reports stand for.
class SensorCounter : public b2ContactListener {
  public:
    // Box2D calls this once when two fixtures start to touch, so a disc that stays in a goal mouth
    // adds one, not one per tick. Players count as well as the ball.
    void BeginContact(b2Contact* contact) override {
        if (contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor()) {
            ++entries;
        }
    }
    long entries = 0;
};

struct Box2DPitch {
    b2World world{b2Vec2(0.0F, 0.0F)};
    SensorCounter sensors;
    b2Body* ball = nullptr;
    std::vector<b2Body*> players;
};

b2Body* AddCircle(b2World& world, float x, float y, float radius, float mass, float damping,
                  float restitution) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(x, y);
    def.linearDamping = damping;
    def.fixedRotation = true;  // our discs do not turn either
    b2Body* body = world.CreateBody(&def);
    b2CircleShape circle;
    circle.m_radius = radius;
    b2FixtureDef fixture;
    fixture.shape = &circle;
    // Box2D works out mass as density times area, so the wanted mass is divided by the disc's
    // area: the ball's 2.0 over 3.1416 * 0.25 gives about 2.55.
    fixture.density = mass / (kPi * radius * radius);
    fixture.friction = static_cast<float>(L::kFriction);
    fixture.restitution = restitution;
    body->CreateFixture(&fixture);
    return body;
}

std::unique_ptr<Box2DPitch> BuildPitch() {
    auto pitch = std::make_unique<Box2DPitch>();
    b2World& world = pitch->world;
    // The world keeps only the pointer, so the counter must not move while the world steps; the
    // pitch lives on the heap, and returning the unique_ptr leaves it in place.
    world.SetContactListener(&pitch->sensors);
    b2BodyDef groundDef;
    b2Body* ground = world.CreateBody(&groundDef);
    const auto x = static_cast<float>(L::kHalfLength);
    const auto y = static_cast<float>(L::kHalfWidth);
    const b2Vec2 corners[4] = {{-x, -y}, {x, -y}, {x, y}, {-x, y}};
    for (int i = 0; i < 4; ++i) {
        b2EdgeShape edge;
        edge.SetTwoSided(corners[i], corners[(i + 1) % 4]);
        ground->CreateFixture(&edge, 0.0F);
    }
    for (const double px : {-L::kPostX, L::kPostX}) {
        for (const double py : {-L::kPostY, L::kPostY}) {
            b2CircleShape post;
            post.m_radius = static_cast<float>(L::kPostRadius);
            post.m_p.Set(static_cast<float>(px), static_cast<float>(py));
            ground->CreateFixture(&post, 0.0F);
        }
    }
    for (const double side : {-1.0, 1.0}) {
        b2PolygonShape mouth;
        mouth.SetAsBox(static_cast<float>(L::kGoalHalfLength),
                       static_cast<float>(L::kGoalHalfWidth),
                       b2Vec2(static_cast<float>(side * L::kGoalX), 0.0F), 0.0F);
        b2FixtureDef sensor;
        sensor.shape = &mouth;
        sensor.isSensor = true;
        ground->CreateFixture(&sensor);
    }
    pitch->ball = AddCircle(world, 0.0F, 0.0F, static_cast<float>(L::kBallRadius),
                            static_cast<float>(L::kBallMass), static_cast<float>(L::kBallDamping),
                            static_cast<float>(L::kBallBounciness));
    for (int i = 0; i < L::kPlayers; ++i) {
        pitch->players.push_back(
            AddCircle(world, static_cast<float>(L::PlayerX(i)), static_cast<float>(L::PlayerY(i)),
                      static_cast<float>(L::kPlayerRadius), static_cast<float>(L::kPlayerMass),
                      static_cast<float>(L::kPlayerDamping), 0.0F));
    }
    return pitch;
}

void Tick(Box2DPitch& pitch, long tick) {
    // Ticks count from 1, so the first kick-off is tick 1 with side 1 and impulse (190, -7), the
    // next tick 501 with side -1 and (-190, 7).
    if (tick % L::kTicksBetweenKickOffs == 1) {
        const auto side = static_cast<float>(L::KickOffSide(tick));
        pitch.ball->SetTransform(b2Vec2(0.0F, 0.0F), 0.0F);
        // With the old velocity cleared, the impulse alone sets the speed: 190 over a mass of 2
        // gives 95 along x.
        pitch.ball->SetLinearVelocity(b2Vec2(0.0F, 0.0F));
        pitch.ball->ApplyLinearImpulseToCenter(
            b2Vec2(static_cast<float>(L::kKickOff) * side, -7.0F * side), true);
    }
    const b2Vec2 ball = pitch.ball->GetPosition();
    for (b2Body* player : pitch.players) {
        b2Vec2 toward = ball - player->GetPosition();
        toward.Normalize();
        // Step clears the forces when it is done, so the push has to be given again every tick.
        player->ApplyForceToCenter(static_cast<float>(L::kPlayerPush) * toward, true);
    }
    pitch.world.Step(static_cast<float>(L::kTick), 8, 3);
}

void BM_Box2DStepPitch(benchmark::State& state) {
    const std::unique_ptr<Box2DPitch> pitch = BuildPitch();
    long tick = 0;
    for (auto _ : state) {
        Tick(*pitch, ++tick);
    }
    benchmark::DoNotOptimize(pitch->sensors.entries);
}
BENCHMARK(BM_Box2DStepPitch);

}  // namespace
