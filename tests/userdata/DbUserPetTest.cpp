// Pets: their own growth and awakening tables, stats only while equipped, and a save per growth.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "EquipmentTestSupport.h"
#include "data/DbPet.h"
#include "data/DbPetAwakening.h"
#include "data/DbPetAwakeningMaterial.h"
#include "data/DbPetGrowthMaterial.h"
#include "userdata/DbUserPet.h"

namespace {

using namespace Data;
using DataTest::ErrorOf;
using DataTest::LoadRows;
using EquipmentTest::HookRecorder;

// Pets 1 (Normal), 2 and 3 (Rare). Pet 1 names awakening row 3 for its caps, while the row keyed
// by its own id gives its awakening stat. Growth has 12 levels.
class DbUserPetTest : public ::testing::Test {
protected:
    // The tables are filled so that each lookup gives a telling number. Pets 2 and 3 share
    // BossAttackBonus while pet 1 has PetAttackBonus, and -1 in PrevId or NextId marks the end of
    // the chain.
    void SetUp() override {
        std::vector<DbPet> pets;
        for (std::int32_t id : {1, 2, 3}) {
            DbPet row;
            row.Id = id;
            row.Grade = id == 1 ? GradeType::Normal : GradeType::Rare;
            row.Awakening = id == 1 ? 3 : id;
            row.AwakeningMaterial = 1;
            row.PrevId = id == 1 ? -1 : id - 1;
            row.NextId = id == 3 ? -1 : id + 1;
            pets.push_back(row);
        }
        LoadRows(folder_, pets);
        std::vector<DbPetAwakening> awakenings;
        for (std::int32_t id : {1, 2, 3}) {
            DbPetAwakening row;
            row.Id = id;
            row.Option = id == 1 ? StatType::PetAttackBonus : StatType::BossAttackBonus;
            // Row 3 opens with cap 4 where the other rows open with 2. A pet 1 at growth 4
            // therefore shows whether its cap came from row 3 or from its own row.
            row.Levels = id == 3 ? std::vector<std::int32_t>{4, 6, 8, 10, 12, 12, 12, 12}
                                 : std::vector<std::int32_t>{2, 3, 4, 5, 6, 7, 8, 9};
            row.Stats = {0, 1, 2, 3, 4, 5, 6, 7};
            awakenings.push_back(row);
        }
        LoadRows(folder_, awakenings);
        DbPetAwakeningMaterial material;
        material.Id = 1;
        // Both lists are indexed by the awakening a pet has now. Seven entries cover the steps
        // from 0 up to 7, so at awakening 5 the next step takes 4 copies and 30 stones.
        material.EquipmentCounts = {2, 2, 3, 3, 4, 4, 5};
        material.Stones = {5, 10, 15, 20, 25, 30, 35};
        LoadRows(folder_, std::vector{material});
        std::vector<DbPetGrowthMaterial> growth;
        for (std::int32_t level = 1; level <= 12; ++level) {
            DbPetGrowthMaterial row;
            row.Id = level;
            // The number spells out its own position: level times 100 plus grade, so 502 can come
            // from nowhere but level 5, grade 2.
            for (std::int32_t grade = 0; grade < 7; ++grade) row.Stones.push_back(level * 100 + grade);
            growth.push_back(row);
        }
        LoadRows(folder_, growth);
    }

    // The four numbers of a saved pet are id, count, awakening and growth, in that order.
    static void Load(const std::vector<std::array<std::int32_t, 4>>& saved) {
        EquipmentTest::LoadOwned<DbUserPet>(saved);
    }

    // The result of Get is dereferenced unchecked, so load rows first and ask for an id from the
    // pet table.
    static DbUserPet& Pet(std::int32_t id) { return *DbUserPet::Get(id); }

    DataTest::AssetFolder folder_;
    // Take hands over the calls recorded since the previous Take, so each expectation covers just
    // the steps in between.
    HookRecorder hooks_;
};

// Growth touches PetAttackBonus and PetHpBonus but not BossAttackBonus, which is pet 2's awakening
// stat. The list also fixes the order: stats first, then the quest, then the save.
TEST_F(DbUserPetTest, GrowthGivesBothPetStatsOnlyWhileEquippedAndAlwaysSaves) {
    struct Case {
        bool equipped;
        std::vector<std::string> calls;
    };
    const std::vector<Case> cases = {
        {true, {"Apply PetAttackBonus", "Apply PetHpBonus", "DoQuests PetGrowth 1", "Save GROWTH"}},
        {false, {"DoQuests PetGrowth 1", "Save GROWTH"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.equipped ? "equipped" : "not equipped");
        Load({{2, 0, 0, 1}});
        hooks_.equipped[EquipmentType::Pet] = test.equipped ? std::set<std::int32_t>{2} : std::set<std::int32_t>{};
        Pet(2).GrowthIt();
        EXPECT_EQ(Pet(2).Growth.Value(), 2);
        EXPECT_EQ(hooks_.Take(), test.calls);
    }
}

// Raising the count from 0 to 1 sets Have and takes growth from 0 to 1. The second write, to 2,
// must leave growth alone, hence one quest and one save in the list. Nothing is equipped, so no
// stat is applied.
TEST_F(DbUserPetTest, FirstCopyGrowsAndSavesOnce) {
    DbUserPet{}.Set(std::nullopt);
    Pet(3).Count.SetValue(1);
    Pet(3).Count.SetValue(2);
    EXPECT_TRUE(Pet(3).Have.Value());
    EXPECT_EQ(Pet(3).Growth.Value(), 1);
    EXPECT_EQ(hooks_.Take(), (std::vector<std::string>{"DoQuests PetGrowth 1", "Save GROWTH"}));
}

// Pet 1 at awakening 1 pays EquipmentCounts[1] = 2 of its 5 copies, leaving 3. The quest gets the
// sum over all pets: 2 + 3 = 5, and 6 after the second awakening. Reading row 3 by mistake would
// apply BossAttackBonus instead.
TEST_F(DbUserPetTest, AwakeningStatComesFromThePetsOwnRowWhileEquipped) {
    Load({{1, 5, 1, 6}, {2, 0, 3, 1}});
    hooks_.equipped[EquipmentType::Pet] = {1};
    Pet(1).AwakeningIt();
    EXPECT_EQ(Pet(1).Count.Value(), 3);
    EXPECT_EQ(Pet(1).Awakening.Value(), 2);
    EXPECT_EQ(hooks_.Take(), (std::vector<std::string>{"Apply PetAttackBonus", "SetQuest CheckPetAwakening 5"}));

    hooks_.equipped[EquipmentType::Pet] = {};
    Pet(1).AwakeningIt();
    EXPECT_EQ(hooks_.Take(), std::vector<std::string>{"SetQuest CheckPetAwakening 6"});
}

// With true the growth is held against Levels at the current awakening, with false against the
// last level of the growth table, 12. Pet 1 at awakening 4 has cap 12 and meets both. Pet 2 at
// awakening 7 has cap 9, and its growth of 12 is not reported as being at that cap.
TEST_F(DbUserPetTest, GrowthCapsComeFromTheNamedAwakeningRowAndThePetGrowthTable) {
    struct Case {
        std::int32_t id, awakening, growth;
        bool atAwakeningCap, atLastLevel;
    };
    const std::vector<Case> cases = {
        {1, 0, 4, true, false}, {1, 0, 2, false, false}, {2, 0, 2, true, false},
        {1, 4, 12, true, true}, {2, 7, 12, false, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE("pet " + std::to_string(test.id) + ", awakening " + std::to_string(test.awakening) + ", growth " +
                     std::to_string(test.growth));
        Load({{test.id, 0, test.awakening, test.growth}});
        EXPECT_EQ(Pet(test.id).IsMaxGrowth(true), test.atAwakeningCap);
        EXPECT_EQ(Pet(test.id).IsMaxGrowth(false), test.atLastLevel);
    }
    // The next level's stones at the pet's grade (Rare is 2).
    Load({{2, 0, 0, 4}});
    EXPECT_EQ(Pet(2).GetGrowthStoneCount(), 502);
}

// Four copies are exactly what the step from 5 needs, so equality is enough. At 7 there is no
// further step, and even 100 copies do not allow one.
TEST_F(DbUserPetTest, AwakeningChecksGoToSeven) {
    Load({{2, 4, 5, 1}});
    EXPECT_TRUE(Pet(2).CanAwakening());
    EXPECT_EQ(Pet(2).GetAwakeningStoneCount(), 30);
    Load({{2, 100, 7, 1}});
    EXPECT_TRUE(Pet(2).IsMaxAwakening());
    EXPECT_FALSE(Pet(2).CanAwakening());
}

// The argument counts the copies produced, not those spent: three of pet 2 cost 15 of pet 1, so 50
// drops to 35. CanMerge refuses although the copies would suffice.
TEST_F(DbUserPetTest, MergingIsOfferedNeverButMovesCopiesUpOneId) {
    Load({{1, 50, 0, 1}, {3, 50, 0, 1}});
    EXPECT_FALSE(Pet(1).CanMerge(1));
    Pet(1).MergeIt(3);
    EXPECT_EQ(Pet(1).Count.Value(), 35);
    EXPECT_EQ(Pet(2).Count.Value(), 3);
    // The target's first copy grows it; the merge itself counts no quest.
    EXPECT_EQ(hooks_.Take(), (std::vector<std::string>{"DoQuests PetGrowth 1", "Save GROWTH"}));
    // No pet one id above the last: the copies stay.
    Pet(3).MergeIt(2);
    EXPECT_EQ(Pet(3).Count.Value(), 50);
}

// The refusal must come before any copy is taken, which the unchanged count of 5 shows.
TEST_F(DbUserPetTest, PetsAreNotSpentIntoWisdom) {
    Load({{1, 5, 0, 1}});
    EXPECT_EQ(ErrorOf([] { Pet(1).AddToWisdom(1); }), "Pet can not be added to the wisdom.");
    EXPECT_EQ(Pet(1).Count.Value(), 5);
}

TEST_F(DbUserPetTest, NeighboursFollowTheTableOrder) {
    // Saved 3 then 1; pet 2 comes last.
    Load({{3, 0, 0, 0}, {1, 0, 0, 0}});
    EXPECT_EQ(Pet(3).Next(), nullptr);
    EXPECT_EQ(Pet(1).Next(), &Pet(3));
    EXPECT_EQ(Pet(2).Next(), &Pet(3));
    EXPECT_EQ(Pet(3).Prev(), &Pet(1));
    EXPECT_EQ(Pet(1).Prev(), nullptr);
    EXPECT_EQ(Pet(2).Prev(), nullptr);
}

}  // namespace
