#pragma once

#include <SDL_render.h>

#include "engine/Color.hpp"
#include "engine/ui/Rect.hpp"

namespace engine {
class MeshRenderer;
class Sprite;
}  // namespace engine

namespace frontend {

class GeometryBatch;
class SpriteTextures;
struct CharacterPose;

// Draws a footballer seen from the front, standing in a box of the canvas (feet on its bottom
// edge, as tall as the box), posed by the animator on its object (CharacterPose of the state and
// its time). Its first material is the kit: a picture laid out as engine::CharacterKit, or a plain
// colour; the second is the skin, whose picture, when it has one, is the face; the third the
// boots.
class CharacterPainter {
  public:
    CharacterPainter(GeometryBatch& batch, SpriteTextures& sprites);

    void Draw(const engine::MeshRenderer& mesh, const engine::Rect& box, float alpha);

  private:
    struct Point {
        float x;
        float y;
    };

    SDL_FPoint ToScreen(Point p) const;
    void Segment(Point a, Point b, float width, SDL_Color color);
    void Circle(Point centre, float radius, SDL_Color color);
    void Ellipse(Point centre, float rx, float ry, float degrees, SDL_Color color);
    // A quad of the kit's picture between four corners (top-left, top-right, bottom-right,
    // bottom-left), showing one region of it; a plain colour when there is no picture.
    void Cloth(const Point (&corners)[4], SDL_Texture* texture, int region, SDL_Color color);
    void ClothSegment(Point a, Point b, float width, SDL_Texture* texture, int region,
                      SDL_Color color);
    void Face(const CharacterPose& pose, Point centre, float radius, SDL_Texture* face,
              SDL_Color skin, SDL_Color hair);

    GeometryBatch& batch_;
    SpriteTextures& sprites_;
    // Canvas pixels of the ground point under the character and per character height.
    SDL_FPoint ground_{};
    float scale_ = 1.0F;
    // Mirrors and narrows the figure as it turns away.
    float turn_ = 1.0F;
    float alpha_ = 1.0F;
};

}  // namespace frontend
