#include "bots/BotMovementZone.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <optional>

#include "bots/ExactDistance.hpp"
#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/Transform.hpp"
#include "match/BallMovement.hpp"
#include "match/GameManager.hpp"
#include "match/PlayerMovement.hpp"
#include "sim/PhysicsWorld.hpp"

namespace match {

namespace {

using sim::Fixed;
using sim::FixedVec2;

const Fixed kHoldingDistance = 3;
// How far the kick point can be from the ball: a unit, and less than a raw unit over.
const Fixed kKickPointReach = Fixed(1) + Fixed::FromRaw(1);
const Fixed kPressureDistance = 4;
const Fixed kPassingPressureDistance = 10;
const Fixed kDangerDistance = 15;
const Fixed kAimRayFactor = 100;
const Fixed kMagnitudeTolerance = Fixed::FromDouble(0.1);

// The list functions return references, so the empty answer has to outlive the call; a local
// vector would dangle.
const std::vector<sim::BodyTransform*>& NoPlayers() {
    static const std::vector<sim::BodyTransform*> none;
    return none;
}

// The kept copy of a list still has the list's members. Team lists hold four players or fewer
// but for a few ticks, and those are compared in place.
bool SameMembers(const std::vector<sim::BodyTransform*>& kept,
                 const std::vector<sim::BodyTransform*>& list) {
    const std::size_t n = list.size();
    if (kept.size() != n) {
        return false;
    }
    if (n > 4) {
        return kept == list;
    }
    const sim::BodyTransform* const* a = kept.data();
    const sim::BodyTransform* const* b = list.data();
    switch (n) {
        case 4:
            return a[0] == b[0] && a[1] == b[1] && a[2] == b[2] && a[3] == b[3];
        case 3:
            return a[0] == b[0] && a[1] == b[1] && a[2] == b[2];
        case 2:
            return a[0] == b[0] && a[1] == b[1];
        case 1:
            return a[0] == b[0];
        default:
            return true;
    }
}

// Where a new answer about a list goes among the two kept: over the list's own, or else over
// the older of the two.
template <typename Answer>
Answer& SlotFor(std::array<Answer, 2>& answers, std::size_t& older,
                const std::vector<sim::BodyTransform*>& players) {
    Answer& a = answers[answers[0].list == &players ? 0 : answers[1].list == &players ? 1 : older];
    older = &a == answers.data() ? 1 : 0;
    a.list = &players;
    return a;
}

// A goal's place as the scene shows it, in float, brought back to fixed point.
// The goals stand still, so the latest point's answer is kept.
FixedVec2 ScenePoint(FixedVec2 p) {
    thread_local FixedVec2 asked{Fixed(0), Fixed(0)};
    thread_local FixedVec2 answer{Fixed(0), Fixed(0)};
    if (p != asked) {
        answer = {Fixed::FromFloat(p.x.ToFloat()), Fixed::FromFloat(p.y.ToFloat())};
        asked = p;
    }
    return answer;
}

FixedVec2 PositionOf(const sim::BodyTransform* transform) {
    return transform == nullptr ? FixedVec2::Zero() : transform->Position();
}

}  // namespace

void BotMovementZone::Look() const {
    sight_.stamp = sim::PhysicsWorld::PositionsStamp();
    sight_.me = PositionNow();
    sight_.ball = BallPositionNow();
    sight_.attackGoal = AttackGoalNow();
    sight_.kickKnown = false;
    sight_.passKickKnown = false;
}

void BotMovementZone::ReadBall() {
    const BallMovement* ball = GameManager::ball;
    ballAt_ = ball == nullptr ? FixedVec2::Zero() : ball->Transform().Position();
    ballStamp_ = sim::PhysicsWorld::PositionsStamp();
    ballRead_ = ball;
}

FixedVec2 BotMovementZone::AttackGoalNow() const {
    const GameManager* m = GameManager::instance;
    return m == nullptr ? FixedVec2::Zero()
                        : PositionOf(team == Team::Left ? m->rightGoal : m->leftGoal);
}

FixedVec2 BotMovementZone::OwnGoal() const {
    const GameManager* m = GameManager::instance;
    return m == nullptr ? FixedVec2::Zero()
                        : PositionOf(team == Team::Left ? m->leftGoal : m->rightGoal);
}

FixedVec2 BotMovementZone::Receiver() const {
    if (team == Team::Left) {
        const GameManager* m = GameManager::instance;
        return m == nullptr || m->player == nullptr ? FixedVec2::Zero()
                                                    : m->player->Transform().Position();
    }
    // The scene test passes over bots that belong to another scene; among the rest, registry order
    // decides who receives.
    for (const BotMovementZone* bot : Registry()) {
        if (bot->InScene(gameObject().scene())) {
            return bot->Position();
        }
    }
    return FixedVec2::Zero();
}

const std::vector<sim::BodyTransform*>& BotMovementZone::OwnList() const {
    return ListOf(team, sight_.ownList);
}

const std::vector<sim::BodyTransform*>& BotMovementZone::OtherList() const {
    return ListOf(team == Team::Left ? Team::Right : Team::Left, sight_.otherList);
}

const std::vector<sim::BodyTransform*>& BotMovementZone::ListOf(
    Team side, const std::vector<sim::BodyTransform*>*& kept) const {
    const auto list = [side]() -> const std::vector<sim::BodyTransform*>& {
        GameManager* m = GameManager::instance;
        return m == nullptr ? NoPlayers() : m->GetTeamTransforms(side);
    };
    if (Seen() == nullptr) {
        return list();
    }
    if (kept == nullptr) {
        kept = &list();
    }
    return *kept;
}

FixedVec2 BotMovementZone::GetVectorTowardsBall() const {
    return BallPosition() - Position();
}

FixedVec2 BotMovementZone::GetVectorTowardsGoal() const {
    return AttackGoal() - Position();
}

// Starts at the goal this side attacks, not the one it defends.
FixedVec2 BotMovementZone::GetVectorFromGoalToBall() const {
    return BallPosition() - AttackGoal();
}

FixedVec2 BotMovementZone::GetVectorFromPlayerToBall() const {
    return BallPosition() - Receiver();
}

// The point lies one unit from the ball on the side away from the target, so a player there has
// the ball between itself and the target. Ball (10, 0) and target (50, 0) give the direction (-1,
// 0) and the point (9, 0).
FixedVec2 BotMovementZone::KickPoint(FixedVec2 ball, FixedVec2 target) {
    // Every player of a side asks for the same few points in a tick (toward each goal and each
    // receiver); the normalization is the costly part, so the latest answers are kept.
    struct Known {
        FixedVec2 ball;
        FixedVec2 target;
        FixedVec2 point;
    };
    static std::array<Known, 4> known{};
    static std::size_t next = 0;
    for (const Known& k : known) {
        // Unused entries are all zero and would match a ball and target both at the origin; the
        // test on the point rejects them. A real answer at the origin is simply worked out again.
        if (k.ball == ball && k.target == target && k.point != FixedVec2::Zero()) {
            return k.point;
        }
    }
    const FixedVec2 point = ball + (ball - target).Normalized();
    // The store is a ring: the fifth new question overwrites the first.
    known[next] = {ball, target, point};
    next = (next + 1) % known.size();
    return point;
}

FixedVec2 BotMovementZone::GetPositionTowardsBackOfBall() const {
    if (Seen() == nullptr) {
        return KickPoint(BallPositionNow(), AttackGoalNow());
    }
    if (!sight_.kickKnown) {
        sight_.kick = KickPoint(sight_.ball, sight_.attackGoal);
        sight_.kickKnown = true;
    }
    return sight_.kick;
}

FixedVec2 BotMovementZone::GetVectorTowardsBackOfBall() const {
    return GetPositionTowardsBackOfBall() - Position();
}

FixedVec2 BotMovementZone::GetPositionTowardsBackOfBallToPass() const {
    if (Seen() == nullptr) {
        return KickPoint(BallPositionNow(), Receiver());
    }
    if (!sight_.passKickKnown) {
        sight_.passKick = KickPoint(sight_.ball, Receiver());
        sight_.passKickKnown = true;
    }
    return sight_.passKick;
}

FixedVec2 BotMovementZone::GetVectorTowardsBackOfBallToPass() const {
    return GetPositionTowardsBackOfBallToPass() - Position();
}

FixedVec2 BotMovementZone::SidewaysStep(FixedVec2 ball, FixedVec2 player, FixedVec2 kickPoint,
                                        AvoidDir& side) {
    const FixedVec2 v = ball - player;
    const FixedVec2 s{v.y, -v.x};
    if (side == AvoidDir::Negative) {
        return -s;
    }
    if (side == AvoidDir::Positive) {
        return s;
    }
    const FixedVec2 n = s.Normalized();
    // The step whose end is nearer the kick point by the rounded distance; the other end's
    // distance is the limit, so one root does.
    if (ExactDistance::Within(kickPoint, player + n,
                              ExactDistance::Distance(kickPoint, player - n))) {
        side = AvoidDir::Positive;
        return s;
    }
    side = AvoidDir::Negative;
    return -s;
}

FixedVec2 BotMovementZone::GetPerpendicularToBall() {
    return SidewaysStep(BallPosition(), Position(), GetPositionTowardsBackOfBall(),
                        previousAvoidDir);
}

// Shares previousAvoidDir with GetPerpendicularToBall, so a side chosen for one kick point also
// holds for the other.
FixedVec2 BotMovementZone::GetPerpendicularToBallToPass() {
    return SidewaysStep(BallPosition(), Position(), GetPositionTowardsBackOfBallToPass(),
                        previousAvoidDir);
}

// Projects p onto the line through a and b, which must be different points because their squared
// distance is the divisor. From (0, 0) to (10, 0), p = (5, 3) gives t = 0.5 and the point (5, 0).
// For p = (15, 3), t is 1.5: the clamp brings it back to b, while without it the answer is (15,
// 0).
FixedVec2 BotMovementZone::GetClosetPoint(FixedVec2 a, FixedVec2 b, FixedVec2 p,
                                          bool segmentClamp) {
    const FixedVec2 ap = p - a;
    const FixedVec2 ab = b - a;
    Fixed t = (ap.x * ab.x + ap.y * ab.y) / (ab.x * ab.x + ab.y * ab.y);
    if (segmentClamp) {
        if (t < Fixed(0)) {
            t = 0;
        } else if (t > Fixed(1)) {
            t = 1;
        }
    }
    return a + ab * t;
}

FixedVec2 BotMovementZone::GetIntersectionPointCoordinates(FixedVec2 a1, FixedVec2 a2, FixedVec2 b1,
                                                           FixedVec2 b2, bool& found) {
    // The cross product of the two directions; zero means the lines are parallel or one of them
    // has no length, and there is no single meeting point.
    const Fixed d = (b2.x - b1.x) * (a2.y - a1.y) - (b2.y - b1.y) * (a2.x - a1.x);
    if (d == Fixed(0)) {
        found = false;
        return FixedVec2::Zero();
    }
    // mu is the share of the way from b1 to b2. For (0, 0)-(4, 0) and (2, -1)-(2, 3), d is -16 and
    // mu is -4 / -16 = 0.25, giving (2, 0). It is not limited to 0..1, so the point may lie beyond
    // the given ends and callers must check the range themselves.
    const Fixed mu = ((a1.x - b1.x) * (a2.y - a1.y) - (a1.y - b1.y) * (a2.x - a1.x)) / d;
    found = true;
    return {b1.x + (b2.x - b1.x) * mu, b1.y + (b2.y - b1.y) * mu};
}

bool BotMovementZone::AlmostEquals(Fixed a, Fixed b) {
    // Signs are dropped before comparing, so 5 and -5 count as equal.
    return Fixed::Abs(Fixed::Abs(a) - Fixed::Abs(b)) < kMagnitudeTolerance;
}

bool BotMovementZone::IsAimedToSelfGoal() const {
    const GameManager* m = GameManager::instance;
    if (m == nullptr) {
        return false;
    }
    const sim::BodyTransform* topPost = m->GetTopGoalPost(team);
    const sim::BodyTransform* bottomPost = m->GetBotGoalPost(team);
    if (topPost == nullptr || bottomPost == nullptr) {
        return false;
    }
    const FixedVec2 ball = BallPosition();
    // The line from the player through the ball, carried on by 100 times their separation. Player
    // (-10, 0) and ball (-12, 0) give (-212, 0).
    const FixedVec2 ahead = ball + (ball - Position()) * kAimRayFactor;
    const FixedVec2 top = topPost->Position();
    const FixedVec2 bottom = bottomPost->Position();
    bool found = false;
    const FixedVec2 p = GetIntersectionPointCoordinates(ball, ahead, top, bottom, found);
    // The meeting point is worked out along the post line, so with both posts at one x it has that
    // x too, and the height test below decides.
    if (!found || !AlmostEquals(top.x, p.x)) {
        return false;
    }
    // Written as negations, so a point level with either post counts as inside.
    return !(p.y > top.y) && !(p.y < bottom.y);
}

bool BotMovementZone::IsHaveTheBall() const {
    // A deciding player far enough from the ball, or near enough, is answered without the kick
    // point, which the decision may then never need.
    if (const Sight* sight = Seen()) {
        if (const std::optional<bool> settled = ExactDistance::WithinAround(
                sight->me, sight->ball, kKickPointReach, kHoldingDistance)) {
            return *settled;
        }
    }
    return ExactDistance::Within(Position(), GetPositionTowardsBackOfBall(), kHoldingDistance);
}

// IsHaveTheBall for several players in a row, with the ball read once. Every player of a side
// measures itself against the same kick point, so it is worked out once per side, and only for a
// player neither far enough from the ball nor near enough to settle the question.
class BotMovementZone::HolderTest {
  public:
    bool operator()(const BotMovementZone& bot) {
        const FixedVec2 at = bot.Position();
        if (const std::optional<bool> settled =
                ExactDistance::WithinAround(at, ball_, kKickPointReach, kHoldingDistance)) {
            return *settled;
        }
        if (!known_ || bot.team != side_) {
            side_ = bot.team;
            kick_ = bot.GetPositionTowardsBackOfBall();
            known_ = true;
        }
        return ExactDistance::Within(at, kick_, kHoldingDistance);
    }

  private:
    FixedVec2 ball_ = BallPositionNow();
    bool known_ = false;
    Team side_ = Team::Left;
    FixedVec2 kick_;
};

BotMovementZone::ListView& BotMovementZone::ViewOf(
    const std::vector<sim::BodyTransform*>& players) {
    // Every player of both sides asks about both lists each tick, and the lists, the match and
    // the computer players change seldom; so the latest two lists' views are kept with all they
    // rest on but positions.
    thread_local std::array<ListView, 2> views;
    thread_local std::size_t older = 0;
    const GameManager* m = GameManager::instance;
    for (ListView& v : views) {
        // A view taken without a match holds no goals.
        if (v.list == &players && v.manager == m && v.changes == registryChanges &&
            v.ball == GameManager::ball &&
            (m == nullptr || (v.leftGoal == m->leftGoal && v.rightGoal == m->rightGoal)) &&
            SameMembers(v.players, players)) {
            return v;
        }
    }
    return FillView(SlotFor(views, older, players), players);
}

BotMovementZone::ListView& BotMovementZone::FillView(
    ListView& v, const std::vector<sim::BodyTransform*>& players) {
    thread_local std::uint64_t fills = 0;
    const GameManager* m = GameManager::instance;
    v.players = players;
    v.manager = m;
    v.ball = GameManager::ball;
    v.leftGoal = m == nullptr ? nullptr : m->leftGoal;
    v.rightGoal = m == nullptr ? nullptr : m->rightGoal;
    v.changes = registryChanges;
    v.generation = ++fills;
    v.bots.clear();
    for (const sim::BodyTransform* member : players) {
        v.bots.push_back(BotOf(member));
    }
    v.holdsKnown = false;
    v.nearestKnown = false;
    return v;
}

BotMovementZone::ListView& BotMovementZone::OwnView() const {
    if (Seen() != nullptr && sight_.own != nullptr && sight_.own->generation == sight_.ownView) {
        return *sight_.own;
    }
    ListView& view = ViewOf(OwnList());
    if (sight_.open) {
        sight_.own = &view;
        sight_.ownView = view.generation;
    }
    return view;
}

void BotMovementZone::FindHolder(ListView& view) {
    HolderTest holds;
    view.holds = std::ranges::any_of(
        view.bots, [&holds](const BotMovementZone* bot) { return bot != nullptr && holds(*bot); });
    view.holdsKnown = true;
    view.holdsStamp = sim::PhysicsWorld::PositionsStamp();
}

void BotMovementZone::FindNearest(ListView& view, FixedVec2 target) {
    // The computer players' positions are read through them, where others may have asked for
    // them already.
    view.nearest = ExactDistance::NearestOf(view.players.size(), target, [&view](std::size_t i) {
        const BotMovementZone* bot = view.bots[i];
        return bot != nullptr ? bot->Position() : view.players[i]->Position();
    });
    view.nearestKnown = true;
    view.nearestStamp = sim::PhysicsWorld::PositionsStamp();
    view.nearestTarget = target;
}

bool BotMovementZone::AnyHoldsTheBall(const std::vector<sim::BodyTransform*>& players) {
    return Holds(ViewOf(players));
}

bool BotMovementZone::IsTeamHaveTheBall() const {
    return Holds(OwnView());
}

bool BotMovementZone::IsOpponentHaveTheBall() const {
    return AnyHoldsTheBall(OtherList());
}

bool BotMovementZone::IsTeammateInState(StateAI state) const {
    return std::ranges::any_of(OwnView().bots, [this, state](const BotMovementZone* bot) {
        return bot != nullptr && bot != this && bot->currentState == state;
    });
}

bool BotMovementZone::IsClosestToBall() const {
    const FixedVec2 ball = BallPosition();
    return NearestIn(OwnView(), ball).NoneNearer(ExactDistance::Between(Position(), ball));
}

FixedVec2 BotMovementZone::OwnGoalAsShown() const {
    return ScenePoint(OwnGoal());
}

bool BotMovementZone::IsBallCloseToGoal() const {
    return ExactDistance::Within(OwnGoalAsShown(), BallPosition(), kDangerDistance);
}

bool BotMovementZone::BallIsOnMySide() const {
    const GameManager* m = GameManager::instance;
    if (m == nullptr || m->centerOfField == nullptr) {
        return false;
    }
    // The centre stands still, so the latest conversion is kept with the float's bits.
    thread_local std::uint32_t centreBits = 0;
    thread_local Fixed centreKept = Fixed::FromFloat(0.0F);
    const float x = m->centerOfField->position().x;
    if (std::bit_cast<std::uint32_t>(x) != centreBits) {
        centreKept = Fixed::FromFloat(x);
        centreBits = std::bit_cast<std::uint32_t>(x);
    }
    const Fixed centre = centreKept;
    const Fixed ball = BallPosition().x;
    return team == Team::Left ? centre > ball : centre < ball;
}

bool BotMovementZone::IsCloserToMyGoalThanBall() const {
    const FixedVec2 goal = OwnGoal();
    // Equal distances give false, as does a ball lying on the goal point, where the limit is zero.
    return ExactDistance::Within(Position(), goal, ExactDistance::Distance(BallPosition(), goal));
}

bool BotMovementZone::IsEnemyNear() const {
    const FixedVec2 me = Position();
    return std::ranges::any_of(OtherList(), [me](const sim::BodyTransform* member) {
        return ExactDistance::Within(member->Position(), me, kPressureDistance);
    });
}

bool BotMovementZone::IsEnemyNearToPass() const {
    const std::vector<sim::BodyTransform*>& enemies = OtherList();
    const engine::Scene& scene = gameObject().scene();
    const Team other = team == Team::Left ? Team::Right : Team::Left;
    const FixedVec2 me = Position();
    // One index picks both the opponent measured and the computer player asked whether it is
    // free, as the rule has always read: the i-th opponent goes with the i-th computer player
    // of the match.
    std::size_t i = 0;
    for (const BotMovementZone* candidate : Registry()) {
        // Keeps enemies[i] in range when the match has more computer players than opponents.
        if (i == enemies.size()) {
            break;
        }
        // Passed over without advancing i, so a bot of another scene uses up no opponent: if the
        // first registered bot is elsewhere, the second is paired with opponent 0.
        if (!candidate->InScene(scene)) {
            continue;
        }
        // The three conditions must hold at the same index. The scan of the candidate's own
        // surroundings comes last because it walks a whole list.
        if (ExactDistance::Within(enemies[i]->Position(), me, kPassingPressureDistance) &&
            candidate->team != other && !candidate->IsEnemyNear()) {
            return true;
        }
        ++i;
    }
    return false;
}

}  // namespace match
