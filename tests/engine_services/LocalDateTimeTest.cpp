/*
 * Checks date and time values that follow the wall clock: writing and reading them as text in
 * several locales, refusing what is not a date, and calendar fields and arithmetic. Tests that
 * depend on the environment set their variables through scoped guards before they use a locale or
 * a zone, and are skipped where a locale is not installed. The last test replaces the clock behind
 * Now, which is shared state, and counts on a new engine to put it back.
 */
#include <gtest/gtest.h>
#include <locale.h>

#include <string>
#include <vector>

#include "ScopedEnv.hpp"
#include "engine/Engine.hpp"
#include "engine/LocalDateTime.hpp"

// The C library keeps the search path of every locale it loads from LOCPATH for good; that is
// not a leak of ours.
extern "C" const char* __lsan_default_suppressions() {
    // LeakSanitizer looks this function up by its name, hence the C linkage, and ignores leaks
    // whose call stack matches the pattern.
    return "leak:__argz_add_sep\n";
}

namespace {

using engine::LocalDateTime;
using engine::TimeSpan;

LocalDateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    // Meant for dates that exist: FromCivil gives no value for others, and value() needs one.
    return LocalDateTime::FromCivil(year, month, day, hour, minute, second).value();
}

// Locales compiled for the tests live in the build tree; the system's own are searched too.
const std::string kLocalePath = std::string{TOVENYX_TEST_LOCALE_DIR} + ":/usr/lib/locale";

bool LocaleAvailable(const std::string& name) {
    // An empty name stands for the locale chosen by the environment, so the variables must be set
    // before this is called. A null handle means the locale could not be loaded.
    const locale_t handle = newlocale(LC_TIME_MASK, name.c_str(), static_cast<locale_t>(nullptr));
    if (handle == static_cast<locale_t>(nullptr)) {
        return false;
    }
    freelocale(handle);
    return true;
}

class LocalDateTimeRoundTripTest : public ::testing::TestWithParam<const char*> {
  protected:
    // As a member it is set before the test body runs, so the search path is in place when the
    // body asks for its locale.
    ScopedEnv localePath_{"LOCPATH", kLocalePath};
    // A zone with summer time, so that forms naming the zone name a real one.
    ScopedEnv zone_{"TZ", "Europe/Madrid"};
};

TEST_P(LocalDateTimeRoundTripTest, TextsReadBackAsTheMomentWritten) {
    const std::string locale = GetParam();
    if (!LocaleAvailable(locale)) {
        GTEST_SKIP() << locale << " is not available";
    }
    // Picked for their edges: a leap day, the last second of a year, and both of Madrid's clock
    // changes in 2025. On 30 March 02:30 is skipped and on 26 October it comes twice, yet both
    // must read back unchanged. The last one, taken as UTC, is one second past what a signed
    // 32-bit count from 1970 can hold.
    const LocalDateTime moments[] = {
        At(2026, 1, 3, 15, 4, 5),  At(2024, 2, 29, 0, 0, 0),  At(1999, 12, 31, 23, 59, 59),
        At(2025, 7, 4, 12, 0, 0),  At(2025, 3, 30, 2, 30, 0), At(2025, 10, 26, 2, 30, 0),
        At(2038, 1, 19, 3, 14, 8),
    };
    for (const LocalDateTime& moment : moments) {
        const std::string text = moment.ToText(locale);
        SCOPED_TRACE(text);
        EXPECT_FALSE(text.empty());
        EXPECT_EQ(LocalDateTime::Parse(text, locale), moment);
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, LocalDateTimeRoundTripTest,
                         ::testing::Values("C", "C.UTF-8", "es_ES.UTF-8", "de_DE.UTF-8",
                                           "en_US.UTF-8", "ja_JP.UTF-8", "th_TH.UTF-8",
                                           "fa_IR.UTF-8"));

TEST(LocalDateTimeTest, TheUsersLocaleComesFromTheEnvironment) {
    const ScopedEnv localePath{"LOCPATH", kLocalePath};
    // LC_ALL outranks the other locale variables, so the settings of whoever runs the test play no
    // part.
    const ScopedEnv all{"LC_ALL", "es_ES.UTF-8"};
    if (!LocaleAvailable("")) {
        GTEST_SKIP() << "es_ES.UTF-8 is not available";
    }
    const LocalDateTime moment = At(2026, 1, 3, 15, 4, 5);
    EXPECT_EQ(moment.ToText(), "sáb 03 ene 2026 15:04:05");
    EXPECT_EQ(LocalDateTime::Parse("sáb 03 ene 2026 15:04:05"), moment);
    // A text written under the C locale (by a script, or before the locale was set) reads too.
    EXPECT_EQ(LocalDateTime::Parse(moment.ToText("C")), moment);
}

TEST(LocalDateTimeTest, TextsThatAreNotDateTimesAreReportedAsSuch) {
    // Besides the empty text and the plain word, these lack the seconds and year, carry words
    // after the date, name a day, hour, minute or month that does not exist, or use another
    // layout.
    const char* texts[] = {
        "",
        "yesterday",
        "Sat Jan  3 15:04",
        "Sat Jan  3 15:04:05 2026 and more",
        "Mon Feb 30 10:00:00 2026",
        "Sat Jan  3 24:00:00 2026",
        "Sat Jan  3 15:61:00 2026",
        "Sat Foo  3 15:04:05 2026",
        "2026-01-03 15:04:05",
    };
    for (const char* text : texts) {
        EXPECT_EQ(LocalDateTime::Parse(text, "C"), std::nullopt) << text;
    }
    // Spaces after the date are accepted, unlike words.
    EXPECT_EQ(LocalDateTime::Parse("Sat Jan  3 15:04:05 2026  ", "C"), At(2026, 1, 3, 15, 4, 5));
}

TEST(LocalDateTimeTest, OnlyCalendarDatesCanBeMade) {
    // 2024 is a leap year as a multiple of 4 and 2000 as a multiple of 400; 1900 is not, being a
    // multiple of 100 but not of 400.
    EXPECT_TRUE(LocalDateTime::FromCivil(2024, 2, 29));
    EXPECT_TRUE(LocalDateTime::FromCivil(2000, 2, 29));
    EXPECT_FALSE(LocalDateTime::FromCivil(2023, 2, 29));
    EXPECT_FALSE(LocalDateTime::FromCivil(1900, 2, 29));
    EXPECT_FALSE(LocalDateTime::FromCivil(2026, 4, 31));
    EXPECT_FALSE(LocalDateTime::FromCivil(2026, 13, 1));
    // Hours end at 23, and the year 0 below is refused because years start at 1.
    EXPECT_FALSE(LocalDateTime::FromCivil(2026, 1, 1, 24));
    EXPECT_FALSE(LocalDateTime::FromCivil(0, 1, 1));
    EXPECT_EQ(LocalDateTime::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(LocalDateTime::DaysInMonth(2026, 2), 28);
    EXPECT_EQ(LocalDateTime::DaysInMonth(2026, 12), 31);
    EXPECT_EQ(LocalDateTime::DaysInMonth(2026, 11), 30);
}

TEST(LocalDateTimeTest, CalendarFieldsOfAMoment) {
    struct Case {
        LocalDateTime moment;
        // Days of the year count from 1, so 1 March 2025 is 31 + 28 + 1 = 60. In the week Monday
        // is 1 and Saturday 6.
        int year, month, day, hour, minute, second, dayOfYear, dayOfWeek;
    };
    const Case cases[] = {
        {At(2026, 1, 3, 15, 4, 5), 2026, 1, 3, 15, 4, 5, 3, 6},
        {At(2024, 12, 31, 23, 59, 59), 2024, 12, 31, 23, 59, 59, 366, 2},
        {At(2025, 3, 1), 2025, 3, 1, 0, 0, 0, 60, 6},
        {At(1970, 1, 1), 1970, 1, 1, 0, 0, 0, 1, 4},
        {At(1, 1, 1), 1, 1, 1, 0, 0, 0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moment.ToText("C"));
        EXPECT_EQ(c.moment.year(), c.year);
        EXPECT_EQ(c.moment.month(), c.month);
        EXPECT_EQ(c.moment.day(), c.day);
        EXPECT_EQ(c.moment.hour(), c.hour);
        EXPECT_EQ(c.moment.minute(), c.minute);
        EXPECT_EQ(c.moment.second(), c.second);
        EXPECT_EQ(c.moment.dayOfYear(), c.dayOfYear);
        EXPECT_EQ(c.moment.dayOfWeek(), c.dayOfWeek);
    }
}

TEST(LocalDateTimeTest, ArithmeticFollowsTheWallClock) {
    // The extra hour carries over through day, month and year.
    EXPECT_EQ(At(2024, 12, 31, 23, 0, 0).AddSeconds(3600), At(2025, 1, 1));
    EXPECT_EQ(At(2024, 2, 28, 10).AddDays(1), At(2024, 2, 29, 10));
    EXPECT_EQ(At(2025, 3, 1, 10).AddDays(-1), At(2025, 2, 28, 10));
    EXPECT_EQ(At(2026, 5, 15, 6, 30).StartOfDay(), At(2026, 5, 15));
    EXPECT_EQ(At(2026, 1, 1, 20) + TimeSpan::FromHours(12), At(2026, 1, 2, 8));
    EXPECT_EQ(At(2026, 1, 31) - TimeSpan::FromDays(1), At(2026, 1, 30));
    // Across a change to summer time the wall clock still counts 24 hours a day.
    const ScopedEnv zone{"TZ", "Europe/Madrid"};
    // Madrid skipped an hour on 30 March 2025, so only 47 hours really passed between these two
    // noons.
    EXPECT_EQ((At(2025, 3, 31, 12) - At(2025, 3, 29, 12)).totalSeconds(), 2 * 86400);

    // From the 15th at 06:00 to the 31st at midnight: 15 days and 18 hours.
    const TimeSpan toMonthEnd = At(2026, 1, 31) - At(2026, 1, 15, 6);
    // These are parts of the span and not totals: hours gives the 18 left over after the 15 whole
    // days.
    EXPECT_EQ(toMonthEnd.days(), 15);
    EXPECT_EQ(toMonthEnd.hours(), 18);
    EXPECT_EQ(toMonthEnd.minutes(), 0);
    // A whole day has passed only when the clock reaches the same minute again.
    EXPECT_EQ((At(2026, 1, 2, 9, 59) - At(2026, 1, 1, 10)).days(), 0);
    EXPECT_EQ((At(2026, 1, 2, 10, 0) - At(2026, 1, 1, 10)).days(), 1);
    // Components of a negative span keep its sign, truncated toward zero.
    const TimeSpan back = At(2026, 1, 1, 10) - At(2026, 1, 1, 10, 1, 30);
    // The span is -90 seconds. Rounding down instead would give -2 minutes and 30 seconds, and -1
    // day.
    EXPECT_EQ(back.minutes(), -1);
    EXPECT_EQ(back.seconds(), -30);
    EXPECT_EQ(back.days(), 0);
    EXPECT_LT(At(2026, 1, 1), At(2026, 1, 1, 0, 0, 1));
}

TEST(LocalDateTimeTest, TheClockCanBeSetAndANewEngineRestoresIt) {
    // Read before the clock is replaced, to have the real time to compare with.
    const LocalDateTime before = LocalDateTime::Now();
    const LocalDateTime fixed = At(2030, 6, 15, 12);
    // The clock outlives this statement, so it carries its own copy of the moment.
    LocalDateTime::SetClock([fixed] { return fixed; });
    EXPECT_EQ(LocalDateTime::Now(), fixed);
    // Making the engine is the step under test, since it brings the real clock back.
    const engine::Engine engine;
    const LocalDateTime now = LocalDateTime::Now();
    EXPECT_GE(now, before);
    // Leaves room for a slow machine while still telling the real time from the fixed moment.
    EXPECT_LT(now - before, TimeSpan::FromMinutes(5));
}

}  // namespace
