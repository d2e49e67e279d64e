/*
 * Writes and reads the text form of a duration through an unsigned magnitude with the sign kept
 * apart, so that the smallest tick count, whose magnitude does not fit a signed value, survives
 * both ways.
 */
#include "platform/time/TimeSpan.h"

#include <limits>

#include "platform/time/TimeText.h"

namespace platform {

namespace {

// The whole days that fit in the signed tick range: 10,675,199.
constexpr std::int64_t kMaxDays = std::numeric_limits<std::int64_t>::max() / TimeSpan::kTicksPerDay;

} // namespace

std::string TimeSpan::ToString() const {
    std::string text;
    const auto magnitude = ticks_ < 0 ? 0 - static_cast<std::uint64_t>(ticks_) : static_cast<std::uint64_t>(ticks_);
    if (ticks_ < 0) {
        text.push_back('-');
    }
    const std::uint64_t days = magnitude / kTicksPerDay;
    if (days != 0) {
        timetext::AppendPadded(text, days, 1);
        text.push_back('.');
    }
    timetext::AppendPadded(text, magnitude / kTicksPerHour % 24, 2);
    text.push_back(':');
    timetext::AppendPadded(text, magnitude / kTicksPerMinute % 60, 2);
    text.push_back(':');
    timetext::AppendPadded(text, magnitude / kTicksPerSecond % 60, 2);
    if (const std::uint64_t fraction = magnitude % kTicksPerSecond; fraction != 0) {
        text.push_back('.');
        // Unlike the date form, this keeps trailing zeros: half a second gives ".5000000".
        timetext::AppendPadded(text, fraction, 7);
    }
    return text;
}

std::optional<TimeSpan> TimeSpan::TryParse(std::string_view text) {
    using timetext::TakeChar;
    using timetext::TakeDigits;
    const bool negative = TakeChar(text, '-');
    const std::size_t before = text.size();
    const auto first = TakeDigits(text, 1, 8);
    if (!first) {
        return std::nullopt;
    }
    std::int64_t days = 0;
    std::optional<std::int64_t> hours = first;
    // The first number is days if a point follows it and hours otherwise. It may take eight digits
    // for the sake of days, so as hours it must be held to two: "123:00:00" stops here, while
    // "36:00:00" passes and fails the range check further down.
    if (TakeChar(text, '.')) {
        days = *first;
        hours = TakeDigits(text, 1, 2);
    } else if (before - text.size() > 2) {
        return std::nullopt;
    }
    if (!hours || !TakeChar(text, ':')) {
        return std::nullopt;
    }
    const auto minutes = TakeDigits(text, 1, 2);
    if (!minutes || !TakeChar(text, ':')) {
        return std::nullopt;
    }
    const auto seconds = TakeDigits(text, 1, 2);
    const auto fraction = timetext::TakeFraction(text);
    // Days are capped before they are multiplied, since eight digits of days could overflow the
    // signed product.
    if (!seconds || !fraction || !text.empty() || days > kMaxDays || *hours > 23 || *minutes > 59 || *seconds > 59) {
        return std::nullopt;
    }
    // Summed unsigned: the largest day count plus a day's worth of ticks passes the signed range.
    const auto magnitude = static_cast<std::uint64_t>(days * kTicksPerDay) +
                           static_cast<std::uint64_t>(*hours * kTicksPerHour + *minutes * kTicksPerMinute +
                                                      *seconds * kTicksPerSecond + *fraction);
    // The negative side reaches one tick further: "-10675199.02:48:05.4775808" is accepted, the
    // same text without the sign is not.
    const auto limit = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + (negative ? 1 : 0);
    if (magnitude > limit) {
        return std::nullopt;
    }
    return TimeSpan(static_cast<std::int64_t>(negative ? 0 - magnitude : magnitude));
}

} // namespace platform
