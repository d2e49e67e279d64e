// What the wisdom and costume screens work out on their own: the growth preview of a selection,
// the wait until the daily summons come back, and whether a shop costume is on sale.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/DbCostume.h"
#include "data/DbInGameShop.h"
#include "data/DbWisdomLevel.h"
#include "ui/hero/inventory/UI_CostumeSelected.h"
#include "ui/hero/inventory/UI_Wisdom.h"
#include "ui/hero/inventory/UI_WisdomGrowth.h"
#include "ui/hero/inventory/UI_WisdomHave_Item.h"
#include "userdata/UserDataTest.h"

namespace {

using UIs::WisdomPreview;
using UserDataTest::Utc;

// NeedExp belongs to the level being reached, not the one being left: row 2 with 400 is the price
// of going from level 1 to level 2, and row 1 costs nothing.
Data::DbWisdomLevel Level(std::int32_t id, std::int64_t needExp) {
    Data::DbWisdomLevel row;
    row.Id = id;
    row.NeedExp = needExp;
    return row;
}

// Four levels: 400 experience from level 1 to 2, 450 to 3, 500 to 4.
class WisdomPreviewTest : public ::testing::Test {
protected:
    void SetUp() override {
        UserDataTest::LoadTable(std::vector{Level(1, 0), Level(2, 400), Level(3, 450), Level(4, 500)});
    }
};

TEST_F(WisdomPreviewTest, TheSelectionShowsTheLevelItReachesAndTheRestOverTheNextNeed) {
    struct Case {
        const char* name;
        std::int32_t level;
        std::int64_t exp;
        // The experience already held plus what the selection adds, so it equals exp when nothing
        // is selected.
        std::int64_t total;
        std::int32_t target;
        float currentFill;
        float nextFill;
        const char* progress;
        bool beyondTop;
    };
    // Each level passed takes its need from the total: 900 less 400 less 450 leaves 50 at level 3,
    // shown over the 500 of level 4, a fill of 0.1. Once the target is above the current level,
    // currentFill no longer shows the held experience: it is 0 on the way and 1 when the target is
    // the last level. Reaching the top takes exactly 1350, so 1360 leaves 10 over and sets
    // beyondTop.
    const Case cases[] = {
        {"nothing selected", 1, 100, 100, 1, 0.25f, 0.25f, "100/400", false},
        {"nothing selected further up", 3, 250, 250, 3, 0.5f, 0.5f, "250/500", false},
        {"exactly the next level", 1, 100, 400, 2, 0, 0, "0/450", false},
        {"two levels and some", 1, 0, 900, 3, 0, 0.1f, "50/500", false},
        {"exactly the last level", 1, 0, 1350, 4, 1, 0, "0/0", false},
        {"past the last level", 1, 0, 1360, 4, 1, 0, "10/0", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WisdomPreview preview = WisdomPreview::Of(c.level, c.exp, c.total);
        EXPECT_EQ(preview.target, c.target);
        EXPECT_FLOAT_EQ(preview.currentFill, c.currentFill);
        EXPECT_FLOAT_EQ(preview.nextFill, c.nextFill);
        EXPECT_EQ(preview.ProgressText(), c.progress);
        EXPECT_EQ(preview.beyondTop, c.beyondTop);
        // This flag speaks of the level the preview starts from, so it stays false even where the
        // target is the last level.
        EXPECT_FALSE(preview.atTop);
    }
}

TEST_F(WisdomPreviewTest, AtTheLastLevelTheGaugeIsFullAndShowsEverythingOverNothing) {
    // Level 4 has no next row and therefore no need to divide by: the total of 80 is shown whole,
    // over 0.
    const WisdomPreview preview = WisdomPreview::Of(4, 30, 80);
    EXPECT_TRUE(preview.atTop);
    EXPECT_EQ(preview.target, 4);
    EXPECT_FLOAT_EQ(preview.currentFill, 1);
    EXPECT_FLOAT_EQ(preview.nextFill, 0);
    EXPECT_EQ(preview.ProgressText(), "80/0");
    EXPECT_FALSE(preview.beyondTop) << "the last level's own toast is the level-up's";
}

TEST(UI_WisdomTest, TheSummonsComeBackAtTheNextMidnightOfTheServerClock) {
    struct Case {
        platform::DateTime now;
        std::int64_t seconds;
    };
    // Midnight itself counts as the start of a new wait, so it gives a full 24 hours and not zero.
    // The last case crosses into the next year.
    const Case cases[] = {
        {Utc(2024, 5, 6, 9), 15 * 3600},
        {Utc(2024, 5, 6, 23, 59, 59), 1},
        {Utc(2024, 5, 6), 24 * 3600},
        {Utc(2024, 12, 31, 12), 12 * 3600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now.ToIsoString());
        EXPECT_EQ(UIs::UI_Wisdom::UntilNextDay(c.now).ticks(), c.seconds * platform::TimeSpan::kTicksPerSecond);
    }
}

TEST(UI_WisdomHave_ItemTest, TheExperienceOfACopyHasThousandsSeparators) {
    EXPECT_EQ(UIs::UI_WisdomHave_Item::ExpText(1024), "EXP +1,024");
    EXPECT_EQ(UIs::UI_WisdomHave_Item::ExpText(7), "EXP +7");
}

Data::DbInGameShop Product(std::int32_t id, const char* start, std::int32_t days) {
    Data::DbInGameShop row;
    row.Id = id;
    row.StartDate = start;
    row.Duration = days;
    return row;
}

// The Id can be the same for all these rows because they are handed straight to IsOnSale and are
// not loaded into a table; the product is looked up through ShopId.
Data::DbCostume Costume(Data::CostumeCategoryType category, std::int32_t shopId, std::int32_t descriptionId) {
    Data::DbCostume row;
    row.Id = 1;
    row.Category = category;
    row.ShopId = shopId;
    row.DescriptionId = descriptionId;
    return row;
}

TEST(UI_CostumeSelectedTest, AShopCostumeIsOnSaleInsideItsProductsWindowBothEndsIncluded) {
    // Product 10 always sells; product 20 sells for seven days from 2024-05-01.
    UserDataTest::LoadTable(std::vector{Product(10, "0", 0), Product(20, "2024.5.1", 7)});
    using Data::CostumeCategoryType;
    // Read back from the loaded row, so the boundary cases sit exactly on the start that the
    // product itself reports.
    const platform::DateTime start = Data::DbInGameShop::Get(20)->GetStartTime();
    const platform::DateTime end = start + platform::TimeSpan(7, 0, 0, 0);
    const platform::TimeSpan second(0, 0, 0, 1);
    struct Case {
        const char* name;
        Data::DbCostume costume;
        platform::DateTime now;
        bool onSale;
    };
    // The first two cases use a moment when product 20 is selling, so it is the category that
    // keeps them off sale. For an InGameShop costume, a DescriptionId of 0 lifts the window: one
    // second after the end it is still on sale, while the same moment with 309102 is not. That
    // exception does not help when ShopId names no product, as with 99.
    const Case cases[] = {
        {"a promotion costume", Costume(CostumeCategoryType::Promotion, 0, 0), start, false},
        {"an in-app costume", Costume(CostumeCategoryType::InAppShop, 20, 0), start, false},
        {"no other way to get it", Costume(CostumeCategoryType::InGameShop, 20, 0), end + second, true},
        {"a product that always sells", Costume(CostumeCategoryType::InGameShop, 10, 309102), Utc(2030, 1, 1), true},
        {"the first moment", Costume(CostumeCategoryType::InGameShop, 20, 309102), start, true},
        {"the last moment", Costume(CostumeCategoryType::InGameShop, 20, 309102), end, true},
        {"before the window", Costume(CostumeCategoryType::InGameShop, 20, 309102), start - second, false},
        {"after the window", Costume(CostumeCategoryType::InGameShop, 20, 309102), end + second, false},
        {"a missing product", Costume(CostumeCategoryType::InGameShop, 99, 0), start, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(UIs::UI_CostumeSelected::IsOnSale(c.costume, c.now), c.onSale);
    }
}

}  // namespace
