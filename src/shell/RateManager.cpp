/*
 * Decides from two stored values, the rated flag and the date of the last delay, whether to show
 * the prompt. Start asks once, and the two answers write those values back. A prompt left
 * unanswered changes neither, so it is due again at the next Start.
 */
#include "shell/RateManager.hpp"

#include "engine/GameObject.hpp"
#include "engine/LocalDateTime.hpp"
#include "engine/Prefs.hpp"
#include "platform/Settings.hpp"
#include "platform/UrlOpener.hpp"
#include "profile/PrefsKeys.hpp"

namespace shell {

using engine::LocalDateTime;
using engine::Prefs;
using profile::PrefsKeys;

bool RateManager::ShouldOpenRateAsk() {
    if (Prefs::GetInt(PrefsKeys::kRated) > 0) {
        return false;
    }
    const LocalDateTime now = LocalDateTime::Now();
    auto last = LocalDateTime::Parse(Prefs::GetString(PrefsKeys::kLastRate));
    if (!last) {
        // Never asked, or a date that cannot be read: the day starts now rather than the prompt
        // coming up at once or never.
        DelayRating();
        // Makes the difference below zero days, so this call answers false.
        last = now;
    }
    return (now - *last).days() >= 1;
}

void RateManager::Start() {
    // Without a prompt object the check is not made, so the day's count does not start either.
    if (askObject != nullptr && ShouldOpenRateAsk()) {
        askObject->SetActive(true);
    }
}

void RateManager::GoToStoreAndRate() {
    // Stored before the store page is opened, so the answer counts whatever the browser does.
    SetAsRated();
    gameObject().SetActive(false);
    platform::UrlOpener::OpenWithInstalled(platform::Settings::Current().storePageAddress);
}

void RateManager::RateLater() {
    gameObject().SetActive(false);
    DelayRating();
}

void RateManager::SetAsRated() {
    Prefs::SetInt(PrefsKeys::kRated, 1);
}

void RateManager::DelayRating() {
    Prefs::SetString(PrefsKeys::kLastRate, LocalDateTime::Now().ToText());
}

}  // namespace shell
