#include "platform/LibnotifyNotifier.hpp"

#include <libnotify/notify.h>

#include <memory>
#include <utility>

namespace platform {

namespace {

// The freedesktop urgencies have no level above "normal" but "critical", which stays on screen
// until dismissed and is meant for emergencies; a game's reminders never are one.
NotifyUrgency UrgencyOf(NotificationImportance importance) {
    switch (importance) {
        case NotificationImportance::Min:
        case NotificationImportance::Low:
            return NOTIFY_URGENCY_LOW;
        case NotificationImportance::Default:
        case NotificationImportance::High:
            break;
    }
    return NOTIFY_URGENCY_NORMAL;
}

struct GErrorFree {
    void operator()(GError* error) const { g_error_free(error); }
};
using ErrorPtr = std::unique_ptr<GError, GErrorFree>;

// The message as the other side wrote it, without GDBus's name of the error before it.
std::string MessageOf(const ErrorPtr& error, const char* otherwise) {
    if (!error) {
        return otherwise;
    }
    g_dbus_error_strip_remote_error(error.get());
    return error->message;
}

// Whether the service reads the body as markup, in which case the text is escaped so that it
// shows as written.
bool TakesMarkup() {
    GList* caps = notify_get_server_caps();
    bool markup = false;
    for (GList* cap = caps; cap != nullptr; cap = cap->next) {
        markup = markup || g_strcmp0(static_cast<const char*>(cap->data), "body-markup") == 0;
    }
    g_list_free_full(caps, g_free);
    return markup;
}

}  // namespace

LibnotifyNotifier::LibnotifyNotifier(std::string appName, std::string desktopEntry)
    : appName_(std::move(appName)), desktopEntry_(std::move(desktopEntry)) {}

LibnotifyNotifier::~LibnotifyNotifier() {
    if (notify_is_initted()) {
        notify_uninit();
    }
    if (bus_ != nullptr) {
        g_object_unref(bus_);
    }
}

DesktopNotifier::Result LibnotifyNotifier::Show(const std::string& title, const std::string& text,
                                                NotificationImportance importance) {
    // Nothing here runs GLib's main loop: let the replies and signals that came in meanwhile go.
    while (g_main_context_iteration(nullptr, FALSE)) {
    }
    if (bus_ == nullptr || g_dbus_connection_is_closed(bus_)) {
        if (bus_ != nullptr) {
            g_object_unref(bus_);
        }
        GError* raw = nullptr;
        bus_ = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &raw);
        const ErrorPtr error(raw);
        if (bus_ == nullptr) {
            return {Outcome::NoService, "no session bus (" + MessageOf(error, "unknown") + ")"};
        }
        // By default a process ends when it loses its session bus; the game must not.
        g_dbus_connection_set_exit_on_close(bus_, FALSE);
    }
    if (!notify_is_initted() && !notify_init(appName_.c_str())) {
        return {Outcome::NoService, "libnotify did not start"};
    }
    char* name = nullptr;
    if (!notify_get_server_info(&name, nullptr, nullptr, nullptr)) {
        return {Outcome::NoService, "no notification service on the session bus"};
    }
    g_free(name);

    char* body = TakesMarkup() ? g_markup_escape_text(text.c_str(), -1) : g_strdup(text.c_str());
    NotifyNotification* notification = notify_notification_new(title.c_str(), body, nullptr);
    g_free(body);
    notify_notification_set_urgency(notification, UrgencyOf(importance));
    notify_notification_set_hint(notification, "desktop-entry",
                                 g_variant_new_string(desktopEntry_.c_str()));
    GError* raw = nullptr;
    const bool shown = notify_notification_show(notification, &raw);
    const ErrorPtr error(raw);
    g_object_unref(notification);
    if (!shown) {
        return {Outcome::Failed, MessageOf(error, "refused")};
    }
    return {Outcome::Shown, {}};
}

}  // namespace platform
