/*
 * Sets a new player up: start-up frames the stored kit, if one was chosen, and confirming the name
 * writes the starting profile and loads the next scene. GoHome is the gate, since nothing is
 * registered until the trimmed name has some text in it. RegisterProfile reads the kit from Prefs,
 * so the kit has to be stored there before GoHome runs. Cash, items and the match flag go through
 * ElementosDelUsuario, while the name, dates, levels and sound setting are written to Prefs
 * directly.
 */
#include "profile/AvatarSelectionManager.hpp"

#include <utility>

#include "engine/Engine.hpp"
#include "engine/LocalDateTime.hpp"
#include "engine/Prefs.hpp"
#include "engine/SceneManager.hpp"
#include "engine/ui/Carousel.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Theme.hpp"
#include "profile/ElementosDelUsuario.hpp"
#include "profile/PrefsKeys.hpp"
#include "profile/ProgressionHelper.hpp"
#include "shell/AnalyticsZun.hpp"

namespace profile {

namespace {

using engine::Prefs;

// The kits a new player of that kit gets for free besides it, by kit ID.
constexpr std::pair<std::int32_t, const char*> kKitBonus[] = {
    {20, "Turquia"}, {6, "China"}, {2, "Australia"}};

}  // namespace

void AvatarSelectionManager::Start() {
    ProgressionHelper::ResetUserStars();
    shell::AnalyticsZun::LogScreen("Welcome");
    StartCoroutine(Init());
}

engine::Routine AvatarSelectionManager::Init() {
    co_await engine::WaitForEndOfFrame{};
    // No kit is framed as chosen before the player chooses one.
    SelectionChanged(Prefs::GetInt(PrefsKeys::kUserAvatar) > 0 && scroll != nullptr ? scroll->page()
                                                                                    : -1);
}

// An index outside the list, such as the -1 from Init, matches no frame and so leaves them all
// unselected.
void AvatarSelectionManager::SelectionChanged(int i) {
    for (std::size_t k = 0; k < marcos.size(); ++k) {
        if (marcos[k] != nullptr) {
            marcos[k]->color =
                static_cast<int>(k) == i ? engine::Theme::kGold : engine::Theme::kRaised;
        }
    }
}

void AvatarSelectionManager::GoHome() {
    const std::string name = input != nullptr ? CleanName(input->text()) : std::string{};
    if (name.empty()) {
        return;
    }
    RegisterProfile(name);
    engine::Engine::Current().scenes().LoadScene("Home");
}

std::string AvatarSelectionManager::CleanName(const std::string& typed) {
    const auto first = typed.find_first_not_of(" \t");
    if (first == std::string::npos) {
        return {};
    }
    // A non-blank character is known to exist here, so the last search cannot fail: two spaces,
    // "Ana Paz" and a space give first 2 and last 8, hence 7 characters, with the inner space
    // kept.
    return typed.substr(first, typed.find_last_not_of(" \t") - first + 1);
}

void AvatarSelectionManager::SetRegisterDate() {
    const std::string now = engine::LocalDateTime::Now().ToText();
    Prefs::SetString(PrefsKeys::kRegisterDate, now);
    Prefs::SetString(PrefsKeys::kTemporadaDate, now);
}

void AvatarSelectionManager::RegisterProfile(const std::string& name) {
    SetRegisterDate();
    Prefs::SetString(PrefsKeys::kUserName, name);
    const std::int32_t kit = Prefs::GetInt(PrefsKeys::kUserAvatar);
    for (const auto& [id, key] : kKitBonus) {
        if (kit == id) {
            // Cost 0 leaves the balance alone, and a bonus kit that is already owned is simply
            // refused.
            ElementosDelUsuario::CompraElemento(key, 0);
        }
    }
    ElementosDelUsuario::SumaCash(kStartCash);
    ElementosDelUsuario::CompraElemento(kStartDance, 0);
    ElementosDelUsuario::EquipaBaile(kStartDanceId, kStartDance);
    ElementosDelUsuario::CompraSkill(kStartSkill, 0, kStartSkillUses);
    // Stores the finished state, so that a profile with no match played yet does not look like one
    // with a match left halfway.
    ElementosDelUsuario::TerminarPartido();
    for (const char* level : {PrefsKeys::kNivelFuerza, PrefsKeys::kNivelVelocidad,
                              PrefsKeys::kNivelDisparo, PrefsKeys::kNivelInteligencia}) {
        Prefs::SetInt(level, 1);
    }
    for (const char* subLevel : {PrefsKeys::kSubNivelFuerza, PrefsKeys::kSubNivelVelocidad,
                                 PrefsKeys::kSubNivelDisparo, PrefsKeys::kSubNivelInteligencia}) {
        Prefs::SetInt(subLevel, 0);
    }
    Prefs::SetInt(PrefsKeys::kConfigSonido, 1);
}

}  // namespace profile
