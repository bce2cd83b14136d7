#pragma once

#include "engine/Component.hpp"
#include "profile/Simbolo.hpp"

namespace engine {
class GameObject;
class Image;
class Label;
}  // namespace engine

namespace profile {

// The season's prize panel: what the season pays if it ends in the current division, and what
// it pays one division higher. The blocks "2" show prizes without a skill, the blocks "3" those
// with one; the labels of the "3" blocks end in 3.
class PremioTemporada : public engine::Component {
  public:
    engine::Label* div = nullptr;
    engine::Label* divProxima = nullptr;
    engine::Label* experienciaActual = nullptr;
    engine::Label* cashActual = nullptr;
    engine::Label* experienciaProxima = nullptr;
    engine::Label* cashProximo = nullptr;
    engine::Label* div3 = nullptr;
    engine::Label* divProxima3 = nullptr;
    engine::Label* experienciaActual3 = nullptr;
    engine::Label* cashActual3 = nullptr;
    engine::Label* skillActual3 = nullptr;
    engine::Label* experienciaProxima3 = nullptr;
    engine::Label* cashProximo3 = nullptr;
    engine::Label* skillProximo3 = nullptr;
    engine::GameObject* premios2 = nullptr;
    engine::GameObject* premios2Proximos = nullptr;
    engine::GameObject* premios3 = nullptr;
    engine::GameObject* premios3Proximos = nullptr;
    engine::Image* skillImage = nullptr;
    engine::Image* skillImageProxima = nullptr;
    Simbolo sprint;
    Simbolo teletransporte;
    Simbolo iman;

    // The texts of the blocks without a skill copied into the same labels of the blocks with one.
    void CopiaValores();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    // The skill picture and the uses of one division.
    void SetSkill(std::int32_t division, engine::Image* image, engine::Label* uses) const;
};

}  // namespace profile
