#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/TextFormat.h"
#include "platform/FormatError.h"

namespace {

TEST(TextFormatTest, FillsPlaceholdersByIndex) {
    struct FormatCase {
        std::string format;
        std::string expected;
    };
    const std::vector<FormatCase> cases{
        {"{0} and {1}", "a and b"},
        {"{1} before {0}", "b before a"},
        {"{0}{0}", "aa"},
        {"none", "none"},
        {"", ""},
        {"{{0}} is {0}", "{0} is a"},
        {"}}{{", "}{"},
        {"{0}은 정의되지 않은", "a은 정의되지 않은"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utils::FormatText(c.format, std::string("a"), "b"), c.expected) << c.format;
    }
}

TEST(TextFormatTest, RefusesFormatsThatDoNotMatchTheArguments) {
    for (const std::string format : {"{2}", "{", "}", "{x}", "{0", "{}", "{0:N0}", "{-1}", "a } b"}) {
        EXPECT_THROW(Utils::FormatText(format, "a", "b"), platform::FormatError) << format;
    }
}

}  // namespace
