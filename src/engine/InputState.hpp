#pragma once

#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// What the player is doing this frame, filled by the window front-end or by the automation
// driver before the frame runs: named axes ("Horizontal", "Vertical" of the stick, -1 to 1),
// the number of fingers on the screen, held keys and the text typed this frame.
class InputState {
  public:
    void SetAxis(std::string_view axis, float value);
    float GetAxis(std::string_view axis) const;

    void SetTouchCount(int count) { touchCount_ = count < 0 ? 0 : count; }
    int touchCount() const { return touchCount_; }

    // Key names are the ones players read on the keys: "Space", "W", "Left", "Escape", "F11".
    void SetKey(const std::string& key, bool down);
    bool GetKey(const std::string& key) const { return held_.contains(key); }
    bool GetKeyDown(const std::string& key) const { return pressed_.contains(key); }
    bool GetKeyUp(const std::string& key) const { return released_.contains(key); }
    // Some key went down this frame: most frames none does.
    bool AnyKeyDown() const { return !pressed_.empty(); }
    // The last key pressed this frame as it is on the keyboard, before the player's own key
    // choices turn it into the key the game reads; empty when none was.
    void SetPhysicalKeyDown(const std::string& key) { physicalKeyDown_ = key; }
    const std::string& physicalKeyDown() const { return physicalKeyDown_; }

    // Whether the player plays by touch or with the mouse, so that the on-screen stick and the
    // touch hints are worth showing, rather than with the keys or a pad.
    void SetPlaysByTouch(bool touch) { playsByTouch_ = touch; }
    bool playsByTouch() const { return playsByTouch_; }

    void AddText(const std::string& utf8) { text_ += utf8; }
    const std::string& text() const { return text_; }

    // Forgets what happened only in this frame: key edges and typed text.
    void EndFrame();

  private:
    // A game has a couple of axes, set and read every frame: a short list beats a map.
    std::vector<std::pair<std::string, float>> axes_;
    int touchCount_ = 0;
    bool playsByTouch_ = true;
    std::set<std::string> held_;
    std::set<std::string> pressed_;
    std::set<std::string> released_;
    std::string text_;
    std::string physicalKeyDown_;
};

}  // namespace engine
