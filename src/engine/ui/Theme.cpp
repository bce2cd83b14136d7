/*
 * Builds the interface's pieces as scene objects with their components already set. Element and
 * Stretched create a placed object, and nearly all other builders start from one of them, then add
 * images, text or behaviour. The buttons share FacedButton and differ in colours and, for video,
 * in a sign added afterwards; PopUp, Carousel and Bar combine the simpler pieces. Objects belong
 * to the scene, and callers get references to adjust further.
 */
#include "engine/ui/Theme.hpp"

#include <algorithm>

#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Carousel.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/PopupAnimationScript.hpp"
#include "engine/ui/RectMask.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/UiRect.hpp"

namespace engine {

GameObject& Theme::Canvas(Scene& scene, const std::string& name, int sortingOrder) {
    GameObject& canvas = scene.CreateObject(name);
    // Inside Theme the plain name Canvas means this function, so the component needs its
    // namespace; Carousel is the same.
    canvas.AddComponent<engine::Canvas>().sortingOrder = sortingOrder;
    canvas.AddComponent<UiRect>();
    return canvas;
}

Image& Theme::Backdrop(Scene& scene, GameObject& parent, const std::string& name, Color color) {
    auto& image = Stretched(scene, parent, name).AddComponent<Image>();
    image.color = color;
    image.raycastTarget = false;
    return image;
}

GameObject& Theme::Element(Scene& scene, GameObject& parent, const std::string& name,
                           Vector2 centre, Vector2 size) {
    GameObject& object = scene.CreateObject(name, &parent);
    object.AddComponent<UiRect>().Place(centre, size);
    return object;
}

GameObject& Theme::Stretched(Scene& scene, GameObject& parent, const std::string& name,
                             float margin) {
    GameObject& object = scene.CreateObject(name, &parent);
    object.AddComponent<UiRect>().Stretch(margin);
    return object;
}

GameObject& Theme::Panel(Scene& scene, GameObject& parent, const std::string& name, Vector2 centre,
                         Vector2 size) {
    GameObject& panel = Element(scene, parent, name, centre, size);
    auto& image = panel.AddComponent<Image>();
    image.color = kPanel;
    image.cornerRadius = kCorner;
    image.raycastTarget = false;
    return panel;
}

Label& Theme::Text(Scene& scene, GameObject& parent, const std::string& name,
                   const std::string& text, Vector2 centre, Vector2 size, float fontSize, bool bold,
                   TextAlignment alignment) {
    auto& label = Element(scene, parent, name, centre, size).AddComponent<Label>();
    label.text = text;
    label.fontSize = fontSize;
    label.bold = bold;
    label.alignment = alignment;
    // Long captions shrink instead of spilling out, so fontSize is an upper bound.
    label.bestFit = true;
    label.color = kText;
    label.raycastTarget = false;
    return label;
}

Button& Theme::FacedButton(Scene& scene, GameObject& parent, const std::string& name,
                           const std::string& caption, Vector2 centre, Vector2 size, Color face,
                           Color ink, std::function<void()> onClick) {
    GameObject& object = Element(scene, parent, name, centre, size);
    auto& image = object.AddComponent<Image>();
    image.color = face;
    // A quarter of the shorter side: a 200 by 72 button gets corners of 18.
    image.cornerRadius = std::min(size.x, size.y) / 4.0F;
    auto& button = object.AddComponent<Button>();
    // The button keeps the image's address, so the image must stay where it is for as long as the
    // button uses it.
    button.targetGraphic = &image;
    // An empty function would throw when called, so none is bound; the carousel's arrows arrive
    // this way.
    if (onClick) {
        button.AddListener(std::move(onClick));
    }
    // Follows the height up to the heading size: 72 high gives 32.4, 100 high is held at 34.
    const float fontSize = std::min(size.y * 0.45F, kHeadingSize);
    Label& label = Text(scene, object, "Text", caption, {size.x / 2.0F, size.y / 2.0F},
                        {size.x - kStep, size.y - kStep / 2.0F}, fontSize, true);
    // Text paints every label kText, so the ink has to be set afterwards.
    label.color = ink;
    return button;
}

Button& Theme::PrimaryButton(Scene& scene, GameObject& parent, const std::string& name,
                             const std::string& caption, Vector2 centre, Vector2 size,
                             std::function<void()> onClick) {
    return FacedButton(scene, parent, name, caption, centre, size, kGold, kInk, std::move(onClick));
}

Button& Theme::SecondaryButton(Scene& scene, GameObject& parent, const std::string& name,
                               const std::string& caption, Vector2 centre, Vector2 size,
                               std::function<void()> onClick) {
    return FacedButton(scene, parent, name, caption, centre, size, kRaised, kText,
                       std::move(onClick));
}

Button& Theme::VideoButton(Scene& scene, GameObject& parent, const std::string& name,
                           const std::string& caption, Vector2 centre, Vector2 size,
                           std::function<void()> onClick, Color face) {
    // Only the gold face takes dark ink; other faces keep the white caption.
    const Color ink = face == kGold ? kInk : kText;
    Button& button =
        FacedButton(scene, parent, name, caption, centre, size, face, ink, std::move(onClick));
    GameObject& object = button.gameObject();
    // For a button 300 by 72 the sign is 36 across, centred at 34, and ends at 52.
    const float mark = std::min(size.y * 0.5F, kTouch * 0.7F);
    const float markCentre = kStep + mark / 2.0F;
    // The caption takes the room right of the sign.
    if (GameObject* text = object.FindChild("Text")) {
        const float left = markCentre + mark / 2.0F;
        text->GetComponent<UiRect>()->Place({(left + size.x) / 2.0F, size.y / 2.0F},
                                            {size.x - left - kStep / 2.0F, size.y - kStep / 2.0F});
    }
    GameObject& sign = Element(scene, object, "Video", {markCentre, size.y / 2.0F}, {mark, mark});
    auto& disc = sign.AddComponent<Image>();
    disc.color = kText;
    // Half the side as corner radius turns the square into a disc.
    disc.cornerRadius = mark / 2.0F;
    disc.raycastTarget = false;
    // The triangle takes the button's face colour, so it looks cut out of the white disc.
    Text(scene, sign, "Play", "\u25B6", {mark / 2.0F + mark * 0.05F, mark / 2.0F},
         {mark * 0.6F, mark * 0.6F}, mark * 0.5F, true)
        .color = face;
    return button;
}

GameObject& Theme::PopUp(Scene& scene, GameObject& parent, const std::string& name, Vector2 size,
                         const std::string& title) {
    // The outer object is the dimmed layer and the one to show or hide; the window is its child.
    // Callers get the window, so they reach the pop-up itself through its parent.
    GameObject& pop = Stretched(scene, parent, name);
    auto& dim = pop.AddComponent<Image>();
    dim.color = kBackdrop;
    // Centred by the canvas size, not the parent's, so the window sits in the middle only when the
    // parent fills the canvas.
    GameObject& window =
        Element(scene, pop, "Window",
                {engine::Canvas::kWidth / 2.0F, engine::Canvas::kHeight / 2.0F}, size);
    auto& face = window.AddComponent<Image>();
    face.color = kPanelSolid;
    face.cornerRadius = kCorner * 1.5F;
    // Sits on the window, so the dimmed layer appears at full size at once while only the window
    // grows.
    window.AddComponent<PopupAnimationScript>();
    // The width leaves 88 free on each side. The close button covers the strip from 80 to 8 before
    // the right edge, so the title stays 8 clear of it.
    Text(scene, window, "Title", title, {size.x / 2.0F, 2.0F * kStep + kHeadingSize / 2.0F},
         {size.x - 2.0F * kTouch - 2.0F * kStep, kHeadingSize * 1.5F}, kHeadingSize, true)
        .color = kGold;
    // The operation refers to the pop-up object itself, not to a local variable, so it stays valid
    // after this function returns, as long as that object lives.
    Button& close =
        SecondaryButton(scene, window, "Cerrar", "X",
                        {size.x - kTouch / 2.0F - kStep / 2.0F, kTouch / 2.0F + kStep / 2.0F},
                        {kTouch, kTouch}, [&pop] { pop.SetActive(false); });
    // Hides the button's face but keeps the graphic, leaving just the X on the panel.
    close.targetGraphic->color = Color::Clear();
    close.back = true;
    return window;
}

engine::Carousel& Theme::Carousel(Scene& scene, GameObject& parent, const std::string& name,
                                  Vector2 centre, Vector2 size, float pageWidth) {
    GameObject& view = Element(scene, parent, name, centre, size);
    view.AddComponent<RectMask>();
    // Content must lie under the view for the mask to clip it.
    GameObject& content = scene.CreateObject("Content", &view);
    content.AddComponent<UiRect>();
    auto& carousel = view.AddComponent<engine::Carousel>();
    carousel.content = content.GetComponent<UiRect>();
    carousel.pageWidth = pageWidth;
    // Distance from the view's centre to an arrow's centre: a view 400 wide gives 240, so the
    // arrow's inner edge is at 204, 4 outside the view.
    const float beside = size.x / 2.0F + kTouch / 2.0F + kStep / 4.0F;
    // The arrows are children of the parent, not of the view, whose mask would clip them away.
    carousel.previousButton = &SecondaryButton(scene, parent, "Anterior", "<",
                                               {centre.x - beside, centre.y}, {kTouch, kTouch}, {});
    carousel.nextButton = &SecondaryButton(scene, parent, "Siguiente", ">",
                                           {centre.x + beside, centre.y}, {kTouch, kTouch}, {});
    return carousel;
}

Slider& Theme::Bar(Scene& scene, GameObject& parent, const std::string& name, Vector2 centre,
                   Vector2 size, Color fill) {
    GameObject& bar = Element(scene, parent, name, centre, size);
    auto& track = bar.AddComponent<Image>();
    track.color = kRaised;
    track.cornerRadius = size.y / 2.0F;
    track.raycastTarget = false;
    GameObject& area = Stretched(scene, bar, "Fill Area");
    // Starts out stretched over the area; the slider then moves only its horizontal anchors, so at
    // 0.25 it covers the left quarter at full height.
    GameObject& fillObject = Stretched(scene, area, "Fill");
    auto& fillImage = fillObject.AddComponent<Image>();
    fillImage.color = fill;
    fillImage.cornerRadius = size.y / 2.0F;
    fillImage.raycastTarget = false;
    auto& slider = bar.AddComponent<Slider>();
    // Makes FollowFinger return early, so only code changes the value. No handle is set, which
    // UpdateVisuals allows.
    slider.interactable = false;
    slider.fillRect = fillObject.GetComponent<UiRect>();
    return slider;
}

MeshRenderer& Theme::Character(Scene& scene, GameObject& parent, const std::string& name,
                               Vector2 centre, Vector2 size, std::shared_ptr<const Sprite> face) {
    GameObject& object = Element(scene, parent, name, centre, size);
    auto& body = object.AddComponent<MeshRenderer>();
    body.mesh = MeshRenderer::Mesh::Character;
    // Both materials are created on each call, so recolouring one character leaves the others as
    // they are.
    auto skin = std::make_shared<Material>();
    skin->name = "Skin";
    skin->color = Color{0.93F, 0.76F, 0.6F, 1.0F};
    skin->texture = std::move(face);
    // The order matters to whoever dresses the character: index 0 is the plain material, index 1
    // the skin that carries the face.
    body.materials = {std::make_shared<Material>(), std::move(skin)};
    return body;
}

}  // namespace engine
