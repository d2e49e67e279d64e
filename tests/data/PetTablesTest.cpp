// Pets, books, synthesis and the companion levels: the draws at their boundaries, with scripted
// and with seeded sources.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "TableRowsSupport.h"
#include "TestStrings.h"
#include "core/StringMaker.h"
#include "data/DbBook.h"
#include "data/DbGrade.h"
#include "data/DbPet.h"
#include "data/DbPetAwakening.h"
#include "data/DbPetAwakeningMaterial.h"
#include "data/DbPetGrowthMaterial.h"
#include "data/DbPetSyncRate.h"
#include "data/DbStat.h"
#include "data/NotDefinedExceptions.h"
#include "engine/Random.h"

namespace {

using namespace Data;
using DataTest::ErrorOf;
using DataTest::LoadRows;
using DataTest::ScriptedRandom;
using PetCounts = std::map<std::int32_t, std::int32_t>;

// Ids and stats follow from the one number, so a result shows which row it came from: Pet(2, ...)
// has EquipAttack 20 and EquipHp 40. Growth and battle attack are the same in each row.
DbPet Pet(int id, GradeType grade) {
    DbPet row;
    row.Id = id;
    row.Grade = grade;
    // The pet's own id is also the key of its awakening and material rows, so a test joins them
    // just by loading rows with the same id.
    row.Awakening = id;
    row.AwakeningMaterial = id;
    row.EquipAttack = 10 * id;
    row.EquipHp = 20 * id;
    row.EquipGrowthAttack = 2;
    row.EquipGrowthHp = 3;
    row.PrevId = -1;
    row.NextId = -1;
    row.BattleAttack = 7;
    return row;
}

// The Id is fixed because LoadBook looks the row up by it. The stone range has defaults, since
// just one test reads it.
DbBook Book(std::vector<std::string> grades, int minPets, int maxPets, int minStones = 1, int maxStones = 2) {
    DbBook row;
    row.Id = CurrencyType::NormalBook1;
    // These are the unparsed "grade:weight" texts. Loading turns them into Pets, so a Book that
    // has not been loaded has texts but no parsed grades.
    row.Pet = std::move(grades);
    row.MinPetCount = minPets;
    row.MaxPetCount = maxPets;
    row.MinStoneCount = minStones;
    row.MaxStoneCount = maxStones;
    return row;
}

DbPetSyncRate Rate(int id, GradeType grade, int rate) {
    DbPetSyncRate row;
    row.Id = id;
    row.Grade = grade;
    row.SyncRate = rate;
    return row;
}

// Two Normal pets (1, 2) and one Rare pet (3).
class PetBooks : public ::testing::Test {
protected:
    void SetUp() override {
        // Row order matters: within Normal, index 0 is pet 1 and index 1 is pet 2, and the
        // scripted picks below count on that.
        LoadRows(assets_, std::vector{Pet(1, GradeType::Normal), Pet(2, GradeType::Normal), Pet(3, GradeType::Rare)});
    }

    // The answer refers to the row held by the table, which has been through parsing, and not to
    // the argument, which is moved away.
    const DbBook& LoadBook(DbBook book) {
        LoadRows(assets_, std::vector{std::move(book)});
        return *DbBook::Get(CurrencyType::NormalBook1);
    }

    DataTest::AssetFolder assets_;
};

TEST_F(PetBooks, GroupsPetsByGradeAndParsesTheBookGrades) {
    // The size is asserted first because the next line indexes the group, and reading past its end
    // would be undefined.
    ASSERT_EQ(DbPet::GradeToPets[GradeType::Normal].size(), 2u);
    EXPECT_EQ(DbPet::GradeToPets[GradeType::Normal][1]->Id, 2);
    // Asked with contains, since subscripting a standard map would itself add an empty group for
    // the missing grade.
    EXPECT_FALSE(DbPet::GradeToPets.contains(GradeType::Magic));
    const DbBook& book = LoadBook(Book({"Normal:60", "Rare:40"}, 1, 2));
    ASSERT_EQ(book.Pets.size(), 2u);
    EXPECT_EQ(book.Pets[1].category, GradeType::Rare);
    EXPECT_EQ(book.Pets[1].probability, 40);
    // The source texts are emptied once parsed, so code that runs after the load has to read Pets.
    EXPECT_TRUE(book.Pet.empty());
}

TEST_F(PetBooks, NoBooksDrawNothing) {
    const DbBook& book = LoadBook(Book({"Normal:100"}, 1, 2));
    // The script is empty and the source records the ranges asked for, so the last check shows
    // that a count of zero or less returns before the first draw.
    ScriptedRandom random;
    EXPECT_TRUE(book.GetPets(0).empty());
    EXPECT_TRUE(book.GetPets(-1).empty());
    EXPECT_TRUE(random.ranges.empty());
}

struct GradeRoll {
    int roll;
    int pet;
};

TEST_F(PetBooks, AGradeIsTheFirstWhoseRunningSumExceedsTheRoll) {
    const DbBook& book = LoadBook(Book({"Normal:60", "Rare:40"}, 1, 2));
    // The rolls sit on both sides of the border. Roll 59 is below the first sum, 60, and gives
    // Normal; roll 60 is not, so the walk goes on to 60 + 40 = 100 and gives Rare.
    for (const GradeRoll& c : {GradeRoll{0, 1}, GradeRoll{59, 1}, GradeRoll{60, 3}, GradeRoll{99, 3}}) {
        ScriptedRandom random({1, c.roll, 0});  // one pet, its grade roll, the pick within the grade
        EXPECT_EQ(book.GetPets(1), (PetCounts{{c.pet, 1}})) << c.roll;
        EXPECT_EQ(random.ranges[0], std::pair(1, 2));  // MaxPetCount is never drawn
        // The upper bound is exclusive, so rolls run from 0 to 99.
        EXPECT_EQ(random.ranges[1], std::pair(0, 100));
    }
}

TEST_F(PetBooks, ARollPastTheBookTotalIsDrawnAgain) {
    // The weights add up to 90 while the roll still runs to 99, so rolls 90 to 99 belong to no
    // grade.
    const DbBook& book = LoadBook(Book({"Normal:50", "Rare:40"}, 1, 2));
    // One pet is drawn, then 95 and 90 are refused, 90 being the first value not below the total.
    // Roll 70 is past 50 but under 90, so it is Rare, and pick 0 is pet 3.
    ScriptedRandom random({1, 95, 90, 70, 0});
    EXPECT_EQ(book.GetPets(1), (PetCounts{{3, 1}}));
    // Nothing left in the script means both refused rolls were really used up and only the grade
    // roll was repeated, not the pet count.
    EXPECT_EQ(random.Left(), 0u);
}

TEST_F(PetBooks, TheSamePetTwiceCountsTwice) {
    const DbBook& book = LoadBook(Book({"Normal:100"}, 1, 2));
    // The order of draws shows here: the pet counts of both books come first (1, 1), then each pet
    // takes a grade roll and a pick (10, 1 and 20, 1). Reordering the draws in GetPets would break
    // this script.
    ScriptedRandom random({1, 1, 10, 1, 20, 1});  // two books of one pet, both the second Normal
    EXPECT_EQ(book.GetPets(2), (PetCounts{{2, 2}}));
}

TEST_F(PetBooks, ABookWithoutChancesFailsInsteadOfDrawingForever) {
    // With a total of 0 no roll could ever be accepted, so the redraw loop would not end. The
    // script holds just the pet count, and the draw has to stop with its own error.
    const DbBook& book = LoadBook(Book({"Normal:0"}, 1, 2));
    ScriptedRandom random({1});
    EXPECT_NE(ErrorOf([&] { book.GetPets(1); }).find("no grade chances"), std::string::npos);
}

TEST_F(PetBooks, AGradeWithoutPetsFailsTheDraw) {
    // Mythic parses as a grade, but the fixture loads no Mythic pet. The book therefore loads, and
    // the error comes only when roll 0 lands on the empty group.
    const DbBook& book = LoadBook(Book({"Mythic:100"}, 1, 2));
    ScriptedRandom random({1, 0});
    EXPECT_NE(ErrorOf([&] { book.GetPets(1); }).find("Mythic pets, and there are none"), std::string::npos);
}

TEST_F(PetBooks, StoneCountsIncludeTheMaximum) {
    const DbBook& book = LoadBook(Book({"Normal:100"}, 1, 2, 5, 5));
    ScriptedRandom random({5});
    EXPECT_EQ(book.GetStoneCount(), 5);
    // The maximum is passed as 5 + 1 because the upper bound is exclusive. Pet counts differ:
    // there the maximum itself is the bound, so a book of 1 to 2 pets gives 1.
    EXPECT_EQ(random.ranges[0], std::pair(5, 6));
}

TEST_F(PetBooks, SeededDrawsMakeTheBookCountFromItsGrades) {
    const DbBook& book = LoadBook(Book({"Normal:60", "Rare:40"}, 2, 4));
    // A fixed seed gives the same 200 runs each time, so a failure can be repeated.
    engine::Random seeded(20261226);
    // The shared source is a pointer to a local, so it has to be reset before this test returns or
    // later draws would use a dead object.
    engine::Random::SetShared(&seeded);
    for (int run = 0; run < 200; ++run) {
        int made = 0;
        for (const auto& [id, count] : book.GetPets(3)) {
            // EXPECT does not leave the test on failure, so the reset at the end is still reached;
            // a failing ASSERT would return before it.
            EXPECT_TRUE(id >= 1 && id <= 3);
            made += count;
        }
        // A book of 2 to 4 pets draws 2 or 3, as the maximum is exclusive, so three books make 6
        // to 9 pets. An inclusive maximum could reach 12.
        EXPECT_GE(made, 6);
        EXPECT_LE(made, 9);
    }
    engine::Random::SetShared(nullptr);
}

TEST_F(PetBooks, NamesItsLowestAndHighestGrade) {
    DbGrade normal;
    normal.Id = GradeType::Normal;
    normal.NameId = 11;
    DbGrade rare;
    rare.Id = GradeType::Rare;
    rare.NameId = 12;
    // A name is reached in steps: the book's grade finds the DbGrade row, its NameId finds the
    // text. Both the grade rows and the strings must be in place before the names are asked for.
    LoadRows(assets_, std::vector{normal, rare});
    DataTest::TestStrings strings("11\tNormal\n12\tRare\n");
    const DbBook& book = LoadBook(Book({"Normal:60", "Rare:40"}, 1, 2));
    EXPECT_EQ(book.GetMinGradeName(), "Normal");
    EXPECT_EQ(book.GetMaxGradeName(), "Rare");
}

class Synthesis : public ::testing::Test {
protected:
    void SetUp() override {
        // The weights add up to 1000, but a draw uses just the part between its grades. The
        // running sums from Normal are 400, 700, 850, 930, 975, 995 and 1000.
        LoadRows(assets_, std::vector{Rate(1, GradeType::Normal, 400), Rate(2, GradeType::Magic, 300),
                                      Rate(3, GradeType::Rare, 150), Rate(4, GradeType::Unique, 80),
                                      Rate(5, GradeType::Heroic, 45), Rate(6, GradeType::Legendary, 20),
                                      Rate(7, GradeType::Mythic, 5)});
    }

    DataTest::AssetFolder assets_;
};

struct SynthesisCase {
    GradeType low;
    GradeType high;
    int total;  // the weights from low to one above high
    int roll;
    std::optional<GradeType> grade;
};

TEST_F(Synthesis, DrawsFromTheLowerGradeToOneAboveTheHigher) {
    // Two Rare inputs can give Rare or Unique, 150 + 80 = 230, so 149 is the last Rare roll and
    // 150 the first Unique one. Normal with Rare adds up to 930, with Unique starting at 400 + 300
    // + 150 = 850. Mythic has no grade above it, so its total stays 5.
    const std::vector<SynthesisCase> cases = {
        {GradeType::Rare, GradeType::Rare, 230, 0, GradeType::Rare},
        {GradeType::Rare, GradeType::Rare, 230, 149, GradeType::Rare},
        {GradeType::Rare, GradeType::Rare, 230, 150, GradeType::Unique},
        {GradeType::Rare, GradeType::Rare, 230, 229, GradeType::Unique},
        {GradeType::Normal, GradeType::Rare, 930, 399, GradeType::Normal},
        {GradeType::Normal, GradeType::Rare, 930, 400, GradeType::Magic},
        {GradeType::Normal, GradeType::Rare, 930, 700, GradeType::Rare},
        {GradeType::Normal, GradeType::Rare, 930, 850, GradeType::Unique},
        {GradeType::Mythic, GradeType::Mythic, 5, 4, GradeType::Mythic},
        {GradeType::Rare, GradeType::Rare, 230, 230, std::nullopt},  // past the total: nothing
    };
    for (const SynthesisCase& c : cases) {
        ScriptedRandom random({c.roll});
        EXPECT_EQ(DbPetSyncRate::GetGradeToRate(c.low, c.high), c.grade) << c.roll;
        // The range asked for is the sum of the weights taken part, so unlike a book draw no roll
        // needs repeating.
        EXPECT_EQ(random.ranges[0], std::pair(0, c.total));
    }
}

// The roll picks the first pet of the drawn grade up to 49 and the second from 50; a grade of one
// pet gives that one, and a draw that gives nothing keeps the lower input grade.
TEST_F(Synthesis, MakesTheFirstOrSecondPetOfTheDrawnGrade) {
    // The fixture has already loaded the rates; synthesis needs the pets as well. The groups are
    // Normal {1, 2}, Magic {3} and Mythic {4, 5}, which covers groups of one and of two.
    LoadRows(assets_, std::vector{Pet(1, GradeType::Normal), Pet(2, GradeType::Normal), Pet(3, GradeType::Magic),
                                  Pet(4, GradeType::Mythic), Pet(5, GradeType::Mythic)});
    struct Case {
        GradeType g0;
        GradeType g1;
        std::vector<int> draws;  // the grade draw, then the roll
        std::int32_t pet;
    };
    // For two Normals, 399 is the last Normal draw and 400 the first Magic one. The Magic and
    // Normal case passes the higher grade first: 699 is still Magic only if the weights are summed
    // from Normal, so the inputs are put in order before the draw.
    const Case cases[] = {
        {GradeType::Normal, GradeType::Normal, {0, 49}, 1},
        {GradeType::Normal, GradeType::Normal, {399, 50}, 2},
        {GradeType::Normal, GradeType::Normal, {400, 0}, 3},
        {GradeType::Magic, GradeType::Normal, {699, 99}, 3},
        {GradeType::Mythic, GradeType::Mythic, {4, 99}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pet);
        ScriptedRandom random(c.draws);
        const DbPet* made = DbPetSyncRate::GetSyntheticPet(c.g0, c.g1);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->Id, c.pet);
        // The grade draw has a range that depends on the inputs; the last range belongs to the
        // roll between the two pets, which is 0 to 99.
        EXPECT_EQ(random.ranges.back(), std::pair(0, 100));
    }

    // Setting the Mythic weight to 0 makes the total for two Mythics 0, so no grade can be drawn
    // and the fallback to the lower input has to supply one.
    LoadRows(assets_, std::vector{Rate(1, GradeType::Normal, 400), Rate(2, GradeType::Magic, 300),
                                  Rate(3, GradeType::Rare, 150), Rate(4, GradeType::Unique, 80),
                                  Rate(5, GradeType::Heroic, 45), Rate(6, GradeType::Legendary, 20),
                                  Rate(7, GradeType::Mythic, 0)});
    ScriptedRandom random({0});
    const DbPet* made = DbPetSyncRate::GetSyntheticPet(GradeType::Mythic, GradeType::Mythic);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Grade, GradeType::Mythic) << "two Mythic pets never make a Normal one";
}

TEST_F(Synthesis, SeededDrawsStayWithinTheirGrades) {
    engine::Random seeded(7);
    engine::Random::SetShared(&seeded);
    std::map<GradeType, int> seen;
    // The optional is read without a check: a real draw stays below the total of 575, so it falls
    // on a grade. Only a scripted roll past the total gives nothing.
    for (int run = 0; run < 2000; ++run) ++seen[*DbPetSyncRate::GetGradeToRate(GradeType::Magic, GradeType::Unique)];
    engine::Random::SetShared(nullptr);
    EXPECT_EQ(seen.size(), 4u);  // Magic to Heroic
    EXPECT_TRUE(seen.contains(GradeType::Heroic));
    // Only the order is compared. The weights are 300 and 45 of 575, so about 1043 against 157 of
    // the 2000 draws are expected.
    EXPECT_GT(seen[GradeType::Magic], seen[GradeType::Heroic]);
}

TEST_F(Synthesis, GroupsTheRatesByGrade) {
    ASSERT_EQ(DbPetSyncRate::GradeToRate[GradeType::Unique].size(), 1u);
    EXPECT_EQ(DbPetSyncRate::GradeToRate[GradeType::Unique][0]->GetRate(), 80);
}

DbPetAwakening Awakening(int id, StatType option, std::string skill = {}) {
    DbPetAwakening row;
    row.Id = id;
    row.Option = option;
    // Eight entries stand for awakenings 0 to 7, and each stat is ten times its index, so a value
    // read back tells which entry was used.
    row.Stats = {0, 10, 20, 30, 40, 50, 60, 70};
    row.Levels = {20, 30, 40, 50, 60, 70, 80, 100};
    row.DescriptionId = 50;
    row.SkillOption = std::move(skill);
    return row;
}

TEST(PetAwakening, ParsesASkillOnlyForSkillRows) {
    DataTest::AssetFolder assets;
    // Row 1 has the same skill text as row 2 but a stat as its option, which shows that the option
    // and not the text decides whether a skill is parsed.
    LoadRows(assets, std::vector{Awakening(1, StatType::PetAttackBonus, "Heal:30"), Awakening(2, StatType::Skill, "Heal:30"),
                                 Awakening(3, StatType::Skill, "AttackBuff:5")});
    EXPECT_FALSE(DbPetAwakening::Get(1)->Skill.has_value());
    ASSERT_TRUE(DbPetAwakening::Get(2)->Skill.has_value());
    EXPECT_EQ(DbPetAwakening::Get(2)->Skill->coolTime, 30);
    EXPECT_EQ(DbPetAwakening::Get(3)->Skill->type, SkillType::AttackBuff);
}

TEST(PetAwakening, AMalformedSkillFailsTheLoad) {
    DataTest::AssetFolder assets;
    // The rows are only written here, so that the load itself runs inside ErrorOf and its error
    // can be examined.
    assets.Write(DbPetAwakening::Binding(), std::vector{Awakening(1, StatType::Skill, "Stun:3")});
    EXPECT_NE(ErrorOf([] { DbPetAwakening().Load(); }).find("of PetAwakening is not defined value"), std::string::npos);
}

TEST(PetAwakening, AnswersTheSameStatAtEveryAwakening) {
    DataTest::AssetFolder assets;
    LoadRows(assets, std::vector{Awakening(1, StatType::PetHpBonus)});
    const IDbEquipmentAwakening& awakening = *DbPetAwakening::Get(1);
    EXPECT_EQ(awakening.GetOption(0), StatType::PetHpBonus);
    // A row has one option, so the awakening number makes no difference, while stats and levels
    // are looked up by it.
    EXPECT_EQ(awakening.GetOption(7), StatType::PetHpBonus);
    EXPECT_EQ(awakening.GetStat(3), 30);
    EXPECT_EQ(awakening.GetLevel(7), 100);
    // The highest awakening is the last index of the eight entries, not their count; asking for 8
    // is an error and not a read past the end.
    EXPECT_EQ(awakening.GetMaxAwakening(), 7);
    EXPECT_EQ(awakening.GetDescription(), "");
    EXPECT_NE(ErrorOf([&] { awakening.GetStat(8); }).find("Stats has no entry 8"), std::string::npos);
}

TEST(PetAwakening, DescribesAnUndefinedStatWithItsOwnFormat) {
    DataTest::AssetFolder assets;
    // With no stat rows loaded, Skill has no stat text to use, so the description falls back to
    // the row's own DescriptionId, 50.
    LoadRows(assets, std::vector<DbStat>{});
    LoadRows(assets, std::vector{Awakening(1, StatType::Skill, "Heal:30")});
    DataTest::TestStrings strings("50\tHeals {0}% health\n");
    // Values are in tenths of a percent: 15 becomes 1.5, and 300 becomes 30 without a trailing
    // decimal.
    EXPECT_EQ(DbPetAwakening::Get(1)->GetDescription(15), "Heals 1.5% health");
    EXPECT_EQ(DbPetAwakening::Get(1)->GetDescription(300), "Heals 30% health");
}

TEST(PetAwakening, DescribesADefinedStatWithTheStatText) {
    DataTest::AssetFolder assets;
    DbStat stat;
    stat.Id = StatType::PetAttackBonus;
    stat.NameId = 60;
    stat.ShowMultiply = 0.1f;
    LoadRows(assets, std::vector{stat});
    LoadRows(assets, std::vector{Awakening(1, StatType::PetAttackBonus)});
    DataTest::TestStrings strings("50\tunused {0}\n60\tPet attack +{0}%\n");
    // StringMaker reaches the stat formats through this seam. The install needs a name, because an
    // unnamed temporary would be destroyed at the end of the statement, before the texts are made.
    const Utils::SeamInstall statTexts(StringMaker::StatFormats(), DbStat::Formats());
    // Comparing with GetFinalString ties the description to the shared stat text, so a change of
    // number format there does not break this test.
    EXPECT_EQ(DbPetAwakening::Get(1)->GetDescription(250), StringMaker::GetFinalString(StatType::PetAttackBonus, 250));
    EXPECT_EQ(DbPetAwakening::Get(1)->GetDescription(250).find("unused"), std::string::npos);
}

TEST(PetRows, AnswerTheItemContractAsPets) {
    DataTest::AssetFolder assets;
    LoadRows(assets, std::vector{Pet(1, GradeType::Rare), Pet(2, GradeType::Rare)});
    DbPetAwakeningMaterial material;
    material.Id = 2;
    material.EquipmentCounts = {1, 2, 3, 4, 5, 6, 7};
    material.Stones = {10, 20, 30, 40, 50, 60, 70};
    // Only pet 2 gets a material row, so pet 1 can show that a missing one is answered with null.
    LoadRows(assets, std::vector{material});
    LoadRows(assets, std::vector{Awakening(2, StatType::PetHpBonus)});
    const IDbEquipment& pet = *DbPet::Get(2);
    EXPECT_EQ(pet.GetEquipmentType(), EquipmentType::Pet);
    EXPECT_EQ(pet.GetEquipStat(), 20);
    EXPECT_EQ(pet.GetEquipStatType(), StatType::PetAttackBonus);
    EXPECT_EQ(pet.GetEquipGrowthStat(), 2);
    EXPECT_EQ(pet.GetOwnStatType(), StatType::PetHpBonus);
    // The own stat comes from EquipHp, 20 * 2 = 40, and the equip stat above from EquipAttack, 10
    // * 2 = 20.
    EXPECT_EQ(pet.GetOwnStat(), 40);
    EXPECT_EQ(pet.GetOwnGrowthStat(), 3);
    EXPECT_EQ(pet.GetCount(), 2);
    // Materials count from one: step 1 reads the first entry and step 7 the last of seven.
    // Awakening stats count from zero, so GetStat(1) below reads the second entry, 10.
    EXPECT_EQ(pet.GetAwakeningMaterial()->GetStone(1), 10);
    EXPECT_EQ(pet.GetAwakeningMaterial()->GetEquipment(7), 7);
    EXPECT_EQ(pet.GetAwakening()->GetStat(1), 10);
    EXPECT_EQ(DbPet::Get(1)->GetAwakeningMaterial(), nullptr);
    EXPECT_EQ(DbPet::Get(2)->GetBattleAttack(), 7);
    // Parts of the item contract that a pet does not have raise an error naming the value, so a
    // wrong call is noticed instead of getting a default.
    EXPECT_EQ(ErrorOf([&] { pet.GetFullGrade(); }), "FullGrade of DbPet is not defined value");
    EXPECT_NE(ErrorOf([&] { pet.GetOwnDescription(1, false); }), "");
}

TEST(PetGrowthMaterial, ReadsStonesByGrade) {
    DataTest::AssetFolder assets;
    DbPetGrowthMaterial row;
    row.Id = 1;
    row.Stones = {5, 10, 15, 20, 25, 30, 35};
    LoadRows(assets, std::vector{row});
    // The row has a Get of its own for the stones, so the table lookup is spelled through DbModel.
    // Mythic reads the last of the seven entries, and 7 is already out of range.
    EXPECT_EQ(DbModel<DbPetGrowthMaterial>::Get(1)->Get(static_cast<int>(GradeType::Mythic)), 35);
    EXPECT_NE(ErrorOf([] { DbModel<DbPetGrowthMaterial>::Get(1)->Get(7); }), "");
}

}  // namespace
