#pragma once

#include <cstdint>

namespace engine {

// The distance between two local date-times, in whole seconds. The components are those of a
// span written as days, hours, minutes and seconds: each truncated toward zero and carrying the
// span's sign, so that a span of 1 day 5 hours 30 minutes has days() 1, hours() 5, minutes() 30.
class TimeSpan {
  public:
    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t seconds) : seconds_(seconds) {}

    static constexpr TimeSpan FromMinutes(std::int64_t minutes) { return TimeSpan{minutes * 60}; }
    static constexpr TimeSpan FromHours(std::int64_t hours) { return TimeSpan{hours * 3600}; }
    static constexpr TimeSpan FromDays(std::int64_t days) { return TimeSpan{days * 86400}; }

    constexpr std::int64_t totalSeconds() const { return seconds_; }
    constexpr std::int64_t days() const { return seconds_ / 86400; }
    constexpr std::int64_t hours() const { return seconds_ / 3600 % 24; }
    constexpr std::int64_t minutes() const { return seconds_ / 60 % 60; }
    constexpr std::int64_t seconds() const { return seconds_ % 60; }

    friend constexpr auto operator<=>(const TimeSpan&, const TimeSpan&) = default;

  private:
    std::int64_t seconds_ = 0;
};

}  // namespace engine
