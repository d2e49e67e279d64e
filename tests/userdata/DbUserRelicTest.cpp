// Relics: growth tries by a per-mille chance, each spending a copy, and sales for Dia.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "EquipmentTestSupport.h"
#include "data/DbCost.h"
#include "data/DbRelic.h"
#include "data/DbRelicGrowthProbability.h"
#include "userdata/DbUserRelic.h"

namespace {

using namespace Data;
using DataTest::LoadRows;
using DataTest::ScriptedRandom;
using EquipmentTest::HookRecorder;
using platform::BigInteger;

// Relics 1 and 2; levels 1 and 2 can be reached, relic 1 always by chance c1 and relic 2 by c2.
class DbUserRelicTest : public ::testing::Test {
protected:
    // A sold copy is worth 30 Dia. The two stats differ, so the recorded calls tell which relic
    // grew.
    void SetUp() override {
        std::vector<DbRelic> relics;
        for (std::int32_t id : {1, 2}) {
            DbRelic row;
            row.Id = id;
            row.StatType = id == 1 ? StatType::RelicAttackBonus : StatType::RelicHpBonus;
            relics.push_back(row);
        }
        LoadRows(folder_, relics);
        DbCost cost;
        cost.Id = CostType::RelicSellCost;
        cost.Cost = 30;
        LoadRows(folder_, std::vector{cost});
    }

    // Each level row lists one chance per relic, the first for relic 1 and the second for relic 2.
    // Both levels get the same pair, so the level a relic starts from does not affect the odds.
    void LoadChances(std::int32_t first, std::int32_t second) const {
        std::vector<DbRelicGrowthProbability> levels;
        for (std::int32_t level : {1, 2}) {
            DbRelicGrowthProbability row;
            row.Id = level;
            row.Probability = {first, second};
            levels.push_back(row);
        }
        LoadRows(folder_, levels);
    }

    // Set replaces all the player's relics, so use a returned reference before calling this again.
    static DbUserRelic& Relic(std::int32_t id, BigInteger count, std::int32_t level) {
        DbUserRelic::Rows rows;
        rows.push_back(std::make_unique<DbUserRelic>(id, std::move(count), level));
        DbUserRelic{}.Set(std::move(rows));
        return *DbUserRelic::Get(id);
    }

    DataTest::AssetFolder folder_;
    HookRecorder hooks_;
};

// A draw lies from 0 to 999 and succeeds when it is below the chance: at 500, 499 rises and 500
// does not. Chance 1000 therefore cannot fail and chance 0 cannot succeed. The copy is spent
// either way, which is why the count is 0 in every case.
TEST_F(DbUserRelicTest, ChanceBounds) {
    struct Case {
        std::int32_t chance, draw;
        bool rises;
    };
    const std::vector<Case> cases = {
        {1000, 999, true}, {1000, 0, true}, {0, 0, false}, {0, 999, false}, {500, 499, true}, {500, 500, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE("chance " + std::to_string(test.chance) + ", draw " + std::to_string(test.draw));
        LoadChances(test.chance, 0);
        DbUserRelic& relic = Relic(1, 1, 0);
        // Nothing is passed to TryGrowth; the object supplies the draws while it lives and notes
        // each range asked for.
        ScriptedRandom random({test.draw});
        EXPECT_EQ(relic.TryGrowth(), test.rises);
        EXPECT_EQ(random.ranges, (std::vector<std::pair<int, int>>{{0, 1000}}));
        EXPECT_EQ(relic.Level.Value(), test.rises ? 1 : 0);
        EXPECT_EQ(relic.Count.Value(), 0);
        hooks_.Take();
    }
}

// Relic 1's chance is 0 here, so reading the wrong entry would make the try fail even though 999
// is the hardest draw.
TEST_F(DbUserRelicTest, TheChanceIsTheRelicsOwnEntry) {
    LoadChances(0, 1000);
    DbUserRelic& relic = Relic(2, 5, 1);
    ScriptedRandom random({999});
    EXPECT_TRUE(relic.TryGrowth());
}

// The quest value is the sum of all relic levels: relic 1 goes from 0 to 1 and relic 2 is at 1,
// giving 2.
TEST_F(DbUserRelicTest, ARiseAppliesTheStatThenSetsTheLevelQuest) {
    LoadChances(1000, 0);
    DbUserRelic::Rows rows;
    rows.push_back(std::make_unique<DbUserRelic>(1, 3, 0));
    rows.push_back(std::make_unique<DbUserRelic>(2, 0, 1));
    DbUserRelic{}.Set(std::move(rows));
    ScriptedRandom random({10});
    EXPECT_TRUE(DbUserRelic::Get(1)->TryGrowth());
    EXPECT_EQ(DbUserRelic::Get(1)->Count.Value(), 2);
    EXPECT_EQ(hooks_.Take(), (std::vector<std::string>{"Apply RelicAttackBonus", "SetQuest CheckRelicLevel 2"}));
}

// A refused try must stop before drawing. The script holds no draws, and the empty range list
// shows none was requested. At level 2, the last in the table, the 4 copies stay too.
TEST_F(DbUserRelicTest, NoTryWithoutCopiesOrAboveTheHighestLevel) {
    LoadChances(1000, 1000);
    ScriptedRandom random;
    DbUserRelic& empty = Relic(1, 0, 0);
    EXPECT_FALSE(empty.TryGrowth());
    EXPECT_EQ(empty.Level.Value(), 0);
    DbUserRelic& top = Relic(1, 4, 2);
    EXPECT_FALSE(top.TryGrowth());
    EXPECT_EQ(top.Count.Value(), 4);
    EXPECT_EQ(top.Level.Value(), 2);
    EXPECT_TRUE(random.ranges.empty());
    EXPECT_TRUE(hooks_.Take().empty());
}

// Seven copies at 30 give 210, and the log line carries the relic id, the copies sold and the
// payout. Selling with none left still grants and logs 0.
TEST_F(DbUserRelicTest, SaleGrantsDiaOutsideTheQuestAndKeepsTheLevel) {
    DbUserRelic& relic = Relic(2, 7, 3);
    relic.Sell();
    EXPECT_EQ(relic.Count.Value(), 0);
    EXPECT_EQ(relic.Level.Value(), 3);
    EXPECT_EQ(hooks_.Take(),
              (std::vector<std::string>{"GetReward Dia 210 0 noQuest", "SetDiaLog 유믈 2 7개 판매 보상 210"}));

    relic.Sell();
    EXPECT_EQ(hooks_.Take(),
              (std::vector<std::string>{"GetReward Dia 0 0 noQuest", "SetDiaLog 유믈 2 0개 판매 보상 0"}));
}

// The count has 30 digits and the payout 31, far beyond 64 bits, so any step through a built-in
// integer or a double would change the digits.
TEST_F(DbUserRelicTest, SalesOfAnyLengthStayExact) {
    Relic(1, BigInteger::Parse("123456789012345678901234567890"), 0).Sell();
    EXPECT_EQ(hooks_.Take().front(), "GetReward Dia 3703703670370370367037037036700 0 noQuest");
}

// Relic 2 was saved and so comes first; relic 1 is added behind it with no copies. Setting nullopt
// afterwards drops the saved level, so the total is 0.
TEST_F(DbUserRelicTest, EveryRelicGetsARowAfterTheSavedOnes) {
    Relic(2, 4, 1);
    std::vector<std::int32_t> ids;
    DbUserRelic::ForEach([&](const DbUserRelic& row) { ids.push_back(row.Id()); });
    EXPECT_EQ(ids, (std::vector<std::int32_t>{2, 1}));
    EXPECT_EQ(DbUserRelic::Get(1)->Count.Value(), 0);
    DbUserRelic{}.Set(std::nullopt);
    EXPECT_EQ(DbUserRelic::EntityCount(), 2);
    EXPECT_EQ(DbUserRelic::TotalLevel(), 0);
}

}  // namespace
