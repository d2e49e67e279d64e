/*
 * Checks the JSON reader: what it keeps, what it refuses and where it reports an error. Parse
 * gives either a Value tree or an error with a message and an offset; the tests walk the tree
 * through Find, GetItems and GetMembers, and some write it back with Serialize to compare with the
 * input. Number literals keep their exact spelling and stay distinct from strings with the same
 * characters. Other tests cover nesting depth, repeated keys and escapes.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/json/Reader.h"
#include "platform/json/Writer.h"

namespace {

using platform::json::Parse;
using platform::json::Serialize;
using platform::json::Value;

Value ParseOk(std::string_view text) {
    auto result = Parse(text);
    // The message shows at most 80 characters, as some of the texts run to thousands. A failure is
    // recorded and a default Value returned, so the test goes on.
    EXPECT_TRUE(result.has_value()) << text.substr(0, 80) << ": " << (result ? "" : result.error().message);
    return result ? std::move(result).value() : Value();
}

TEST(JsonReader, KeepsANumberOfFortyDigitsApartFromTheText40) {
    const std::string text = R"({"big":1234567890123456789012345678901234567890,"text":"40","small":40})";
    const Value root = ParseOk(text);
    const Value* big = root.Find("big");
    const Value* small = root.Find("small");
    const Value* quoted = root.Find("text");
    // Find gives a null pointer for a missing key, so the test must stop here before the pointers
    // are used.
    ASSERT_TRUE(big && small && quoted);
    EXPECT_TRUE(big->IsNumber());
    EXPECT_EQ(big->GetNumberText(), "1234567890123456789012345678901234567890");
    EXPECT_TRUE(quoted->IsString());
    EXPECT_EQ(quoted->GetString(), "40");
    EXPECT_TRUE(small->IsNumber());
    // Number 40 and string "40" hold the same characters but must not compare equal.
    EXPECT_NE(*small, *quoted);
    // The input has no optional whitespace, so it must come back character for character.
    EXPECT_EQ(Serialize(root), text);
}

TEST(JsonReader, NumberLiteralsKeepTheirExactText) {
    const std::string longInteger = "-" + std::string(3000, '7');
    const std::string longFraction = std::string(400, '1') + "." + std::string(400, '2') + "e-5";
    const char* const literals[] = {"0", "-0", "1.5e-7", "1E+2", "0.000", "123456789012345678901234567890"};
    for (const std::string literal : literals) {
        const Value root = ParseOk("[" + literal + "]");
        EXPECT_EQ(root.GetItems().at(0).GetNumberText(), literal);
    }
    for (const std::string& literal : {longInteger, longFraction}) {
        // The spaces around the literal belong neither to the number nor to the text written back.
        const Value root = ParseOk("{\"n\": " + literal + " }");
        EXPECT_EQ(root.Find("n")->GetNumberText(), literal);
        EXPECT_EQ(Serialize(root), "{\"n\":" + literal + "}");
    }
    // At the root no bracket follows the digits, so the end of the text has to end the number.
    EXPECT_EQ(ParseOk(longInteger).GetNumberText(), longInteger);
}

TEST(JsonReader, DigitsInsideStringsStayText) {
    const std::string digits(500, '9');
    // The second string holds an escaped quote before its digits and an escaped backslash right
    // before its closing quote. Misreading either would move the string's end and turn text into
    // numbers or the reverse.
    const std::string text = "[\"" + digits + "\",\"a\\\"" + digits + "\\\\\"," + digits + "]";
    const Value root = ParseOk(text);
    ASSERT_EQ(root.GetItems().size(), 3u);
    EXPECT_EQ(root.GetItems()[0].GetString(), digits);
    EXPECT_EQ(root.GetItems()[1].GetString(), "a\"" + digits + "\\");
    EXPECT_EQ(root.GetItems()[2].GetNumberText(), digits);
    EXPECT_EQ(Serialize(root), text);
}

TEST(JsonReader, MalformedTextGivesAnErrorWithItsOffset) {
    // The text is a std::string because some rows contain a zero byte, which would cut a plain C
    // string short.
    struct Case {
        std::string text;
        std::size_t offset;
    };
    // Offsets count bytes from zero. Text that ends too early reports its length, so "tru" gives
    // 3, and a bad escape reports its backslash. A lone high surrogate is reported at its escape,
    // a lone low one just past the closing quote: 10 for the array row and 9 for the key.
    const Case cases[] = {
        {"", 0},
        {"   ", 3},
        {"{", 1},
        {"[1,]", 3},
        {"[1 2]", 3},
        {"{\"a\":}", 5},
        {"{\"a\":1,}", 7},
        {"{'a':1}", 1},
        {"{a:1}", 1},
        {"01", 1},
        {"1.", 2},
        {".5", 0},
        {"-", 1},
        {"+1", 0},
        {"NaN", 0},
        {"[Infinity]", 1},
        {"tru", 3},
        {"\"unterminated", 13},
        {"\"bad \\x escape\"", 5},
        {"\"control \x01 char\"", 9},
        {"\"\xff\"", 1},
        {"\"\xc3\"", 1},
        {"[\"a\\uDDDD\"]", 10},
        {"{\"\\udc00\":1}", 9},
        {"\"\\uD800\"", 1},
        {"[1]x", 3},
        {"[1] [2]", 4},
        {std::string("[1]\0", 4), 3},
        {std::string("[1,\0 2]", 7), 3},
        {"/* comment */ 1", 0},
        {"[\"a\" : 1]", 5},
        {"{\"a\" 1}", 5},
    };
    for (const Case& c : cases) {
        const auto result = Parse(c.text);
        ASSERT_FALSE(result.has_value()) << '"' << c.text << '"';
        EXPECT_EQ(result.error().offset, c.offset) << '"' << c.text << "\": " << result.error().message;
        EXPECT_FALSE(result.error().message.empty());
    }
}

TEST(JsonReader, CapsTheNestingDepth) {
    const std::size_t limit = platform::json::kMaxDepth;
    // Exactly the limit is allowed; one level more, below, is refused.
    EXPECT_TRUE(Parse(std::string(limit, '[') + std::string(limit, ']')).has_value());
    const auto tooDeep = Parse(std::string(limit + 1, '[') + std::string(limit + 1, ']'));
    ASSERT_FALSE(tooDeep.has_value());
    EXPECT_NE(tooDeep.error().message.find("Nesting"), std::string::npos);
    // Far deeper than any stack would bear if the reader recursed.
    EXPECT_FALSE(Parse(std::string(1'000'000, '[')).has_value());
    // The brackets are never closed, so both texts are invalid anyway; what counts is that an
    // error comes back and the stack holds.
    EXPECT_FALSE(Parse(std::string(500'000, '[') + std::string(500'000, '{')).has_value());
}

TEST(JsonReader, RefusesAPositiveExponentBeyondDoubleRange) {
    // A known limit of the underlying reader, kept visible: such a literal is refused, not misread.
    EXPECT_FALSE(Parse("[1e400]").has_value());
    EXPECT_TRUE(Parse("[1e300]").has_value());
}

TEST(JsonReader, KeepsMemberOrderAndRepeatedKeys) {
    const Value root = ParseOk(R"({"z":1,"a":2,"Level":3,"level":4,"z":5})");
    const auto& members = root.GetMembers();
    // Both z entries are stored, as are the two spellings of level; repeats are settled at lookup,
    // not while reading.
    ASSERT_EQ(members.size(), 5u);
    EXPECT_EQ(members[0].key, "z");
    EXPECT_EQ(members[1].key, "a");
    // The last of several equal keys wins, so z gives 5 and not 1.
    EXPECT_EQ(root.Find("z")->GetNumberText(), "5");
    EXPECT_EQ(root.Find("Level")->GetNumberText(), "3");
    // Without regard to case, Level and level are the same key, and again the later one wins,
    // giving 4.
    EXPECT_EQ(root.FindIgnoreCase("LEVEL")->GetNumberText(), "4");
    EXPECT_EQ(root.Find("LEVEL"), nullptr);
    EXPECT_EQ(root.FindIgnoreCase("missing"), nullptr);
    EXPECT_EQ(ParseOk("[1]").Find("z"), nullptr);
}

TEST(JsonReader, DecodesEscapesAndKeepsUtf8) {
    // In a raw string the escapes reach the reader undecoded. The surrogate pair must join into
    // one character of four UTF-8 bytes.
    const Value root = ParseOk(R"(["\u00e9\uD83D\uDE00 한국어", "tab\tnew\nline\u0000end", "\/"])");
    EXPECT_EQ(root.GetItems()[0].GetString(), "\xc3\xa9\xf0\x9f\x98\x80 한국어");
    // The length of 16 is needed because the text holds a zero byte after line, where a plain C
    // string would end.
    EXPECT_EQ(root.GetItems()[1].GetString(), std::string("tab\tnew\nline\0end", 16));
    EXPECT_EQ(root.GetItems()[2].GetString(), "/");
    // Values are compared and not texts, since the same character can be escaped in more than one
    // way.
    EXPECT_EQ(ParseOk(Serialize(root)), root);
}

TEST(JsonReader, ReadsScalarsAtTheRoot) {
    // Whitespace before and after a root value is skipped.
    EXPECT_TRUE(ParseOk(" null ").IsNull());
    EXPECT_TRUE(ParseOk("true").GetBool());
    EXPECT_FALSE(ParseOk("false").GetBool());
    EXPECT_EQ(ParseOk("\"x\"").GetString(), "x");
    EXPECT_TRUE(ParseOk("{}").GetMembers().empty());
    EXPECT_TRUE(ParseOk("[]").GetItems().empty());
}

} // namespace
