#pragma once

#include <memory>
#include <vector>

#include "engine/Sprite.hpp"
#include "engine/render/Material.hpp"

namespace profile {

// The kit lists a scene hands its dressing components, in kit ID order (entry ID - 1): the
// characters' materials, each named by its kit's key and carrying its kit picture, and the
// shirt pictures the menus show. The pictures are drawn once a process; the materials are new
// for each call, so a scene's changes to them stay in that scene.
class KitWardrobe {
  public:
    KitWardrobe() = delete;

    static std::vector<std::shared_ptr<engine::Material>> Equipaciones();
    // Slower: each shirt is a full picture ("Avatars/Login_Avatar_KDV_" and the ID).
    static std::vector<std::shared_ptr<const engine::Sprite>> Camisetas();
};

}  // namespace profile
