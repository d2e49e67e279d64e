#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/time/TimeSpan.h"

namespace platform {

// Whether a date-time is known to be UTC. Stored dates are UTC or unspecified (design dates and
// the zero date); local times are not part of any stored form.
enum class DateTimeKind { Unspecified, Utc };

// A calendar date and time of day as .NET's DateTime: ticks of 100 ns since 0001-01-01T00:00:00
// (the zero date, MinValue) up to the end of year 9999, plus a kind. Comparisons use the ticks
// only, as .NET's do.
class DateTime {
public:
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;

    constexpr DateTime() = default;
    // Throws std::out_of_range for ticks outside [0, kMaxTicks].
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    // Throws std::out_of_range for a field outside its calendar range.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return DateTime(kMaxTicks); }
    // The system clock's time, UTC.
    static DateTime UtcNow();

    constexpr std::int64_t ticks() const { return ticks_; }
    constexpr DateTimeKind kind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerHour % 24); }
    int Minute() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerMillisecond % 1000); }

    // The record form "yyyy-MM-ddTHH:mm:ss", a fraction of up to seven digits only when not zero
    // (trailing zeros dropped), then "Z" for UTC. The zero date is "0001-01-01T00:00:00".
    std::string ToIsoString() const;
    // The same text without an allocation, for writers that copy it anyway.
    class IsoText {
    public:
        std::string_view view() const { return {chars_.data(), size_}; }
        void push_back(char c) { chars_[size_++] = c; }

    private:
        std::array<char, 28> chars_{};  // "yyyy-MM-ddTHH:mm:ss.fffffffZ"
        std::size_t size_ = 0;
    };
    IsoText ToIsoText() const;
    // The server-time form "yyyy-MM-ddTHH:mm:ss.fffZ": always three fraction digits (truncated)
    // and a closing "Z", whatever the kind.
    std::string ToIsoMillisecondsString() const;

    // Reads "yyyy-MM-ddTHH:mm:ss", an optional fraction of 1 to 7 digits and an optional "Z"
    // (UTC; without it the kind is unspecified). This covers both forms above.
    static std::optional<DateTime> TryParseIso(std::string_view text);
    // Reads exactly "yyyy-MM-ddTHH:mm:ss.fffZ" as a UTC time.
    static std::optional<DateTime> TryParseIsoMilliseconds(std::string_view text);

    // Throw std::out_of_range when the result leaves the calendar's range.
    friend DateTime operator+(DateTime date, TimeSpan span);
    friend DateTime operator-(DateTime date, TimeSpan span);
    friend TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan(a.ticks_ - b.ticks_); }

    friend constexpr bool operator==(DateTime a, DateTime b) { return a.ticks_ == b.ticks_; }
    friend constexpr std::strong_ordering operator<=>(DateTime a, DateTime b) { return a.ticks_ <=> b.ticks_; }

private:
    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

} // namespace platform
