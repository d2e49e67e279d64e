/*
 * Checks FormatByForm, which turns a float into text by a form: N groups thousands, P multiplies
 * by 100 and adds a percent sign, and the digit sets the decimals.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "ui/hero/character/CharacterTexts.h"

namespace {

using UIs::CharacterTexts::FormatByForm;

TEST(CharacterTextsTest, StatValuesShowInTheirNumberFormat) {
    struct Case {
        float value;
        const char* form;
        const char* shown;
    };
    const Case cases[] = {
        {1234.f, "N0", "1,234"}, {20.f, "N0", "20"},   {0.05f, "P1", "5.0%"},    {0.123f, "P1", "12.3%"},
        {0.1f, "P0", "10%"},     {1.5f, "P0", "150%"}, {0.0015f, "P2", "0.15%"}, {0.f, "P1", "0.0%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        EXPECT_EQ(FormatByForm(c.value, c.form), c.shown) << c.value;
    }
    // An empty form, a missing digit, another letter and a second digit are each refused with an
    // exception.
    for (const char* unknown : {"", "N", "X1", "P10"}) EXPECT_THROW(FormatByForm(1.f, unknown), std::invalid_argument);
}

}  // namespace
