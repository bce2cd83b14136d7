#pragma once

#include <SDL_render.h>

#include <vector>

#include "engine/Color.hpp"
#include "engine/Vector3.hpp"

namespace engine {
class Camera;
class Material;
class MeshRenderer;
class ParticleSystem;
class Renderer;
class Scene;
class SpriteRenderer;
class TrailRenderer;
}  // namespace engine

namespace frontend {

class GeometryBatch;
class SpriteTextures;

// Draws the world as the main camera sees it: its background, then every renderer it sees in
// rising sorting order (farther first among equals), then the particles, all shaded by the live
// lights. Shapes are built from triangles and handed over in as few batches as the textures
// allow.
class WorldPainter {
  public:
    WorldPainter(SDL_Renderer* renderer, GeometryBatch& batch, SpriteTextures& sprites);

    // Draws nothing but black when there is no camera.
    void Draw(const std::vector<engine::Scene*>& scenes);

    // How many renderers and particle systems the last frame drew (the rest were out of view).
    int drawnLastFrame() const { return drawn_; }

    // A flat piece of the world in screen space: the screen point of its object and the screen
    // vectors of its local x and y axes, one local unit long.
    struct Basis {
        SDL_FPoint origin;
        SDL_FPoint ex;
        SDL_FPoint ey;
        SDL_FPoint At(float x, float y) const {
            return {origin.x + ex.x * x + ey.x * y, origin.y + ex.y * x + ey.y * y};
        }
    };

  private:
    struct Item {
        const engine::Renderer* renderer;
        int order;
        float depth;
    };

    void DrawSprite(const engine::SpriteRenderer& sprite);
    void DrawMesh(const engine::MeshRenderer& mesh);
    void DrawTrail(const engine::TrailRenderer& trail);
    void DrawParticles(const engine::ParticleSystem& particles);

    void DrawCharacter(const engine::MeshRenderer& mesh, const Basis& basis);
    void DrawGoal(const engine::MeshRenderer& mesh, const Basis& basis);
    void DrawBall(const engine::MeshRenderer& mesh, const Basis& basis);
    void DrawCrowd(const engine::MeshRenderer& mesh);

    // The object's frame on screen; the extent scales its local units.
    Basis BasisOf(const engine::Renderer& renderer, float extentX, float extentY) const;
    SDL_FPoint ToScreen(engine::Vector3 world) const;
    // Screen pixels per world unit at the depth of a point.
    float PixelsPerUnit(engine::Vector3 world) const;
    SDL_Color Shade(engine::Color color) const;
    SDL_Color MaterialColor(const engine::MeshRenderer& mesh, std::size_t index,
                            engine::Color fallback) const;

    void Ellipse(const Basis& basis, float cx, float cy, float rx, float ry, SDL_Color color);
    void RingShape(const Basis& basis, float inner, float outer, SDL_Color color);
    void Box(const Basis& basis, float x0, float y0, float x1, float y1, SDL_Color color);
    // A textured quad over the local box, tiled as the material asks.
    void TexturedBox(const Basis& basis, float x0, float y0, float x1, float y1,
                     SDL_Texture* texture, bool opaque, SDL_Color color,
                     const engine::Material* material, bool flipX, bool flipY);
    int Segments(const Basis& basis, float radius) const;

    SDL_Renderer* renderer_;
    GeometryBatch& batch_;
    SpriteTextures& sprites_;
    const engine::Camera* camera_ = nullptr;
    engine::Color light_ = engine::Color::White();
    std::vector<Item> items_;
    std::vector<SDL_FPoint> points_;
    int drawn_ = 0;
};

}  // namespace frontend
