/*
 * Pays the season's prize and describes it, all while the pop-up is being enabled. OnEnable fixes
 * the finished division in divExp, pays from it, resets the season, refreshes the home screen and
 * only then fills the labels. The payment is repeated at each enabling, so the pop-up must be
 * activated once per finished season.
 */
#include "profile/FinTemporada.hpp"

#include <string>

#include "engine/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "profile/ElementosDelUsuario.hpp"
#include "profile/ProgressionHelper.hpp"
#include "profile/TemporadaManager.hpp"
#include "shell/AdsZun.hpp"
#include "shell/HomeManager.hpp"
#include "shell/I18N.hpp"

namespace profile {

namespace {

void SetText(engine::Label* label, const std::string& text) {
    if (label != nullptr) {
        label->text = text;
    }
}

void Show(engine::GameObject* object, bool active) {
    if (object != nullptr) {
        object->SetActive(active);
    }
}

}  // namespace

// This and the next two read divExp, so they describe the right prize only once OnEnable has set
// it.
std::int32_t FinTemporada::SetCash() const {
    return TemporadaManager::Premio(divExp).cash;
}

std::int32_t FinTemporada::SetExperiencia() const {
    return TemporadaManager::Premio(divExp).estrellas;
}

std::int32_t FinTemporada::SetSkill() const {
    return TemporadaManager::Premio(divExp).usos;
}

void FinTemporada::OnEnable() {
    if (shell::AdsZun::instance != nullptr) {
        shell::AdsZun::instance->OcultarBanner();
    }
    // Has to come before the reset below, after which GetUserDivision answers for the new season.
    divExp = ProgressionHelper::GetUserDivision();
    const PremioDivision premio = TemporadaManager::Premio(divExp);
    ElementosDelUsuario::SumaCash(premio.cash);
    if (premio.usos > 0) {
        ElementosDelUsuario::CompraSkill(std::string(premio.skill), 0, premio.usos);
    }
    ProgressionHelper::ReseteaDivisionPorTemporada(premio.estrellas);
    // Refreshed after the reset so that both read the new division.
    if (temporadaManager != nullptr) {
        temporadaManager->SetValores();
    }
    if (homeManager != nullptr) {
        homeManager->SetDivisionData();
    }
    Show(confeti, true);

    const bool conSkill = premio.usos > 0;
    if (conSkill && skill != nullptr) {
        TemporadaManager::DibujoSkill(divExp, sprint, teletransporte, iman).ShowOn(*skill);
    }
    // One of two layouts is shown, recompensa3 with a skill and recompensa2 without. Stars and
    // cash have a label in each, so both sets are filled.
    Show(recompensa3, conSkill);
    Show(recompensa2, !conSkill);
    // Read again after the reset: this is the division the new season starts in, not divExp.
    SetText(div, shell::I18N::Text("division") + " " +
                     std::to_string(ProgressionHelper::GetUserDivision()));
    SetText(usosSkill, std::to_string(premio.usos) + " " + shell::I18N::Text("usos"));
    const std::string estrellas =
        std::to_string(premio.estrellas) + " " + shell::I18N::Text("puntos");
    SetText(experiencia, estrellas);
    SetText(experiencia2, estrellas);
    const std::string dinero = std::to_string(premio.cash) + " " + shell::I18N::Text("cash");
    SetText(cash, dinero);
    SetText(cash2, dinero);
}

void FinTemporada::OnDisable() {
    if (shell::AdsZun::instance != nullptr) {
        shell::AdsZun::instance->MostrarBanner();
    }
}

}  // namespace profile
