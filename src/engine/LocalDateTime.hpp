#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/TimeSpan.hpp"

namespace engine {

// A local date and time to the second, as the clock on the wall shows it: no time zone, and
// arithmetic on the calendar's own days of 86400 seconds, so that "12 hours after the stored
// moment" means the same on the wall however the clocks were changed in between. The game keeps
// these in its preferences as the text of the user's locale's date-and-time form (the "%c" form)
// and reads them back with the same form.
class LocalDateTime {
  public:
    // 0001-01-01 00:00:00.
    LocalDateTime() = default;

    // The wall-clock time now, or the time given by the clock set with SetClock.
    static LocalDateTime Now();
    // Replaces the clock Now reads, for tests and scripted runs; an empty function restores the
    // system clock. A new Engine restores it too.
    static void SetClock(std::function<LocalDateTime()> clock);
    // The clock SetClock set, or an empty function for the system clock.
    static std::function<LocalDateTime()> GetClock();

    // The given date and time, or nothing when it is not on the calendar (a 30th of February,
    // hour 24, a year outside 1 to 9999).
    static std::optional<LocalDateTime> FromCivil(int year, int month, int day, int hour = 0,
                                                  int minute = 0, int second = 0);

    // The text of this date-time in the date-and-time form of a locale: by default (an empty
    // name) the user's, from LC_ALL, LC_TIME or LANG; the C locale when that one is missing.
    std::string ToText(std::string_view localeName = {}) const;
    // Reads back a text written by ToText with the same locale. A text written under the C
    // locale is understood too. Nothing when the text is not such a date-time.
    static std::optional<LocalDateTime> Parse(std::string_view text,
                                              std::string_view localeName = {});

    int year() const;
    int month() const;      // 1 to 12
    int day() const;        // 1 to 31
    int hour() const;       // 0 to 23
    int minute() const;     // 0 to 59
    int second() const;     // 0 to 59
    int dayOfYear() const;  // 1 to 366
    int dayOfWeek() const;  // 0 = Sunday to 6 = Saturday

    static int DaysInMonth(int year, int month);

    // Midnight at the start of this date-time's day.
    LocalDateTime StartOfDay() const;
    LocalDateTime AddSeconds(std::int64_t seconds) const;
    LocalDateTime AddDays(std::int64_t days) const { return AddSeconds(days * 86400); }

    friend LocalDateTime operator+(const LocalDateTime& moment, const TimeSpan& span) {
        return moment.AddSeconds(span.totalSeconds());
    }
    friend LocalDateTime operator-(const LocalDateTime& moment, const TimeSpan& span) {
        return moment.AddSeconds(-span.totalSeconds());
    }
    friend TimeSpan operator-(const LocalDateTime& later, const LocalDateTime& earlier) {
        return TimeSpan{later.seconds_ - earlier.seconds_};
    }
    friend auto operator<=>(const LocalDateTime&, const LocalDateTime&) = default;

  private:
    struct Civil {
        int year, month, day, hour, minute, second;
    };

    explicit LocalDateTime(std::int64_t seconds) : seconds_(seconds) {}
    Civil ToCivil() const;
    std::int64_t DaysSinceEpoch() const;

    // Seconds since 0001-01-01 00:00:00 on the proleptic Gregorian calendar.
    std::int64_t seconds_ = 0;
};

}  // namespace engine
