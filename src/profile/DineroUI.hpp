#pragma once

#include "engine/Component.hpp"
#include "profile/Subscription.hpp"

namespace engine {
class Label;
}

namespace profile {

// A cash label that follows the balance: written when shown and after every change of cash.
class DineroUI : public engine::Component {
  public:
    engine::Label* dineroText = nullptr;

    void ActualizaCash();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    Subscription cashChanged_;
};

}  // namespace profile
