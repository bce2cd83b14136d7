#include "platform/LibnotifyNotifier.hpp"

#include <libnotify/notify.h>

#include <memory>
#include <utility>

#include "engine/SharedLibrary.hpp"

namespace platform {

namespace {

// libnotify's functions and the GLib ones used with it, looked up at the first notification: a
// start that shows none never loads libnotify and what it brings. GLib's come through libnotify,
// which depends on them.
struct Libnotify {
    decltype(&notify_init) init;
    decltype(&notify_uninit) uninit;
    decltype(&notify_is_initted) isInitted;
    decltype(&notify_get_server_info) getServerInfo;
    decltype(&notify_get_server_caps) getServerCaps;
    decltype(&notify_notification_new) notificationNew;
    decltype(&notify_notification_set_urgency) notificationSetUrgency;
    decltype(&notify_notification_set_hint) notificationSetHint;
    decltype(&notify_notification_show) notificationShow;
    decltype(&g_error_free) errorFree;
    decltype(&g_dbus_error_strip_remote_error) dbusErrorStripRemoteError;
    decltype(&g_list_free_full) listFreeFull;
    decltype(&g_free) gFree;
    decltype(&g_strcmp0) strcmp0;
    decltype(&g_object_unref) objectUnref;
    decltype(&g_main_context_iteration) mainContextIteration;
    decltype(&g_dbus_connection_is_closed) dbusConnectionIsClosed;
    decltype(&g_bus_get_sync) busGetSync;
    decltype(&g_dbus_connection_set_exit_on_close) dbusConnectionSetExitOnClose;
    decltype(&g_markup_escape_text) markupEscapeText;
    decltype(&g_strdup) strDup;
    decltype(&g_variant_new_string) variantNewString;

    // Throws engine::SharedLibrary::Missing, and tries again next time, when it cannot be had.
    static const Libnotify& Get() {
        static const Libnotify libnotify = Load();
        return libnotify;
    }

  private:
    static Libnotify Load() {
        const auto& library = engine::SharedLibrary::Named(engine::SharedLibrary::kLibnotify);
        Libnotify l{};
        library.Find(l.init, "notify_init");
        library.Find(l.uninit, "notify_uninit");
        library.Find(l.isInitted, "notify_is_initted");
        library.Find(l.getServerInfo, "notify_get_server_info");
        library.Find(l.getServerCaps, "notify_get_server_caps");
        library.Find(l.notificationNew, "notify_notification_new");
        library.Find(l.notificationSetUrgency, "notify_notification_set_urgency");
        library.Find(l.notificationSetHint, "notify_notification_set_hint");
        library.Find(l.notificationShow, "notify_notification_show");
        library.Find(l.errorFree, "g_error_free");
        library.Find(l.dbusErrorStripRemoteError, "g_dbus_error_strip_remote_error");
        library.Find(l.listFreeFull, "g_list_free_full");
        library.Find(l.gFree, "g_free");
        library.Find(l.strcmp0, "g_strcmp0");
        library.Find(l.objectUnref, "g_object_unref");
        library.Find(l.mainContextIteration, "g_main_context_iteration");
        library.Find(l.dbusConnectionIsClosed, "g_dbus_connection_is_closed");
        library.Find(l.busGetSync, "g_bus_get_sync");
        library.Find(l.dbusConnectionSetExitOnClose, "g_dbus_connection_set_exit_on_close");
        library.Find(l.markupEscapeText, "g_markup_escape_text");
        library.Find(l.strDup, "g_strdup");
        library.Find(l.variantNewString, "g_variant_new_string");
        return l;
    }
};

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
    void operator()(GError* error) const { Libnotify::Get().errorFree(error); }
};
using ErrorPtr = std::unique_ptr<GError, GErrorFree>;

// The message as the other side wrote it, without GDBus's name of the error before it.
std::string MessageOf(const ErrorPtr& error, const char* otherwise) {
    if (!error) {
        return otherwise;
    }
    Libnotify::Get().dbusErrorStripRemoteError(error.get());
    return error->message;
}

// Whether the service reads the body as markup, in which case the text is escaped so that it
// shows as written.
bool TakesMarkup() {
    const Libnotify& lib = Libnotify::Get();
    GList* caps = lib.getServerCaps();
    bool markup = false;
    for (GList* cap = caps; cap != nullptr; cap = cap->next) {
        markup = markup || lib.strcmp0(static_cast<const char*>(cap->data), "body-markup") == 0;
    }
    lib.listFreeFull(caps, lib.gFree);
    return markup;
}

}  // namespace

LibnotifyNotifier::LibnotifyNotifier(std::string appName, std::string desktopEntry)
    : appName_(std::move(appName)), desktopEntry_(std::move(desktopEntry)) {}

LibnotifyNotifier::~LibnotifyNotifier() {
    if (!loaded_) {
        return;
    }
    const Libnotify& lib = Libnotify::Get();
    if (lib.isInitted()) {
        lib.uninit();
    }
    if (bus_ != nullptr) {
        lib.objectUnref(bus_);
    }
}

DesktopNotifier::Result LibnotifyNotifier::Show(const std::string& title, const std::string& text,
                                                NotificationImportance importance) {
    const Libnotify* loaded = nullptr;
    try {
        loaded = &Libnotify::Get();
    } catch (const engine::SharedLibrary::Missing& e) {
        return {Outcome::NoService, e.what()};
    }
    const Libnotify& lib = *loaded;
    loaded_ = true;
    // Nothing here runs GLib's main loop: let the replies and signals that came in meanwhile go.
    while (lib.mainContextIteration(nullptr, FALSE)) {
    }
    if (bus_ == nullptr || lib.dbusConnectionIsClosed(bus_)) {
        if (bus_ != nullptr) {
            lib.objectUnref(bus_);
        }
        GError* raw = nullptr;
        bus_ = lib.busGetSync(G_BUS_TYPE_SESSION, nullptr, &raw);
        const ErrorPtr error(raw);
        if (bus_ == nullptr) {
            return {Outcome::NoService, "no session bus (" + MessageOf(error, "unknown") + ")"};
        }
        // By default a process ends when it loses its session bus; the game must not.
        lib.dbusConnectionSetExitOnClose(bus_, FALSE);
    }
    if (!lib.isInitted() && !lib.init(appName_.c_str())) {
        return {Outcome::NoService, "libnotify did not start"};
    }
    char* name = nullptr;
    if (!lib.getServerInfo(&name, nullptr, nullptr, nullptr)) {
        return {Outcome::NoService, "no notification service on the session bus"};
    }
    lib.gFree(name);

    char* body = TakesMarkup() ? lib.markupEscapeText(text.c_str(), -1) : lib.strDup(text.c_str());
    NotifyNotification* notification = lib.notificationNew(title.c_str(), body, nullptr);
    lib.gFree(body);
    lib.notificationSetUrgency(notification, UrgencyOf(importance));
    lib.notificationSetHint(notification, "desktop-entry",
                            lib.variantNewString(desktopEntry_.c_str()));
    GError* raw = nullptr;
    const bool shown = lib.notificationShow(notification, &raw);
    const ErrorPtr error(raw);
    lib.objectUnref(notification);
    if (!shown) {
        return {Outcome::Failed, MessageOf(error, "refused")};
    }
    return {Outcome::Shown, {}};
}

}  // namespace platform
