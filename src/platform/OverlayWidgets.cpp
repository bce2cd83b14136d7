/*
 * Wraps the theme's builders with the settings that adverts share: canvases start hidden,
 * backdrops catch touches and shapes let them through.
 */
#include "platform/OverlayWidgets.hpp"

#include "engine/Engine.hpp"
#include "engine/ui/Theme.hpp"

namespace platform {

engine::GameObject& OverlayWidgets::Canvas(engine::Scene& scene, const std::string& name,
                                           int sortingOrder) {
    engine::GameObject& canvas = engine::Theme::Canvas(scene, name, sortingOrder);
    canvas.SetActive(false);
    return canvas;
}

engine::Image& OverlayWidgets::Backdrop(engine::Scene& scene, engine::GameObject& parent) {
    // Takes the panel colour at 40 percent of its brightness, so a channel of 0.5 becomes 0.2. The
    // opacity of 0.88 leaves the scene behind faintly visible.
    constexpr engine::Color kSolid = engine::Theme::kPanelSolid;
    engine::Image& image = engine::Theme::Backdrop(
        scene, parent, "backdrop", {kSolid.r * 0.4F, kSolid.g * 0.4F, kSolid.b * 0.4F, 0.88F});
    image.raycastTarget = true;
    return image;
}

engine::Image& OverlayWidgets::Shape(engine::Scene& scene, engine::GameObject& parent,
                                     const std::string& name, engine::Vector2 centre,
                                     engine::Vector2 size, engine::Color color,
                                     float cornerRadius) {
    auto& image =
        engine::Theme::Element(scene, parent, name, centre, size).AddComponent<engine::Image>();
    image.color = color;
    image.cornerRadius = cornerRadius;
    image.raycastTarget = false;
    return image;
}

void OverlayWidgets::TakeKeys() {
    // Ends the input's frame early, so a caller must read its own keys first. It needs a running
    // engine.
    engine::Engine::Current().input().EndFrame();
}

engine::Label& OverlayWidgets::Caption(const engine::Button& button) {
    // Searches inactive objects too, since captions are fetched while the canvas is still hidden.
    // The button must have a label, as the result is dereferenced unchecked.
    return *button.gameObject().GetComponentInChildren<engine::Label>(true);
}

}  // namespace platform
