/*
 * Runs one shop entry: draws it, sells it, equips it and pays out its videos. Comprar, Equipar and
 * the item rewards change the profile through ElementosDelUsuario and then redraw from what is
 * stored there. Equipping first clears the frames of the entry's whole list in the shop, since
 * Configurar repaints this entry alone. A video's reward arrives later, through a callback that
 * checks alive_ before it touches the item. Locks are not remembered here: Bloqueo works them out
 * from price, stored value and best division each time.
 */
#include "profile/AvatarItem.hpp"

#include <array>

#include "engine/GameObject.hpp"
#include "engine/Prefs.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "profile/ElementosDelUsuario.hpp"
#include "profile/ElementosTienda.hpp"
#include "profile/FelicitacionCompra.hpp"
#include "profile/PrefsKeys.hpp"
#include "profile/ScreenParts.hpp"
#include "shell/AdsZun.hpp"
#include "shell/SoundManagerHome.hpp"

namespace profile {

namespace {

using shell::SoundManagerHome;

// Takes the effect as a member pointer so that the check for a missing sound manager stands in one
// place; without a manager the press is silent.
void Sound(void (SoundManagerHome::*effect)()) {
    if (SoundManagerHome::instance != nullptr) {
        (SoundManagerHome::instance->*effect)();
    }
}

// One rule of the lock table. A kit priced 100, for example, stays locked through best division 9
// and shows "Div. 10".
struct LockRow {
    std::optional<TipoObjeto> tipo;  // nothing: any kind
    std::int32_t precio;
    // Also every price above (those of earlier rows have matched them already).
    bool orMore;
    // Locked while the best division is at most this.
    std::int32_t hasta;
    const char* label;
};

// In the order they are tried.
constexpr std::array<LockRow, 17> kLocks = {{
    {std::nullopt, 350, false, 20, "Div. 20"},
    {TipoObjeto::camiseta, 50, false, 4, "Div. 5"},
    {TipoObjeto::camiseta, 100, false, 9, "Div. 10"},
    {TipoObjeto::camiseta, 150, false, 14, "Div. 15"},
    {TipoObjeto::camiseta, 200, true, 19, "Div. 20"},
    {TipoObjeto::baile, 50, false, 1, "Div. 2"},
    {TipoObjeto::baile, 100, false, 4, "Div. 5"},
    {TipoObjeto::baile, 150, false, 7, "Div. 8"},
    {TipoObjeto::baile, 200, false, 11, "Div. 12"},
    {TipoObjeto::baile, 250, false, 15, "Div. 16"},
    {TipoObjeto::baile, 300, false, 19, "Div. 20"},
    {TipoObjeto::skill, 20, false, 1, "Div. 2"},
    {TipoObjeto::skill, 30, false, 4, "Div. 5"},
    {TipoObjeto::skill, 40, false, 7, "Div. 8"},
    {TipoObjeto::skill, 50, false, 11, "Div. 12"},
    {TipoObjeto::skill, 60, false, 15, "Div. 16"},
    {TipoObjeto::skill, 100, false, 19, "Div. 20"},
}};

// Above this best division nothing is locked any more.
constexpr std::int32_t kNoLocksAbove = 20;

}  // namespace

// The first row that fits kind and price decides, even when it says unlocked, so the order of the
// table matters: a kit at 350 meets the any-kind row before the "200 or more" one. A kit at 250
// falls to the latter, locked at division 19 and open at 20. A price that fits no row, such as a
// kit at 120, is never locked.
std::optional<std::string> AvatarItem::Bloqueo(TipoObjeto tipo, std::int32_t precio,
                                               int storedValue, std::int32_t divisionMax) {
    // Stored values 1 and -1 both lift the lock, but Owned() accepts only 1.
    if (storedValue == -1 || storedValue == 1 || divisionMax > kNoLocksAbove) {
        return std::nullopt;
    }
    for (const LockRow& row : kLocks) {
        const bool priced = precio == row.precio || (row.orMore && precio > row.precio);
        if ((!row.tipo || *row.tipo == tipo) && priced) {
            return divisionMax <= row.hasta ? std::optional<std::string>(row.label) : std::nullopt;
        }
    }
    return std::nullopt;
}

int AvatarItem::Stored() const {
    return ElementosDelUsuario::TengoElemento(nombreItem);
}

void AvatarItem::Start() {
    Configurar();
}

void AvatarItem::OnDestroy() {
    *alive_ = false;
}

// Later steps override earlier ones: first the buy or video area, then the details of the kind,
// then the lock, which hides the normal group and the buy area whatever was chosen before. Cash
// entries skip the first two steps.
void AvatarItem::Configurar() {
    const bool wardrobe = tipoObjeto == TipoObjeto::camiseta || tipoObjeto == TipoObjeto::baile;
    if (tipoObjeto != TipoObjeto::dinero) {
        // Only an item that is free and still stored as 0 is offered by video at this point. A
        // priced skill changes neither area here; its buy area is settled further down.
        if (precio != 0 || Stored() != 0) {
            if (wardrobe) {
                ScreenParts::Show(publi, false);
                ScreenParts::Show(botonCompra, true);
            }
        } else {
            ScreenParts::Show(publi, true);
            ScreenParts::Show(botonCompra, false);
        }
        // A free skill's uses come one a video, never ten for nothing.
        if (tipoObjeto == TipoObjeto::skill && precio == 0) {
            ScreenParts::Show(publi, true);
            ScreenParts::Show(botonCompra, false);
        }
        if (tipoObjeto == TipoObjeto::camiseta) {
            ConfigCamiseta();
        } else if (tipoObjeto == TipoObjeto::baile) {
            ConfigBaile();
        } else {
            ConfigSkill();
        }
    }
    if (EstaBloqueado()) {
        ScreenParts::Show(grupoBlock, true);
        ScreenParts::Show(grupoNormal, false);
        ScreenParts::Show(botonCompra, false);
        return;
    }
    // With a nonzero stored value the groups stay as they are, which is why UnLockItem switches
    // them itself.
    if (tipoObjeto == TipoObjeto::dinero || Stored() != 0) {
        return;
    }
    ScreenParts::Show(grupoBlock, false);
    ScreenParts::Show(grupoNormal, true);
    // A free item is got by its video alone: buying it with no cash would skip the video.
    ScreenParts::Show(botonCompra, precio != 0);
}

// Only an owned kit gets its mark and frame updated. For one not owned just the price is written,
// so a frame already showing would stay until DesactivaMarcoSelecciado clears it.
void AvatarItem::ConfigCamiseta() {
    ScreenParts::Write(precioText, std::to_string(precio));
    if (Owned()) {
        if (botonComprar != nullptr) {
            botonComprar->gameObject().SetActive(false);
        }
        ScreenParts::Show(textoComprado, true);
        ScreenParts::Show(marcoSeleccionado, IDItem == ElementosDelUsuario::CamisetaEquipada());
    }
}

void AvatarItem::ConfigBaile() {
    ScreenParts::Write(precioText, std::to_string(precio));
    if (Owned()) {
        if (botonComprar != nullptr) {
            botonComprar->gameObject().SetActive(false);
        }
        // The button inside the buy area is hidden above, because Configurar has just shown that
        // area for owned items too.
        ScreenParts::Show(textoComprado, true);
        ScreenParts::Show(marcoSeleccionado, IDItem == ElementosDelUsuario::BaileEquipado());
    }
}

void AvatarItem::ConfigSkill() {
    ScreenParts::Write(precioText, std::to_string(precio));
    const std::int32_t uses = ElementosDelUsuario::GetUsosSkill(nombreItem);
    // A selected skill loses its frame once its uses reach 0, although it remains the selected one
    // in the preferences.
    ScreenParts::Show(marcoSeleccionado,
                      IDItem == engine::Prefs::GetInt(PrefsKeys::kPlayerSelected) && uses > 0);
    ScreenParts::Write(usosSkill, std::to_string(uses));
}

// Also writes the division label as a side effect when locked. The best division is read on each
// call, so a promotion counts at the next redraw or press.
bool AvatarItem::EstaBloqueado() {
    const auto label =
        Bloqueo(tipoObjeto, precio, Stored(), engine::Prefs::GetInt(PrefsKeys::kUserDivisionMax));
    if (label) {
        ScreenParts::Write(divBlock, *label);
    }
    return label.has_value();
}

void AvatarItem::Elegir() const {
    if (alElegir) {
        alElegir(*this);
    }
}

// Buys and equips in one press. Nothing is equipped or congratulated unless the purchase call
// returns true; a false is shown to the player as lack of cash.
void AvatarItem::Comprar() {
    // The lock's veil covers the buttons; a press that reaches them anyway (the picture of a
    // skill with no uses buys it) buys nothing until the division or a video unlocks it.
    if (EstaBloqueado()) {
        Elegir();
        return;
    }
    const auto refuse = [this] {
        Sound(&SoundManagerHome::ErrorSound);
        if (tienda != nullptr) {
            ScreenParts::Show(tienda->NoCashPopUp, true);
        }
    };
    if (tipoObjeto == TipoObjeto::skill) {
        // The price is for the whole pack: one purchase adds kUsosPorCompra uses, 10 for a single
        // payment.
        if (ElementosDelUsuario::CompraSkill(nombreItem, precio, kUsosPorCompra)) {
            Sound(&SoundManagerHome::ButtonBuy);
            // Frames are cleared before equipping and Configurar runs last, so that only the new
            // choice ends up framed.
            DesactivaMarcoSelecciado();
            ElementosDelUsuario::EquipaSkill(IDItem);
            if (felicitacion != nullptr) {
                felicitacion->InitSkill(kUsosPorCompra, IDItem);
            }
            Configurar();
        } else {
            refuse();
        }
        ScreenParts::Write(usosSkill,
                           std::to_string(ElementosDelUsuario::GetUsosSkill(nombreItem)));
        return;
    }
    // Cash entries are not bought here and leave without a sound or a pop-up.
    if (tipoObjeto != TipoObjeto::camiseta && tipoObjeto != TipoObjeto::baile) {
        return;
    }
    // Told before paying, so the shop can show the item even when the purchase is then refused.
    Elegir();
    if (!ElementosDelUsuario::CompraElemento(nombreItem, precio)) {
        refuse();
        return;
    }
    Sound(&SoundManagerHome::ButtonBuy);
    DesactivaMarcoSelecciado();
    if (tipoObjeto == TipoObjeto::camiseta) {
        ElementosDelUsuario::EquipaCamiseta(IDItem);
        if (felicitacion != nullptr) {
            felicitacion->InitCamiseta();
        }
    } else {
        ElementosDelUsuario::EquipaBaile(IDItem, nombreItem);
        if (felicitacion != nullptr) {
            felicitacion->InitBaile();
        }
    }
    Configurar();
}

// A kit or dance that is not owned is only reported as chosen. A skill needs uses left: without
// them, a free one starts its video and a priced one goes to Comprar, which equips it on success.
void AvatarItem::Equipar() {
    if (tipoObjeto == TipoObjeto::camiseta || tipoObjeto == TipoObjeto::baile) {
        Elegir();
        if (!Owned()) {
            return;
        }
        Sound(&SoundManagerHome::EquiparSound);
        DesactivaMarcoSelecciado();
        if (tipoObjeto == TipoObjeto::camiseta) {
            ElementosDelUsuario::EquipaCamiseta(IDItem);
        } else {
            ElementosDelUsuario::EquipaBaile(IDItem, nombreItem);
        }
        Configurar();
        return;
    }
    if (tipoObjeto != TipoObjeto::skill) {
        return;
    }
    if (ElementosDelUsuario::GetUsosSkill(nombreItem) <= 0) {
        if (precio <= 0) {
            VerVideoPorItem(kPlacementSkill);
        } else {
            Comprar();
        }
        return;
    }
    Sound(&SoundManagerHome::EquiparSound);
    DesactivaMarcoSelecciado();
    ElementosDelUsuario::EquipaSkill(IDItem);
    Configurar();
}

// Every kind other than kit and dance falls to the skills list. Without a shop nothing is cleared,
// and null entries in a list are skipped.
void AvatarItem::DesactivaMarcoSelecciado() {
    if (tienda == nullptr) {
        return;
    }
    const auto& items = tipoObjeto == TipoObjeto::camiseta ? tienda->camisetas
                        : tipoObjeto == TipoObjeto::baile  ? tienda->bailes
                                                           : tienda->skills;
    for (AvatarItem* item : items) {
        if (item != nullptr) {
            ScreenParts::Show(item->marcoSeleccionado, false);
        }
    }
}

// Shared path of the three video offers; `reward` names the method that receives the result. With
// no ad service present nothing is shown and nothing is paid.
void AvatarItem::Video(const std::string& placement, void (AvatarItem::*reward)(VideoResult)) {
    if (shell::AdsZun::instance == nullptr) {
        return;
    }
    shell::AdsZun::instance->VideoPorItem(
        placement, shell::AdsType::VIDEO,
        [this, alive = std::weak_ptr<bool>(alive_), reward](VideoResult result) {
            // Two checks before the raw `this` is used: lock() fails once the item has been freed,
            // and the flag is false from OnDestroy until then.
            if (const auto live = alive.lock(); live && *live) {
                (this->*reward)(result);
            }
        });
}

void AvatarItem::VerVideoPorItem(const std::string& placement) {
    Video(placement, &AvatarItem::DarRecomepensa);
}

// A video cut short gives nothing. A finished one adds the item at price 0 but does not equip it,
// unlike a purchase.
void AvatarItem::DarRecomepensa(VideoResult result) {
    if (result != VideoResult::Finished) {
        return;
    }
    if (tipoObjeto == TipoObjeto::skill) {
        ElementosDelUsuario::PubliSkill(nombreItem, 0);
    } else {
        ElementosDelUsuario::CompraElemento(nombreItem, 0);
    }
    Configurar();
}

void AvatarItem::VerVideoPorCash() {
    Video(kPlacementCash, &AvatarItem::DarCash);
}

void AvatarItem::DarCash(VideoResult result) {
    if (result == VideoResult::Finished) {
        ElementosDelUsuario::SumaCash(1);
    }
}

void AvatarItem::UnLockByVideo() {
    Video("", &AvatarItem::UnLockItem);
}

// Unlocking does not give the item; the buy area is shown so that it can now be paid for.
void AvatarItem::UnLockItem(VideoResult result) {
    if (result != VideoResult::Finished) {
        return;
    }
    ElementosDelUsuario::UnlockElemento(nombreItem);
    ScreenParts::Show(grupoBlock, false);
    ScreenParts::Show(grupoNormal, true);
    ScreenParts::Show(botonCompra, true);
}

// For a cash entry IDItem is the amount itself: an ID of 50 adds 50.
void AvatarItem::AddCash() {
    ElementosDelUsuario::SumaCash(IDItem);
}

}  // namespace profile
