/*
 * Turns shapes into vertices and triangle indices and sends them to SDL together. Use picks the
 * texture, the Add methods append to two shared vectors, and Flush draws what they hold and
 * empties them, so shapes come out in the order they were added. On a software renderer AddQuad
 * first tries a direct rectangle draw, which flushes beforehand to keep that order. The last
 * shapes added wait in the vectors until Flush is called.
 */
#include "frontend/GeometryBatch.hpp"

#include <algorithm>
#include <cmath>

namespace frontend {

namespace {

// Maps a point's place inside uvBox to texture coordinates: with x 100 and width 50, a point at
// 125 gets u 0.5. A box without width or height gives 0 instead of a division by zero.
SDL_Vertex VertexIn(SDL_FPoint p, SDL_Color color, const engine::Rect& uvBox) {
    const float u = uvBox.width != 0.0F ? (p.x - uvBox.x) / uvBox.width : 0.0F;
    const float v = uvBox.height != 0.0F ? (p.y - uvBox.y) / uvBox.height : 0.0F;
    return SDL_Vertex{p, color, SDL_FPoint{u, v}};
}

}  // namespace

GeometryBatch::GeometryBatch(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info{};
    software_ =
        SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void GeometryBatch::Use(SDL_Texture* texture, bool opaque) {
    // Without a texture the flag means nothing, so it is dropped here and cannot force a needless
    // flush between two flat shapes.
    opaque = opaque && texture != nullptr;
    if (texture != texture_ || opaque != opaque_) {
        Flush();
        texture_ = texture;
        opaque_ = opaque;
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
    // An open fan has one triangle fewer than it has points. With four points and first 0, a
    // closed fan ends with {0, 4, 1}, where the modulo wraps back to the first point; an open one
    // stops at {0, 3, 4}.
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
    // With first 0, five vertices give {0, 1, 2}, {0, 2, 3} and {0, 3, 4}.
    for (int i = 1; i + 1 < static_cast<int>(vertices.size()); ++i) {
        indices_.insert(indices_.end(), {first, first + i, first + i + 1});
    }
}

void GeometryBatch::AddClosedFan(std::span<const SDL_Vertex> vertices) {
    if (vertices.size() < 3) {
        return;
    }
    const int first = static_cast<int>(vertices_.size());
    // The centre is not part of the rim, so five vertices have a rim of four and, with first 0,
    // the last triangle is {0, 4, 1}.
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
    // SDL's software renderer fills triangles a pixel at a time, several times slower than it
    // fills or copies rectangles; a quad that is an upright rectangle takes the fast way.
    if (software_ && DrawAsRectangle({a, b, c, d})) {
        return;
    }
    const int first = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), {a, b, c, d});
    indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

// Snaps the corners to device pixels, then checks the colours, the corners and the texture
// coordinates. These checks come before the Flush, so a refused quad leaves the batch as it was
// and AddQuad can still add it as triangles.
bool GeometryBatch::DrawAsRectangle(const std::array<SDL_Vertex, 4>& quad) {
    float sx = 1.0F;
    float sy = 1.0F;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    std::array<SDL_FPoint, 4> at{};
    for (std::size_t i = 0; i < quad.size(); ++i) {
        // At scale 1.5 an x of 10.1 is 15.15 device pixels, which rounds to 15 and comes back as
        // 10.
        at[i] = {std::round(quad[i].position.x * sx) / sx,
                 std::round(quad[i].position.y * sy) / sy};
        const SDL_Color& c = quad[i].color;
        const SDL_Color& first = quad[0].color;
        if (c.r != first.r || c.g != first.g || c.b != first.b || c.a != first.a) {
            return false;
        }
    }
    const float left = std::min({at[0].x, at[1].x, at[2].x, at[3].x});
    const float right = std::max({at[0].x, at[1].x, at[2].x, at[3].x});
    const float top = std::min({at[0].y, at[1].y, at[2].y, at[3].y});
    const float bottom = std::max({at[0].y, at[1].y, at[2].y, at[3].y});
    // Each corner must stand on the box's corners, and the texture must run along its sides:
    // u changes with x only, v with y only.
    float uLeft = 0.0F;
    float uRight = 0.0F;
    float vTop = 0.0F;
    float vBottom = 0.0F;
    int corners = 0;
    for (std::size_t i = 0; i < quad.size(); ++i) {
        const bool onLeft = at[i].x == left;
        const bool onTop = at[i].y == top;
        if ((!onLeft && at[i].x != right) || (!onTop && at[i].y != bottom)) {
            return false;
        }
        // Each corner has its own bit: 1 top left, 2 top right, 4 bottom left, 8 bottom right. Two
        // vertices on the same corner leave a bit unset, so only four different corners reach
        // 0b1111 below.
        corners |= (onLeft ? 1 : 2) << (onTop ? 0 : 2);
        const SDL_FPoint uv = quad[i].tex_coord;
        (onLeft ? uLeft : uRight) = uv.x;
        (onTop ? vTop : vBottom) = uv.y;
    }
    // The loop above kept the last coordinate seen on each side; this one makes sure that both
    // corners of a side agree with it. Flat colour has no use for the coordinates.
    for (std::size_t i = 0; i < quad.size() && texture_ != nullptr; ++i) {
        const bool onLeft = at[i].x == left;
        const bool onTop = at[i].y == top;
        if (quad[i].tex_coord.x != (onLeft ? uLeft : uRight) ||
            quad[i].tex_coord.y != (onTop ? vTop : vBottom)) {
            return false;
        }
    }
    if (corners != 0b1111 || right <= left || bottom <= top) {
        return false;
    }
    Flush();
    const SDL_Color color = quad[0].color;
    const SDL_FRect dest{left, top, right - left, bottom - top};
    if (texture_ == nullptr) {
        SDL_SetRenderDrawBlendMode(renderer_,
                                   color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
        SDL_RenderFillRectF(renderer_, &dest);
        return true;
    }
    int width = 0;
    int height = 0;
    SDL_QueryTexture(texture_, nullptr, nullptr, &width, &height);
    const float u0 = std::min(uLeft, uRight) * static_cast<float>(width);
    const float u1 = std::max(uLeft, uRight) * static_cast<float>(width);
    const float v0 = std::min(vTop, vBottom) * static_cast<float>(height);
    const float v1 = std::max(vTop, vBottom) * static_cast<float>(height);
    // Starts on a whole texel and takes at least one, as a source without area would copy nothing.
    // From u0 10.5 to u1 20.5 it takes x 10 and width 11.
    const SDL_Rect source{static_cast<int>(std::floor(u0)), static_cast<int>(std::floor(v0)),
                          std::max(1, static_cast<int>(std::lround(u1 - std::floor(u0)))),
                          std::max(1, static_cast<int>(std::lround(v1 - std::floor(v0))))};
    const int flip =
        (uLeft > uRight ? SDL_FLIP_HORIZONTAL : 0) | (vTop > vBottom ? SDL_FLIP_VERTICAL : 0);
    SDL_SetTextureBlendMode(texture_, opaque_ ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture_, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture_, color.a);
    SDL_RenderCopyExF(renderer_, texture_, &source, &dest, 0.0, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
    // The tint is stored on the texture itself, so it goes back to neutral before the texture is
    // used elsewhere.
    SDL_SetTextureColorMod(texture_, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture_, 255);
    return true;
}

void GeometryBatch::Flush() {
    if (!indices_.empty()) {
        if (software_) {
            float sx = 1.0F;
            float sy = 1.0F;
            SDL_RenderGetScale(renderer_, &sx, &sy);
            for (SDL_Vertex& v : vertices_) {
                v.position.x = std::round(v.position.x * sx) / sx;
                v.position.y = std::round(v.position.y * sy) / sy;
            }
        }
        // Flat colour blends by the renderer's draw mode; textures by their own.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        if (texture_ != nullptr) {
            SDL_SetTextureBlendMode(texture_, opaque_ ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        }
        SDL_RenderGeometry(renderer_, texture_, vertices_.data(),
                           static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size()));
    }
    // The texture and its flag stay set, so shapes added next go on with the same texture.
    vertices_.clear();
    indices_.clear();
}

}  // namespace frontend
