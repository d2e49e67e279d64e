#include "data/DbCoupon.h"

#include "data/DbRewardList.h"
#include "data/TableChecks.h"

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

namespace {
const DesignTableRegistration<DbCoupon> registration{{{"Rewards", RewardText}}};
}  // namespace

}  // namespace Data
