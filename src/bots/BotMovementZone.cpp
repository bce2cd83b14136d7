/*
 * Carries a computer player through a match: set up, respawned at its start place, then driven
 * tick by tick. Setup takes colours, kit, face, speed and steadiness from the side, the user's
 * profile and the random source, and leaves the player frozen until a respawn routine sets
 * canMove. From then on each tick lets the decision fill appliedVector, deflects and normalizes
 * it, and turns it into a force and a full-speed velocity. Bots also enter a process-wide registry
 * on construction and leave it on destruction, which is how a body transform is traced back to its
 * bot.
 */
#include "bots/BotMovementZone.hpp"

#include <algorithm>
#include <cstdint>

#include "bots/AIZoneZun.hpp"
#include "engine/DisplaySettings.hpp"
#include "engine/GameObject.hpp"
#include "engine/Random.hpp"
#include "engine/Scene.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "match/EnterColliderTutorial.hpp"
#include "match/GameManager.hpp"
#include "match/MatchSprites.hpp"
#include "profile/ElementosDelUsuario.hpp"
#include "profile/EquipacionPersonaje.hpp"
#include "profile/ImagesHelper.hpp"
#include "profile/ProgressionHelper.hpp"
#include "sim/WaitSim.hpp"

namespace match {

namespace {

using sim::Fixed;
using sim::FixedVec2;

constexpr engine::Color kRightColor = engine::Color::FromRgba8(0xEE, 0x0B, 0x0B);
constexpr engine::Color kLeftColor = engine::Color::FromRgba8(0x4F, 0x89, 0xFF);

// Steering force per unit of direction, times the tick length.
constexpr int kSteeringForce = 500000;
// Real rendering time, not ticks: the flash is only for show.
constexpr double kShotFlashSeconds = 0.1;

// Renderers are optional, so a player built without a disc or border passes through here unharmed.
void Paint(engine::SpriteRenderer* renderer, engine::Color color) {
    if (renderer != nullptr) {
        renderer->color = color;
    }
}

engine::Color HalfOpaque(engine::Color color) {
    color.a = 0.5F;
    return color;
}

// One row of the table below, used for divisions up to and including upToDivision; 0 there marks
// the closing row, which has no upper limit.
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

// A function-local static is built on the first call, so registering does not depend on the
// initialization order of other source files.
std::vector<BotMovementZone*>& BotMovementZone::Registry() {
    static std::vector<BotMovementZone*> bots;
    return bots;
}

bool BotMovementZone::InScene(const engine::Scene& scene) const {
    return &gameObject().scene() == &scene;
}

BotMovementZone::BotMovementZone() : Footballer(8) {
    Registry().push_back(this);
    ++registryChanges;
}

// The count moves on here as well as in the constructor, since views kept by ViewOf hold raw bot
// pointers that must not be used after a bot is gone.
BotMovementZone::~BotMovementZone() {
    std::erase(Registry(), this);
    ++registryChanges;
}

// The result is a copy: bots made or destroyed later do not change it, so its pointers are good
// only while those bots live.
std::vector<BotMovementZone*> BotMovementZone::AllBots(const engine::Scene& scene) {
    std::vector<BotMovementZone*> bots;
    for (BotMovementZone* bot : Registry()) {
        if (bot->InScene(scene)) {
            bots.push_back(bot);
        }
    }
    return bots;
}

// Matches by address, so two players at the same spot are never confused. It searches bots of
// every scene, which is harmless because a transform belongs to a single bot.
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

// Holds the player still, places it, holds it again, then frees it. canMove stays false in
// between, so SimulateTick returns before deciding or steering; the velocity is zeroed so that no
// earlier run carries on. A skillbot skips both long waits and is placed and freed in one go.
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
        // The last-goal flag means nothing before a goal has been counted, so the first kick-off
        // uses the plain start place. Afterwards one side is shifted along x: a right player
        // starting at x = 30 is placed at 10 when the flag is set.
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
    const bool rival = team == Team::Right;
    const engine::Color color = rival ? kRightColor : kLeftColor;
    Paint(sp, color);
    Paint(borderSP, color);
    // Told apart by more than their hue: the rivals' discs striped light and dark and ringed in
    // white, the user's side plain.
    if (rival && sp != nullptr && engine::DisplaySettings::ColourBlind()) {
        sp->sprite = MatchSprites::StripedDisc();
        // Must follow the border's first painting above, which would otherwise cover the white.
        Paint(borderSP, engine::Color::White());
    }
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
    // Without a kit the renderer keeps the material it already has.
    if (kit != nullptr) {
        rend->SetMaterial(std::move(kit));
    }
}

void BotMovementZone::SetPlayerFace() {
    // Any face but the user's, in one draw: the faces after the user's move down one.
    const int users = profile::ImagesHelper::UserPlayerNumber();
    const bool usersIsAFace = users >= 1 && users <= kFaceCount;
    // The upper bound is exclusive. If the user wears face 5, the draw gives 1 to 12: 4 stays 4, 5
    // becomes 6 and 12 becomes 13, so the other twelve faces are equally likely.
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
    // Stops at the first row that covers the division: 6 passes the rows for 2 and 5 and takes the
    // one for 7, giving speed 7.5, noise 30 and 30 frames. The 0 row ends the search for any
    // higher division.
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
        // Integer division: levels 2 and 3 both add 1, level 4 adds 2.
        maxVelocity += Fixed(speed / 2);
    }
    if (const std::int32_t wits = profile::ElementosDelUsuario::GetNivelInteligencia(); wits >= 2) {
        noiseMax -= static_cast<float>(2 * wits);
        noiseFrames -= 2 * wits;
    }
}

// Releasing clears only the flag. Taking z does not claim it; that is RegisterToZone's work.
// Passing nullptr just gives up the current zone.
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
            // Added to the present shootForce, so running the setup twice on one player would
            // count the bonus twice; SetNoiseLevels starts afresh from its table instead.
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
// Tick

void BotMovementZone::Update() {
    if (skillbot && IsInSimulation()) {
        // A clone's extra call runs the entire tick, steering and skill countdown included.
        SimulateTick();
    }
}

void BotMovementZone::SimulateTick() {
    RotateTowardsVelocity();
    if (!canMove) {
        return;
    }
    // Cleared before the decision, so that true below means a shot in this very tick.
    shooting = false;
    ChooseWhatToDo();
    // A break of one or two counts keeps the chosen side, so the player does not switch direction
    // around the ball; from 3 on it may choose anew.
    if (framesNotAvoiding >= 3) {
        previousAvoidDir = AvoidDir::None;
    }
    ApplyMovementNoise();
    // Comes after the deflection, so the push has the same strength however long the decision's
    // vector was.
    appliedVector.Normalize();
    ApplySteering();
    if (shooting) {
        Paint(shootAreaSp, HalfOpaque(engine::Color::White()));
        // One flash at a time: a further shot while it runs repaints the white but does not
        // prolong it.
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
    // Only the direction of the velocity survives: (3, 4) has heading (0.6, 0.8), which at
    // maxVelocity 7.5 becomes (4.5, 6).
    Body().SetVelocity({heading.x * maxVelocity, heading.y * maxVelocity});
}

engine::Routine BotMovementZone::ShotFlash() {
    colorRoutineRunning = true;
    co_await engine::WaitForSeconds{kShotFlashSeconds};
    Paint(shootAreaSp, HalfOpaque(engine::Color::Black()));
    colorRoutineRunning = false;
}

}  // namespace match
