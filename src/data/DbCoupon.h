#pragma once

#include <string>
#include <vector>

#include "data/DbModel.h"
#include "data/DbReward.h"

namespace Data {

// The rewards of each coupon code.
class DbCoupon : public DbModel<DbCoupon, std::string> {
public:
    std::vector<std::string> Rewards;
    std::vector<DbReward> Reward;  // parsed from Rewards

    void Load() override;

    static const platform::nrbf::RowBinding<DbCoupon>& Binding();
};

}  // namespace Data
