/*
 * Converts a tick count to and from calendar fields and ISO text, using chrono for the calendar
 * arithmetic. Fields and parsed text both go through TicksOf, which yields an empty result for an
 * impossible date; the field constructor turns that into an exception, the parsers hand it on. In
 * the other direction CalendarDate recovers the date, and AppendDateAndTime writes the 19
 * characters both text forms begin with. The arithmetic relies on ticks staying between 0 and
 * kMaxTicks.
 */
#include "platform/time/DateTime.h"

#include <chrono>
#include <limits>
#include <stdexcept>

#include "platform/time/TimeText.h"

namespace platform {

namespace {

namespace chrono = std::chrono;
using timetext::AppendPadded;
using timetext::TakeChar;
using timetext::TakeDigits;

// Days from 0001-01-01 to 1970-01-01, where chrono's system days start.
constexpr std::int64_t kDaysBefore1970 = 719'162;

// Ticks are not negative, so the division rounds down to the whole day. Tick 0 gives chrono day
// -719162, which is 0001-01-01.
chrono::year_month_day CalendarDate(std::int64_t ticks) {
    return chrono::year_month_day{chrono::sys_days{chrono::days{ticks / TimeSpan::kTicksPerDay - kDaysBefore1970}}};
}

// The fraction is added unchecked, so callers must pass less than one second of ticks. For
// example, 0001-01-02T00:00:01 is one day plus one second, 864,010,000,000 ticks.
std::optional<std::int64_t> TicksOf(std::int64_t year, std::int64_t month, std::int64_t day, std::int64_t hour,
                                    std::int64_t minute, std::int64_t second, std::int64_t fractionTicks) {
    // chrono keeps a day in one byte, so its own check needs the plain ranges first.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31 || hour < 0 || hour > 23 ||
        minute < 0 || minute > 59 || second < 0 || second > 59) {
        return std::nullopt;
    }
    const chrono::year_month_day date{chrono::year{static_cast<int>(year)}, chrono::month{static_cast<unsigned>(month)},
                                      chrono::day{static_cast<unsigned>(day)}};
    // The ranges above let February 30 through; ok() knows month lengths and leap years.
    if (!date.ok()) {
        return std::nullopt;
    }
    const std::int64_t days = chrono::sys_days{date}.time_since_epoch().count() + kDaysBefore1970;
    return days * TimeSpan::kTicksPerDay + hour * TimeSpan::kTicksPerHour + minute * TimeSpan::kTicksPerMinute +
           second * TimeSpan::kTicksPerSecond + fractionTicks;
}

// Takes "yyyy-MM-ddTHH:mm:ss" and an optional fraction from the front of text.
std::optional<std::int64_t> TakeDateAndTime(std::string_view& text) {
    // Each step needs its separator and an exact digit count. A failed step does not stop the
    // later ones, which may still consume text, so the values count only when all six are present:
    // "2024-1-05" fails at the month, which needs two digits.
    const auto year = TakeDigits(text, 4, 4);
    const auto month = TakeChar(text, '-') ? TakeDigits(text, 2, 2) : std::nullopt;
    const auto day = TakeChar(text, '-') ? TakeDigits(text, 2, 2) : std::nullopt;
    const auto hour = TakeChar(text, 'T') ? TakeDigits(text, 2, 2) : std::nullopt;
    const auto minute = TakeChar(text, ':') ? TakeDigits(text, 2, 2) : std::nullopt;
    const auto second = TakeChar(text, ':') ? TakeDigits(text, 2, 2) : std::nullopt;
    if (!year || !month || !day || !hour || !minute || !second) {
        return std::nullopt;
    }
    // Any fraction stays in text and counts as 0 here, since the two parsers accept different
    // fractions.
    return TicksOf(*year, *month, *day, *hour, *minute, *second, 0);
}

template <class Out>
void AppendDateAndTime(Out& text, const DateTime& date) {
    const auto calendar = CalendarDate(date.ticks());
    AppendPadded(text, static_cast<unsigned>(static_cast<int>(calendar.year())), 4);
    text.push_back('-');
    AppendPadded(text, static_cast<unsigned>(calendar.month()), 2);
    text.push_back('-');
    AppendPadded(text, static_cast<unsigned>(calendar.day()), 2);
    text.push_back('T');
    AppendPadded(text, static_cast<unsigned>(date.Hour()), 2);
    text.push_back(':');
    AppendPadded(text, static_cast<unsigned>(date.Minute()), 2);
    text.push_back(':');
    AppendPadded(text, static_cast<unsigned>(date.Second()), 2);
}

DateTime Shifted(DateTime date, std::int64_t delta) {
    // Both limits are computed from ticks already in range, so neither can overflow, whereas
    // adding first could.
    if (delta > DateTime::kMaxTicks - date.ticks() || delta < -date.ticks()) {
        throw std::out_of_range("The added or subtracted value results in an un-representable DateTime.");
    }
    return DateTime(date.ticks() + delta, date.kind());
}

} // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
    if (ticks < 0 || ticks > kMaxTicks) {
        throw std::out_of_range("Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
    }
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : kind_(kind) {
    // TicksOf does not check its fraction, so 1000 milliseconds must be rejected here; otherwise
    // it would roll into the next second.
    const auto ticks = millisecond < 0 || millisecond > 999
                           ? std::nullopt
                           : TicksOf(year, month, day, hour, minute, second, millisecond * TimeSpan::kTicksPerMillisecond);
    if (!ticks) {
        throw std::out_of_range("Year, Month, Day, Hour, Minute, Second or Millisecond is out of range.");
    }
    ticks_ = *ticks;
}

int DateTime::Year() const { return static_cast<int>(CalendarDate(ticks_).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarDate(ticks_).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarDate(ticks_).day())); }

std::string DateTime::ToIsoString() const { return std::string(ToIsoText().view()); }

DateTime::IsoText DateTime::ToIsoText() const {
    IsoText text;
    AppendDateAndTime(text, *this);
    // Width shrinks with each trailing zero dropped, so leading zeros survive: 500,000 ticks (0.05
    // s) become 5 with width 2, written as ".05". A zero fraction must be skipped, since the loop
    // would never end on it.
    if (std::int64_t fraction = ticks_ % TimeSpan::kTicksPerSecond; fraction != 0) {
        int width = 7;
        for (; fraction % 10 == 0; fraction /= 10) {
            --width;
        }
        text.push_back('.');
        AppendPadded(text, static_cast<std::uint64_t>(fraction), width);
    }
    if (kind_ == DateTimeKind::Utc) {
        text.push_back('Z');
    }
    return text;
}

std::string DateTime::ToIsoMillisecondsString() const {
    IsoText text;
    AppendDateAndTime(text, *this);
    text.push_back('.');
    AppendPadded(text, static_cast<unsigned>(Millisecond()), 3);
    text.push_back('Z');
    return std::string(text.view());
}

std::optional<DateTime> DateTime::TryParseIso(std::string_view text) {
    const auto ticks = TakeDateAndTime(text);
    const auto fraction = timetext::TakeFraction(text);
    const bool utc = TakeChar(text, 'Z');
    // TakeFraction yields 0 when there is no point, but nothing when a point has no digits after
    // it. The largest accepted text, 9999-12-31T23:59:59.9999999, is exactly kMaxTicks, so the
    // constructor below cannot throw.
    if (!ticks || !fraction || !text.empty()) {
        return std::nullopt;
    }
    return DateTime(*ticks + *fraction, utc ? DateTimeKind::Utc : DateTimeKind::Unspecified);
}

std::optional<DateTime> DateTime::TryParseIsoMilliseconds(std::string_view text) {
    const auto ticks = TakeDateAndTime(text);
    const auto milliseconds = TakeChar(text, '.') ? TakeDigits(text, 3, 3) : std::nullopt;
    // The Z is taken inside the condition, so the check for leftover text has to come after it.
    if (!ticks || !milliseconds || !TakeChar(text, 'Z') || !text.empty()) {
        return std::nullopt;
    }
    return DateTime(*ticks + *milliseconds * TimeSpan::kTicksPerMillisecond, DateTimeKind::Utc);
}

DateTime operator+(DateTime date, TimeSpan span) { return Shifted(date, span.ticks()); }

DateTime operator-(DateTime date, TimeSpan span) {
    // The smallest 64-bit value has no positive counterpart, so the negation below would overflow.
    // Its size exceeds kMaxTicks anyway, so no date could hold the result.
    if (span.ticks() == std::numeric_limits<std::int64_t>::min()) {
        throw std::out_of_range("The added or subtracted value results in an un-representable DateTime.");
    }
    return Shifted(date, -span.ticks());
}

DateTime DateTime::UtcNow() {
    // Ticks from 0001-01-01 to the Unix epoch.
    constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime(kUnixEpochTicks + sinceEpoch.count(), DateTimeKind::Utc);
}

} // namespace platform
