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

// The pieces the advertising stand-in draws with, in the game's look: dark panels, gold for what
// matters, white text. Positions are centres in pixels of the parent from its top-left corner.
class OverlayWidgets {
  public:
    static constexpr engine::Color kPanel = engine::Color::FromRgba8(0x10, 0x18, 0x28, 0xD8);
    static constexpr engine::Color kGold = engine::Color::FromRgba8(0xFF, 0xC1, 0x07);
    static constexpr engine::Color kDarkText = engine::Color::FromRgba8(0x1A, 0x1A, 0x1A);
    // What lies behind a full-screen advert: dimmed, and no finger gets through.
    static constexpr engine::Color kBackdrop = engine::Color::FromRgba8(0x05, 0x08, 0x10, 0xE0);

    // A canvas above every scene, inactive until its advert shows.
    static engine::GameObject& Canvas(engine::Scene& scene, const std::string& name,
                                      int sortingOrder);
    // A full-screen backdrop that swallows every touch.
    static engine::Image& Backdrop(engine::Scene& scene, engine::GameObject& parent);
    static engine::Image& Panel(engine::Scene& scene, engine::GameObject& parent,
                                const std::string& name, engine::Vector2 centre,
                                engine::Vector2 size, engine::Color color, float cornerRadius);
    static engine::Label& Text(engine::Scene& scene, engine::GameObject& parent,
                               const std::string& name, engine::Vector2 centre,
                               engine::Vector2 size, float fontSize, bool bold = false);
    // A control "NAME" whose face is a plain rectangle of that colour.
    static engine::Button& Control(engine::Scene& scene, engine::GameObject& parent,
                                   const std::string& name, engine::Vector2 centre,
                                   engine::Vector2 size, engine::Color color,
                                   std::function<void()> onClick);
    // A rounded button "NAME" with its caption in a child label "Text": gold when primary,
    // a dark outline otherwise.
    static engine::Button& Button(engine::Scene& scene, engine::GameObject& parent,
                                  const std::string& name, engine::Vector2 centre,
                                  engine::Vector2 size, bool primary,
                                  std::function<void()> onClick);
    static engine::Label& Caption(const engine::Button& button);
};

}  // namespace platform
