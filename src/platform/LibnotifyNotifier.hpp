#pragma once

#include <string>

#include "platform/DesktopNotifier.hpp"

struct _GDBusConnection;

namespace platform {

// The desktop's notification service through libnotify: the freedesktop notification interface
// on the session bus. Each call is a short round trip to the service, on the calling thread.
class LibnotifyNotifier : public DesktopNotifier {
  public:
    // appName is what the service shows as the sender; desktopEntry names the game's desktop
    // file, so that the desktop can show its icon and group its notifications.
    LibnotifyNotifier(std::string appName, std::string desktopEntry);
    ~LibnotifyNotifier() override;
    LibnotifyNotifier(const LibnotifyNotifier&) = delete;
    LibnotifyNotifier& operator=(const LibnotifyNotifier&) = delete;

    Result Show(const std::string& title, const std::string& text,
                NotificationImportance importance) override;

  private:
    std::string appName_;
    std::string desktopEntry_;
    // Held for as long as we use the bus, so that it stays the connection libnotify uses and
    // keeps our choice that losing the bus must not end the game.
    _GDBusConnection* bus_ = nullptr;
    // libnotify is loaded at the first notification.
    bool loaded_ = false;
};

}  // namespace platform
