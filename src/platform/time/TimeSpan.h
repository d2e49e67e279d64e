#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A signed duration in ticks of 100 ns, as .NET's TimeSpan.
class TimeSpan {
public:
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerSecond = 1'000 * kTicksPerMillisecond;
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
    constexpr TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0)
        : ticks_(days * kTicksPerDay + hours * kTicksPerHour + minutes * kTicksPerMinute + seconds * kTicksPerSecond +
                 milliseconds * kTicksPerMillisecond) {}

    constexpr std::int64_t ticks() const { return ticks_; }
    // Components of the duration; each has the duration's sign.
    constexpr int Days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks_ / kTicksPerMillisecond % 1000); }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }

    // The constant form: [-][d.]hh:mm:ss[.fffffff], the fraction only when not zero.
    std::string ToString() const;
    // Reads the constant form; hours, minutes and seconds may have one or two digits and the
    // fraction one to seven. Nothing else is accepted, and nothing beyond the range of ticks.
    static std::optional<TimeSpan> TryParse(std::string_view text);

    friend constexpr bool operator==(TimeSpan a, TimeSpan b) = default;
    friend constexpr std::strong_ordering operator<=>(TimeSpan a, TimeSpan b) = default;
    friend constexpr TimeSpan operator+(TimeSpan a, TimeSpan b) { return TimeSpan(a.ticks_ + b.ticks_); }
    friend constexpr TimeSpan operator-(TimeSpan a, TimeSpan b) { return TimeSpan(a.ticks_ - b.ticks_); }
    constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
    constexpr TimeSpan& operator+=(TimeSpan other) { ticks_ += other.ticks_; return *this; }
    constexpr TimeSpan& operator-=(TimeSpan other) { ticks_ -= other.ticks_; return *this; }

private:
    std::int64_t ticks_ = 0;
};

} // namespace platform
