/*
 * Keeps the carousel, the saved player number and the info balloon in step. Each opening waits for
 * the frame to end, refreshes the locks and restores the saved choice; a timer then repeats the
 * refresh. SelectionChanged relies on the isUnblocked flags that SetPlayersStatus leaves in the
 * items, so the status has to come first. Pages and currentSelected count from 0, the saved number
 * from 1.
 */
#include "profile/PlayerSelectionManager.hpp"

#include <algorithm>
#include <string>

#include "engine/GameObject.hpp"
#include "engine/LocalDateTime.hpp"
#include "engine/Prefs.hpp"
#include "engine/ui/Carousel.hpp"
#include "engine/ui/Label.hpp"
#include "profile/PlayerInfoBalloon.hpp"
#include "profile/PlayerSelectionItem.hpp"
#include "profile/PrefsKeys.hpp"
#include "shell/AnalyticsZun.hpp"
#include "shell/I18NDictionary.hpp"

namespace profile {

using engine::Prefs;

void PlayerSelectionManager::Awake() {
    instance = this;
}

void PlayerSelectionManager::OnDestroy() {
    // Another manager may have taken the slot in its own Awake; its pointer must survive this
    // one's destruction.
    if (instance == this) {
        instance = nullptr;
    }
}

// The panel is opened and closed again and again, and its routines end each time it closes; each
// opening starts them afresh.
void PlayerSelectionManager::OnEnable() {
    StartCoroutine(Init());
    StartCoroutine(TimerRoutine());
}

engine::Routine PlayerSelectionManager::Init() {
    co_await engine::WaitForEndOfFrame{};
    // A saved 4 means page 3. A value of 0 or less gives page 0, and one past the last player is
    // held to the last page.
    const int stored = std::max(0, Prefs::GetInt(PrefsKeys::kPlayerNumber) - 1);
    const int last = std::max(0, static_cast<int>(items.size()) - 1);
    const int page = std::min(stored, last);
    if (scroll != nullptr) {
        scroll->GoToPage(page, false);
    }
    SetPlayersStatus();
    SelectionChanged(page);
}

engine::Routine PlayerSelectionManager::TimerRoutine() {
    while (true) {
        // Waits first, since Init makes the first refresh itself.
        co_await engine::WaitForSeconds{kTimerSeconds};
        SetPlayersStatus();
    }
}

void PlayerSelectionManager::SetPlayersStatus() {
    const engine::LocalDateTime now = engine::LocalDateTime::Now();
    auto registered = engine::LocalDateTime::Parse(Prefs::GetString(PrefsKeys::kRegisterDate));
    // A profile without a readable moment of registration starts its clock now.
    if (!registered) {
        Prefs::SetString(PrefsKeys::kRegisterDate, now.ToText());
        registered = now;
    }
    // Zero for a clock started just now, which unlocks only players whose hours are 0.
    const engine::TimeSpan elapsed = now - *registered;
    int unlocked = 0;
    for (std::size_t k = 0; k < items.size(); ++k) {
        if (items[k]->SetTimer(elapsed)) {
            // Called for each unlocked player at every refresh, not just when the lock opens.
            shell::AnalyticsZun::Event_Unlock_Player(static_cast<int>(k) + 1);
            ++unlocked;
        }
    }
    SetUnlockedText(unlocked);
}

void PlayerSelectionManager::SetUnlockedText(int unlocked) {
    if (unlockedText != nullptr) {
        unlockedText->text = shell::I18NDictionary::Get("unlocked").value_or("unlocked") + " " +
                             std::to_string(unlocked) + "/" + std::to_string(items.size());
    }
}

// With player 2 chosen, moving to locked page 5 first deselects every card, then marks card 2
// again and saves number 3. Moving to an unlocked page 5 makes currentSelected 5 and saves 6.
void PlayerSelectionManager::SelectionChanged(int i) {
    for (std::size_t k = 0; k < items.size(); ++k) {
        const bool chosen = static_cast<int>(k) == i && items[k]->isUnblocked;
        if (chosen) {
            currentSelected = i;
        }
        items[k]->SetSelected(chosen);
    }
    // Moving onto a locked player keeps the previous choice.
    if (currentSelected >= 0 && static_cast<std::size_t>(currentSelected) < items.size()) {
        items[static_cast<std::size_t>(currentSelected)]->SetSelected(true);
    }
    Prefs::SetInt(PrefsKeys::kPlayerNumber, currentSelected + 1);
    OpenInfoBalloon();
}

void PlayerSelectionManager::OnPlayerPressed(const PlayerSelectionItem& pressed) {
    // Cards are matched by address. One that is not in the list cannot be scrolled to and just
    // toggles the balloon, as happens without a carousel.
    const auto found = std::find(items.begin(), items.end(), &pressed);
    const int index = static_cast<int>(found - items.begin());
    if (scroll != nullptr && found != items.end() && index != scroll->page()) {
        // The carousel reports the new page, which opens the balloon on that player.
        scroll->GoToPage(index);
        return;
    }
    if (infoBalloon != nullptr && infoBalloon->gameObject().activeSelf()) {
        CloseInfoBalloon();
    } else {
        OpenInfoBalloon();
    }
}

void PlayerSelectionManager::OpenInfoBalloon() {
    if (infoBalloon == nullptr) {
        return;
    }
    infoBalloon->gameObject().SetActive(true);
    // Follows the page in view rather than the choice, so a locked player's balloon can be read
    // too.
    const int page = scroll != nullptr ? scroll->page() : currentSelected;
    if (page >= 0 && static_cast<std::size_t>(page) < items.size()) {
        const PlayerSelectionItem& item = *items[static_cast<std::size_t>(page)];
        infoBalloon->Init(page + 1, item.playerName != nullptr ? item.playerName->text : "");
    }
}

void PlayerSelectionManager::CloseInfoBalloon() {
    if (infoBalloon != nullptr) {
        infoBalloon->gameObject().SetActive(false);
    }
}

}  // namespace profile
