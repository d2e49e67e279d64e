/*
 * Raises the wisdom level from experience and pays out the two daily wisdom summons. The lasting
 * state is in the live DbUserWisdom row, fetched anew through Data(); both summons share one draw
 * routine and differ only in the flag they use up. Init has to run before CanRewarded follows that
 * row.
 */
#include "rules/WisdomController.h"

#include "core/EnumNames.h"
#include "data/DbSelector.h"
#include "data/DbWisdomLevel.h"
#include "data/DbWisdomSummonCount.h"
#include "data/DbWisdomSummonProbability.h"
#include "data/IDbEquipment.h"
#include "engine/Random.h"
#include "rules/DesignRow.h"
#include "rules/WalletParts.h"
#include "userdata/LiveRow.h"
#include "userdata/WalletHooks.h"

namespace Controller {

using Data::CurrencyType;

Data::DbUserWisdom& WisdomController::Data() { return Data::LiveRow<Data::DbUserWisdom>("DbUserWisdom"); }

void WisdomController::Init() {
    Data::DbUserWisdom& row = Data();
    // Set once by hand, since the subscription below only reports later changes.
    CanRewarded.SetValue(!row.IsFreeRewarded.Value());
    freeWatch_ = row.IsFreeRewarded.ValueChanged.Subscribe(
        [this](auto&, auto&) { CanRewarded.SetValue(!Data().IsFreeRewarded.Value()); });
}

void WisdomController::AddExp(std::int64_t exp) {
    Data::DbUserWisdom& row = Data();
    std::int64_t total = row.Exp.Value() + exp;
    std::int32_t level = row.Level.Value();
    // NeedExp is the price of the step to that level and is taken off the total. At level 3 with
    // 80 Exp, adding 150 gives 230; if level 4 needs 100 and level 5 needs 200, the loop ends at
    // level 4 with 130 left.
    while (level + 1 <= Data::DbWisdomLevel::Count()) {
        const Data::DbWisdomLevel* next = Data::DbWisdomLevel::Get(level + 1);
        if (!next || total < next->NeedExp) break;
        total -= next->NeedExp;
        ++level;
    }
    if (level > row.Level.Value()) row.Level.SetValue(level);
    row.Exp.SetValue(total);
    IFinalStats& stats = WalletParts::Stats();
    // Applied after the row is written, so a recalculation that reads it finds the new level.
    stats.Apply(Data::StatType::WisdomAttackBonus);
    stats.Apply(Data::StatType::WisdomHpBonus);
}

std::vector<Data::DbReward> WisdomController::UseFreeReward() { return Summon(Data().IsFreeRewarded); }

std::vector<Data::DbReward> WisdomController::UseAdReward() { return Summon(Data().IsAdRewarded); }

bool WisdomController::CanGetReward() const {
    const Data::DbUserWisdom& row = Data();
    return !row.IsFreeRewarded.Value() || !row.IsAdRewarded.Value();
}

std::vector<Data::DbReward> WisdomController::Summon(Data::DbField<bool>& used) {
    if (used.Value()) return {};
    const std::int32_t level = Data().Level.Value();
    const std::int32_t count = DesignRow<Data::DbWisdomSummonCount>(level).SummonCount;
    const auto& odds = DesignRow<Data::DbWisdomSummonProbability>(level);
    engine::Random& random = engine::Random::Shared();
    std::vector<Data::DbReward> lines;
    for (std::int32_t i = 0; i < count; ++i) {
        // The grade is drawn before the kind, for every item.
        const Data::FullGradeType grade = odds.GetGrade(random.Range(0, 1000000));
        const CurrencyType kind = random.Range(0, 2) == 1 ? CurrencyType::Accessory : CurrencyType::Weapon;
        const Data::IDbEquipment* item = Data::DbSelector::GetEquipment(kind, grade);
        if (!item)
            throw MissingDesignRowException("no " + Utils::EnumToString(kind) + " of full grade " +
                                            Utils::EnumToString(grade));
        WalletParts::Items().Add(kind, item->GetId(), 1);
        lines.emplace_back(kind, 1, item->GetId());
    }
    // For the free summon this change also runs the watch from Init, which turns CanRewarded off.
    used.SetValue(true);
    Data::RewardToast().Call(&Data::IRewardToast::ShowRewardToast, kToastTitle, lines);
    return lines;
}

}  // namespace Controller
