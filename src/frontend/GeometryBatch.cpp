#include "frontend/GeometryBatch.hpp"

namespace frontend {

namespace {

SDL_Vertex VertexIn(SDL_FPoint p, SDL_Color color, const engine::Rect& uvBox) {
    const float u = uvBox.width != 0.0F ? (p.x - uvBox.x) / uvBox.width : 0.0F;
    const float v = uvBox.height != 0.0F ? (p.y - uvBox.y) / uvBox.height : 0.0F;
    return SDL_Vertex{p, color, SDL_FPoint{u, v}};
}

}  // namespace

void GeometryBatch::Use(SDL_Texture* texture) {
    if (texture != texture_) {
        Flush();
        texture_ = texture;
    }
}

void GeometryBatch::AddFan(SDL_FPoint centre, std::span<const SDL_FPoint> points, bool closed,
                           SDL_Color color, const engine::Rect& uvBox) {
    if (points.size() < 2) {
        return;
    }
    const int first = static_cast<int>(vertices_.size());
    vertices_.push_back(VertexIn(centre, color, uvBox));
    for (const SDL_FPoint& p : points) {
        vertices_.push_back(VertexIn(p, color, uvBox));
    }
    const int count = static_cast<int>(points.size());
    const int edges = closed ? count : count - 1;
    for (int i = 0; i < edges; ++i) {
        indices_.insert(indices_.end(), {first, first + 1 + i, first + 1 + (i + 1) % count});
    }
}

void GeometryBatch::AddPolygon(std::span<const SDL_Vertex> vertices) {
    if (vertices.size() < 3) {
        return;
    }
    const int first = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    for (int i = 1; i + 1 < static_cast<int>(vertices.size()); ++i) {
        indices_.insert(indices_.end(), {first, first + i, first + i + 1});
    }
}

void GeometryBatch::AddClosedFan(std::span<const SDL_Vertex> vertices) {
    if (vertices.size() < 3) {
        return;
    }
    const int first = static_cast<int>(vertices_.size());
    const int rim = static_cast<int>(vertices.size()) - 1;
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    for (int i = 0; i < rim; ++i) {
        indices_.insert(indices_.end(), {first, first + 1 + i, first + 1 + (i + 1) % rim});
    }
}

void GeometryBatch::AddTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
    const int first = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), {a, b, c});
    indices_.insert(indices_.end(), {first, first + 1, first + 2});
}

void GeometryBatch::AddQuad(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c,
                            const SDL_Vertex& d) {
    const int first = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), {a, b, c, d});
    indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void GeometryBatch::Flush() {
    if (!indices_.empty()) {
        // Flat colour blends by the renderer's draw mode; textures by their own.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(renderer_, texture_, vertices_.data(),
                           static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size()));
    }
    vertices_.clear();
    indices_.clear();
}

}  // namespace frontend
