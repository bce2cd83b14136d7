#pragma once

#include <cstdint>
#include <vector>

#include "bots/AvoidDir.hpp"
#include "bots/ExactDistance.hpp"
#include "bots/StateAI.hpp"
#include "engine/Engine.hpp"
#include "engine/Routine.hpp"
#include "match/Footballer.hpp"
#include "match/GameManager.hpp"
#include "match/Team.hpp"
#include "sim/ExtensionMethods.hpp"
#include "sim/Fixed.hpp"
#include "sim/FixedVec2.hpp"
#include "sim/PhysicsWorld.hpp"
#include "sim/SimRoutine.hpp"

namespace engine {
class MeshRenderer;
class Scene;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace profile {
class EquipacionPersonaje;
}

namespace match {

class AIZoneZun;
class BallMovement;
class GameManager;
class PlayerMovement;

// A computer player, team-mate or rival. Every tick it looks at the pitch (who holds the ball,
// where the goals and the opponents are), picks one activity from a fixed rule set (chase and
// shoot, pass, clear, support, fall back, go to a zone, celebrate), steers toward it with a
// random deflection that shrinks as the user climbs divisions, and always runs at full speed.
//
// Geometry is the simulation's fixed point throughout, so two runs with the same draws of the
// engine's random source play the same match.
//
// Every computer player holds a skill drawn by the user's division, but only the rivals' lead
// ever fires it: once a match at most, after 1200 ticks of play, when the ball runs at its goal.
//
// The class is written in one source file per concern: its life and tick (BotMovementZone.cpp),
// the decision and the deflection (Brain), the questions about the pitch (Perception), the
// actions (Actions) and the skill (Skill).
class BotMovementZone : public Footballer {
  public:
    static constexpr float kConcededShift = 20.0F;
    // Face pictures are numbered 1 to 13.
    static constexpr int kFaceCount = 13;

    Team team = Team::Left;
    StateAI currentState = StateAI::None;
    bool canMove = true;
    bool shooting = false;
    sim::FixedVec2 appliedVector;
    AvoidDir previousAvoidDir = AvoidDir::None;
    int framesNotAvoiding = 0;
    engine::Transform* startPos = nullptr;
    // Degrees.
    float noiseMax = 20.0F;
    int noiseFrames = 30;
    float currentNoise = 0.0F;
    int currentNoiseFrame = 0;
    // The model faces the attack goal (true) or where the player steers (false).
    bool shouldLookAtBall = true;
    bool colorRoutineRunning = false;
    AIZoneZun* zone = nullptr;
    // The rivals' lead player, who may fire the rivals' skill.
    bool principal = false;
    // Ticks of play before the lead may fire.
    int tiempoEspera = 1200;
    // The skill has been fired in this match.
    bool skillUnavez = false;
    // A clone of the Multiply skill: placed and released at once by its respawn, and ticked by
    // every rendered frame as well.
    bool skillbot = false;
    engine::SpriteRenderer* borderSP = nullptr;
    engine::MeshRenderer* rend = nullptr;
    // Where the kits come from: the user's character's dressing.
    profile::EquipacionPersonaje* equipacionManager = nullptr;

    BotMovementZone();
    ~BotMovementZone() override;

    // Every live computer player of scene, in the order they were created, which is the engine's
    // order of listing them and the order the simulation ticks them.
    static std::vector<BotMovementZone*> AllBots(const engine::Scene& scene);
    // Some computer player of the list holds the ball (IsHaveTheBall); the user's player never
    // counts. The latest answer for the list is kept until anything it rests on moves, so the
    // user's autopilot and the computer players share it.
    static bool AnyHoldsTheBall(const std::vector<sim::BodyTransform*>& players);

    // --- Life ---
    bool IsLeftSide() const { return team == Team::Left; }
    void SetStartPos(engine::Transform* start);
    void Respawn();
    // The side's colour on the disc and its border, and its kit on the character: the rivals
    // wear the rival's kit, the team-mates the user's.
    void SetColor();
    // A face other than the user's.
    void SetPlayerFace();
    // Speed and steadiness by the user's division; team-mates also gain from the user's speed
    // and intelligence upgrades.
    void SetNoiseLevels();
    // Makes z the current zone, releasing the previous one when it differs.
    void SetZone(AIZoneZun* z);
    // The computer player whose body transform this is, or nullptr (the user's player).
    static BotMovementZone* BotOf(const sim::BodyTransform* transform);

    // --- Skill ---
    // Draws the skill by the user's division and sets its timing.
    void SkillAleatoria();
    void SetUpSkill();
    void StartSkill() override;
    void EndSkill() override;

    // --- Brain ---
    void ChooseWhatToDo();
    void ApplyMovementNoise();
    // Only a watched match turns the model: the check is inline, as every tick asks.
    void RotateTowardsVelocity() {
        if (avatarTransform != nullptr && engine::Engine::Current().watched) {
            TurnModel();
        }
    }

    // --- Geometry and perception ---
    sim::FixedVec2 Position() const {
        const Sight* sight = Seen();
        return sight != nullptr ? sight->me : PositionNow();
    }
    sim::FixedVec2 GetVectorTowardsBall() const;
    sim::FixedVec2 GetVectorTowardsGoal() const;
    sim::FixedVec2 GetVectorFromGoalToBall() const;
    sim::FixedVec2 GetVectorFromPlayerToBall() const;
    // K: one unit behind the ball on the line from the attack goal.
    sim::FixedVec2 GetPositionTowardsBackOfBall() const;
    sim::FixedVec2 GetVectorTowardsBackOfBall() const;
    // KP: one unit behind the ball on the line from the pass receiver.
    sim::FixedVec2 GetPositionTowardsBackOfBallToPass() const;
    sim::FixedVec2 GetVectorTowardsBackOfBallToPass() const;
    sim::FixedVec2 GetPerpendicularToBall();
    sim::FixedVec2 GetPerpendicularToBallToPass();
    bool IsAimedToSelfGoal() const;
    bool IsHaveTheBall() const;
    bool IsTeamHaveTheBall() const;
    bool IsOpponentHaveTheBall() const;
    bool IsTeammateInState(StateAI state) const;
    bool IsClosestToBall() const;
    bool IsBallCloseToGoal() const;
    bool BallIsOnMySide() const;
    bool IsCloserToMyGoalThanBall() const;
    bool IsEnemyNear() const;
    bool IsEnemyNearToPass() const;

    // Pure geometry, shared with the user's autopilot.
    // The point of the line (or segment) through a and b nearest p.
    static sim::FixedVec2 GetClosetPoint(sim::FixedVec2 a, sim::FixedVec2 b, sim::FixedVec2 p,
                                         bool segmentClamp);
    // Where the infinite lines a1-a2 and b1-b2 cross; found is false for parallel lines.
    static sim::FixedVec2 GetIntersectionPointCoordinates(sim::FixedVec2 a1, sim::FixedVec2 a2,
                                                          sim::FixedVec2 b1, sim::FixedVec2 b2,
                                                          bool& found);
    // Magnitudes within 0.1 of each other: 3 and -3 are equal.
    static bool AlmostEquals(sim::Fixed a, sim::Fixed b);
    // One unit behind the ball as seen from the target: a kick from there sends it at the target.
    static sim::FixedVec2 KickPoint(sim::FixedVec2 ball, sim::FixedVec2 target);
    // FixedVec2::Angle(from, to) < 20 degrees, the clearing rule's heading tolerance; where the
    // angle is plainly below or above it, without working it out.
    static bool WithinHeadingTolerance(sim::FixedVec2 from, sim::FixedVec2 to);
    // A quarter turn around the ball toward the kick point, keeping the side once chosen.
    static sim::FixedVec2 SidewaysStep(sim::FixedVec2 ball, sim::FixedVec2 player,
                                       sim::FixedVec2 kickPoint, AvoidDir& side);

    // --- Actions ---
    void ShouldClearTheBall();
    void Attack();
    void ChaseBall();
    void ChaseBallToPass();
    bool ShouldAvoidBall() const;
    bool ShouldAvoidBallToPass() const;
    bool ShouldShoot() const;
    void Shoot();
    void SupportAttack();
    void SupportDefense();
    void GoTowardsGoal();
    void MoveToZone(bool isAttacking);
    void SetMovementCelebrateCorner();

    void SimulateSetup() override;
    void SimulateTick() override;

  protected:
    void Update() override;
    engine::Color SkillTrailColor() const override;
    bool SkillTrailDashed() const override;

  private:
    // What the questions about a team list are answered from: the list's computer players (BotOf
    // of every member, in its order) and the latest answers worked out from positions, each with
    // the positions' stamp it holds under. A view holds while the list, the match, its ball and
    // goals and the computer players stay.
    struct ListView {
        const std::vector<sim::BodyTransform*>* list = nullptr;
        std::vector<sim::BodyTransform*> players;
        const GameManager* manager = nullptr;
        const BallMovement* ball = nullptr;
        const sim::BodyTransform* leftGoal = nullptr;
        const sim::BodyTransform* rightGoal = nullptr;
        std::uint64_t changes = 0;
        // Moves on whenever the view is taken again, for those who keep a hold of it.
        std::uint64_t generation = 0;
        std::vector<BotMovementZone*> bots;
        bool holdsKnown = false;
        std::uint64_t holdsStamp = 0;
        bool holds = false;
        bool nearestKnown = false;
        std::uint64_t nearestStamp = 0;
        sim::FixedVec2 nearestTarget;
        ExactDistance::Nearest nearest;
    };
    // What a decision reads over and over, taken when it starts. While a decision runs nothing
    // of the match changes but, perhaps, positions, and those never without the positions' stamp
    // moving: so the copies hold while the stamp stays, and are taken again when it moves.
    struct Sight {
        bool open = false;
        std::uint64_t stamp = 0;
        sim::FixedVec2 me;
        sim::FixedVec2 ball;
        sim::FixedVec2 attackGoal;
        // Worked out at the first question that needs them.
        bool kickKnown = false;
        sim::FixedVec2 kick;
        bool passKickKnown = false;
        sim::FixedVec2 passKick;
        const std::vector<sim::BodyTransform*>* ownList = nullptr;
        const std::vector<sim::BodyTransform*>* otherList = nullptr;
        // The own list's view, while its slot holds it.
        ListView* own = nullptr;
        std::uint64_t ownView = 0;
    };
    // Opens the sight for the decision it lives through.
    class Decision;

    // The sight of the decision under way, or nullptr outside one.
    const Sight* Seen() const {
        if (!sight_.open) {
            return nullptr;
        }
        if (sight_.stamp != sim::PhysicsWorld::PositionsStamp()) {
            Look();
        }
        return &sight_;
    }
    void Look() const;
    // The transform's position, kept under the positions' stamp: every player's position is
    // asked for by the others too, several times a tick.
    sim::FixedVec2 PositionNow() const {
        const std::uint64_t stamp = sim::PhysicsWorld::PositionsStamp();
        if (positionStamp_ != stamp) {
            position_ = Transform().Position();
            positionStamp_ = stamp;
        }
        return position_;
    }

    mutable Sight sight_;
    mutable std::uint64_t positionStamp_ = ~std::uint64_t{0};
    mutable sim::FixedVec2 position_;
    // The turn of currentNoise, kept with the angle's bits: the deflection holds for many ticks.
    sim::ExtensionMethods::Turn noiseTurn_ = sim::ExtensionMethods::TurnOf(0.0F);
    std::uint32_t noiseTurnBits_ = 0;

    // Every computer player of the process, in the order they were made. Two engines may live
    // side by side (a replay beside the run it checks), so a match only ever reads the bots of
    // its own scene.
    static std::vector<BotMovementZone*>& Registry();
    // Counts the computer players made and destroyed, so that what was found in the registry is
    // known to hold while the count stays.
    static inline std::uint64_t registryChanges = 0;
    static ListView& ViewOf(const std::vector<sim::BodyTransform*>& players);
    // Takes the view of players into the slot v: out of ViewOf's way, which nearly always
    // finds its view kept.
    [[gnu::noinline]] static ListView& FillView(ListView& v,
                                                const std::vector<sim::BodyTransform*>& players);
    // IsHaveTheBall for several players in a row.
    class HolderTest;
    // The view of the own list; a decision looks it up once.
    ListView& OwnView() const;
    // The view's answers, worked out again once the positions' stamp moved on: inline, as
    // nearly every question finds its answer kept.
    static bool Holds(ListView& view) {
        if (!view.holdsKnown || view.holdsStamp != sim::PhysicsWorld::PositionsStamp()) {
            FindHolder(view);
        }
        return view.holds;
    }
    static const ExactDistance::Nearest& NearestIn(ListView& view, sim::FixedVec2 target) {
        if (!view.nearestKnown || view.nearestStamp != sim::PhysicsWorld::PositionsStamp() ||
            view.nearestTarget != target) {
            FindNearest(view, target);
        }
        return view.nearest;
    }
    static void FindHolder(ListView& view);
    static void FindNearest(ListView& view, sim::FixedVec2 target);
    bool InScene(const engine::Scene& scene) const;
    sim::SimRoutine RespawnRoutine();
    // The last step of a tick of play: the lead's countdown, then a running use.
    void SkillCountdown();
    // The lead fires its skill, once a match, on an even draw.
    void TriggerLeadSkill();
    // The rivals' skill icon shows as spent for a while after the lead fires.
    engine::Routine CoolDownSkill();
    engine::Routine ShotFlash();
    void Chase(sim::FixedVec2 kickPoint, bool avoid);
    void ApplySteering();
    // The model turned toward the attack goal or the steering, a little each frame.
    void TurnModel();
    bool UserRequestsBall() const;
    sim::FixedVec2 BallPosition() const {
        const Sight* sight = Seen();
        return sight != nullptr ? sight->ball : BallPositionNow();
    }
    sim::FixedVec2 OwnGoal() const;
    // The same, read from the match itself. Every computer player reads the ball a few times a
    // tick: the latest reading is kept with the ball it was taken of, under the positions' stamp.
    static sim::FixedVec2 BallPositionNow() {
        if (ballStamp_ != sim::PhysicsWorld::PositionsStamp() || ballRead_ != GameManager::ball) {
            ReadBall();
        }
        return ballAt_;
    }
    static void ReadBall();
    static constinit inline thread_local std::uint64_t ballStamp_ = ~std::uint64_t{0};
    static constinit inline thread_local const BallMovement* ballRead_ = nullptr;
    static constinit inline thread_local sim::FixedVec2 ballAt_{};
    sim::FixedVec2 AttackGoalNow() const;
    // The own goal's place as the scene shows it, in float, brought back to fixed point.
    sim::FixedVec2 OwnGoalAsShown() const;
    sim::FixedVec2 AttackGoal() const {
        const Sight* sight = Seen();
        return sight != nullptr ? sight->attackGoal : AttackGoalNow();
    }
    // The user's player for the left side, the first computer player for the right.
    sim::FixedVec2 Receiver() const;
    const std::vector<sim::BodyTransform*>& OwnList() const;
    const std::vector<sim::BodyTransform*>& OtherList() const;
    // The side's list, looked up once a decision into kept, the sight's slot for it.
    const std::vector<sim::BodyTransform*>& ListOf(
        Team side, const std::vector<sim::BodyTransform*>*& kept) const;
};

}  // namespace match
