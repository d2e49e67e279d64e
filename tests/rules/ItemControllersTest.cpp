// Weapons, accessories, skills and pets: grants, summon draws, kill drops, the merge cascade,
// ownership and awakening answers.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "ItemFixture.h"
#include "data/DbWisdomCollection.h"
#include "rules/SkillController.h"
#include "rules/StageKillPay.h"
#include "rules/WeaponController.h"

namespace ItemTest {
namespace {

using Controller::AccessoryController;
using Controller::PetController;
using Controller::SkillController;
using Controller::WeaponController;
using UserDataTest::WriteCounter;
using enum FullGradeType;

class ItemControllersTest : public ItemFixture {
public:
    // The stage has to match the row that LoadStage builds, or the kill tests would find no reward
    // row for the player's stage.
    void SetUp() override {
        ItemFixture::SetUp();
        LevelRow().Stage.SetValue(1);
    }
    static WeaponController& Weapons() { return WeaponController::I(); }
    // Draws are appended, so several calls queue up and are used in the order they were scripted.
    // Every random decision of the tested code takes one number, which makes the order of its
    // draws part of what is tested.
    void Script(std::initializer_list<int> draws) { random_.script.insert(random_.script.end(), draws); }

    // Replaces the stage table with a single row. Accessories are emptied on purpose, so an
    // accessory drop has nothing to choose from.
    static void LoadStage(std::int32_t weaponChance, std::vector<std::int32_t> weapons) {
        Data::DbStageReward row = StageRow(1, 1, 1);
        row.WeaponProbability = weaponChance;
        row.Weapons = std::move(weapons);
        row.Accessories = {};
        UserDataTest::LoadTable(std::vector{row});
    }
    static Data::DbWisdomCollection Collection(GradeType grade, std::int32_t awakening) {
        Data::DbWisdomCollection row;
        row.Grade = grade;
        row.Awakening = awakening;
        return row;
    }
};

// Each draw takes a grade number and then a step number, and a running sum is an exclusive upper
// bound: 599,999 is still Normal, 600,000 is already Rare. Magic has no width, so it is passed
// over. For {900'000, 750'000} the grade is Mythic and the step 3.
TEST_F(ItemControllersTest, SummonDrawWalksTheRunningSumsOfGradeAndStep) {
    // Grades: Normal below 600,000, Magic never, Rare below 900,000, Mythic up to 999,999.
    // Steps: 1 below 500,000, 2 below 750,000, 3 below 900,000, 4 up to 999,999, 5 never.
    struct Case {
        int grade, step;
        FullGradeType drawn;
    };
    for (const Case& c : {Case{0, 0, Normal1}, Case{599'999, 499'999, Normal1}, Case{600'000, 500'000, Rare2},
                          Case{899'999, 749'999, Rare2}, Case{900'000, 750'000, Mythic3},
                          Case{999'999, 899'999, Mythic3}, Case{0, 900'000, Normal4}, Case{0, 999'999, Normal4}}) {
        SCOPED_TRACE(std::to_string(c.grade) + " " + std::to_string(c.step));
        Fresh();
        Script({c.grade, c.step});
        EXPECT_EQ(Weapons().AddRandom(1), std::vector{c.drawn});
        EXPECT_EQ(random_.ranges, (std::vector<std::pair<int, int>>{{0, 1'000'000}, {0, 1'000'000}}));
        // The enum counts from 0 and the item rows from 1, hence the + 1.
        EXPECT_EQ(Weapon(static_cast<int>(c.drawn) + 1).Count.Value(), 1);
    }
}

TEST_F(ItemControllersTest, EachTalliedItemGetsItsCopiesInOneWrite) {
    // The counters watch the rows from before the summon, so they see each write to a count.
    // Weapon 1 ends with 3 copies after a single write, which means the draws are tallied first
    // and granted afterwards.
    WriteCounter normal1(Weapon(1).Count.ValueChanged);
    WriteCounter rare1(Weapon(11).Count.ValueChanged);
    // Ten draws: Normal1 three times, Rare1 once, the rest Normal2.
    for (const auto& [grade, step] : std::vector<std::pair<int, int>>{{0, 0},
                                                                      {0, 600'000},
                                                                      {0, 0},
                                                                      {600'000, 0},
                                                                      {0, 600'000},
                                                                      {0, 600'000},
                                                                      {0, 0},
                                                                      {0, 600'000},
                                                                      {0, 600'000},
                                                                      {0, 600'000}}) {
        // A step number of 600,000 lies between 500,000 and 750,000 and so gives step 2, while a
        // grade number of 600,000 gives Rare.
        Script({grade, step});
    }
    const std::vector<FullGradeType> drawn = Weapons().AddRandom(10);
    EXPECT_EQ(drawn,
              (std::vector{Normal1, Normal2, Normal1, Rare1, Normal2, Normal2, Normal1, Normal2, Normal2, Normal2}));
    EXPECT_EQ(Weapon(1).Count.Value(), 3);
    EXPECT_EQ(Weapon(2).Count.Value(), 6);
    EXPECT_EQ(Weapon(11).Count.Value(), 1);
    EXPECT_EQ(normal1.count(), 1);
    EXPECT_EQ(rare1.count(), 1);
    // The summon quest is reported once with the number of draws, not once for each draw.
    EXPECT_EQ(quests_.done, (std::vector<std::pair<QuestType, std::int32_t>>{{QuestType::WeaponSummon, 10}}));
}

TEST_F(ItemControllersTest, AHundredDrawSummonCountsEveryDrawOnce) {
    // Fixed multipliers spread the numbers but keep the test repeatable. Grade numbers reach 99 x
    // 7919 = 783,981, so the first 76 draws are Normal and the other 24 are Rare.
    for (int i = 0; i < 100; ++i) Script({(i * 7919) % 1'000'000, (i * 104'729) % 1'000'000});
    const std::vector<FullGradeType> drawn = AccessoryController::I().AddRandom(100);
    ASSERT_EQ(drawn.size(), 100u);
    std::map<int, int> tally;
    for (const FullGradeType grade : drawn) ++tally[static_cast<int>(grade) + 1];
    int total = 0;
    // Walking all rows also covers items that were not drawn, which must still hold 0 copies.
    Data::DbUserAccessory::ForEach([&](const Data::DbUserAccessory& row) {
        EXPECT_EQ(row.Count.Value(), tally[row.Id()]) << row.Id();
        total += row.Count.Value();
    });
    EXPECT_EQ(total, 100);
    EXPECT_GT(tally.size(), 3u);
    EXPECT_EQ(quests_.done, (std::vector<std::pair<QuestType, std::int32_t>>{{QuestType::AccessorySummon, 100}}));
}

// The bound is chance x rate / 100, and a draw must be below it. At chance 30 and rate 150 it is
// 45, so 44 drops and 45 does not; at rate 0 even a draw of 0 gives nothing.
TEST_F(ItemControllersTest, KillDropBoundIsTheChanceTimesTheItemRate) {
    struct Case {
        std::int64_t rate;
        int drawn;
        std::int64_t dropped;
    };
    for (const Case& c :
         {Case{100, 0, 1}, Case{100, 29, 1}, Case{100, 30, 0}, Case{150, 44, 1}, Case{150, 45, 0}, Case{0, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.rate) + " " + std::to_string(c.drawn));
        Fresh();
        LevelRow().Stage.SetValue(1);
        LoadStage(30, {3, 4});
        stats_.values = {{StatType::StageItemRate, c.rate}};
        // The second number picks from the stage's list {3, 4}: index 1 is weapon 4. It is used
        // only when the first number lets the item drop.
        Script({c.drawn, 1});
        EXPECT_EQ(Weapons().GetMonsterKillReward(), c.dropped);
        EXPECT_EQ(Weapon(4).Count.Value(), c.dropped);
        if (c.dropped == 1) {
            EXPECT_EQ(rewards_.logged, (std::vector{std::make_tuple(CurrencyType::Weapon, BigInteger(1), 4)}));
            // The last range is the pick among the two weapons, with an exclusive upper bound.
            EXPECT_EQ(random_.ranges.back(), std::make_pair(0, 2));
        } else {
            EXPECT_TRUE(rewards_.logged.empty());
        }
    }
    // A stage without accessories to drop draws nothing.
    random_.ranges.clear();
    EXPECT_EQ(AccessoryController::I().GetMonsterKillReward(), 0);
    EXPECT_TRUE(random_.ranges.empty());
}

// Gold and experience use no draw, and neither does the empty accessory list, so four numbers
// cover the whole kill. Changing the order of the rolls would hand these numbers to the wrong
// rewards.
TEST_F(ItemControllersTest, AStageKillPaysGoldStonesExperienceThenTheDrops) {
    LoadStage(30, {3, 4});
    // Weapon stones roll 0 (pay), accessory stones 99 (none), the weapon drop 0 (drop), item 3.
    Script({0, 99, 0, 0});
    const Controller::KillPaid paid = Controller::PayStageKill();
    EXPECT_EQ(paid.gold, 1);
    EXPECT_EQ(paid.weaponGrowth, 3);
    EXPECT_EQ(paid.accessoryGrowth, 0);
    EXPECT_EQ(paid.exp, 1);
    EXPECT_EQ(paid.weapon, 1);
    EXPECT_EQ(paid.accessory, 0);
    // Rewards are logged in the order they are paid, and a reward of zero, such as the accessory
    // stones here, leaves no entry.
    std::vector<CurrencyType> order;
    for (const auto& [currency, count, id] : rewards_.logged) order.push_back(currency);
    EXPECT_EQ(order, (std::vector{CurrencyType::Gold, CurrencyType::WeaponGrowthStone, CurrencyType::Exp,
                                  CurrencyType::Weapon}));
    EXPECT_EQ(Weapon(3).Count.Value(), 1);
}

// Five copies merge into one of the next item. Weapon 1 has 26: five merges leave 1 and raise
// weapon 2 from 4 to 9. One merge there leaves 4 and gives weapon 3 its copy. This needs the walk
// to go upward, so that copies just made are counted in the same pass.
TEST_F(ItemControllersTest, MergeAllCarriesCopiesUpInOnePass) {
    Weapon(1).Count.SetValue(26);
    Weapon(2).Count.SetValue(4);
    // Clears the records made by setting the counts, so the quest checks below see the merges
    // alone.
    rowRules_.Take();
    ASSERT_TRUE(Weapons().AnyThingToMerge());
    Weapons().MergeAll();
    EXPECT_EQ(Weapon(1).Count.Value(), 1);
    EXPECT_EQ(Weapon(2).Count.Value(), 4);
    EXPECT_EQ(Weapon(3).Count.Value(), 1);
    EXPECT_EQ(rowRules_.Count("DoQuests WeaponMerge 5"), 1);
    EXPECT_EQ(rowRules_.Count("DoQuests WeaponMerge 1"), 1);
    // The remaining counts 1, 4 and 1 are all below five.
    EXPECT_FALSE(Weapons().AnyThingToMerge());
}

// The highest item has no next one to merge into, so its copies stay however many there are, and
// they must not make the merge available either.
TEST_F(ItemControllersTest, TheTopItemNeverMerges) {
    Weapon(kFullGrades).Count.SetValue(50);
    EXPECT_FALSE(Weapons().AnyThingToMerge());
    Weapons().MergeAll();
    EXPECT_EQ(Weapon(kFullGrades).Count.Value(), 50);
}

TEST_F(ItemControllersTest, HaveAllTurnsOnWithTheLastMissingItem) {
    Weapons().Init();
    EXPECT_FALSE(Weapons().haveAll);
    // The loop stops one short and leaves the top item missing, so the flag must still be false.
    for (std::int32_t id = 1; id < kFullGrades; ++id) Weapons().Add(id, 1);
    Weapons().CheckHaveAll();
    EXPECT_FALSE(Weapons().haveAll);
    Weapons().Add(kFullGrades, 1);
    Weapons().CheckHaveAll();
    EXPECT_TRUE(Weapons().haveAll);
    // There is one recorded request for each added item; the two direct calls to CheckHaveAll are
    // not in this count.
    EXPECT_EQ(rowRules_.Count("CheckHaveAll Weapon"), kFullGrades);
}

TEST_F(ItemControllersTest, CollectionIsDoneWhenEveryItemOfItsGradeIsAwakenedEnough) {
    for (std::int32_t id = 1; id <= 4; ++id) Weapon(id).Awakening.SetValue(2);
    // Only weapon 2 is given a copy, yet the grade completes further down, so the answer rests on
    // awakening levels and not on copy counts.
    Weapon(2).Count.SetValue(1);
    struct Case {
        GradeType grade;
        std::int32_t awakening;
        bool done;
    };
    // Item 5 of the Normal grade was never owned and counts with awakening 0.
    for (const Case& c : {Case{GradeType::Rare, 0, true}, Case{GradeType::Normal, 1, false},
                          Case{GradeType::Magic, 1, false}, Case{GradeType::Normal, 0, true}}) {
        EXPECT_EQ(Weapons().IsCollectionDone(Collection(c.grade, c.awakening)), c.done);
    }
    // Item 5 was the one holding the Normal grade back. At awakening 1 it meets a demand of 1 but
    // not of 2, although the other four items have 2.
    Weapon(5).Awakening.SetValue(1);
    EXPECT_TRUE(Weapons().IsCollectionDone(Collection(GradeType::Normal, 1)));
    EXPECT_FALSE(Weapons().IsCollectionDone(Collection(GradeType::Normal, 2)));
    // Four items at 2 and one at 1 make 9.
    EXPECT_EQ(Weapons().GetTotalAwakeningCount(), 9);
    EXPECT_FALSE(AccessoryController::I().AAccessoryAwakened());
}

// The first copy sets Have and raises the growth from 0 to 1 with its quest. The second copy
// changes the count alone.
TEST_F(ItemControllersTest, SkillFirstCopyGrowsTheSkillOnce) {
    SkillController::I().Init();
    SkillController::I().Add(12, 1);
    EXPECT_TRUE(Skill(12).Have.Value());
    EXPECT_EQ(Skill(12).Growth.Value(), 1);
    EXPECT_EQ(rowRules_.Take(), std::vector<std::string>{"DoQuests SkillGrowth 1"});
    SkillController::I().Add(12, 1);
    EXPECT_EQ(Skill(12).Count.Value(), 2);
    EXPECT_EQ(Skill(12).Growth.Value(), 1);
    EXPECT_TRUE(rowRules_.Take().empty());
}

TEST_F(ItemControllersTest, SkillSummonGrantsEachDrawnSkillInOneWrite) {
    SkillController& skills = SkillController::I();
    skills.Init();
    WriteCounter writes(Skill(12).Count.ValueChanged);
    // Skill 12 twice (Normal, second of two), skill 21 nine times (Rare, the only one).
    Script({0, 1, 999'999, 0});
    // Eight pairs give skill 21. The grade number 500,000 is the first that is no longer Normal,
    // and 499,999 in the last pair is the highest that still is.
    for (int i = 0; i < 8; ++i) Script({500'000, 0});
    Script({499'999, 1});
    const std::vector<const Data::DbSkill*> drawn = skills.AddRandom(11);
    ASSERT_EQ(drawn.size(), 11u);
    EXPECT_EQ(drawn[0]->Id, 12);
    EXPECT_EQ(drawn[1]->Id, 31);
    EXPECT_EQ(drawn[2]->Id, 21);
    EXPECT_EQ(drawn[10]->Id, 12);
    EXPECT_EQ(Skill(12).Count.Value(), 2);
    EXPECT_EQ(Skill(21).Count.Value(), 8);
    EXPECT_EQ(Skill(31).Count.Value(), 1);
    EXPECT_EQ(writes.count(), 1);
    // One first growth per new skill.
    EXPECT_EQ(rowRules_.Count("DoQuests SkillGrowth 1"), 3);
    EXPECT_EQ(Skill(12).Growth.Value(), 1);
    // Both Normal skills are picked from one uniform draw over the two.
    EXPECT_EQ(random_.ranges[1], std::make_pair(0, 2));
    EXPECT_EQ(quests_.done, (std::vector<std::pair<QuestType, std::int32_t>>{{QuestType::SkillSummon, 11}}));
    // Skill 11 is still missing. Adding it turns the flag on within Add, with no separate check
    // call as in the weapon test.
    EXPECT_FALSE(skills.haveAll);
    skills.Add(11, 1);
    EXPECT_TRUE(skills.haveAll);
}

TEST_F(ItemControllersTest, AwakeningTotalsCountEveryRow) {
    Data::DbUserPet::Get(1)->Awakening.SetValue(3);
    Data::DbUserPet::Get(3)->Awakening.SetValue(2);
    Skill(21).Awakening.SetValue(4);
    // The totals sum levels over the rows, 3 + 2 = 5 for the pets, and do not count how many pets
    // are awakened.
    EXPECT_EQ(PetController::I().GetTotalAwakeningCount(), 5);
    EXPECT_EQ(SkillController::I().GetTotalAwakeningCount(), 4);
    EXPECT_TRUE(SkillController::I().ASkillAwakened());
    EXPECT_FALSE(PetController::I().IsCollectionDone(Collection(GradeType::Normal, 1)));
    // Skill 21 is the only Rare skill, so its awakening of 4 alone completes the collection.
    EXPECT_TRUE(SkillController::I().IsCollectionDone(Collection(GradeType::Rare, 4)));
    PetController::I().Add(2, 3);
    EXPECT_EQ(Data::DbUserPet::Get(2)->Count.Value(), 3);
}

}  // namespace
}  // namespace ItemTest
