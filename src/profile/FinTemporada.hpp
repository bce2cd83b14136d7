#pragma once

#include <cstdint>

#include "engine/Component.hpp"
#include "profile/Simbolo.hpp"

namespace engine {
class GameObject;
class Image;
class Label;
}  // namespace engine

namespace shell {
class HomeManager;
}

namespace profile {

class TemporadaManager;

// The end-of-season pop-up. Shown, it pays the prize of the division reached (cash, a star
// grant for the new season and, from division 16, free uses of a skill), starts the new season
// from division 1 with the grant, and says what was paid; the prize is paid when the pop-up
// opens, so closing it however one likes loses nothing.
class FinTemporada : public engine::Component {
  public:
    engine::GameObject* recompensa2 = nullptr;
    engine::GameObject* recompensa3 = nullptr;
    engine::GameObject* confeti = nullptr;
    engine::Label* div = nullptr;
    engine::Label* usosSkill = nullptr;
    engine::Label* experiencia = nullptr;
    engine::Label* cash = nullptr;
    engine::Label* experiencia2 = nullptr;
    engine::Label* cash2 = nullptr;
    engine::Image* skill = nullptr;
    Simbolo sprint;
    Simbolo teletransporte;
    Simbolo iman;
    // The home screen's banner and header, which show the new division once the prize is paid.
    TemporadaManager* temporadaManager = nullptr;
    shell::HomeManager* homeManager = nullptr;

    // The division the season ended in.
    std::int32_t divExp = 0;

    std::int32_t SetCash() const;
    std::int32_t SetExperiencia() const;
    std::int32_t SetSkill() const;

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace profile
