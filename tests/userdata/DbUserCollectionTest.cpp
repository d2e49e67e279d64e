/*
 * Checks how collection rows are merged with the design table and how their rewards are claimed.
 * Set fills the shared rows that Get and EntityCount read, and a checker registered for weapons
 * decides which collections are complete. GetReward then pays through the rule hooks. Both the
 * checker and the hooks are global, so the fixture installs and clears them around each test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "UserDataTest.h"
#include "data/DbSelector.h"
#include "data/ICollectionChecker.h"
#include "userdata/DbUserCollection.h"
#include "userdata/RulesHooks.h"

namespace {

using Data::DbUserCollection;

Data::DbWisdomCollection Collection(int id, int rewardExp) {
    Data::DbWisdomCollection row;
    row.Id = id;
    row.EquipmentType = Data::EquipmentType::Weapon;
    row.Grade = Data::GradeType::Rare;
    row.Awakening = 2;
    row.RewardExp = rewardExp;
    return row;
}

// Use this just for ids known to exist: Get returns null for an unknown id, and this dereferences
// it.
DbUserCollection& Row(int id) { return *DbUserCollection::Get(id); }

// The weapon rules' answer: the collections whose items are awakened enough.
class DoneCollections : public Data::ICollectionChecker {
public:
    bool IsCollectionDone(const Data::DbWisdomCollection& collection) const override {
        return done.contains(collection.Id);
    }

    std::set<int> done;
};

class DbUserCollectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        UserDataTest::LoadTable<Data::DbWisdomCollection>({Collection(1, 50), Collection(2, 70), Collection(3, 90)});
        Data::DbSelector::SetCollectionChecker(Data::EquipmentType::Weapon, &weapons_);
    }
    void TearDown() override {
        // The registered pointer leads to a member of this fixture, so it must be cleared before
        // the fixture is destroyed.
        Data::DbSelector::SetCollectionChecker(Data::EquipmentType::Weapon, nullptr);
        // The hooks capture local variables of a test by reference and must not outlive it.
        Data::Rules() = {};
    }

    static DbUserCollection::Rows Saved(std::initializer_list<std::pair<int, bool>> rows) {
        DbUserCollection::Rows saved;
        // The rows are owned through unique_ptr, which cannot be copied out of an initializer
        // list, so they are built one by one.
        for (const auto& [id, rewarded] : rows) saved.push_back(std::make_unique<DbUserCollection>(id, rewarded));
        return saved;
    }

    DoneCollections weapons_;
    std::set<int>& done_ = weapons_.done;
};

TEST_F(DbUserCollectionTest, LoadTakesTheDesignRowAndTheClaimableState) {
    done_ = {1, 2};
    // Saved order does not matter to the result: 9 is dropped, 2 and 1 keep their claimed state,
    // and 3 is added unclaimed, which makes three rows.
    DbUserCollection().Set(Saved({{9, false}, {2, true}, {1, false}}));

    EXPECT_EQ(DbUserCollection::EntityCount(), 3) << "collection 9 left the design";
    EXPECT_EQ(DbUserCollection::Get(9), nullptr);
    EXPECT_TRUE(Row(1).CanRewarded);
    EXPECT_FALSE(Row(2).CanRewarded) << "claimed before";
    EXPECT_FALSE(Row(3).CanRewarded) << "new to the design and not complete";
    EXPECT_FALSE(Row(3).IsRewarded.Value());
    EXPECT_EQ(Row(3).Meta()->RewardExp, 90);
}

TEST_F(DbUserCollectionTest, AClaimPaysOnceAndStaysClaimed) {
    std::vector<std::int64_t> paid;
    int badgeRefreshes = 0;
    Data::Rules().wisdomAddExp = [&](std::int64_t exp) { paid.push_back(exp); };
    Data::Rules().collectionSetCanRewarded = [&] { ++badgeRefreshes; };
    // Completion has to be set before Set, because the claimable state is worked out while
    // loading.
    done_ = {2};
    DbUserCollection().Set(std::nullopt);
    ASSERT_TRUE(Row(2).CanRewarded);

    EXPECT_TRUE(Row(2).GetReward());
    EXPECT_EQ(paid, std::vector<std::int64_t>{70});
    EXPECT_TRUE(Row(2).IsRewarded.Value());
    EXPECT_FALSE(Row(2).CanRewarded);
    EXPECT_EQ(badgeRefreshes, 1);

    // A second claim, as a double tap sends it, pays nothing.
    EXPECT_FALSE(Row(2).GetReward());
    EXPECT_EQ(paid, std::vector<std::int64_t>{70});
    EXPECT_EQ(badgeRefreshes, 1);

    // A later awakening completes it again: still not claimable.
    EXPECT_FALSE(Row(2).CheckCanRewarded());
    // Collection 3 was incomplete at load. CheckCanRewarded asks the checker again and stores the
    // answer in CanRewarded.
    done_ = {2, 3};
    EXPECT_TRUE(Row(3).CheckCanRewarded());
    EXPECT_TRUE(Row(3).CanRewarded);
}

}  // namespace
