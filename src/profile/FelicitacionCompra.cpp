#include "profile/FelicitacionCompra.hpp"

#include <string>
#include <utility>

#include "engine/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "profile/ImagesHelper.hpp"
#include "shell/I18N.hpp"

namespace profile {

void FelicitacionCompra::Open(const Simbolo& picture) {
    if (popUp != nullptr) {
        popUp->SetActive(true);
    }
    if (icono != nullptr) {
        picture.ShowOn(*icono);
    }
    if (confeti != nullptr) {
        confeti->SetActive(true);
    }
}

void FelicitacionCompra::InitCamiseta() {
    // The shirt of the kit just got, which is the one on now; the generic picture without one.
    Simbolo shirt = camiseta;
    if (auto picture = ImagesHelper::GetUserAvatar()) {
        shirt.sprite = std::move(picture);
        shirt.glyph.clear();
    }
    Open(shirt);
    if (hasObtenido != nullptr) {
        hasObtenido->text = shell::I18N::Text("hasObtenidoCamiseta");
    }
}

void FelicitacionCompra::InitBaile() {
    Open(baile);
    if (hasObtenido != nullptr) {
        hasObtenido->text = shell::I18N::Text("hasObtenidoBaile");
    }
}

void FelicitacionCompra::InitSkill(std::int32_t cantidad, std::int32_t id) {
    // The last digit of id picks the picture, counted from 1: id 12 gives 2 and so skills[1]. A
    // digit of 0, a negative id or a digit beyond the list falls back to iconoSkill.
    const int k = id % 10;
    Open(k >= 1 && static_cast<std::size_t>(k) <= skills.size()
             ? skills[static_cast<std::size_t>(k - 1)]
             : iconoSkill);
    // From the translation each time: the label's own text already lost its "$$$" to the amount
    // of an earlier purchase.
    if (hasObtenido != nullptr) {
        hasObtenido->text = shell::I18N::TextWith("hasObtenido", std::to_string(cantidad));
    }
}

void FelicitacionCompra::Cerrar() {
    if (confeti != nullptr) {
        confeti->SetActive(false);
    }
    if (popUp != nullptr) {
        popUp->SetActive(false);
    }
}

}  // namespace profile
