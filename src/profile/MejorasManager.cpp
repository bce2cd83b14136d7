/*
 * Lets the user raise one of four attributes a step at a time. A Subir button leads to Elegir,
 * which checks the level against the division, records the choice in four flags and opens the
 * purchase pop-up. Comprar works out the price from those flags and either pays with cash or
 * starts a video, whose reward comes back through RecibirRecompensa. The flags therefore have to
 * keep the choice until the reward arrives. Both routes raise the attribute in SubirElegido and
 * redraw the screen with Init.
 */
#include "profile/MejorasManager.hpp"

#include <string>

#include "engine/GameObject.hpp"
#include "engine/Prefs.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "profile/ElementosDelUsuario.hpp"
#include "profile/PrefsKeys.hpp"
#include "profile/ProgressionHelper.hpp"
#include "profile/ScreenParts.hpp"
#include "shell/AdsZun.hpp"
#include "shell/AnalyticsZun.hpp"
#include "shell/I18N.hpp"

namespace profile {

namespace {

using engine::Prefs;
using Eu = ElementosDelUsuario;

// Each sub-level fills a quarter of the bar: 1 gives 0.25, 3 gives 0.75. A label or bar that is
// not wired up is skipped.
void ShowLevel(engine::Label* label, engine::Image* bar, std::int32_t level,
               std::int32_t subLevel) {
    if (label != nullptr) {
        label->text = std::to_string(level);
    }
    if (bar != nullptr) {
        bar->fillAmount = static_cast<float>(subLevel) * 0.25F;
    }
}

}  // namespace

// The steps are uneven up to level 9, and a formula takes over from 10. Level 10 costs 10 * 10 -
// 50 = 50, the same as level 9; level 12 costs 70.
std::int32_t MejorasManager::PrecioDeNivel(std::int32_t level) {
    switch (level) {
        case 1:
        case 2:
        case 3:
        case 4:
            return 0;
        case 5:
            return 20;
        case 6:
            return 25;
        case 7:
            return 30;
        case 8:
            return 40;
        case 9:
            return 50;
        default:
            return 10 * level - 50;
    }
}

void MejorasManager::OnEnable() {
    if (shell::AdsZun::instance != nullptr) {
        shell::AdsZun::instance->OcultarBanner();
    }
    // Paired with the unregistering in OnDisable, and limited to the reward type this screen hands
    // out.
    shell::AdsZun::RegisterReceiver(*this, {shell::AdsType::MEJORA});
}

void MejorasManager::OnDisable() {
    shell::AdsZun::UnregisterReceiver(*this);
}

void MejorasManager::Start() {
    // Seeds the levels before Init reads them for display.
    if (Prefs::GetInt(PrefsKeys::kNivel1Habilidades) <= 0) {
        Nivel1Habilidades();
    }
    Init();
}

void MejorasManager::Nivel1Habilidades() {
    for (const char* key : {PrefsKeys::kNivelVelocidad, PrefsKeys::kNivelDisparo,
                            PrefsKeys::kNivelInteligencia, PrefsKeys::kNivelFuerza}) {
        // Only levels at 0 or below are set to 1, so progress already saved is kept.
        if (Prefs::GetInt(key) <= 0) {
            Prefs::SetInt(key, 1);
        }
    }
    // Written last: a run cut short before this point is simply repeated at the next Start.
    Prefs::SetInt(PrefsKeys::kNivel1Habilidades, 1);
}

void MejorasManager::Init() {
    ShowLevel(nivelVelocidad, barraVelocidad, Eu::GetNivelVelocidad(), Eu::GetSubNivelVelocidad());
    ShowLevel(nivelDisparo, barraDisparo, Eu::GetNivelDisparo(), Eu::GetSubNivelDisparo());
    ShowLevel(nivelInteligencia, barraInteligencia, Eu::GetNivelInteligencia(),
              Eu::GetSubNivelInteligencia());
    ShowLevel(nivelFuerza, barraFuerza, Eu::GetNivelFuerza(), Eu::GetSubNivelFuerza());
}

void MejorasManager::SubirVelocidad() {
    Elegir(Atributo::Velocidad);
}

void MejorasManager::SubirDisparo() {
    Elegir(Atributo::Disparo);
}

void MejorasManager::SubirInteligencia() {
    Elegir(Atributo::Inteligencia);
}

void MejorasManager::SubirFuerza() {
    Elegir(Atributo::Fuerza);
}

void MejorasManager::Elegir(Atributo atributo) {
    const std::int32_t level = atributo == Atributo::Velocidad      ? Eu::GetNivelVelocidad()
                               : atributo == Atributo::Disparo      ? Eu::GetNivelDisparo()
                               : atributo == Atributo::Inteligencia ? Eu::GetNivelInteligencia()
                                                                    : Eu::GetNivelFuerza();
    // The level must be strictly below the division: in division 5 an attribute at level 4 can be
    // raised, one at level 5 cannot. A refusal returns before the flags change, so the earlier
    // choice stays recorded.
    if (level >= ProgressionHelper::GetUserDivision()) {
        PopUpNoPuedesSubir();
        return;
    }
    // All four are assigned together, so exactly one is true afterwards.
    velocidad = atributo == Atributo::Velocidad;
    disparo = atributo == Atributo::Disparo;
    inteligencia = atributo == Atributo::Inteligencia;
    fuerza = atributo == Atributo::Fuerza;
    PopQuieresComprar();
}

void MejorasManager::PopUpNoPuedesSubir() {
    ScreenParts::Show(PopNoPuedesSubir, true);
}

void MejorasManager::PopQuieresComprar() {
    ScreenParts::Show(quieresComprar, true);
    // These words complete the translation keys, as in "tituloDisparo" and "descripcionDisparo",
    // so they must match the dictionary's spelling and are not display text.
    const char* name = velocidad      ? "Velocidad"
                       : disparo      ? "Disparo"
                       : inteligencia ? "Inteligencia"
                                      : "Fuerza";
    if (titulo != nullptr) {
        titulo->text = shell::I18N::Text(std::string("titulo") + name);
    }
    if (descripcion != nullptr) {
        descripcion->text = shell::I18N::Text(std::string("descripcion") + name);
    }
    const std::int32_t price = GetPrecio();
    // Exactly one of the two blocks is visible; at price 0 the price label is left as it was.
    ScreenParts::Show(free, price == 0);
    ScreenParts::Show(money, price != 0);
    if (price != 0 && precio != nullptr) {
        precio->text = std::to_string(price);
    }
}

// Falls back to Fuerza when no flag is set, whereas SubirElegido then raises nothing, so Elegir
// has to run before either is used.
std::int32_t MejorasManager::NivelElegido() const {
    return velocidad      ? Eu::GetNivelVelocidad()
           : disparo      ? Eu::GetNivelDisparo()
           : inteligencia ? Eu::GetNivelInteligencia()
                          : Eu::GetNivelFuerza();
}

std::int32_t MejorasManager::GetPrecio() const {
    return PrecioDeNivel(NivelElegido());
}

void MejorasManager::SubirElegido(std::int32_t cost) {
    if (velocidad) {
        Eu::SubirNivelVelocidad(cost);
    } else if (disparo) {
        Eu::SubirNivelDisparo(cost);
    } else if (inteligencia) {
        Eu::SubirNivelInteligencia(cost);
    } else if (fuerza) {
        Eu::SubirNivelFuerza(cost);
    }
}

void MejorasManager::Comprar() {
    const std::int32_t price = GetPrecio();
    if (price == 0) {
        // The pop-up stays open here; AsignaMejoraPorVideo closes it once the reward arrives.
        CompraPorVideo();
        return;
    }
    // Cash equal to the price is enough: 25 buys a step at level 6.
    if (Eu::GetCash() < price) {
        ScreenParts::Show(noDinero, true);
        return;
    }
    // The cost goes along with the step; nothing is deducted here.
    SubirElegido(price);
    shell::AnalyticsZun::Teammate_improvement();
    // The next step is chosen again, so that it meets the division check and its own price.
    ScreenParts::Show(quieresComprar, false);
    Init();
}

void MejorasManager::CompraPorVideo() {
    if (shell::AdsZun::instance != nullptr) {
        shell::AdsZun::instance->ShowAd(kPlacement, shell::AdsType::MEJORA);
    }
}

void MejorasManager::AsignaMejoraPorVideo() {
    // The video was the payment, so the step costs 0. It applies to whichever attribute the flags
    // name now.
    SubirElegido(0);
    shell::AnalyticsZun::Teammate_improvement_video();
    ScreenParts::Show(quieresComprar, false);
    Init();
}

void MejorasManager::RecibirRecompensa(shell::AdsType type) {
    if (type == shell::AdsType::MEJORA) {
        AsignaMejoraPorVideo();
    }
}

}  // namespace profile
