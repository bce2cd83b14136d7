/*
 * Bounds a sprite by half its diagonal, so any rotation fits.
 */
#include "engine/render/SpriteRenderer.hpp"

namespace engine {

float SpriteRenderer::boundsRadius() const {
    return size.magnitude() / 2.0F * LargestScale();
}

}  // namespace engine
