#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Vector2.hpp"
#include "engine/ui/PointerEvent.hpp"

namespace engine {

class Button;
class Canvas;
class Component;
class DragHandler;
class Engine;
class GameObject;
class InputField;
class InputState;

// Turns fingers and typing into what the interface does with them, the same way for the window
// front-end and for the automation driver. Positions are canvas pixels (1280x720, y down). A
// finger goes to the topmost element that takes touches under it (canvases by sortingOrder,
// later siblings over earlier ones, nothing inside an inactive object or a group that does not
// block raycasts, nothing outside a RectMask); a button is pressed when the same finger is
// lifted over the same button without having dragged; a drag goes to the first DragHandler from
// the touched element up; a press on a text field focuses it and a press anywhere else takes
// the focus away. Presses reach the buttons at the UI step of the next frame, as on screen.
//
// The keys and the pad reach the same controls: the arrows move a focus between the controls a
// finger could press now (those whose centre is not covered, so only the topmost pop-up's while
// it is open), to the nearest one in the direction pressed; Enter presses the focused control
// or starts editing the focused field; Escape presses the topmost uncovered button marked as
// the way back. A pop-up that opens over the focus takes it, and gives it back when it closes.
// A text field being edited keeps its keys, and a finger on the screen hides the focus until the
// keys move it again.
class EventSystem {
  public:
    // Pixels a finger travels before a press becomes a drag.
    static constexpr float kDragThreshold = 10.0F;

    explicit EventSystem(Engine& engine);
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    void PointerDown(int fingerId, Vector2 position);
    void PointerMove(int fingerId, Vector2 position);
    void PointerUp(int fingerId, Vector2 position);
    // Lifts every finger without pressing anything (the window lost the focus).
    void CancelAll();
    // Fingers on the screen now, on the interface or not. The engine's input takes this as its
    // touch count at every finger down and up, so a front-end that turns a key into a touch
    // puts a finger down off the canvas (at negative coordinates) for it.
    int fingersDown() const { return static_cast<int>(pointers_.size()); }

    // Presses the button on the object as a finger would; false, and nothing happens, when the
    // object has no button or the button cannot be pressed now.
    bool Tap(GameObject& object);
    // A finger down and up at one point.
    void TapAt(Vector2 position);

    // Text typed on the keyboard (UTF-8) goes to the focused field.
    void TypeText(const std::string& utf8);
    void Backspace();
    // Enter: the focused field ends its edit and loses the focus.
    void Submit();

    // The field that takes typing, if it is still live.
    InputField* focusedField();
    // Focuses a field (nullptr: none); the field that had the focus ends its edit.
    void SetFocus(InputField* field);

    // Reads this frame's arrows, Enter and Escape (the pad's d-pad, A and B come as these keys).
    void ReadNavigationKeys(const InputState& input);
    // Moves the focus to the nearest control in the direction (canvas pixels, y down); with no
    // focus yet, focuses the first control in reading order.
    void Navigate(Vector2 direction);
    // Presses the focused button or starts editing the focused field; with no focus, focuses
    // the first control.
    void PressFocused();
    // Presses the way back of the topmost pop-up or screen; false when none is uncovered.
    bool GoBack();
    // A key while a field is being edited: Enter and Escape end the edit, Backspace deletes.
    // True when the field took the key, which then does nothing else.
    bool EditKey(const std::string& key);
    // A component waiting for the next key (a key being chosen) takes every key: until it lets
    // go, or goes, the arrows, Enter and Escape move and press nothing.
    void TakeKeys(const Component* owner) { keysTakenBy_ = owner; }
    void ReleaseKeys(const Component* owner);
    // The control the keys have focused, while it can still be reached; nullptr otherwise.
    GameObject* navigationFocus() const;
    // Objects with a button or a field that the keys can reach now, in drawing order.
    std::vector<GameObject*> NavigableObjects() const;

    // The topmost element that takes touches at the point, or nullptr.
    GameObject* Raycast(Vector2 position) const;
    // Root canvases of the persistent and the active scene, in the order they are drawn.
    static std::vector<Canvas*> CanvasesInDrawOrder();

  private:
    struct Pointer {
        Vector2 pressPosition;
        Vector2 lastPosition;
        // Compared with the button under the lifted finger; never used to reach the button.
        const Button* pressed = nullptr;
        Component* dragOwner = nullptr;
        bool dragging = false;
    };

    // Whether the component still belongs to an object of the running scenes.
    bool IsLive(const Component* component) const;
    DragHandler* LiveDragHandler(const Pointer& pointer) const;
    void PostPress(Button& button);
    void CountFingers();

    Engine& engine_;
    std::map<int, Pointer> pointers_;
    InputField* focused_ = nullptr;
    // Keeps the focus where the player can see it as pop-ups come and go.
    void FollowCoveredFocus();

    GameObject* navigationFocus_ = nullptr;
    const Component* keysTakenBy_ = nullptr;
    // Where the focus stood under each pop-up open over it, the latest last. Only compared with
    // live objects, never followed, so objects that went with their scene do no harm.
    std::vector<GameObject*> coveredFocus_;
};

}  // namespace engine
