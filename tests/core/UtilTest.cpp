/*
 * Checks two helpers of Util: the parser for UTC timestamps and the list clone. Parsing is tested
 * with one accepted text, taken apart field by field, and a set of texts that must throw. The
 * clone test changes the copy and then reads the source list, so a shared element would show as a
 * changed original.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Util.h"
#include "platform/FormatError.h"

namespace {

TEST(UtilTest, ReadsTheServerTimeAsUtc) {
    const platform::DateTime time = Util::DateTimeParse("2024-02-29T23:59:58.125Z");
    EXPECT_EQ(time.kind(), platform::DateTimeKind::Utc);
    EXPECT_EQ(time.Year(), 2024);
    EXPECT_EQ(time.Month(), 2);
    EXPECT_EQ(time.Day(), 29);
    EXPECT_EQ(time.Hour(), 23);
    EXPECT_EQ(time.Minute(), 59);
    EXPECT_EQ(time.Second(), 58);
    EXPECT_EQ(time.Millisecond(), 125);
}

TEST(UtilTest, RefusesAnyOtherForm) {
    // The date 2023-02-29 has the right shape but 2023 is no leap year, and hour 24 is refused
    // too, so values are checked as well as layout.
    for (const std::string text : {"", "2024-02-29T23:59:58.125", "2024-02-29T23:59:58Z", "2024-02-29T23:59:58.12Z",
                                   "2024-02-29 23:59:58.125Z", "2023-02-29T00:00:00.000Z", "2024-02-29T24:00:00.000Z",
                                   "2024-02-29T23:59:58.125+09:00", "24-02-29T23:59:58.125Z"}) {
        EXPECT_THROW(Util::DateTimeParse(text), platform::FormatError) << text;
    }
}

struct Entry {
    int rank = 0;
    std::string name;
};

TEST(UtilTest, ACloneSharesNoElementWithItsList) {
    const std::vector<std::shared_ptr<Entry>> shared{std::make_shared<Entry>(Entry{1, "a"}), nullptr};
    const auto copy = Util::Clone(shared);
    ASSERT_EQ(copy.size(), 2u);
    EXPECT_NE(copy[0], shared[0]);
    // A null element stays null and keeps its place in the list.
    EXPECT_EQ(copy[1], nullptr);
    copy[0]->name = "changed";
    EXPECT_EQ(shared[0]->name, "a");

    std::vector<Entry> plain{{1, "a"}, {2, "b"}};
    auto copied = Util::Clone(plain);
    copied[1].rank = 9;
    EXPECT_EQ(plain[1].rank, 2);
    EXPECT_EQ(copied[0].name, "a");
}

}  // namespace
