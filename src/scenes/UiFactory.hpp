#pragma once

#include <functional>
#include <string>

#include "engine/Color.hpp"
#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/Vector2.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Label.hpp"

namespace scenes {

// Builds the interface elements the scenes share, each a named object with its rectangle, so
// that scripts and the front-end find them the same way. Positions are centres in pixels of the
// 1280x720 canvas from its top-left corner.
class UiFactory {
  public:
    // A canvas filled by a plain background: "NAME" with a child "Background".
    static engine::GameObject& Canvas(engine::Scene& scene, const std::string& name,
                                      engine::Color background);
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
