/*
 * Checks how C++ values become JSON and come back. Write turns a value into a Value tree and
 * Serialize into text; Parse and Read go the other way, and WriteMember and ReadMember do the same
 * for one member of an object. Read gives an empty optional when the JSON kind, form or range does
 * not fit the requested type, so most tests pair accepted texts with near misses. Numbers travel
 * as literal text, which is why big integers of thousands of digits can be compared exactly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/bigint/BigInteger.h"
#include "platform/json/Converters.h"
#include "platform/json/Reader.h"
#include "platform/json/Writer.h"

namespace {

using platform::BigInteger;
using platform::json::Parse;
using platform::json::Read;
using platform::json::ReadMember;
using platform::json::Serialize;
using platform::json::Value;
using platform::json::Write;
using platform::json::WriteMember;

// A parse failure is recorded without stopping the test, and a default Value is returned so that
// the caller can go on.
Value ParseOk(std::string_view text) {
    auto result = Parse(text);
    EXPECT_TRUE(result.has_value()) << text;
    return result ? std::move(result).value() : Value();
}

// Writes one value, puts its text through the reader and reads it back as T.
template <class T>
std::optional<T> ThroughText(const T& value) {
    return Read<T>(ParseOk(Serialize(Write(value))));
}

// The numbers have gaps, so writing a position instead of the value would show: Legend is third
// but must give 7.
enum class GradeType { Normal = 0, Rare = 3, Legend = 7 };

// The parameter is the number of decimal digits in the tested value.
class JsonBigIntegerRoundTrip : public testing::TestWithParam<int> {};

TEST_P(JsonBigIntegerRoundTrip, WritesAnUnquotedLiteralAndReadsItBack) {
    std::string digits;
    // Adds ten digits at a time, then cuts to length: for 1 the loop makes ten digits and resize
    // leaves 9.
    while (digits.size() < static_cast<std::size_t>(GetParam())) {
        digits += "9876543210";
    }
    digits.resize(static_cast<std::size_t>(GetParam()));
    // Negated so that the sign is covered as well.
    const BigInteger value = -BigInteger::Parse(digits);
    Value record = Value::EmptyObject();
    WriteMember(record, "money", value);
    const std::string text = Serialize(record);
    EXPECT_EQ(text, "{\"money\":" + value.ToString() + "}");
    EXPECT_EQ(ReadMember<BigInteger>(ParseOk(text), "money"), value);
}

// One digit fits any integer type, 20 digits starting with 9 already exceed 64 bits, and the
// longer ones rule out a detour through double.
INSTANTIATE_TEST_SUITE_P(Lengths, JsonBigIntegerRoundTrip, testing::Values(1, 20, 300, 3000));

TEST(JsonBigInteger, ReadsNumbersAndQuotedDecimalTextOnly) {
    EXPECT_EQ(Read<BigInteger>(ParseOk("12345678901234567890123")), BigInteger::Parse("12345678901234567890123"));
    EXPECT_EQ(Read<BigInteger>(ParseOk("\"-5\"")), -5);
    EXPECT_EQ(Read<BigInteger>(ParseOk("7")), 7);
    // 1e5 and 1.0 are whole in value but not in spelling, so they are refused; the quoted ones
    // fail on a separator, a space or having no digits.
    for (const char* text : {"1e5", "1.0", "\"1,000\"", "\" 42\"", "\"\"", "null", "true", "[1]"}) {
        EXPECT_FALSE(Read<BigInteger>(ParseOk(text)).has_value()) << text;
    }
}

TEST(JsonScalars, IntegersReadOnlyWholeLiteralsInRange) {
    EXPECT_EQ(Read<int>(ParseOk("2147483647")), 2147483647);
    EXPECT_EQ(Read<int>(ParseOk("-2147483648")), std::numeric_limits<int>::min());
    EXPECT_EQ(Read<std::int64_t>(ParseOk("-9223372036854775808")), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(Read<int>(ParseOk("-0")), 0);
    // The first text is one above the largest int, and the quoted 5 shows that plain integers,
    // unlike BigInteger, do not read from strings.
    for (const char* text : {"2147483648", "1.0", "1e3", "\"5\"", "null", "false"}) {
        EXPECT_FALSE(Read<int>(ParseOk(text)).has_value()) << text;
    }
    EXPECT_FALSE(Read<std::int64_t>(ParseOk("9223372036854775808")).has_value());
    // A negative number must be refused for an unsigned type, not wrapped to 4294967295.
    EXPECT_FALSE(Read<std::uint32_t>(ParseOk("-1")).has_value());
    // The smallest value has no positive counterpart in 64 bits, so a writer that negates first
    // would overflow.
    EXPECT_EQ(Serialize(Write(std::numeric_limits<std::int64_t>::min())), "-9223372036854775808");
}

TEST(JsonScalars, EnumerationsAreTheirNumbers) {
    EXPECT_EQ(Serialize(Write(GradeType::Legend)), "7");
    EXPECT_EQ(Read<GradeType>(ParseOk("3")), GradeType::Rare);
    EXPECT_FALSE(Read<GradeType>(ParseOk("\"Rare\"")).has_value());
}

TEST(JsonScalars, FloatsUseTheShortestRoundTripTextAndKeepOneDecimalWhenWhole) {
    struct Case {
        float value;
        const char* text;
    };
    // Whole values keep one decimal so that they still look like floats; 16777216 is 2^24, and the
    // last row is the smallest normal float, written with just the digits needed to read it back.
    const Case cases[] = {
        {12.0f, "12.0"}, {0.1f, "0.1"}, {-3.25f, "-3.25"}, {0.0f, "0.0"}, {-0.0f, "-0.0"},
        {1e20f, "1e+20"}, {16777216.0f, "16777216.0"}, {1.17549435e-38f, "1.1754944e-38"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Serialize(Write(c.value)), c.text);
        // Negative zero equals zero here, so its sign is checked by the text comparison above and
        // not by this one.
        EXPECT_EQ(ThroughText(c.value), c.value) << c.text;
    }
    EXPECT_EQ(Serialize(Write(0.1)), "0.1");
    EXPECT_EQ(Serialize(Write(2.0)), "2.0");
    // The sum is 0.30000000000000004 as a double, so 17 digits must survive the trip.
    EXPECT_EQ(ThroughText(0.1 + 0.2), 0.1 + 0.2);
    EXPECT_EQ(Read<float>(ParseOk("12")), 12.0f);
    // The largest float is about 3.4e38; a larger literal is refused instead of becoming infinity.
    EXPECT_FALSE(Read<float>(ParseOk("1e39")).has_value());
    EXPECT_FALSE(Read<float>(ParseOk("\"1.5\"")).has_value());
}

// JSON has no literal for these values, so they are written as quoted names and read back from
// them.
TEST(JsonScalars, NonFiniteFloatsBecomeNamedStrings) {
    EXPECT_EQ(Serialize(Write(std::numeric_limits<float>::infinity())), "\"Infinity\"");
    EXPECT_EQ(Serialize(Write(-std::numeric_limits<double>::infinity())), "\"-Infinity\"");
    EXPECT_EQ(Serialize(Write(std::numeric_limits<float>::quiet_NaN())), "\"NaN\"");
    // NaN is unequal to itself, so isnan has to do the checking.
    EXPECT_TRUE(std::isnan(*ThroughText(std::numeric_limits<float>::quiet_NaN())));
    EXPECT_EQ(ThroughText(-std::numeric_limits<double>::infinity()), -std::numeric_limits<double>::infinity());
}

TEST(JsonScalars, BoolsAndStringsReadOnlyTheirOwnKind) {
    EXPECT_EQ(Read<bool>(ParseOk("true")), true);
    EXPECT_FALSE(Read<bool>(ParseOk("1")).has_value());
    EXPECT_EQ(Read<std::string>(ParseOk("\"한국어\"")), "한국어");
    EXPECT_FALSE(Read<std::string>(ParseOk("null")).has_value());
    EXPECT_FALSE(Read<std::string>(ParseOk("40")).has_value());
}

TEST(JsonContainers, NullStandsForAnAbsentValue) {
    using Text = std::optional<std::string>;
    EXPECT_EQ(Serialize(Write(Text())), "null");
    // Careful: comparing the nested optional with a plain one compares engagement only.
    const auto absent = Read<Text>(ParseOk("null"));
    ASSERT_TRUE(absent.has_value());
    EXPECT_FALSE(absent->has_value());
    // value() removes the outer optional, so the two inner optionals are compared by content.
    EXPECT_EQ(Read<Text>(ParseOk("\"x\"")).value(), Text("x"));
    // A 5 is neither null nor a string, so the outer optional is the empty one: reading failed, as
    // opposed to finding nothing.
    EXPECT_FALSE(Read<Text>(ParseOk("5")).has_value());
}

TEST(JsonContainers, ListsReadWhenEveryItemReads) {
    const std::vector<BigInteger> values{BigInteger(1), BigInteger::Pow(10, 50), BigInteger(-3)};
    EXPECT_EQ(Serialize(Write(values)), "[1,1" + std::string(50, '0') + ",-3]");
    EXPECT_EQ(ThroughText(values), values);
    // One item of the wrong kind fails the whole list; no shortened list is returned.
    EXPECT_FALSE(Read<std::vector<int>>(ParseOk("[1,\"2\"]")).has_value());
    EXPECT_FALSE(Read<std::vector<int>>(ParseOk("null")).has_value());
    // Null is refused by a plain list but accepted once the type is optional, where it means a
    // successful read of no list.
    const auto absentList = Read<std::optional<std::vector<int>>>(ParseOk("null"));
    ASSERT_TRUE(absentList.has_value());
    EXPECT_FALSE(absentList->has_value());
}

TEST(JsonRecords, MembersAreWrittenInOrderAndReadIgnoringCase) {
    Value record = Value::EmptyObject();
    WriteMember(record, "version", 0);
    WriteMember(record, "exp", BigInteger::Parse("123456789012345678901234567890"));
    WriteMember(record, "totalVIPPoint", 12.0f);
    // An empty optional still writes its member, with null as the value; it is not left out.
    WriteMember(record, "nickname", std::optional<std::string>());
    WriteMember(record, "isEquip", false);
    const std::string text = Serialize(record);
    EXPECT_EQ(text, R"({"version":0,"exp":123456789012345678901234567890,"totalVIPPoint":12.0,"nickname":null,"isEquip":false})");

    // The keys differ in case from the names asked for, one member is unknown, and exp is quoted
    // decimal text, which BigInteger accepts.
    const Value read = ParseOk(R"({"VERSION":3,"Exp":"77","unknown":[1,2],"TOTALVIPPOINT":2.5})");
    EXPECT_EQ(ReadMember<int>(read, "version"), 3);
    EXPECT_EQ(ReadMember<BigInteger>(read, "exp"), 77);
    EXPECT_EQ(ReadMember<float>(read, "totalVIPPoint"), 2.5f);
    EXPECT_FALSE(ReadMember<bool>(read, "isEquip").has_value());
    // An array has no members, so the lookup comes back empty instead of failing harder.
    EXPECT_FALSE(ReadMember<int>(ParseOk("[1]"), "version").has_value());
}

TEST(JsonValue, NumberRefusesTextThatIsNotALiteral) {
    // Here a bad text throws, unlike parsing, which returns an error. Even the trailing space in
    // the last entry counts.
    for (const char* text : {"", "-", "01", "1.", ".5", "1e", "+1", "0x1", "NaN", "True", "1 "}) {
        EXPECT_THROW(Value::Number(text), std::invalid_argument) << text;
    }
    // The spelling is kept as given, with its capital E and plus sign.
    EXPECT_EQ(Value::Number("-0.5E+10").GetNumberText(), "-0.5E+10");
}

} // namespace
