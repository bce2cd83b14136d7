/*
 * Picks one behaviour per decision from an ordered chain of questions about who has the ball, who
 * is nearest and which half it is in, and adds noise and model turning to the resulting vector.
 * Answers come from a snapshot of positions held open for the decision, while teammates'
 * currentState spreads the roles. ApplyMovementNoise rotates appliedVector in place, so it has to
 * follow the choice.
 */
#include "bots/BotMovementZone.hpp"

#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/Engine.hpp"
#include "engine/Random.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "match/GameManager.hpp"
#include "match/Mathf.hpp"
#include "sim/ExtensionMethods.hpp"

namespace match {

namespace {

using sim::FixedVec2;

// How quickly the character turns, per second of frame time.
constexpr float kTurnRate = 10.0F;

}  // namespace

void BotMovementZone::ApplyMovementNoise() {
    // The drawing call counts too: with noiseFrames at 10, one value serves 11 calls.
    if (currentNoiseFrame > noiseFrames) {
        currentNoise = engine::Random::value() * noiseMax;
        if (engine::Random::value() > 0.5F) {
            currentNoise = -currentNoise;
        }
        currentNoiseFrame = 0;
    }
    // The turn is worked out again only when the noise changes.
    if (const auto bits = std::bit_cast<std::uint32_t>(currentNoise); bits != noiseTurnBits_) {
        noiseTurn_ = sim::ExtensionMethods::TurnOf(currentNoise);
        noiseTurnBits_ = bits;
    }
    appliedVector = sim::ExtensionMethods::Rotate(appliedVector, noiseTurn_);
    ++currentNoiseFrame;
}

void BotMovementZone::TurnModel() {
    const FixedVec2 d = shouldLookAtBall ? GetVectorTowardsGoal().Normalized() : appliedVector;
    // Maps a direction to a yaw: (0, 1) gives 0 and (1, 0) gives 180 - 90 = 90 degrees.
    const float target = std::atan2(d.y.ToFloat(), -d.x.ToFloat()) * 180.0F / Mathf::kPi - 90.0F;
    // The yaw turns clockwise seen from above, the scene's rotation counter-clockwise.
    const float yaw = Mathf::LerpAngle(-avatarTransform->localRotation, target,
                                       engine::Time::deltaTime() * kTurnRate);
    avatarTransform->localRotation = -yaw;
}

// Opens the bot's snapshot for one scope and closes it on every way out. Lists kept from the last
// decision are dropped first, as they may have changed. A copy would close the snapshot early, so
// copying is deleted.
class BotMovementZone::Decision {
  public:
    explicit Decision(const BotMovementZone& bot) : sight_(bot.sight_) {
        sight_.ownList = nullptr;
        sight_.otherList = nullptr;
        sight_.own = nullptr;
        sight_.open = true;
        bot.Look();
    }
    ~Decision() { sight_.open = false; }
    Decision(const Decision&) = delete;
    Decision& operator=(const Decision&) = delete;

  private:
    Sight& sight_;
};

void BotMovementZone::ChooseWhatToDo() {
    const GameManager* m = GameManager::instance;
    if (m != nullptr && m->gamePaused && m->gameStarted) {
        const bool scoredLast = m->isLastGoalLeft ? team == Team::Right : team == Team::Left;
        if (scoredLast) {
            SetMovementCelebrateCorner();
        } else {
            SetAnimationState(AnimationState::Idle);
            appliedVector = FixedVec2::Zero();
            // SkillCountdown reads this too, and restarts a lead wait that has run out while the
            // player is frozen.
            canMove = false;
        }
        return;
    }
    // Must stay a named object: a temporary would close the snapshot at once.
    const Decision decision(*this);
    const auto attackUnlessTeammateDoes = [this] {
        // A teammate already in Attack claims the ball, so this player takes a zone instead.
        if (IsTeammateInState(StateAI::Attack)) {
            MoveToZone(true);
        } else {
            Attack();
        }
    };
    if (IsHaveTheBall()) {
        // The next call sets state and vector anew; a kick or the lead skill is what lasts.
        ShouldClearTheBall();
        attackUnlessTeammateDoes();
    } else if (IsTeamHaveTheBall()) {
        if (BallIsOnMySide()) {
            attackUnlessTeammateDoes();
        } else {
            MoveToZone(true);
        }
    } else if (IsClosestToBall()) {
        ShouldClearTheBall();
        ChaseBall();
    } else if (BallIsOnMySide()) {
        if (IsEnemyNear() && IsCloserToMyGoalThanBall()) {
            MoveToZone(false);
        } else if (IsBallCloseToGoal()) {
            if (IsTeammateInState(StateAI::GoTowardsGoal)) {
                MoveToZone(false);
            } else {
                GoTowardsGoal();
            }
        } else if (IsTeammateInState(StateAI::SupportDefense)) {
            MoveToZone(false);
        } else {
            SupportDefense();
        }
    } else if (IsOpponentHaveTheBall()) {
        // Here a second defender falls back to the goal rather than to a zone.
        if (IsTeammateInState(StateAI::SupportDefense)) {
            GoTowardsGoal();
        } else {
            SupportDefense();
        }
    } else if (IsTeammateInState(StateAI::SupportAttack)) {
        MoveToZone(true);
    } else {
        SupportAttack();
    }
}

}  // namespace match
