/*
 * Holds a wall-clock time as one count of seconds from 0001-01-01 00:00:00, with no time zone, and
 * converts it to and from calendar fields and locale text. FromCivil checks the fields and counts
 * days with DaysFromCivil; ToCivil goes back through CivilFromDays, and the single-field getters
 * rest on it. Now asks the clock set for the whole process, or the system when none is set. ToText
 * and Parse both use the C library's %c form, so a text reads back under the locale that wrote it.
 */
#include "engine/LocalDateTime.hpp"

#include <locale.h>
#include <time.h>

#include <cctype>
#include <climits>
#include <string>
#include <vector>

namespace engine {

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

// A static inside the function is built on first use, so the clock can be set or read even while
// other globals are still being initialised.
std::function<LocalDateTime()>& Clock() {
    static std::function<LocalDateTime()> clock;
    return clock;
}

// Days from 1970-01-01 on the proleptic Gregorian calendar (the era-based method of
// H. Hinnant's calendar algorithms).
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
    // Years are counted from March, which puts the leap day last: January and February belong to
    // the year before. 1970-01-01 becomes year 1969, so era 4, year 369 of the era, day 306 of the
    // year and day 135080 of the era; 4 * 146097 + 135080 - 719468 is 0.
    y -= m <= 2 ? 1 : 0;
    // Division truncates toward zero, so negative years are shifted first to round down: year -1
    // falls in era -1 as its year 399.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const auto doy = static_cast<unsigned>((153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1);
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct YearMonthDay {
    int year, month, day;
};

YearMonthDay CivilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    // The corrections take out the leap days, or the last day of a leap year would slip into the
    // next one: day 1460 of an era gives 1459 / 365 = 3, where 1460 / 365 would give 4.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // The month counted from March: day 306 gives 1532 / 153 = 10, which is January, and the year
    // returned is then one higher than the March-based one.
    const unsigned mp = (5 * doy + 2) / 153;
    const auto d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const auto m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2 ? 1 : 0)), m, d};
}

// Bridges the two day counts, seconds_ starting at year 1 and the calendar functions at 1970. It
// is negative: -719162.
const std::int64_t kDaysBeforeYearOne = DaysFromCivil(1, 1, 1);

// Rounds down where plain division rounds toward zero, so that times before the starting point
// stay in their own day: -1 second over 86400 gives day -1, not day 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0 && (a < 0) != (b < 0)) ? 1 : 0);
}

bool IsLeap(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The time part of a locale, released when it goes out of scope. A locale that is not
// installed gives way to the C locale, as the C library itself does for a bad LANG.
class TimeLocale {
  public:
    explicit TimeLocale(std::string_view name) {
        const std::string wanted{name};
        // Only the time category is taken from the named locale. The name was copied first because
        // a string_view need not end in a null character, which newlocale relies on.
        handle_ = newlocale(LC_TIME_MASK, wanted.c_str(), static_cast<locale_t>(nullptr));
        if (handle_ == static_cast<locale_t>(nullptr)) {
            handle_ = newlocale(LC_TIME_MASK, "C", static_cast<locale_t>(nullptr));
        }
    }
    ~TimeLocale() { freelocale(handle_); }
    TimeLocale(const TimeLocale&) = delete;
    TimeLocale& operator=(const TimeLocale&) = delete;

    locale_t get() const { return handle_; }

  private:
    locale_t handle_;
};

std::optional<LocalDateTime> ParseWith(const std::string& text, locale_t locale) {
    // Fields the form does not fill stay at this mark and make the text unreadable.
    constexpr int kUnset = INT_MIN;
    tm fields{};
    fields.tm_year = fields.tm_mon = fields.tm_mday = kUnset;
    fields.tm_hour = fields.tm_min = fields.tm_sec = kUnset;
    const char* rest = strptime_l(text.c_str(), "%c", &fields, locale);
    if (rest == nullptr) {
        return std::nullopt;
    }
    // Trailing white space is accepted; anything else after the date makes the whole text
    // unreadable.
    for (; *rest != '\0'; ++rest) {
        if (std::isspace(static_cast<unsigned char>(*rest)) == 0) {
            return std::nullopt;
        }
    }
    for (const int field : {fields.tm_year, fields.tm_mon, fields.tm_mday, fields.tm_hour,
                            fields.tm_min, fields.tm_sec}) {
        if (field == kUnset) {
            return std::nullopt;
        }
    }
    // Checked before 1900 is added, which could overflow an int for a huge year. FromCivil then
    // refuses what is left out of range, such as 31 February or a second of 60.
    if (fields.tm_year > 9999 - 1900) {
        return std::nullopt;
    }
    return LocalDateTime::FromCivil(fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday,
                                    fields.tm_hour, fields.tm_min, fields.tm_sec);
}

}  // namespace

LocalDateTime LocalDateTime::Now() {
    if (Clock()) {
        return Clock()();
    }
    const time_t now = time(nullptr);
    tm local{};
    localtime_r(&now, &local);
    // The system may report a leap second as 60, which FromCivil would refuse, so it counts as 59.
    return FromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                     local.tm_min, local.tm_sec > 59 ? 59 : local.tm_sec)
        .value_or(LocalDateTime{});
}

void LocalDateTime::SetClock(std::function<LocalDateTime()> clock) {
    Clock() = std::move(clock);
}

std::function<LocalDateTime()> LocalDateTime::GetClock() {
    return Clock();
}

std::optional<LocalDateTime> LocalDateTime::FromCivil(int year, int month, int day, int hour,
                                                      int minute, int second) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > DaysInMonth(year, month) || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
        second < 0 || second > 59) {
        return std::nullopt;
    }
    const std::int64_t days = DaysFromCivil(year, month, day) - kDaysBeforeYearOne;
    // 0001-01-01 00:00:00 is 0, and one day and one second later is 86401.
    return LocalDateTime{days * kSecondsPerDay + hour * 3600 + minute * 60 + second};
}

int LocalDateTime::DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) {
        return 0;
    }
    return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

std::int64_t LocalDateTime::DaysSinceEpoch() const {
    return FloorDiv(seconds_, kSecondsPerDay) + kDaysBeforeYearOne;
}

LocalDateTime::Civil LocalDateTime::ToCivil() const {
    const YearMonthDay date = CivilFromDays(DaysSinceEpoch());
    const auto secondOfDay =
        static_cast<int>(seconds_ - FloorDiv(seconds_, kSecondsPerDay) * kSecondsPerDay);
    return {date.year,       date.month, date.day, secondOfDay / 3600, secondOfDay / 60 % 60,
            secondOfDay % 60};
}

int LocalDateTime::year() const {
    return ToCivil().year;
}

int LocalDateTime::month() const {
    return ToCivil().month;
}

int LocalDateTime::day() const {
    return ToCivil().day;
}

int LocalDateTime::hour() const {
    return ToCivil().hour;
}

int LocalDateTime::minute() const {
    return ToCivil().minute;
}

int LocalDateTime::second() const {
    return ToCivil().second;
}

int LocalDateTime::dayOfYear() const {
    const Civil civil = ToCivil();
    return static_cast<int>(DaysSinceEpoch() - DaysFromCivil(civil.year, 1, 1)) + 1;
}

int LocalDateTime::dayOfWeek() const {
    // 1970-01-01 was a Thursday.
    const std::int64_t days = DaysSinceEpoch() + 4;
    // Sunday is 0 and Saturday 6, as tm_wday expects. Rounding down keeps days before 1970 in that
    // range: day -5 becomes -1, and -1 + 7 is 6.
    return static_cast<int>(days - FloorDiv(days, 7) * 7);
}

LocalDateTime LocalDateTime::StartOfDay() const {
    return LocalDateTime{FloorDiv(seconds_, kSecondsPerDay) * kSecondsPerDay};
}

LocalDateTime LocalDateTime::AddSeconds(std::int64_t seconds) const {
    return LocalDateTime{seconds_ + seconds};
}

std::string LocalDateTime::ToText(std::string_view localeName) const {
    const Civil civil = ToCivil();
    tm fields{};
    fields.tm_year = civil.year - 1900;
    fields.tm_mon = civil.month - 1;
    fields.tm_mday = civil.day;
    fields.tm_hour = civil.hour;
    fields.tm_min = civil.minute;
    fields.tm_sec = civil.second;
    fields.tm_wday = dayOfWeek();
    fields.tm_yday = dayOfYear() - 1;
    // Some forms name the time zone: ask the system which one this wall-clock time falls in,
    // keeping the fields themselves as they are.
    tm zone = fields;
    // -1 lets mktime work out whether daylight saving applies. It may also shift a time that the
    // clocks skip, which is why it works on a copy and only the zone's fields are taken back.
    zone.tm_isdst = -1;
    mktime(&zone);
    fields.tm_isdst = zone.tm_isdst;
    fields.tm_gmtoff = zone.tm_gmtoff;
    fields.tm_zone = zone.tm_zone;

    const TimeLocale locale{localeName};
    std::vector<char> buffer(128);
    while (true) {
        const std::size_t length =
            strftime_l(buffer.data(), buffer.size(), "%c", &fields, locale.get());
        // A length of 0 can mean a buffer too small or a text that is truly empty, and the two
        // cannot be told apart. The buffer doubles from 128 up to 4096, and after that the text is
        // returned empty.
        if (length > 0 || buffer.size() >= 4096) {
            return std::string(buffer.data(), length);
        }
        buffer.resize(buffer.size() * 2);
    }
}

std::optional<LocalDateTime> LocalDateTime::Parse(std::string_view text,
                                                  std::string_view localeName) {
    const std::string copy{text};
    const TimeLocale locale{localeName};
    if (auto parsed = ParseWith(copy, locale.get())) {
        return parsed;
    }
    // Second try in the C locale's form, the one ToText falls back to when the named locale is not
    // installed. The named locale goes first, so it wins where both could read the text.
    const TimeLocale plain{"C"};
    return ParseWith(copy, plain.get());
}

}  // namespace engine
