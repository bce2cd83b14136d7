/*
 * Moves the list by kStep each frame from wherever it stands, so a drag is carried on from, not
 * undone.
 */
#include "shell/ScrollAutomatic.hpp"

#include "engine/ui/ScrollView.hpp"

namespace shell {

void ScrollAutomatic::Update() {
    if (scroll != nullptr) {
        scroll->SetHorizontalNormalizedPosition(scroll->horizontalNormalizedPosition() + kStep);
    }
}

}  // namespace shell
