#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/Color.hpp"
#include "engine/ui/Rect.hpp"
#include "engine/ui/RichLabel.hpp"
#include "frontend/CharacterPainter.hpp"
#include "frontend/RoundedBoxPictures.hpp"

struct SDL_Renderer;

namespace engine {
class GameObject;
class Graphic;
class Image;
class InputField;
class Label;
class RichLabel;
class Scene;
}  // namespace engine

namespace frontend {

class GeometryBatch;
class SpriteTextures;
class TextPainter;

// Draws the interface: every live canvas in rising sorting order, each element before its
// children, tinted by its colour and faded by the groups above it, clipped by masks and the
// viewports of scrolling lists, with a blinking caret in the focused text field and a gold frame
// around the control the keys have focused.
class UiPainter {
  public:
    UiPainter(SDL_Renderer* renderer, GeometryBatch& batch, TextPainter& text,
              SpriteTextures& sprites);

    void Draw(const std::vector<engine::Scene*>& scenes, float pixelScale);

  private:
    // Draws an element and its children, which show only inside the clip.
    void DrawTree(const engine::GameObject& object, const engine::Rect& clip);
    void SetClip(const engine::Rect& clip);
    void DrawCaret(const engine::InputField& field);
    // The frame around the control the keys or the pad have focused.
    void DrawFocus(const engine::GameObject& focus);
    void DrawGraphic(const engine::Graphic& graphic, const engine::Rect& rect);
    void DrawImage(const engine::Image& image, engine::Rect rect, engine::Color color);
    void DrawLabel(const engine::Label& label, const engine::Rect& rect, engine::Color color);
    // Finds the size each group of labels is set at this frame.
    void FitSizeGroups(const std::vector<engine::Scene*>& scenes);
    void DrawRichLabel(const engine::RichLabel& label, const engine::Rect& rect,
                       engine::Color modifier);

    SDL_Renderer* renderer_;
    GeometryBatch& batch_;
    TextPainter& text_;
    SpriteTextures& sprites_;
    // Footballers standing in the interface (the goal celebrations).
    CharacterPainter characters_;
    RoundedBoxPictures roundedBoxes_;
    float pixelScale_ = 1.0F;
    // The interface scale the player chose, read once a frame.
    float textScale_ = 1.0F;
    // Graphics of buttons that cannot be pressed now: drawn greyed out.
    std::unordered_set<const engine::Graphic*> greyed_;
    // Elements that clip their children: masks and the viewports of scrolling lists.
    std::unordered_set<const engine::GameObject*> clipRoots_;
    // The fraction of its size each group of labels is set at this frame.
    std::unordered_map<std::string, float> groupScales_;
};

}  // namespace frontend
