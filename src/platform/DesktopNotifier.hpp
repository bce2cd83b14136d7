#pragma once

#include <string>

#include "platform/LocalNotificationsSdk.hpp"

namespace platform {

// Shows one notification on the desktop now.
class DesktopNotifier {
  public:
    enum class Outcome {
        Shown,
        // Nothing on the desktop takes notifications (no session bus, or no notification
        // service on it): worth trying again at the next start, not before.
        NoService,
        // The service is there and refused this one.
        Failed,
    };

    struct Result {
        Outcome outcome = Outcome::Shown;
        // Why it was not shown, in words for the log.
        std::string problem;
    };

    virtual ~DesktopNotifier() = default;
    virtual Result Show(const std::string& title, const std::string& text,
                        NotificationImportance importance) = 0;
};

}  // namespace platform
