#include "sim/PhysicsWorld.hpp"

#include <algorithm>
#include <bit>
#include <limits>
#include <utility>

namespace sim {

namespace {

using wide::Int128;

// Which bodies a pass of the step moves.
constexpr int kSlowPass = 0;
constexpr int kFastPass = 1;
constexpr int kWholeWorld = -1;

Fixed InverseOf(Fixed mass) {
    return mass > Fixed(0) ? Fixed(1) / mass : Fixed(0);
}

// 1 / s for a positive s in one 64-bit division: 2^64 / raw is the reciprocal's raw value.
Fixed Reciprocal(Fixed s) {
    const auto raw = static_cast<std::uint64_t>(s.Raw());
    if (s.Raw() <= 2) {
        return s.Raw() <= 0 ? Fixed(0) : Fixed::Max();
    }
    std::uint64_t q = std::numeric_limits<std::uint64_t>::max() / raw;
    if ((q + 1) * raw == 0) {
        ++q;  // raw divides 2^64 exactly
    }
    return Fixed::FromRaw(static_cast<std::int64_t>(q));
}

// std::clamp and std::max hand back references, which in the solver's loops became loads
// through the stack; these work on values and compile to conditional moves.
inline Fixed Clamped(Fixed value, Fixed low, Fixed high) {
    return value < low ? low : (high < value ? high : value);
}

inline Fixed AtLeastZero(Fixed value) {
    return value < Fixed(0) ? Fixed(0) : value;
}

Fixed SqrtFriction(Fixed friction) {
    return Fixed::Sqrt(std::max(friction, Fixed(0)));
}

// Whether a circle centred at p overlaps the point q padded to `reach`. On overlap it gives the
// direction from q toward p (the fallback when they coincide) and the separation, which is
// negative.
// The exact test, for pairs whose boxes already overlap.
bool Touching(Fixed dx, Fixed dy, Fixed reach, Fixed fallbackX, Fixed fallbackY, Fixed& nx,
              Fixed& ny, Fixed& separation) {
    const Int128 distanceSquared =
        static_cast<Int128>(dx.Raw()) * dx.Raw() + static_cast<Int128>(dy.Raw()) * dy.Raw();
    if (distanceSquared >= static_cast<Int128>(reach.Raw()) * reach.Raw()) {
        return false;
    }
    if (dx == Fixed(0) && dy == Fixed(0)) {
        nx = fallbackX;
        ny = fallbackY;
        separation = -reach;
        return true;
    }
    Fixed length;
    const FixedVec2 unit = FixedVec2{dx, dy}.Normalized(length);
    nx = unit.x;
    ny = unit.y;
    separation = length - reach;
    return true;
}

// Whether a circle's box and a shape's bounds are apart: the cheap test that rejects most bodies,
// kept inline in the loops.
template <typename Shape>
inline bool OutsideBounds(const Shape& shape, Fixed x, Fixed y, Fixed r) {
    return x + r <= shape.minX || x - r >= shape.maxX || y + r <= shape.minY || y - r >= shape.maxY;
}

// Most pairs are far apart: the box test that rejects them stays inline in the loops.
inline bool Overlaps(Fixed px, Fixed py, Fixed qx, Fixed qy, Fixed reach, Fixed fallbackX,
                     Fixed fallbackY, Fixed& nx, Fixed& ny, Fixed& separation) {
    const Fixed dx = px - qx;
    const Fixed dy = py - qy;
    // |dx| >= reach as two comparisons, which also hold for the extreme values Abs saturates.
    if (dx >= reach || dx <= -reach || dy >= reach || dy <= -reach) {
        return false;
    }
    return Touching(dx, dy, reach, fallbackX, fallbackY, nx, ny, separation);
}

}  // namespace

PhysicsWorld::PhysicsWorld(PhysicsSettings settings) : settings_(settings) {}

BodyId PhysicsWorld::CreateBody(const BodyDef& def, std::uint32_t owner) {
    const std::uint32_t handle = nextHandle_++;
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
    b.invMass.push_back(InverseOf(def.mass));
    b.dampFactor.push_back(Fixed(1));
    b.sqrtFriction.push_back(SqrtFriction(def.friction));
    b.bounciness.push_back(def.bounciness);
    b.mass.push_back(def.mass);
    b.damping.push_back(def.linearDamping);
    b.friction.push_back(def.friction);
    b.trigger.push_back(def.isTrigger ? 1 : 0);
    b.handle.push_back(handle);
    b.owner.push_back(owner);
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
    bodies_.ForEachColumn([index](auto& column) {
        column.erase(column.begin() + static_cast<std::ptrdiff_t>(index));
    });
    indexOfHandle_[id.value] = kNoIndex;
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
    WritePair(id, &BodyColumns::px, &BodyColumns::py, position);
}

FixedVec2 PhysicsWorld::Velocity(BodyId id) const {
    return ReadPair(id, &BodyColumns::vx, &BodyColumns::vy);
}

void PhysicsWorld::SetVelocity(BodyId id, FixedVec2 velocity) {
    WritePair(id, &BodyColumns::vx, &BodyColumns::vy, velocity);
}

Fixed PhysicsWorld::Read(BodyId id, const std::vector<Fixed> BodyColumns::*column) const {
    const std::int64_t i = IndexOf(id);
    return i < 0 ? Fixed{} : (bodies_.*column)[i];
}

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

Fixed PhysicsWorld::Radius(BodyId id) const {
    return Read(id, &BodyColumns::radius);
}
void PhysicsWorld::SetRadius(BodyId id, Fixed radius) {
    Write(id, &BodyColumns::radius, radius);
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
    bodies_.dampFactor[i] =
        damping > Fixed(0) ? Fixed(1) / (Fixed(1) + dampDt_ * damping) : Fixed(1);
}

void PhysicsWorld::Step(Fixed dt, std::vector<TriggerEvent>& entries) {
    IntegrateVelocities(dt);
    const std::size_t n = bodies_.handle.size();
    int substeps = 1;
    for (std::size_t i = 0; i < n; ++i) {
        substeps = std::max(substeps, SubstepsFor(i, dt));
    }
    lastSubsteps_ = substeps;
    active_.clear();
    if (substeps == 1) {
        for (std::size_t i = 0; i < n; ++i) {
            active_.push_back(static_cast<std::uint32_t>(i));
        }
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
    const bool wholeWorld = active_.empty();
    if (!wholeWorld) {
        RunPass(dt, 1, kSlowPass, nullptr);
    }
    select(kFastPass);
    RunPass(dt / Fixed(substeps), substeps, wholeWorld ? kWholeWorld : kFastPass, &entries);
}

void PhysicsWorld::RunPass(Fixed h, int substeps, int pass, std::vector<TriggerEvent>* entries) {
    for (int s = 0; s < substeps; ++s) {
        FindContacts();
        PrepareContacts(h);
        for (int i = 0; i < settings_.velocityIterations; ++i) {
            SolveVelocities();
        }
        IntegratePositions(h);
        for (int i = 0; i < settings_.positionIterations; ++i) {
            SolvePositions();
        }
        CarryImpulses(h, pass);
        if (entries != nullptr) {
            UpdateTriggers(*entries);
        }
    }
}

void PhysicsWorld::IntegrateVelocities(Fixed dt) {
    auto& b = bodies_;
    const std::size_t n = b.handle.size();
    if (dt != dampDt_) {
        dampDt_ = dt;
        for (std::size_t i = 0; i < n; ++i) {
            RecomputeDampFactor(i);
        }
    }
    const FixedVec2 g = settings_.gravity;
    for (std::size_t i = 0; i < n; ++i) {
        const Fixed invMass = b.invMass[i];
        if (invMass != Fixed(0)) {
            b.vx[i] += dt * (g.x + b.fx[i] * invMass);
            b.vy[i] += dt * (g.y + b.fy[i] * invMass);
            const Fixed damp = b.dampFactor[i];
            if (damp != Fixed(1)) {
                b.vx[i] *= damp;
                b.vy[i] *= damp;
            }
        }
        b.fx[i] = Fixed(0);
        b.fy[i] = Fixed(0);
    }
}

int PhysicsWorld::SubstepsFor(std::size_t i, Fixed dt) const {
    const auto& b = bodies_;
    // The L1 speed bounds the distance travelled without a square root.
    const Fixed travel = (Fixed::Abs(b.vx[i]) + Fixed::Abs(b.vy[i])) * dt;
    const Fixed limit =
        Fixed::FromRaw(std::max(b.radius[i], settings_.minTravelRadius).Raw() / 4 * 3);
    if (travel <= limit) {
        return 1;
    }
    const std::int64_t substeps = (travel.Raw() + limit.Raw() - 1) / limit.Raw();
    return static_cast<int>(std::min<std::int64_t>(substeps, settings_.maxSubsteps));
}

void PhysicsWorld::MarkFastGroup(Fixed dt) {
    const auto& b = bodies_;
    const std::size_t n = b.handle.size();
    // Everywhere a body can be during the step: its circle grown by twice the distance its
    // speed covers (contacts may speed it up, a bounce may turn it round) and the largest
    // position corrections.
    std::vector<Fixed>& reach = reach_;
    reach.resize(n);
    const Fixed corrections = settings_.maxCorrection * Fixed(settings_.positionIterations);
    for (std::size_t i = 0; i < n; ++i) {
        const Fixed travel = (Fixed::Abs(b.vx[i]) + Fixed::Abs(b.vy[i])) * dt;
        reach[i] = b.radius[i] + travel + travel + corrections;
    }
    fastGroup_.assign(n, kSlowPass);
    for (std::size_t i = 0; i < n; ++i) {
        if (SubstepsFor(i, dt) > 1) {
            fastGroup_[i] = kFastPass;
        }
    }
    // Whatever may touch a member joins, and in turn brings in what may touch it. Triggers
    // push nothing, so they bring nobody in.
    for (bool grown = true; grown;) {
        grown = false;
        for (std::size_t i = 0; i < n; ++i) {
            if (fastGroup_[i] == kSlowPass || b.trigger[i] != 0) {
                continue;
            }
            for (std::size_t j = 0; j < n; ++j) {
                const Fixed span = reach[i] + reach[j];
                if (fastGroup_[j] == kSlowPass && b.trigger[j] == 0 &&
                    Fixed::Abs(b.px[i] - b.px[j]) < span && Fixed::Abs(b.py[i] - b.py[j]) < span) {
                    fastGroup_[j] = kFastPass;
                    grown = true;
                }
            }
        }
    }
}

bool PhysicsWorld::BodyTouchesShape(const StaticShape& shape, std::size_t i, Touch& touch) const {
    const Fixed px = bodies_.px[i];
    const Fixed py = bodies_.py[i];
    const Fixed r = bodies_.radius[i];
    if (OutsideBounds(shape, px, py, r)) {
        return false;
    }
    switch (shape.kind) {
        case ShapeKind::Circle:
            return Overlaps(px, py, shape.ax, shape.ay, r + shape.radius, Fixed(0), Fixed(1),
                            touch.nx, touch.ny, touch.separation);
        case ShapeKind::Segment: {
            const Fixed along = (px - shape.ax) * shape.ux + (py - shape.ay) * shape.uy;
            const Fixed t = std::clamp(along, Fixed(0), shape.length);
            return Overlaps(px, py, shape.ax + shape.ux * t, shape.ay + shape.uy * t,
                            r + shape.radius, -shape.uy, shape.ux, touch.nx, touch.ny,
                            touch.separation);
        }
        case ShapeKind::Box: {
            const bool inside =
                px >= shape.ax && px <= shape.bx && py >= shape.ay && py <= shape.by;
            if (!inside) {
                return Overlaps(px, py, std::clamp(px, shape.ax, shape.bx),
                                std::clamp(py, shape.ay, shape.by), r, Fixed(0), Fixed(1), touch.nx,
                                touch.ny, touch.separation);
            }
            // The centre is inside: leave through the nearest face.
            const Fixed faces[4] = {px - shape.ax, shape.bx - px, py - shape.ay, shape.by - py};
            const int nearest =
                static_cast<int>(std::min_element(std::begin(faces), std::end(faces)) - faces);
            constexpr int kNormalX[4] = {-1, 1, 0, 0};
            constexpr int kNormalY[4] = {0, 0, -1, 1};
            touch.nx = Fixed(kNormalX[nearest]);
            touch.ny = Fixed(kNormalY[nearest]);
            touch.separation = -(faces[nearest] + r);
            return true;
        }
    }
    return false;
}

void PhysicsWorld::BuildShapeGrid(ShapeGrid& grid, const std::vector<StaticShape>& shapes) {
    grid.stale = false;
    grid.masked = false;
    grid.all = shapes.size() >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << shapes.size()) - 1;
    if (shapes.empty() || shapes.size() > 64) {
        return;
    }
    // The shapes' bounds grown by the margin, and all of them together.
    const Int128 margin = ShapeGrid::kMargin.Raw();
    struct Bounds {
        Int128 minX, minY, maxX, maxY;
    };
    std::vector<Bounds> grown;
    for (const StaticShape& shape : shapes) {
        grown.push_back({shape.minX.Raw() - margin, shape.minY.Raw() - margin,
                         shape.maxX.Raw() + margin, shape.maxY.Raw() + margin});
    }
    Bounds all = grown.front();
    for (const Bounds& g : grown) {
        all = {std::min(all.minX, g.minX), std::min(all.minY, g.minY), std::max(all.maxX, g.maxX),
               std::max(all.maxY, g.maxY)};
    }
    // Cells as small as keep the grid within kMostCells a side; a grid too wide for 64-bit
    // offsets is not worth one.
    constexpr int kMostCells = 16;
    if (all.maxX - all.minX >= (Int128{1} << 60) || all.maxY - all.minY >= (Int128{1} << 60)) {
        return;
    }
    grid.shift = 0;
    while (((all.maxX - all.minX) >> grid.shift) >= kMostCells ||
           ((all.maxY - all.minY) >> grid.shift) >= kMostCells) {
        ++grid.shift;
    }
    grid.masked = true;
    grid.baseX = static_cast<std::int64_t>(all.minX);
    grid.baseY = static_cast<std::int64_t>(all.minY);
    grid.columns = static_cast<int>((all.maxX - all.minX) >> grid.shift) + 1;
    grid.rows = static_cast<int>((all.maxY - all.minY) >> grid.shift) + 1;
    grid.width = static_cast<std::uint64_t>(grid.columns) << grid.shift;
    grid.height = static_cast<std::uint64_t>(grid.rows) << grid.shift;
    grid.cells.assign(static_cast<std::size_t>(grid.columns * grid.rows), 0);
    for (std::size_t s = 0; s < grown.size(); ++s) {
        const Bounds& g = grown[s];
        const auto cell = [&grid](Int128 value, std::int64_t base) {
            return static_cast<int>((value - base) >> grid.shift);
        };
        for (int row = cell(g.minY, grid.baseY); row <= cell(g.maxY, grid.baseY); ++row) {
            for (int column = cell(g.minX, grid.baseX); column <= cell(g.maxX, grid.baseX);
                 ++column) {
                grid.cells[static_cast<std::size_t>(row * grid.columns + column)] |=
                    std::uint64_t{1} << s;
            }
        }
    }
}

std::uint64_t PhysicsWorld::ShapesNear(const ShapeGrid& grid, Fixed x, Fixed y, Fixed r) {
    if (!grid.masked || r > ShapeGrid::kMargin) {
        return grid.all;
    }
    // A body no wider than the margin that overlaps a shape's bounds has its centre in those
    // bounds grown by the margin, so in a cell that lists the shape; a centre off the grid is
    // beyond every shape. Off the grid to the left or below wraps round to a large offset.
    const std::uint64_t dx =
        static_cast<std::uint64_t>(x.Raw()) - static_cast<std::uint64_t>(grid.baseX);
    const std::uint64_t dy =
        static_cast<std::uint64_t>(y.Raw()) - static_cast<std::uint64_t>(grid.baseY);
    if (dx >= grid.width || dy >= grid.height) {
        return 0;
    }
    return grid
        .cells[(dy >> grid.shift) * static_cast<std::uint64_t>(grid.columns) + (dx >> grid.shift)];
}

void PhysicsWorld::FindContacts() {
    auto& b = bodies_;
    std::copy(b.px.begin(), b.px.end(), b.startX.begin());
    std::copy(b.py.begin(), b.py.end(), b.startY.begin());
    contacts_.clear();
    staticContacts_.clear();
    if (solidGrid_.stale) {
        BuildShapeGrid(solidGrid_, solidShapes_);
    }
    // Contacts are built in place from values at hand: filling one on the stack and copying it
    // would read its fields back wider than they were written, which stalls the copy.
    Touch t;
    const std::size_t m = active_.size();
    for (std::size_t ai = 0; ai < m; ++ai) {
        const std::uint32_t i = active_[ai];
        if (b.trigger[i] != 0) {
            continue;
        }
        const Fixed xi = b.px[i];
        const Fixed yi = b.py[i];
        const Fixed ri = b.radius[i];
        const std::uint64_t high = static_cast<std::uint64_t>(b.handle[i]) << 32;
        for (std::size_t aj = ai + 1; aj < m; ++aj) {
            const std::uint32_t j = active_[aj];
            if (b.trigger[j] != 0 || !Overlaps(b.px[j], b.py[j], xi, yi, ri + b.radius[j], Fixed(1),
                                               Fixed(0), t.nx, t.ny, t.separation)) {
                continue;
            }
            contacts_.emplace_back(high | b.handle[j], i, j, t.nx, t.ny, t.separation,
                                   b.sqrtFriction[i] * b.sqrtFriction[j],
                                   std::max(b.bounciness[i], b.bounciness[j]));
        }
        const auto against = [&](std::size_t s) {
            const StaticShape& shape = solidShapes_[s];
            if (OutsideBounds(shape, xi, yi, ri) || !BodyTouchesShape(shape, i, t)) {
                return;
            }
            staticContacts_.emplace_back(high | shape.handle, i, static_cast<std::uint32_t>(s),
                                         t.nx, t.ny, t.separation,
                                         b.sqrtFriction[i] * shape.sqrtFriction,
                                         std::max(b.bounciness[i], shape.bounciness));
        };
        // In index order either way, as the contacts' order decides the solver's result.
        if (solidShapes_.size() <= 64) {
            for (std::uint64_t near = ShapesNear(solidGrid_, xi, yi, ri); near != 0;
                 near &= near - 1) {
                against(static_cast<std::size_t>(std::countr_zero(near)));
            }
        } else {
            for (std::size_t s = 0; s < solidShapes_.size(); ++s) {
                against(s);
            }
        }
    }
}

namespace {

// Contacts are found in key order every substep, so last substep's impulses are matched up in
// one merge pass. Impulses scale with the substep length when that changes.
template <typename Contacts, typename Carried>
void Inherit(Contacts& contacts, const Carried& carried, Fixed h) {
    auto previous = carried.begin();
    // The impulses carried from one pass share its substep length: one division serves them.
    Fixed scaledFrom = h;
    Fixed scale = Fixed(1);
    for (auto& c : contacts) {
        while (previous != carried.end() && previous->key < c.key) {
            ++previous;
        }
        if (previous != carried.end() && previous->key == c.key) {
            if (previous->h != scaledFrom) {
                scaledFrom = previous->h;
                scale = scaledFrom == h ? Fixed(1) : h / scaledFrom;
            }
            c.normalImpulse = previous->normalImpulse * scale;
            c.tangentImpulse = previous->tangentImpulse * scale;
        } else {
            c.normalImpulse = Fixed(0);
            c.tangentImpulse = Fixed(0);
        }
    }
}

// What a contact carries over.
template <typename Contact, typename Carried>
void Remember(const Contact& c, Fixed h, Carried& carried) {
    carried.push_back({c.key, c.normalImpulse, c.tangentImpulse, h});
}

// Replaces what is carried for the bodies of this pass and keeps the rest, in key order. The
// first body of a key is the pass's whenever the second is.
template <typename Contacts, typename Carried, typename Kept>
void Keep(const Contacts& contacts, Fixed h, Carried& carried, Carried& scratch, Kept kept) {
    scratch.clear();
    auto previous = carried.begin();
    const auto keepUpTo = [&](std::uint64_t key) {
        for (; previous != carried.end() && previous->key < key; ++previous) {
            if (kept(previous->key)) {
                scratch.push_back(*previous);
            }
        }
    };
    for (const auto& c : contacts) {
        keepUpTo(c.key);
        Remember(c, h, scratch);
    }
    for (; previous != carried.end(); ++previous) {
        if (kept(previous->key)) {
            scratch.push_back(*previous);
        }
    }
    carried.swap(scratch);
}

}  // namespace

void PhysicsWorld::PrepareContacts(Fixed h) {
    auto& b = bodies_;
    const Fixed threshold = -settings_.restitutionThreshold;
    // Bounce is decided once, from the approach speed before any impulse of this substep.
    const auto bias = [threshold](const Contact& c, Fixed approach) {
        return approach < threshold ? -(c.normalMass * (c.restitution * approach)) : Fixed(0);
    };
    // Most pairs weigh the same as the pair before (two players, say): one division serves them.
    Fixed lastInverseSum;
    Fixed lastNormalMass;
    for (Contact& c : contacts_) {
        const Fixed invA = b.invMass[c.a];
        const Fixed invB = b.invMass[c.b];
        if (invA + invB != lastInverseSum) {
            lastInverseSum = invA + invB;
            lastNormalMass = Reciprocal(lastInverseSum);
        }
        c.normalMass = lastNormalMass;
        c.nxA = c.nx * invA;
        c.nyA = c.ny * invA;
        c.nxB = invB == invA ? c.nxA : c.nx * invB;
        c.nyB = invB == invA ? c.nyA : c.ny * invB;
        c.nxK = c.nx * c.normalMass;
        c.nyK = c.ny * c.normalMass;
        const Fixed vn = (b.vx[c.b] - b.vx[c.a]) * c.nx + (b.vy[c.b] - b.vy[c.a]) * c.ny;
        c.bias = bias(c, vn);
    }
    for (Contact& c : staticContacts_) {
        const Fixed invA = b.invMass[c.a];
        c.normalMass = invA != Fixed(0) ? b.mass[c.a] : Fixed(0);
        c.nxA = c.nx * invA;
        c.nyA = c.ny * invA;
        c.nxK = c.nx * c.normalMass;
        c.nyK = c.ny * c.normalMass;
        c.bias = bias(c, b.vx[c.a] * c.nx + b.vy[c.a] * c.ny);
    }
    Inherit(contacts_, carried_, h);
    Inherit(staticContacts_, carriedStatic_, h);
    // A contact new this substep starts from nothing and changes no velocity.
    const auto started = [](const Contact& c) {
        return c.normalImpulse != Fixed(0) || c.tangentImpulse != Fixed(0);
    };
    for (const Contact& c : contacts_) {
        if (!started(c)) {
            continue;
        }
        const Fixed ax = c.normalImpulse * c.nxA - c.tangentImpulse * c.nyA;
        const Fixed ay = c.normalImpulse * c.nyA + c.tangentImpulse * c.nxA;
        b.vx[c.a] -= ax;
        b.vy[c.a] -= ay;
        if (SameWeights(c)) {
            b.vx[c.b] += ax;
            b.vy[c.b] += ay;
        } else {
            b.vx[c.b] += c.normalImpulse * c.nxB - c.tangentImpulse * c.nyB;
            b.vy[c.b] += c.normalImpulse * c.nyB + c.tangentImpulse * c.nxB;
        }
    }
    for (const Contact& c : staticContacts_) {
        if (!started(c)) {
            continue;
        }
        b.vx[c.a] += c.normalImpulse * c.nxA - c.tangentImpulse * c.nyA;
        b.vy[c.a] += c.normalImpulse * c.nyA + c.tangentImpulse * c.nxA;
    }
}

void PhysicsWorld::CarryImpulses(Fixed h, int pass) {
    if (pass == kWholeWorld) {
        // Nothing stands outside the pass: this substep's contacts are all there is to carry.
        for (auto [contacts, carried] :
             {std::pair{&contacts_, &carried_}, std::pair{&staticContacts_, &carriedStatic_}}) {
            carried->clear();
            for (const Contact& c : *contacts) {
                Remember(c, h, *carried);
            }
        }
        return;
    }
    // Bodies outside the pass keep theirs; bodies that are gone drop theirs.
    const auto kept = [this, pass](std::uint64_t key) {
        const auto handle = static_cast<std::uint32_t>(key >> 32);
        const std::uint32_t index =
            handle < indexOfHandle_.size() ? indexOfHandle_[handle] : kNoIndex;
        return index != kNoIndex && fastGroup_[index] != pass;
    };
    Keep(contacts_, h, carried_, carryScratch_, kept);
    Keep(staticContacts_, h, carriedStatic_, carryScratch_, kept);
}

void PhysicsWorld::SolveVelocities() {
    // The columns through plain pointers: a store to a velocity then cannot make the compiler
    // reload the columns' addresses for the next contact.
    Fixed* const vx = bodies_.vx.data();
    Fixed* const vy = bodies_.vy.data();
    // Sequential impulses: friction bounded by the normal impulse so far, and the normal
    // impulse, which may only push. The tangent is the normal turned a quarter left. Without
    // rotation a tangent impulse leaves the normal speed alone, so both are worked out from the
    // same velocities and applied together.
    for (Contact& c : contacts_) {
        const Fixed vxa = vx[c.a];
        const Fixed vya = vy[c.a];
        const Fixed vxb = vx[c.b];
        const Fixed vyb = vy[c.b];
        const Fixed dvx = vxb - vxa;
        const Fixed dvy = vyb - vya;

        const Fixed maxFriction = c.friction * c.normalImpulse;
        const Fixed tangent =
            Clamped(c.tangentImpulse - (dvy * c.nxK - dvx * c.nyK), -maxFriction, maxFriction);
        const Fixed normal = AtLeastZero(c.normalImpulse - (dvx * c.nxK + dvy * c.nyK) + c.bias);
        const Fixed dt = tangent - c.tangentImpulse;
        const Fixed dn = normal - c.normalImpulse;
        c.tangentImpulse = tangent;
        c.normalImpulse = normal;
        const Fixed tx = dt * c.nyA;
        const Fixed ty = dt * c.nxA;
        const Fixed nx = dn * c.nxA;
        const Fixed ny = dn * c.nyA;
        vx[c.a] = vxa + tx - nx;
        vy[c.a] = vya - ty - ny;
        if (SameWeights(c)) {
            vx[c.b] = vxb - tx + nx;
            vy[c.b] = vyb + ty + ny;
        } else {
            vx[c.b] = vxb - dt * c.nyB + dn * c.nxB;
            vy[c.b] = vyb + dt * c.nxB + dn * c.nyB;
        }
    }
    for (Contact& c : staticContacts_) {
        const Fixed vxa = vx[c.a];
        const Fixed vya = vy[c.a];
        const Fixed maxFriction = c.friction * c.normalImpulse;
        const Fixed tangent =
            Clamped(c.tangentImpulse - (vya * c.nxK - vxa * c.nyK), -maxFriction, maxFriction);
        const Fixed normal = AtLeastZero(c.normalImpulse - (vxa * c.nxK + vya * c.nyK) + c.bias);
        const Fixed dt = tangent - c.tangentImpulse;
        const Fixed dn = normal - c.normalImpulse;
        c.tangentImpulse = tangent;
        c.normalImpulse = normal;
        vx[c.a] = vxa - dt * c.nyA + dn * c.nxA;
        vy[c.a] = vya + dt * c.nxA + dn * c.nyA;
    }
}

void PhysicsWorld::IntegratePositions(Fixed h) {
    auto& b = bodies_;
    for (const std::uint32_t i : active_) {
        b.px[i] += b.vx[i] * h;
        b.py[i] += b.vy[i] * h;
    }
}

void PhysicsWorld::SolvePositions() {
    auto& b = bodies_;
    Fixed* const px = b.px.data();
    Fixed* const py = b.py.data();
    const Fixed* const startX = b.startX.data();
    const Fixed* const startY = b.startY.data();
    const Fixed slop = settings_.linearSlop;
    const Fixed factor = settings_.correctionFactor;
    const Fixed maxCorrection = -settings_.maxCorrection;
    // Overlaps left after the move are pushed apart along the contact normal; the separation is
    // tracked from how far each body has moved since the contact was found.
    const auto correction = [&](Fixed separation) {
        return Clamped(factor * (separation + slop), maxCorrection, Fixed(0));
    };
    // About half the contacts are apart by the slop once the velocities are solved; with a
    // factor between 0 and 1 their correction is zero, known without the products.
    const bool pushesApart = factor >= Fixed(0) && factor <= Fixed(1);
    for (const Contact& c : contacts_) {
        const Fixed moved = ((px[c.b] - startX[c.b]) - (px[c.a] - startX[c.a])) * c.nx +
                            ((py[c.b] - startY[c.b]) - (py[c.a] - startY[c.a])) * c.ny;
        if (pushesApart && c.separation + moved + slop >= Fixed(0)) {
            continue;
        }
        const Fixed push = -(c.normalMass * correction(c.separation + moved));
        if (push == Fixed(0)) {
            continue;
        }
        const Fixed ax = push * c.nxA;
        const Fixed ay = push * c.nyA;
        px[c.a] -= ax;
        py[c.a] -= ay;
        px[c.b] += SameWeights(c) ? ax : push * c.nxB;
        py[c.b] += SameWeights(c) ? ay : push * c.nyB;
    }
    const Fixed* const invMass = b.invMass.data();
    for (const Contact& c : staticContacts_) {
        if (invMass[c.a] == Fixed(0)) {
            continue;
        }
        const Fixed moved = (px[c.a] - startX[c.a]) * c.nx + (py[c.a] - startY[c.a]) * c.ny;
        const Fixed push = -correction(c.separation + moved);
        px[c.a] += push * c.nx;
        py[c.a] += push * c.ny;
    }
}

void PhysicsWorld::UpdateTriggers(std::vector<TriggerEvent>& entries) {
    const auto& b = bodies_;
    const std::size_t n = b.handle.size();
    currentOverlaps_.clear();
    const auto key = [](std::uint32_t trigger, std::uint32_t other) {
        return (static_cast<std::uint64_t>(trigger) << 32) | other;
    };
    Touch scratch;
    const auto consider = [&](const StaticShape& shape, std::size_t i) {
        if (b.owner[i] != shape.owner && !OutsideBounds(shape, b.px[i], b.py[i], b.radius[i]) &&
            BodyTouchesShape(shape, i, scratch)) {
            currentOverlaps_.push_back({key(shape.handle, b.handle[i]), shape.owner, b.owner[i]});
        }
    };
    // The overlaps are sorted below, so the order they are found in does not matter.
    if (triggerShapes_.size() <= 64) {
        if (triggerGrid_.stale) {
            BuildShapeGrid(triggerGrid_, triggerShapes_);
        }
        for (std::size_t i = 0; i < n; ++i) {
            if (b.trigger[i] != 0) {
                continue;
            }
            for (std::uint64_t near = ShapesNear(triggerGrid_, b.px[i], b.py[i], b.radius[i]);
                 near != 0; near &= near - 1) {
                consider(triggerShapes_[static_cast<std::size_t>(std::countr_zero(near))], i);
            }
        }
    } else {
        for (const StaticShape& shape : triggerShapes_) {
            for (std::size_t i = 0; i < n; ++i) {
                if (b.trigger[i] == 0) {
                    consider(shape, i);
                }
            }
        }
    }
    for (std::size_t t = 0; t < n; ++t) {
        if (b.trigger[t] == 0) {
            continue;
        }
        for (std::size_t i = 0; i < n; ++i) {
            if (b.trigger[i] == 0 && b.owner[i] != b.owner[t] &&
                Overlaps(b.px[i], b.py[i], b.px[t], b.py[t], b.radius[i] + b.radius[t], Fixed(1),
                         Fixed(0), scratch.nx, scratch.ny, scratch.separation)) {
                currentOverlaps_.push_back({key(b.handle[t], b.handle[i]), b.owner[t], b.owner[i]});
            }
        }
    }
    const auto byKey = [](const Overlap& x, const Overlap& y) { return x.key < y.key; };
    std::sort(currentOverlaps_.begin(), currentOverlaps_.end(), byKey);
    // A pair overlapping now that did not overlap at the last check has just entered.
    auto previous = overlaps_.begin();
    for (const Overlap& now : currentOverlaps_) {
        while (previous != overlaps_.end() && previous->key < now.key) {
            ++previous;
        }
        if (previous == overlaps_.end() || previous->key != now.key) {
            entries.push_back({now.triggerOwner, now.otherOwner});
        }
    }
    overlaps_.swap(currentOverlaps_);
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
    auto& b = bodies_;
    for (const BodyState& state : states) {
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
    }
}

void PhysicsWorld::HashInto(StateHash& hash) const {
    const auto& b = bodies_;
    const std::size_t n = b.handle.size();
    // Column by column, after the count that separates them.
    hash.Add(static_cast<std::uint64_t>(n));
    hash.AddBytes(b.handle.data(), n * sizeof(std::uint32_t));
    for (const std::vector<Fixed>* column : {&b.px, &b.py, &b.vx, &b.vy, &b.fx, &b.fy, &b.radius}) {
        hash.AddBytes(column->data(), n * sizeof(Fixed));
    }
}

}  // namespace sim
