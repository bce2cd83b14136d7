#include "bots/ZoneManager.hpp"

#include <string>

#include "bots/AIZoneZun.hpp"
#include "bots/BotMovementZone.hpp"
#include "bots/ExactDistance.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/Scene.hpp"
#include "match/BallMovement.hpp"
#include "match/GameManager.hpp"
#include "match/MatchSimulation.hpp"

namespace match {

namespace {

constexpr const char* kNoZone = "No zone found";

// Rounding to float can make two different exact distances equal, which the ranking below has to
// allow for.
float Distance(sim::FixedVec2 a, sim::FixedVec2 b) {
    return ExactDistance::Distance(a, b).ToFloat();
}

}  // namespace

ZoneManager::~ZoneManager() {
    // The next match scene sets its own; a registry that is gone must not be asked.
    if (instance == this) {
        instance = nullptr;
    }
}

void ZoneManager::Awake() {
    // The latest manager to wake takes the slot, so an older one destroyed afterwards finds
    // another pointer there and leaves it alone.
    instance = this;
}

ZoneManager& ZoneManager::AddToScene(engine::Scene& scene, MatchSimulation& host,
                                     const std::vector<engine::Vector2>& left,
                                     const std::vector<engine::Vector2>& right) {
    engine::GameObject& root = scene.CreateObject("Zones");
    auto& manager = root.AddComponent<ZoneManager>();
    auto add = [&](const std::vector<engine::Vector2>& points, const std::string& name,
                   std::vector<AIZoneZun*>& zones) {
        // Numbering restarts for each side, giving LeftZone0, LeftZone1, then RightZone0. List
        // order follows point order, and so settles ties in the searches.
        for (std::size_t i = 0; i < points.size(); ++i) {
            engine::GameObject& object = scene.CreateObject(name + std::to_string(i), &root);
            // The same point is given to the scene object, relative to the root, and to the
            // simulation below; the two agree only while the root has no offset.
            object.transform().localPosition = {points[i].x, points[i].y, 0.0F};
            auto& zone = object.AddComponent<AIZoneZun>();
            sim::ObjectDef def;
            def.name = object.name;
            def.position = {sim::Fixed::FromFloat(points[i].x), sim::Fixed::FromFloat(points[i].y)};
            zone.JoinSimulation(host, std::move(def), false);
            // The lists hold plain pointers, and the manager deletes none of them.
            zones.push_back(&zone);
        }
    };
    add(left, "LeftZone", manager.leftZones);
    add(right, "RightZone", manager.rightZones);
    return manager;
}

// Both templates are defined here and not in the header, so they can only be used from this file.
template <typename Visit>
void ZoneManager::ForEachZone(Visit visit) const {
    for (const std::vector<AIZoneZun*>* zones : {&leftZones, &rightZones}) {
        for (AIZoneZun* zone : *zones) {
            visit(*zone);
        }
    }
}

template <typename Usable>
AIZoneZun* ZoneManager::NearestZone(sim::FixedVec2 from, Usable usable) const {
    AIZoneZun* best = nullptr;
    // Zones are ranked by their float distances, first come first served among equals. The
    // float distance never falls as the exact one grows, so a zone that is no nearer than the
    // best one by the exact square cannot win; one nearer by far wins on its square alone, and
    // only near ties take the float distances, the best one's at most once.
    sim::wide::UInt128 bestSquare = ~sim::wide::UInt128{0};
    float bestDistance = kFarAway;
    bool bestDistanceKnown = true;
    ForEachZone([&](AIZoneZun& zone) {
        if (!usable(zone)) {
            return;
        }
        const sim::wide::UInt128 square = ExactDistance::Between(from, zone.Transform().Position());
        if (square >= bestSquare) {
            return;
        }
        if (best != nullptr && !ExactDistance::FloatsApart(square, bestSquare)) {
            if (!bestDistanceKnown) {
                bestDistance = ExactDistance::FloatOf(bestSquare);
            }
            const float distance = ExactDistance::FloatOf(square);
            if (!(distance < bestDistance)) {
                bestDistanceKnown = true;
                return;
            }
            bestDistance = distance;
            bestDistanceKnown = true;
        } else {
            bestDistanceKnown = false;
        }
        bestSquare = square;
        best = &zone;
    });
    return best;
}

AIZoneZun* ZoneManager::GetClosestZoneToBall(BotMovementZone& playerTransform, Team, bool) {
    const sim::BodyTransform& self = playerTransform.Transform();
    const BallMovement* ball = GameManager::ball;
    // Without a ball every zone is as far as can be, and the first left zone stays the answer.
    AIZoneZun* best = ball == nullptr
                          ? nullptr
                          : NearestZone(ball->Transform().Position(),
                                        [&](const AIZoneZun& z) { return z.IsUsableBy(self); });
    // This fallback is taken without asking IsUsableBy, so the attacking search has an answer
    // whenever there is a left zone.
    if (best == nullptr && !leftZones.empty()) {
        best = leftZones.front();
    }
    if (best == nullptr) {
        engine::Log::Info(kNoZone);
        return nullptr;
    }
    // SetZone lets go of the old zone, so the claim follows it; in the other order, a player
    // keeping its zone could lose the claim just made.
    playerTransform.SetZone(best);
    best->RegisterToZone(self);
    return best;
}

AIZoneZun* ZoneManager::GetClosestZone(const sim::BodyTransform& playerTransform, Team, bool) {
    AIZoneZun* best = NearestZone(playerTransform.Position(), [&](const AIZoneZun& z) {
        return z.IsUsableBy(playerTransform);
    });
    // Unlike the attacking search there is no fallback, so callers must be ready for null.
    if (best == nullptr) {
        engine::Log::Info(kNoZone);
        return nullptr;
    }
    best->RegisterToZone(playerTransform);
    return best;
}

float ZoneManager::DistanceToZone(const sim::BodyTransform& from, const AIZoneZun& zone) {
    return Distance(from.Position(), zone.Transform().Position());
}

float ZoneManager::DistanceToBall(const AIZoneZun& zone) {
    const BallMovement* ball = GameManager::ball;
    if (ball == nullptr) {
        // Without a ball the zone counts as farther than any real distance, so it loses a
        // nearest-zone comparison.
        return kFarAway;
    }
    return Distance(ball->Transform().Position(), zone.Transform().Position());
}

}  // namespace match
