/*
 * Covers the conversions between stored JSON, plain values and the fields of a user row. Big
 * integers are read from loosely typed columns, fields are written as JSON, and dictionaries of
 * amounts go to bound fields and back. The last test follows one amount through the whole path,
 * including the change event that its row raises.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "TestRows.h"
#include "data/DbFieldConverter.h"
#include "data/DictionaryConverter.h"
#include "data/Enums.h"
#include "data/StringToBigIntegerConverter.h"
#include "platform/json/Reader.h"
#include "platform/json/Writer.h"

namespace {

using Data::CurrencyType;
using Data::StringToBigIntegerConverter;
using platform::BigInteger;
using platform::json::Value;

TEST(StringToBigIntegerConverter, ReadsColumnsLeniently) {
    struct Case {
        std::string json;  // one column value
        std::string expected;
    };
    // Whole numbers are accepted as text or as a JSON number, with a sign and with spaces around
    // them, and 23 digits must survive exactly. Other forms give 0 instead of an error, even 7.0
    // and 1e5, which are whole in value but not written as plain digits.
    const std::vector<Case> cases = {
        {R"("12345678901234567890123")", "12345678901234567890123"},
        {"-98765432109876543210987", "-98765432109876543210987"},
        {R"("-5")", "-5"},
        {R"(" 42 ")", "42"},
        {R"("+8")", "8"},
        {"7", "7"},
        {R"("")", "0"},
        {"null", "0"},
        {R"("1e5")", "0"},
        {"1e5", "0"},
        {"7.0", "0"},
        {R"("1,000")", "0"},
        {R"("abc")", "0"},
        {R"("- 5")", "0"},
        {"true", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        const auto column = platform::json::Parse(c.json);
        // Stops the test if the case itself is not valid JSON, since the next line dereferences
        // the result.
        ASSERT_TRUE(column.has_value());
        EXPECT_EQ(StringToBigIntegerConverter::Read(&*column).ToString(), c.expected);
    }
    // A null pointer, with no value to read at all, counts as 0 just like a JSON null.
    EXPECT_EQ(StringToBigIntegerConverter::Read(nullptr), BigInteger(0));
}

TEST(DbFieldConverter, WritesFieldsAsTheJsonOfTheirValues) {
    // Thirty digits do not fit a 64-bit integer, so the number must be written digit by digit and
    // without quotes.
    const BigInteger big = BigInteger::Parse("123456789012345678901234567890");
    EXPECT_EQ(platform::json::Serialize(platform::json::Write(Data::DbField<BigInteger>(big))),
              "123456789012345678901234567890");
    EXPECT_EQ(platform::json::Serialize(platform::json::Write(Data::DbFieldList<int>({3, 5}, 0, nullptr))), "[3,5]");
    // Flags and texts come out as valid JSON, unlike their display text.
    EXPECT_EQ(platform::json::Serialize(platform::json::Write(Data::DbFieldList<bool>({true, false}, 0, nullptr))),
              "[true,false]");
    EXPECT_EQ(platform::json::Serialize(platform::json::Write(Data::DbField<std::string>("a\"b"))), R"("a\"b")");
}

TEST(DictionaryConverter, EmptyDictionaryGivesNoFields) {
    EXPECT_TRUE(Data::DictionaryConverter::NormalToField(std::map<CurrencyType, int>{}, 0, nullptr).empty());
}

TEST(DictionaryConverter, FieldsAreBoundToTheRowAndConvertBack) {
    DataTest::SingleRow row(5);
    const std::map<CurrencyType, BigInteger> amounts = {{CurrencyType::Gold, BigInteger(100)},
                                                        {CurrencyType::Dia, BigInteger(3)}};
    int raised = 0;
    auto sub = row.AnyValueChanged.Subscribe([&](Data::DbUserModelBase&, const Data::DbEventArgs&) { ++raised; });
    auto fields = Data::DictionaryConverter::NormalToField(amounts, 5, &row);
    // Building the fields sets their first values, which must not count as a change of the row.
    EXPECT_EQ(raised, 0);
    ASSERT_EQ(fields.size(), 2u);
    for (const auto& [currency, field] : fields) {
        // Id and row come from the arguments of NormalToField. SetValue below needs both to raise
        // the event on the right row with the right id.
        EXPECT_EQ(field.Id(), 5);
        EXPECT_EQ(field.Model(), &row);
    }
    std::vector<std::int32_t> ids;
    auto idSub = row.AnyValueChanged.Subscribe([&](Data::DbUserModelBase&, const Data::DbEventArgs& e) { ids.push_back(e.Id); });
    fields.at(CurrencyType::Gold).SetValue(BigInteger(150));
    // Comparing the whole list shows that one SetValue raises exactly one event, with id 5.
    EXPECT_EQ(ids, std::vector<std::int32_t>{5});

    auto back = Data::DictionaryConverter::FieldToNormal(fields);
    const std::map<CurrencyType, BigInteger> expected = {{CurrencyType::Gold, BigInteger(150)},
                                                         {CurrencyType::Dia, BigInteger(3)}};
    // Gold comes back with the changed 150 and not the original 100, so the way back reads the
    // fields' current values.
    EXPECT_EQ(back, expected);
}

}  // namespace
