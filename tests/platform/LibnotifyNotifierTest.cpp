/*
 * Checks what reaches a notification service through LibnotifyNotifier, and which outcome and
 * problem text come back when no service answers or it refuses. The notifier is not handed a bus
 * address, so the tests that need a bus create it first, and only the fake daemon gets its address
 * explicitly. What arrived is read back from that daemon. The last test puts the notifier under a
 * NotificationScheduler, whose file carries the state from one run to the next.
 */
#include "platform/LibnotifyNotifier.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/LocalDateTime.hpp"
#include "platform/LogCapture.hpp"
#include "platform/NotificationScheduler.hpp"
#include "platform/PrivateSessionBus.hpp"
#include "platform/TestFolders.hpp"

namespace {

using platform::DesktopNotifier;
using platform::LibnotifyNotifier;
using platform::NotificationImportance;
using test_support::FakeNotificationDaemon;
using Received = FakeNotificationDaemon::Received;

TEST(LibnotifyNotifierTest, HandsTheNotificationToTheServiceOnTheSessionBus) {
    const test_support::PrivateSessionBus bus;
    // The empty list means the service announces no capabilities, so the body has to arrive
    // exactly as given, ampersand and angle brackets included.
    const FakeNotificationDaemon daemon(bus.address(), {});
    LibnotifyNotifier notifier("Tovenyx", "org.tovenyx.Tovenyx");
    for (const auto importance : {NotificationImportance::High, NotificationImportance::Low}) {
        const auto result = notifier.Show("Tovenyx", "Fish & <chips>", importance);
        EXPECT_EQ(result.outcome, DesktopNotifier::Outcome::Shown) << result.problem;
    }
    // The last number follows the importance: High arrives as 1, Low as 0.
    EXPECT_EQ(daemon.received(),
              (std::vector<Received>{
                  {"Tovenyx", "Tovenyx", "Fish & <chips>", "org.tovenyx.Tovenyx", 1},
                  {"Tovenyx", "Tovenyx", "Fish & <chips>", "org.tovenyx.Tovenyx", 0}}));
}

TEST(LibnotifyNotifierTest, EscapesTheTextForAServiceThatReadsMarkup) {
    const test_support::PrivateSessionBus bus;
    // A service announcing body-markup would take a raw angle bracket for the start of a tag, so
    // the same text must now arrive with its special characters as entities.
    const FakeNotificationDaemon daemon(bus.address(), {{"body", "body-markup"}});
    LibnotifyNotifier notifier("Tovenyx", "org.tovenyx.Tovenyx");
    EXPECT_EQ(notifier.Show("Tovenyx", "Fish & <chips>", NotificationImportance::High).outcome,
              DesktopNotifier::Outcome::Shown);
    // An assertion that ends the test, because the next line indexes the first element.
    ASSERT_EQ(daemon.received().size(), 1u);
    EXPECT_EQ(daemon.received()[0].body, "Fish &amp; &lt;chips&gt;");
}

TEST(LibnotifyNotifierTest, TellsARefusalFromAMissingService) {
    const test_support::PrivateSessionBus bus;
    LibnotifyNotifier notifier("Tovenyx", "org.tovenyx.Tovenyx");
    const auto missing = notifier.Show("Tovenyx", "nobody", NotificationImportance::High);
    EXPECT_EQ(missing.outcome, DesktopNotifier::Outcome::NoService);
    EXPECT_EQ(missing.problem, "no notification service on the session bus");
    // A service that comes up later is found.
    const FakeNotificationDaemon daemon(bus.address(), {.refuse = true});
    // The same notifier object as before: its earlier NoService must not stick, so each Show has
    // to look for the service anew.
    const auto refused = notifier.Show("Tovenyx", "no room", NotificationImportance::High);
    EXPECT_EQ(refused.outcome, DesktopNotifier::Outcome::Failed);
    EXPECT_EQ(refused.problem, "no room on the screen") << refused.problem;
}

TEST(LibnotifyNotifierTest, WithoutASessionBusSaysSo) {
    const test_support::TempFolder folder;
    // The path lies in a fresh temporary folder where nothing was created, so no bus can be
    // listening there.
    const test_support::ScopedEnv noBus("DBUS_SESSION_BUS_ADDRESS",
                                        "unix:path=" + (folder.path() / "none").string());
    LibnotifyNotifier notifier("Tovenyx", "org.tovenyx.Tovenyx");
    const auto result = notifier.Show("Tovenyx", "nowhere", NotificationImportance::High);
    // Only the start of the problem is compared; the detail inside the brackets is left open and
    // printed on a mismatch.
    EXPECT_EQ(result.outcome, DesktopNotifier::Outcome::NoService);
    EXPECT_EQ(result.problem.rfind("no session bus (", 0), 0u) << result.problem;
}

// The whole way on the desktop: scheduled already past in one run, shown once in the next, not
// again in the one after; and nothing at all said more than once without a service.
TEST(LibnotifyNotifierTest, TheSchedulerShowsADueNotificationOnceThroughTheBus) {
    const test_support::TempFolder folder;
    const auto file = folder.path() / "notifications.jsonl";
    const auto now = *engine::LocalDateTime::FromCivil(2027, 1, 31, 10);
    engine::LocalDateTime::SetClock([now] { return now; });
    const test_support::PrivateSessionBus bus;
    // Each call stands for one start of the game: the scheduler is destroyed at its end, and only
    // the file remains.
    const auto run = [&file, &now] {
        platform::NotificationScheduler scheduler(
            file, std::make_shared<LibnotifyNotifier>("Tovenyx", "org.tovenyx.Tovenyx"));
        scheduler.RegisterChannel({"channel_id", "Default Channel", "Generic notifications",
                                   NotificationImportance::High});
        // Midnight of the 31st is ten hours before the fixed clock, so the notification is due at
        // the first poll.
        scheduler.Schedule("channel_id", {"Tovenyx", "season", now.StartOfDay()});
        for (int poll = 0; poll < 3; ++poll) {
            scheduler.DeliverDue();
        }
    };
    const test_support::LogCapture log;
    run();
    EXPECT_EQ(log.Lines(), (std::vector<test_support::LogCapture::Line>{
                               {"info",
                                "Notifications: no notification service on the session bus; the "
                                "due ones wait for the next start"}}));
    {
        // The daemon starts only after the first run, so the entry left waiting there is shown by
        // the second run and found done by the third.
        const FakeNotificationDaemon daemon(bus.address(), {});
        run();
        run();
        EXPECT_EQ(
            daemon.received(),
            (std::vector<Received>{{"Tovenyx", "Tovenyx", "season", "org.tovenyx.Tovenyx", 1}}));
    }
    // The clock is shared by the whole process; left in place, it would freeze the time for later
    // tests.
    engine::LocalDateTime::SetClock({});
}

}  // namespace
