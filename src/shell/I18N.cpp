#include "shell/I18N.hpp"

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/RichLabel.hpp"
#include "shell/I18NDictionary.hpp"

namespace shell {

namespace {

// A key with no translation shows itself, so that the gap is seen and can be filled.
std::string Translation(const std::string& key) {
    if (auto text = I18NDictionary::Get(key)) {
        return *std::move(text);
    }
    engine::Log::Error("Can't obtain translation: " + key);
    return "TranslationKey: " + key;
}

}  // namespace

void I18N::Start() {
    const std::string lookup = key.empty() ? gameObject().name : key;
    if (auto* label = gameObject().GetComponent<engine::Label>()) {
        label->text = Translation(lookup);
    }
    if (auto* rich = gameObject().GetComponent<engine::RichLabel>()) {
        rich->text = Translation(lookup);
    }
}

}  // namespace shell
