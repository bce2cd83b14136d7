#pragma once

#include <SDL_render.h>

#include <array>
#include <span>
#include <vector>

#include "engine/ui/Rect.hpp"

namespace frontend {

// Collects triangles that share one texture (or none) and hands them to the renderer in one
// call, so that a pitch full of discs, rings and trails costs a handful of draw calls.
class GeometryBatch {
  public:
    explicit GeometryBatch(SDL_Renderer* renderer);
    GeometryBatch(const GeometryBatch&) = delete;
    GeometryBatch& operator=(const GeometryBatch&) = delete;

    // Draws what was collected when the texture changes; nullptr for flat colour. An opaque
    // texture drawn without transparency is copied without blending, which the software
    // renderer does several times faster.
    void Use(SDL_Texture* texture, bool opaque = false);
    // A fan from the centre over the points, closed back to the first when asked. Texture
    // coordinates map uvBox onto the whole texture.
    void AddFan(SDL_FPoint centre, std::span<const SDL_FPoint> points, bool closed, SDL_Color color,
                const engine::Rect& uvBox);
    // A convex polygon given round its edge, as a fan from its first vertex.
    void AddPolygon(std::span<const SDL_Vertex> vertices);
    // A fan from vertices[0] over the rest, closed back to vertices[1].
    void AddClosedFan(std::span<const SDL_Vertex> vertices);
    void AddTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c);
    // a, b, c, d in order round the quad.
    void AddQuad(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c,
                 const SDL_Vertex& d);
    void Flush();

    std::size_t pendingVertices() const { return vertices_.size(); }

  private:
    // Draws an upright rectangle of one colour with the renderer's rectangle fill or copy;
    // false, having drawn nothing, for any other quad.
    bool DrawAsRectangle(const std::array<SDL_Vertex, 4>& quad);

    SDL_Renderer* renderer_;
    // SDL's software rasteriser leaves gaps between triangles that share an edge off the pixel
    // grid, so for it every vertex is put on a whole device pixel (where it would draw anyway).
    bool software_ = false;
    SDL_Texture* texture_ = nullptr;
    bool opaque_ = false;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace frontend
