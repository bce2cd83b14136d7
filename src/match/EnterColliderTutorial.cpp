/*
 * Stops the user's player at a spot of the tutorial and moves the help on, once, with yaTocado as
 * the latch.
 */
#include "match/EnterColliderTutorial.hpp"

#include "engine/GameObject.hpp"
#include "match/GameManager.hpp"
#include "match/PlayerMovement.hpp"

namespace match {

void EnterColliderTutorial::OnTriggerEnter(sim::SimBehaviour& other) {
    GameManager* manager = GameManager::instance;
    if (other.Name() != kPlayerName || manager == nullptr || !manager->isTutorial || yaTocado) {
        return;
    }
    yaTocado = true;
    if (marker != nullptr) {
        marker->SetActive(false);
    }
    // The object was matched by name, so the cast can still fail; the help text advances either
    // way.
    if (auto* player = dynamic_cast<PlayerMovement*>(&other)) {
        player->canMove = false;
    }
    manager->ActivaAdvance2();
}

void EnterColliderTutorial::Start() {
    if (marker != nullptr) {
        marker->SetActive(GameManager::instance != nullptr && GameManager::instance->isTutorial &&
                          !yaTocado);
    }
}

}  // namespace match
