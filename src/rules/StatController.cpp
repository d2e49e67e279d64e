/*
 * Sells levels of the gold-bought stats. A StatLevel keeps the stat type and a pointer to its
 * level column, reads the level from the live user row and takes values and prices from the level
 * curve. A buyer asks CanLevelUp and GetNeedGoldForLevelUp, pays, then calls LevelUp, which stores
 * the level, refreshes the cached value and informs stats and quests.
 */
#include "rules/StatController.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>

#include "core/EnumNames.h"
#include "data/DbGoldStat.h"
#include "data/DbSelector.h"
#include "data/DbStat.h"
#include "data/IDbCharacterStat.h"
#include "rules/BoughtLevels.h"
#include "rules/CurrencyController.h"
#include "rules/DesignRow.h"
#include "rules/WalletParts.h"
#include "userdata/LiveRow.h"

namespace Controller {
namespace {

using Data::QuestType;
using Data::StatType;

const Data::IDbCharacterStat& Curve(StatType type, std::int32_t level) {
    if (const Data::IDbCharacterStat* row = Data::DbSelector::GetCharacterStat(type, level)) return *row;
    throw MissingDesignRowException(Utils::EnumToString(type) + " level table has no row " + std::to_string(level));
}

struct Display {
    float multiply;
    const char* form;
    QuestType quest;
};

// Holds the scale, number format and level quest for each stat. A raw CriticalProbability of 125
// becomes 125 * 0.001 = 0.125, which P1 formats as a percentage with one decimal, 12.5. Each stat
// in BoughtLevels::GoldStatFields needs an entry here, or the controller's constructor throws.
const std::map<StatType, Display>& Displays() {
    static const std::map<StatType, Display> displays{
        {StatType::Attack, {1.f, "N0", QuestType::CheckAttackLevel}},
        {StatType::Hp, {1.f, "N0", QuestType::CheckHpLevel}},
        {StatType::CriticalProbability, {0.001f, "P1", QuestType::CheckCriticalProbabilityLevel}},
        {StatType::CriticalAttackBonus, {0.001f, "P1", QuestType::CheckCriticalAttackBonusLevel}},
        {StatType::BossAttackBonus, {0.001f, "P1", QuestType::None}},
        {StatType::AttackBonus, {0.01f, "P0", QuestType::None}},
        {StatType::HpBonus, {0.01f, "P0", QuestType::None}},
    };
    return displays;
}

}  // namespace

StatController::StatLevel::StatLevel(StatType type, BoughtLevels::Level Data::DbUserStat::*level, float multiply_,
                                     std::string form_, Data::QuestType questType_)
    : multiply(multiply_), form(std::move(form_)), questType(questType_), type_(type), level_(level) {
    SetValueByLevel();
}

StatType StatController::StatLevel::GetStatType() const { return type_; }

// Fetches the row on every call, so a replaced user row is picked up without rebuilding the
// StatLevel.
Data::DbField<std::int32_t>& StatController::StatLevel::Level() const {
    return Data::LiveRow<Data::DbUserStat>("DbUserStat").*level_;
}

// The member value is a cache of the curve at the current level; it goes stale if the level
// changes without this call.
void StatController::StatLevel::SetValueByLevel() { value = Curve(GetStatType(), Level().Value()).GetValue(); }

platform::BigInteger StatController::StatLevel::GetCostForLevel(std::int32_t level) const {
    return Curve(GetStatType(), level).GetSpendCount();
}

std::int32_t StatController::StatLevel::MaxLevel() const {
    return DesignRow<Data::DbGoldStat>(GetStatType()).GetMaxLevel();
}

// Buys level by level on a copy of the balance until the gold or toGo ends it. The price of a
// level stands on that level's own row. At level 3 with 100 gold and prices 40, 50 and 60 for
// levels 4 to 6, the rest goes 60, 10, -50, so the answer is 2. Spending down to exactly 0 is
// allowed.
std::int32_t StatController::StatLevel::GetMaxLevelUpAffordable(std::int32_t toGo) const {
    BigInteger left = CurrencyController::I().GetMoneyModel(Data::CurrencyType::Gold).Value();
    std::int32_t level = Level().Value();
    while (level + 1 <= toGo) {
        left -= GetCostForLevel(level + 1);
        if (left.Sign() < 0) break;
        ++level;
    }
    return level - Level().Value();
}

std::int32_t StatController::StatLevel::CanLevelUp(std::int32_t count, bool checkGold) const {
    const std::int32_t max = MaxLevel();
    const std::int32_t level = Level().Value();
    if (level >= max) return 0;
    // From here on count is a real number of levels, 0 when the gold does not pay for even one.
    if (count == -1) count = GetMaxLevelUpAffordable(max);
    const std::int32_t n = std::min(count, max - level);
    if (!checkGold) return n;
    // Adding in 64 bits keeps a huge count from overflowing. At level 8 of 10 with count 5, n is 2
    // and toGo is min(13, 10) = 10; the answer is 2 if the gold covers both levels, otherwise 0.
    const auto toGo = static_cast<std::int32_t>(std::min<std::int64_t>(std::int64_t{count} + level, max));
    return GetMaxLevelUpAffordable(toGo) >= n ? n : 0;
}

platform::BigInteger StatController::StatLevel::GetNeedGoldForLevelUp(std::int32_t levelUpCount) const {
    BigInteger need(0);
    for (std::int32_t level = Level().Value() + 1; level <= Level().Value() + levelUpCount; ++level) {
        need += GetCostForLevel(level);
    }
    return need;
}

// Takes no gold and checks no maximum; the caller has done both. The cached value is refreshed
// before Apply, so a reader of value sees the new level.
void StatController::StatLevel::LevelUp(std::int32_t levelUpCount) {
    Level().SetValue(Level().Value() + levelUpCount);
    SetValueByLevel();
    WalletParts::Stats().Apply(GetStatType());
    IQuests& quests = WalletParts::Quests();
    // This quest is given the level reached, while GoldStatLevelUp below is given the number of
    // levels just bought.
    if (questType != QuestType::None) quests.SetQuest(questType, Level().Value());
    quests.DoQuests(QuestType::GoldStatLevelUp, levelUpCount);
}

float StatController::StatLevel::GetStatValueMultiplied(std::int32_t level) const {
    return static_cast<float>(Curve(GetStatType(), level).GetValue()) * multiply;
}

StatController& StatController::I() {
    static StatController instance;
    return instance;
}

// Each StatLevel reads its curve while being built, so the design tables and the user's stat row
// must be loaded before the first call of I().
StatController::StatController() {
    for (const auto& [type, field] : BoughtLevels::GoldStatFields()) {
        const Display& display = Displays().at(type);
        levels_.emplace(std::piecewise_construct, std::forward_as_tuple(type),
                        std::forward_as_tuple(type, field, display.multiply, display.form, display.quest));
    }
}

StatController::StatLevel& StatController::Get(StatType type) {
    const auto found = levels_.find(type);
    if (found == levels_.end()) throw std::invalid_argument("존재하지 않는 스탯 타입");
    return found->second;
}

}  // namespace Controller
