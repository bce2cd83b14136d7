#include <gtest/gtest.h>

#include "BotFixture.hpp"
#include "bots/AIZoneZun.hpp"

#include <cmath>

namespace {

using match::AIZoneZun;
using match::BotMovementZone;
using match::Team;
using match::ZoneManager;

// A registry of its own beside the scene's, on a 2-a-side pitch with the ball at the centre:
// left zones L0 (-20, 10), L1 (-5, 0), L2 (0, 5); right zones R0 (5, 0), R1 (0, -5).
class Zones : public BotFixture {
  protected:
    void SetUp() override {
        StartMatch(2);
        Scatter();
        Put(*ball, 0.0, 0.0);
        registry = &ZoneManager::AddToScene(*scene, *match::MatchSimulation::Of(*scene),
                                            {{-20.0F, 10.0F}, {-5.0F, 0.0F}, {0.0F, 5.0F}},
                                            {{5.0F, 0.0F}, {0.0F, -5.0F}});
        a = right[0];
        b = right[1];
    }

    AIZoneZun& L(int i) const { return *registry->leftZones.at(static_cast<std::size_t>(i)); }
    AIZoneZun& R(int i) const { return *registry->rightZones.at(static_cast<std::size_t>(i)); }

    ZoneManager* registry = nullptr;
    BotMovementZone* a = nullptr;
    BotMovementZone* b = nullptr;
};

TEST_F(Zones, AttackingSearchBreaksTiesBySearchOrderAndClaimsTheZone) {
    // L1, L2, R0 and R1 are all 5 from the ball: the first of the left list that is free wins.
    EXPECT_EQ(registry->GetClosestZoneToBall(*a, Team::Right, true), &L(1));
    EXPECT_EQ(a->zone, &L(1));
    EXPECT_TRUE(L(1).isSomeOneRegistered);
    EXPECT_TRUE(L(1).IsRegisteredToZone(a->Transform()));
    EXPECT_EQ(registry->GetClosestZoneToBall(*b, Team::Right, true), &L(2));
    // Past the left list, the right one in its order.
    EXPECT_EQ(registry->GetClosestZoneToBall(*left[0], Team::Left, false), &R(0));
}

TEST_F(Zones, SideAndFlagDoNotChangeTheAnswer) {
    Put(*left[0], 3.0, 3.0);
    Put(*a, 3.0, 3.0);
    EXPECT_EQ(registry->GetClosestZone(left[0]->Transform(), Team::Left, true), &L(2));
    L(2).ClearZone();
    EXPECT_EQ(registry->GetClosestZone(a->Transform(), Team::Right, false), &L(2));
}

TEST_F(Zones, AskingAgainKeepsTheZoneAndANewOneReleasesTheOld) {
    AIZoneZun* first = registry->GetClosestZoneToBall(*a, Team::Right, true);
    EXPECT_EQ(registry->GetClosestZoneToBall(*a, Team::Right, true), first);
    EXPECT_TRUE(first->isSomeOneRegistered);
    // The ball moves next to R1: A's zone L1 is released, R1 claimed.
    Put(*ball, 0.0, -4.0);
    EXPECT_EQ(registry->GetClosestZoneToBall(*a, Team::Right, true), &R(1));
    EXPECT_FALSE(L(1).isSomeOneRegistered);
    // The last claimant stays named, but the zone is free for everybody.
    EXPECT_TRUE(L(1).IsRegisteredToZone(a->Transform()));
    Put(*ball, -5.0, 0.0);
    EXPECT_EQ(registry->GetClosestZoneToBall(*b, Team::Right, true), &L(1));
}

TEST_F(Zones, EveryZoneHeldByOthersGivesTheFirstLeftZoneToTheAttacker) {
    for (AIZoneZun* zone : {&L(0), &L(1), &L(2), &R(0), &R(1)}) {
        zone->RegisterToZone(b->Transform());
    }
    EXPECT_EQ(registry->GetClosestZoneToBall(*a, Team::Right, true), &L(0));
    EXPECT_TRUE(L(0).IsRegisteredToZone(a->Transform()));
    // ...while the defensive search finds nothing.
    EXPECT_EQ(registry->GetClosestZone(left[0]->Transform(), Team::Left, false), nullptr);
}

TEST_F(Zones, DefensiveClaimIsNotTheCurrentZoneAndOutlivesALaterAttackingSearch) {
    Put(*a, 6.0, 1.0);
    EXPECT_EQ(registry->GetClosestZone(a->Transform(), Team::Right, false), &R(0));
    EXPECT_EQ(a->zone, nullptr);
    EXPECT_EQ(registry->GetClosestZoneToBall(*a, Team::Right, true), &L(1));
    Put(*ball, 0.0, 4.0);
    EXPECT_EQ(registry->GetClosestZoneToBall(*a, Team::Right, true), &L(2));
    EXPECT_FALSE(L(1).isSomeOneRegistered);
    EXPECT_TRUE(R(0).isSomeOneRegistered) << "the defensive claim stays";
    EXPECT_NE(registry->GetClosestZone(b->Transform(), Team::Right, false), &R(0));
}

TEST_F(Zones, ZonesAsFarAsFloatsGoAreTiedEvenWhenOneIsExactlyNearer) {
    // 100 raw units right of the centre: R0 at (5, 0) is exactly nearer than L1 at (-5, 0), but
    // both distances read 5 as floats, so the search order decides.
    const sim::Fixed nudge = sim::Fixed::FromRaw(100);
    a->Transform().SetPosition({nudge, sim::Fixed(0)});
    L(2).RegisterToZone(b->Transform());
    R(1).RegisterToZone(b->Transform());
    EXPECT_EQ(registry->GetClosestZone(a->Transform(), Team::Right, false), &L(1));
    L(1).RegisterToZone(b->Transform());
    EXPECT_EQ(registry->GetClosestZone(a->Transform(), Team::Right, false), &R(0));
}

TEST_F(Zones, DistancesAreBetweenPositions) {
    Put(*a, 5.0, 4.0);
    EXPECT_FLOAT_EQ(ZoneManager::DistanceToZone(a->Transform(), R(0)), 4.0F);
    EXPECT_FLOAT_EQ(ZoneManager::DistanceToBall(L(0)), std::sqrt(500.0F));
}

}  // namespace
