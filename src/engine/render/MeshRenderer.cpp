/*
 * Treats the front of the material list as the main surface and bounds the shape by its radius
 * times the object's largest scale.
 */
#include "engine/render/MeshRenderer.hpp"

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
    return radius * LargestScale();
}

}  // namespace engine
