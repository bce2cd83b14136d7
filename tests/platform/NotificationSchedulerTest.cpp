/*
 * Tests the scheduler's promise to show a notification at most once, across polls, restarts and
 * damaged files. The fixture replaces the desktop with a recording notifier and the clock with its
 * own "now", which tests move by assignment. Start() stands for a start of the game: each
 * scheduler it makes reads the same file in a temporary folder, while the notifier is shared and
 * keeps its record across them. Tests then schedule, poll with DeliverDue and compare what was
 * shown, what the list holds and what was logged.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/LocalDateTime.hpp"
#include "platform/LogCapture.hpp"
#include "platform/NotificationScheduler.hpp"
#include "platform/TestFolders.hpp"

namespace {

using engine::LocalDateTime;
using platform::DesktopNotifier;
using platform::LocalNotification;
using platform::NotificationImportance;
using platform::NotificationScheduler;

// Takes note of what the desktop was asked to show, and answers as told.
class RecordingNotifier : public DesktopNotifier {
  public:
    struct Shown {
        std::string title, text;
        NotificationImportance importance;
        friend bool operator==(const Shown&, const Shown&) = default;
    };
    // Every attempt counts in "calls", but only those answered with Shown are recorded, so a test
    // can tell "asked and failed" from "not asked at all". The text "told to fail" turns up again
    // in the expected log lines.
    Result Show(const std::string& title, const std::string& text,
                NotificationImportance importance) override {
        ++calls;
        if (answer == Outcome::Shown) {
            shown.push_back({title, text, importance});
        }
        return {answer, answer == Outcome::Shown ? "" : "told to fail"};
    }
    Outcome answer = Outcome::Shown;
    int calls = 0;
    std::vector<Shown> shown;
};

// The result of FromCivil is dereferenced unchecked, so pass only dates that exist.
LocalDateTime At(int year, int month, int day, int hour = 0) {
    return *LocalDateTime::FromCivil(year, month, day, hour);
}

class NotificationSchedulerTest : public testing::Test {
  protected:
    NotificationSchedulerTest() {
        // The lambda reads the member at each call, so assigning to "now" moves the time for
        // schedulers already running. It holds a pointer to the fixture, which is why the
        // destructor has to take it out again.
        LocalDateTime::SetClock([this] { return now; });
    }
    ~NotificationSchedulerTest() override { LocalDateTime::SetClock({}); }

    // The game started again: a new scheduler over the same file, its channel registered.
    std::unique_ptr<NotificationScheduler> Start() {
        auto scheduler = std::make_unique<NotificationScheduler>(file, notifier);
        scheduler->RegisterChannel(
            {"reminders", "Reminders", "Season reminders", NotificationImportance::High});
        return scheduler;
    }
    static LocalNotification Note(const std::string& text, const LocalDateTime& fireTime) {
        return {"Tovenyx", text, fireTime};
    }
    std::vector<std::string> ShownTexts() const {
        std::vector<std::string> texts;
        for (const auto& shown : notifier->shown) {
            texts.push_back(shown.text);
        }
        return texts;
    }

    test_support::TempFolder folder;
    // Built from "folder", so it must stay declared after it. The fixture does not create the
    // "state" folder; the first save has to.
    std::filesystem::path file = folder.path() / "state" / "notifications.jsonl";
    std::shared_ptr<RecordingNotifier> notifier = std::make_shared<RecordingNotifier>();
    // Noon on Sunday, January 10; the fire times written out in the broken-file test are this very
    // moment, and so already due.
    LocalDateTime now = At(2027, 1, 10, 12);
};

TEST_F(NotificationSchedulerTest, ShowsADueOneOnceAcrossRestartsAndReschedulings) {
    // The temporary scheduler is gone at the end of this statement, so the entry must be in the
    // file by then.
    Start()->Schedule("reminders", Note("season ends", At(2027, 1, 14)));
    // Closed before its time; opened again after it.
    now = At(2027, 1, 20, 9);
    for (int start = 0; start < 3; ++start) {
        const auto scheduler = Start();
        // The game schedules the same text and time at every start. The scheduler has to recognise
        // the entry as already done; a second copy would be shown again. Six polls over three
        // starts must give one notification.
        scheduler->Schedule("reminders", Note("season ends", At(2027, 1, 14)));
        scheduler->DeliverDue();
        scheduler->DeliverDue();
    }
    EXPECT_EQ(notifier->shown, (std::vector<RecordingNotifier::Shown>{
                                   {"Tovenyx", "season ends", NotificationImportance::High}}));
}

TEST_F(NotificationSchedulerTest, ShowsWhileRunningOnlyOnceTheTimeHasCome) {
    const auto scheduler = Start();
    scheduler->Schedule("reminders", Note("later", At(2027, 1, 10, 13)));
    scheduler->DeliverDue();
    // 3599 seconds after noon is 12:59:59, one second short of the fire time. At 13:00:00 exactly
    // it must show, so the bound is inclusive.
    now = At(2027, 1, 10, 12).AddSeconds(3599);
    scheduler->DeliverDue();
    EXPECT_TRUE(notifier->shown.empty());
    now = At(2027, 1, 10, 13);
    scheduler->DeliverDue();
    EXPECT_EQ(ShownTexts(), std::vector<std::string>{"later"});
}

TEST_F(NotificationSchedulerTest, OfSeveralDueOnOneChannelShowsOnlyTheLatest) {
    now = At(2027, 1, 31, 10);
    const auto scheduler = Start();
    scheduler->RegisterChannel({"other", "Other", "", NotificationImportance::Low});
    for (const auto& [channel, text, fireTime] :
         std::vector<std::tuple<std::string, std::string, LocalDateTime>>{
             {"reminders", "starts", At(2027, 1, 31)},
             {"reminders", "one day", At(2027, 1, 30)},
             {"reminders", "starts mid", At(2027, 1, 15)},
             {"other", "elsewhere", At(2027, 1, 2)},
             {"reminders", "not yet", At(2027, 2, 1)}}) {
        scheduler->Schedule(channel, Note(text, fireTime));
    }
    scheduler->DeliverDue();
    // Three reminders are due, of the 15th, 30th and 31st, and only that of the 31st is shown. The
    // other channel is judged on its own, so its older entry is not displaced. The comparison also
    // fixes the order in which the two appear.
    EXPECT_EQ(notifier->shown, (std::vector<RecordingNotifier::Shown>{
                                   {"Tovenyx", "elsewhere", NotificationImportance::Low},
                                   {"Tovenyx", "starts", NotificationImportance::High}}));
    const auto kept = scheduler->Notifications();
    ASSERT_TRUE(kept);
    ASSERT_EQ(kept->size(), 5u);
    for (const auto& one : *kept) {
        // The reminders passed over count as done too; otherwise the next poll would bring up the
        // one of the 30th.
        EXPECT_EQ(one.done, one.notification.text != "not yet") << one.notification.text;
    }
}

TEST_F(NotificationSchedulerTest, KeepsTheListBounded) {
    // A year of daily starts, each scheduling the same four of its month.
    for (int day = 0; day < 365; ++day) {
        now = At(2027, 1, 1, 8).AddDays(day);
        const auto scheduler = Start();
        const int lastDay = LocalDateTime::DaysInMonth(now.year(), now.month());
        const LocalDateTime end = At(now.year(), now.month(), lastDay);
        const LocalDateTime mid = At(now.year(), now.month(), 15);
        for (const auto& fireTime : {end, end.AddDays(-1), mid, mid.AddDays(-1)}) {
            // The text is made from the fire time, so each day of a month schedules identical
            // entries, which must not pile up.
            scheduler->Schedule("reminders", Note("at " + fireTime.ToText("C"), fireTime));
        }
        scheduler->DeliverDue();
        // The limit of ten is reached on March 1: four for March, four for February, and those of
        // January 30 and 31, since forty days back is January 20.
        const auto kept = scheduler->Notifications();
        ASSERT_TRUE(kept);
        // This month's four and those of the forty days before it.
        ASSERT_LE(kept->size(), 10u) << now.ToText("C");
    }
    // The four fire times of a month fall on different days and the game starts daily, so none is
    // passed over in favour of a later one.
    EXPECT_EQ(notifier->shown.size(), 12u * 4u);

    // Distinct ones past the cap are refused, and said so.
    const test_support::LogCapture log;
    const auto scheduler = Start();
    // The loop runs once more than the cap allows, so at least one is refused whatever the list
    // held before.
    for (std::size_t n = 0; n <= NotificationScheduler::kMaxNotifications; ++n) {
        scheduler->Schedule("reminders", Note("n" + std::to_string(n), now.AddDays(1)));
    }
    EXPECT_EQ(scheduler->Notifications()->size(), NotificationScheduler::kMaxNotifications);
    EXPECT_FALSE(log.Lines().empty());
}

TEST_F(NotificationSchedulerTest, RefusesWhatItCouldNotShowOnceAtMost) {
    const test_support::LogCapture log;
    const auto scheduler = Start();
    // Due right now, so its absence below shows that it was refused and is not merely waiting.
    scheduler->Schedule("nowhere", Note("no channel", now));
    // One day beyond the memory: 41 days before January 10 is November 30. Entries that old are no
    // longer kept, so nothing would stop a repeated scheduling from showing it again.
    const LocalDateTime tooOld = now.AddDays(-NotificationScheduler::kMemoryDays - 1);
    scheduler->Schedule("reminders", Note("too old", tooOld));
    scheduler->DeliverDue();
    EXPECT_TRUE(notifier->shown.empty());
    EXPECT_TRUE(scheduler->Notifications()->empty());
    EXPECT_EQ(log.Lines(), (std::vector<test_support::LogCapture::Line>{
                               {"warning",
                                "Notifications: \"no channel\" for Sun Jan 10 12:00:00 2027 not "
                                "scheduled: no channel \"nowhere\""},
                               {"warning",
                                "Notifications: \"too old\" for Mon Nov 30 12:00:00 2026 not "
                                "scheduled: more than 40 days past"}}));
}

TEST_F(NotificationSchedulerTest, WithoutAServiceSaysSoOnceAndKeepsThemForTheNextStart) {
    const test_support::LogCapture log;
    notifier->answer = DesktopNotifier::Outcome::NoService;
    {
        const auto scheduler = Start();
        scheduler->Schedule("reminders", Note("first", now));
        for (int poll = 0; poll < 5; ++poll) {
            scheduler->DeliverDue();
        }
    }
    // After the first NoService this scheduler stops asking, so four of the five polls neither
    // call the notifier nor log.
    EXPECT_EQ(notifier->calls, 1);
    EXPECT_EQ(log.Lines(), (std::vector<test_support::LogCapture::Line>{
                               {"info",
                                "Notifications: told to fail; the due ones wait for the "
                                "next start"}}));
    notifier->answer = DesktopNotifier::Outcome::Shown;
    // Nothing is scheduled here: the entry comes from the file, where it was not marked done. A
    // new scheduler asks the desktop again.
    Start()->DeliverDue();
    EXPECT_EQ(ShownTexts(), std::vector<std::string>{"first"});
}

TEST_F(NotificationSchedulerTest, OneTheDesktopRefusedIsNotTriedAgain) {
    const test_support::LogCapture log;
    notifier->answer = DesktopNotifier::Outcome::Failed;
    const auto scheduler = Start();
    scheduler->Schedule("reminders", Note("refused", now));
    scheduler->DeliverDue();
    scheduler->DeliverDue();
    Start()->DeliverDue();
    // Unlike a missing service, a refusal is final: the entry counts as done, both for this
    // scheduler and for the one started after it.
    EXPECT_EQ(notifier->calls, 1);
    EXPECT_TRUE(
        log.Has("warning", "Notifications: the desktop did not show \"refused\": told to fail"));
}

TEST_F(NotificationSchedulerTest, MovesABrokenFileAsideNamingItsLine) {
    const std::string good =
        R"({"kind":"channel","id":"reminders","name":"R","description":"","importance":"high"})";
    const std::string note =
        R"({"kind":"notification","channel":"reminders","title":"T","text":"x",)"
        R"("fireTime":"Sun Jan 10 12:00:00 2027","done":false})";
    for (const auto& [broken, problem] : std::vector<std::pair<std::string, std::string>>{
             {"{\"kind\":\"channel\"", "not a JSON object"},
             {"[1, 2]", "not a JSON object"},
             {R"({"kind":"alarm"})", "\"kind\" is neither \"channel\" nor \"notification\""},
             {R"({"kind":"channel","id":"a","name":"b","description":"c","importance":"loud"})",
              "\"importance\" is not one of min, low, default, high"},
             {R"({"kind":"notification","channel":"reminders","title":"T","text":"x",)"
              R"("fireTime":"the 10th","done":false})",
              "\"fireTime\" is not a date and time"},
             {R"({"kind":"notification","channel":"reminders","title":"T","fireTime":)"
              R"("Sun Jan 10 12:00:00 2027","done":false})",
              "\"text\" is missing or not a text"},
             {R"({"kind":"notification","channel":"reminders","title":"T","text":"x",)"
              R"("fireTime":"Sun Jan 10 12:00:00 2027","done":1})",
              "\"done\" is missing or not true or false"}}) {
        // Clears away the file set aside in the previous round; with it still there, the new one
        // would get another name.
        std::filesystem::remove_all(file.parent_path());
        const std::string content = good + "\n\n" + note + "\n" + broken + "\n" + note + "\n";
        folder.Write("state/notifications.jsonl", content);
        const test_support::LogCapture log;
        // Made without Start(), so no channel is registered and whatever it knows can only come
        // from the file.
        NotificationScheduler scheduler(file, notifier);
        scheduler.DeliverDue();
        std::filesystem::path aside = file;
        aside += ".broken";
        EXPECT_EQ(test_support::ReadText(aside), content) << broken;
        EXPECT_TRUE(log.Has("error", "Notifications: " + file.string() + " line 4: " + problem +
                                         "; moved it to " + aside.string() +
                                         " and started a new list"))
            << broken;
        // An empty list, not an absent one: after moving the file the scheduler goes on working.
        ASSERT_TRUE(scheduler.Notifications());
        EXPECT_TRUE(scheduler.Notifications()->empty());
    }
    // A second broken file does not take the place of the first.
    folder.Write("state/notifications.jsonl", "garbage\n");
    // The last round's ".broken" file is still in place, so this one has to take the next free
    // name.
    NotificationScheduler(file, notifier).DeliverDue();
    std::filesystem::path second = file;
    second += ".broken.2";
    EXPECT_EQ(test_support::ReadText(second), "garbage\n");
    // The valid notes in the broken files were due, so showing any of them would be noticed here.
    EXPECT_TRUE(notifier->shown.empty());
}

TEST_F(NotificationSchedulerTest, LeavesAFileItCannotReadAsItIs) {
    // Puts a folder where the file should be, with something inside it, so that removing or moving
    // it would show.
    std::filesystem::create_directories(file / "inside");
    const test_support::LogCapture log;
    const auto scheduler = Start();
    scheduler->Schedule("reminders", Note("lost", now));
    scheduler->DeliverDue();
    EXPECT_TRUE(std::filesystem::is_directory(file / "inside"));
    // No list at all, in contrast to the empty one after a broken file: callers can tell
    // "unreadable" from "nothing scheduled".
    EXPECT_FALSE(scheduler->Notifications());
    // One line in total, although a channel was registered, a notification scheduled and a poll
    // made.
    EXPECT_EQ(log.Lines(), (std::vector<test_support::LogCapture::Line>{
                               {"error", "Notifications: cannot read " + file.string() +
                                             " (it is a folder); it is left as it is and nothing "
                                             "is scheduled in this run"}}));
}

}  // namespace
