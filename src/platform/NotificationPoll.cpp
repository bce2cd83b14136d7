/*
 * Asks the installed service for a delivery once the set time is reached, counting the next
 * interval from that moment.
 */
#include "platform/NotificationPoll.hpp"

#include "engine/Time.hpp"
#include "platform/LocalNotificationsSdk.hpp"

namespace platform {

void NotificationPoll::Update() {
    const float now = engine::Time::realtimeSinceStartup();
    if (now < nextPoll_) {
        return;
    }
    nextPoll_ = now + kIntervalSeconds;
    if (const auto service = LocalNotificationsSdk::Installed()) {
        service->DeliverDue();
    }
}

}  // namespace platform
