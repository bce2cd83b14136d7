/*
 * Fills the prize panel each time it opens, from the prizes TemporadaManager gives for the user's
 * division and the next. The texts are written to the labels of the plain blocks first and then
 * copied to their twins in the skill blocks, so both sets are ready whichever block is shown. The
 * ad banner is hidden while the panel is open.
 */
#include "profile/PremioTemporada.hpp"

#include <cstdint>
#include <string>

#include "engine/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "profile/ProgressionHelper.hpp"
#include "profile/SaturatingAdd.hpp"
#include "profile/TemporadaManager.hpp"
#include "shell/AdsZun.hpp"
#include "shell/I18N.hpp"

namespace profile {

namespace {

void SetText(engine::Label* label, const std::string& text) {
    if (label != nullptr) {
        label->text = text;
    }
}

// Without a source label the target keeps its text.
void Copy(const engine::Label* from, engine::Label* to) {
    if (from != nullptr) {
        SetText(to, from->text);
    }
}

void Show(engine::GameObject* object, bool active) {
    if (object != nullptr) {
        object->SetActive(active);
    }
}

std::string Division(std::int32_t division) {
    return shell::I18N::Text("division") + " " + std::to_string(division);
}

std::string Figure(std::int32_t value, const char* key) {
    return std::to_string(value) + " " + shell::I18N::Text(key);
}

}  // namespace

void PremioTemporada::OnEnable() {
    if (shell::AdsZun::instance != nullptr) {
        shell::AdsZun::instance->OcultarBanner();
    }
    const std::int32_t d = ProgressionHelper::GetUserDivision();
    // A plain d + 1 would be undefined at the largest 32-bit value.
    const std::int32_t next = SaturatingAdd(d, 1);
    const PremioDivision actual = TemporadaManager::Premio(d);
    const PremioDivision proximo = TemporadaManager::Premio(next);
    SetText(div, Division(d));
    SetText(divProxima, Division(next));
    SetText(experienciaActual, Figure(actual.estrellas, "puntos"));
    SetText(experienciaProxima, Figure(proximo.estrellas, "puntos"));
    SetText(cashActual, Figure(actual.cash, "cash"));
    SetText(cashProximo, Figure(proximo.cash, "cash"));
    // Has to follow the lines above, because it reads the texts back from the labels.
    CopiaValores();

    // The current and next divisions are tested separately: in division 15 the current prize uses
    // the block without a skill, while the next, 16, uses the one with it.
    constexpr std::int32_t kPrimeraConSkill = 16;
    Show(premios2, d < kPrimeraConSkill);
    Show(premios3, d >= kPrimeraConSkill);
    Show(premios2Proximos, next < kPrimeraConSkill);
    Show(premios3Proximos, next >= kPrimeraConSkill);
    SetSkill(d, skillImage, skillActual3);
    SetSkill(next, skillImageProxima, skillProximo3);
}

void PremioTemporada::OnDisable() {
    if (shell::AdsZun::instance != nullptr) {
        shell::AdsZun::instance->MostrarBanner();
    }
}

void PremioTemporada::CopiaValores() {
    Copy(div, div3);
    Copy(divProxima, divProxima3);
    Copy(experienciaActual, experienciaActual3);
    Copy(cashActual, cashActual3);
    Copy(experienciaProxima, experienciaProxima3);
    Copy(cashProximo, cashProximo3);
}

void PremioTemporada::SetSkill(std::int32_t division, engine::Image* image,
                               engine::Label* uses) const {
    const PremioDivision premio = TemporadaManager::Premio(division);
    // With no uses the image keeps its earlier picture, but the label is still written, with a 0.
    // This test goes by the prize while the blocks go by division number, so the two need to
    // agree.
    if (premio.usos > 0 && image != nullptr) {
        TemporadaManager::DibujoSkill(division, sprint, teletransporte, iman).ShowOn(*image);
    }
    SetText(uses, Figure(premio.usos, "usos"));
}

}  // namespace profile
