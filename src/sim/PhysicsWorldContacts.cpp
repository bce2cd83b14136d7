#include "sim/PhysicsWorld.hpp"

#include <algorithm>
#include <bit>
#include <limits>
#include <utility>

#include "sim/PhysicsMath.hpp"

namespace sim {

using namespace physics;

// Finding what touches what: bodies against static shapes through a grid, body pairs, and
// the trigger overlaps, each reported once on entry.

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
    grid.lookup = {};
    ShapeGrid::Lookup& lookup = grid.lookup;
    lookup.all = shapes.size() >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << shapes.size()) - 1;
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
    int shift = 0;
    while (((all.maxX - all.minX) >> shift) >= kMostCells ||
           ((all.maxY - all.minY) >> shift) >= kMostCells) {
        ++shift;
    }
    const int columns = static_cast<int>((all.maxX - all.minX) >> shift) + 1;
    const int rows = static_cast<int>((all.maxY - all.minY) >> shift) + 1;
    const std::int64_t baseX = static_cast<std::int64_t>(all.minX);
    const std::int64_t baseY = static_cast<std::int64_t>(all.minY);
    grid.cells.assign(static_cast<std::size_t>(columns * rows), 0);
    for (std::size_t s = 0; s < grown.size(); ++s) {
        const Bounds& g = grown[s];
        const auto cell = [shift](Int128 value, std::int64_t base) {
            return static_cast<int>((value - base) >> shift);
        };
        for (int row = cell(g.minY, baseY); row <= cell(g.maxY, baseY); ++row) {
            for (int column = cell(g.minX, baseX); column <= cell(g.maxX, baseX); ++column) {
                grid.cells[static_cast<std::size_t>(row * columns + column)] |= std::uint64_t{1}
                                                                                << s;
            }
        }
    }
    lookup.masked = true;
    lookup.baseX = baseX;
    lookup.baseY = baseY;
    lookup.shift = shift;
    lookup.columns = static_cast<std::uint64_t>(columns);
    lookup.width = static_cast<std::uint64_t>(columns) << shift;
    lookup.height = static_cast<std::uint64_t>(rows) << shift;
    lookup.cells = grid.cells.data();
}

void PhysicsWorld::FindContacts() {
    auto& b = bodies_;
    contacts_.clear();
    staticContacts_.clear();
    if (solidGrid_.stale) {
        BuildShapeGrid(solidGrid_, solidShapes_);
    }
    // The solid bodies of the pass side by side, so that the loops below read one small record
    // per body instead of a column each; the shapes near each are looked up on the way, while
    // the grid's values are at hand.
    if (discs_.size() < active_.size()) {
        discs_.resize(active_.size());
    }
    Disc* const discs = discs_.data();
    std::size_t m = 0;
    const bool fewShapes = solidShapes_.size() <= 64;
    {
        const ShapeGrid::Lookup grid = solidGrid_.lookup;
        const std::uint8_t* const trigger = b.trigger.data();
        const Fixed* const px = b.px.data();
        const Fixed* const py = b.py.data();
        const Fixed* const radius = b.radius.data();
        const std::uint32_t* const handle = b.handle.data();
        const bool anyTriggers = triggerBodies_ != 0;
        for (const std::uint32_t i : active_) {
            if (!anyTriggers || trigger[i] == 0) {
                discs[m++] = {px[i], py[i], radius[i], 0, i, handle[i]};
            }
        }
        // In a walk of its own, which has registers enough for the grid's values.
        if (fewShapes) {
            for (std::size_t k = 0; k < m; ++k) {
                Disc& d = discs[k];
                d.nearShapes = grid.ShapesNear(d.x, d.y, d.radius);
            }
        }
    }
    const Disc* const end = discs + m;
    // Contacts are built in place from values at hand: filling one on the stack and copying it
    // would read its fields back wider than they were written, which stalls the copy. Pairs and
    // shapes fill lists of their own, each in body order, so they are found in loops of their
    // own, each with fewer values to hold.
    Touch t;
    for (const Disc* d = discs; d != end; ++d) {
        const Fixed x = d->x;
        const Fixed r = d->radius;
        for (const Disc* other = d + 1; other != end; ++other) {
            if (!Overlaps(other->x, other->y, x, d->y, r + other->radius, Fixed(1), Fixed(0), t.nx,
                          t.ny, t.separation)) {
                continue;
            }
            const std::uint32_t i = d->index;
            const std::uint32_t j = other->index;
            contacts_.emplace_back((static_cast<std::uint64_t>(d->handle) << 32) | other->handle, i,
                                   j, t.nx, t.ny, t.separation,
                                   b.sqrtFriction[i] * b.sqrtFriction[j],
                                   std::max(b.bounciness[i], b.bounciness[j]));
        }
    }
    const auto against = [&](const Disc& d, std::size_t s) {
        const StaticShape& shape = solidShapes_[s];
        if (OutsideBounds(shape, d.x, d.y, d.radius) || !BodyTouchesShape(shape, d.index, t)) {
            return;
        }
        const std::uint32_t i = d.index;
        staticContacts_.emplace_back((static_cast<std::uint64_t>(d.handle) << 32) | shape.handle, i,
                                     static_cast<std::uint32_t>(s), t.nx, t.ny, t.separation,
                                     b.sqrtFriction[i] * shape.sqrtFriction,
                                     std::max(b.bounciness[i], shape.bounciness));
    };
    // In index order either way, as the contacts' order decides the solver's result.
    for (const Disc* d = discs; d != end; ++d) {
        if (fewShapes) {
            for (std::uint64_t near = d->nearShapes; near != 0; near &= near - 1) {
                against(*d, static_cast<std::size_t>(std::countr_zero(near)));
            }
        } else {
            for (std::size_t s = 0; s < solidShapes_.size(); ++s) {
                against(*d, s);
            }
        }
    }
}

void PhysicsWorld::UpdateTriggers(std::vector<TriggerEvent>& entries, bool passOnly) {
    const auto& b = bodies_;
    const std::size_t n = b.handle.size();
    currentOverlaps_.clear();
    const auto key = [](std::uint32_t trigger, std::uint32_t other) {
        return (static_cast<std::uint64_t>(trigger) << 32) | other;
    };
    // When only the pass's bodies moved since the last check and no body is a trigger, what
    // the others overlapped then they overlap now: only the pass's bodies are looked at again.
    passOnly = passOnly && triggerBodies_ == 0;
    if (passOnly) {
        for (const Overlap& kept : overlaps_) {
            const auto handle = static_cast<std::uint32_t>(kept.key);
            if (fastGroup_[indexOfHandle_[handle]] != kFastPass) {
                currentOverlaps_.push_back(kept);
            }
        }
    }
    const auto forEachBody = [&](auto&& f) {
        if (passOnly) {
            for (const std::uint32_t i : active_) {
                f(i);
            }
        } else {
            for (std::size_t i = 0; i < n; ++i) {
                f(i);
            }
        }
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
        const ShapeGrid::Lookup& grid = triggerGrid_.lookup;
        const Fixed* const px = b.px.data();
        const Fixed* const py = b.py.data();
        const Fixed* const radius = b.radius.data();
        const std::uint8_t* const trigger = b.trigger.data();
        forEachBody([&](std::size_t i) {
            if (triggerBodies_ != 0 && trigger[i] != 0) {
                return;
            }
            for (std::uint64_t near = grid.ShapesNear(px[i], py[i], radius[i]); near != 0;
                 near &= near - 1) {
                consider(triggerShapes_[static_cast<std::size_t>(std::countr_zero(near))], i);
            }
        });
    } else {
        for (const StaticShape& shape : triggerShapes_) {
            forEachBody([&](std::size_t i) {
                if (b.trigger[i] == 0) {
                    consider(shape, i);
                }
            });
        }
    }
    for (std::size_t t = 0; triggerBodies_ != 0 && t < n; ++t) {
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

}  // namespace sim
