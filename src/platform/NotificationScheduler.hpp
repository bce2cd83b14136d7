#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/DesktopNotifier.hpp"
#include "platform/LocalNotificationsSdk.hpp"

namespace platform {

// The local-notification service of this desktop. The channels and the notifications are kept
// in a file, one JSON record a line, so that a notification scheduled in one run is shown when
// its time comes in a later one; while the game runs DeliverDue hands the due ones to the
// desktop.
//
// What it keeps is bounded: a notification scheduled again with the same channel, title, text
// and fire time is the one already kept; a record is forgotten kMemoryDays after its fire time
// (and one older than that is not taken); and past kMaxNotifications no more are taken.
// Each notification is shown once at most: when several have come due on one channel since the
// last delivery (the game was closed, or they were scheduled already past), only the latest is
// shown and the earlier ones count as passed.
//
// A file that cannot be read is left as it is and nothing is scheduled in this run; one with a
// line that is not such a record is moved aside to a ".broken" name, named in the log with the
// line, and a new list is started. Several runs of the game may share the file: each change is
// made under a lock.
class NotificationScheduler : public LocalNotificationsSdk {
  public:
    static constexpr std::size_t kMaxNotifications = 64;
    static constexpr std::size_t kMaxChannels = 16;
    static constexpr int kMemoryDays = 40;

    NotificationScheduler(std::filesystem::path file, std::shared_ptr<DesktopNotifier> notifier);
    // The file "notifications.jsonl" in $XDG_STATE_HOME/tovenyx, shown through libnotify.
    static std::shared_ptr<NotificationScheduler> ForUser();

    void RegisterChannel(const NotificationChannel& channel) override;
    void Schedule(const std::string& channelId, const LocalNotification& notification) override;
    void DeliverDue() override;

    struct Kept {
        std::string channelId;
        LocalNotification notification;
        // Shown, or passed over for a later one.
        bool done = false;
        friend bool operator==(const Kept&, const Kept&) = default;
    };
    // The notifications in the file, in the order they were scheduled; nothing when the file
    // cannot be used.
    std::optional<std::vector<Kept>> Notifications();

    const std::filesystem::path& file() const { return file_; }

  private:
    struct List {
        std::vector<NotificationChannel> channels;
        std::vector<Kept> notifications;
    };
    class Lock;

    // Loads the list under the lock, lets change edit it and writes it back when change says it
    // did.
    template <class Change>
    void Update(Change change);
    std::optional<List> Load();
    void Save(const List& list);
    bool Forget(List& list) const;

    std::filesystem::path file_;
    std::shared_ptr<DesktopNotifier> notifier_;
    // Said once in the log, then quiet for the rest of the run.
    bool serviceMissing_ = false;
    bool unreadableSaid_ = false;
};

}  // namespace platform
