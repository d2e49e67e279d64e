/*
 * Checks the conversion between a big integer and its shape of a sign and optional 32-bit words.
 * Magnitudes up to 2147483647 sit in the sign with no words; beyond that the sign is 1 or -1 and
 * the words hold the magnitude, lowest first. One table drives both directions, and further tests
 * cover long values and unusual shapes.
 */
#include "platform/nrbf/BigIntegerShape.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

using platform::BigInteger;
using platform::nrbf::BigIntegerShape;

// For example 4294967296 is 0 + 1 * 2^32, so its words are {0, 1}. -2147483648 fits an Int32 but
// still takes a word.
struct ShapeCase {
    const char* value;
    std::int32_t sign;
    std::optional<std::vector<std::uint32_t>> bits;
};

// The shapes at each edge: the Int32 range kept in the sign, one and two words on either side of
// 64 bits (where the conversion changes ways), and more words.
const std::vector<ShapeCase> kShapes = {
    {"0", 0, std::nullopt},
    {"2147483647", 2147483647, std::nullopt},
    {"-2147483647", -2147483647, std::nullopt},
    {"-2147483648", -1, {{0x80000000u}}},
    {"2147483648", 1, {{0x80000000u}}},
    {"4294967295", 1, {{0xFFFFFFFFu}}},
    {"4294967296", 1, {{0u, 1u}}},
    {"9223372036854775807", 1, {{0xFFFFFFFFu, 0x7FFFFFFFu}}},
    {"-9223372036854775808", -1, {{0u, 0x80000000u}}},
    {"-18446744073709551615", -1, {{0xFFFFFFFFu, 0xFFFFFFFFu}}},
    {"18446744073709551616", 1, {{0u, 0u, 1u}}},
    {"-79228162514264337593543950337", -1, {{1u, 0u, 0u, 1u}}},
    {"1234567890123456789012345678901234567890", 1, {{0xCE3F0AD2u, 0xACBC5F96u, 0xC0DBF3B8u, 0xA0C92075u, 3u}}},
};

TEST(NrbfBigIntegerShape, WritesTheRuntimesShape) {
    for (const ShapeCase& c : kShapes) {
        SCOPED_TRACE(c.value);
        const BigIntegerShape shape = BigIntegerShape::From(BigInteger::Parse(c.value));
        EXPECT_EQ(shape.sign, c.sign);
        EXPECT_EQ(shape.bits, c.bits);
    }
}

TEST(NrbfBigIntegerShape, ReadsTheRuntimesShapeBack) {
    for (const ShapeCase& c : kShapes) {
        SCOPED_TRACE(c.value);
        // The outer parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ((BigIntegerShape{c.sign, c.bits}.ToBigInteger()), BigInteger::Parse(c.value));
    }
}

TEST(NrbfBigIntegerShape, LongMagnitudesRoundTrip) {
    // 2^22400 - 1 fills exactly 700 words with ones; one more would need another word.
    const BigInteger allOnes = BigInteger::Pow(2, 32 * 700) - 1;
    const BigIntegerShape ones = BigIntegerShape::From(allOnes);
    EXPECT_EQ(ones.sign, 1);
    EXPECT_EQ(ones.bits, std::vector<std::uint32_t>(700, 0xFFFFFFFFu));
    EXPECT_EQ(ones.ToBigInteger(), allOnes);

    const BigInteger tenPower = -BigInteger::Pow(10, 3000) - 12345;
    const BigIntegerShape shape = BigIntegerShape::From(tenPower);
    EXPECT_EQ(shape.sign, -1);
    ASSERT_TRUE(shape.bits);
    EXPECT_EQ(shape.bits->size(), 312u);  // ceil(3000 * log2(10) / 32)
    // The lowest word is the magnitude modulo 2^32, so the sign is removed first.
    EXPECT_EQ(shape.bits->front(), static_cast<std::uint32_t>(*(BigInteger::Abs(tenPower) % 4294967296).TryToInt64()));
    EXPECT_EQ(shape.ToBigInteger(), tenPower);
}

TEST(NrbfBigIntegerShape, ReadsWhatOtherWritersMayMake) {
    struct Case {
        const char* name;
        BigIntegerShape shape;
        std::optional<BigInteger> value;
    };
    // High zero words add nothing, and an empty list is 0 whatever the sign. With words present,
    // signs 0 and 2 yield no value.
    const std::vector<Case> cases = {
        {"high zero words", {1, {{5u, 0u, 0u, 0u}}}, BigInteger(5)},
        {"no words", {-1, {{}}}, BigInteger(0)},
        {"words with a sign of 0", {0, {{1u}}}, std::nullopt},
        {"words with a sign of 2", {2, {{1u, 2u, 3u}}}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.shape.ToBigInteger(), c.value);
    }
}

}  // namespace
