#pragma once

#include <memory>
#include <string>

#include "engine/Color.hpp"
#include "engine/Sprite.hpp"
#include "engine/Vector2.hpp"

namespace engine {
class GameObject;
class Material;
class Scene;
class SpriteRenderer;
}  // namespace engine

// The small steps the match scene's builders put its world together with.
namespace scenes::parts {

// An object at a point of its parent, at a depth: smaller is nearer the camera.
engine::GameObject& Object(engine::Scene& scene, const std::string& name, engine::Vector2 at,
                           engine::GameObject* parent = nullptr, float z = 0.0F);
// A plain material of one colour.
std::shared_ptr<engine::Material> Paint(const std::string& name, engine::Color color);
// A flat picture (or, without one, a rectangle of the colour) on the object.
engine::SpriteRenderer& Flat(engine::GameObject& object,
                             std::shared_ptr<const engine::Sprite> sprite, engine::Color color,
                             engine::Vector2 size, int order);

}  // namespace scenes::parts
