/*
 * Measures the row of shown children first, then places them from left to right.
 */
#include "engine/ui/HorizontalLayout.hpp"

#include <vector>

#include "engine/GameObject.hpp"
#include "engine/ui/UiRect.hpp"

namespace engine {

void HorizontalLayout::LateUpdate() {
    Arrange();
}

void HorizontalLayout::Arrange() {
    const auto* own = gameObject().GetComponent<UiRect>();
    if (own == nullptr) {
        return;
    }
    std::vector<UiRect*> shown;
    float total = 0.0F;
    for (const auto& child : gameObject().children()) {
        if (auto* rect = child->GetComponent<UiRect>(); rect != nullptr && child->activeSelf()) {
            total += (shown.empty() ? 0.0F : spacing) + rect->sizeDelta.x;
            shown.push_back(rect);
        }
    }
    const Vector2 size = own->sizeDelta;
    // Three children 100 wide with gaps of 20 total 340; in an element 500 wide, left is 80 and
    // the centres fall at 130, 250 and 370. A row that is too wide overhangs both sides equally.
    float left = (size.x - total) / 2.0F;
    for (UiRect* rect : shown) {
        const Vector2 childSize = rect->sizeDelta;
        rect->Place({left + childSize.x / 2.0F, size.y / 2.0F}, childSize);
        left += childSize.x + spacing;
    }
}

}  // namespace engine
