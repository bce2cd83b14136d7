#pragma once

#include <functional>
#include <string>

#include "engine/Color.hpp"
#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/Vector2.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"

namespace platform {

// The texts of the advertising stand-in come from the game's translation tables, which live above
// this room: the game hands in the lookup.
using Translate = std::function<std::string(const std::string& key)>;

// What the advertising stand-in draws with besides the pieces of engine::Theme. Positions are
// centres in pixels of the parent from its top-left corner.
class OverlayWidgets {
  public:
    // A canvas above every scene, inactive until its advert shows.
    static engine::GameObject& Canvas(engine::Scene& scene, const std::string& name,
                                      int sortingOrder);
    // What lies behind a full-screen advert, over the whole screen: dimmed, and no finger gets
    // through.
    static engine::Image& Backdrop(engine::Scene& scene, engine::GameObject& parent);
    // A plain shape of one colour that takes no touches.
    static engine::Image& Shape(engine::Scene& scene, engine::GameObject& parent,
                                const std::string& name, engine::Vector2 centre,
                                engine::Vector2 size, engine::Color color, float cornerRadius);
    // A full-screen advert holds the keyboard: called from its update, which runs before those
    // of the scene below (the persistent scene's come first), it leaves them no key pressed or
    // released and no text typed in this frame.
    static void TakeKeys();
    // The caption of a button of the theme.
    static engine::Label& Caption(const engine::Button& button);
};

}  // namespace platform
