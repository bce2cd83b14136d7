/*
 * Builds ready-made pieces of interface by calling the theme and adding the components that drive
 * them: grass, translated texts, carousel limits, the cash balance and confetti. The builders make
 * their objects in the given scene, under a parent where one is passed, and return a reference to
 * the main one, except Wallet, which returns nothing. The grass picture is the one piece of shared
 * state, a single sprite used by each grass canvas.
 */
#include "scenes/UiFactory.hpp"

#include <cmath>
#include <memory>
#include <optional>

#include "engine/render/Material.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Carousel.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Theme.hpp"
#include "profile/DineroUI.hpp"
#include "profile/ResultConfetti.hpp"
#include "profile/SpriteCanvas.hpp"
#include "shell/BackgroundAnim.hpp"
#include "shell/I18N.hpp"
#include "shell/LimitadorDeScroll.hpp"

namespace scenes {

namespace {

// Canvas pixels one repeat of the grass covers.
constexpr float kGrassTile = 180.0F;

// One repeat of the grass: a dark and a light band of the pitch's green, each with the fine
// slanting grain a mower leaves, the grain running the other way on the light band. It tiles
// seamlessly both ways.
std::shared_ptr<const engine::Sprite> Grass() {
    // A local static: the sprite is made on the first call and shared by the canvases after that.
    // The painter captures nothing, so it may run at any later time.
    static const auto grass =
        std::make_shared<const engine::Sprite>(engine::Sprite::Deferred("Grass", 96, 96, [] {
            constexpr float kSize = 96.0F;
            constexpr float kTwoPi = 6.2831853F;
            const engine::Color dark = engine::Theme::kBackground;
            const engine::Color light = profile::SpriteCanvas::Shaded(dark, 1.06F);
            profile::SpriteCanvas canvas(96, 96);
            canvas.Paint([&](float x, float y) -> std::optional<engine::Color> {
                const bool upper = y < kSize / 2.0F;
                // Six whole waves fit in 96 pixels, one every 16, so the left and right edges
                // meet. At y = 48 the phases x + 48 and x - 48 differ by 96, again six whole
                // waves, and so do those at the bottom and top edges. Another count must be whole
                // too, or seams show.
                const float slant = upper ? x + y : x - y;
                const float grain = 1.0F + 0.018F * std::sin(kTwoPi * slant * 6.0F / kSize);
                return profile::SpriteCanvas::Shaded(upper ? dark : light, grain);
            });
            return canvas.ToSprite("Grass");
        }));
    return grass;
}

}  // namespace

engine::GameObject& UiFactory::GrassCanvas(engine::Scene& scene, const std::string& name) {
    engine::GameObject& canvas = engine::Theme::Canvas(scene, name);
    engine::Image& grass =
        engine::Theme::Backdrop(scene, canvas, "Background", engine::Color::White());
    // Each canvas gets its own material and shares only the texture, so changing the material of
    // one leaves the others alone.
    grass.material = std::make_shared<engine::Material>();
    grass.material->name = "Grass";
    grass.material->texture = Grass();
    // 720 / 180 gives 4 repeats down the screen, so eight bands of 90 pixels; 1280 / 180 gives
    // about 7.1 across.
    grass.material->textureScale = {engine::Canvas::kWidth / kGrassTile,
                                    engine::Canvas::kHeight / kGrassTile};
    grass.gameObject().AddComponent<shell::BackgroundAnim>();
    return canvas;
}

engine::GameObject& UiFactory::Canvas(engine::Scene& scene, const std::string& name,
                                      engine::Color background) {
    engine::GameObject& canvas = engine::Theme::Canvas(scene, name);
    engine::Theme::Backdrop(scene, canvas, "Background", background);
    return canvas;
}

engine::Label& UiFactory::Label(engine::Scene& scene, engine::GameObject& parent,
                                const std::string& name, const std::string& text,
                                engine::Vector2 centre, engine::Vector2 size, float fontSize) {
    return engine::Theme::Text(scene, parent, name, text, centre, size, fontSize);
}

engine::Button& UiFactory::Button(engine::Scene& scene, engine::GameObject& parent,
                                  const std::string& name, const std::string& caption,
                                  engine::Vector2 centre, engine::Vector2 size,
                                  std::function<void()> onClick) {
    return engine::Theme::PrimaryButton(scene, parent, name, caption, centre, size,
                                        std::move(onClick));
}

// Only stores the key; the label's text is not changed here. Returning the label lets a caller set
// its colour in the same statement.
engine::Label& UiFactory::Translate(engine::Label& label, const std::string& key) {
    label.gameObject().AddComponent<shell::I18N>().key = key;
    return label;
}

engine::Button& UiFactory::Translate(engine::Button& button, const std::string& key) {
    // A button without a child "Text", or whose child has no label, is returned unchanged.
    if (engine::GameObject* text = button.gameObject().FindChild("Text")) {
        if (auto* label = text->GetComponent<engine::Label>()) {
            Translate(*label, key);
        }
    }
    return button;
}

engine::Carousel& UiFactory::Carousel(engine::Scene& scene, engine::GameObject& parent,
                                      const std::string& name, engine::Vector2 centre,
                                      engine::Vector2 size, float pageWidth) {
    engine::Carousel& carousel =
        engine::Theme::Carousel(scene, parent, name, centre, size, pageWidth);
    auto& limits = carousel.gameObject().AddComponent<shell::LimitadorDeScroll>();
    limits.scroll = &carousel;
    limits.flechaIzquierda = carousel.previousButton;
    limits.flechaDerecha = carousel.nextButton;
    return carousel;
}

void UiFactory::Wallet(engine::Scene& scene, engine::GameObject& parent, engine::Vector2 centre) {
    using engine::Theme;
    engine::GameObject& wallet = Theme::Element(scene, parent, "DineroUI", centre, {220.0F, 60.0F});
    engine::GameObject& coin =
        Theme::Element(scene, wallet, "Moneda", {22.0F, 30.0F}, {40.0F, 40.0F});
    auto& face = coin.AddComponent<engine::Image>();
    face.color = Theme::kGold;
    // Half of the coin's 40 pixels, which rounds the square into a disc.
    face.cornerRadius = 20.0F;
    face.raycastTarget = false;
    auto& balance = wallet.AddComponent<profile::DineroUI>();
    balance.dineroText =
        &Theme::Text(scene, wallet, "dineroText", "", {130.0F, 30.0F}, {170.0F, 50.0F},
                     Theme::kHeadingSize, true, engine::TextAlignment::Left);
    balance.dineroText->color = Theme::kGold;
}

engine::GameObject& UiFactory::Confetti(engine::Scene& scene, engine::GameObject& popUp) {
    using engine::Theme;
    // popUp has to be the full-screen object and not its window, since centre and size are those
    // of the 1280x720 canvas.
    engine::GameObject& confetti =
        Theme::Element(scene, popUp, "confeti", {640.0F, 360.0F}, {1280.0F, 720.0F});
    confetti.AddComponent<profile::ResultConfetti>();
    const engine::Color colours[] = {Theme::kGold, Theme::kUser, Theme::kRival,
                                     engine::Color::FromRgba8(0x3F, 0x7F, 0xE0),
                                     engine::Color::FromRgba8(0x4C, 0xAF, 0x50)};
    // Fixed multipliers scatter the pieces with no random numbers, so the start is the same each
    // time. Piece 4 goes to x = 1588 % 1280 = 308 and y = 844 % 720 = 124, is 14 wide and takes
    // the fifth colour. As 397 and 1280 share no factor, no two pieces have the same x.
    for (int i = 0; i < 60; ++i) {
        engine::GameObject& piece = Theme::Element(
            scene, confetti, "Pieza",
            {static_cast<float>((i * 397) % 1280), static_cast<float>((i * 211) % 720)},
            {10.0F + static_cast<float>(i % 3) * 4.0F, 16.0F});
        auto& paper = piece.AddComponent<engine::Image>();
        paper.color = colours[i % 5];
        paper.raycastTarget = false;
    }
    return confetti;
}

}  // namespace scenes
