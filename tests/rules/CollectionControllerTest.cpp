// Wisdom collections: the claimable flags of weapons and accessories, and what an awakening
// re-evaluates.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/DbAccessory.h"
#include "data/DbSelector.h"
#include "data/DbWeapon.h"
#include "data/DbWisdomCollection.h"
#include "data/ICollectionChecker.h"
#include "data/TableRowsSupport.h"
#include "rules/CollectionController.h"
#include "rules/WeaponController.h"
#include "userdata/DbUserAccessory.h"
#include "userdata/DbUserCollection.h"
#include "userdata/DbUserWeapon.h"
#include "userdata/EquipmentTestSupport.h"
#include "userdata/UserDataTest.h"

namespace {

using namespace Data;
using Controller::CollectionController;
using DataTest::LoadRows;

// Serves weapons and accessories alike, as both design rows have the Id, Grade and FullGrade
// fields set here.
template <class Design>
Design Item(std::int32_t id, GradeType grade) {
    Design row;
    row.Id = id;
    row.Grade = grade;
    // Derived from the grade so that the two fields agree: a grade with the numeric value 2 gets
    // 10.
    row.FullGrade = static_cast<FullGradeType>(static_cast<int>(grade) * 5);
    return row;
}

DbWisdomCollection Collection(std::int32_t id, EquipmentType type, GradeType grade, std::int32_t awakening) {
    DbWisdomCollection row;
    row.Id = id;
    row.EquipmentType = type;
    row.Grade = grade;
    row.Awakening = awakening;
    // Makes the reward tell which collection was claimed: collection 4 gives 40, the amount the
    // claim test looks for.
    row.RewardExp = 10 * id;
    return row;
}

// The kind's own test, noting every collection it is asked about.
class AskedCollections final : public ICollectionChecker {
public:
    explicit AskedCollections(const ICollectionChecker& kind) : kind_(kind) {}
    bool IsCollectionDone(const DbWisdomCollection& collection) const override {
        // Noted before the real test runs, so a collection that turns out not to be done is listed
        // too.
        asked.push_back(collection.Id);
        return kind_.IsCollectionDone(collection);
    }

    // Mutable because the interface asks through a const method.
    mutable std::vector<std::int32_t> asked;

private:
    // Not owned: the wrapped checker must outlive this object. The fixture passes the process-wide
    // controllers.
    const ICollectionChecker& kind_;
};

// The claim's red-dot refresh reaches the controller under test.
class ClaimRules final : public EquipmentTest::HookRecorder {
public:
    // The call is recorded first and then passed on, so a claim refreshes the flags of the
    // fixture's own controller within GetReward.
    void CollectionSetCanRewarded() override {
        Record("CollectionSetCanRewarded");
        if (collections) collections->SetCanRewarded();
    }

    // Null until SetUp points it at the fixture's controller; until then the hook only records.
    CollectionController* collections = nullptr;
};

// Weapons 1 and 2 are Rare, 3 Unique; accessory 11 is Rare. Collections 1 to 3 ask Rare weapons
// for awakening 1, 3 and 5; 4 asks Unique weapons for 1; 5 asks Rare accessories for 2.
class CollectionControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        LoadRows(folder_, std::vector{Item<DbWeapon>(1, GradeType::Rare), Item<DbWeapon>(2, GradeType::Rare),
                                      Item<DbWeapon>(3, GradeType::Unique)});
        LoadRows(folder_, std::vector{Item<DbAccessory>(11, GradeType::Rare)});
        LoadRows(folder_, std::vector{Collection(1, EquipmentType::Weapon, GradeType::Rare, 1),
                                      Collection(2, EquipmentType::Weapon, GradeType::Rare, 3),
                                      Collection(3, EquipmentType::Weapon, GradeType::Rare, 5),
                                      Collection(4, EquipmentType::Weapon, GradeType::Unique, 1),
                                      Collection(5, EquipmentType::Accessory, GradeType::Rare, 2)});
        // DbSelector keeps these pointers in static state, beyond the life of one fixture.
        SetCheckers(&weapons_, &accessories_);
        rules_.collections = &collections_;
    }
    // The checkers are members of the fixture, so the static pointers are cleared before the
    // members are destroyed. Otherwise the selector would keep pointers to dead objects.
    void TearDown() override { SetCheckers(nullptr, nullptr); }

    static void SetCheckers(ICollectionChecker* weapons, ICollectionChecker* accessories) {
        DbSelector::SetCollectionChecker(EquipmentType::Weapon, weapons);
        DbSelector::SetCollectionChecker(EquipmentType::Accessory, accessories);
    }

    // Items {id, count, awakening, growth}; then the collections load and the controller starts.
    void Start(const std::vector<std::array<std::int32_t, 4>>& weapons,
               const std::vector<std::array<std::int32_t, 4>>& accessories) {
        // Owned items come first, because Init works out the claimable flags from their awakening.
        EquipmentTest::LoadOwned<DbUserWeapon>(weapons);
        EquipmentTest::LoadOwned<DbUserAccessory>(accessories);
        // No saved value is passed, so the collections start unclaimed and the tests make the
        // claims themselves.
        DbUserCollection().Set(std::nullopt);
        collections_.Init();
        // Drops the questions Init asked, so a test sees only those raised by its own steps.
        weapons_.asked.clear();
    }

    // Dereferences without a check, so the id must be one of the collections loaded in SetUp, 1 to
    // 5.
    static DbUserCollection& Row(std::int32_t id) { return *DbUserCollection::Get(id); }
    bool Flag(EquipmentType type) const { return collections_.CanRewarded.at(type).Value(); }

    DataTest::AssetFolder folder_;
    ClaimRules rules_;
    AskedCollections weapons_{Controller::WeaponController::I()};
    AskedCollections accessories_{Controller::AccessoryController::I()};
    CollectionController collections_;
};

// Both Rare weapons stand at awakening 1, enough for collection 1 but not for collection 2, which
// asks 3. Accessory 11 stands at exactly the 2 that collection 5 asks. One claimable collection is
// enough to set the flag of its kind.
TEST_F(CollectionControllerTest, InitSetsTheFlagsOfWeaponsAndAccessories) {
    Start({{1, 0, 1, 1}, {2, 0, 1, 1}}, {{11, 0, 2, 1}});
    EXPECT_TRUE(Row(1).CanRewarded);
    EXPECT_FALSE(Row(2).CanRewarded);
    EXPECT_TRUE(Flag(EquipmentType::Weapon));
    EXPECT_TRUE(Flag(EquipmentType::Accessory));
    EXPECT_EQ(collections_.CanRewarded.size(), 2u);
}

// A collection is done only when all weapons of its grade have reached its awakening. Weapon 1 is
// already at 3, but weapon 2 at 2 holds collection 2 back.
TEST_F(CollectionControllerTest, AnAwakeningReevaluatesItsGradeUpToItsLevel) {
    Start({{1, 0, 3, 1}, {2, 0, 2, 1}}, {});
    ASSERT_TRUE(Row(1).CanRewarded);
    Row(1).GetReward();
    // Collection 1 was the only claimable one, so its claim clears the flag through the hook in
    // ClaimRules.
    EXPECT_FALSE(Flag(EquipmentType::Weapon));
    weapons_.asked.clear();

    // Weapon 2 of grade Rare awakened to 3: the unclaimed Rare collections up to 3, no others.
    DbUserWeapon::Get(2)->Awakening.SetValue(3);
    // Collection 1 is skipped as claimed, 3 because it asks 5, and 4 because it is for Unique
    // weapons.
    EXPECT_EQ(weapons_.asked, std::vector<std::int32_t>{2});
    EXPECT_TRUE(Row(2).CanRewarded);
    EXPECT_TRUE(Flag(EquipmentType::Weapon));
    EXPECT_FALSE(Flag(EquipmentType::Accessory));
}

TEST_F(CollectionControllerTest, AClaimClearsTheFlagAtOnceAndIsNeverClaimableAgain) {
    // Opens three collections at once: 1 and 2 with both Rare weapons at 3, and 4 with the Unique
    // weapon at 1.
    Start({{1, 0, 3, 1}, {2, 0, 3, 1}, {3, 0, 1, 1}}, {});
    ASSERT_TRUE(Row(2).CanRewarded);
    ASSERT_TRUE(Row(4).CanRewarded);

    for (std::int32_t id : {1, 2}) EXPECT_TRUE(Row(id).GetReward());
    EXPECT_TRUE(Flag(EquipmentType::Weapon)) << "collection 4 is still open";
    EXPECT_TRUE(Row(4).GetReward());
    EXPECT_FALSE(Flag(EquipmentType::Weapon));
    // Comes from collection 4, whose reward is 10 x 4, and must be granted once only.
    EXPECT_EQ(rules_.Count("WisdomAddExp 40"), 1);

    // Later awakenings never bring a claimed collection back.
    weapons_.asked.clear();
    // Rare collections up to 4 are 1 and 2, both claimed, and collection 3 still asks 5, so there
    // is nothing to ask about.
    DbUserWeapon::Get(1)->Awakening.SetValue(4);
    // The same holds for the Unique grade: up to awakening 2 there is only collection 4, already
    // claimed.
    DbUserWeapon::Get(3)->Awakening.SetValue(2);
    EXPECT_TRUE(weapons_.asked.empty());
    EXPECT_FALSE(Row(2).CanRewarded);
    EXPECT_FALSE(Flag(EquipmentType::Weapon));
    EXPECT_FALSE(Row(2).GetReward());
}

TEST_F(CollectionControllerTest, AnAwakeningThatCompletesNothingRecomputesAFlagThatWasSet) {
    Start({{1, 0, 1, 1}, {2, 0, 1, 1}}, {});
    ASSERT_TRUE(Flag(EquipmentType::Weapon));
    // Subscribed after Start, so the write that set the flag in Init is not counted.
    UserDataTest::WriteCounter flagWrites(collections_.CanRewarded.at(EquipmentType::Weapon).ValueChanged);
    // Weapon 1 to 2 re-evaluates collection 1 only, still claimable: the flag is not written.
    DbUserWeapon::Get(1)->Awakening.SetValue(2);
    // At awakening 2 only collection 1 is in reach, since collection 2 asks 3.
    EXPECT_EQ(weapons_.asked, std::vector<std::int32_t>{1});
    EXPECT_EQ(flagWrites.count(), 0);
}

}  // namespace
