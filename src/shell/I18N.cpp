/*
 * Looks up translations in I18NDictionary and writes them to the labels on the component's object.
 */
#include "shell/I18N.hpp"

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/RichLabel.hpp"
#include "shell/I18NDictionary.hpp"

namespace shell {

std::string I18N::Text(const std::string& key) {
    if (auto text = I18NDictionary::Get(key)) {
        return *std::move(text);
    }
    engine::Log::Error("Can't obtain translation: " + key);
    return "TranslationKey: " + key;
}

std::string I18N::TextWith(const std::string& key, const std::string& value) {
    std::string text = Text(key);
    // Only the first placeholder is replaced: "Win $$$ now" with "50" becomes "Win 50 now". A text
    // without one is returned unchanged.
    if (const auto at = text.find("$$$"); at != std::string::npos) {
        text.replace(at, 3, value);
    }
    return text;
}

void I18N::Start() {
    const std::string lookup = key.empty() ? gameObject().name : key;
    // An object may carry either kind of label, so both are looked for.
    if (auto* label = gameObject().GetComponent<engine::Label>()) {
        label->text = Text(lookup);
    }
    if (auto* rich = gameObject().GetComponent<engine::RichLabel>()) {
        rich->text = Text(lookup);
    }
}

}  // namespace shell
