#include "platform/OverlayWidgets.hpp"

#include "engine/ui/Canvas.hpp"
#include "engine/ui/UiRect.hpp"

namespace platform {

namespace {

engine::GameObject& Element(engine::Scene& scene, engine::GameObject& parent,
                            const std::string& name, engine::Vector2 centre, engine::Vector2 size) {
    engine::GameObject& object = scene.CreateObject(name, &parent);
    object.AddComponent<engine::UiRect>().Place(centre, size);
    return object;
}

}  // namespace

engine::GameObject& OverlayWidgets::Canvas(engine::Scene& scene, const std::string& name,
                                           int sortingOrder) {
    engine::GameObject& canvas = scene.CreateObject(name);
    canvas.AddComponent<engine::Canvas>().sortingOrder = sortingOrder;
    canvas.AddComponent<engine::UiRect>();
    canvas.SetActive(false);
    return canvas;
}

engine::Image& OverlayWidgets::Backdrop(engine::Scene& scene, engine::GameObject& parent) {
    engine::GameObject& backdrop = scene.CreateObject("backdrop", &parent);
    backdrop.AddComponent<engine::UiRect>().Stretch();
    auto& image = backdrop.AddComponent<engine::Image>();
    image.color = kBackdrop;
    return image;
}

engine::Image& OverlayWidgets::Panel(engine::Scene& scene, engine::GameObject& parent,
                                     const std::string& name, engine::Vector2 centre,
                                     engine::Vector2 size, engine::Color color,
                                     float cornerRadius) {
    auto& image = Element(scene, parent, name, centre, size).AddComponent<engine::Image>();
    image.color = color;
    image.cornerRadius = cornerRadius;
    image.raycastTarget = false;
    return image;
}

engine::Label& OverlayWidgets::Text(engine::Scene& scene, engine::GameObject& parent,
                                    const std::string& name, engine::Vector2 centre,
                                    engine::Vector2 size, float fontSize, bool bold) {
    auto& label = Element(scene, parent, name, centre, size).AddComponent<engine::Label>();
    label.fontSize = fontSize;
    label.bold = bold;
    label.bestFit = true;
    label.raycastTarget = false;
    return label;
}

engine::Button& OverlayWidgets::Control(engine::Scene& scene, engine::GameObject& parent,
                                        const std::string& name, engine::Vector2 centre,
                                        engine::Vector2 size, engine::Color color,
                                        std::function<void()> onClick) {
    engine::GameObject& object = Element(scene, parent, name, centre, size);
    auto& face = object.AddComponent<engine::Image>();
    face.color = color;
    auto& button = object.AddComponent<engine::Button>();
    button.targetGraphic = &face;
    button.AddListener(std::move(onClick));
    return button;
}

engine::Button& OverlayWidgets::Button(engine::Scene& scene, engine::GameObject& parent,
                                       const std::string& name, engine::Vector2 centre,
                                       engine::Vector2 size, bool primary,
                                       std::function<void()> onClick) {
    engine::Button& button =
        Control(scene, parent, name, centre, size,
                primary ? kGold : engine::Color::FromRgba8(0x2A, 0x36, 0x4E), std::move(onClick));
    static_cast<engine::Image*>(button.targetGraphic)->cornerRadius = size.y / 4.0F;
    engine::Label& caption = Text(scene, button.gameObject(), "Text",
                                  {size.x / 2.0F, size.y / 2.0F}, size, size.y / 2.0F, true);
    caption.color = primary ? kDarkText : engine::Color::White();
    return button;
}

engine::Label& OverlayWidgets::Caption(const engine::Button& button) {
    return *button.gameObject().GetComponentInChildren<engine::Label>(true);
}

}  // namespace platform
