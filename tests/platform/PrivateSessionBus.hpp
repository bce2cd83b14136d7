#pragma once

#include <gio/gio.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/TestFolders.hpp"

// POSIX leaves it to the program to declare this variable, so it stands here for the posix_spawnp
// call below.
extern char** environ;

namespace test_support {

// A session bus of the test's own: a dbus-daemon that lets everyone own any name and starts no
// service, on a socket in a fresh folder. The test's process is pointed at it for its lifetime,
// so that nothing reaches the user's own session bus.
class PrivateSessionBus {
  public:
    PrivateSessionBus()
        : socket_(folder_.path() / "bus"),
          address_("unix:path=" + socket_.string()),
          env_("DBUS_SESSION_BUS_ADDRESS", address_) {
        // The address is spliced into the listen element, so the daemon opens the very socket that
        // address_ and the environment variable name.
        const auto config = folder_.Write("bus.conf", R"(<!DOCTYPE busconfig PUBLIC
 "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>)" + address_ + R"(</listen>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)");
        // argv holds a pointer into this string, so it must be a named, writable string that
        // outlives the spawn call.
        std::string configArg = "--config-file=" + config.string();
        // --nofork keeps the daemon in the spawned process. If it forked into the background, pid_
        // would name a parent that had already ended, and the destructor would signal the wrong
        // process.
        std::vector<char*> argv{const_cast<char*>("dbus-daemon"), const_cast<char*>("--nofork"),
                                const_cast<char*>("--nopidfile"), configArg.data(), nullptr};
        // posix_spawnp returns the error number itself, with 0 for success, and does not report
        // through errno.
        if (posix_spawnp(&pid_, "dbus-daemon", nullptr, nullptr, argv.data(), environ) != 0) {
            throw std::runtime_error("cannot start dbus-daemon (package dbus-daemon)");
        }
        // A successful spawn does not mean that the daemon is listening yet. The socket file is
        // the sign of that, looked for every 10 ms for up to 10 seconds.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!std::filesystem::exists(socket_)) {
            if (std::chrono::steady_clock::now() > deadline) {
                throw std::runtime_error("dbus-daemon did not open " + socket_.string());
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    ~PrivateSessionBus() {
        kill(pid_, SIGTERM);
        // Reaps the child and makes sure it has ended before the members, the folder with its
        // socket among them, are destroyed after this body.
        waitpid(pid_, nullptr, 0);
    }
    // A copy would signal and reap the same process a second time.
    PrivateSessionBus(const PrivateSessionBus&) = delete;
    PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;

    const std::string& address() const { return address_; }

  private:
    // The order of these members matters: socket_ is built from folder_, address_ from socket_,
    // and env_ from address_. Destruction runs the other way, so the environment variable is dealt
    // with before the folder.
    TempFolder folder_;
    std::filesystem::path socket_;
    std::string address_;
    ScopedEnv env_;
    pid_t pid_ = -1;
};

// A notification service on a bus, answering the freedesktop notification interface from a
// thread of its own and taking note of every notification it was sent.
class FakeNotificationDaemon {
  public:
    // One Notify call as it arrived. The defaulted comparison covers all five fields, so a test
    // can compare whole records. An urgency of -1 means that the call carried no urgency hint of
    // type byte.
    struct Received {
        std::string appName, summary, body, desktopEntry;
        int urgency = -1;
        friend bool operator==(const Received&, const Received&) = default;
    };
    struct Options {
        std::vector<std::string> capabilities{"body"};
        // Answers every notification with an error.
        bool refuse = false;
    };

    // Returns with the service ready to be called, or throws with nothing left running. The thread
    // starts in the body and not in the initializer list, because Run and Answer use members
    // declared after thread_, which must exist by then.
    FakeNotificationDaemon(const std::string& address, Options options)
        : options_(std::move(options)),
          context_(g_main_context_new()),
          loop_(g_main_loop_new(context_, FALSE)) {
        std::future<std::string> ready = ready_.get_future();
        // The address is captured by copy, since the thread goes on after the caller's string may
        // be gone.
        thread_ = std::thread([this, address] { Run(address); });
        // Blocks until Run reports: an empty text for success, otherwise the reason for the
        // failure.
        const std::string problem = ready.get();
        if (!problem.empty()) {
            // A constructor that throws gets no destructor call, so the clean-up is done here.
            // Destroying a thread that is still joinable would end the program.
            thread_.join();
            g_main_loop_unref(loop_);
            g_main_context_unref(context_);
            throw std::runtime_error("fake notification service: " + problem);
        }
    }
    ~FakeNotificationDaemon() {
        g_main_loop_quit(loop_);
        thread_.join();
        // Only after the join, because Run uses the loop and the context up to its last line.
        g_main_loop_unref(loop_);
        g_main_context_unref(context_);
    }
    FakeNotificationDaemon(const FakeNotificationDaemon&) = delete;
    FakeNotificationDaemon& operator=(const FakeNotificationDaemon&) = delete;

    // Hands out a copy taken under the lock, so the caller can walk it while the service thread
    // adds more.
    std::vector<Received> received() const {
        std::lock_guard lock(mutex_);
        return received_;
    }

  private:
    // GDBus checks each incoming call against this description and answers unknown methods and
    // wrong argument types itself. Answer can therefore read the arguments of Notify by position
    // without checking their types.
    static constexpr const char* kInterface = R"(<node>
  <interface name="org.freedesktop.Notifications">
    <method name="Notify">
      <arg type="s" direction="in"/><arg type="u" direction="in"/><arg type="s" direction="in"/>
      <arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="as" direction="in"/>
      <arg type="a{sv}" direction="in"/><arg type="i" direction="in"/>
      <arg type="u" direction="out"/>
    </method>
    <method name="CloseNotification"><arg type="u" direction="in"/></method>
    <method name="GetCapabilities"><arg type="as" direction="out"/></method>
    <method name="GetServerInformation">
      <arg type="s" direction="out"/><arg type="s" direction="out"/>
      <arg type="s" direction="out"/><arg type="s" direction="out"/>
    </method>
  </interface>
</node>)";

    // The body of the service thread. Each stage runs only if the one before gave a result, and
    // ready_ is set exactly once, on whichever branch is reached.
    void Run(const std::string& address) {
        // GDBus delivers method calls to the context that is the thread's default when the object
        // is registered, so this must come before the registration.
        g_main_context_push_thread_default(context_);
        GError* error = nullptr;
        GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(kInterface, &error);
        GDBusConnection* connection = g_dbus_connection_new_for_address_sync(
            address.c_str(),
            static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                              G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
            nullptr, nullptr, &error);
        guint object = 0;
        if (connection != nullptr) {
            static const GDBusInterfaceVTable vtable{
                &FakeNotificationDaemon::OnCall, nullptr, nullptr, {}};
            // Registered before the name is requested, so that a client who sees the name also
            // finds the object. An id of 0 means failure.
            object = g_dbus_connection_register_object(connection, "/org/freedesktop/Notifications",
                                                       node->interfaces[0], &vtable, this, nullptr,
                                                       &error);
        }
        GVariant* owned = nullptr;
        if (object != 0) {
            owned = g_dbus_connection_call_sync(
                connection, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                "RequestName",
                g_variant_new("(su)", "org.freedesktop.Notifications", 4u /* do not queue */),
                G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE, -1, nullptr, &error);
        }
        // Stays 0 if any earlier stage failed, which leads to the failure branch below. With the
        // flag 4, a name owned by someone else gives the reply 3 at once and sets no GError, hence
        // the fixed text there.
        guint32 reply = 0;
        if (owned != nullptr) {
            g_variant_get(owned, "(u)", &reply);
            g_variant_unref(owned);
        }
        if (reply == 1 /* the primary owner */) {
            ready_.set_value("");
            g_main_loop_run(loop_);
        } else {
            ready_.set_value(error != nullptr ? error->message : "the name is taken");
        }
        if (error != nullptr) {
            g_error_free(error);
        }
        if (object != 0) {
            g_dbus_connection_unregister_object(connection, object);
        }
        if (connection != nullptr) {
            g_dbus_connection_close_sync(connection, nullptr, nullptr);
            g_object_unref(connection);
        }
        if (node != nullptr) {
            g_dbus_node_info_unref(node);
        }
        g_main_context_pop_thread_default(context_);
    }

    // GDBus takes a plain C function. The last argument is the pointer given at registration,
    // which leads back to the object.
    static void OnCall(GDBusConnection*, const gchar*, const gchar*, const gchar*,
                       const gchar* method, GVariant* parameters, GDBusMethodInvocation* invocation,
                       gpointer self) {
        static_cast<FakeNotificationDaemon*>(self)->Answer(method, parameters, invocation);
    }

    // Runs on the service thread. The refuse option is looked at after the three other methods, so
    // a refusing service still tells its capabilities and turns down only Notify, without
    // recording it.
    void Answer(const std::string& method, GVariant* parameters,
                GDBusMethodInvocation* invocation) {
        if (method == "GetServerInformation") {
            g_dbus_method_invocation_return_value(
                invocation, g_variant_new("(ssss)", "fake", "tovenyx tests", "1", "1.2"));
        } else if (method == "GetCapabilities") {
            GVariantBuilder capabilities;
            // The type given here lets an empty capability list still make a valid empty array.
            // g_variant_new then consumes the builder, so it needs no clearing.
            g_variant_builder_init(&capabilities, G_VARIANT_TYPE("as"));
            for (const std::string& capability : options_.capabilities) {
                g_variant_builder_add(&capabilities, "s", capability.c_str());
            }
            g_dbus_method_invocation_return_value(invocation, g_variant_new("(as)", &capabilities));
        } else if (method == "CloseNotification") {
            g_dbus_method_invocation_return_value(invocation, nullptr);
        } else if (options_.refuse) {
            g_dbus_method_invocation_return_dbus_error(
                invocation, "org.freedesktop.DBus.Error.Failed", "no room on the screen");
        } else {
            Received received;
            // The text belongs to the child value, so it is copied before the reference is
            // dropped.
            const auto text = [parameters](std::size_t index) {
                GVariant* child = g_variant_get_child_value(parameters, index);
                std::string value = g_variant_get_string(child, nullptr);
                g_variant_unref(child);
                return value;
            };
            received.appName = text(0);
            received.summary = text(3);
            received.body = text(4);
            GVariant* hints = g_variant_get_child_value(parameters, 6);
            guchar urgency = 0;
            if (g_variant_lookup(hints, "urgency", "y", &urgency)) {
                received.urgency = urgency;
            }
            // With "&s" the pointer leads into the data of hints, so it must be copied before
            // hints is released.
            const gchar* entry = nullptr;
            if (g_variant_lookup(hints, "desktop-entry", "&s", &entry)) {
                received.desktopEntry = entry;
            }
            g_variant_unref(hints);
            // The record is added before the reply goes out, so a sender that has its answer can
            // count on received() holding it. The new size serves as the id: 1 for the first
            // notification, 2 for the second, never the 0 that the protocol rules out.
            std::lock_guard lock(mutex_);
            received_.push_back(received);
            g_dbus_method_invocation_return_value(
                invocation, g_variant_new("(u)", static_cast<guint32>(received_.size())));
        }
    }

    Options options_;
    GMainContext* context_;
    GMainLoop* loop_;
    std::promise<std::string> ready_;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::vector<Received> received_;
};

}  // namespace test_support
