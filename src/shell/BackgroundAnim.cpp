#include "shell/BackgroundAnim.hpp"

#include <cmath>

#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/ui/Image.hpp"

namespace shell {

void BackgroundAnim::OnEnable() {
    if (const auto* renderer = gameObject().GetComponent<engine::MeshRenderer>()) {
        material_ = renderer->material();
    } else if (const auto* image = gameObject().GetComponent<engine::Image>()) {
        material_ = image->material;
    }
}

void BackgroundAnim::Update() {
    if (material_ == nullptr) {
        return;
    }
    // The picture repeats, so its offset is kept within one height: a screen left open for
    // hours scrolls as smoothly as in its first minute.
    float& y = material_->textureOffset.y;
    y = std::fmod(y + velocity * engine::Time::deltaTime(), 1.0F);
}

}  // namespace shell
