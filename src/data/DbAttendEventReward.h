#pragma once

#include <string>
#include <vector>

#include "data/DbModel.h"
#include "data/RowRules.h"
#include "data/DbReward.h"

namespace Data {

// What one check-in of an attendance event pays.
class DbAttendEventReward : public DbModel<DbAttendEventReward> {
public:
    std::vector<std::string> Rewards;
    std::vector<DbReward> Items;  // parsed from Rewards

    void Load() override;

    static std::vector<std::string> CheckLinks();
    static const platform::nrbf::RowBinding<DbAttendEventReward>& Binding();
};

}  // namespace Data
