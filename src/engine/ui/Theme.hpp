#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Color.hpp"
#include "engine/Sprite.hpp"
#include "engine/Vector2.hpp"
#include "engine/ui/TextAlignment.hpp"

namespace engine {

class Button;
class Carousel;
class GameObject;
class Image;
class Label;
class MeshRenderer;
class Scene;
class Slider;

// The look of every screen in one place: the palette, the text sizes, the spacing step and the
// builders of the pieces the screens are made of. A screen says what it shows; how a panel or a
// button is painted is decided here, so that a change of the look is one change. Positions are
// centres in pixels of the parent from its top-left corner, on the 1280x720 canvas.
class Theme {
  public:
    Theme() = delete;

    // Dark panels at about 85 % over whatever is behind them.
    static constexpr Color kPanel = Color::FromRgba8(0x10, 0x18, 0x28, 0xD8);
    static constexpr Color kPanelSolid = Color::FromRgba8(0x10, 0x18, 0x28);
    // A raised row or secondary button on a panel.
    static constexpr Color kRaised = Color::FromRgba8(0x24, 0x30, 0x48);
    // What matters: the primary button, the figures the player watches.
    static constexpr Color kGold = Color::FromRgba8(0xFF, 0xC1, 0x07);
    // A reward on offer for watching a video.
    static constexpr Color kOffer = Color::FromRgba8(0x2E, 0x9E, 0x4F);
    static constexpr Color kUser = Color::FromRgba8(0xFF, 0xEB, 0x3B);
    static constexpr Color kRival = Color::FromRgba8(0xEE, 0x0B, 0x0B);
    static constexpr Color kText = Color::White();
    static constexpr Color kMuted = Color::FromRgba8(0xB8, 0xC2, 0xD6);
    // Text on gold.
    static constexpr Color kInk = Color::FromRgba8(0x1A, 0x1A, 0x1A);
    // Behind a pop-up: the screen below shows through, dimmed, and takes no touches.
    static constexpr Color kBackdrop = Color::FromRgba8(0x00, 0x00, 0x00, 0xA6);
    // The screens' background, the pitch's dark green.
    static constexpr Color kBackground = Color::FromRgba8(0x1F, 0x5E, 0x28);

    static constexpr float kTitleSize = 48.0F;
    static constexpr float kHeadingSize = 34.0F;
    static constexpr float kBodySize = 26.0F;
    static constexpr float kSmallSize = 20.0F;
    // The spacing step: margins and gaps are multiples of it.
    static constexpr float kStep = 16.0F;
    // Nothing that takes a finger is smaller than this on either side.
    static constexpr float kTouch = 72.0F;
    static constexpr float kCorner = 18.0F;

    // A canvas root "NAME", drawn in its sorting order over lower ones.
    static GameObject& Canvas(Scene& scene, const std::string& name, int sortingOrder = 0);
    // A plain fill over the whole parent, taking no touches.
    static Image& Backdrop(Scene& scene, GameObject& parent, const std::string& name, Color color);
    // An element of fixed size; a stretched one fills its parent less a margin.
    static GameObject& Element(Scene& scene, GameObject& parent, const std::string& name,
                               Vector2 centre, Vector2 size);
    static GameObject& Stretched(Scene& scene, GameObject& parent, const std::string& name,
                                 float margin = 0.0F);
    // A dark rounded panel.
    static GameObject& Panel(Scene& scene, GameObject& parent, const std::string& name,
                             Vector2 centre, Vector2 size);
    // White text that shrinks to fit its box.
    static Label& Text(Scene& scene, GameObject& parent, const std::string& name,
                       const std::string& text, Vector2 centre, Vector2 size, float fontSize,
                       bool bold = false, TextAlignment alignment = TextAlignment::Center);
    // The one obvious thing to do on a screen: gold, dark bold caption in a child "Text".
    static Button& PrimaryButton(Scene& scene, GameObject& parent, const std::string& name,
                                 const std::string& caption, Vector2 centre, Vector2 size,
                                 std::function<void()> onClick);
    // Everything else one can press: a raised dark face with a white caption in "Text". A
    // button whose owner binds it itself (a carousel's arrows) is given no operation here.
    static Button& SecondaryButton(Scene& scene, GameObject& parent, const std::string& name,
                                   const std::string& caption, Vector2 centre, Vector2 size,
                                   std::function<void()> onClick);
    // A button that plays a video first: a round play sign "Video" before its caption "Text", on
    // the offer's green, or on gold when the video is the one thing to do.
    static Button& VideoButton(Scene& scene, GameObject& parent, const std::string& name,
                               const std::string& caption, Vector2 centre, Vector2 size,
                               std::function<void()> onClick, Color face = kOffer);
    // A pop-up "NAME" over the whole parent: a dimmed backdrop that swallows touches, and a
    // panel "NAME/Window" of the given size in the middle with its title ("Window/Title") and a
    // close button "Window/Cerrar" in its corner that hides the pop-up, and is the pop-up's way
    // back for Escape. The window grows in each time the pop-up shows. Returns the window.
    static GameObject& PopUp(Scene& scene, GameObject& parent, const std::string& name,
                             Vector2 size, const std::string& title);
    // A carousel "NAME" of pages pageWidth apart, with the arrows "Anterior" and "Siguiente"
    // beside it; the pages go into its content, "NAME/Content".
    static engine::Carousel& Carousel(Scene& scene, GameObject& parent, const std::string& name,
                                      Vector2 centre, Vector2 size, float pageWidth);
    // A bar that fills from the left with its value (0 to 1); a display, not a control.
    static Slider& Bar(Scene& scene, GameObject& parent, const std::string& name, Vector2 centre,
                       Vector2 size, Color fill = kGold);

    // A footballer standing in the element's box, feet on its bottom edge, wearing a plain kit
    // until dressed, with the given face; the caller gives it an animator for its moves.
    static MeshRenderer& Character(Scene& scene, GameObject& parent, const std::string& name,
                                   Vector2 centre, Vector2 size,
                                   std::shared_ptr<const Sprite> face);

  private:
    static Button& FacedButton(Scene& scene, GameObject& parent, const std::string& name,
                               const std::string& caption, Vector2 centre, Vector2 size, Color face,
                               Color ink, std::function<void()> onClick);
};

}  // namespace engine
