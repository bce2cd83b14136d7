/*
 * Fills the balloon's three labels, turning a number into a skill through a table and then into
 * translated text.
 */
#include "profile/PlayerInfoBalloon.hpp"

#include <utility>

#include "engine/ui/Label.hpp"
#include "shell/I18NDictionary.hpp"

namespace profile {

namespace {

// The text keys of the skills' names, by skill number from 301; each has its "_desc" too.
constexpr const char* kSkillKeys[] = {"skill_push",          "skill_powershot", "skill_magnet",
                                      "skill_giant",         "skill_sprint",    "skill_teleport",
                                      "skill_remote_control"};
constexpr int kFirstSkill = 301;

// A key without a translation is shown as it is, so a gap in the dictionary appears as the raw
// key.
std::string Translated(const std::string& key) {
    return shell::I18NDictionary::Get(key).value_or(key);
}

void Show(engine::Label* label, std::string text) {
    if (label != nullptr) {
        label->text = std::move(text);
    }
}

}  // namespace

void PlayerInfoBalloon::Init(int playerId, const std::string& name) {
    Show(playerName, name);
    // Number 303 gives index 2, "skill_magnet"; 300 gives -1, which fails the range check and
    // shows dashes.
    const int skill = playerId - kFirstSkill;
    if (skill >= 0 && skill < static_cast<int>(std::size(kSkillKeys))) {
        const std::string key = kSkillKeys[skill];
        Show(skillName, Translated(key));
        Show(skillDesc, Translated(key + "_desc"));
    } else {
        Show(skillName, "-");
        Show(skillDesc, "-");
    }
}

}  // namespace profile
