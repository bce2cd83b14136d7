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
#include "engine/ui/RichLabel.hpp"

namespace scenes {

// Builds the interface elements the scenes share, each a named object with its rectangle, so
// that scripts and the front-end find them the same way. Positions are centres in pixels of the
// 1280x720 canvas from its top-left corner.
class UiFactory {
  public:
    // A canvas filled by a plain background: "NAME" with a child "Background".
    static engine::GameObject& Canvas(engine::Scene& scene, const std::string& name,
                                      engine::Color background);
    // A named element of the interface with its rectangle, and nothing drawn yet.
    static engine::GameObject& Element(engine::Scene& scene, engine::GameObject& parent,
                                       const std::string& name, engine::Vector2 centre,
                                       engine::Vector2 size);
    // A flat picture in one colour that lets touches through, on an element of its own.
    static engine::Image& Fill(engine::Scene& scene, engine::GameObject& parent,
                               const std::string& name, engine::Vector2 centre,
                               engine::Vector2 size, engine::Color color,
                               float cornerRadius = 0.0F);
    // A label with markup, on one line, for texts the screen sets itself.
    static engine::RichLabel& RichLabel(engine::Scene& scene, engine::GameObject& parent,
                                        const std::string& name, engine::Vector2 centre,
                                        engine::Vector2 size, float fontSize, engine::Color color);
    static engine::Label& Label(engine::Scene& scene, engine::GameObject& parent,
                                const std::string& name, const std::string& text,
                                engine::Vector2 centre, engine::Vector2 size, float fontSize);
    // A rounded button "NAME" with its caption in a child label "Text".
    static engine::Button& Button(engine::Scene& scene, engine::GameObject& parent,
                                  const std::string& name, const std::string& caption,
                                  engine::Vector2 centre, engine::Vector2 size,
                                  std::function<void()> onClick);
};

}  // namespace scenes
