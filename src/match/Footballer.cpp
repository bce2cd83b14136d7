/*
 * Runs the clock of a player's special skill and applies the effects that any player may carry. An
 * accepted press only marks the use and restarts the clock; SkillTick later calls the derived
 * class's StartSkill and, once the time is up, EndSkill. One time stamp, skillStartedAt, serves
 * both the length of the use and the cool-down, so each step that moves it affects both.
 */
#include "match/Footballer.hpp"

#include "engine/Time.hpp"
#include "engine/render/Animator.hpp"
#include "match/BallMovement.hpp"
#include "match/GameManager.hpp"
#include "match/MatchServices.hpp"
#include "match/SkillTable.hpp"

namespace match {

namespace {

// Real seconds run on while the match is paused, which is why GetSkillTimer takes the pause off.
float Now() {
    return engine::Time::realtimeSinceStartup();
}

void TrailOfBall(engine::Color color, bool dashed) {
    if (GameManager::ball != nullptr) {
        GameManager::ball->SetTrailColor(color, dashed);
    }
}

}  // namespace

Footballer::Footballer(sim::Fixed speed) : maxVelocity(speed) {}

Footballer::~Footballer() = default;

void Footballer::SetAnimationState(AnimationState s) {
    if (anim == nullptr) {
        return;
    }
    switch (s) {
        case AnimationState::Idle:
            anim->SetTrigger("idle");
            break;
        case AnimationState::Run:
            anim->SetTrigger("run");
            break;
        case AnimationState::Celebrate:
            anim->SetTrigger(CelebrationTrigger());
            break;
        default:
            break;
    }
}

// A refused press changes nothing. An accepted one sets the flag and the clock but leaves the
// effect to SkillTick.
bool Footballer::PressSkill() {
    if (Now() - skillStartedAt < static_cast<float>(skillCooldown)) {
        return false;
    }
    TrailOfBall(SkillTrailColor(), SkillTrailDashed());
    pressedSkill = true;
    skillStartedAt = Now();
    MatchServices::UseSkill();
    SkillPressed();
    return true;
}

void Footballer::SkillTick() {
    if (skillTime != 0.0F && Now() - skillStartedAt >= skillTime) {
        EndSkill();
        // The cool-down counts from the end of the use, not from the press: with 3 and 25 seconds,
        // a press at 100 ends at about 103 and the next one works from about 128.
        skillStartedAt = Now();
        pressedSkill = false;
        calledSkill = false;
        skillInProgress = false;
        TrailOfBall(engine::Color::White(), false);
        return;
    }
    // The start effect is applied once, or on each tick in every-tick mode. The doubling effects
    // need the first kind, since one end undoes one doubling.
    if (!calledSkill || callEveryFrameSkill) {
        calledSkill = true;
        StartSkill();
        skillInProgress = true;
        SkillStarted();
    }
}

void Footballer::SetSkillTiming(SkillType skill, std::int32_t strengthLevel) {
    if (const SkillTable::Row* row = SkillTable::Find(skill)) {
        skillTime = SkillTable::Duration(*row, strengthLevel);
        callEveryFrameSkill = row->everyTick;
    }
}

void Footballer::StartSharedSkill(SkillType skill) {
    switch (skill) {
        case SkillType::AttracktBallToPlayer:
            AttractBallSkill();
            break;
        case SkillType::GiantPlayer:
            MakeBiggerSkill();
            break;
        case SkillType::SuperSpeed:
            FasterMovementSkill();
            break;
        default:
            break;
    }
}

// Attraction has no case here because its force changes none of the player's fields.
void Footballer::EndSharedSkill(SkillType skill) {
    switch (skill) {
        case SkillType::GiantPlayer:
            MakeBiggerSkillEnded();
            break;
        case SkillType::SuperSpeed:
            FasterMovementSkillEnded();
            break;
        default:
            break;
    }
}

bool Footballer::IsSkillActive() const {
    return skillTime == 0.0F || skillTime > Now() - skillStartedAt;
}

float Footballer::GetSkillTimer() const {
    // The count stands still during a pause: for a use that ended at 100 and a pause from 110, 15
    // seconds are left both at 110 and at 115. Zero or less means ready.
    const float paused =
        GameManager::instance == nullptr ? 0.0F : GameManager::instance->GetTimePaused();
    return static_cast<float>(skillCooldown) - (Now() - skillStartedAt - paused);
}

void Footballer::AttractBallSkill() {
    PullBallToward(Transform().Position());
}

void Footballer::PullBallToward(sim::FixedVec2 target) const {
    BallMovement* ball = GameManager::ball;
    if (ball == nullptr || !ball->IsInSimulation()) {
        return;
    }
    // Normalizing drops the distance, so a far ball is pulled as hard as a near one.
    const sim::FixedVec2 pull = (target - ball->Transform().Position()).Normalized();
    ball->Body().AddForce(pull * shootForce);
}

void Footballer::MakeBiggerSkill() {
    Resize(true);
}

void Footballer::MakeBiggerSkillEnded() {
    Resize(false);
}

// Collider, reach and drawn size must change together, and each growth needs exactly one shrink: a
// reach of 2.5 goes to 5 and back.
void Footballer::Resize(bool grow) {
    const auto twice = [grow](sim::Fixed v) {
        return grow ? v * sim::Fixed(2) : v / sim::Fixed(2);
    };
    Body().SetRadius(twice(Body().Radius()));
    shootDistance = twice(shootDistance);
    const sim::FixedVec3 scale = Transform().Scale();
    Transform().SetScale({twice(scale.x), twice(scale.y), twice(scale.z)});
}

void Footballer::FasterMovementSkill() {
    maxVelocity = maxVelocity * sim::Fixed(2);
}

void Footballer::FasterMovementSkillEnded() {
    maxVelocity = maxVelocity / sim::Fixed(2);
}

}  // namespace match
