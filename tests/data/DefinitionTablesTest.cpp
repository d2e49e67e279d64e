// The definition tables as shipped: built from assets/tables by the table tool, loaded in the
// login's order and answering the lookups the game makes of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "AssetFolder.h"
#include "core/EnumNames.h"
#include "data/DbAccessory.h"
#include "data/DbCost.h"
#include "data/DbCostume.h"
#include "data/DbCurrency.h"
#include "data/DbDungeonMeta.h"
#include "data/DbGrade.h"
#include "data/DbLoadChecker.h"
#include "data/DbLock.h"
#include "data/DbNecklace.h"
#include "data/DbPet.h"
#include "data/DbPlay.h"
#include "data/DbSkill.h"
#include "data/DbStat.h"
#include "data/DbWeapon.h"
#include "data/TableLoad.h"
#include "platform/nrbf/TableBuild.h"

namespace {

using namespace Data;

// The login's load order of all 109 design tables.
const std::vector<std::string> kLoginOrder = {
    "DbForbidden", "DbGoldStat", "DbAttackLevel", "DbCharacterLevel", "DbCriticalAttackBonusLevel",
    "DbCriticalProbabilityLevel", "DbHpLevel", "DbLevelPoint", "DbAttackBonusLevel", "DbHpBonusLevel",
    "DbBossAttackBonusLevel", "DbCost", "DbCurrency", "DbDungeonMeta", "DbGrade", "DbLock", "DbPlay", "DbStat",
    "DbAccessory", "DbAccessoryAwakening", "DbAwakeningMaterial", "DbGrowthMaterial", "DbSkill",
    "DbSkillAwakening", "DbWeapon", "DbWeaponAwakening", "DbNecklace", "DbNecklaceAwakening",
    "DbNecklaceAwakeningMaterial", "DbNecklaceEquipStat", "DbNecklaceGrowthMaterial", "DbNecklaceOwnStat",
    "DbBibleLevel", "DbPet", "DbPetAwakening", "DbPetAwakeningMaterial", "DbBook", "DbPetGrowthMaterial",
    "DbPetSyncRate", "DbPromotion", "DbPromotionDungeon", "DbScenario", "DbScenarioScript", "DbRandomScript",
    "DbQuest", "DbGuideQuest", "DbMainQuest", "DbTitle", "DbAdBuff", "DbCoupon", "DbPassShop", "DbSoulPassShop",
    "DbInGameShop", "DbInAppShop", "DbLevelPass", "DbStagePass", "DbSoulPass", "DbCostumePass", "DbCostume",
    "DbProfile", "DbVIPGrade", "DbVIP", "DbVVIP", "DbSVIP", "DbAttendEvent", "DbAttendEventReward", "DbSeasonPass",
    "DbSeasonPassQuest", "DbSeasonPassReward", "DbDropEvent", "DbDropEventShop", "DbMonster", "DbStageBase",
    "DbStageLevel", "DbStageReward", "DbAwakeningDungeonReward", "DbAwakeningDungeonLevel",
    "DbSkillGrowthDungeonLevel", "DbSkillGrowthDungeonReward", "DbPetDungeonLevel", "DbPetDungeonReward",
    "DbWeaponGrowthDungeonLevel", "DbWeaponGrowthDungeonReward", "DbAccessoryGrowthDungeonLevel",
    "DbAccessoryGrowthDungeonReward", "DbTrainingGroundLevel", "DbTrainingGroundReward", "DbUnlimitedGroundLevel",
    "DbUnlimitedGroundReward", "DbGuildDungeonLevel", "DbGuildDungeonReward", "DbSummonGradeProbability",
    "DbSummonNumberProbability", "DbSummonSkillProbability", "DbSummonNecklaceProbability", "DbSummonProduct",
    "DbSummonLevel", "DbSummonRelicProbability", "DbAbilityOption", "DbAbilityOptionSummon", "DbAbilityRune",
    "DbRelic", "DbRelicLevel", "DbRelicGrowthProbability", "DbWisdomLevel", "DbWisdomExp", "DbWisdomSummonCount",
    "DbWisdomSummonProbability", "DbWisdomCollection"};

// Loads the shipped tables afresh before each test. The tables and the asset root are reached
// through static calls and so are shared by the whole process, and other tests here load from
// temporary folders. Without this step a test's result could depend on which one ran before it.
class ShippedTables : public ::testing::Test {
protected:
    void SetUp() override {
        // The root has to be set before the load, which reads its assets from there.
        engine::Assets::SetRoot(IDLE_ASSET_DIR);
        LoadDesignTables();
    }
};

// Checks that the tables loaded form a subsequence of the login's list: gaps are accepted, but a
// swap, a repeat or an unknown name is not.
TEST(TableLoad, FollowsTheLoginOrder) {
    std::vector<std::string> names;
    for (const DesignTable& table : DesignTables()) names.push_back(table.name);
    // The search position moves forward and never back. DbCost followed by DbGrade is found, while
    // DbGrade followed by DbCost fails, because DbCost lies before the point where the second
    // search starts.
    auto position = kLoginOrder.begin();
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        position = std::find(position, kLoginOrder.end(), name);
        // Must stop the test here, since stepping past the end iterator on the next line would be
        // undefined.
        ASSERT_NE(position, kLoginOrder.end()) << "out of order, twice, or no design table";
        ++position;
    }
    // The walk above tolerates gaps, so the seven definition tables are asked for by name.
    for (const char* definition : {"DbCost", "DbCurrency", "DbDungeonMeta", "DbGrade", "DbLock", "DbPlay", "DbStat"}) {
        EXPECT_NE(std::find(names.begin(), names.end(), definition), names.end()) << definition;
    }
}

TEST(TableLoad, LoadsEveryTableFromTheBuiltAssets) {
    engine::Assets::SetRoot(IDLE_ASSET_DIR);
    // Read before the load because the counter is shared and may already have been run down by
    // other tests; just the difference means something.
    const int before = DbLoadChecker::I().check();
    LoadDesignTables();
    // The size is cast to int so that the subtraction stays signed.
    EXPECT_EQ(DbLoadChecker::I().check(), before - static_cast<int>(DesignTables().size()));
    EXPECT_TRUE(CheckDesignTables().empty());
}

// The table tool builds from the list the game loads: from the shipped sources it writes one asset
// for every table of the login, in its order, and the game loads from those alone.
TEST(TableLoad, TheToolWritesEveryTableTheGameLoads) {
    // Starts as an empty asset folder, so a table that the tool failed to write cannot be supplied
    // by the shipped build.
    DataTest::AssetFolder assets;
    const auto sources = std::filesystem::path(IDLE_TEST_FIXTURES) / "../../assets/tables";
    const auto report = platform::nrbf::BuildTables(TableDeclarations(), sources, assets.Path());
    // Adds one failure for each tool error and carries on, so a single run lists them all.
    for (const auto& error : report.errors) ADD_FAILURE() << error.ToString();

    std::vector<std::string> loaded;
    for (const DesignTable& table : DesignTables()) {
        // Ties the name used for the login order to the class name in the table's schema; CSV
        // findings and data checks look tables up by that class name.
        EXPECT_EQ(table.declaration.schema.className, table.name);
        loaded.push_back(table.declaration.schema.assetName);
    }
    std::vector<std::string> written;
    for (const auto& path : report.written) written.push_back(path.stem().string());
    // Comparing whole vectors catches a missing asset, an extra one and a changed order at once.
    // The stem drops the folder and the extension, which leaves the bare asset name.
    EXPECT_EQ(written, loaded);

    const int before = DbLoadChecker::I().check();
    EXPECT_NO_THROW(LoadDesignTables());
    // One step per table, loaded this time from the freshly written assets.
    EXPECT_EQ(before - DbLoadChecker::I().check(), static_cast<int>(DesignTables().size()));
}

// Breaks four tables in four ways: missing rows, a missing asset, an asset of the wrong class, and
// a missing text. The check must collect all the problems instead of stopping at the first, and
// name the table in each.
TEST(TableLoad, CheckReportsEachFailureWithItsTable) {
    DataTest::AssetFolder assets;
    const std::filesystem::path built = std::filesystem::path(IDLE_ASSET_DIR) / "Excels/Generated";
    // Every other shipped table stays sound, so only the broken three are reported.
    for (const auto& entry : std::filesystem::directory_iterator(built)) {
        const std::string name = entry.path().stem().string();
        // Cost, Grade and Lock are left out of the copy: Cost and Lock are written below with
        // broken content, and Grade stays absent.
        if (name != "Cost" && name != "Grade" && name != "Lock") {
            std::filesystem::copy_file(entry.path(), assets.AssetPath(name));
        }
    }
    std::filesystem::copy_file(built / "Cost.bytes", assets.AssetPath("Lock"));  // another table's rows
    // A single row for one of the five cost types leaves four without a row, which gives the first
    // four expected problems.
    std::vector<DbCost> costs(1);
    costs[0].Id = CostType::NicknameResetDia;
    assets.Write(DbCost::Binding(), costs);  // and no Grade at all
    // The texts as shipped, but Korean lacks the label of the attack stat.
    const std::filesystem::path strings = std::filesystem::path(IDLE_ASSET_DIR) / "strings";
    // The texts are copied in full first, so that the one line removed afterwards is the sole
    // difference from the shipped strings.
    std::filesystem::copy(strings, assets.Path() / "strings", std::filesystem::copy_options::recursive);
    {
        // Reads the shipped file and not the copy, because opening the copy with trunc empties it.
        // The enclosing block closes both streams, so the shortened file is flushed to disk before
        // the check reads it.
        std::ifstream in(strings / "ko/Strings.tsv");
        std::ofstream out(assets.Path() / "strings/ko/Strings.tsv", std::ios::trunc);
        for (std::string line; std::getline(in, line);) {
            // A find from the back limited to position 0 tests for a prefix. The tab is part of
            // it, so a longer id that merely begins with 305000 is kept.
            if (line.rfind("305000\t", 0) != 0) out << line << '\n';
        }
    }

    // The problems come in table load order, Cost, Grade, Lock and then Stat, and the list below
    // relies on that.
    const std::vector<std::string> problems = CheckDesignTables();
    const std::vector<std::string> expectedStarts = {
        "DbCost: no row for CostType LevelPointResetDia", "DbCost: no row for CostType BookUnsealingDia",
        "DbCost: no row for CostType AbilityRollDia",     "DbCost: no row for CostType RelicSellCost",
        "DbGrade: no asset Excels/Generated/Grade",        "DbLock: Excels/Generated/Lock: wrong root class",
        "DbStat: row Attack, StaticNameId: text 305000 is missing from ko/Strings.tsv",
    };
    // Four cost types, one missing asset, one wrong class and one text make seven. The assertion
    // also keeps the loop below within the bounds of the expected list.
    ASSERT_EQ(problems.size(), expectedStarts.size());
    for (std::size_t i = 0; i < problems.size(); ++i) {
        // Compares just the beginning, so a message may go on with more detail.
        EXPECT_EQ(problems[i].rfind(expectedStarts[i], 0), 0u) << problems[i];
    }
    // The same broken folder makes the real load throw, where the check merely reports.
    EXPECT_THROW(LoadDesignTables(), std::runtime_error);
}

TEST_F(ShippedTables, EveryKeyedMemberHasARow) {
    // Literal counts make the test fail when a row is added or dropped, even if the enum and the
    // table change together.
    EXPECT_EQ(DbCost::Count(), 5);
    EXPECT_EQ(DbGrade::Count(), 7);
    EXPECT_EQ(DbPlay::Count(), 16);
    EXPECT_EQ(DbLock::Count(), 33);
    EXPECT_EQ(DbStat::Count(), 44);
    EXPECT_EQ(DbDungeonMeta::Count(), 10);
    // The currency count follows the enum instead of a literal, so a new member requires a new row
    // but no edit here.
    EXPECT_EQ(DbCurrency::Count(), static_cast<int>(Utils::EnumMembers<CurrencyType>().size()));
    // Keyed by member, listed in declaration order.
    std::vector<GradeType> grades;
    DbGrade::ForEach([&](DbGrade& row) { grades.push_back(row.Id); });
    // Guards the indexing below; with fewer rows the loop would pass without having compared all
    // seven grades.
    ASSERT_EQ(grades.size(), 7u);
    for (std::size_t i = 0; i < grades.size(); ++i) EXPECT_EQ(grades[i], Utils::EnumMembers<GradeType>()[i].value);
}

// Pairs a currency with the category its row must carry.
struct CurrencyCase {
    CurrencyType currency;
    CurrencyCategoryType category;
};

// The wallet keeps each currency in the map of its category, and the rules address these by name.
TEST_F(ShippedTables, CurrenciesSitInTheCategoriesTheRulesUse) {
    using C = CurrencyType;
    using K = CurrencyCategoryType;
    // The lines at the end with category None are kinds that the wallet does not hold, such as
    // items, experience and offline rewards. Giving one of them a wallet category would be as
    // wrong as losing one.
    const std::vector<CurrencyCase> cases = {
        {C::Dia, K::Money},
        {C::Gold, K::Money},
        {C::Mileage, K::Money},
        {C::Passion, K::Money},
        {C::DropEventMoney, K::Money},
        {C::WeaponGrowthStone, K::Stone},
        {C::AwakeningStone, K::Stone},
        {C::AccessoryGrowthStone, K::Stone},
        {C::SkillGrowthStone, K::Stone},
        {C::PetGrowthStone, K::Stone},
        {C::WeaponSummonTicket, K::Ticket},
        {C::AccessorySummonTicket, K::Ticket},
        {C::SkillSummonTicket, K::Ticket},
        {C::RelicSummonTicket, K::Ticket},
        {C::NecklaceSummonTicket, K::Ticket},
        {C::AdSkipTicket, K::Ticket},
        {C::AdSkip, K::Have},
        {C::SkillPreset3, K::Have},
        {C::SkillPreset5, K::Have},
        {C::Bookshelf1, K::Have},
        {C::Bookshelf3, K::Have},
        {C::AbilityPreset4, K::Have},
        {C::VipBenefit, K::Have},
        {C::VVipBenefit, K::Have},
        {C::SVipBenefit, K::Have},
        {C::LevelPass1, K::Have},
        {C::LevelPass5, K::Have},
        {C::StagePass4, K::Have},
        {C::SoulPass, K::Have},
        {C::LevelPoint, K::Etc},
        {C::NormalBook1, K::Book},
        {C::SealedBook4, K::Book},
        {C::Weapon, K::None},
        {C::Accessory, K::None},
        {C::Skill, K::None},
        {C::Exp, K::None},
        {C::Pet, K::None},
        {C::Costume, K::None},
        {C::OfflineReward, K::None},
        {C::OfflineGold, K::None},
        {C::OfflineExp, K::None},
        {C::Necklace, K::None},
    };
    for (const CurrencyCase& c : cases) {
        SCOPED_TRACE(Utils::EnumToString(c.currency));
        // Stops before the dereference on the next line if the currency has no row; the trace
        // names the currency.
        ASSERT_TRUE(DbCurrency::Have(c.currency));
        EXPECT_EQ(DbCurrency::Get(c.currency)->Category, c.category);
    }
}

TEST_F(ShippedTables, ANewPlayersWallet) {
    // Shelf 0 takes books from the start; shelves 1 and 2 are bought.
    EXPECT_EQ(DbCurrency::Get(CurrencyType::Bookshelf1)->InitialValue, 1);
    EXPECT_EQ(DbCurrency::Get(CurrencyType::Bookshelf2)->InitialValue, 0);
    EXPECT_EQ(DbCurrency::Get(CurrencyType::Bookshelf3)->InitialValue, 0);
    // Every ticket a dungeon run uses starts above 0, so the day change tops it up; summon tickets
    // are never topped up.
    DbDungeonMeta::ForEach([](DbDungeonMeta& dungeon) {
        // A field without a ticket, such as the normal stage, has nothing to top up.
        if (dungeon.Use == CurrencyType::None) return;
        SCOPED_TRACE(Utils::EnumToString(dungeon.Id));
        const DbCurrency* ticket = DbCurrency::Get(dungeon.Use);
        // Inside a lambda this assertion leaves just the current call, so the remaining dungeons
        // are still examined.
        ASSERT_NE(ticket, nullptr);
        EXPECT_EQ(ticket->Category, CurrencyCategoryType::Ticket);
        EXPECT_GT(ticket->InitialValue, 0);
    });
    EXPECT_EQ(DbCurrency::Get(CurrencyType::WeaponSummonTicket)->InitialValue, 0);
    // Counts every ticket with a starting amount, whether or not a dungeon uses it. The checks
    // above show that the dungeon tickets are among them, and five is the number of ticketed
    // dungeons, so no other ticket, AdSkipTicket included, may start with an amount.
    const auto charged = DbCurrency::GetAll([](const DbCurrency& row) {
        return row.Category == CurrencyCategoryType::Ticket && row.InitialValue != 0;
    });
    EXPECT_EQ(charged.size(), 5u);
}

// Each of the five ticketed fields has a ticket of its own; two dungeons sharing one would draw on
// the same daily charge.
TEST_F(ShippedTables, DungeonsUseTheirOwnTickets) {
    EXPECT_EQ(DbDungeonMeta::Get(FieldType::Awakening)->Use, CurrencyType::AwakeningDungeonTicket);
    EXPECT_EQ(DbDungeonMeta::Get(FieldType::SkillGrowth)->Use, CurrencyType::SkillGrowthDungeonTicket);
    EXPECT_EQ(DbDungeonMeta::Get(FieldType::Pet)->Use, CurrencyType::PetDungeonTicket);
    EXPECT_EQ(DbDungeonMeta::Get(FieldType::WeaponGrowth)->Use, CurrencyType::WeaponGrowthDungeonTicket);
    EXPECT_EQ(DbDungeonMeta::Get(FieldType::AccessoryGrowth)->Use, CurrencyType::AccessoryGrowthDungeonTicket);
    EXPECT_EQ(DbDungeonMeta::Get(FieldType::Stage)->Use, CurrencyType::None);
}

TEST_F(ShippedTables, CurrencyLinesOfItemsAndOthers) {
    const DbCurrency& gold = *DbCurrency::Get(CurrencyType::Gold);
    EXPECT_FALSE(gold.IsEquipment());
    EXPECT_EQ(gold.GetResourceName(5), gold.Resource);  // the id only matters for item kinds
    EXPECT_EQ(gold.GetNameId(5), gold.NameId);

    const DbCurrency& costume = *DbCurrency::Get(CurrencyType::Costume);
    // A costume does not count as equipment even though its line takes a picture from an item row,
    // so this flag alone does not tell whether the id matters.
    EXPECT_FALSE(costume.IsEquipment());
    EXPECT_EQ(costume.GetNameId(3), costume.NameId);  // the generic costume name

    for (CurrencyType item : {CurrencyType::Weapon, CurrencyType::Accessory, CurrencyType::Skill, CurrencyType::Pet,
                              CurrencyType::Necklace}) {
        SCOPED_TRACE(Utils::EnumToString(item));
        EXPECT_TRUE(DbCurrency::Get(item)->IsEquipment());
    }
    // Exactly five rows qualify, which shows that the list above is complete and that no other
    // currency is taken for an item kind.
    EXPECT_EQ(DbCurrency::GetAll([](const DbCurrency& row) { return row.IsEquipment(); }).size(), 5u);
}

// A reward line of an item shows the item's own name and picture; a costume line shows the
// costume's picture under the generic name.
TEST_F(ShippedTables, ItemLinesTakeNameAndPictureFromTheItemRow) {
    // Holds what a reward line of this type and id must show, read directly from the item's own
    // table.
    struct Line {
        CurrencyType type;
        std::int32_t id;
        std::int32_t nameId;
        std::string resource;
    };
    // Costumes are the odd case in the list: the picture is computed by the costume row, while the
    // name comes from the currency row.
    const DbCostume& costume = *DbCostume::Get(2);
    const std::vector<Line> lines = {
        {CurrencyType::Weapon, 3, DbWeapon::Get(3)->NameId, DbWeapon::Get(3)->Resource},
        {CurrencyType::Accessory, 2, DbAccessory::Get(2)->NameId, DbAccessory::Get(2)->Resource},
        {CurrencyType::Skill, 4, DbSkill::Get(4)->NameId, DbSkill::Get(4)->Resource},
        {CurrencyType::Pet, 5, DbPet::Get(5)->NameId, DbPet::Get(5)->Resource},
        {CurrencyType::Necklace, 6, DbNecklace::Get(6)->NameId, DbNecklace::Get(6)->Resource},
        {CurrencyType::Costume, 2, DbCurrency::Get(CurrencyType::Costume)->NameId, costume.GetResourceString()},
    };
    for (const Line& line : lines) {
        SCOPED_TRACE(Utils::EnumToString(line.type));
        const DbCurrency& currency = *DbCurrency::Get(line.type);
        EXPECT_EQ(currency.GetNameId(line.id), line.nameId);
        EXPECT_EQ(currency.GetResourceName(line.id), line.resource);
        // Also differs from the currency's general picture, so a lookup that ignored the id could
        // not pass.
        EXPECT_NE(currency.GetResourceName(line.id), currency.Resource);
    }
    // Each item kind's rows are distinct, so the id picks the row.
    EXPECT_NE(DbCurrency::Get(CurrencyType::Weapon)->GetNameId(1), DbCurrency::Get(CurrencyType::Weapon)->GetNameId(2));
}

// Id 9999 has no row in any of the six tables. The lookup must throw out_of_range rather than fall
// back to the general picture or name, which would hide a bad reward line.
TEST_F(ShippedTables, ALineOfAnItemWithoutARowFails) {
    for (CurrencyType type : {CurrencyType::Weapon, CurrencyType::Accessory, CurrencyType::Skill, CurrencyType::Pet,
                              CurrencyType::Necklace, CurrencyType::Costume}) {
        SCOPED_TRACE(Utils::EnumToString(type));
        const DbCurrency& currency = *DbCurrency::Get(type);
        EXPECT_THROW(currency.GetResourceName(9999), std::out_of_range);
        // The costume is left out here because its name does not depend on the id.
        if (type != CurrencyType::Costume) {
            EXPECT_THROW(currency.GetNameId(9999), std::out_of_range);
        }
    }
    // The costume line never reads the costume row for its name.
    EXPECT_EQ(DbCurrency::Get(CurrencyType::Costume)->GetNameId(9999), DbCurrency::Get(CurrencyType::Costume)->NameId);
}

TEST_F(ShippedTables, PlayValuesReadAsTheirReadersNeed) {
    const auto value = [](PlayType type) { return DbPlay::Get(type)->Value; };
    // Play values are stored as floats and cut down to int by the reader, so the range is tested
    // after the same cast; 6.5 would read as 6 and pass.
    const int resetDay = static_cast<int>(value(PlayType::TrainingGroundResetDay));
    EXPECT_GE(resetDay, 0);
    EXPECT_LE(resetDay, 6);
    // The day charge never adds more than a ticket may hold.
    EXPECT_LE(static_cast<int>(value(PlayType::DungeonTicketCharging)),
              static_cast<int>(value(PlayType::DungeonTicketMaxHave)));
    for (PlayType positive : {PlayType::DefaultAttackSpeed, PlayType::DefaultMoveSpeed, PlayType::DefaultDashSpeed,
                              PlayType::MultipleAttackMaxCount, PlayType::FreePassion, PlayType::BookReduceTimeByAd}) {
        SCOPED_TRACE(Utils::EnumToString(positive));
        // The cast comes before the comparison on purpose: 0.9 is above zero but reads as 0, and
        // so fails.
        EXPECT_GE(static_cast<int>(value(positive)), 1);
    }
}

TEST_F(ShippedTables, StatsShowWholeOrPerMilleValues) {
    // The stat texts drop a last decimal unless the factor is 0.1, so no other fraction may ship.
    DbStat::ForEach([](DbStat& stat) {
        SCOPED_TRACE(Utils::EnumToString(stat.Id));
        // Exact float comparison is right here, because a shipped 0.1 rounds to the same float as
        // the literal 0.1f. A value such as 0.01 fails, and the message prints it.
        EXPECT_TRUE(stat.ShowMultiply == 1.0f || stat.ShowMultiply == 0.1f) << stat.ShowMultiply;
    });
    EXPECT_FALSE(DbStat::Get(StatType::Attack)->IsPercent);
    // Percent display and the 0.1 factor are separate columns; critical probability needs both, so
    // a stored 125 is shown as 12.5 with a percent sign.
    EXPECT_EQ(DbStat::Get(StatType::CriticalProbability)->ShowMultiply, 0.1f);
    EXPECT_TRUE(DbStat::Get(StatType::CriticalProbability)->IsPercent);
    EXPECT_EQ(DbStat::Get(StatType::StageGoldEarn)->ShowMultiply, 1.0f);
}

TEST_F(ShippedTables, ANewPlayerHasTheBasicScreensOpen) {
    // A lock stays closed while the compared value is below its goal; a new player is on stage 1.
    for (LockType open : {LockType::Character, LockType::Level, LockType::Inventory}) {
        const DbLock& lock = *DbLock::Get(open);
        // The goal is a stage number just for locks of this condition, so the condition is checked
        // along with it.
        EXPECT_EQ(lock.Condition, LockConditionType::Stage);
        // With a goal of 1 the comparison 1 below 1 is false and the screen is open; a goal of 2
        // would keep a new player out.
        EXPECT_LE(lock.Goal, 1);
    }
}

}  // namespace
