#pragma once

#include <string>

#include "engine/LocalDateTime.hpp"
#include "platform/InstalledService.hpp"

namespace platform {

// How strongly a channel's notifications claim the player's attention, lowest first.
enum class NotificationImportance { Min, Low, Default, High };

// A channel groups notifications the player can tell apart, and sets how they are shown.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
};

// One notification to be shown at a local date and time.
struct LocalNotification {
    std::string title;
    std::string text;
    engine::LocalDateTime fireTime;
    friend bool operator==(const LocalNotification&, const LocalNotification&) = default;
};

// The platform's local-notification service as the game sees it: channels, and notifications
// scheduled on them that the platform shows when their time comes, whether the game runs then
// or not. Called on the main thread only.
class LocalNotificationsSdk : public InstalledService<LocalNotificationsSdk> {
  public:
    virtual ~LocalNotificationsSdk() = default;

    // Registering a channel that exists already updates its name and description.
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // A fire time already past is the platform's to judge: shown at once, or not at all.
    virtual void Schedule(const std::string& channelId, const LocalNotification& notification) = 0;
    // A platform that shows notifications by itself needs nothing here; a stand-in that runs
    // inside the game shows the ones that have come due.
    virtual void DeliverDue() {}
};

}  // namespace platform
