/*
 * Plays small scenes through the physics world at a fixed tick and checks motion, collisions,
 * trigger entries and body bookkeeping. Scenes are described by body and shape definitions, turned
 * into ids on creation, and then stepped, with each step adding trigger entries to the caller's
 * list. Expected values come from closed formulas, or from a second world that differs in one
 * respect and must agree exactly. Tests that need several worlds create their own and leave the
 * fixture's unused.
 */
#include <gtest/gtest.h>
#include <rapidcheck/gtest.h>

#include <cmath>
#include <vector>

#include "sim/PhysicsWorld.hpp"

namespace {

using sim::BodyDef;
using sim::BodyId;
using sim::Fixed;
using sim::FixedVec2;
using sim::ForceMode;
using sim::PhysicsWorld;
using sim::StaticShapeDef;
using sim::TriggerEvent;

// With 2^32 raw units to one, the division gives 85899345.92 and drops the fraction, so a tick is
// a hair under 0.02. Expectations worked out with 0.02 therefore need a tolerance.
const Fixed kTick = Fixed::FromRaw(Fixed::kOneRaw / 50);

Fixed F(double value) {
    return Fixed::FromDouble(value);
}
FixedVec2 V(double x, double y) {
    return {F(x), F(y)};
}

// Without friction a contact leaves the speed along the surface alone. What is not set here keeps
// the default of BodyDef, and tests change single fields before creating the body.
BodyDef Circle(FixedVec2 position, double radius, double mass) {
    BodyDef def;
    def.position = position;
    def.radius = F(radius);
    def.mass = F(mass);
    def.friction = Fixed(0);
    return def;
}

// GoogleTest builds a new fixture for each test, so world and entries start empty every time.
class PhysicsWorldTest : public ::testing::Test {
  protected:
    void Run(int ticks) {
        for (int i = 0; i < ticks; ++i) {
            world.Step(kTick, entries);
        }
    }

    PhysicsWorld world;
    // Collects over all Run calls of a test, so counts and indices refer to the whole test and not
    // to the last tick.
    std::vector<TriggerEvent> entries;
};

TEST_F(PhysicsWorldTest, HeadOnCollisionWithFullBouncinessKeepsMomentumAndEnergy) {
    const struct {
        double m1, m2, v1, v2;
    } cases[] = {{1, 1, 4, -4}, {1, 3, 6, 0}, {2, 5, 3, -2}, {50, 1, 2, -20}};
    for (const auto& c : cases) {
        PhysicsWorld w;
        BodyDef a = Circle(V(-2, 0), 0.5, c.m1);
        BodyDef b = Circle(V(2, 0), 0.5, c.m2);
        a.velocity = V(c.v1, 0);
        b.velocity = V(c.v2, 0);
        // Both bodies get 1, so that the pair bounces fully whether the two values are averaged,
        // multiplied or the larger one is taken.
        a.bounciness = b.bounciness = Fixed(1);
        const BodyId ia = w.CreateBody(a, 1);
        const BodyId ib = w.CreateBody(b, 2);
        std::vector<TriggerEvent> none;
        // The gap between the circles is 4 - 0.5 - 0.5 = 3. The slowest pair closes it at 5 a
        // second, in about 30 ticks, so 100 ticks cover every collision.
        for (int i = 0; i < 100; ++i) {
            w.Step(kTick, none);
        }
        const double u1 = w.Velocity(ia).x.ToDouble();
        const double u2 = w.Velocity(ib).x.ToDouble();
        const double total = c.m1 + c.m2;
        EXPECT_NEAR(c.m1 * u1 + c.m2 * u2, c.m1 * c.v1 + c.m2 * c.v2, 1e-6) << c.m1 << "/" << c.m2;
        // Twice the kinetic energy, as the common half is left out on both sides. Squaring
        // enlarges rounding errors, hence the wider tolerance.
        EXPECT_NEAR(c.m1 * u1 * u1 + c.m2 * u2 * u2, c.m1 * c.v1 * c.v1 + c.m2 * c.v2 * c.v2, 1e-5)
            << c.m1 << "/" << c.m2;
        // The textbook result of an elastic collision in one dimension. For masses 1 and 3 with
        // speeds 6 and 0 it gives (1 - 3) × 6 / 4 = -3 and 2 × 6 / 4 = 3.
        EXPECT_NEAR(u1, ((c.m1 - c.m2) * c.v1 + 2 * c.m2 * c.v2) / total, 1e-6);
        EXPECT_NEAR(u2, ((c.m2 - c.m1) * c.v2 + 2 * c.m1 * c.v1) / total, 1e-6);
        EXPECT_EQ(w.Velocity(ia).y, Fixed(0));
        // The left body must still be on the left, as the speeds alone would not show where the
        // bodies ended up.
        EXPECT_LT(w.Position(ia).x, w.Position(ib).x);
    }
}

TEST_F(PhysicsWorldTest, DampingDividesVelocityEveryStep) {
    BodyDef def = Circle(V(0, 0), 0.5, 2);
    def.velocity = V(10, -5);
    def.linearDamping = F(2);
    const BodyId damped = world.CreateBody(def, 1);
    def.linearDamping = Fixed(0);
    // The same definition is reused for the second body, placed 20 higher so that the two do not
    // meet.
    def.position = V(0, 20);
    const BodyId free = world.CreateBody(def, 2);
    Run(50);
    // Each step divides the velocity by 1 + 0.02 × 2 = 1.04, so 50 steps leave about 0.141 of it,
    // and 10 becomes about 1.41.
    const double factor = std::pow(1.0 + 0.02 * 2.0, -50);
    EXPECT_NEAR(world.Velocity(damped).x.ToDouble(), 10 * factor, 1e-6);
    EXPECT_NEAR(world.Velocity(damped).y.ToDouble(), -5 * factor, 1e-6);
    // Zero damping has to leave the velocity unchanged to the last raw unit.
    EXPECT_EQ(world.Velocity(free), V(10, -5));
}

TEST_F(PhysicsWorldTest, ForcesActInTheNextStepAndImpulsesAtOnce) {
    const BodyId id = world.CreateBody(Circle(V(0, 0), 0.5, 4), 1);
    // A force is only stored here and takes effect in the next step as force × tick / mass, here
    // 100 × 0.02 / 4 = 0.5.
    world.AddForce(id, V(100, -40));
    EXPECT_EQ(world.Velocity(id), FixedVec2::Zero());
    Run(1);
    EXPECT_NEAR(world.Velocity(id).x.ToDouble(), 0.02 * 100 / 4, 1e-8);
    EXPECT_NEAR(world.Velocity(id).y.ToDouble(), 0.02 * -40 / 4, 1e-8);
    Run(1);  // the force was used up by the first step
    EXPECT_NEAR(world.Velocity(id).x.ToDouble(), 0.5, 1e-8);

    // An impulse is divided by the mass alone and needs no step: 8 / 4 = 2 on top of the 0.5
    // already there.
    world.AddForce(id, V(8, 0), ForceMode::Impulse);
    EXPECT_NEAR(world.Velocity(id).x.ToDouble(), 0.5 + 8.0 / 4, 1e-8);
}

TEST_F(PhysicsWorldTest, RadiusCanChangeWhileRunning) {
    const BodyId a = world.CreateBody(Circle(V(0, 0), 0.5, 1), 1);
    const BodyId b = world.CreateBody(Circle(V(1.5, 0), 0.5, 1), 2);
    Run(1);
    EXPECT_EQ(world.Position(b), V(1.5, 0));
    // The radii now add up to 1.5, exactly the distance between the centres, so the circles touch
    // without overlapping.
    world.SetRadius(a, Fixed(1));
    EXPECT_EQ(world.Radius(a), Fixed(1));
    Run(30);
    EXPECT_GT(world.Position(b).x - world.Position(a).x, F(1.4));
}

// A body moving 0.2 a tick takes one substep per three quarters of its radius, but never less
// than of the smallest radius that counts, whichever way the radius or that setting changes.
TEST_F(PhysicsWorldTest, SubstepsFollowTheRadiusHoweverItIsSet) {
    BodyDef def = Circle(V(0, 0), 1, 1);
    def.velocity = V(10, 0);
    const BodyId body = world.CreateBody(def, 1);
    std::vector<sim::BodyState> saved;
    // Taken before the first step, with radius 1, so that the restoring case below brings that
    // radius back.
    world.SaveBodies(saved);
    const struct {
        const char* what;
        // The lambdas capture nothing, which lets them convert to plain function pointers. World,
        // id and saved state therefore come in as parameters, even where one is not used.
        void (*change)(PhysicsWorld&, BodyId, const std::vector<sim::BodyState>&);
        int substeps;
    } steps[] = {
        {"as created", [](PhysicsWorld&, BodyId, const std::vector<sim::BodyState>&) {}, 1},
        {"smaller",
         [](PhysicsWorld& w, BodyId id, const std::vector<sim::BodyState>&) {
             // A substep may cover 0.75 × 0.1 = 0.075, and 0.2 / 0.075 = 2.67 rounds up to 3.
             w.SetRadius(id, F(0.1));
         },
         3},
        {"restored",
         [](PhysicsWorld& w, BodyId, const std::vector<sim::BodyState>& s) { w.RestoreBodies(s); },
         1},
        {"below the smallest that counts",
         [](PhysicsWorld& w, BodyId id, const std::vector<sim::BodyState>&) {
             // The radius itself would ask for 0.2 / 0.0075, so 27 substeps. The lower limit on
             // the counted radius holds this at 5.
             w.SetRadius(id, F(0.01));
         },
         5},
        {"the smallest that counts raised",
         [](PhysicsWorld& w, BodyId, const std::vector<sim::BodyState>&) {
             // The body still has the radius 0.01 from the case before. Counting it as 1 allows
             // 0.75 a substep, so one is enough.
             w.Settings().minTravelRadius = Fixed(1);
         },
         1},
    };
    // The cases build on one another in the same world, so their order matters.
    for (const auto& step : steps) {
        step.change(world, body, saved);
        Run(1);
        EXPECT_EQ(world.LastSubstepCount(), step.substeps) << step.what;
    }
}

TEST_F(PhysicsWorldTest, TriggerEntryIsReportedOncePerEntry) {
    StaticShapeDef zone = StaticShapeDef::Box(V(5, 0), V(1, 1));
    zone.isTrigger = true;
    world.CreateStaticShape(zone, FixedVec2::Zero(), 7);
    BodyDef sensor = Circle(V(-5, 0), 1, 1);
    sensor.isTrigger = true;
    world.CreateBody(sensor, 8);
    BodyDef ballDef = Circle(V(0, 0), 0.5, 1);
    ballDef.velocity = V(5, 0);
    const BodyId ball = world.CreateBody(ballDef, 9);

    // 100 ticks at speed 5 carry the ball from 0 to about x = 10. It spends many ticks inside the
    // zone, yet only the entry is reported.
    Run(100);  // through the zone and out the other side
    ASSERT_EQ(entries.size(), 1U);
    EXPECT_EQ(entries[0].triggerOwner, 7U);
    EXPECT_EQ(entries[0].otherOwner, 9U);

    world.SetVelocity(ball, V(-5, 0));
    // 300 ticks cover about 30 units, from x = 10 to about -20, past the zone at 5 and then the
    // sensor at -5.
    Run(300);  // back through the zone, then through the moving sensor's circle
    // An assertion that ends the test, because the lines below index into the list.
    ASSERT_EQ(entries.size(), 3U);
    EXPECT_EQ(entries[1].triggerOwner, 7U);
    EXPECT_EQ(entries[2].triggerOwner, 8U);
    EXPECT_EQ(entries[2].otherOwner, 9U);
}

// While a fast ball takes its substeps the rest of the world stands still, and what it overlaps
// holds: walkers crossing zones report each entry once and move as they do with no ball about.
TEST_F(PhysicsWorldTest, BodiesStandingStillThroughAFastBallsSubstepsEnterZonesOnce) {
    // Fills a world with zones owned by 10 to 12 and walkers owned by 1 to 3, always in the same
    // order, so that ids at the same index in two worlds stand for the same walker.
    const auto build = [](PhysicsWorld& w, bool withBall) {
        for (int z = 0; z < 3; ++z) {
            StaticShapeDef zone = StaticShapeDef::Box(V(3 * z, 0), V(0.5, 4));
            zone.isTrigger = true;
            w.CreateStaticShape(zone, FixedVec2::Zero(), 10 + static_cast<std::uint32_t>(z));
        }
        std::vector<BodyId> walkers;
        for (int k = 0; k < 3; ++k) {
            // The lanes are 1 apart and two radii add up to 0.8, so the faster walkers overtake
            // the slower ones without touching them.
            BodyDef def = Circle(V(-2 - k, k - 1), 0.4, 1);
            def.velocity = V(2 + k, 0);  // too slow for substeps of their own
            walkers.push_back(w.CreateBody(def, 1 + static_cast<std::uint32_t>(k)));
        }
        if (withBall) {
            BodyDef ball = Circle(V(-200, 50), 0.25, 1);
            // The ball covers 0.8 a tick and may cover 0.75 × 0.25 = 0.1875 a substep, which
            // rounds up from 4.27 to 5. After 200 ticks it has only come to about x = -40.
            ball.velocity = V(40, 0);  // five substeps a tick, far from the walkers
            w.CreateBody(ball, 99);
        }
        return walkers;
    };
    PhysicsWorld withBall;
    PhysicsWorld alone;
    const std::vector<BodyId> a = build(withBall, true);
    const std::vector<BodyId> b = build(alone, false);
    std::vector<TriggerEvent> entriesWithBall;
    std::vector<TriggerEvent> entriesAlone;
    for (int tick = 0; tick < 200; ++tick) {
        withBall.Step(kTick, entriesWithBall);
        alone.Step(kTick, entriesAlone);
        // Makes sure that substeps really happen, since without them the two worlds would agree
        // trivially.
        ASSERT_GT(withBall.LastSubstepCount(), 1);
    }
    ASSERT_GE(entriesAlone.size(), 6U);
    ASSERT_EQ(entriesWithBall.size(), entriesAlone.size());
    for (std::size_t i = 0; i < entriesAlone.size(); ++i) {
        // The order of the entries has to agree as well, not just their number.
        EXPECT_EQ(entriesWithBall[i].triggerOwner, entriesAlone[i].triggerOwner);
        EXPECT_EQ(entriesWithBall[i].otherOwner, entriesAlone[i].otherOwner);
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(withBall.Position(a[i]), alone.Position(b[i]));
    }
}

TEST_F(PhysicsWorldTest, TriggersDoNotCollide) {
    StaticShapeDef zone = StaticShapeDef::Circle(V(3, 0), Fixed(1));
    zone.isTrigger = true;
    world.CreateStaticShape(zone, FixedVec2::Zero(), 1);
    BodyDef def = Circle(V(0, 0), 0.5, 1);
    def.velocity = V(5, 0);
    const BodyId ball = world.CreateBody(def, 2);
    Run(100);
    // The ball has passed right through the circle at x = 3. Exact equality shows that the trigger
    // took no speed from it at all.
    EXPECT_EQ(world.Velocity(ball), V(5, 0));
}

// The strongest shot in the game is four times the normal 95: an impulse of 380 on the ball.
TEST_F(PhysicsWorldTest, TheFastestBallPassesThroughNothing) {
    // Every obstacle is met at about x = 5. The shape of the player case stays at its default and
    // is not used, since a body is created in its place.
    const struct {
        const char* what;
        StaticShapeDef shape;
        bool player;
        double angle;  // of the shot, in degrees from the x axis
    } cases[] = {
        {"thin wall", StaticShapeDef::Segment(V(5, -10), V(5, 10)), false, 0},
        {"thin wall at an angle", StaticShapeDef::Segment(V(5, -10), V(5, 10)), false, 40},
        {"thick wall", StaticShapeDef::Segment(V(5, -10), V(5, 10), F(0.1)), false, 0},
        {"post", StaticShapeDef::Circle(V(5, 0), F(0.1)), false, 0},
        {"goal frame", StaticShapeDef::Box(V(5.25, 0), V(0.25, 3)), false, 0},
        {"player", {}, true, 0},
    };
    for (const auto& c : cases) {
        PhysicsWorld w;
        BodyId obstacle;
        if (c.player) {
            obstacle = w.CreateBody(Circle(V(5, 0), 0.5, 50), 1);
        } else {
            w.CreateStaticShape(c.shape, FixedVec2::Zero(), 1);
        }
        BodyDef ballDef = Circle(V(0, 0), 0.25, 1);
        ballDef.bounciness = F(0.5);
        const BodyId ball = w.CreateBody(ballDef, 2);
        const double radians = c.angle * 3.14159265358979 / 180;
        // On a mass of 1 the impulse gives a speed of 380, or 7.6 a tick. Moved in one go, the
        // ball would be beyond the obstacle at 5 after the first tick.
        w.AddForce(ball, V(380 * std::cos(radians), 380 * std::sin(radians)), ForceMode::Impulse);
        std::vector<TriggerEvent> none;
        bool crossed = false;
        bool stopped = false;
        for (int i = 0; i < 40; ++i) {
            w.Step(kTick, none);
            // A player is a body and gets pushed along by the hit, so the limit follows its
            // current position, while static shapes keep theirs at 5.
            const Fixed limit = c.player ? w.Position(obstacle).x : F(5);
            // Both flags stay set once true, so a ball that is across for just one tick still
            // fails, and one that stops or turns back at any time counts as stopped.
            crossed = crossed || w.Position(ball).x >= limit;
            stopped = stopped || w.Velocity(ball).x <= Fixed(0);
        }
        EXPECT_FALSE(crossed) << c.what;
        EXPECT_TRUE(stopped) << c.what;
    }
}

TEST_F(PhysicsWorldTest, DestroyedBodiesLeaveTheStep) {
    const BodyId a = world.CreateBody(Circle(V(0, 0), 0.5, 1), 1);
    // Half a unit apart with radii of 0.5, the two bodies overlap from the start. If the destroyed
    // one still took part in the step, it would change the velocity checked below.
    BodyDef def = Circle(V(0.5, 0), 0.5, 1);
    def.velocity = V(1, 2);
    const BodyId b = world.CreateBody(def, 2);
    world.DestroyBody(a);
    EXPECT_FALSE(world.Contains(a));
    EXPECT_EQ(world.Position(a), FixedVec2::Zero());
    Run(1);
    EXPECT_EQ(world.Velocity(b), V(1, 2));  // nothing left to bump into
    EXPECT_EQ(world.BodyCount(), 1U);
}

// The one-lookup read of a body follows the body through steps, a new radius and the removal
// of a body created before it, which moves where the others are kept.
TEST_F(PhysicsWorldTest, ACircleReadsAsThePositionAndRadiusOfItsBody) {
    const BodyId a = world.CreateBody(Circle(V(0, 0), 0.5, 1), 1);
    BodyDef def = Circle(V(3, 0), 0.5, 1);
    def.velocity = V(1, 2);
    const BodyId b = world.CreateBody(def, 2);
    const BodyId c = world.CreateBody(Circle(V(-3, 1), 0.25, 1), 3);
    // Changed before the steps and the removal, so the reads below must find the new radius at the
    // body's new place.
    world.SetRadius(c, Fixed(2));
    Run(3);
    world.DestroyBody(a);
    for (const BodyId id : {b, c}) {
        FixedVec2 position;
        Fixed radius;
        ASSERT_TRUE(world.ReadCircle(id, position, radius));
        EXPECT_EQ(position, world.Position(id));
        EXPECT_EQ(radius, world.Radius(id));
    }
    // Recognisable values that a failed read has to leave as they are, both for a destroyed body
    // and for a default id.
    FixedVec2 position = V(7, 7);
    Fixed radius = Fixed(7);
    EXPECT_FALSE(world.ReadCircle(a, position, radius));
    EXPECT_FALSE(world.ReadCircle(BodyId{}, position, radius));
    EXPECT_EQ(position, V(7, 7));
    EXPECT_EQ(radius, Fixed(7));
}

// Bodies only test the shapes near them while there are few enough shapes to list per region;
// with more, every body tests every shape. Shapes far away change nothing, so a crowd of bodies
// among walls, posts, boxes and triggers anywhere, of any size up to giants and beyond, moves
// and enters the same triggers whether more than enough far shapes are added or not.
RC_GTEST_PROP(PhysicsWorldProperties, BodiesMeetTheSameShapesWhicheverWayTheyAreFound, ()) {
    // Draws tenths from -30.0 to 29.9, a new value on each call.
    const auto coordinate = [] { return F(*rc::gen::inRange(-300, 300) / 10.0); };
    // Far shapes take owners from 100 on and do not advance the running number. A body thus has
    // the same owner in both worlds, which the comparison of entries relies on.
    const auto build = [&](PhysicsWorld& w, const std::vector<StaticShapeDef>& shapes,
                           const std::vector<BodyDef>& bodies, int farShapes) {
        std::uint32_t owner = 1;
        for (const StaticShapeDef& shape : shapes) {
            w.CreateStaticShape(shape, FixedVec2::Zero(), owner++);
        }
        for (int i = 0; i < farShapes; ++i) {
            // Bodies start within 30 of the origin on each axis, and 30 ticks at a speed of 40 add
            // about 24, so shapes a thousand units away are out of reach. Half of them are
            // triggers, so both kinds are added.
            StaticShapeDef far = StaticShapeDef::Circle(V(1000 + 3 * i, -1000), F(1));
            far.isTrigger = i % 2 == 0;
            w.CreateStaticShape(far, FixedVec2::Zero(), 100 + static_cast<std::uint32_t>(i));
        }
        std::vector<BodyId> ids;
        for (const BodyDef& body : bodies) {
            ids.push_back(w.CreateBody(body, owner++));
        }
        return ids;
    };
    std::vector<StaticShapeDef> shapes;
    const int shapeCount = *rc::gen::inRange(1, 12);
    for (int i = 0; i < shapeCount; ++i) {
        const FixedVec2 a{coordinate(), coordinate()};
        // About one shape in four becomes a trigger, and the rest are solid circles, segments or
        // boxes.
        if (*rc::gen::inRange(0, 4) == 0) {
            StaticShapeDef trigger = StaticShapeDef::Box(a, V(*rc::gen::inRange(1, 40) / 10.0, 2));
            trigger.isTrigger = true;
            shapes.push_back(trigger);
            continue;
        }
        switch (*rc::gen::inRange(0, 3)) {
            case 0:
                shapes.push_back(StaticShapeDef::Circle(a, F(*rc::gen::inRange(1, 30) / 10.0)));
                break;
            case 1:
                // A radius of 0 is among the draws, giving a segment without thickness.
                shapes.push_back(StaticShapeDef::Segment(a, {coordinate(), coordinate()},
                                                         F(*rc::gen::inRange(0, 5) / 10.0)));
                break;
            default:
                shapes.push_back(StaticShapeDef::Box(
                    a, V(*rc::gen::inRange(1, 40) / 10.0, *rc::gen::inRange(1, 40) / 10.0)));
                break;
        }
    }
    std::vector<BodyDef> bodies;
    const int bodyCount = *rc::gen::inRange(1, 8);
    for (int i = 0; i < bodyCount; ++i) {
        // Radii run from 0.2 to 3.9, and positions are not checked against the shapes or other
        // bodies, so scenes may begin with overlaps.
        BodyDef body = Circle({coordinate(), coordinate()}, *rc::gen::inRange(2, 40) / 10.0, 5);
        body.velocity = V(*rc::gen::inRange(-40, 40), *rc::gen::inRange(-40, 40));
        body.bounciness = F(0.5);
        bodies.push_back(body);
    }
    PhysicsWorld nearOnly;
    PhysicsWorld everyShape;
    const std::vector<BodyId> a = build(nearOnly, shapes, bodies, 0);
    // The 140 has to stay above the number of shapes the world will list per region. Otherwise
    // both worlds find shapes the same way and the comparison shows nothing.
    const std::vector<BodyId> b = build(everyShape, shapes, bodies, 140);
    std::vector<TriggerEvent> entriesNear;
    std::vector<TriggerEvent> entriesEvery;
    for (int tick = 0; tick < 30; ++tick) {
        nearOnly.Step(kTick, entriesNear);
        everyShape.Step(kTick, entriesEvery);
    }
    // Checked first, as the loop indexes both lists by the length of one.
    RC_ASSERT(entriesNear.size() == entriesEvery.size());
    for (std::size_t i = 0; i < entriesNear.size(); ++i) {
        RC_ASSERT(entriesNear[i].triggerOwner == entriesEvery[i].triggerOwner);
        RC_ASSERT(entriesNear[i].otherOwner == entriesEvery[i].otherOwner);
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Exact equality, so a route that met the same shapes in another order and shifted a
        // result by one raw unit would fail too.
        RC_ASSERT(nearOnly.Position(a[i]) == everyShape.Position(b[i]));
        RC_ASSERT(nearOnly.Velocity(a[i]) == everyShape.Velocity(b[i]));
    }
}

}  // namespace
