#pragma once

#include <functional>
#include <string>

#include "engine/Color.hpp"
#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/Vector2.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Label.hpp"

namespace engine {
class Carousel;
}

namespace scenes {

// What the scenes' builders add to the theme's pieces: a canvas with its own background, and
// texts in the user's language. Positions are centres in pixels of the 1280x720 canvas from its
// top-left corner.
class UiFactory {
  public:
    // A canvas filled by a plain background: "NAME" with a child "Background".
    static engine::GameObject& Canvas(engine::Scene& scene, const std::string& name,
                                      engine::Color background);
    // The canvas of the screens around the matches: mown grass in broad bands, scrolling slowly
    // down behind everything, in "NAME/Background".
    static engine::GameObject& GrassCanvas(engine::Scene& scene, const std::string& name);
    static engine::Label& Label(engine::Scene& scene, engine::GameObject& parent,
                                const std::string& name, const std::string& text,
                                engine::Vector2 centre, engine::Vector2 size, float fontSize);
    // A rounded gold button "NAME" with its caption in a child label "Text".
    static engine::Button& Button(engine::Scene& scene, engine::GameObject& parent,
                                  const std::string& name, const std::string& caption,
                                  engine::Vector2 centre, engine::Vector2 size,
                                  std::function<void()> onClick);
    // The theme's carousel of pages with its arrows "Anterior" and "Siguiente", greyed where they
    // lead nowhere, and its left end held where its first page rests.
    static engine::Carousel& Carousel(engine::Scene& scene, engine::GameObject& parent,
                                      const std::string& name, engine::Vector2 centre,
                                      engine::Vector2 size, float pageWidth);
    // The cash "DineroUI": a coin and the balance in its label "dineroText", which follows every
    // change of cash.
    static void Wallet(engine::Scene& scene, engine::GameObject& parent, engine::Vector2 centre);
    // Confetti "confeti" falling over the whole screen behind a pop-up's window, from its top.
    static engine::GameObject& Confetti(engine::Scene& scene, engine::GameObject& popUp);
    // The label shows the translation of a key once it starts; returns the label.
    static engine::Label& Translate(engine::Label& label, const std::string& key);
    // The caption of a button built by the theme, in the user's language.
    static engine::Button& Translate(engine::Button& button, const std::string& key);
};

}  // namespace scenes
