#pragma once

#include <vector>

#include "engine/Component.hpp"
#include "engine/Routine.hpp"

namespace engine {
class Carousel;
class Label;
}  // namespace engine

namespace profile {

class PlayerInfoBalloon;
class PlayerSelectionItem;

// The player-selection carousel: players unlock one after another as the hours since
// registration pass; moving the carousel onto an unlocked player chooses it, and its number is
// kept in "player_number" (the face the user's player wears).
class PlayerSelectionManager : public engine::Component {
  public:
    static constexpr float kTimerSeconds = 10.0F;

    static inline PlayerSelectionManager* instance = nullptr;

    engine::Carousel* scroll = nullptr;
    // The carousel's players, in page order.
    std::vector<PlayerSelectionItem*> items;
    int currentSelected = 0;
    engine::Label* unlockedText = nullptr;
    PlayerInfoBalloon* infoBalloon = nullptr;

    engine::Routine Init();
    engine::Routine TimerRoutine();
    void SetPlayersStatus();
    void SetUnlockedText(int unlocked);
    void SelectionChanged(int i);
    // A card pressed beside the middle one brings its player to the middle (choosing it when
    // unlocked) with its balloon; the middle card opens or closes the balloon.
    void OnPlayerPressed(const PlayerSelectionItem& pressed);
    void OpenInfoBalloon();
    void CloseInfoBalloon();

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
};

}  // namespace profile
