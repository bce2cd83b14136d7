/*
 * Keeps a carousel's arrows and its left limit in step with its position: Start hooks two
 * listeners, one greying arrows on page changes, the other pushing the list back when it moves
 * past the floor.
 */
#include "shell/LimitadorDeScroll.hpp"

#include <algorithm>

#include "engine/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Carousel.hpp"

namespace shell {

float LimitadorDeScroll::FloorFor(std::string_view list) {
    return list == kHorizontalCamisetas ? kFloorCamisetas : kFloorOthers;
}

float LimitadorDeScroll::Floor() const {
    if (scroll == nullptr) {
        return 0.0F;
    }
    // The smaller value wins: a shirt list whose first page rests at 0 gets floor 0, not 0.15.
    return std::min(FloorFor(scroll->gameObject().name), scroll->PagePosition(0));
}

void LimitadorDeScroll::Start() {
    if (scroll == nullptr) {
        return;
    }
    // The arrows stay in their places, greyed where they lead nowhere.
    scroll->hideArrowsAtEnds = false;
    for (engine::Button* arrow : {flechaIzquierda, flechaDerecha}) {
        if (arrow != nullptr) {
            arrow->gameObject().SetActive(true);
        }
    }
    scroll->onPageChanged.AddListener([this](int index) { LimitarScroll(index); });
    scroll->onValueChanged.AddListener(
        [this](engine::Vector2 position) { HaScrolleado(position); });
    // Sets the arrows for the opening page, before any change is reported.
    LimitarScroll(scroll->page());
}

void LimitadorDeScroll::LimitarScroll(int index) {
    if (flechaIzquierda != nullptr) {
        // With visibles at 1 the arrow wakes at index 1; with 3, at index 3.
        flechaIzquierda->interactable = index > visibles - 1;
    }
    if (flechaDerecha != nullptr && scroll != nullptr) {
        flechaDerecha->interactable = index < scroll->pageCount() - 1;
    }
}

void LimitadorDeScroll::HaScrolleado(engine::Vector2 position) {
    const float floor = Floor();
    // The strict comparison leaves a list resting exactly on the floor alone, so the correction
    // does not repeat itself.
    if (scroll != nullptr && position.x < floor) {
        scroll->SetHorizontalNormalizedPosition(floor);
    }
}

}  // namespace shell
