/*
 * Sets up what the wallet and level rules read before a test and collects what they do during it.
 * LoadWalletTables fills the design tables, SetUp clears the user rows and installs pointers to
 * the fixture's own fakes, and the rules then reach those fakes through WalletParts and the shared
 * random source. Apart from answering stats and draws, the fakes only append their calls to public
 * vectors, which the test compares afterwards. The installed pointers and the random source are
 * global, so TearDown takes them back before the fixture's members are destroyed.
 */
#pragma once

// The wallet and level tests' fixture: a few currencies of every category, a short stage
// ladder, VIP grades with their benefit rows, character and summon levels built in the test, a
// new player's user tables, recorders for the rules that land later and a scripted random source.
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "StatFixture.h"
#include "data/DbCharacterLevel.h"
#include "data/DbStageReward.h"
#include "data/DbSummonLevel.h"
#include "data/DbSummonProduct.h"
#include "data/DbSVIP.h"
#include "data/DbVIPGrade.h"
#include "data/DbVVIP.h"
#include "engine/Random.h"
#include "rules/CurrencyController.h"
#include "rules/DesignRow.h"
#include "rules/LevelController.h"
#include "rules/WalletParts.h"
#include "userdata/DbUserLevelPoint.h"

namespace WalletTest {

using Controller::CurrencyController;
using Controller::LevelController;
using Data::CurrencyCategoryType;
using Data::CurrencyType;
using Data::QuestType;
using Data::StatType;
using platform::BigInteger;

// Answers from the map a test fills. Apply is only noted, in call order, and changes no value.
class FakeStats final : public Controller::IFinalStats {
public:
    std::int64_t GetStat(StatType type) const override {
        const auto found = values.find(type);
        // A stat the test did not set reads 100, not 0, and looking it up with find adds no entry
        // to the map.
        return found == values.end() ? 100 : found->second;
    }
    void Apply(StatType type) override { applied.push_back(type); }

    std::map<StatType, std::int64_t> values;
    std::vector<StatType> applied;
};

// Counted quests go to done and quests given an absolute value go to set, so a test can tell the
// two calls apart even for the same type.
class QuestRecorder final : public Controller::IQuests {
public:
    void DoQuests(QuestType type, std::int32_t count) override { done.emplace_back(type, count); }
    void SetQuest(QuestType type, std::int64_t value) override { set.emplace_back(type, value); }

    std::vector<std::pair<QuestType, std::int32_t>> done;
    std::vector<std::pair<QuestType, std::int64_t>> set;
};

class ItemRecorder final : public Controller::IItemOwners {
public:
    void Add(CurrencyType kind, std::int32_t id, std::int32_t count) override { added.emplace_back(kind, id, count); }

    std::vector<std::tuple<CurrencyType, std::int32_t, std::int32_t>> added;
};

class RewardRecorder final : public Controller::IRewardDisplay {
public:
    void Log(CurrencyType currency, const BigInteger& count, std::int32_t id) override {
        logged.emplace_back(currency, count, id);
    }
    // Packs currency, count and id into one DbReward, so a test can compare a toast as a pair of
    // text id and reward.
    void Toast(std::int32_t textId, CurrencyType currency, std::int64_t count, std::int32_t id) override {
        toasts.emplace_back(textId, Data::DbReward(currency, count, id));
    }

    std::vector<std::tuple<CurrencyType, BigInteger, std::int32_t>> logged;
    std::vector<std::pair<std::int32_t, Data::DbReward>> toasts;
};

class SaveRecorder final : public Controller::ILocalSave {
public:
    // Copies the text into a string of its own, since the view may point at text that is gone by
    // the time the test looks.
    void ForceSave(std::string_view reason) override { reasons.emplace_back(reason); }

    std::vector<std::string> reasons;
};

class SummonRecorder final : public Controller::ISummons {
public:
    void ShowResultPopup() override { steps.emplace_back("popup"); }
    void Draw(Data::SummonType type, std::int32_t count, std::int32_t number, Controller::SummonCurrency paid) override {
        // A draw becomes one line of text in the same vector as the popup entry, which lets a test
        // check the order of the two calls. A count of 10 and number 2 paid with Dia end in "10 #2
        // dia"; any other payment reads as a ticket.
        steps.push_back("draw " + Utils::EnumToString(type) + " " + std::to_string(count) + " #" +
                        std::to_string(number) + (paid == Controller::SummonCurrency::Dia ? " dia" : " ticket"));
    }

    std::vector<std::string> steps;
};

// Integer draws come from the script in order (the range's low end once it is empty).
class ScriptedRandom final : public engine::Random {
public:
    int Range(int minInclusive, int maxExclusive) override {
        // The bounds are noted before the script is looked at, so draws that fall back to the low
        // end are recorded too. A scripted value is handed out as it stands, whatever the bounds,
        // so a script has to hold values the calling rule can take.
        ranges.emplace_back(minInclusive, maxExclusive);
        if (script.empty()) return minInclusive;
        const int next = script.front();
        script.pop_front();
        return next;
    }
    using engine::Random::Range;

    std::deque<int> script;
    std::vector<std::pair<int, int>> ranges;
};

inline Data::DbCurrency CurrencyRow(CurrencyType id, CurrencyCategoryType category) {
    Data::DbCurrency row;
    row.Id = id;
    row.Category = category;
    return row;
}

// Only id, gold and exp differ between stages. The drops are the same in each row, so a test can
// tell stages apart by gold and exp alone.
inline Data::DbStageReward StageRow(std::int32_t id, std::int64_t gold, std::int64_t exp) {
    Data::DbStageReward row;
    row.Id = id;
    row.Gold = gold;
    row.Exp = exp;
    row.GrowthStone = 3;
    row.GrowthStoneProbability = 40;
    row.WeaponProbability = 2;
    row.Weapons = {1, 2};
    row.AccessoryProbability = 4;
    row.Accessories = {5};
    return row;
}

// The shipped goals of grades 1 to 10.
inline const std::vector<std::int32_t> kVipGoals{100, 500, 1400, 3000, 5500, 9100, 14000, 20400, 28500, 38500};

inline void LoadWalletTables() {
    using namespace Data;
    using UserDataTest::LoadTable;
    using enum CurrencyType;
    using Category = CurrencyCategoryType;
    LoadTable(std::vector{
        CurrencyRow(Dia, Category::Money), CurrencyRow(Gold, Category::Money),
        CurrencyRow(WeaponGrowthStone, Category::Stone), CurrencyRow(AccessoryGrowthStone, Category::Stone),
        CurrencyRow(SkillGrowthStone, Category::Stone), CurrencyRow(WeaponSummonTicket, Category::Ticket),
        CurrencyRow(LevelPoint, Category::Etc), CurrencyRow(NormalBook1, Category::Book),
        CurrencyRow(AdSkip, Category::Have), CurrencyRow(SVipBenefit, Category::Have),
        CurrencyRow(VVipBenefit, Category::Have), CurrencyRow(Weapon, Category::None),
        CurrencyRow(Accessory, Category::None), CurrencyRow(Skill, Category::None), CurrencyRow(Pet, Category::None),
        CurrencyRow(Necklace, Category::None), CurrencyRow(Exp, Category::None), CurrencyRow(Costume, Category::None),
        CurrencyRow(OfflineReward, Category::None), CurrencyRow(OfflineGold, Category::None),
        CurrencyRow(OfflineExp, Category::None), CurrencyRow(SoulPass, Category::None)});
    // The shop, pass and book tables are loaded with no rows.
    LoadTable(std::vector<DbInAppShop>{});
    LoadTable(std::vector<DbInGameShop>{});
    LoadTable(std::vector<DbPassShop>{});
    LoadTable(std::vector<DbBook>{});
    LoadTable(std::vector{StatTest::CostumeRow(4, {StatType::MoveSpeedBonus, StatType::AttackSpeedBonus}, {1, 2})});
    LoadTable(std::vector{StageRow(1, 37, 11), StageRow(2, 95, 20), StageRow(3, 1000, 300)});
    std::vector<DbVIPGrade> grades;
    // The position in the goal list gives the grade: index 0 becomes grade 1 with 100 points,
    // index 9 grade 10 with 38500. Inserting a goal in the middle would therefore renumber the
    // grades behind it.
    for (std::size_t i = 0; i < kVipGoals.size(); ++i) {
        DbVIPGrade row;
        row.Id = row.Grade = static_cast<std::int32_t>(i) + 1;
        row.GoalPoint = kVipGoals[i];
        grades.push_back(row);
    }
    LoadTable(grades);
    std::vector<DbSVIP> svip;
    std::vector<DbVVIP> vvip;
    // The benefits are multiples of the grade, so a value shows which row it came from: grade 3
    // has Gold 30, Exp 15 and NextId 4. Grade 5 is the last and carries NextId -1.
    for (std::int32_t grade = 1; grade <= 5; ++grade) {
        DbSVIP s;
        s.Id = s.Grade = grade, s.Gold = grade * 10, s.Exp = grade * 5, s.NextId = grade < 5 ? grade + 1 : -1;
        svip.push_back(s);
        DbVVIP v;
        // Grade 3 gives OfflineReward 30, DungeonReward 15 and BookReward 3; the different factors
        // make a mix-up of the fields visible.
        v.Id = v.Grade = grade, v.OfflineReward = grade * 10, v.DungeonReward = grade * 5, v.BookReward = grade;
        v.NextId = grade < 5 ? grade + 1 : -1;
        vvip.push_back(v);
    }
    LoadTable(svip);
    LoadTable(vvip);
    // Levels 2 to 4 need 10, 20 and 30 and pay 1, 2 and 3 level points.
    std::vector<DbCharacterLevel> levels;
    for (std::int32_t level = 1; level <= 4; ++level) {
        DbCharacterLevel row;
        row.Id = level;
        row.NeedExp = BigInteger((level - 1) * 10);
        row.Reward = LevelPoint;
        row.RewardCount = level - 1;
        levels.push_back(row);
    }
    LoadTable(levels);
    // Summon levels 1 to 6: NeedExp 10, 20, ... (the last row 0 stops the weapon track).
    std::vector<DbSummonLevel> summons;
    for (std::int32_t level = 1; level <= 6; ++level) {
        DbSummonLevel row;
        row.Id = level;
        row.NeedExp = level < 6 ? level * 10 : 0;
        // The skill need goes on growing, to 600 at level 6, and the necklace need is a flat 7, so
        // neither has the zero of the weapon track's last row.
        row.SkillNeedExp = level * 100;
        row.NecklaceNeedExp = 7;
        row.WeaponId = 100 + level, row.WeaponCount = level;
        row.AccessoryId = 200 + level, row.AccessoryCount = 2 * level;
        // Even levels have SkillId 0 while the count stays above zero: level 2 holds id 0 with
        // count 6, level 3 holds id 303 with count 9.
        row.SkillId = level % 2 == 0 ? 0 : 300 + level, row.SkillCount = 3 * level;
        summons.push_back(row);
    }
    LoadTable(summons);
    // Weapon product 1 draws 10 for 450 diamonds.
    std::vector<DbSummonProduct> products(2);
    // Ten single draws would cost 500, so a price of 450 can only come from the second row.
    products[0].Id = SummonFullType::WeaponSummon1, products[0].Counts = 1, products[0].Cost = 50;
    products[1].Id = SummonFullType::WeaponSummon2, products[1].Counts = 10, products[1].Cost = 450;
    LoadTable(products);
}

class WalletFixture : public ::testing::Test {
public:
    void SetUp() override {
        LoadWalletTables();
        Data::DbUserLevel().Set(std::nullopt);
        Data::DbUserLevelPoint().Set(std::nullopt);
        Data::DbUserCurrency().Set(std::nullopt);
        // The pointers are matched by position, so their order has to follow the one WalletParts
        // declares.
        Controller::WalletParts::Installed() = {&stats_, &quests_, &items_, &rewards_, &save_, &summons_};
        engine::Random::SetShared(&random_);
    }

    void TearDown() override {
        Controller::WalletParts::Installed() = {};
        engine::Random::SetShared(nullptr);
    }

    // New tables and recorders, for one case of a table.
    void Fresh() {
        SetUp();
        // The recorders are emptied in place, so the pointers SetUp has just installed stay valid.
        // Doing it after SetUp also drops anything recorded while the tables and user rows were
        // being reset.
        stats_ = {};
        quests_ = {};
        items_ = {};
        rewards_ = {};
        save_ = {};
        summons_ = {};
        // Values an earlier case left unused would otherwise be drawn by the next one.
        random_.script.clear();
        random_.ranges.clear();
    }

    static CurrencyController& Wallet() { return CurrencyController::I(); }
    static LevelController& Levels() { return LevelController::I(); }
    static Data::DbUserLevel& LevelRow() { return Data::LiveRow<Data::DbUserLevel>("DbUserLevel"); }
    static Data::DbUserCurrency& WalletRow() { return Data::DbUserCurrency::Wallet(); }
    static BigInteger Money(CurrencyType currency) { return Wallet().GetMoneyModel(currency).Value(); }
    static BigInteger Stones(CurrencyType currency) { return Wallet().GetStoneModel(currency).Value(); }
    // Grants the benefit through the wallet's own GetReward, with count 1 and id 0, instead of
    // writing the row.
    static void Hold(CurrencyType benefit) { Wallet().GetReward(benefit, std::int64_t{1}, 0); }
    // Writes the total straight into the live row, without going through LevelController.
    static void SetVipPoints(float points) { LevelRow().TotalVIPPoint.SetValue(points); }

    FakeStats stats_;
    QuestRecorder quests_;
    ItemRecorder items_;
    RewardRecorder rewards_;
    SaveRecorder save_;
    SummonRecorder summons_;
    ScriptedRandom random_;
};

}  // namespace WalletTest
