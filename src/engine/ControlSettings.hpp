#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

// How the player set up the controls in the settings, kept in the saved game: the keys of the
// actions the match is played with, the window filling the screen or not, and the gamepad
// stick's dead zone. The game itself always reads the actions under their default key names
// ("Space" shoots); a remapped key stands in for its action's default, and a default key whose
// action moved elsewhere does nothing. The arrow keys always run too.
class ControlSettings {
  public:
    enum class Action { Up, Down, Left, Right, Shoot, Skill, SecondSkill };
    static constexpr std::array<Action, 7> kActions = {
        Action::Up,    Action::Down,  Action::Left,       Action::Right,
        Action::Shoot, Action::Skill, Action::SecondSkill};
    static constexpr float kDefaultDeadZone = 0.2F;
    static constexpr int kDeadZoneStepPercent = 5;
    static constexpr int kDeadZoneMinPercent = 5;
    static constexpr int kDeadZoneMaxPercent = 50;

    ControlSettings() = delete;

    // The key the game reads for the action, as players read it on the keys ("Space", "Q").
    static const char* DefaultKey(Action action);
    // The name of the action in the settings ("Shoot").
    static const char* Name(Action action);
    // The key the player presses for the action.
    static std::string Key(Action action);
    // Gives the action a key; an action that had it takes the action's old key instead.
    static void Bind(Action action, const std::string& key);
    // Whether a key may be given to an action: Escape cancels the choice and F11 is the
    // fullscreen key, so neither can.
    static bool Bindable(const std::string& key);
    // The key the game reads for a key pressed on the keyboard: the action's default key for a
    // bound key, nothing for a default key whose action moved, the key itself otherwise.
    static std::optional<std::string> Translate(const std::string& pressed);

    // Missing: the window starts as the settings file says.
    static std::optional<bool> Fullscreen();
    static void SetFullscreen(bool fullscreen);

    // 0.05 to 0.5 of the stick's travel.
    static float DeadZone();
    static int DeadZonePercent();
    static void SetDeadZonePercent(int percent);

    // Grows with every change, so that the window and the pads learn of one without reading the
    // saved game every frame.
    static std::uint64_t revision();

  private:
    static const char* PrefKey(Action action);
};

}  // namespace engine
