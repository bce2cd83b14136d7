/*
 * Moves a reel's strip one screen per call; with 3 screens the positions run 0, 1, 2, 0.
 */
#include "profile/SlotReel.hpp"

#include "engine/ui/UiRect.hpp"

namespace profile {

void SlotReel::Advance() {
    // The test avoids a remainder by zero.
    currentScreen = screenCount > 0 ? (currentScreen + 1) % screenCount : 0;
    if (strip != nullptr) {
        strip->anchoredPosition.y = -step * static_cast<float>(currentScreen);
    }
}

}  // namespace profile
