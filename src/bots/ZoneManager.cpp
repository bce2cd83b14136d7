#include "bots/ZoneManager.hpp"

#include <string>

#include "bots/AIZoneZun.hpp"
#include "bots/BotMovementZone.hpp"
#include "bots/SquaredDistance.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/Scene.hpp"
#include "match/BallMovement.hpp"
#include "match/GameManager.hpp"
#include "match/MatchSimulation.hpp"

namespace match {

namespace {

constexpr const char* kNoZone = "No zone found";

float Distance(sim::FixedVec2 a, sim::FixedVec2 b) {
    return sim::FixedVec2::Distance(a, b).ToFloat();
}

}  // namespace

ZoneManager::~ZoneManager() {
    // The next match scene sets its own; a registry that is gone must not be asked.
    if (instance == this) {
        instance = nullptr;
    }
}

void ZoneManager::Awake() {
    instance = this;
}

ZoneManager& ZoneManager::AddToScene(engine::Scene& scene, MatchSimulation& host,
                                     const std::vector<engine::Vector2>& left,
                                     const std::vector<engine::Vector2>& right) {
    engine::GameObject& root = scene.CreateObject("Zones");
    auto& manager = root.AddComponent<ZoneManager>();
    auto add = [&](const std::vector<engine::Vector2>& points, const std::string& name,
                   std::vector<AIZoneZun*>& zones) {
        for (std::size_t i = 0; i < points.size(); ++i) {
            engine::GameObject& object = scene.CreateObject(name + std::to_string(i), &root);
            object.transform().localPosition = {points[i].x, points[i].y, 0.0F};
            auto& zone = object.AddComponent<AIZoneZun>();
            sim::ObjectDef def;
            def.name = object.name;
            def.position = {sim::Fixed::FromFloat(points[i].x), sim::Fixed::FromFloat(points[i].y)};
            zone.JoinSimulation(host, std::move(def), false);
            zones.push_back(&zone);
        }
    };
    add(left, "LeftZone", manager.leftZones);
    add(right, "RightZone", manager.rightZones);
    return manager;
}

template <typename Visit>
void ZoneManager::ForEachZone(Visit visit) const {
    for (const std::vector<AIZoneZun*>* zones : {&leftZones, &rightZones}) {
        for (AIZoneZun* zone : *zones) {
            visit(*zone);
        }
    }
}

AIZoneZun* ZoneManager::GetClosestZoneToBall(BotMovementZone& playerTransform, Team, bool) {
    const sim::BodyTransform& self = playerTransform.Transform();
    AIZoneZun* best = leftZones.empty() ? nullptr : leftZones.front();
    float bestDistance = kFarAway;
    ForEachZone([&](AIZoneZun& zone) {
        if (!zone.IsUsableBy(self)) {
            return;
        }
        if (const float distance = DistanceToBall(zone); distance < bestDistance) {
            bestDistance = distance;
            best = &zone;
        }
    });
    if (best == nullptr) {
        engine::Log::Info(kNoZone);
        return nullptr;
    }
    playerTransform.SetZone(best);
    best->RegisterToZone(self);
    return best;
}

AIZoneZun* ZoneManager::GetClosestZone(const sim::BodyTransform& playerTransform, Team, bool) {
    AIZoneZun* best = nullptr;
    float bestDistance = kFarAway;
    // The float distance never falls as the exact one grows, so a zone that is no nearer than
    // the best one by the exact square cannot win, and its square root is not needed.
    sim::wide::UInt128 bestSquare = ~sim::wide::UInt128{0};
    const sim::FixedVec2 from = playerTransform.Position();
    ForEachZone([&](AIZoneZun& zone) {
        if (!zone.IsUsableBy(playerTransform)) {
            return;
        }
        const sim::FixedVec2 at = zone.Transform().Position();
        const sim::wide::UInt128 square = SquaredDistance::Between(from, at);
        if (square >= bestSquare) {
            return;
        }
        if (const float distance = Distance(from, at); distance < bestDistance) {
            bestDistance = distance;
            bestSquare = square;
            best = &zone;
        }
    });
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
        return kFarAway;
    }
    return zone.DistanceFrom(ball->Transform().Position());
}

}  // namespace match
