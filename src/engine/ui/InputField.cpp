/*
 * Holds the text of a text box and edits it at its end. Typing, Backspace and SetText all go
 * through Store, which cuts to the limit and refreshes the visuals, and they notify listeners only
 * when it reports a change. The focus itself is kept by the event system, which calls EndEdit on
 * taking it away.
 */
#include "engine/ui/InputField.hpp"

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Label.hpp"

namespace engine {

namespace {

bool IsContinuationByte(char c) {
    // In UTF-8 the bytes after a character's first have the form 10xxxxxx.
    return (static_cast<unsigned char>(c) & 0xC0U) == 0x80U;
}

// Where the text holding at most `limit` characters ends.
std::size_t CutAt(const std::string& text, int limit) {
    if (limit <= 0) {
        return text.size();
    }
    int characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Cuts before the first byte of the character over the limit, so none is split: with a
        // limit of 2, a one-byte, a two-byte and a one-byte character are cut at byte 3.
        if (!IsContinuationByte(text[i]) && characters++ == limit) {
            return i;
        }
    }
    return text.size();
}

}  // namespace

void InputField::Start() {
    UpdateVisuals();
}

bool InputField::Store(const std::string& text) {
    const std::string cut = text.substr(0, CutAt(text, characterLimit));
    // Compared after the cut, so typing into a full field raises nothing.
    if (cut == text_) {
        return false;
    }
    text_ = cut;
    UpdateVisuals();
    return true;
}

void InputField::SetText(const std::string& text) {
    if (Store(text)) {
        onValueChanged.Invoke(text_);
    }
}

void InputField::SetTextWithoutNotify(const std::string& text) {
    Store(text);
}

void InputField::UpdateVisuals() {
    if (textComponent != nullptr) {
        textComponent->text = text_;
    }
    if (placeholder != nullptr) {
        placeholder->SetEnabled(text_.empty());
    }
}

bool InputField::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

bool InputField::isFocused() const {
    return Engine::Current().eventSystem().focusedField() == this;
}

void InputField::ActivateInputField() {
    Engine::Current().eventSystem().SetFocus(this);
}

void InputField::DeactivateInputField() {
    if (isFocused()) {
        Engine::Current().eventSystem().SetFocus(nullptr);
    }
}

void InputField::EndEdit() {
    onEndEdit.Invoke(text_);
}

void InputField::Type(const std::string& utf8) {
    std::string typed;
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes from 0x80 up pass, which keeps longer characters whole.
        if (byte >= 0x20U && byte != 0x7FU) {
            typed += c;
        }
    }
    SetText(text_ + typed);
}

void InputField::Backspace() {
    std::size_t end = text_.size();
    while (end > 0 && IsContinuationByte(text_[end - 1])) {
        --end;
    }
    if (end > 0) {
        // The loop stopped after the first byte, so one more goes.
        SetText(text_.substr(0, end - 1));
    }
}

}  // namespace engine
