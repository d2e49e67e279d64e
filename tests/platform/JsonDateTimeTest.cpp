/*
 * Checks the date and duration types, their text forms and their use in JSON. Both types count
 * ticks of 100 nanoseconds, 10,000 to the millisecond, and a date also carries a kind that decides
 * whether its text ends in Z. Equality of dates looks at the ticks alone, so the tests compare the
 * kind separately where it matters. Field constructors and arithmetic throw when a result leaves
 * the range, while the text readers return an empty optional. The JSON tests at the end rest on
 * those same text forms.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>

#include "platform/json/Converters.h"
#include "platform/json/Reader.h"
#include "platform/json/Writer.h"
#include "platform/time/DateTime.h"
#include "platform/time/TimeSpan.h"

namespace platform {

// Readable failures.
void PrintTo(const DateTime& date, std::ostream* out) {
    *out << date.ToIsoString() << " (" << date.ticks() << " ticks)";
}
// GoogleTest finds PrintTo through the namespace of its argument, so both overloads have to stand
// in the namespace of the two types.
void PrintTo(const TimeSpan& span, std::ostream* out) { *out << span.ToString(); }

} // namespace platform

namespace {

using platform::DateTime;
using platform::DateTimeKind;
using platform::TimeSpan;

constexpr DateTimeKind kUtc = DateTimeKind::Utc;

TEST(DateTimeValue, CountsTicksFromYearOne) {
    EXPECT_EQ(DateTime().ticks(), 0);
    // From year 1 to 1970 are 719,162 days of 864,000,000,000 ticks each, which gives this number.
    EXPECT_EQ(DateTime(1970, 1, 1).ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime(2024, 1, 1).ticks(), 638'396'640'000'000'000);
    // The last millisecond still has 9,999 ticks after its first, so the maximum is the final tick
    // before year 10000.
    EXPECT_EQ(DateTime::MaxValue().ticks(), DateTime(9999, 12, 31, 23, 59, 59, 999).ticks() + 9'999);
    const DateTime date(2024, 2, 29, 13, 14, 15, 678, kUtc);
    EXPECT_EQ(date.Year(), 2024);
    EXPECT_EQ(date.Month(), 2);
    EXPECT_EQ(date.Day(), 29);
    EXPECT_EQ(date.Hour(), 13);
    EXPECT_EQ(date.Minute(), 14);
    EXPECT_EQ(date.Second(), 15);
    EXPECT_EQ(date.Millisecond(), 678);
    EXPECT_EQ(date.kind(), kUtc);
}

TEST(DateTimeValue, RefusesFieldsOutsideTheCalendar) {
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    // 1900 divides by 100 but not by 400 and has no leap day; 2000 divides by 400 and has one.
    EXPECT_THROW(DateTime(1900, 2, 29), std::out_of_range);
    EXPECT_NO_THROW(DateTime(2000, 2, 29));
    EXPECT_THROW(DateTime(0, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime(10000, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 13, 1), std::out_of_range);
    // 257 cut to eight bits would be 1, a valid day, so the range check must come before any
    // narrowing.
    EXPECT_THROW(DateTime(2024, 1, 257), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 1, 1, 24, 0, 0), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 1, 1, 0, 0, 0, 1000), std::out_of_range);
    EXPECT_THROW(DateTime(-1), std::out_of_range);
    EXPECT_THROW(DateTime(DateTime::kMaxTicks + 1), std::out_of_range);
}

TEST(DateTimeValue, ArithmeticStaysInRange) {
    const DateTime date(2024, 12, 31, 23, 0, 0, 0, kUtc);
    // The arguments are days, hours, minutes and seconds, so this adds two hours and carries 23:00
    // on December 31 into the next year.
    const DateTime next = date + TimeSpan(0, 2, 0, 0);
    // The expected date has no UTC kind and still compares equal; the next line checks that adding
    // keeps the kind.
    EXPECT_EQ(next, DateTime(2025, 1, 1, 1, 0, 0));
    EXPECT_EQ(next.kind(), kUtc);
    EXPECT_EQ(next - date, TimeSpan(0, 2, 0, 0));
    EXPECT_EQ(next - TimeSpan(0, 2, 0, 0), date);
    EXPECT_THROW(DateTime::MaxValue() + TimeSpan(1), std::out_of_range);
    EXPECT_THROW(DateTime() - TimeSpan(1), std::out_of_range);
    // The smallest 64-bit value cannot be negated, so subtracting by adding the negated span would
    // overflow before the range check.
    EXPECT_THROW(DateTime() - TimeSpan(std::numeric_limits<std::int64_t>::min()), std::out_of_range);
    EXPECT_LT(DateTime(2024, 1, 1), DateTime(2024, 1, 2));
}

TEST(DateTimeText, WritesTheRecordForm) {
    struct Case {
        DateTime date;
        const char* text;
    };
    // Trailing zeros of the fraction are dropped: 120 milliseconds give .12, one tick gives
    // .0000001, and a whole second has no fraction at all.
    const Case cases[] = {
        {DateTime(), "0001-01-01T00:00:00"},
        {DateTime(2024, 3, 5, 6, 7, 8, 0, kUtc), "2024-03-05T06:07:08Z"},
        {DateTime(2024, 3, 5, 6, 7, 8, 120, kUtc), "2024-03-05T06:07:08.12Z"},
        {DateTime(2024, 3, 5, 6, 7, 8, 0) + TimeSpan(1), "2024-03-05T06:07:08.0000001"},
        {DateTime(2024, 3, 5, 6, 7, 8, 500), "2024-03-05T06:07:08.5"},
        {DateTime(DateTime::kMaxTicks, kUtc), "9999-12-31T23:59:59.9999999Z"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.date.ToIsoString(), c.text);
        const auto back = DateTime::TryParseIso(c.text);
        ASSERT_TRUE(back.has_value()) << c.text;
        // Ticks and kind are compared one by one, as equality of the dates would not notice a lost
        // Z.
        EXPECT_EQ(back->ticks(), c.date.ticks()) << c.text;
        EXPECT_EQ(back->kind(), c.date.kind()) << c.text;
    }
}

TEST(DateTimeText, ReadsEveryStoredForm) {
    struct Case {
        const char* text;
        DateTime expected;
    };
    // Up to seven fraction digits are read to the tick: .1234567 is 123 milliseconds and 4,567
    // ticks. Trailing zeros, as in .120, do not matter.
    const Case cases[] = {
        {"2024-03-05T06:07:08Z", DateTime(2024, 3, 5, 6, 7, 8, 0, kUtc)},
        {"2024-03-05T06:07:08", DateTime(2024, 3, 5, 6, 7, 8)},
        {"2024-03-05T06:07:08.120Z", DateTime(2024, 3, 5, 6, 7, 8, 120, kUtc)},
        {"2024-03-05T06:07:08.1234567Z", DateTime(2024, 3, 5, 6, 7, 8, 123, kUtc) + TimeSpan(4567)},
        {"2024-02-29T00:00:00", DateTime(2024, 2, 29)},
        {"0001-01-01T00:00:00", DateTime()},
    };
    for (const Case& c : cases) {
        const auto date = DateTime::TryParseIso(c.text);
        ASSERT_TRUE(date.has_value()) << c.text;
        EXPECT_EQ(*date, c.expected) << c.text;
        EXPECT_EQ(date->kind(), c.expected.kind()) << c.text;
    }
}

TEST(DateTimeText, RefusesOtherForms) {
    // Near misses of the one accepted form: missing or short fields, values outside the calendar,
    // a point without digits, an eighth fraction digit, a small z, an offset, and extra characters
    // at either end.
    const char* const refused[] = {
        "",
        "2024-03-05",
        "2024-03-05 06:07:08",
        "2024-3-05T06:07:08",
        "24-03-05T06:07:08",
        "2024-02-30T00:00:00",
        "2023-02-29T00:00:00",
        "2024-13-01T00:00:00",
        "2024-00-01T00:00:00",
        "2024-03-05T24:00:00",
        "2024-03-05T06:60:00",
        "2024-03-05T06:07:60",
        "2024-03-05T06:07:08.",
        "2024-03-05T06:07:08.12345678",
        "2024-03-05T06:07:08Zx",
        "2024-03-05T06:07:08z",
        "2024-03-05T06:07:08+09:00",
        " 2024-03-05T06:07:08",
        "0000-01-01T00:00:00",
    };
    for (const char* text : refused) {
        EXPECT_FALSE(DateTime::TryParseIso(text).has_value()) << text;
    }
}

TEST(DateTimeText, ServerTimeFormHasExactlyThreeDigitsAndZ) {
    // 9 milliseconds and 9,999 ticks are one tick short of 10 milliseconds. The text must say
    // .009, so the rest is cut off and not rounded.
    const DateTime date = DateTime(2024, 3, 5, 6, 7, 8, 9, kUtc) + TimeSpan(9999);
    EXPECT_EQ(date.ToIsoMillisecondsString(), "2024-03-05T06:07:08.009Z");
    // This form writes Z and three digits even for a date that is not marked as UTC.
    EXPECT_EQ(DateTime().ToIsoMillisecondsString(), "0001-01-01T00:00:00.000Z");
    const auto read = DateTime::TryParseIsoMilliseconds("2024-03-05T06:07:08.120Z");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, DateTime(2024, 3, 5, 6, 7, 8, 120));
    EXPECT_EQ(read->kind(), kUtc);
    // Two or four digits, no fraction, no Z or a trailing space are refused here, although the
    // general reader accepts several of these.
    for (const char* text : {"2024-03-05T06:07:08.12Z", "2024-03-05T06:07:08.1200Z", "2024-03-05T06:07:08.120",
                             "2024-03-05T06:07:08Z", "2024-03-05T06:07:08.120Z "}) {
        EXPECT_FALSE(DateTime::TryParseIsoMilliseconds(text).has_value()) << text;
    }
}

TEST(TimeSpanText, WritesTheConstantFormAndReadsItBack) {
    struct Case {
        TimeSpan span;
        const char* text;
    };
    // Days appear only when they are not zero, and a fraction has all seven digits, unlike the
    // date form. The last row's magnitude is one more than the largest positive value, so reading
    // must not build the positive number first and negate it afterwards.
    const Case cases[] = {
        {TimeSpan(), "00:00:00"},
        {TimeSpan(1, 2, 3, 4, 500), "1.02:03:04.5000000"},
        {TimeSpan(0, 0, 0, 1), "00:00:01"},
        {-TimeSpan(0, 0, 0, 1), "-00:00:01"},
        {-TimeSpan(1, 2, 0, 0), "-1.02:00:00"},
        {TimeSpan(1), "00:00:00.0000001"},
        {TimeSpan(400, 23, 59, 59), "400.23:59:59"},
        {TimeSpan(std::numeric_limits<std::int64_t>::max()), "10675199.02:48:05.4775807"},
        {TimeSpan(std::numeric_limits<std::int64_t>::min()), "-10675199.02:48:05.4775808"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.span.ToString(), c.text);
        EXPECT_EQ(TimeSpan::TryParse(c.text), c.span) << c.text;
    }
}

TEST(TimeSpanText, ReadsShortFieldsAndShortFractions) {
    EXPECT_EQ(TimeSpan::TryParse("1:2:3"), TimeSpan(0, 1, 2, 3));
    // The fraction counts from the left: .5 is 500 milliseconds, not 5 ticks.
    EXPECT_EQ(TimeSpan::TryParse("00:00:04.5"), TimeSpan(0, 0, 0, 4, 500));
    // The days are zero, so the minus sign has to be remembered apart from the day number.
    EXPECT_EQ(TimeSpan::TryParse("-0.00:00:00.001"), -TimeSpan(0, 0, 0, 0, 1));
}

TEST(TimeSpanText, RefusesOtherForms) {
    // Hours stop at 23 and minutes and seconds at 59; more needs the day field. The positive
    // 10675199.02:48:05.4775808 is one tick too large, though the same digits with a minus sign
    // are valid.
    const char* const refused[] = {
        "",         "-",           "00:00",       "1.",          "1.2",        "24:00:00",
        "00:60:00", "00:00:60",    "123:00:00",   "+00:00:01",   " 00:00:01",  "00:00:01 ",
        "1:02:03:04", "00:00:00.", "00:00:00.12345678", "10675200.00:00:00", "10675199.02:48:05.4775808",
        "1.-02:00:00", "--00:00:01",
    };
    for (const char* text : refused) {
        EXPECT_FALSE(TimeSpan::TryParse(text).has_value()) << text;
    }
}

TEST(TimeSpanValue, ComponentsCarryTheSign) {
    // Negating the span negates each component, so they still add up to the whole.
    const TimeSpan span = -TimeSpan(1, 2, 3, 4, 5);
    EXPECT_EQ(span.Days(), -1);
    EXPECT_EQ(span.Hours(), -2);
    EXPECT_EQ(span.Minutes(), -3);
    EXPECT_EQ(span.Seconds(), -4);
    EXPECT_EQ(span.Milliseconds(), -5);
    EXPECT_DOUBLE_EQ(TimeSpan(0, 0, 1, 30).TotalSeconds(), 90.0);
}

TEST(JsonDates, DatesAndDurationsAreStrings) {
    using platform::json::Parse;
    using platform::json::Read;
    using platform::json::Serialize;
    using platform::json::Write;
    const DateTime date(2024, 3, 5, 6, 7, 8, 0, kUtc);
    const TimeSpan played(1, 2, 3, 4, 500);
    EXPECT_EQ(Serialize(Write(date)), "\"2024-03-05T06:07:08Z\"");
    EXPECT_EQ(Serialize(Write(DateTime())), "\"0001-01-01T00:00:00\"");
    EXPECT_EQ(Serialize(Write(played)), "\"1.02:03:04.5000000\"");

    const auto root = Parse(R"(["2024-03-05T06:07:08Z","2024-03-05T06:07:08.120Z","1.02:03:04.5000000",5,"bad"])");
    // Must stop the test on failure, because root is dereferenced next.
    ASSERT_TRUE(root.has_value());
    const auto& items = root->GetItems();
    EXPECT_EQ(Read<DateTime>(items[0]), date);
    EXPECT_EQ(Read<DateTime>(items[0])->kind(), kUtc);
    // Compares ticks only, so the expected date can do without the UTC kind.
    EXPECT_EQ(Read<DateTime>(items[1]), DateTime(2024, 3, 5, 6, 7, 8, 120));
    EXPECT_EQ(Read<TimeSpan>(items[2]), played);
    // A number is not taken as ticks, and a string that is no valid duration gives an empty result
    // as well.
    EXPECT_FALSE(Read<DateTime>(items[3]).has_value());
    EXPECT_FALSE(Read<TimeSpan>(items[4]).has_value());
}

} // namespace
