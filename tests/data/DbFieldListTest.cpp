/*
 * Exercises the list field as a container, built without a row: queries by predicate, removal,
 * walking while the list changes, and rebinding. A last table compares the text form of single
 * values and of lists, which put the texts of their elements between brackets.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "data/DbFieldList.h"
#include "data/Enums.h"

namespace {

using Data::DbField;
using Data::DbFieldList;

// The predicates accept everything, so only the missing elements can decide the answers. Get has
// no value to give back and throws, while the other queries answer normally.
TEST(DbFieldList, EmptyListAnswersEveryQuery) {
    DbFieldList<int> list({}, 0, nullptr);
    EXPECT_TRUE(list.ToList().empty());
    EXPECT_FALSE(list.Have([](int) { return true; }));
    int calls = 0;
    list.ForEach([&](int) { ++calls; });
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(list.GetValue(), "[]");
    try {
        list.Get([](int) { return true; });
        // Reached only when Get returns; without it a missing exception would pass unnoticed.
        FAIL() << "Get found a value in an empty list";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "잘못된 값을 불러오려합니다.");
    }
}

TEST(DbFieldList, ScansStopAtTheFirstMatch) {
    DbFieldList<int> list({4, 6, 6, 8}, 0, nullptr);
    EXPECT_EQ(list.Get([](int v) { return v > 5; }), 6);
    EXPECT_TRUE(list.Have([](int v) { return v == 8; }));
    list.SetValue([](int v) { return v == 6; }, 1);
    EXPECT_EQ(list.ToList(), (std::vector<int>{4, 1, 6, 8}));
}

// Remove compares addresses, not values: a separate field holding 5 is not found and gives null. A
// field that is found goes to the caller with its ownership, so the pointer to it stays valid as
// long as the result lives.
TEST(DbFieldList, RemoveTakesThatVeryFieldNotAnEqualOne) {
    DbFieldList<int> list({5, 5}, 0, nullptr);
    DbField<int> equal(5);
    EXPECT_EQ(list.Remove(&equal), nullptr);
    EXPECT_EQ(list.Count(), 2u);
    DbField<int>* second = list.Value()[1].get();
    auto removed = list.Remove(second);
    EXPECT_EQ(removed.get(), second);
    EXPECT_EQ(list.Count(), 1u);
    EXPECT_NE(list.Value()[0].get(), second);
}

// The number of visits is fixed before the first call, so the 3 added during the walk is not seen.
// The second walk starts with three elements and drops the last on each visit; after two visits
// one is left, and asking for index 2 throws.
TEST(DbFieldList, ForEachVisitsTheElementsPresentAtItsStart) {
    DbFieldList<int> list({1, 2}, 0, nullptr);
    std::vector<int> seen;
    list.ForEach([&](int v) {
        seen.push_back(v);
        if (seen.size() == 1) list.Add(std::make_unique<DbField<int>>(3));
    });
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    // Removing while walking fails cleanly instead of reading past the end.
    EXPECT_THROW(list.ForEach([&](int) { list.Remove(list.Value().back().get()); }), std::out_of_range);
}

// Only the list takes the new id 6. The element keeps the 2 it got at construction.
TEST(DbFieldList, SetIdReturnsTheSameListAndLeavesElements) {
    DbFieldList<bool> list({true}, 2, nullptr);
    EXPECT_EQ(&list.SetId(6, nullptr), &list);
    EXPECT_EQ(list.Id(), 6);
    EXPECT_EQ(list.Value()[0]->Id(), 2);
}

TEST(FieldText, TextFormOfEveryValueKind) {
    struct Case {
        std::string text;
        std::string expected;
    };
    // An enum value without a member, here 99, falls back to its digits, and text inside a field
    // is given without quotes.
    const std::vector<Case> cases = {
        {DbField<bool>(true).GetValue(), "True"},
        {DbField<bool>(false).GetValue(), "False"},
        {DbField<int>(-42).GetValue(), "-42"},
        {DbField<std::int64_t>(9'000'000'000).GetValue(), "9000000000"},
        {DbField<platform::BigInteger>(platform::BigInteger::Parse("-123456789012345678901234")).GetValue(),
         "-123456789012345678901234"},
        {DbField<float>(0.8f).GetValue(), "0.8"},
        {DbField<Data::StatType>(Data::StatType::Attack).GetValue(), "Attack"},
        {DbField<Data::StatType>(static_cast<Data::StatType>(99)).GetValue(), "99"},
        {DbField<std::string>("가방").GetValue(), "가방"},
        {DbField<std::vector<int>>({1, 2}).GetValue(), "[1,2]"},
        {DbFieldList<int>({3, 5}, 0, nullptr).GetValue(), "[3,5]"},
        {DbFieldList<bool>({true, false}, 0, nullptr).GetValue(), "[True,False]"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.text, c.expected);
}

}  // namespace
