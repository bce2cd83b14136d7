#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Color.hpp"
#include "engine/Component.hpp"
#include "engine/Sprite.hpp"
#include "engine/render/Material.hpp"

namespace engine {
class Animator;
class Image;
class Label;
class MeshRenderer;
}  // namespace engine

namespace profile {

// A goal-celebration panel, shown by the match after a goal: the scoring side's characters
// dance in that side's kit under its name and division. The match sets esRival (the rivals
// scored) before showing it. The rivals dance one state drawn when the panel is made, so every
// rival goal of a match shows the same dance; the user's side dances the equipped one. While it
// shows, the touch stick is hidden.
class CelebracionesGol : public engine::Component {
  public:
    bool esRival = false;
    std::vector<std::shared_ptr<engine::Material>> equipaciones;
    std::vector<std::shared_ptr<const engine::Sprite>> camisetas;
    std::vector<engine::MeshRenderer*> personajes;
    // May be absent.
    engine::Image* camiseta = nullptr;
    engine::Label* nombre = nullptr;
    engine::Label* division = nullptr;
    std::vector<engine::Animator*> Animators;
    std::vector<std::string> bailesNombres;
    int rand = 0;
    // May be absent.
    engine::Image* Joystick = nullptr;
    engine::Image* baseJoystick = nullptr;
    engine::Color colorJoystick;
    // The base's own colour, saved beside the handle's: each gets its own back.
    engine::Color colorBaseJoystick;
    engine::Color transparente = engine::Color::Clear();

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    // Whether the stick's colour was saved by a showing, to be given back.
    bool joystickHidden_ = false;
    // Dresses every character in a kit, shows the side's shirt and plays the dance.
    void Celebrate(std::size_t kit, const std::shared_ptr<const engine::Sprite>& photo,
                   const std::string& name, const std::string& divisionNumber,
                   const std::string& dance);
};

}  // namespace profile
