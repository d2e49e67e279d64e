/*
 * Turns gained experience into levels and levels into rewards, working on the user's level row and
 * the design tables. A kill adds hero experience but leaves the level alone; a separate LevelUp
 * call spends it, one level at a time. Summon experience is turned into levels as it is added,
 * while the rewards for those levels wait behind a claimed count that advances one claim at a
 * time. Level points and the VIP grade are not stored here but derived on each call, from the
 * level and currency balance and from the VIP points.
 */
#include "rules/LevelController.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "core/EnumNames.h"
#include "data/DbBibleLevel.h"
#include "data/DbCharacterLevel.h"
#include "data/DbStageReward.h"
#include "data/DbSummonLevel.h"
#include "data/DbSVIP.h"
#include "data/DbVIP.h"
#include "data/DbVIPGrade.h"
#include "data/DbVVIP.h"
#include "rules/BoughtLevels.h"
#include "rules/CurrencyController.h"
#include "rules/DesignRow.h"
#include "rules/WalletParts.h"
#include "userdata/DbUserCurrency.h"
#include "userdata/DbUserLevel.h"
#include "userdata/LiveRow.h"

namespace Controller {
namespace {

using platform::BigInteger;
using Data::CurrencyType;
using Data::QuestType;

Data::DbUserLevel& Row() { return Data::LiveRow<Data::DbUserLevel>("DbUserLevel"); }

// Null when the table has no row after the current level, which is how the maximum level shows.
// The result depends on the stored level, so a call after the level was raised gives a different
// row.
const Data::DbCharacterLevel* NextLevel() { return Data::DbCharacterLevel::Get(Row().Level.Value() + 1); }

std::string Undefined(Data::SummonType type) { return "summonType " + Utils::EnumToString(type) + " is not defined"; }

// The benefit row of the grade: the first row with it, else the row of the nearest grade the
// table has, so that every grade the VIP points reach finds one.
template <class Benefit>
const Benefit& GradeRow(std::int32_t grade) {
    const Benefit* exact = nullptr;
    const Benefit* nearest = nullptr;
    Benefit::ForEach([&](const Benefit& row) {
        if (!exact && row.Grade == grade) exact = &row;
        // The strict comparison keeps the earlier row on a tie: for grade 5 in a table with 4 and
        // then 6, grade 4 is kept.
        if (!nearest || std::abs(row.Grade - grade) < std::abs(nearest->Grade - grade)) nearest = &row;
    });
    if (exact) return *exact;
    if (nearest) return *nearest;
    throw MissingDesignRowException(Benefit::Binding().Schema().className + " has no rows");
}

}  // namespace

BigInteger LevelController::GetMonsterKillReward() {
    // The reward row is chosen by the ladder stage stored in the level row.
    const auto& reward = DesignRow<Data::DbStageReward>(Row().Stage.Value());
    const IFinalStats& stats = WalletParts::Stats();
    // Both stats are percentages, so the product is divided by 100 twice in one step. With Exp 10
    // and stats of 120 and 150, 10 * 120 * 150 / 10,000 gives 18 before the SVIP bonus. Starting
    // from a BigInteger keeps the product from overflowing, and dividing last loses a fraction
    // just once.
    const BigInteger exp = CurrencyController::I().SVipAddExp(
        BigInteger(reward.Exp) * stats.GetStat(Data::StatType::StageExpEarn) *
        stats.GetStat(Data::StatType::AbilityExpEarn) / 10'000);
    Row().Exp.SetValue(Row().Exp.Value() + exp);
    WalletParts::Rewards().Log(CurrencyType::Exp, exp, -1);
    return exp;
}

bool LevelController::CanLevelUp() const {
    const Data::DbCharacterLevel* next = NextLevel();
    return next && Row().Exp.Value() >= next->NeedExp;
}

float LevelController::ExpPerNeed() const {
    const Data::DbCharacterLevel* next = NextLevel();
    // Also covers a need of zero or less, which would otherwise be a divisor. The result is not
    // capped: experience waiting for LevelUp can push it above 1, for example 300 of 200 gives
    // 1.5.
    if (!next || next->NeedExp.Sign() <= 0) return 1.f;
    return static_cast<float>(static_cast<double>(Row().Exp.Value()) / static_cast<double>(next->NeedExp));
}

void LevelController::LevelUp() {
    if (!CanLevelUp()) return;
    // Fetched before the level is raised, since NextLevel would afterwards return the row one
    // level further on, with the wrong cost and reward.
    const Data::DbCharacterLevel& reached = *NextLevel();
    Data::DbUserLevel& row = Row();
    // Experience beyond the need carries over to the next level.
    row.Exp.SetValue(row.Exp.Value() - reached.NeedExp);
    row.Level.SetValue(row.Level.Value() + 1);
    CurrencyController::I().GetReward(reached.Reward, std::int64_t{reached.RewardCount}, 0);
    IQuests& quests = WalletParts::Quests();
    // CheckLevelUp receives the level now reached, LevelUp a step of one, so the level must be
    // raised before this.
    quests.SetQuest(QuestType::CheckLevelUp, row.Level.Value());
    quests.DoQuests(QuestType::LevelUp, 1);
}

std::int32_t LevelController::GetTotalLevelPointUse() const {
    // At level 50 with 8 unspent points this gives 42, the points that should have gone into
    // purchases.
    return Row().Level.Value() - CurrencyController::I().GetEtcModel(CurrencyType::LevelPoint).Value();
}

std::int32_t LevelController::GetLevelPointDiff() const {
    return GetTotalLevelPointUse() - BoughtLevels::SumOfLevelPoints();
}

// Maps a summon kind to its fields in the level row and to the column holding its experience need.
// Kinds without a track get null pointers throughout and Necklace has no reward field, so callers
// test the pointer they use before following it.
LevelController::Track LevelController::TrackOf(SummonType type) {
    Data::DbUserLevel& row = Row();
    switch (type) {
        case SummonType::Weapon:
            return {&row.WeaponSummonLevel, &row.WeaponSummonReward, &row.WeaponSummonExp, &Data::DbSummonLevel::NeedExp};
        case SummonType::Accessory:
            return {&row.AccessorySummonLevel, &row.AccessorySummonReward, &row.AccessorySummonExp,
                    &Data::DbSummonLevel::NeedExp};
        case SummonType::Skill:
            return {&row.SkillSummonLevel, &row.SkillSummonReward, &row.SkillSummonExp,
                    &Data::DbSummonLevel::SkillNeedExp};
        case SummonType::Necklace:
            return {&row.NecklaceSummonLevel, nullptr, &row.NecklaceSummonExp, &Data::DbSummonLevel::NecklaceNeedExp};
        default: return {};
    }
}

std::int32_t LevelController::GetSummonLevel(SummonType type) const {
    // Relic has no track and counts as level 1, so it must be answered before the lookup that
    // would throw.
    if (type == SummonType::Relic) return 1;
    const Track track = TrackOf(type);
    if (!track.level) throw std::invalid_argument(Undefined(type));
    return track.level->Value();
}

std::int32_t LevelController::GetSummonReward(SummonType type) const {
    const Track track = TrackOf(type);
    if (!track.reward) throw std::invalid_argument(Undefined(type));
    return track.reward->Value();
}

const BigInteger& LevelController::GetSummonExp(SummonType type) const {
    const Track track = TrackOf(type);
    if (!track.exp) throw std::invalid_argument(Undefined(type));
    return track.exp->Value();
}

const Data::DbSummonLevel& LevelController::GetNextSummonLevelMeta(SummonType type) const {
    // At the end of the table the last row is returned again, so a caller gets a row even when no
    // further level is defined.
    return DesignRow<Data::DbSummonLevel>(std::min(GetSummonLevel(type) + 1, Data::DbSummonLevel::Count()));
}

const Data::DbSummonLevel& LevelController::GetNextSummonRewardMeta(SummonType type) const {
    return DesignRow<Data::DbSummonLevel>(std::min(GetSummonReward(type) + 1, Data::DbSummonLevel::Count()));
}

std::int32_t LevelController::GetSummonLevelForMeta(SummonType type) const {
    // Caps the level at the row count, because AddSummonExp can carry the stored level past the
    // table.
    return std::min(Data::DbSummonLevel::Count(), GetSummonLevel(type));
}

void LevelController::AddSummonExp(SummonType type, std::int32_t exp) {
    if (type == SummonType::Relic) return;
    const Track track = TrackOf(type);
    if (!track.level) throw std::invalid_argument(Undefined(type));
    std::int32_t level = track.level->Value();
    BigInteger have = track.exp->Value() + exp;
    const std::int32_t rows = Data::DbSummonLevel::Count();
    for (;;) {
        // Past the table's end the last row's need applies again to each further level.
        const std::int32_t need = DesignRow<Data::DbSummonLevel>(std::min(level + 1, rows)).*track.need;
        // A need of 0 ends the climb; without this test the loop would never stop, as nothing
        // would be subtracted. With 250 experience and needs of 100 and then 120, two levels are
        // taken and 30 remains.
        if (need == 0 || have < need) break;
        ++level;
        have -= need;
    }
    track.exp->SetValue(std::move(have));
    if (level != track.level->Value()) track.level->SetValue(level);
}

bool LevelController::CanGetSummonReward(SummonType type) const {
    return GetSummonReward(type) < GetSummonLevel(type);
}

bool LevelController::CanAnyGetSummonReward() const {
    // Necklace is left out because it has no claimed count, and asking for it would throw.
    return CanGetSummonReward(SummonType::Accessory) || CanGetSummonReward(SummonType::Weapon) ||
           CanGetSummonReward(SummonType::Skill);
}

// Pays the level after the last claimed one, so several open levels take several calls. It expects
// CanGetSummonReward to hold, as the claimed count is raised here without being compared with the
// level.
void LevelController::GetSummonLevelReward(SummonType type) {
    if (type != SummonType::Weapon && type != SummonType::Accessory && type != SummonType::Skill) {
        throw NotDefinedSummonException(Undefined(type));
    }
    const Data::DbSummonLevel& row = GetNextSummonRewardMeta(type);
    CurrencyType currency = CurrencyType::Skill;
    std::int32_t id = row.SkillId;
    std::int32_t count = row.SkillCount;
    if (type == SummonType::Weapon) {
        currency = CurrencyType::Weapon, id = row.WeaponId, count = row.WeaponCount;
    } else if (type == SummonType::Accessory) {
        currency = CurrencyType::Accessory, id = row.AccessoryId, count = row.AccessoryCount;
    } else if (row.SkillId == 0) {
        // A row without a skill pays growth stones instead, with SkillCount as the amount and 0 as
        // the id.
        currency = CurrencyType::SkillGrowthStone;
    }
    CurrencyController::I().GetReward(currency, std::int64_t{count}, id);
    Data::DbField<std::int32_t>& claimed = *TrackOf(type).reward;
    claimed.SetValue(claimed.Value() + 1);
    WalletParts::Rewards().Toast(kSummonRewardTextId, currency, count, id);
}

void LevelController::BibleLevelUp() {
    Data::DbField<std::int32_t>& level = Row().BibleLevel;
    // Raised before the calls below, so that the stats, the quest and the save come after the new
    // level is in the row.
    level.SetValue(level.Value() + 1);
    IFinalStats& stats = WalletParts::Stats();
    stats.Apply(Data::StatType::Attack);
    stats.Apply(Data::StatType::Hp);
    WalletParts::Quests().SetQuest(QuestType::CheckBibleLevel, level.Value());
    WalletParts::Save().ForceSave("BIBLE_LEVEL_UP");
}

std::int64_t LevelController::GetBibleHp() const {
    const std::int64_t hp = DesignRow<Data::DbBibleLevel>(Row().BibleLevel.Value()).Hp;
    // The pet bonus is a percentage on top of 100: 1,000 HP with a bonus of 25 becomes 1,250. A
    // result too large for 64 bits is returned as the largest 64-bit value.
    const BigInteger raised = BigInteger(hp) * (100 + WalletParts::Pets().GetPetHpBonus()) / 100;
    return raised.TryToInt64().value_or(std::numeric_limits<std::int64_t>::max());
}

std::int32_t LevelController::GetCurrentVipGrade() const {
    const float points = Row().TotalVIPPoint.Value();
    // The rows are used in table order, so the goals must ascend for the first, last and search
    // tests to hold.
    std::vector<const Data::DbVIPGrade*> rows;
    Data::DbVIPGrade::ForEach([&](const Data::DbVIPGrade& row) { rows.push_back(&row); });
    const auto goal = [](const Data::DbVIPGrade* row) { return static_cast<float>(row->GoalPoint); };
    if (rows.empty() || points < goal(rows.front())) return 0;
    if (points > goal(rows.back())) return kMaxVipGrade;
    // Finds the first goal not yet exceeded; the grade is one below that row's. With goals 100,
    // 300 and 600 for grades 1 to 3, 300 points give grade 1 and 301 give grade 2.
    const auto reached = std::ranges::find_if(rows, [&](const Data::DbVIPGrade* row) { return goal(row) >= points; });
    // Reaching the first goal exactly stays at grade 0 rather than -1.
    return reached == rows.end() ? 0 : std::clamp((*reached)->Grade - 1, 0, kMaxVipGrade);
}

const Data::DbVIP& LevelController::VipRow(std::int32_t grade) { return GradeRow<Data::DbVIP>(grade); }
const Data::DbSVIP& LevelController::SVipRow(std::int32_t grade) { return GradeRow<Data::DbSVIP>(grade); }
const Data::DbVVIP& LevelController::VVipRow(std::int32_t grade) { return GradeRow<Data::DbVVIP>(grade); }

std::vector<std::string> LevelController::CheckVipBenefitRows() {
    std::vector<std::string> problems;
    if (Data::DbSVIP::Count() == 0) problems.emplace_back("DbSVIP has no rows for the VIP grades");
    if (Data::DbVVIP::Count() == 0) problems.emplace_back("DbVVIP has no rows for the VIP grades");
    Data::DbVIPGrade::ForEach([&](const Data::DbVIPGrade& row) {
        // One above the maximum is allowed because the grade rule subtracts 1, so a row of grade
        // 11 yields 10.
        if (row.Grade < 0 || row.Grade > kMaxVipGrade + 1) {
            problems.push_back("DbVIPGrade row " + std::to_string(row.Id) + " has grade " + std::to_string(row.Grade) +
                               " outside 0 to " + std::to_string(kMaxVipGrade + 1));
        }
    });
    return problems;
}

}  // namespace Controller
