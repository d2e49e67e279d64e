/*
 * Loads coupons keyed by their code text, parsing each row's Rewards into Reward once the base
 * load has filled the rows, with RewardText as the rule for those texts.
 */
#include "data/DbCoupon.h"

#include "data/DbRewardList.h"
#include "data/RowRules.h"

namespace Data {

const platform::nrbf::RowBinding<DbCoupon>& DbCoupon::Binding() {
    static const platform::nrbf::RowBinding<DbCoupon> binding{
        "DbCoupon", "Coupon", {{"Id", &DbCoupon::Id}, {"Rewards", &DbCoupon::Rewards}}};
    return binding;
}

void DbCoupon::Load() {
    DbModel::Load();
    ForEach([](DbCoupon& row) { row.Reward = ParseRewards(row.Rewards); });
}

DesignTable DbCouponEntry() {
    return RuledTable<DbCoupon>({{"Rewards", RewardText}});
}

}  // namespace Data
