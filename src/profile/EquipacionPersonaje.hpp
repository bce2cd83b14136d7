#pragma once

#include <memory>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Routine.hpp"
#include "engine/Sprite.hpp"
#include "engine/render/Material.hpp"

namespace engine {
class Image;
class MeshRenderer;
}  // namespace engine

namespace profile {

// Dresses a character in the user's kit ("user_avatar") when the scene starts and whenever it
// is shown again. On the rival search it also runs through every kit on the rival's character,
// one every kRotationSeconds, until the search clears buscandoPersonaje: the kit it stops on is
// the rival's, stored in "rival_avatar". In the match the computer players take their kits from
// here: the rivals wear equipaciones[equipacionContraria], the team-mates what personaje wears.
class EquipacionPersonaje : public engine::Component {
  public:
    static constexpr float kRotationSeconds = 0.3F;

    engine::MeshRenderer* personaje = nullptr;
    std::vector<std::shared_ptr<engine::Material>> equipaciones;
    std::vector<std::shared_ptr<const engine::Sprite>> camisetas;
    // The rival's shirt on the search screen; may be absent.
    engine::Image* camiseta = nullptr;
    // The user's shirt; may be absent.
    engine::Image* camisetaUsuario = nullptr;
    bool buscandoPersonaje = false;
    // The rival's portrait, once downloaded.
    std::shared_ptr<const engine::Sprite> foto;
    // The rival's kit index, 0-based.
    int equipacionContraria = 0;

    // The 0-based entry of a list of `count` kits that a stored "user_avatar" (1-based) names:
    // the first one for 0 or anything beyond the list.
    static std::size_t UserKitIndex(std::size_t count);

    void EquipacionBot();
    engine::Routine RotarEquipaciones();

  protected:
    void OnEnable() override;
    void Start() override;

  private:
    void DressInUserKit();
    void Dress(std::size_t index);
    void ShowShirt(engine::Image* image, std::size_t index) const;
};

}  // namespace profile
