#pragma once

#include <memory>
#include <string>

#include "engine/Color.hpp"
#include "engine/Sprite.hpp"

namespace engine {
class Image;
}

namespace profile {

// A picture the game draws for a prize or an item: a tile of one colour with a glyph over it
// (a figure, a star, a note), or a drawn picture such as a shirt. It is shown on an Image whose
// child label "Simbolo" carries the glyph.
struct Simbolo {
    engine::Color color;
    std::string glyph;
    std::shared_ptr<const engine::Sprite> sprite;

    void ShowOn(engine::Image& picture) const;
};

}  // namespace profile
