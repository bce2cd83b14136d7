#include "scenes/UiFactory.hpp"

#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/UiRect.hpp"

namespace scenes {

engine::GameObject& UiFactory::Element(engine::Scene& scene, engine::GameObject& parent,
                                       const std::string& name, engine::Vector2 centre,
                                       engine::Vector2 size) {
    engine::GameObject& object = scene.CreateObject(name, &parent);
    object.AddComponent<engine::UiRect>().Place(centre, size);
    return object;
}

engine::Image& UiFactory::Fill(engine::Scene& scene, engine::GameObject& parent,
                               const std::string& name, engine::Vector2 centre,
                               engine::Vector2 size, engine::Color color, float cornerRadius) {
    auto& image = Element(scene, parent, name, centre, size).AddComponent<engine::Image>();
    image.color = color;
    image.cornerRadius = cornerRadius;
    image.raycastTarget = false;
    return image;
}

engine::RichLabel& UiFactory::RichLabel(engine::Scene& scene, engine::GameObject& parent,
                                        const std::string& name, engine::Vector2 centre,
                                        engine::Vector2 size, float fontSize, engine::Color color) {
    auto& label = Element(scene, parent, name, centre, size).AddComponent<engine::RichLabel>();
    label.fontSize = fontSize;
    label.color = color;
    label.wrap = false;
    label.raycastTarget = false;
    return label;
}

engine::GameObject& UiFactory::Canvas(engine::Scene& scene, const std::string& name,
                                      engine::Color background) {
    engine::GameObject& canvas = scene.CreateObject(name);
    canvas.AddComponent<engine::Canvas>();
    canvas.AddComponent<engine::UiRect>();
    engine::GameObject& fill = scene.CreateObject("Background", &canvas);
    fill.AddComponent<engine::UiRect>().Stretch();
    auto& image = fill.AddComponent<engine::Image>();
    image.color = background;
    image.raycastTarget = false;
    return canvas;
}

engine::Label& UiFactory::Label(engine::Scene& scene, engine::GameObject& parent,
                                const std::string& name, const std::string& text,
                                engine::Vector2 centre, engine::Vector2 size, float fontSize) {
    auto& label = Element(scene, parent, name, centre, size).AddComponent<engine::Label>();
    label.text = text;
    label.fontSize = fontSize;
    label.raycastTarget = false;
    return label;
}

engine::Button& UiFactory::Button(engine::Scene& scene, engine::GameObject& parent,
                                  const std::string& name, const std::string& caption,
                                  engine::Vector2 centre, engine::Vector2 size,
                                  std::function<void()> onClick) {
    engine::GameObject& object = Element(scene, parent, name, centre, size);
    auto& face = object.AddComponent<engine::Image>();
    face.color = engine::Color::FromRgba8(0xFF, 0xC1, 0x07);
    face.cornerRadius = size.y / 4.0F;
    auto& button = object.AddComponent<engine::Button>();
    button.targetGraphic = &face;
    button.AddListener(std::move(onClick));

    engine::GameObject& text = scene.CreateObject("Text", &object);
    text.AddComponent<engine::UiRect>().Stretch();
    auto& label = text.AddComponent<engine::Label>();
    label.text = caption;
    label.fontSize = size.y / 2.0F;
    label.bold = true;
    label.color = engine::Color::FromRgba8(0x1A, 0x1A, 0x1A);
    label.raycastTarget = false;
    return button;
}

}  // namespace scenes
