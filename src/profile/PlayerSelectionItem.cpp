/*
 * Draws one carousel card and works out its lock from the time since registration.
 */
#include "profile/PlayerSelectionItem.hpp"

#include <string>

#include "engine/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "profile/PlayerSelectionManager.hpp"

namespace profile {

void PlayerSelectionItem::SetSelected(bool selected) {
    if (avatar != nullptr) {
        avatar->sprite = selected ? activeSprite : inactiveSprite;
    }
    if (border != nullptr) {
        border->color = selected ? activeBorder : inactiveBorder;
    }
}

bool PlayerSelectionItem::SetTimer(engine::TimeSpan elapsed) {
    // The hours part restarts each day, so whole days are added: 1 day and 5 hours make 29.
    const std::int64_t hours = elapsed.hours() + 24 * elapsed.days();
    isUnblocked = hours >= hoursToUnblock;
    for (engine::Label* label : {timer, timerLabel}) {
        if (label != nullptr) {
            label->gameObject().SetActive(!isUnblocked);
        }
    }
    if (!isUnblocked && timer != nullptr) {
        // The hour already begun is taken off and shown as minutes: 24 hours to unlock with 5 h 20
        // min elapsed gives 24 - 5 - 1 = 18h and 60 - 20 = 40m.
        timer->text = std::to_string(hoursToUnblock - hours - 1) + "h " +
                      std::to_string(60 - elapsed.minutes()) + "m";
    }
    return isUnblocked;
}

void PlayerSelectionItem::PlayerPressed() {
    if (PlayerSelectionManager::instance != nullptr) {
        PlayerSelectionManager::instance->OnPlayerPressed(*this);
    }
}

}  // namespace profile
