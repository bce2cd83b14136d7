/*
 * Checks which notifications shell::LocalPushes asks for when the game starts at a given moment. A
 * recording service stands in for the platform's and turns each call into a line of text, so one
 * comparison covers content and order together. StartAt fixes the clock, loads the scene that
 * carries the component and returns the lines of that start. The service, the clock and the
 * dictionary are process-wide, so the fixture installs them and takes them away again.
 */
#include "shell/LocalPushes.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/LocalDateTime.hpp"
#include "engine/Prefs.hpp"
#include "engine/Scene.hpp"
#include "engine/SceneManager.hpp"
#include "platform/LocalNotificationsSdk.hpp"
#include "platform/LogCapture.hpp"
#include "shell/I18NDictionary.hpp"

namespace {

using engine::LocalDateTime;
using platform::LocalNotification;
using platform::NotificationChannel;
using shell::I18NDictionary;

// Takes note of every call, in order.
class RecordingNotifications : public platform::LocalNotificationsSdk {
  public:
    // The importance is reduced to "high" or "other", since high is the one value the test
    // expects.
    void RegisterChannel(const NotificationChannel& channel) override {
        calls.push_back(
            "channel " + channel.id + " | " + channel.name + " | " + channel.description + " | " +
            (channel.importance == platform::NotificationImportance::High ? "high" : "other"));
    }
    // The fire time is written with its weekday, as in "Sun Jan 31 00:00:00 2027", so a wrong day
    // shows twice in a failure.
    void Schedule(const std::string& channelId, const LocalNotification& notification) override {
        calls.push_back("schedule " + channelId + " | " + notification.title + " | " +
                        notification.text + " | " + notification.fireTime.ToText("C"));
    }
    std::vector<std::string> calls;
};

// Midnight unless told otherwise. The date must exist, as the result is dereferenced unchecked.
LocalDateTime At(int year, int month, int day, int hour = 0, int minute = 0) {
    return *LocalDateTime::FromCivil(year, month, day, hour, minute);
}

class LocalPushesTest : public testing::Test {
  protected:
    // The language is set before InitXML, which loads the texts for it, and everything is in place
    // before a scene can create the component.
    LocalPushesTest() {
        platform::LocalNotificationsSdk::Install(service);
        engine::Prefs::SetString("Language", "German");
        I18NDictionary::InitXML();
        engine.scenes().RegisterScene("Loading", [](engine::Scene& scene) {
            scene.CreateObject("Services").AddComponent<shell::LocalPushes>();
        });
    }
    ~LocalPushesTest() override {
        platform::LocalNotificationsSdk::Install(nullptr);
        LocalDateTime::SetClock({});
        I18NDictionary::Clear();
    }

    // The calls made when the game starts at that moment.
    std::vector<std::string> StartAt(const LocalDateTime& now) {
        // The moment is captured by value, so the clock stands still and stays usable after this
        // function returns.
        LocalDateTime::SetClock([now] { return now; });
        // Emptied before the load, so that the lines returned belong to this start alone.
        service->calls.clear();
        engine.scenes().LoadScene("Loading");
        // Two frames of no length let the scene come up and the component start without time
        // passing.
        engine.Frame(0.0);
        engine.Frame(0.0);
        return service->calls;
    }

    // Declared before the engine and so destroyed after it: the recorder outlives the components
    // that may call it.
    std::shared_ptr<RecordingNotifications> service = std::make_shared<RecordingNotifications>();
    engine::Engine engine;
};

TEST_F(LocalPushesTest, RegistersTheChannelAndSchedulesTheMonthsFourInOrder) {
    const test_support::LogCapture log;
    const std::string starting = *I18NDictionary::Get("Inicio_temporada_Push");
    const std::string oneDay = *I18NDictionary::Get("UnDia_temporada_Push");
    // Proves that the German texts are the ones in use before they are built into the expected
    // lines.
    ASSERT_EQ(starting.rfind("Eine neue Saison", 0), 0u);
    // Expected order: the month's last day, the day before it, the 15th, the 14th. The "starting"
    // text goes with the first and third, the "one day" text with the others.
    const auto four = [&](const char* end, const char* beforeEnd, const char* mid,
                          const char* beforeMid) {
        return std::vector<std::string>{
            "channel channel_id | Default Channel | Generic notifications | high",
            "schedule channel_id | Tovenyx | " + starting + " | " + end,
            "schedule channel_id | Tovenyx | " + oneDay + " | " + beforeEnd,
            "schedule channel_id | Tovenyx | " + starting + " | " + mid,
            "schedule channel_id | Tovenyx | " + oneDay + " | " + beforeMid};
    };
    struct Case {
        LocalDateTime now;
        std::vector<std::string> calls;
    };
    // The last day follows the calendar: February gives the 29th and 28th in 2028 but the 28th and
    // 27th in 2027. A date already behind is still handed to the service, as on 20 February for
    // the 15th and 14th.
    for (const Case& c : std::vector<Case>{
             // The last two already past.
             {At(2027, 1, 31, 10), four("Sun Jan 31 00:00:00 2027", "Sat Jan 30 00:00:00 2027",
                                        "Fri Jan 15 00:00:00 2027", "Thu Jan 14 00:00:00 2027")},
             {At(2028, 2, 3), four("Tue Feb 29 00:00:00 2028", "Mon Feb 28 00:00:00 2028",
                                   "Tue Feb 15 00:00:00 2028", "Mon Feb 14 00:00:00 2028")},
             {At(2027, 2, 20), four("Sun Feb 28 00:00:00 2027", "Sat Feb 27 00:00:00 2027",
                                    "Mon Feb 15 00:00:00 2027", "Sun Feb 14 00:00:00 2027")},
             // At the very start of the 15th: that one is due now, the month's end still ahead.
             {At(2027, 4, 15), four("Fri Apr 30 00:00:00 2027", "Thu Apr 29 00:00:00 2027",
                                    "Thu Apr 15 00:00:00 2027", "Wed Apr 14 00:00:00 2027")},
             {At(2027, 12, 31, 23, 59),
              four("Fri Dec 31 00:00:00 2027", "Thu Dec 30 00:00:00 2027",
                   "Wed Dec 15 00:00:00 2027", "Tue Dec 14 00:00:00 2027")}}) {
        EXPECT_EQ(StartAt(c.now), c.calls) << c.now.ToText("C");
    }
    EXPECT_TRUE(log.Has("info", "!!!!! PUSH START"));
}

}  // namespace
