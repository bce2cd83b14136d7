/*
 * Small builders that create an object, a material or a picture, set its fields and hand it back
 * for further changes.
 */
#include "scenes/WorldParts.hpp"

#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace scenes::parts {

engine::GameObject& Object(engine::Scene& scene, const std::string& name, engine::Vector2 at,
                           engine::GameObject* parent, float z) {
    engine::GameObject& object = scene.CreateObject(name, parent);
    // The point is relative to the parent when there is one, so the object follows it.
    object.transform().localPosition = {at.x, at.y, z};
    return object;
}

std::shared_ptr<engine::Material> Paint(const std::string& name, engine::Color color) {
    // Each call makes a new material, so changing one never recolours an object painted by another
    // call.
    auto material = std::make_shared<engine::Material>();
    material->name = name;
    material->color = color;
    return material;
}

engine::SpriteRenderer& Flat(engine::GameObject& object,
                             std::shared_ptr<const engine::Sprite> sprite, engine::Color color,
                             engine::Vector2 size, int order) {
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = std::move(sprite);
    renderer.color = color;
    renderer.size = size;
    renderer.sortingOrder = order;
    return renderer;
}

}  // namespace scenes::parts
