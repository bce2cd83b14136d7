#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Component.hpp"
#include "platform/RewardedVideoSdk.hpp"
#include "profile/TipoObjeto.hpp"

namespace engine {
class Button;
class GameObject;
class Image;
class Label;
}  // namespace engine

namespace profile {

class ElementosTienda;
class FelicitacionCompra;

// One entry of the shop: a kit, a dance or a skill to buy, unlock, get by a video and equip, or
// an entry that gives cash. Its look is worked out again from the profile after every change.
// Items are locked for sale until the user's best division reaches their price's row; a video
// unlocks one early. Every change of ownership or cash goes through ElementosDelUsuario.
class AvatarItem : public engine::Component {
  public:
    using VideoResult = platform::RewardedVideoSdk::Result;

    static constexpr std::int32_t kUsosPorCompra = 10;
    static constexpr const char* kPlacementSkill = "rv_skill_tienda";
    static constexpr const char* kPlacementCash = "rv_cash_tienda";

    TipoObjeto tipoObjeto = TipoObjeto::camiseta;
    std::string nombreItem;
    std::int32_t IDItem = 0;
    std::int32_t precio = 0;
    engine::Button* botonComprar = nullptr;
    engine::GameObject* marcoSeleccionado = nullptr;
    engine::GameObject* textoComprado = nullptr;
    engine::Label* precioText = nullptr;
    engine::Label* usosSkill = nullptr;
    engine::Label* divBlock = nullptr;
    engine::Image* border = nullptr;
    engine::Image* avatar = nullptr;
    engine::GameObject* grupoBlock = nullptr;
    engine::GameObject* grupoNormal = nullptr;
    engine::GameObject* botonCompra = nullptr;
    engine::GameObject* publi = nullptr;
    // The shop the item belongs to and its acquisition pop-up.
    ElementosTienda* tienda = nullptr;
    FelicitacionCompra* felicitacion = nullptr;
    // Told when a kit or dance is chosen (pressed), owned or not, so that the shop can show it on
    // its character.
    std::function<void(const AvatarItem&)> alElegir;

    // The look from the profile: locks, buy and video areas, the owned mark, the equipped frame.
    void Configurar();
    void ConfigCamiseta();
    void ConfigBaile();
    void ConfigSkill();
    bool EstaBloqueado();

    void Comprar();
    void Equipar();
    void DesactivaMarcoSelecciado();
    void VerVideoPorItem(const std::string& placement);
    void DarRecomepensa(VideoResult result);
    void VerVideoPorCash();
    void DarCash(VideoResult result);
    void UnLockByVideo();
    void UnLockItem(VideoResult result);
    void AddCash();

    // The label of the division that unlocks an item of this kind and price, when it is locked:
    // its stored value is 0 and the best division reached is in the price's row.
    static std::optional<std::string> Bloqueo(TipoObjeto tipo, std::int32_t precio, int storedValue,
                                              std::int32_t divisionMax);

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    int Stored() const;
    bool Owned() const { return Stored() == 1; }
    void Elegir() const;
    void Video(const std::string& placement, void (AvatarItem::*reward)(VideoResult));

    // Cleared when the item ends, so that a video closing after its scene pays nothing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace profile
