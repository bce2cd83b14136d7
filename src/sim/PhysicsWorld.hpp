#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "sim/BodyDef.hpp"
#include "sim/BodyId.hpp"
#include "sim/BodyState.hpp"
#include "sim/ForceMode.hpp"
#include "sim/PhysicsSettings.hpp"
#include "sim/ShapeId.hpp"
#include "sim/StateHash.hpp"
#include "sim/StaticShapeDef.hpp"
#include "sim/TriggerEvent.hpp"

namespace sim {

// The pitch's 2-D physics: circle bodies, static walls, posts and boxes, and triggers, all in
// fixed point. A dozen circles and a handful of walls need no broad phase; the step walks the
// bodies in creation order, so its result depends on nothing but its inputs.
//
// Bodies do not rotate: friction acts on the sliding speed along a contact.
class PhysicsWorld {
  public:
    explicit PhysicsWorld(PhysicsSettings settings = {});

    // The owner is handed back in trigger events.
    BodyId CreateBody(const BodyDef& def, std::uint32_t owner);
    ShapeId CreateStaticShape(const StaticShapeDef& def, FixedVec2 origin, std::uint32_t owner);
    void DestroyBody(BodyId id);
    void DestroyShape(ShapeId id);
    bool Contains(BodyId id) const;

    // Reads of a body that does not exist give zero; writes to it are ignored. The reads and
    // forces that every player asks for each tick are defined here, so that they inline.
    FixedVec2 Position(BodyId id) const {
        const std::int64_t i = IndexOf(id);
        return i < 0 ? FixedVec2{} : FixedVec2{bodies_.px[i], bodies_.py[i]};
    }
    void SetPosition(BodyId id, FixedVec2 position);
    FixedVec2 Velocity(BodyId id) const {
        const std::int64_t i = IndexOf(id);
        return i < 0 ? FixedVec2{} : FixedVec2{bodies_.vx[i], bodies_.vy[i]};
    }
    void SetVelocity(BodyId id, FixedVec2 velocity) {
        const std::int64_t i = IndexOf(id);
        if (i >= 0) {
            bodies_.vx[i] = velocity.x;
            bodies_.vy[i] = velocity.y;
        }
    }
    Fixed Radius(BodyId id) const {
        const std::int64_t i = IndexOf(id);
        return i < 0 ? Fixed{} : bodies_.radius[i];
    }
    void SetRadius(BodyId id, Fixed radius);
    // Where a body stands and how wide it is, for readers that want both: one lookup of the body.
    // False, and nothing read, for a body that does not exist.
    bool ReadCircle(BodyId id, FixedVec2& position, Fixed& radius) const {
        const std::int64_t i = IndexOf(id);
        if (i < 0) {
            return false;
        }
        position = FixedVec2{bodies_.px[i], bodies_.py[i]};
        radius = bodies_.radius[i];
        return true;
    }
    Fixed Mass(BodyId id) const;
    void SetMass(BodyId id, Fixed mass);
    Fixed LinearDamping(BodyId id) const;
    void SetLinearDamping(BodyId id, Fixed damping);
    Fixed Friction(BodyId id) const;
    void SetFriction(BodyId id, Fixed friction);
    Fixed Bounciness(BodyId id) const;
    void SetBounciness(BodyId id, Fixed bounciness);
    bool IsTrigger(BodyId id) const;
    void AddForce(BodyId id, FixedVec2 force, ForceMode mode = ForceMode::Force) {
        const std::int64_t i = IndexOf(id);
        if (i < 0) {
            return;
        }
        if (mode == ForceMode::Force) {
            bodies_.fx[i] += force.x;
            bodies_.fy[i] += force.y;
        } else {
            bodies_.vx[i] += force.x * bodies_.invMass[i];
            bodies_.vy[i] += force.y * bodies_.invMass[i];
        }
    }

    // Advances by dt: forces, gravity and damping, then contacts solved. Bodies that could meet
    // a fast body during the step move in as many substeps as the fastest needs; the rest of
    // the world, which cannot touch them, takes the step in one. Bodies that entered a trigger are
    // appended to entries, once per entry, in a fixed order.
    void Step(Fixed dt, std::vector<TriggerEvent>& entries);

    // Moves on whenever a body of any world may have moved, come or gone, or any simulation
    // position was set: what was worked out from positions under one stamp holds for as long as
    // the stamp stays.
    static std::uint64_t PositionsStamp() { return positionsStamp.load(std::memory_order_relaxed); }
    static void MarkMoved() { positionsStamp.fetch_add(1, std::memory_order_relaxed); }

    std::size_t BodyCount() const { return bodies_.handle.size(); }
    std::size_t StaticShapeCount() const { return solidShapes_.size() + triggerShapes_.size(); }
    int LastSubstepCount() const { return lastSubsteps_; }
    PhysicsSettings& Settings() { return settings_; }
    const PhysicsSettings& Settings() const { return settings_; }

    void SaveBodies(std::vector<BodyState>& into) const;
    // Bodies that no longer exist are skipped; bodies created since keep their state.
    void RestoreBodies(const std::vector<BodyState>& states);
    void HashInto(StateHash& hash) const;

  private:
    static inline std::atomic<std::uint64_t> positionsStamp{0};

    static constexpr std::uint32_t kNoIndex = std::numeric_limits<std::uint32_t>::max();

    // Everything the step touches every tick, one array per quantity, in creation order.
    struct BodyColumns {
        std::vector<Fixed> px, py, vx, vy, fx, fy;
        std::vector<Fixed> startX, startY;  // where the pass's bodies began the substep's move
        std::vector<Fixed> radius, invMass, dampFactor, sqrtFriction, bounciness;
        std::vector<Fixed> travelLimit;              // how far the body may move in one substep
        std::vector<Fixed> mass, damping, friction;  // as set, for reading back
        std::vector<std::uint8_t> trigger;
        std::vector<std::uint32_t> handle, owner;

        template <typename F>
        void ForEachColumn(F&& f) {
            f(px), f(py), f(vx), f(vy), f(fx), f(fy), f(startX), f(startY), f(radius),
                f(travelLimit), f(invMass), f(dampFactor), f(sqrtFriction), f(bounciness), f(mass),
                f(damping), f(friction), f(trigger), f(handle), f(owner);
        }
    };

    struct StaticShape {
        ShapeKind kind = ShapeKind::Circle;
        Fixed ax, ay;                  // circle centre, segment start, box minimum corner
        Fixed bx, by;                  // segment end, box maximum corner
        Fixed ux, uy;                  // segment direction, unit length
        Fixed length;                  // segment length
        Fixed radius;                  // circle radius, segment thickness
        Fixed minX, minY, maxX, maxY;  // bounds including the radius
        Fixed sqrtFriction, bounciness;
        std::uint32_t handle = 0;
        std::uint32_t owner = 0;
    };

    // Where a body touches another or a shape: the normal and the separation, which is negative
    // while they overlap.
    struct Touch {
        Fixed nx, ny;
        Fixed separation;
    };

    // The fields known when a contact is found come first, so that it is built in place from
    // them.
    struct Contact {
        // What the broad phase finds; the rest is worked out by the solver's preparation.
        Contact(std::uint64_t key, std::uint32_t a, std::uint32_t b, Fixed nx, Fixed ny,
                Fixed separation, Fixed friction, Fixed restitution)
            : key(key),
              a(a),
              b(b),
              nx(nx),
              ny(ny),
              separation(separation),
              friction(friction),
              restitution(restitution) {}
        std::uint64_t key = 0;  // first handle above, second below: the same pair every step
        std::uint32_t a = 0;
        std::uint32_t b = 0;  // second body, or the static shape's index
        Fixed nx, ny;         // from a toward b, or from the shape toward a
        Fixed separation;     // negative while overlapping, at the start of the substep
        Fixed friction, restitution;
        Fixed nxA, nyA, nxB, nyB;  // the normal scaled by each body's inverse mass
        Fixed nxK, nyK;            // the normal scaled by the effective mass
        Fixed normalMass;
        Fixed bias;  // the bounce's speed times the effective mass
        Fixed normalImpulse, tangentImpulse;
    };

    // Between bodies of the same weight (two players, say) the normal scales alike for both, so
    // whatever the second body's products are, they are the first's.
    static bool SameWeights(const Contact& c) { return c.nxB == c.nxA && c.nyB == c.nyA; }

    // What a contact carries over to the next substep, so that resting contacts start from the
    // impulses that held them last time, and the substep length they were found with.
    struct Carried {
        std::uint64_t key = 0;
        Fixed normalImpulse, tangentImpulse;
        Fixed h;
    };

    // A solid body of the current pass, as the contact search reads it.
    struct Disc {
        Fixed x, y, radius;
        std::uint64_t nearShapes = 0;  // the solid shapes it may touch, while they are few
        std::uint32_t index = 0;
        std::uint32_t handle = 0;
    };

    struct Overlap {
        std::uint64_t key = 0;  // trigger handle above, body handle below
        std::uint32_t triggerOwner = 0;
        std::uint32_t otherOwner = 0;
    };

    std::int64_t IndexOf(BodyId id) const {
        if (id.value >= indexOfHandle_.size() || indexOfHandle_[id.value] == kNoIndex) {
            return -1;
        }
        return indexOfHandle_[id.value];
    }
    // One quantity of one body; a missing body reads zero and ignores the write, which
    // returns the body's index or -1.
    Fixed Read(BodyId id, const std::vector<Fixed> BodyColumns::*column) const;
    std::int64_t Write(BodyId id, std::vector<Fixed> BodyColumns::*column, Fixed value);
    FixedVec2 ReadPair(BodyId id, const std::vector<Fixed> BodyColumns::*xs,
                       const std::vector<Fixed> BodyColumns::*ys) const;
    void WritePair(BodyId id, std::vector<Fixed> BodyColumns::*xs,
                   std::vector<Fixed> BodyColumns::*ys, FixedVec2 value);
    void RecomputeDampFactor(std::size_t i);
    // Three quarters of the radius, or of the smallest radius that counts, whichever is larger.
    // Every body's limit is kept for limitsMinRadius_, which the step brings up to date with
    // the settings before it reads the limits.
    Fixed TravelLimitFor(Fixed radius) const {
        const Fixed counted = radius < limitsMinRadius_ ? limitsMinRadius_ : radius;
        return Fixed::FromRaw(counted.Raw() / 4 * 3);
    }
    // Forces, gravity and damping; fills in the substeps each body's new speed asks for and
    // gives the most of them.
    int IntegrateVelocities(Fixed dt);
    void MarkFastGroup(Fixed dt);
    // One group of bodies through its substeps; triggers are checked when entries are given.
    void RunPass(Fixed h, int substeps, int pass, std::vector<TriggerEvent>* entries);
    void FindContacts();
    void PrepareContacts(Fixed h);
    void CarryImpulses(Fixed h, int pass);
    void SolveVelocities(int iterations);
    void IntegratePositions(Fixed h);
    void SolvePositions(int iterations);
    // Finds the overlaps with triggers and reports those new since the last check. passOnly: only
    // the current pass's bodies have moved since then.
    void UpdateTriggers(std::vector<TriggerEvent>& entries, bool passOnly);
    struct ShapeGrid;
    static void BuildShapeGrid(ShapeGrid& grid, const std::vector<StaticShape>& shapes);
    bool BodyTouchesShape(const StaticShape& shape, std::size_t i, Touch& touch) const;

    PhysicsSettings settings_;
    BodyColumns bodies_;
    std::vector<std::uint32_t> indexOfHandle_;  // body handle -> dense index, or kNoIndex
    std::vector<StaticShape> solidShapes_;
    // A coarse grid over a list of shapes: per cell, the mask of the shapes whose bounds, grown
    // by kMargin, reach into it. Cells are 2^shift raw units wide, so that finding one takes no
    // division.
    struct ShapeGrid {
        static constexpr Fixed kMargin = Fixed(2);  // wider than any player, even a giant
        // What finding a body's cell reads, copied out before a loop over the bodies so that
        // the loop's stores cannot make the compiler read it again for each body.
        struct Lookup {
            bool masked = false;    // false: every body meets all shapes
            std::uint64_t all = 0;  // the mask of every shape
            std::int64_t baseX = 0, baseY = 0;
            std::uint64_t width = 0, height = 0;  // in raw units
            int shift = 0;
            std::uint64_t columns = 0;
            const std::uint64_t* cells = nullptr;  // row by row

            // The shapes of the grid's list whose bounds a body's box could overlap, as a mask
            // of their indices; for lists of at most 64 shapes.
            std::uint64_t ShapesNear(Fixed x, Fixed y, Fixed r) const {
                if (!masked || r > kMargin) {
                    return all;
                }
                // A body no wider than the margin that overlaps a shape's bounds has its centre
                // in those bounds grown by the margin, so in a cell that lists the shape; a
                // centre off the grid is beyond every shape. Off the grid to the left or below
                // wraps round to a large offset.
                const std::uint64_t dx =
                    static_cast<std::uint64_t>(x.Raw()) - static_cast<std::uint64_t>(baseX);
                const std::uint64_t dy =
                    static_cast<std::uint64_t>(y.Raw()) - static_cast<std::uint64_t>(baseY);
                if (dx >= width || dy >= height) {
                    return 0;
                }
                return cells[(dy >> shift) * columns + (dx >> shift)];
            }
        };
        bool stale = true;
        Lookup lookup;
        std::vector<std::uint64_t> cells;
    };
    ShapeGrid solidGrid_;
    ShapeGrid triggerGrid_;
    std::vector<StaticShape> triggerShapes_;
    std::vector<Contact> contacts_;
    std::vector<Contact> staticContacts_;
    std::vector<Carried> carried_;
    std::vector<Carried> carriedStatic_;
    std::vector<Carried> carryScratch_;
    std::vector<std::uint32_t> active_;    // the bodies of the current pass, in index order
    std::vector<Disc> discs_;              // room for the solid ones among them
    std::vector<std::uint8_t> fastGroup_;  // per body: the pass that moves it
    std::vector<std::uint32_t> joining_;   // members of the fast group yet to bring others in
    std::vector<int> substeps_;            // per body: the substeps its speed asks for this step
    std::vector<Fixed> reach_;             // per body: how far it may get in this step
    std::vector<Overlap> overlaps_;        // sorted by key
    std::vector<Overlap> currentOverlaps_;
    std::size_t triggerBodies_ = 0;  // how many bodies are triggers
    std::uint32_t nextHandle_ = 1;
    Fixed dampDt_;
    Fixed limitsMinRadius_;  // the smallest radius that counted when the travel limits were set
    int lastSubsteps_ = 0;
};

}  // namespace sim
