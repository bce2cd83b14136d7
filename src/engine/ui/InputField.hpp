#pragma once

#include <string>

#include "engine/Component.hpp"
#include "engine/ui/Listeners.hpp"

namespace engine {

class Graphic;
class Label;

// A one-line text box. A press on it gives it the focus, and while it has the focus the text
// typed on the keyboard goes into it; it ends its edit when the user presses Enter or anywhere
// else. It keeps its text label and its placeholder (shown while the text is empty) up to date.
class InputField : public Component {
  public:
    bool interactable = true;
    // The label that shows the text.
    Label* textComponent = nullptr;
    // Shown while the text is empty.
    Graphic* placeholder = nullptr;
    // Most characters (not bytes) the text may hold; 0 for no limit.
    int characterLimit = 0;
    // Every change of the text.
    Listeners<const std::string&> onValueChanged;
    // The text when the edit ends.
    Listeners<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // Cut to the character limit.
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);

    bool IsInteractable() const;
    bool isFocused() const;
    void ActivateInputField();
    void DeactivateInputField();

    // What the keyboard does to the field: add typed text (control characters are dropped),
    // remove the last character. The event system calls these while the field has the focus.
    void Type(const std::string& utf8);
    void Backspace();

  protected:
    void Start() override;

  private:
    friend class EventSystem;

    // Stores the text cut to the limit; true when it changed.
    bool Store(const std::string& text);
    void UpdateVisuals();
    void EndEdit();

    std::string text_;
};

}  // namespace engine
