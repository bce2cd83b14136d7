#pragma once

#include <vector>

#include "engine/Component.hpp"
#include "engine/Vector2.hpp"
#include "match/Team.hpp"
#include "sim/BodyTransform.hpp"

namespace engine {
class Scene;
}

namespace match {

class AIZoneZun;
class BotMovementZone;
class MatchSimulation;

// The registry of the match's zones. Both searches walk the left zones and then the right ones
// in index order, whatever the side of the zone or of the player asking; the split into two
// lists only fixes that order, and so which of two equally near zones wins.
class ZoneManager : public engine::Component {
  public:
    static inline ZoneManager* instance = nullptr;
    // Distances start above any real one.
    static constexpr float kFarAway = 3.4028235e38F;

    // At least one left zone is needed for the attacking search.
    std::vector<AIZoneZun*> leftZones;
    std::vector<AIZoneZun*> rightZones;

    ~ZoneManager() override;

    // The "Zones" object of a match scene with one zone object per point, each a simulation
    // object that only marks its place.
    static ZoneManager& AddToScene(engine::Scene& scene, MatchSimulation& host,
                                   const std::vector<engine::Vector2>& left,
                                   const std::vector<engine::Vector2>& right);

    // The attacking search: the usable zone nearest the ball, or the first left zone when none
    // is nearer; it becomes the player's current zone (releasing the one it had) and is claimed
    // for it. The side and the flag do not change the answer.
    AIZoneZun* GetClosestZoneToBall(BotMovementZone& playerTransform, Team t, bool isAttacking);
    // The defensive search: the usable zone nearest the player, claimed for it but not made its
    // current zone; none when every zone is held by others.
    AIZoneZun* GetClosestZone(const sim::BodyTransform& playerTransform, Team t, bool isAttacking);
    static float DistanceToZone(const sim::BodyTransform& from, const AIZoneZun& zone);
    static float DistanceToBall(const AIZoneZun& zone);

  protected:
    void Awake() override;

  private:
    // The search order: left zones, then right zones.
    template <typename Visit>
    void ForEachZone(Visit visit) const;
    // The usable zone nearest a point; none when no zone is usable.
    template <typename Usable>
    AIZoneZun* NearestZone(sim::FixedVec2 from, Usable usable) const;
};

}  // namespace match
