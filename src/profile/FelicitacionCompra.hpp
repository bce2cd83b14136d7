#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.hpp"
#include "profile/Simbolo.hpp"

namespace engine {
class GameObject;
class Image;
class Label;
}  // namespace engine

namespace profile {

// The pop-up that celebrates what the shop just gave: the item's picture, what was got, and
// confetti falling over it until it is closed.
class FelicitacionCompra : public engine::Component {
  public:
    engine::GameObject* popUp = nullptr;
    engine::GameObject* confeti = nullptr;
    engine::Image* icono = nullptr;
    engine::Label* hasObtenido = nullptr;
    // One picture per skill, in SkillType order.
    std::vector<Simbolo> skills;
    Simbolo camiseta;
    Simbolo baile;
    Simbolo iconoSkill;

    void InitCamiseta();
    void InitBaile();
    void InitSkill(std::int32_t cantidad, std::int32_t id);
    void Cerrar();

  private:
    void Open(const Simbolo& picture);
};

}  // namespace profile
