/*
 * Reads or replaces the first of a shape's materials, and sizes the bounding sphere that decides
 * whether the main camera sees it.
 */
#include "engine/render/MeshRenderer.hpp"

#include <cmath>

#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"

namespace engine {

std::shared_ptr<Material> MeshRenderer::material() const {
    return materials.empty() ? nullptr : materials.front();
}

void MeshRenderer::SetMaterial(std::shared_ptr<Material> material) {
    if (materials.empty()) {
        materials.push_back(std::move(material));
    } else {
        materials.front() = std::move(material);
    }
}

float MeshRenderer::boundsRadius() const {
    if (mesh == Mesh::Crowd) {
        // Half the block's diagonal: it is long and narrow, not round.
        const Vector3 s = transform().lossyScale();
        // A block scaled 8 by 6 gets a radius of 5; the `radius` field plays no part here.
        return 0.5F * std::hypot(s.x, s.y);
    }
    return radius * LargestScale();
}

}  // namespace engine
