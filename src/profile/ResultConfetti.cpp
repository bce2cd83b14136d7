#include "profile/ResultConfetti.hpp"

#include <cmath>

#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/ui/UiRect.hpp"

namespace profile {

// Moves each child by an amount scaled with the frame time, so the speed does not depend on the
// frame rate. Positions are kept in the children's own rects; y grows downwards.
void ResultConfetti::Update() {
    const auto* area = gameObject().GetComponent<engine::UiRect>();
    if (area == nullptr) {
        return;
    }
    const float height = area->sizeDelta.y;
    const float width = area->sizeDelta.x;
    const float seconds = engine::Time::deltaTime();
    const float now = engine::Time::time();
    int index = 0;
    for (const auto& piece : gameObject().children()) {
        auto* rect = piece->GetComponent<engine::UiRect>();
        if (rect == nullptr) {
            continue;
        }
        // Every piece keeps a pace and a phase of its own, from its place in the list.
        const float pace = 1.0F + std::fmod(static_cast<float>(index) * 0.618034F, 1.0F);
        const float phase = static_cast<float>(index) * 1.7F;
        ++index;
        engine::Vector2 at = rect->anchoredPosition;
        at.y += fallSpeed * pace * seconds;
        // The sine is a speed, not an offset: up to 30 pixels a second, which swings a piece about
        // 15 pixels to each side.
        at.x += std::sin(now * 2.0F + phase) * 30.0F * seconds;
        // A piece 20 high in an area of 600 wraps past 620: 621 becomes -19, just above the top
        // edge.
        if (at.y > height + rect->sizeDelta.y) {
            at.y -= height + 2.0F * rect->sizeDelta.y;
        }
        // Adding the width first brings a piece that swayed past the left edge back in on the
        // right.
        at.x = std::fmod(at.x + width, width);
        rect->anchoredPosition = at;
    }
}

}  // namespace profile
