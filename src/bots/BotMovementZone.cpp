#include "bots/BotMovementZone.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "bots/AIZoneZun.hpp"
#include "bots/ExactDistance.hpp"
#include "bots/ZoneManager.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/Random.hpp"
#include "engine/Scene.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "match/BallMovement.hpp"
#include "match/EnterColliderTutorial.hpp"
#include "match/GameManager.hpp"
#include "match/MatchSprites.hpp"
#include "match/Mathf.hpp"
#include "match/PlayerMovement.hpp"
#include "match/SoundManager.hpp"
#include "profile/ElementosDelUsuario.hpp"
#include "profile/EquipacionPersonaje.hpp"
#include "profile/ImagesHelper.hpp"
#include "profile/ProgressionHelper.hpp"
#include "sim/ExtensionMethods.hpp"
#include "sim/ForceMode.hpp"
#include "sim/WaitSim.hpp"

namespace match {

namespace {

using sim::Fixed;
using sim::FixedVec2;

constexpr engine::Color kRightColor = engine::Color::FromRgba8(0xEE, 0x0B, 0x0B);
constexpr engine::Color kLeftColor = engine::Color::FromRgba8(0x4F, 0x89, 0xFF);

// Perception.
const Fixed kHoldingDistance = 3;
const Fixed kPressureDistance = 4;
const Fixed kPassingPressureDistance = 10;
const Fixed kDangerDistance = 15;
const Fixed kAimRayFactor = 100;
const Fixed kMagnitudeTolerance = Fixed::FromDouble(0.1);

// Actions.
const Fixed kClearingRange = 15;
const Fixed kLastDitchRange = 5;
const Fixed kHeadingTolerance = 20;
const Fixed kKickPointTolerance = Fixed::FromDouble(1.35);
const Fixed kCrowdingRange = Fixed::FromDouble(2.65);
const Fixed kOnLineTolerance = Fixed::FromDouble(0.1);
const Fixed kArrivalRadius = 1;
constexpr float kCelebrationKickChance = 0.85F;

// Steering force per unit of direction, times the tick length.
constexpr int kSteeringForce = 500000;
// How quickly the character turns, per second of frame time.
constexpr float kTurnRate = 10.0F;
constexpr double kShotFlashSeconds = 0.1;

// The rivals' lead skill: ticks of play before it may fire, and game seconds its icon shows as
// spent.
constexpr int kLeadCountdown = 1200;
constexpr double kSpentIconSeconds = 25.0;

// The rivals' skill icons: the skill still in store, or spent.
void ShowRivalSkill(bool available) {
    if (GameManager* manager = GameManager::instance) {
        if (manager->skillRivalDisponible != nullptr) {
            manager->skillRivalDisponible->SetActive(available);
        }
        if (manager->skillRivallUsada != nullptr) {
            manager->skillRivallUsada->SetActive(!available);
        }
    }
}

// The skill of every computer player, by the user's division.
SkillType SkillForDivision(std::int32_t division) {
    if (division < 10) {
        return SkillType::GiantPlayer;
    }
    if (division < 20 || (division >= 30 && division < 40)) {
        return SkillType::AttracktBallToPlayer;
    }
    return SkillType::SuperSpeed;
}

// Every computer player of the process, in the order they were made. Two engines may live side
// by side (a replay beside the run it checks), so a match only ever reads the bots of its own
// scene.
std::vector<BotMovementZone*>& Registry() {
    static std::vector<BotMovementZone*> bots;
    return bots;
}

bool InScene(const BotMovementZone& bot, const engine::Scene& scene) {
    return &bot.gameObject().scene() == &scene;
}

const std::vector<sim::BodyTransform*>& NoPlayers() {
    static const std::vector<sim::BodyTransform*> none;
    return none;
}

Fixed Distance(FixedVec2 a, FixedVec2 b) {
    return ExactDistance::Distance(a, b);
}

bool Within(FixedVec2 a, FixedVec2 b, Fixed limit) {
    return ExactDistance::Within(a, b, limit);
}

// IsHaveTheBall for several players in a row. Every player of a side measures itself against
// the same kick point, so it is looked up once per side rather than once per player.
auto HolderTest() {
    return [known = false, side = Team::Left,
            kick = FixedVec2::Zero()](const BotMovementZone& bot) mutable {
        if (!known || bot.team != side) {
            side = bot.team;
            kick = bot.GetPositionTowardsBackOfBall();
            known = true;
        }
        return Within(bot.Position(), kick, kHoldingDistance);
    };
}

// A goal's place as the scene shows it, in float, brought back to fixed point.
FixedVec2 ScenePoint(FixedVec2 p) {
    return {Fixed::FromFloat(p.x.ToFloat()), Fixed::FromFloat(p.y.ToFloat())};
}

FixedVec2 PositionOf(const sim::BodyTransform* transform) {
    return transform == nullptr ? FixedVec2::Zero() : transform->Position();
}

void Paint(engine::SpriteRenderer* renderer, engine::Color color) {
    if (renderer != nullptr) {
        renderer->color = color;
    }
}

engine::Color HalfOpaque(engine::Color color) {
    color.a = 0.5F;
    return color;
}

struct NoiseLevel {
    int upToDivision;
    double maxVelocity;
    float noiseMax;
    int noiseFrames;
};

// Rivals get faster and steadier as the user climbs; the last row holds for every division
// above.
constexpr NoiseLevel kNoiseLevels[] = {
    {2, 6.0, 60.0F, 80}, {5, 7.5, 50.0F, 40}, {7, 7.5, 30.0F, 30},
    {9, 8.0, 15.0F, 20}, {11, 8.0, 5.0F, 10}, {0, 8.0, 3.0F, 5},
};

}  // namespace

BotMovementZone::BotMovementZone() : Footballer(8) {
    Registry().push_back(this);
}

BotMovementZone::~BotMovementZone() {
    std::erase(Registry(), this);
}

std::vector<BotMovementZone*> BotMovementZone::AllBots(const engine::Scene& scene) {
    std::vector<BotMovementZone*> bots;
    for (BotMovementZone* bot : Registry()) {
        if (InScene(*bot, scene)) {
            bots.push_back(bot);
        }
    }
    return bots;
}

BotMovementZone* BotMovementZone::BotOf(const sim::BodyTransform* transform) {
    for (BotMovementZone* bot : Registry()) {
        if (&bot->Transform() == transform) {
            return bot;
        }
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Life

void BotMovementZone::SetStartPos(engine::Transform* start) {
    startPos = start;
    if (startPos != nullptr) {
        const engine::Vector3 at = startPos->position();
        Transform().SetPosition({Fixed::FromFloat(at.x), Fixed::FromFloat(at.y)});
    }
}

void BotMovementZone::Respawn() {
    StartRoutine(RespawnRoutine());
}

sim::SimRoutine BotMovementZone::RespawnRoutine() {
    if (!skillbot) {
        co_await sim::WaitSim{3};
    }
    shouldLookAtBall = true;
    SetAnimationState(AnimationState::Idle);
    canMove = false;
    Body().SetVelocity(FixedVec2::Zero());
    if (startPos != nullptr) {
        float x = startPos->position().x;
        const GameManager* manager = GameManager::instance;
        if (manager != nullptr && (manager->goalsLeft > 0 || manager->goalsRight >= 1)) {
            if (team == Team::Right && manager->ultimoGolIzquierda) {
                x -= kConcededShift;
            } else if (team == Team::Left && !manager->ultimoGolIzquierda) {
                x += kConcededShift;
            }
        }
        Transform().SetPosition({Fixed::FromFloat(x), Fixed::FromFloat(startPos->position().y)});
    }
    if (!skillbot) {
        co_await sim::WaitSim{3};
    }
    shouldLookAtBall = false;
    SetAnimationState(AnimationState::Run);
    canMove = true;
    co_await sim::WaitSim{Fixed::FromDouble(0.05)};
    SetAnimationState(AnimationState::Run);
}

void BotMovementZone::SetColor() {
    const engine::Color color = team == Team::Right ? kRightColor : kLeftColor;
    Paint(sp, color);
    Paint(borderSP, color);
    const engine::GameObject* user = gameObject().scene().Find(EnterColliderTutorial::kPlayerName);
    equipacionManager = user == nullptr
                            ? nullptr
                            : user->GetComponentInChildren<profile::EquipacionPersonaje>(true);
    if (equipacionManager == nullptr || rend == nullptr) {
        return;
    }
    std::shared_ptr<engine::Material> kit;
    if (team == Team::Right) {
        // A stored index outside the list leaves the template's kit on.
        const auto& kits = equipacionManager->equipaciones;
        const int index = equipacionManager->equipacionContraria;
        if (index >= 0 && static_cast<std::size_t>(index) < kits.size()) {
            kit = kits[static_cast<std::size_t>(index)];
        }
    } else if (equipacionManager->personaje != nullptr) {
        kit = equipacionManager->personaje->material();
    }
    if (kit != nullptr) {
        rend->SetMaterial(std::move(kit));
    }
}

void BotMovementZone::SetPlayerFace() {
    // Any face but the user's, in one draw: the faces after the user's move down one.
    const int users = profile::ImagesHelper::UserPlayerNumber();
    const bool usersIsAFace = users >= 1 && users <= kFaceCount;
    int face = engine::Random::Range(1, usersIsAFace ? kFaceCount : kFaceCount + 1);
    if (usersIsAFace && face >= users) {
        ++face;
    }
    if (playerFace != nullptr) {
        playerFace->sprite = MatchSprites::Face(face);
    }
}

void BotMovementZone::SetNoiseLevels() {
    const std::int32_t division = profile::ProgressionHelper::GetUserDivision();
    const NoiseLevel* level = std::begin(kNoiseLevels);
    while (level->upToDivision != 0 && division > level->upToDivision) {
        ++level;
    }
    maxVelocity = Fixed::FromDouble(level->maxVelocity);
    noiseMax = level->noiseMax;
    noiseFrames = level->noiseFrames;
    if (team != Team::Left) {
        return;
    }
    if (const std::int32_t speed = profile::ElementosDelUsuario::GetNivelVelocidad(); speed >= 2) {
        maxVelocity += Fixed(speed / 2);
    }
    if (const std::int32_t wits = profile::ElementosDelUsuario::GetNivelInteligencia(); wits >= 2) {
        noiseMax -= static_cast<float>(2 * wits);
        noiseFrames -= 2 * wits;
    }
}

void BotMovementZone::SetZone(AIZoneZun* z) {
    if (zone != nullptr && zone != z) {
        zone->isSomeOneRegistered = false;
    }
    zone = z;
}

void BotMovementZone::SimulateSetup() {
    if (team == Team::Left) {
        if (const std::int32_t level = profile::ElementosDelUsuario::GetNivelDisparo();
            level >= 2) {
            shootForce += Fixed(2 * level);
        }
    }
    SkillAleatoria();
    SetPlayerFace();
    Body().SetVelocity(FixedVec2::Zero());
    SetColor();
    canMove = false;
    Track(canMove);
    SetNoiseLevels();
}

// ---------------------------------------------------------------------------------------------
// Skill

void BotMovementZone::SkillAleatoria() {
    skillSelected = SkillForDivision(profile::ProgressionHelper::GetUserDivision());
    SetUpSkill();
}

void BotMovementZone::SetUpSkill() {
    // The computer players' uses carry no strength bonus.
    SetSkillTiming(skillSelected, 0);
    if (GameManager::instance != nullptr) {
        GameManager::instance->SetSkillButtonActive();
    }
}

void BotMovementZone::StartSkill() {
    StartSharedSkill(skillSelected);
}

void BotMovementZone::EndSkill() {
    EndSharedSkill(skillSelected);
}

engine::Color BotMovementZone::SkillTrailColor() const {
    return {1.0F, 0.0F, 0.0F, 1.0F};
}

void BotMovementZone::SkillCountdown() {
    if (team == Team::Right && principal) {
        --tiempoEspera;
    }
    // Frozen by the other side's goal: the lead waits its whole time again.
    if (tiempoEspera <= 0 && !canMove) {
        tiempoEspera = kLeadCountdown;
    }
    if (pressedSkill) {
        SkillTick();
    }
}

void BotMovementZone::TriggerLeadSkill() {
    if (tiempoEspera > 0 || skillUnavez || engine::Random::Range(0, 6) < 3) {
        return;
    }
    ShowRivalSkill(false);
    StartCoroutine(CoolDownSkill());
    PressSkill();
    skillUnavez = true;
}

engine::Routine BotMovementZone::CoolDownSkill() {
    co_await engine::WaitForSeconds{kSpentIconSeconds};
    ShowRivalSkill(true);
}

// ---------------------------------------------------------------------------------------------
// Tick

void BotMovementZone::Update() {
    if (skillbot && IsInSimulation()) {
        SimulateTick();
    }
}

void BotMovementZone::SimulateTick() {
    RotateTowardsVelocity();
    if (!canMove) {
        return;
    }
    shooting = false;
    ChooseWhatToDo();
    if (framesNotAvoiding >= 3) {
        previousAvoidDir = AvoidDir::None;
    }
    ApplyMovementNoise();
    appliedVector.Normalize();
    ApplySteering();
    if (shooting) {
        Paint(shootAreaSp, HalfOpaque(engine::Color::White()));
        if (!colorRoutineRunning) {
            StartCoroutine(ShotFlash());
        }
    }
    SkillCountdown();
}

void BotMovementZone::ApplySteering() {
    const Fixed push = Fixed(kSteeringForce) * TickLength();
    Body().AddForce({appliedVector.x * push, appliedVector.y * push});
    // The force only turns the player: it always runs at its full speed, and one at rest starts
    // in the next tick.
    const FixedVec2 heading = Body().Velocity().Normalized();
    Body().SetVelocity({heading.x * maxVelocity, heading.y * maxVelocity});
}

engine::Routine BotMovementZone::ShotFlash() {
    colorRoutineRunning = true;
    co_await engine::WaitForSeconds{kShotFlashSeconds};
    Paint(shootAreaSp, HalfOpaque(engine::Color::Black()));
    colorRoutineRunning = false;
}

void BotMovementZone::ApplyMovementNoise() {
    if (currentNoiseFrame > noiseFrames) {
        currentNoise = engine::Random::value() * noiseMax;
        if (engine::Random::value() > 0.5F) {
            currentNoise = -currentNoise;
        }
        currentNoiseFrame = 0;
    }
    appliedVector = sim::ExtensionMethods::Rotate(appliedVector, currentNoise);
    ++currentNoiseFrame;
}

void BotMovementZone::RotateTowardsVelocity() {
    if (avatarTransform == nullptr || !engine::Engine::Current().watched) {
        return;
    }
    const FixedVec2 d = shouldLookAtBall ? GetVectorTowardsGoal().Normalized() : appliedVector;
    const float target = std::atan2(d.y.ToFloat(), -d.x.ToFloat()) * 180.0F / Mathf::kPi - 90.0F;
    // The yaw turns clockwise seen from above, the scene's rotation counter-clockwise.
    const float yaw = Mathf::LerpAngle(-avatarTransform->localRotation, target,
                                       engine::Time::deltaTime() * kTurnRate);
    avatarTransform->localRotation = -yaw;
}

void BotMovementZone::ChooseWhatToDo() {
    const GameManager* m = GameManager::instance;
    if (m != nullptr && m->gamePaused && m->gameStarted) {
        const bool scoredLast = m->isLastGoalLeft ? team == Team::Right : team == Team::Left;
        if (scoredLast) {
            SetMovementCelebrateCorner();
        } else {
            SetAnimationState(AnimationState::Idle);
            appliedVector = FixedVec2::Zero();
            canMove = false;
        }
        return;
    }
    const auto attackUnlessTeammateDoes = [this] {
        if (IsTeammateInState(StateAI::Attack)) {
            MoveToZone(true);
        } else {
            Attack();
        }
    };
    if (IsHaveTheBall()) {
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

// ---------------------------------------------------------------------------------------------
// Geometry and perception

FixedVec2 BotMovementZone::Position() const {
    return Transform().Position();
}

FixedVec2 BotMovementZone::BallPosition() const {
    const BallMovement* ball = GameManager::ball;
    return ball == nullptr ? FixedVec2::Zero() : ball->Transform().Position();
}

FixedVec2 BotMovementZone::OwnGoal() const {
    const GameManager* m = GameManager::instance;
    return m == nullptr ? FixedVec2::Zero()
                        : PositionOf(team == Team::Left ? m->leftGoal : m->rightGoal);
}

FixedVec2 BotMovementZone::AttackGoal() const {
    const GameManager* m = GameManager::instance;
    return m == nullptr ? FixedVec2::Zero()
                        : PositionOf(team == Team::Left ? m->rightGoal : m->leftGoal);
}

FixedVec2 BotMovementZone::Receiver() const {
    if (team == Team::Left) {
        const GameManager* m = GameManager::instance;
        return m == nullptr || m->player == nullptr ? FixedVec2::Zero()
                                                    : m->player->Transform().Position();
    }
    for (const BotMovementZone* bot : Registry()) {
        if (InScene(*bot, gameObject().scene())) {
            return bot->Position();
        }
    }
    return FixedVec2::Zero();
}

const std::vector<sim::BodyTransform*>& BotMovementZone::OwnList() const {
    GameManager* m = GameManager::instance;
    return m == nullptr ? NoPlayers() : m->GetTeamTransforms(team);
}

const std::vector<sim::BodyTransform*>& BotMovementZone::OtherList() const {
    GameManager* m = GameManager::instance;
    return m == nullptr ? NoPlayers()
                        : m->GetTeamTransforms(team == Team::Left ? Team::Right : Team::Left);
}

FixedVec2 BotMovementZone::GetVectorTowardsBall() const {
    return BallPosition() - Position();
}

FixedVec2 BotMovementZone::GetVectorTowardsGoal() const {
    return AttackGoal() - Position();
}

FixedVec2 BotMovementZone::GetVectorFromGoalToBall() const {
    return BallPosition() - AttackGoal();
}

FixedVec2 BotMovementZone::GetVectorFromPlayerToBall() const {
    return BallPosition() - Receiver();
}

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
        if (k.ball == ball && k.target == target && k.point != FixedVec2::Zero()) {
            return k.point;
        }
    }
    const FixedVec2 point = ball + (ball - target).Normalized();
    known[next] = {ball, target, point};
    next = (next + 1) % known.size();
    return point;
}

FixedVec2 BotMovementZone::GetPositionTowardsBackOfBall() const {
    return KickPoint(BallPosition(), AttackGoal());
}

FixedVec2 BotMovementZone::GetVectorTowardsBackOfBall() const {
    return GetPositionTowardsBackOfBall() - Position();
}

FixedVec2 BotMovementZone::GetPositionTowardsBackOfBallToPass() const {
    return KickPoint(BallPosition(), Receiver());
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
    const Fixed d1 = Fixed::Abs(Distance(kickPoint, player + n));
    const Fixed d2 = Distance(kickPoint, player - n);
    if (d1 < d2) {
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

FixedVec2 BotMovementZone::GetPerpendicularToBallToPass() {
    return SidewaysStep(BallPosition(), Position(), GetPositionTowardsBackOfBallToPass(),
                        previousAvoidDir);
}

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
    const Fixed d = (b2.x - b1.x) * (a2.y - a1.y) - (b2.y - b1.y) * (a2.x - a1.x);
    if (d == Fixed(0)) {
        found = false;
        return FixedVec2::Zero();
    }
    const Fixed mu = ((a1.x - b1.x) * (a2.y - a1.y) - (a1.y - b1.y) * (a2.x - a1.x)) / d;
    found = true;
    return {b1.x + (b2.x - b1.x) * mu, b1.y + (b2.y - b1.y) * mu};
}

bool BotMovementZone::AlmostEquals(Fixed a, Fixed b) {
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
    const FixedVec2 ahead = ball + (ball - Position()) * kAimRayFactor;
    const FixedVec2 top = topPost->Position();
    const FixedVec2 bottom = bottomPost->Position();
    bool found = false;
    const FixedVec2 p = GetIntersectionPointCoordinates(ball, ahead, top, bottom, found);
    if (!found || !AlmostEquals(top.x, p.x)) {
        return false;
    }
    return !(p.y > top.y) && !(p.y < bottom.y);
}

bool BotMovementZone::IsHaveTheBall() const {
    return Within(Position(), GetPositionTowardsBackOfBall(), kHoldingDistance);
}

bool BotMovementZone::AnyHoldsTheBall(const std::vector<sim::BodyTransform*>& players) {
    auto holds = HolderTest();
    return std::ranges::any_of(players, [&holds](const sim::BodyTransform* member) {
        const BotMovementZone* bot = BotOf(member);
        return bot != nullptr && holds(*bot);
    });
}

bool BotMovementZone::SideHasTheBall(const engine::Scene& scene, Team side) {
    auto holds = HolderTest();
    return std::ranges::any_of(Registry(), [&](const BotMovementZone* bot) {
        return bot->team == side && InScene(*bot, scene) && holds(*bot);
    });
}

bool BotMovementZone::IsTeamHaveTheBall() const {
    return AnyHoldsTheBall(OwnList());
}

bool BotMovementZone::IsOpponentHaveTheBall() const {
    return AnyHoldsTheBall(OtherList());
}

bool BotMovementZone::IsTeammateInState(StateAI state) const {
    return std::ranges::any_of(OwnList(), [this, state](const sim::BodyTransform* member) {
        const BotMovementZone* bot = BotOf(member);
        return bot != nullptr && bot != this && bot->currentState == state;
    });
}

bool BotMovementZone::IsClosestToBall() const {
    return ExactDistance::NoneNearer(OwnList(), BallPosition(), Position());
}

Fixed BotMovementZone::GetDistanceBallFromMyGoal() const {
    return Distance(ScenePoint(OwnGoal()), BallPosition());
}

bool BotMovementZone::IsBallCloseToGoal() const {
    return Within(ScenePoint(OwnGoal()), BallPosition(), kDangerDistance);
}

bool BotMovementZone::BallIsOnMySide() const {
    const GameManager* m = GameManager::instance;
    if (m == nullptr || m->centerOfField == nullptr) {
        return false;
    }
    const Fixed centre = Fixed::FromFloat(m->centerOfField->position().x);
    const Fixed ball = BallPosition().x;
    return team == Team::Left ? centre > ball : centre < ball;
}

bool BotMovementZone::IsCloserToMyGoalThanBall() const {
    const FixedVec2 goal = OwnGoal();
    return Within(Position(), goal, Distance(BallPosition(), goal));
}

bool BotMovementZone::IsEnemyNear() const {
    const FixedVec2 me = Position();
    return std::ranges::any_of(OtherList(), [me](const sim::BodyTransform* member) {
        return Within(member->Position(), me, kPressureDistance);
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
        if (i == enemies.size()) {
            break;
        }
        if (!InScene(*candidate, scene)) {
            continue;
        }
        if (Within(enemies[i]->Position(), me, kPassingPressureDistance) &&
            candidate->team != other && !candidate->IsEnemyNear()) {
            return true;
        }
        ++i;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// Actions

bool BotMovementZone::UserRequestsBall() const {
    const GameManager* m = GameManager::instance;
    return m != nullptr && m->player != nullptr && m->player->IsBallRequesting();
}

void BotMovementZone::Shoot() {
    BallMovement* ball = GameManager::ball;
    if (ball == nullptr) {
        return;
    }
    const FixedVec2 at = BallPosition();
    if (!Within(Position(), at, shootDistance)) {
        return;
    }
    ball->Body().AddForce((at - Position()).Normalized() * shootForce, sim::ForceMode::Impulse);
    if (SoundManager::instance != nullptr) {
        SoundManager::instance->Kick();
    }
}

bool BotMovementZone::ShouldShoot() const {
    if (!Within(Position(), BallPosition(), shootDistance)) {
        return false;
    }
    if (Within(Position(), GetPositionTowardsBackOfBall(), kKickPointTolerance)) {
        return true;
    }
    if (UserRequestsBall() &&
        Within(Position(), GetPositionTowardsBackOfBallToPass(), kKickPointTolerance)) {
        engine::Log::Info("GIVING THE BALL BOSS!");
        return true;
    }
    return false;
}

bool BotMovementZone::ShouldAvoidBall() const {
    return Within(Position(), BallPosition(), kCrowdingRange) &&
           Within(Position(), BallPosition(), Distance(Position(), GetPositionTowardsBackOfBall()));
}

bool BotMovementZone::ShouldAvoidBallToPass() const {
    return Within(Position(), BallPosition(), kCrowdingRange) &&
           Within(Position(), BallPosition(),
                  Distance(Position(), GetPositionTowardsBackOfBallToPass()));
}

void BotMovementZone::Chase(FixedVec2 kickPoint, bool avoid) {
    currentState = StateAI::Attack;
    if (avoid) {
        framesNotAvoiding = 0;
        appliedVector = SidewaysStep(BallPosition(), Position(), kickPoint, previousAvoidDir);
    } else {
        ++framesNotAvoiding;
        appliedVector = kickPoint - Position();
    }
    if (ShouldShoot()) {
        Shoot();
        shooting = true;
    }
}

void BotMovementZone::ChaseBall() {
    if (team == Team::Left && UserRequestsBall()) {
        ChaseBallToPass();
        return;
    }
    Chase(GetPositionTowardsBackOfBall(), ShouldAvoidBall());
}

void BotMovementZone::ChaseBallToPass() {
    Chase(GetPositionTowardsBackOfBallToPass(), ShouldAvoidBallToPass());
}

void BotMovementZone::Attack() {
    if (team == Team::Right && IsEnemyNearToPass()) {
        ChaseBallToPass();
    } else {
        ChaseBall();
    }
}

void BotMovementZone::ShouldClearTheBall() {
    currentState = StateAI::ClearBall;
    const Fixed fromGoal = GetDistanceBallFromMyGoal();
    if (fromGoal > kClearingRange) {
        if (IsEnemyNear()) {
            ChaseBallToPass();
        }
        return;
    }
    const BallMovement* ball = GameManager::ball;
    const FixedVec2 ballVelocity = ball == nullptr ? FixedVec2::Zero() : ball->Body().Velocity();
    const Fixed heading = Fixed::Abs(FixedVec2::Angle(ballVelocity, GetVectorFromGoalToBall()));
    const Fixed reach = Distance(BallPosition(), Position());
    if (heading < kHeadingTolerance) {
        TriggerLeadSkill();
        if (IsAimedToSelfGoal()) {
            return;
        }
        if (shootDistance >= reach) {
            Shoot();
        }
        return;
    }
    if (fromGoal < kLastDitchRange) {
        if (IsAimedToSelfGoal()) {
            return;
        }
        if (shootDistance >= reach && IsEnemyNear()) {
            Shoot();
        }
        return;
    }
    if (IsEnemyNearToPass() && team == Team::Right) {
        ChaseBallToPass();
    }
}

void BotMovementZone::SupportAttack() {
    currentState = StateAI::SupportAttack;
    appliedVector = FixedVec2{BallPosition().x, Position().y} - Position();
}

void BotMovementZone::SupportDefense() {
    currentState = StateAI::SupportDefense;
    const FixedVec2 kick = GetPositionTowardsBackOfBall();
    const FixedVec2 onLine = GetClosetPoint(kick, OwnGoal(), Position(), true);
    appliedVector =
        Distance(Position(), onLine) <= kOnLineTolerance ? kick - Position() : onLine - Position();
}

void BotMovementZone::GoTowardsGoal() {
    currentState = StateAI::GoTowardsGoal;
    appliedVector = OwnGoal() - Position();
}

void BotMovementZone::MoveToZone(bool isAttacking) {
    ZoneManager* zones = ZoneManager::instance;
    AIZoneZun* target = nullptr;
    if (zones != nullptr) {
        target = isAttacking ? zones->GetClosestZoneToBall(*this, team, true)
                             : zones->GetClosestZone(Transform(), team, false);
    }
    currentState = StateAI::GoToZone;
    if (target == nullptr) {
        // Every zone is held by others: cover the line from the ball to the own goal, on the
        // point of it nearest this player, the quickest way to stand between shot and goal.
        appliedVector = GetClosetPoint(BallPosition(), OwnGoal(), Position(), true) - Position();
        return;
    }
    const FixedVec2 toZone = target->Transform().Position() - Position();
    appliedVector = Within(target->Transform().Position(), Position(), kArrivalRadius)
                        ? FixedVec2::Zero()
                        : toZone;
}

void BotMovementZone::SetMovementCelebrateCorner() {
    const GameManager* m = GameManager::instance;
    if (m == nullptr) {
        return;
    }
    const sim::BodyTransform* corner = nullptr;
    if (m->isLastGoalLeft && team == Team::Right) {
        corner = m->leftBotCorner;
    } else if (!m->isLastGoalLeft && team == Team::Left) {
        corner = m->rightBotCorner;
    }
    if (corner == nullptr) {
        return;
    }
    appliedVector = corner->Position() - Position();
    if (engine::Random::value() > kCelebrationKickChance) {
        Shoot();
        shooting = true;
    }
}

}  // namespace match
