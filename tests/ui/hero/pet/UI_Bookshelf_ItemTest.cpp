#include <gtest/gtest.h>

#include "ui/hero/pet/UI_Bookshelf_Item.h"

namespace {

// Every minute begun costs the whole minute's price; a whole minute costs no more.
TEST(UI_Bookshelf_ItemTest, OpeningNowCostsThePricePerMinuteBegun) {
    struct Case {
        int seconds;
        int minutes;
    };
    const Case cases[] = {{1, 1}, {59, 1}, {60, 1}, {61, 2}, {3599, 60}, {3600, 60}, {3601, 61}, {28800, 480}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(UIs::UI_Bookshelf_Item::OpenNowPrice(c.seconds, 2), 2 * c.minutes);
    }
}

}  // namespace
