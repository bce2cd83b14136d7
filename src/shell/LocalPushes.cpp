/*
 * Turns today's date into four scheduled notifications. Start registers the channel first, because
 * CrearPush schedules on it by id, then PushDaysEndSeason works out the dates and texts.
 * Registering and scheduling each look up the notification SDK and are skipped when none is
 * installed.
 */
#include "shell/LocalPushes.hpp"

#include "engine/Log.hpp"
#include "platform/LocalNotificationsSdk.hpp"
#include "shell/I18NDictionary.hpp"

namespace shell {

using engine::LocalDateTime;

namespace {

// A key the dictionary has no text for comes back as itself.
std::string Text(const std::string& key) {
    return I18NDictionary::Get(key).value_or(key);
}

}  // namespace

void LocalPushes::Start() {
    engine::Log::Info("!!!!! PUSH START");
    if (const auto service = platform::LocalNotificationsSdk::Installed()) {
        service->RegisterChannel({kChannelId, "Default Channel", "Generic notifications",
                                  platform::NotificationImportance::High});
    }
    PushDaysEndSeason();
}

void LocalPushes::PushDaysEndSeason() {
    const LocalDateTime now = LocalDateTime::Now();
    // In a 30-day month the four dates are the 30th, 29th, 15th and 14th. The last day is at least
    // the 28th, so going back one day never leaves the month.
    const int lastDay = LocalDateTime::DaysInMonth(now.year(), now.month());
    // Both days exist in every month, so the dates are always on the calendar.
    const LocalDateTime lastDayStart = *LocalDateTime::FromCivil(now.year(), now.month(), lastDay);
    const LocalDateTime midMonth = *LocalDateTime::FromCivil(now.year(), now.month(), 15);
    const std::string starting = Text("Inicio_temporada_Push");
    const std::string oneDayLeft = Text("UnDia_temporada_Push");
    CrearPush(kTitle, starting, lastDayStart);
    CrearPush(kTitle, oneDayLeft, lastDayStart.AddDays(-1));
    CrearPush(kTitle, starting, midMonth);
    CrearPush(kTitle, oneDayLeft, midMonth.AddDays(-1));
}

void LocalPushes::CrearPush(const std::string& title, const std::string& text,
                            const LocalDateTime& time) {
    if (const auto service = platform::LocalNotificationsSdk::Installed()) {
        service->Schedule(kChannelId, {title, text, time});
    }
}

}  // namespace shell
