/*
 * Translates the profile's rules into plain numbers and strings in Prefs. Balances, items and
 * levels are not cached here, so each getter reads the stored value afresh. A purchase checks the
 * cash, takes the cost through RestaCash, stores the item and only then raises CashSpent.
 * Additions to stored numbers use SaturatingAdd, so they stop at the edge of the range instead of
 * wrapping.
 */
#include "profile/ElementosDelUsuario.hpp"

#include <algorithm>

#include "engine/Prefs.hpp"
#include "profile/ImagesHelper.hpp"
#include "profile/PrefsKeys.hpp"
#include "profile/ProfileEvents.hpp"
#include "profile/SaturatingAdd.hpp"

namespace profile {

using engine::Prefs;

// Folds the stored number into three answers: 7 skill uses or an owned kit's 1 give 1, any
// negative number gives -1, and 0 stays 0.
int ElementosDelUsuario::TengoElemento(const std::string& key) {
    const std::int32_t value = Prefs::GetInt(key);
    if (value > 0) {
        return 1;
    }
    return value < 0 ? -1 : 0;
}

void ElementosDelUsuario::SetElemento(const std::string& key) {
    Prefs::SetInt(key, 1);
}

// Overwrites whatever the key held, so it is meant for items not yet owned: an owned kit's 1 would
// drop back to unlocked.
void ElementosDelUsuario::UnlockElemento(const std::string& key) {
    Prefs::SetInt(key, -1);
}

std::int32_t ElementosDelUsuario::GetCash() {
    return Prefs::GetInt(PrefsKeys::kCash);
}

void ElementosDelUsuario::SumaCash(std::int32_t amount) {
    const std::int32_t balance = SaturatingAdd(GetCash(), amount);
    Prefs::SetInt(PrefsKeys::kCash, balance);
    // Raised after the new balance is stored, so a listener that calls GetCash sees the same
    // figure it is handed. CashEarned then carries the amount asked for, even when the sum was cut
    // at the top of the range.
    ProfileEvents::CashChanged().Raise(balance);
    ProfileEvents::CashEarned().Raise(amount);
}

void ElementosDelUsuario::RestaCash(std::int32_t amount) {
    // The amount is widened to 64 bits before its sign is changed, because the lowest 32-bit value
    // has no positive counterpart. A balance of 30 less 50 gives -20, which is stored as 0.
    const std::int32_t balance = std::max(0, SaturatingAdd(GetCash(), -std::int64_t{amount}));
    Prefs::SetInt(PrefsKeys::kCash, balance);
    ProfileEvents::CashChanged().Raise(balance);
}

bool ElementosDelUsuario::CompraElemento(const std::string& key, std::int32_t cost) {
    // Only full ownership stops the purchase; an item at -1, unlocked by a video, can still be
    // bought.
    if (TengoElemento(key) == 1 || GetCash() < cost) {
        return false;
    }
    // CashChanged goes out from here, before the item is stored. A listener that needs to see the
    // item as owned should use CashSpent, raised after SetElemento.
    RestaCash(cost);
    SetElemento(key);
    ProfileEvents::CashSpent().Raise(cost, key);
    return true;
}

// Unlike CompraElemento, having the skill already is no obstacle, since packs add up.
bool ElementosDelUsuario::CompraSkill(const std::string& key, std::int32_t cost,
                                      std::int32_t uses) {
    if (GetCash() < cost) {
        return false;
    }
    AddUses(key, cost, uses);
    return true;
}

bool ElementosDelUsuario::PubliSkill(const std::string& key, std::int32_t cost) {
    return CompraSkill(key, cost, 1);
}

void ElementosDelUsuario::AddUses(const std::string& key, std::int32_t cost, std::int32_t uses) {
    const std::int32_t left = Prefs::GetInt(key);
    RestaCash(cost);
    // A spent skill holds -1, which must not count against the new pack: buying 10 uses then gives
    // 10, not 9. With 4 left, the same pack gives 14.
    Prefs::SetInt(key, left <= 0 ? uses : SaturatingAdd(left, uses));
    ProfileEvents::CashSpent().Raise(cost, key);
}

std::int32_t ElementosDelUsuario::GetUsosSkill(const std::string& key) {
    return std::max(0, Prefs::GetInt(key));
}

void ElementosDelUsuario::RestaSkill(const std::string& key) {
    const std::int32_t left = Prefs::GetInt(key);
    // The last use leaves -1, not 0: a spent skill still counts as one the user had.
    Prefs::SetInt(key, left == 1 ? -1 : SaturatingAdd(left, -1));
}

std::int32_t ElementosDelUsuario::CamisetaEquipada() {
    return Prefs::GetInt(PrefsKeys::kUserAvatar);
}

void ElementosDelUsuario::EquipaCamiseta(std::int32_t kitId) {
    Prefs::SetInt(PrefsKeys::kUserAvatar, kitId);
    ProfileEvents::KitEquipped().Raise(kitId);
}

std::int32_t ElementosDelUsuario::BaileEquipado() {
    return Prefs::GetInt(PrefsKeys::kUserBaile);
}

std::string ElementosDelUsuario::BaileEquipadoName() {
    return Prefs::GetString(PrefsKeys::kUserBaileName);
}

// The ID and the key are stored side by side without being compared, so the caller must pass a
// pair that belongs to the same dance.
void ElementosDelUsuario::EquipaBaile(std::int32_t danceId, const std::string& danceKey) {
    Prefs::SetInt(PrefsKeys::kUserBaile, danceId);
    Prefs::SetString(PrefsKeys::kUserBaileName, danceKey);
}

std::int32_t ElementosDelUsuario::SkillEquipada() {
    return Prefs::GetInt(PrefsKeys::kPlayerSelected);
}

void ElementosDelUsuario::EquipaSkill(std::int32_t skillType) {
    Prefs::SetInt(PrefsKeys::kPlayerSelected, skillType);
}

// The flag is saved, so if the game closes between EmpezarPartido and TerminarPartido, the next
// run still reads the match as unfinished.
bool ElementosDelUsuario::CompruebaSiPartidoTerminado() {
    return Prefs::GetInt(PrefsKeys::kPartidoTerminado) == 1;
}

void ElementosDelUsuario::EmpezarPartido() {
    Prefs::SetInt(PrefsKeys::kPartidoTerminado, 0);
}

void ElementosDelUsuario::TerminarPartido() {
    Prefs::SetInt(PrefsKeys::kPartidoTerminado, 1);
}

// A change that would go below zero is dropped whole, not cut to fit: a counter at 2 changed by -3
// stays at 2.
void ElementosDelUsuario::ChangeCounter(const std::string& key, std::int32_t change) {
    const std::int32_t value = SaturatingAdd(Prefs::GetInt(key), change);
    if (value >= 0) {
        Prefs::SetInt(key, value);
    }
}

std::int32_t ElementosDelUsuario::GetDobleExperiencia() {
    return Prefs::GetInt(PrefsKeys::kDobleExperiencia);
}

void ElementosDelUsuario::SetDobleExperiencia(std::int32_t change) {
    ChangeCounter(PrefsKeys::kDobleExperiencia, change);
    // Only a grant is announced; using one up changes the counter silently.
    if (change > 0) {
        ProfileEvents::DobleExperienciaGranted().Raise();
    }
}

std::int32_t ElementosDelUsuario::GetDobleCash() {
    return Prefs::GetInt(PrefsKeys::kDobleCash);
}

void ElementosDelUsuario::SetDobleCash(std::int32_t change) {
    ChangeCounter(PrefsKeys::kDobleCash, change);
}

// The limits apply to the value returned and leave the saved one as it is: a stored 25000 reads as
// 10000.
std::int32_t ElementosDelUsuario::StoredLevel(const std::string& levelKey) {
    return std::clamp(Prefs::GetInt(levelKey), 0, kMaxNivel);
}

// The sub-level runs from 0 to 3 and the fourth step carries over: level 2 with sub-level 3
// becomes level 3 with 0, while level 2 with 1 becomes level 2 with 2. The cost is taken last, so
// listeners to CashChanged already find the new level stored.
void ElementosDelUsuario::SubirNivel(const std::string& levelKey, const std::string& subLevelKey,
                                     std::int32_t cost) {
    const std::int32_t level = Prefs::GetInt(levelKey);
    const std::int32_t subLevel = SaturatingAdd(Prefs::GetInt(subLevelKey), 1);
    if (subLevel > 3) {
        Prefs::SetInt(levelKey, SaturatingAdd(level, 1));
        Prefs::SetInt(subLevelKey, 0);
    } else {
        Prefs::SetInt(levelKey, level);
        Prefs::SetInt(subLevelKey, subLevel);
    }
    RestaCash(cost);
}

void ElementosDelUsuario::SubirNivelVelocidad(std::int32_t cost) {
    SubirNivel(PrefsKeys::kNivelVelocidad, PrefsKeys::kSubNivelVelocidad, cost);
}

void ElementosDelUsuario::SubirNivelDisparo(std::int32_t cost) {
    SubirNivel(PrefsKeys::kNivelDisparo, PrefsKeys::kSubNivelDisparo, cost);
}

void ElementosDelUsuario::SubirNivelInteligencia(std::int32_t cost) {
    SubirNivel(PrefsKeys::kNivelInteligencia, PrefsKeys::kSubNivelInteligencia, cost);
}

void ElementosDelUsuario::SubirNivelFuerza(std::int32_t cost) {
    SubirNivel(PrefsKeys::kNivelFuerza, PrefsKeys::kSubNivelFuerza, cost);
}

std::int32_t ElementosDelUsuario::GetNivelVelocidad() {
    return StoredLevel(PrefsKeys::kNivelVelocidad);
}

std::int32_t ElementosDelUsuario::GetNivelDisparo() {
    return StoredLevel(PrefsKeys::kNivelDisparo);
}

std::int32_t ElementosDelUsuario::GetNivelInteligencia() {
    return StoredLevel(PrefsKeys::kNivelInteligencia);
}

std::int32_t ElementosDelUsuario::GetNivelFuerza() {
    return StoredLevel(PrefsKeys::kNivelFuerza);
}

std::int32_t ElementosDelUsuario::GetSubNivelVelocidad() {
    return Prefs::GetInt(PrefsKeys::kSubNivelVelocidad);
}

std::int32_t ElementosDelUsuario::GetSubNivelDisparo() {
    return Prefs::GetInt(PrefsKeys::kSubNivelDisparo);
}

std::int32_t ElementosDelUsuario::GetSubNivelInteligencia() {
    return Prefs::GetInt(PrefsKeys::kSubNivelInteligencia);
}

std::int32_t ElementosDelUsuario::GetSubNivelFuerza() {
    return Prefs::GetInt(PrefsKeys::kSubNivelFuerza);
}

std::int32_t ElementosDelUsuario::GetTiradasTragaperras() {
    return Prefs::GetInt(PrefsKeys::kTiradasTragaperras);
}

// Treats the two ends differently: 18 spins plus 5 are stored as 20, but 3 spins less 4 are left
// at 3.
void ElementosDelUsuario::SetTiradasTragaperras(std::int32_t change) {
    const std::int32_t spins = SaturatingAdd(GetTiradasTragaperras(), change);
    if (spins >= 0) {
        Prefs::SetInt(PrefsKeys::kTiradasTragaperras, std::min(spins, kMaxTiradas));
    }
}

void ElementosDelUsuario::PrimeraTiradas() {
    if (Prefs::GetInt(PrefsKeys::kPrimerasTiradas) != 1) {
        // Granting the maximum fills the counter to 20 whatever it held, since the sum is capped.
        // The flag stored next is what keeps later calls from refilling it.
        SetTiradasTragaperras(kMaxTiradas);
        Prefs::SetInt(PrefsKeys::kPrimerasTiradas, 1);
    }
}

// Saved values in Prefs are not touched. Listeners registered earlier are dropped, so this has to
// run before the screens subscribe.
void ElementosDelUsuario::ResetProcessState() {
    partidoJugado = 0;
    fotoRival.reset();
    fotoUsuario.reset();
    ProfileEvents::Reset();
    ImagesHelper::RegisterPictures();
}

}  // namespace profile
