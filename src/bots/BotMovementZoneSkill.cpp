#include "bots/BotMovementZone.hpp"

#include <cstdint>

#include "engine/DisplaySettings.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Random.hpp"
#include "match/GameManager.hpp"
#include "profile/ProgressionHelper.hpp"

namespace match {

namespace {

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

}  // namespace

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

bool BotMovementZone::SkillTrailDashed() const {
    return team == Team::Right && engine::DisplaySettings::ColourBlind();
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

}  // namespace match
