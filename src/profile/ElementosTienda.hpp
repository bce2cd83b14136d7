#pragma once

#include <vector>

#include "engine/Component.hpp"

namespace engine {
class GameObject;
}

namespace profile {

class AvatarItem;

// The shop's lists of items by kind, and its pop-up for a purchase the cash does not cover.
class ElementosTienda : public engine::Component {
  public:
    std::vector<AvatarItem*> skills;
    std::vector<AvatarItem*> camisetas;
    std::vector<AvatarItem*> bailes;
    engine::GameObject* NoCashPopUp = nullptr;
};

}  // namespace profile
