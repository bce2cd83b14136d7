/*
 * Shows a Simbolo on an Image: a sprite replaces the tile colour, and the glyph goes to the child
 * label if there is one.
 */
#include "profile/Simbolo.hpp"

#include "engine/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"

namespace profile {

void Simbolo::ShowOn(engine::Image& picture) const {
    picture.sprite = sprite;
    picture.preserveAspect = sprite != nullptr;
    // White leaves the sprite's own colours untinted.
    picture.color = sprite != nullptr ? engine::Color::White() : color;
    if (engine::GameObject* glyphObject = picture.gameObject().FindChild("Simbolo")) {
        if (auto* label = glyphObject->GetComponent<engine::Label>()) {
            label->text = glyph;
        }
    }
}

}  // namespace profile
