/*
 * Moves the user's disc, kicks the ball, plays the skills and asks for passes. In a tick
 * SimulateInput turns the stick and the touches into fixed-point slots of the input record, and
 * SimulateTick takes movement and shooting from those slots alone. SimulateSetup comes first: it
 * places the player, chooses the skill and adds the upgrades to shootForce and maxVelocity.
 * StartSkill and EndSkill work as a pair around one use of a skill, and some skills change
 * shootForce in between. canMove is the lock that the restart and the tutorial share: while it is
 * false no new input is written.
 */
#include "match/PlayerMovement.hpp"

#include <cmath>

#include "bots/BotMovementZone.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Input.hpp"
#include "engine/Prefs.hpp"
#include "engine/Scene.hpp"
#include "engine/Time.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "match/BallMovement.hpp"
#include "match/EnterColliderTutorial.hpp"
#include "match/GameManager.hpp"
#include "match/MatchServices.hpp"
#include "match/Mathf.hpp"
#include "match/SkillTable.hpp"
#include "match/SoundManager.hpp"
#include "sim/ForceMode.hpp"
#include "sim/WaitSim.hpp"

namespace match {

namespace {

// The movement force per unit of stick and of speed factor.
constexpr int kRunForce = 200000;
// How quickly the character turns toward its direction, per second of frame time.
constexpr float kTurnRate = 13.0F;
// Longer than the default timeBetweenRequests of 1 second, so a request can be renewed while it
// still shows: asked at 10.0 and again at 11.5, it ends at 13.5 and not at 12.0.
constexpr float kBallRequestSeconds = 2.0F;

// True for as long as both fingers stay down, not just when the second one lands. Callers that
// want one action per touch find the change themselves, with wasShooting for the kick and
// lastFrameWasTapped for the pass request.
bool TwoFingers() {
    return engine::Input::touchCount() >= 2;
}

}  // namespace

PlayerMovement::PlayerMovement() : Footballer(7) {}

// A null start point is accepted: the player stays where it is and later placements are skipped
// until another is set. The face is loaded in both cases.
void PlayerMovement::SetStartPos(engine::Transform* t) {
    startPos = t;
    if (startPos != nullptr) {
        Transform().SetPosition(StartPoint(0.0F));
    }
    LoadPlayerFace();
}

void PlayerMovement::MoveToStartPos() {
    if (startPos != nullptr) {
        Transform().SetPosition(StartPoint(0.0F));
    }
}

// Reads startPos without a test, so each caller checks it for null first. The shift is added
// before the conversion to fixed point and moves x only.
sim::FixedVec2 PlayerMovement::StartPoint(float shiftX) const {
    const engine::Vector3 at = startPos->position();
    return {sim::Fixed::FromFloat(at.x + shiftX), sim::Fixed::FromFloat(at.y)};
}

void PlayerMovement::Respawn() {
    StartRoutine(RespawnRoutine());
}

// The first wait leaves the player under control; only then is it stopped, placed and held with
// canMove false for the second wait. The hold also keeps SetAnimationBasedOnSpeed from replacing
// the Idle set here.
sim::SimRoutine PlayerMovement::RespawnRoutine() {
    co_await sim::WaitSim{3};
    canMove = false;
    SetAnimationState(AnimationState::Idle);
    Body().SetVelocity(sim::FixedVec2::Zero());
    const GameManager* manager = GameManager::instance;
    // The flag alone is not enough, because it is also false when nobody has scored. At 0-0 the
    // shift is 0; at 0-1 with the flag false it is 20, so a start point at x = -12 gives x = 8.
    const bool rivalsScoredLast = manager != nullptr && !manager->ultimoGolIzquierda &&
                                  (manager->goalsLeft > 0 || manager->goalsRight > 0);
    if (startPos != nullptr) {
        Transform().SetPosition(StartPoint(rivalsScoredLast ? kConcededShift : 0.0F));
    }
    co_await sim::WaitSim{3};
    SetAnimationState(AnimationState::Run);
    canMove = true;
}

// The state is worked out from the time of the last request, so nothing has to end a request. The
// marker object is touched only when its state differs from the wanted one.
bool PlayerMovement::IsBallRequesting() {
    const bool active =
        engine::Time::realtimeSinceStartup() - timeLastBallRequest < kBallRequestSeconds;
    if (ballRequestObj != nullptr && ballRequestObj->activeSelf() != active) {
        ballRequestObj->SetActive(active);
    }
    return active;
}

// Does nothing without a ball in the simulation or when the ball is out of reach. The limit itself
// is out of reach: with a shootDistance of 3, a ball 2.9 away is kicked and one exactly 3 away is
// not. Only a real kick is counted and heard.
void PlayerMovement::Shoot() {
    BallMovement* ball = GameManager::ball;
    if (ball == nullptr || !ball->IsInSimulation()) {
        return;
    }
    const sim::FixedVec2 from = Transform().Position();
    const sim::FixedVec2 to = ball->Transform().Position();
    if (!(shootDistance > sim::FixedVec2::Distance(from, to))) {
        return;
    }
    // Normalized, so that the kick is equally hard at any distance within reach.
    const sim::FixedVec2 direction = (to - from).Normalized();
    ball->Body().AddForce(direction * shootForce, sim::ForceMode::Impulse);
    GameManager::CountKick(*this, Team::Left);
    SoundManager::Kick();
}

// Sets the flag and kicks nothing. The next tick without a shoot signal clears it again.
void PlayerMovement::ShootPressed() {
    isShooting = true;
}

void PlayerMovement::LoadPlayerFace() {
    if (playerFace != nullptr) {
        playerFace->sprite = MatchServices::GetPlayerSelectedByUser();
        // A player number that names no face (a skill's value) shows the bare disc.
        playerFace->SetEnabled(playerFace->sprite != nullptr);
    }
}

void PlayerMovement::SetColor() {
    const engine::Color yellow{1.0F, 0.92F, 0.016F, 1.0F};
    for (engine::SpriteRenderer* renderer : {sp, bgGradient}) {
        if (renderer != nullptr) {
            renderer->color = yellow;
        }
    }
}

void PlayerMovement::ColorShooting(bool on) {
    if (shootAreaSp != nullptr) {
        engine::Color color = on ? engine::Color::White() : engine::Color::Black();
        color.a = 0.5F;
        shootAreaSp->color = color;
    }
}

// The avatar's turn is picture only, so an engine nobody watches skips it. With the stick released
// the last facing is kept, but while canMove is false a zero direction passes: the negated zero
// makes atan2 give 180 degrees, so the player turns to 90, as if running right.
void PlayerMovement::RotateTowardsVelocity(sim::FixedVec2 d) {
    if (avatarTransform == nullptr || (d == sim::FixedVec2::Zero() && canMove) ||
        !engine::Engine::Current().watched) {
        return;
    }
    // Yaw 0 is up the pitch and 90 is right: for d = (1, 0), atan2(0, -1) is 180 degrees, less 90
    // gives 90; for d = (0, 1) it is 90 less 90, so 0. Left gives -90. The turn then covers a
    // share of the remaining angle, 0.26 of it for a frame of 0.02 seconds.
    const float target = std::atan2(d.y.ToFloat(), -d.x.ToFloat()) * 180.0F / Mathf::kPi - 90.0F;
    // The yaw turns clockwise seen from above, the scene's rotation counter-clockwise.
    const float yaw = Mathf::LerpAngle(-avatarTransform->localRotation, target,
                                       kTurnRate * engine::Time::deltaTime());
    avatarTransform->localRotation = -yaw;
}

// previousState remembers the last choice made here, so the animation is set on a change and not
// restarted on every tick.
void PlayerMovement::SetAnimationBasedOnSpeed(sim::FixedVec2 d) {
    if (!canMove) {
        return;
    }
    const AnimationState wanted =
        (d.x == sim::Fixed(0) && d.y == sim::Fixed(0)) ? AnimationState::Idle : AnimationState::Run;
    if (wanted != previousState) {
        previousState = wanted;
        SetAnimationState(wanted);
    }
}

// A request needs a fresh touch shortly after an earlier one ended. timeFromLastTap is renewed on
// each tick the fingers are down, so the gap runs from the release: fingers lifted at 10.0 and
// back at 10.3 are within 0.5 seconds and ask for the ball, back at 10.6 they do not.
void PlayerMovement::CheckIfRequestBall() {
    const bool tapped = TwoFingers();
    const float now = engine::Time::realtimeSinceStartup();
    if (now - timeFromLastTap < timeBetweenTaps && tapped && !lastFrameWasTapped &&
        now - timeLastBallRequest > timeBetweenRequests && GameManager::ball != nullptr) {
        const sim::Fixed distance = sim::FixedVec2::Distance(
            Transform().Position(), GameManager::ball->Transform().Position());
        // A player this close to the ball gets no request, yet the tap is still remembered below.
        if (distance > sim::Fixed::FromFloat(distanceToRequestPas)) {
            timeLastBallRequest = now;
        }
    }
    // Must follow the test above. Written before it, the gap would be 0 and a single tap would
    // count as a double one.
    if (tapped) {
        timeFromLastTap = now;
    }
    lastFrameWasTapped = tapped;
}

// The upgrades are added onto the current values, so a second run on the same player would add
// them twice.
void PlayerMovement::SimulateSetup() {
    Body().SetVelocity(sim::FixedVec2::Zero());
    SetColor();
    SetUpSkill();
    if (startPos != nullptr) {
        Transform().SetPosition(StartPoint(0.0F));
        const engine::Vector3 at = startPos->position();
        // The simulation's position was set just above; the scene object gets the same place, with
        // z at 0, so that both begin together.
        gameObject().transform().SetPosition({at.x, at.y, 0.0F});
    }
    // startPos is read again a frame later, so a start point set or moved in the meantime is the
    // one that counts.
    StartCoroutine(MoveToStartPosNextFrame());
    if (const std::int32_t level = MatchServices::GetNivelDisparo(); level >= 2) {
        shootForce += sim::Fixed(level);
    }
    // Whole-number halving: levels 2 and 3 both add 1, level 4 adds 2. Level 1 adds nothing.
    if (const std::int32_t level = MatchServices::GetNivelVelocidad(); level >= 2) {
        maxVelocity += sim::Fixed(level / 2);
    }
    // Null in a scene without such a zone; SimulateInput tests for that before it uses it.
    tutorialZone_ = gameObject().scene().FindObjectOfType<EnterColliderTutorial>(true);
    Track(canMove);
    Track(wasShooting);
    Track(isShooting);
}

engine::Routine PlayerMovement::MoveToStartPosNextFrame() {
    co_await engine::WaitForNextFrame{};
    MoveToStartPos();
}

void PlayerMovement::SimulateInput(sim::InputRecord& input) {
    GameManager* manager = GameManager::instance;
    // The tutorial holds the player until the zone has been touched and the user answers with
    // space or two fingers. Unlocking here, before the canMove test below, lets the same tick's
    // stick already count.
    if (manager != nullptr && manager->isTutorial && !canMove && tutorialZone_ != nullptr &&
        tutorialZone_->yaTocado && (engine::Input::GetKey("Space") || TwoFingers())) {
        canMove = true;
        Shoot();
        for (engine::GameObject* part :
             {manager->advanceTutorialPart1, manager->advanceTutorialPart2}) {
            if (part != nullptr) {
                part->SetActive(false);
            }
        }
    }
    if (!canMove) {
        return;
    }
    // The conversion from float happens once, here, so that the tick computes with the fixed-point
    // values of the record.
    horizontal = sim::Fixed::FromFloat(engine::Input::GetAxis("Horizontal"));
    vertical = sim::Fixed::FromFloat(engine::Input::GetAxis("Vertical"));
    input.SetByte(kShootSlot, TwoFingers() ? 1 : 0);
    input.SetFixed(kVerticalSlot, vertical);
    input.SetFixed(kHorizontalSlot, horizontal);
}

// The direction is normalized, so the stick sets only the way and not the speed: (0.3, 0) runs as
// fast as (1, 0), and a diagonal (1, 1) becomes about (0.71, 0.71) and is no faster.
void PlayerMovement::SimulateTick() {
    const sim::InputRecord& input = Input();
    const sim::FixedVec2 d =
        sim::FixedVec2(input.GetFixed(kHorizontalSlot), input.GetFixed(kVerticalSlot)).Normalized();
    const bool shootSignal = input.GetByte(kShootSlot) == 1;

    // No speed is carried over: the force of this tick alone moves the player.
    Body().SetVelocity(sim::FixedVec2::Zero());
    const sim::Fixed tick = TickLength();
    const sim::Fixed run(kRunForce);
    Body().AddForce({d.x * run * maxVelocity * tick, d.y * run * maxVelocity * tick});

    // One kick for each touch, however long it is held. wasShooting is set even when the ball is
    // out of reach, so a touch that comes too early is not tried again until the fingers are
    // lifted.
    if (shootSignal) {
        if (!wasShooting) {
            wasShooting = true;
            isShooting = true;
            Shoot();
        }
    } else {
        wasShooting = false;
        isShooting = false;
    }
    ColorShooting(shootSignal);

    if (pressedSkill) {
        SkillTick();
    }

    RotateTowardsVelocity(d);
    SetAnimationBasedOnSpeed(d);
    CheckIfRequestBall();
}

// Called for its effect on the marker, which has to go out once the time is up even if nobody asks
// for the state.
void PlayerMovement::LateUpdate() {
    IsBallRequesting();
}

// ---------------------------------------------------------------------------------------------
// Skills

void PlayerMovement::SetUpSkill() {
    // A stored value that names no skill shows as the push on the button, so it is the push.
    const std::int32_t stored = engine::Prefs::GetInt("player_selected");
    // The number is looked up before the cast, so skillSelected always names a skill that has a
    // row in the table.
    skillSelected = SkillTable::Find(stored) != nullptr ? static_cast<SkillType>(stored)
                                                        : SkillType::PushPlayers;
    SetSkillTiming(skillSelected, MatchServices::GetNivelFuerza());
    if (GameManager::instance != nullptr) {
        GameManager::instance->SetSkillButtonActive();
    }
}

// Asked anew at each press, start and end, so the answer follows the manager's flag and is not
// fixed when the skill begins.
SkillType PlayerMovement::PlayedSkill() const {
    const GameManager* manager = GameManager::instance;
    return manager != nullptr && manager->randomSkillPressed ? manager->randomSkill : skillSelected;
}

// The timing set at setup is that of the equipped skill; the one now pressed may be the second
// skill, so it is set again.
void PlayerMovement::SkillPressed() {
    SetSkillTiming(PlayedSkill(), MatchServices::GetNivelFuerza());
}

void PlayerMovement::SkillStarted() {
    if (GameManager::instance != nullptr) {
        GameManager::instance->SetSkillName();
    }
}

engine::Color PlayerMovement::SkillTrailColor() const {
    return {0.0F, 0.0F, 1.0F, 1.0F};
}

void PlayerMovement::StartSkill() {
    juegaSkill = PlayedSkill();
    if (GameManager::instance != nullptr) {
        GameManager::instance->SetRandomSkillName();
    }
    const SkillTable::Row* row = SkillTable::Find(juegaSkill);
    if (row == nullptr) {
        return;
    }
    // Heard once for each use: the flag stays set until EndSkill clears it.
    if (!sonidoSkillunaVez) {
        row->sound();
        sonidoSkillunaVez = true;
    }
    switch (juegaSkill) {
        case SkillType::PushPlayers:
            PushOtherPlayersSkill();
            break;
        case SkillType::SuperShot:
            StrongerShootingSkill();
            break;
        case SkillType::Teleport:
            TeleportSkill();
            break;
        case SkillType::GoalAttract:
            AttractBallGoalSkill();
            break;
        case SkillType::Multiply:
            MultiplySkill();
            break;
        default:
            StartSharedSkill(juegaSkill);
            break;
    }
}

// GoalAttract pulls the ball a second time at its end. PushPlayers and Teleport have nothing of
// their own to undo and take the shared path.
void PlayerMovement::EndSkill() {
    juegaSkill = PlayedSkill();
    switch (juegaSkill) {
        case SkillType::SuperShot:
            StrongerShootingSkillEnded();
            break;
        case SkillType::GoalAttract:
            AttractBallGoalSkill();
            break;
        case SkillType::Multiply:
            if (!sonidoSkillunaVez) {
                SoundManager::Teletransporte();
            }
            MultiplySkillEnded();
            break;
        default:
            EndSharedSkill(juegaSkill);
            break;
    }
    const GameManager* manager = GameManager::instance;
    const bool secondSkill = manager != nullptr && manager->randomSkillPressed;
    // Only the equipped skill is taken from the user's stock; a use of the match's second skill
    // leaves it alone.
    if (const SkillTable::Row* row = SkillTable::Find(juegaSkill); row != nullptr && !secondSkill) {
        MatchServices::RestaSkill(SkillTable::ItemKey(*row));
    }
    sonidoSkillunaVez = false;
    if (GameManager::instance != nullptr) {
        GameManager::instance->SetSkillName();
    }
}

// The vector to the rival is not normalized, so its length scales the push: a rival 10 units away
// gets five times the impulse of one 2 units away, and one on the same spot gets none.
void PlayerMovement::PushOtherPlayersSkill() {
    GameManager* manager = GameManager::instance;
    if (manager == nullptr) {
        return;
    }
    const sim::FixedVec2 from = Transform().Position();
    for (sim::BodyTransform* rival : manager->GetTeamTransforms(Team::Right)) {
        if (BotMovementZone* bot = BotMovementZone::BotOf(rival)) {
            bot->Body().AddForce((rival->Position() - from) * shootForce, sim::ForceMode::Impulse);
        }
    }
}

// Each call multiplies again, so it needs exactly one StrongerShootingSkillEnded: 12 becomes 48
// and then 12. In between, everything else that uses shootForce is stronger too.
void PlayerMovement::StrongerShootingSkill() {
    shootForce = shootForce * sim::Fixed(4);
}

void PlayerMovement::StrongerShootingSkillEnded() {
    shootForce = shootForce / sim::Fixed(4);
}

void PlayerMovement::TeleportSkill() {
    if (GameManager::instance != nullptr && GameManager::instance->leftGoal != nullptr) {
        Transform().SetPosition(GameManager::instance->leftGoal->Position());
    }
}

// Serves as both the start and the end of the skill, and holds no state between the two.
void PlayerMovement::AttractBallGoalSkill() {
    if (GameManager::instance != nullptr && GameManager::instance->rightGoal != nullptr) {
        PullBallToward(GameManager::instance->rightGoal->Position());
    }
}

void PlayerMovement::MultiplySkill() {
    if (GameManager::instance != nullptr) {
        GameManager::instance->InstantiateBotSkill();
    }
}

void PlayerMovement::MultiplySkillEnded() {
    if (GameManager::instance != nullptr) {
        GameManager::instance->DestroyBotSkill();
    }
}

}  // namespace match
