#pragma once

#include <memory>
#include <vector>

#include "engine/render/Material.hpp"
#include "engine/render/Renderer.hpp"

namespace engine {

// A solid shape of the scene, drawn by the front-end from its kind, seen from above, in its
// materials (the first is the main surface: a kit, the ball's leather). The shapes are the
// game's own few: there is no mesh loading.
class MeshRenderer : public Renderer {
  public:
    enum class Mesh {
        Quad,       // a flat square of side 1 (the grass, a backdrop)
        Disc,       // a flat circle of diameter 1
        Ring,       // a flat ring of outer diameter 1
        Ball,       // a ball of diameter 1
        Character,  // a footballer one unit tall, posed by the animator on its object
        Goal,       // a goal frame one unit wide
        Arrow,      // a flat arrow pointing along +y
        // A block of the stands, a square of side 1 shown from the first material's picture:
        // the frames of the block one above the other, each of the block's shape (the object's
        // scale), its crowd seated in the first and on its feet waving in the others, which
        // follow one another while the animator on the object plays.
        Crowd,
    };

    Mesh mesh = Mesh::Quad;
    std::vector<std::shared_ptr<Material>> materials;
    // Of the shape before the object's scale.
    float radius = 0.5F;
    // Degrees a character is turned about its upright axis away from facing the viewer, as a
    // character on a menu is turned by hand; 180 shows its back.
    float yaw = 0.0F;

    // The first material, or nullptr.
    std::shared_ptr<Material> material() const;
    // Replaces the first material (adds it when there is none).
    void SetMaterial(std::shared_ptr<Material> material);

    float boundsRadius() const override;
};

}  // namespace engine
