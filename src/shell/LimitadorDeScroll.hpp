#pragma once

#include <string_view>

#include "engine/Component.hpp"
#include "engine/Vector2.hpp"

namespace engine {
class Button;
class Carousel;
}  // namespace engine

namespace shell {

// The arrows and the left end of a horizontal list of pages. An arrow is greyed where there is
// nothing more that way: the left one until the first page has gone out of sight, the right
// one on the last page. And the list may not be scrolled back past a floor of its position.
class LimitadorDeScroll : public engine::Component {
  public:
    // The floors of the lists' horizontal positions, by the list's name.
    static constexpr std::string_view kHorizontalCamisetas = "HorizontalCamisetas";
    static constexpr float kFloorCamisetas = 0.15F;
    // Just above a half, as single precision holds it.
    static constexpr float kFloorOthers = 0.50000012F;

    engine::Button* flechaIzquierda = nullptr;
    engine::Button* flechaDerecha = nullptr;
    engine::Carousel* scroll = nullptr;
    // How many pages the list shows at once, the one it reports among them last. Our lists show
    // one page (or centre one card) at a time.
    int visibles = 1;

    // The page the list reports has changed.
    void LimitarScroll(int index);
    // The list has moved to this normalized position.
    void HaScrolleado(engine::Vector2 position);

    static float FloorFor(std::string_view list);
    // The floor this list keeps to. The fixed floors kept a list out of the blank room before
    // its first item in a layout that had such room; our lists rest their first page at the
    // left end, and a floor past that would put the first kits or dances out of reach, so the
    // floor stops where the first page rests.
    float Floor() const;

  protected:
    void Start() override;
};

}  // namespace shell
