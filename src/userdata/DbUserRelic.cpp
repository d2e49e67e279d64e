/*
 * Keeps a row for each relic design and turns the copies held into levels or Dia. Both table
 * builders fill gaps with Fresh rows, and a load first passes the saved rows through
 * WithDesignRows. Growth and sale then work on the row's own two fields and report the outcome to
 * the stat, quest and currency rules.
 */
#include "userdata/DbUserRelic.h"

#include <memory>
#include <string>
#include <utility>

#include "data/DbCost.h"
#include "data/DbRelic.h"
#include "data/DbRelicGrowthProbability.h"
#include "data/DbRowIndex.h"
#include "engine/Random.h"
#include "userdata/CurrencyRules.h"
#include "userdata/DesignRowCheck.h"
#include "userdata/QuestRules.h"
#include "userdata/StatRules.h"

namespace Data {

namespace {

// Growth chances are per mille.
constexpr int kChanceScale = 1000;

std::unique_ptr<DbUserRelic> Fresh(std::int32_t id) { return std::make_unique<DbUserRelic>(id, 0, 0); }

}  // namespace

DbUserRelic::DbUserRelic(std::int32_t id, platform::BigInteger count, std::int32_t level)
    : DbUserModel(id), Count(std::move(count), id, this), Level(level, id, this) {}

DbUserRelic::Rows DbUserRelic::AdjustDataModification(Rows saved) {
    return AddMissing(WithDesignRows<DbRelic>(std::move(saved)), KeysInOrder<DbRelic>(), Fresh);
}

DbUserRelic::Rows DbUserRelic::GetInitials() { return AddMissing({}, KeysInOrder<DbRelic>(), Fresh); }

bool DbUserRelic::TryGrowth() {
    // Chances are keyed by the level aimed for: a relic at level 3 reads row 4, and a missing row
    // marks the top level.
    const DbRelicGrowthProbability* chances = DbRelicGrowthProbability::Get(Level.Value() + 1);
    if (!chances || Count.Value() <= 0) return false;

    // A chance of 250 succeeds on draws 0 to 249.
    const bool success = engine::Random::Shared().Range(0, kChanceScale) < chances->GetPr(Id());
    if (success) Level.SetValue(Level.Value() + 1);
    // The copy is spent on failure too.
    Count.SetValue(Count.Value() - 1);
    if (success) {
        StatRules().Call(&IStatRules::Apply, DbRelic::Get(Id())->StatType);
        // Level is already raised here, so the total includes the new level.
        QuestRules().Call(&IQuestRules::SetQuest, QuestType::CheckRelicLevel, TotalLevel());
    }
    return success;
}

void DbUserRelic::Sell() {
    // Kept because the payout and the log both need the count that is zeroed at the end.
    const platform::BigInteger sold = Count.Value();
    const platform::BigInteger amount = sold * DbCost::Get(CostType::RelicSellCost)->Cost;
    CurrencyRules().Call(&ICurrencyRules::GetReward, CurrencyType::Dia, amount, 0, true);
    CurrencyRules().Call(&ICurrencyRules::SetDiaLog,
                         "유믈 " + std::to_string(Id()) + " " + sold.ToString() + "개 판매 보상", amount);
    Count.SetValue(platform::BigInteger(0));
}

std::int32_t DbUserRelic::TotalLevel() {
    std::int32_t total = 0;
    ForEach([&total](const DbUserRelic& row) { total += row.Level.Value(); });
    return total;
}

}  // namespace Data
