#include "sim/PhysicsWorld.hpp"

#include <algorithm>
#include <bit>
#include <limits>
#include <utility>

#include "sim/PhysicsMath.hpp"

namespace sim {

using namespace physics;

// Moving the bodies: integration, the fast group's substeps, and the contact solver with the
// impulses it carries from substep to substep.

int PhysicsWorld::IntegrateVelocities(Fixed dt) {
    auto& b = bodies_;
    const std::size_t n = b.handle.size();
    if (dt != dampDt_) {
        dampDt_ = dt;
        for (std::size_t i = 0; i < n; ++i) {
            RecomputeDampFactor(i);
        }
    }
    // The columns through plain pointers, so that the stores do not make the compiler reload
    // the columns' addresses for the next body.
    Fixed* const vx = b.vx.data();
    Fixed* const vy = b.vy.data();
    Fixed* const fx = b.fx.data();
    Fixed* const fy = b.fy.data();
    const Fixed* const invMasses = b.invMass.data();
    const Fixed* const dampFactors = b.dampFactor.data();
    if (settings_.minTravelRadius != limitsMinRadius_) {
        limitsMinRadius_ = settings_.minTravelRadius;
        for (std::size_t i = 0; i < n; ++i) {
            b.travelLimit[i] = TravelLimitFor(b.radius[i]);
        }
    }
    const Fixed* const limits = b.travelLimit.data();
    substeps_.resize(n);
    int* const substeps = substeps_.data();
    const FixedVec2 g = settings_.gravity;
    const bool weightless = g == FixedVec2{};
    const std::int64_t maxSubsteps = settings_.maxSubsteps;
    int most = 1;
    for (std::size_t i = 0; i < n; ++i) {
        Fixed x = vx[i];
        Fixed y = vy[i];
        const Fixed invMass = invMasses[i];
        if (invMass != Fixed(0)) {
            // Without gravity a body no force acts on keeps its speed up to the damping: the
            // products would all be zero.
            if (!weightless || fx[i] != Fixed(0) || fy[i] != Fixed(0)) {
                x += dt * (g.x + fx[i] * invMass);
                y += dt * (g.y + fy[i] * invMass);
            }
            const Fixed damp = dampFactors[i];
            if (damp != Fixed(1)) {
                x *= damp;
                y *= damp;
            }
            vx[i] = x;
            vy[i] = y;
        }
        fx[i] = Fixed(0);
        fy[i] = Fixed(0);
        // The substeps the new speed asks for: the L1 speed bounds the distance travelled
        // without a square root.
        const Fixed travel = (Fixed::Abs(x) + Fixed::Abs(y)) * dt;
        const Fixed limit = limits[i];
        int count = 1;
        if (travel > limit) {
            count = static_cast<int>(
                std::min((travel.Raw() + limit.Raw() - 1) / limit.Raw(), maxSubsteps));
        }
        substeps[i] = count;
        most = count > most ? count : most;
    }
    return most;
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
    // Whatever may touch a member joins, and in turn brings in what may touch it, so each
    // member looks for neighbours once. Triggers push nothing, so they bring nobody in.
    fastGroup_.assign(n, kSlowPass);
    std::vector<std::uint32_t>& joining = joining_;
    joining.clear();
    for (std::size_t i = 0; i < n; ++i) {
        if (substeps_[i] > 1) {
            fastGroup_[i] = kFastPass;
            if (b.trigger[i] == 0) {
                joining.push_back(static_cast<std::uint32_t>(i));
            }
        }
    }
    // The group is marked through plain pointers: a store through a byte may alias anything,
    // which would make the compiler reload every column for every pair.
    std::uint8_t* const group = fastGroup_.data();
    const std::uint8_t* const trigger = b.trigger.data();
    const Fixed* const px = b.px.data();
    const Fixed* const py = b.py.data();
    const Fixed* const reaches = reach.data();
    while (!joining.empty()) {
        const std::uint32_t i = joining.back();
        joining.pop_back();
        for (std::size_t j = 0; j < n; ++j) {
            const Fixed span = reaches[i] + reaches[j];
            if (group[j] == kSlowPass && trigger[j] == 0 && Fixed::Abs(px[i] - px[j]) < span &&
                Fixed::Abs(py[i] - py[j]) < span) {
                group[j] = kFastPass;
                joining.push_back(static_cast<std::uint32_t>(j));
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
        const auto carryAll = [h](const std::vector<Contact>& contacts,
                                  std::vector<Carried>& carried) {
            carried.clear();
            for (const Contact& c : contacts) {
                Remember(c, h, carried);
            }
        };
        carryAll(contacts_, carried_);
        carryAll(staticContacts_, carriedStatic_);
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

void PhysicsWorld::SolveVelocities(int iterations) {
    // The columns through plain pointers: a store to a velocity then cannot make the compiler
    // reload the columns' addresses for the next contact.
    Fixed* const vx = bodies_.vx.data();
    Fixed* const vy = bodies_.vy.data();
    // Sequential impulses: friction bounded by the normal impulse so far, and the normal
    // impulse, which may only push. The tangent is the normal turned a quarter left. Without
    // rotation a tangent impulse leaves the normal speed alone, so both are worked out from the
    // same velocities and applied together.
    for (int iteration = 0; iteration < iterations; ++iteration) {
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
            const Fixed normal =
                AtLeastZero(c.normalImpulse - (dvx * c.nxK + dvy * c.nyK) + c.bias);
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
            const Fixed normal =
                AtLeastZero(c.normalImpulse - (vxa * c.nxK + vya * c.nyK) + c.bias);
            const Fixed dt = tangent - c.tangentImpulse;
            const Fixed dn = normal - c.normalImpulse;
            c.tangentImpulse = tangent;
            c.normalImpulse = normal;
            vx[c.a] = vxa - dt * c.nyA + dn * c.nxA;
            vy[c.a] = vya + dt * c.nxA + dn * c.nyA;
        }
    }
}

void PhysicsWorld::IntegratePositions(Fixed h) {
    auto& b = bodies_;
    Fixed* const px = b.px.data();
    Fixed* const py = b.py.data();
    Fixed* const startX = b.startX.data();
    Fixed* const startY = b.startY.data();
    const Fixed* const vx = b.vx.data();
    const Fixed* const vy = b.vy.data();
    // Nothing moves a body between finding the contacts and here, so where it starts the move
    // is where the contacts were found.
    for (const std::uint32_t i : active_) {
        startX[i] = px[i];
        startY[i] = py[i];
        px[i] += vx[i] * h;
        py[i] += vy[i] * h;
    }
}

void PhysicsWorld::SolvePositions(int iterations) {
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
    const Fixed* const invMass = b.invMass.data();
    // About half the contacts are apart by the slop once the velocities are solved; with a
    // factor between 0 and 1 their correction is zero, known without the products.
    const bool pushesApart = factor >= Fixed(0) && factor <= Fixed(1);
    for (int iteration = 0; iteration < iterations; ++iteration) {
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
}

}  // namespace sim
