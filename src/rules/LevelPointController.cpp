/*
 * Keeps the stats that are raised with level points. The constructor builds one entry per stat
 * that has a design row, and each entry reads and writes its level through the live user row,
 * caching only the resulting stat value. LevelUp and Reset write the level first, then refresh the
 * cached value, then have the stats applied. Neither of them writes the point balance itself:
 * CanLevelUp gives the amount that may be added, and Reset hands back the former level for a
 * refund.
 */
#include "rules/LevelPointController.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>

#include "data/DbLevelPoint.h"
#include "rules/BoughtLevels.h"
#include "rules/CurrencyController.h"
#include "rules/DesignRow.h"
#include "rules/LevelController.h"
#include "rules/WalletParts.h"
#include "userdata/LiveRow.h"

namespace Controller {
namespace {

using Data::StatType;

// Scale and number format for a raw integer stat: a critical probability of 25 times 0.001 is
// 0.025, for a percentage format with two decimals.
struct Display {
    float multiply;
    const char* form;
};

const std::map<StatType, Display>& Displays() {
    static const std::map<StatType, Display> displays{
        {StatType::Attack, {1.f, "N0"}},
        {StatType::Hp, {1.f, "N0"}},
        {StatType::CriticalProbability, {0.001f, "P2"}},
        {StatType::CriticalAttackBonus, {0.001f, "P1"}},
        {StatType::StageExpEarn, {0.01f, "P0"}},
        {StatType::StageGoldEarn, {0.01f, "P0"}},
        {StatType::DashAttackBonus, {0.01f, "P0"}},
        {StatType::DebuffMonsterAttack, {0.001f, "P1"}},
        {StatType::DebuffMonsterHp, {0.001f, "P1"}},
        {StatType::WisdomAttackBonus, {0.001f, "P1"}},
        {StatType::WisdomHpBonus, {0.001f, "P1"}},
        {StatType::SoulAttackBonus, {0.001f, "P1"}},
        {StatType::SoulHpBonus, {0.001f, "P1"}},
    };
    return displays;
}

std::int32_t UnspentPoints() {
    return CurrencyController::I().GetEtcModel(Data::CurrencyType::LevelPoint).Value();
}

}  // namespace

LevelPointController::LevelPointLevel::LevelPointLevel(StatType type,
                                                       BoughtLevels::Level Data::DbUserLevelPoint::*level,
                                                       float multiply_, std::string form_)
    : multiply(multiply_), form(std::move(form_)), type_(type), level_(level) {
    // Must follow the member initialisers, because it reads the level column and the design row
    // through level_ and type_.
    SetValueByLevel();
}

const Data::DbLevelPoint& LevelPointController::LevelPointLevel::meta() const {
    return DesignRow<Data::DbLevelPoint>(type_);
}

Data::DbField<std::int32_t>& LevelPointController::LevelPointLevel::Level() const {
    // Only the column is stored, as a member pointer. The row is fetched on every call, so no
    // reference to a user row is kept here.
    return Data::LiveRow<Data::DbUserLevelPoint>("DbUserLevelPoint").*level_;
}

// Level is widened before the product: level 50,000 with a Value of 100,000 gives 5,000,000,000,
// which 32 bits cannot hold.
void LevelPointController::LevelPointLevel::SetValueByLevel() { value = std::int64_t{Level().Value()} * meta().Value; }

std::int32_t LevelPointController::LevelPointLevel::CanLevelUp(std::int32_t count, bool checkPoint) const {
    const std::int32_t level = Level().Value();
    if (level >= meta().MaxLevel) return 0;
    if (count == -1) count = UnspentPoints();
    const std::int32_t n = std::min(count, meta().MaxLevel - level);
    // At level 95 of 100, a count of 10 becomes 5. With checkPoint and 3 unspent points the answer
    // is then 0, not 3.
    return !checkPoint || UnspentPoints() >= n ? n : 0;
}

void LevelPointController::LevelPointLevel::LevelUp(std::int32_t add) {
    // No limit is checked here, so add must already be within what CanLevelUp allows.
    Level().SetValue(Level().Value() + add);
    SetValueByLevel();
    // Comes after the value refresh, so a recalculation that asks ValueOf gets the new level's
    // value.
    WalletParts::Stats().Apply(type_);
    // The quest is set to the total use, read after the level write, not advanced by add.
    WalletParts::Quests().SetQuest(Data::QuestType::CheckLevelPoint, LevelController::I().GetTotalLevelPointUse());
}

std::int32_t LevelPointController::LevelPointLevel::Reset() {
    const std::int32_t before = Level().Value();
    Level().SetValue(0);
    SetValueByLevel();
    WalletParts::Stats().Apply(type_);
    return before;
}

LevelPointController& LevelPointController::I() {
    static LevelPointController instance;
    return instance;
}

LevelPointController::LevelPointController() {
    for (const auto& [type, field] : BoughtLevels::LevelPointFields()) {
        // A stat skipped here has no entry: Get throws for it and ValueOf returns 0.
        if (!Data::DbLevelPoint::Get(type)) continue;
        // at() throws if a stat has a level column and a design row but no display line, so a new
        // stat needs all three.
        const Display& display = Displays().at(type);
        levels_.emplace(std::piecewise_construct, std::forward_as_tuple(type),
                        std::forward_as_tuple(type, field, display.multiply, display.form));
    }
}

LevelPointController::LevelPointLevel& LevelPointController::Get(const Data::DbLevelPoint& row) {
    const auto found = levels_.find(row.Id);
    if (found == levels_.end()) throw std::invalid_argument("존재하지 않는 스탯 타입");
    return found->second;
}

std::int64_t LevelPointController::ValueOf(StatType type) const {
    const auto found = levels_.find(type);
    return found == levels_.end() ? 0 : found->second.value;
}

}  // namespace Controller
