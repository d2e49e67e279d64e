/*
 * Throws each exception type with sample arguments and compares the message it carries. Every case
 * pairs a deferred throw, built by Raising, with the exact text expected; the loop runs the throw
 * and catches it as std::runtime_error, the base the exceptions must therefore share.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/NotDefinedExceptions.h"

namespace {

using namespace Data;
using namespace Exceptions;

struct MessageCase {
    std::function<void()> raise;
    std::string expected;
};

// E is named by the caller and A is deduced. The arguments are captured by copy, so the returned
// function can run after this call has ended.
template <class E, class... A>
std::function<void()> Raising(A... args) {
    return [=] { throw E(args...); };
}

TEST(NotDefinedExceptions, Messages) {
    // A value with an enumerator prints its name, as 7 gives TrainingDungeon; one without prints
    // its number, as with 12 and -1.
    const std::vector<MessageCase> cases = {
        {Raising<NotDefinedFieldException>(FieldType{7}), "TrainingDungeon is not defined in this function"},
        {Raising<NotDefinedFieldException>(FieldType{12}), "12 is not defined in this function"},
        {Raising<NotDefinedCurrencyException>(CurrencyType::Mileage), "Mileage is not defined in this function"},
        {Raising<NotDefinedEquipmentException>(CurrencyType{1}), "Gold is not defined in this function"},
        {Raising<NotDefinedEquipmentException>(EquipmentType{3}), "Pet is not defined in this function"},
        {Raising<NotDefinedLockConditionException>(LockConditionType::BibleLevel),
         "BibleLevel is not defined in this function"},
        {Raising<NotDefinedPassException>(PassType{19}), "StagePass is not defined in this function"},
        {Raising<NotDefinedStoryException>(StoryType::NicknameStart), "NicknameStart is not defined in this function"},
        {Raising<NotDefinedSummonException>(SummonType{-1}), "-1 is not defined in this function"},
        {Raising<NotDefinedValueException>(std::string("FullGrade of DbPet")), "FullGrade of DbPet is not defined value"},
        {Raising<NotDefinedValueException>(std::string()), " is not defined value"},
    };
    for (const auto& c : cases) {
        try {
            c.raise();
            // Reached only if nothing was thrown; it records the failure and lets the remaining
            // cases run.
            ADD_FAILURE() << "nothing raised for " << c.expected;
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()), c.expected);
        }
    }
}

}  // namespace
