/*
 * Stores circle bodies and static shapes and drives each tick of their physics. Body data lies in
 * parallel columns in creation order; callers hold handles, which indexOfHandle_ maps to the
 * current index, so an index does not outlive a DestroyBody. Setters refresh the derived columns
 * (inverse mass, damping factor, friction root, travel limit) along with the value they come from.
 * Step integrates velocities, splits the bodies into slow and fast groups when one substep is not
 * enough, and sends them through RunPass. SaveBodies and RestoreBodies copy motion state out and
 * back by handle, and HashInto hashes that same state.
 */
#include "sim/PhysicsWorld.hpp"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <numeric>
#include <utility>

#include "sim/PhysicsMath.hpp"

namespace sim {

using namespace physics;

// limitsMinRadius_ remembers the minimum the stored travel limits were computed with, because
// Settings() lets callers change minTravelRadius later.
PhysicsWorld::PhysicsWorld(PhysicsSettings settings)
    : settings_(settings), limitsMinRadius_(settings.minTravelRadius) {}

// Every column must gain exactly one entry here, since one index addresses them all; a new column
// also belongs in ForEachColumn, or DestroyBody would leave it misaligned.
BodyId PhysicsWorld::CreateBody(const BodyDef& def, std::uint32_t owner) {
    const std::uint32_t handle = nextHandle_++;
    MarkMoved();
    auto& b = bodies_;
    b.px.push_back(def.position.x);
    b.py.push_back(def.position.y);
    b.vx.push_back(def.velocity.x);
    b.vy.push_back(def.velocity.y);
    b.fx.emplace_back();
    b.fy.emplace_back();
    b.startX.push_back(def.position.x);
    b.startY.push_back(def.position.y);
    b.radius.push_back(def.radius);
    b.travelLimit.push_back(TravelLimitFor(def.radius));
    b.invMass.push_back(InverseOf(def.mass));
    b.dampFactor.push_back(Fixed(1));
    b.sqrtFriction.push_back(SqrtFriction(def.friction));
    b.bounciness.push_back(def.bounciness);
    b.mass.push_back(def.mass);
    b.damping.push_back(def.linearDamping);
    b.friction.push_back(def.friction);
    b.trigger.push_back(def.isTrigger ? 1 : 0);
    triggerBodies_ += def.isTrigger ? 1 : 0;
    b.handle.push_back(handle);
    b.owner.push_back(owner);
    // Shapes draw from the same handle counter and leave gaps of kNoIndex here. Body 1, shape 2,
    // body 3 give the table none, 0, none, 1, so a shape's number does not resolve to a body.
    indexOfHandle_.resize(handle + 1, kNoIndex);
    indexOfHandle_[handle] = static_cast<std::uint32_t>(b.handle.size() - 1);
    RecomputeDampFactor(b.handle.size() - 1);
    return BodyId{handle};
}

ShapeId PhysicsWorld::CreateStaticShape(const StaticShapeDef& def, FixedVec2 origin,
                                        std::uint32_t owner) {
    StaticShape s;
    s.kind = def.kind;
    s.radius = def.radius;
    s.sqrtFriction = SqrtFriction(def.friction);
    s.bounciness = def.bounciness;
    s.handle = nextHandle_++;
    s.owner = owner;
    const FixedVec2 a = origin + def.a;
    switch (def.kind) {
        case ShapeKind::Circle:
            s.ax = a.x;
            s.ay = a.y;
            s.minX = a.x - s.radius;
            s.maxX = a.x + s.radius;
            s.minY = a.y - s.radius;
            s.maxY = a.y + s.radius;
            break;
        case ShapeKind::Segment: {
            const FixedVec2 b = origin + def.b;
            const FixedVec2 along = b - a;
            const FixedVec2 unit = along.Normalized();
            s.ax = a.x;
            s.ay = a.y;
            s.bx = b.x;
            s.by = b.y;
            s.ux = unit.x;
            s.uy = unit.y;
            s.length = along.Magnitude();
            s.minX = std::min(a.x, b.x) - s.radius;
            s.maxX = std::max(a.x, b.x) + s.radius;
            s.minY = std::min(a.y, b.y) - s.radius;
            s.maxY = std::max(a.y, b.y) + s.radius;
            break;
        }
        case ShapeKind::Box: {
            // For a box, a is the centre and b the half extents; absolute values keep the minimum
            // corner from passing the maximum. Centre (3, 1) with b (-2, 1) spans (1, 0) to (5,
            // 2).
            const Fixed hx = Fixed::Abs(def.b.x);
            const Fixed hy = Fixed::Abs(def.b.y);
            s.ax = a.x - hx;
            s.ay = a.y - hy;
            s.bx = a.x + hx;
            s.by = a.y + hy;
            s.minX = s.ax;
            s.minY = s.ay;
            s.maxX = s.bx;
            s.maxY = s.by;
            break;
        }
    }
    (def.isTrigger ? triggerShapes_ : solidShapes_).push_back(s);
    // The grids' masks name shapes by their index in the lists, so a changed list makes those
    // masks out of date.
    solidGrid_.stale = true;
    triggerGrid_.stale = true;
    return ShapeId{s.handle};
}

void PhysicsWorld::DestroyBody(BodyId id) {
    const std::int64_t found = IndexOf(id);
    if (found < 0) {
        return;
    }
    const auto index = static_cast<std::size_t>(found);
    MarkMoved();
    // Has to precede the erase, which removes the flag read here.
    triggerBodies_ -= bodies_.trigger[index] != 0 ? 1 : 0;
    bodies_.ForEachColumn([index](auto& column) {
        column.erase(column.begin() + static_cast<std::ptrdiff_t>(index));
    });
    indexOfHandle_[id.value] = kNoIndex;
    // Erasing keeps creation order and moves each later body down one place, so their table
    // entries are rewritten. Destroying index 1 of 4 moves the bodies at 2 and 3 to 1 and 2.
    for (std::size_t k = index; k < bodies_.handle.size(); ++k) {
        indexOfHandle_[bodies_.handle[k]] = static_cast<std::uint32_t>(k);
    }
}

void PhysicsWorld::DestroyShape(ShapeId id) {
    solidGrid_.stale = true;
    triggerGrid_.stale = true;
    for (auto* shapes : {&solidShapes_, &triggerShapes_}) {
        std::erase_if(*shapes, [id](const StaticShape& s) { return s.handle == id.value; });
    }
}

bool PhysicsWorld::Contains(BodyId id) const {
    return IndexOf(id) >= 0;
}

void PhysicsWorld::SetPosition(BodyId id, FixedVec2 position) {
    MarkMoved();
    WritePair(id, &BodyColumns::px, &BodyColumns::py, position);
}

Fixed PhysicsWorld::Read(BodyId id, const std::vector<Fixed> BodyColumns::*column) const {
    const std::int64_t i = IndexOf(id);
    return i < 0 ? Fixed{} : (bodies_.*column)[i];
}

// Returns the index so that a setter can update derived columns without a second lookup, and skip
// them on -1.
std::int64_t PhysicsWorld::Write(BodyId id, std::vector<Fixed> BodyColumns::*column, Fixed value) {
    const std::int64_t i = IndexOf(id);
    if (i >= 0) {
        (bodies_.*column)[i] = value;
    }
    return i;
}

FixedVec2 PhysicsWorld::ReadPair(BodyId id, const std::vector<Fixed> BodyColumns::*xs,
                                 const std::vector<Fixed> BodyColumns::*ys) const {
    return {Read(id, xs), Read(id, ys)};
}

void PhysicsWorld::WritePair(BodyId id, std::vector<Fixed> BodyColumns::*xs,
                             std::vector<Fixed> BodyColumns::*ys, FixedVec2 value) {
    if (Write(id, xs, value.x) >= 0) {
        Write(id, ys, value.y);
    }
}

void PhysicsWorld::SetRadius(BodyId id, Fixed radius) {
    const std::int64_t i = Write(id, &BodyColumns::radius, radius);
    if (i >= 0) {
        // With the default minimum of 1/16, radius 0.5 gives a limit of 0.375, while radius 0.01
        // counts as 0.0625 and gives about 0.047.
        bodies_.travelLimit[i] = TravelLimitFor(radius);
    }
}
Fixed PhysicsWorld::Mass(BodyId id) const {
    return Read(id, &BodyColumns::mass);
}
Fixed PhysicsWorld::LinearDamping(BodyId id) const {
    return Read(id, &BodyColumns::damping);
}
Fixed PhysicsWorld::Friction(BodyId id) const {
    return Read(id, &BodyColumns::friction);
}
Fixed PhysicsWorld::Bounciness(BodyId id) const {
    return Read(id, &BodyColumns::bounciness);
}

void PhysicsWorld::SetBounciness(BodyId id, Fixed bounciness) {
    Write(id, &BodyColumns::bounciness, bounciness);
}

void PhysicsWorld::SetMass(BodyId id, Fixed mass) {
    if (const std::int64_t i = Write(id, &BodyColumns::mass, mass); i >= 0) {
        // A mass of zero or less gives inverse mass zero, so impulses from AddForce leave such a
        // body's velocity unchanged.
        bodies_.invMass[i] = InverseOf(mass);
    }
}

void PhysicsWorld::SetLinearDamping(BodyId id, Fixed damping) {
    if (const std::int64_t i = Write(id, &BodyColumns::damping, damping); i >= 0) {
        RecomputeDampFactor(static_cast<std::size_t>(i));
    }
}

void PhysicsWorld::SetFriction(BodyId id, Fixed friction) {
    if (const std::int64_t i = Write(id, &BodyColumns::friction, friction); i >= 0) {
        bodies_.sqrtFriction[i] = SqrtFriction(friction);
    }
}

bool PhysicsWorld::IsTrigger(BodyId id) const {
    const std::int64_t i = IndexOf(id);
    return i >= 0 && bodies_.trigger[i] != 0;
}

void PhysicsWorld::RecomputeDampFactor(std::size_t i) {
    // The damping rule of the common 2-D engines: v ← v / (1 + dt × damping), which is stable
    // for any damping and tick length.
    const Fixed damping = bodies_.damping[i];
    // The factor depends on dampDt_ too, so a new tick length puts every stored factor out of
    // date. With dampDt_ 0.02 and damping 0.5 it is 1 / 1.01, about 0.99; zero or negative damping
    // slows nothing.
    bodies_.dampFactor[i] =
        damping > Fixed(0) ? Fixed(1) / (Fixed(1) + dampDt_ * damping) : Fixed(1);
}

void PhysicsWorld::Step(Fixed dt, std::vector<TriggerEvent>& entries) {
    MarkMoved();
    const int substeps = IntegrateVelocities(dt);
    const std::size_t n = bodies_.handle.size();
    lastSubsteps_ = substeps;
    if (substeps == 1) {
        active_.resize(n);
        std::iota(active_.begin(), active_.end(), std::uint32_t{0});
        RunPass(dt, 1, kWholeWorld, &entries);
        return;
    }
    MarkFastGroup(dt);
    // The slow bodies first, in one step; triggers are checked after each substep of the fast
    // ones, when everything else already stands where the step leaves it.
    const auto select = [this, n](std::uint8_t pass) {
        active_.clear();
        for (std::size_t i = 0; i < n; ++i) {
            if (fastGroup_[i] == pass) {
                active_.push_back(static_cast<std::uint32_t>(i));
            }
        }
    };
    select(kSlowPass);
    // With no slow bodies the fast pass covers the whole world and is labelled so, which makes
    // RunPass ask for a full trigger check after each substep.
    const bool wholeWorld = active_.empty();
    if (!wholeWorld) {
        RunPass(dt, 1, kSlowPass, nullptr);
    }
    select(kFastPass);
    RunPass(dt / Fixed(substeps), substeps, wholeWorld ? kWholeWorld : kFastPass, &entries);
}

// Contacts are found anew each substep because the previous move changed the separations.
// Velocities are solved before positions integrate, so bodies move at speeds the contacts have
// already corrected; SolvePositions then works on the overlap that remains.
void PhysicsWorld::RunPass(Fixed h, int substeps, int pass, std::vector<TriggerEvent>* entries) {
    for (int s = 0; s < substeps; ++s) {
        FindContacts();
        // Most substeps find nothing touching: then there is nothing to solve, only to move.
        const bool touching = !contacts_.empty() || !staticContacts_.empty();
        if (touching) {
            PrepareContacts(h);
            SolveVelocities(settings_.velocityIterations);
        }
        IntegratePositions(h);
        if (touching) {
            SolvePositions(settings_.positionIterations);
        }
        CarryImpulses(h, pass);
        // The slow pass gives no entries, so its moves are still unchecked when the fast pass
        // begins: hence the full check at s == 0 and the narrower one from s == 1.
        if (entries != nullptr) {
            // After the first substep of the fast group only its bodies move.
            UpdateTriggers(*entries, pass == kFastPass && s > 0);
        }
    }
}

void PhysicsWorld::SaveBodies(std::vector<BodyState>& into) const {
    const auto& b = bodies_;
    into.clear();
    for (std::size_t i = 0; i < b.handle.size(); ++i) {
        into.push_back({BodyId{b.handle[i]},
                        {b.px[i], b.py[i]},
                        {b.vx[i], b.vy[i]},
                        {b.fx[i], b.fy[i]},
                        b.radius[i]});
    }
}

void PhysicsWorld::RestoreBodies(const std::vector<BodyState>& states) {
    MarkMoved();
    auto& b = bodies_;
    for (const BodyState& state : states) {
        // States are matched by handle, so bodies destroyed or created since the save do not shift
        // the others.
        const std::int64_t i = IndexOf(state.id);
        if (i < 0) {
            continue;
        }
        b.px[i] = state.position.x;
        b.py[i] = state.position.y;
        b.vx[i] = state.velocity.x;
        b.vy[i] = state.velocity.y;
        b.fx[i] = state.force.x;
        b.fy[i] = state.force.y;
        b.radius[i] = state.radius;
        b.travelLimit[i] = TravelLimitFor(state.radius);
    }
}

void PhysicsWorld::HashInto(StateHash& hash) const {
    const auto& b = bodies_;
    const std::size_t n = b.handle.size();
    // Column by column, after the count that separates them. The columns are written in place
    // in walks over the bodies, a few columns a walk so that the walk keeps its places in
    // registers: a copy per column costs a library call each.
    const std::size_t stride = n * sizeof(Fixed);
    // Must equal the columns in motion and rest together, 4 + 3, since Room is asked for that much
    // and the walks write without a bounds check. Two bodies with an 8-byte Fixed need 8 + 8 + 7 ×
    // 16 = 128 bytes.
    constexpr std::size_t kColumns = 7;
    unsigned char* const start =
        hash.Room(sizeof(std::uint64_t) + n * sizeof(std::uint32_t) + kColumns * stride);
    unsigned char* at = StateHash::Put(start, static_cast<std::uint64_t>(n));
    const std::uint32_t* const handles = b.handle.data();
    for (std::size_t i = 0; i < n; ++i) {
        std::memcpy(at, &handles[i], sizeof(std::uint32_t));
        at += sizeof(std::uint32_t);
    }
    const auto walk = [n, stride]<std::size_t K>(unsigned char* to, const Fixed* const(&from)[K]) {
        for (std::size_t i = 0; i < n; ++i) {
            for (std::size_t k = 0; k < K; ++k) {
                // Column k starts k strides in, so the interleaved writes still lay out whole
                // columns: with two bodies and a stride of 16, body 1 of column 2 lands at byte 2
                // × 16 + 8 = 40.
                StateHash::Put(to + k * stride + i * sizeof(Fixed),
                               static_cast<std::uint64_t>(from[k][i].Raw()));
            }
        }
        return to + K * stride;
    };
    const Fixed* const motion[] = {b.px.data(), b.py.data(), b.vx.data(), b.vy.data()};
    const Fixed* const rest[] = {b.fx.data(), b.fy.data(), b.radius.data()};
    // The inner walk returns the end of its columns, where the outer one starts. Column order is
    // part of what is hashed, so reordering the arrays changes the result.
    hash.KeepUpTo(walk(walk(at, motion), rest));
}

}  // namespace sim
