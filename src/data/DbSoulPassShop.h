#pragma once

#include <cstdint>
#include <string>

#include "data/DbModel.h"
#include "data/RowRules.h"

namespace Data {

// The dated seasons of the soul pass.
class DbSoulPassShop : public DbModel<DbSoulPassShop> {
public:
    std::int32_t NameId = 0;
    CurrencyType PassType{};
    std::string DisplayPrice;
    std::string Resource;
    std::string ResourceBg;
    std::string ProductId;
    std::string StartDate;
    platform::DateTime StartDateCal;  // parsed when ResetDay > 0
    std::int32_t ResetDay = 0;        // the season's length in days
    std::int32_t Mileage = 0;

    void Load() override;

    platform::DateTime GetStartTime() const { return StartDateCal; }
    std::int32_t GetDuration() const { return ResetDay; }
    // Whether the season runs at now: after its start and before its end.
    bool IsRunning(platform::DateTime now) const;

    static std::vector<RowProblem> CheckRows(const RowList<DbSoulPassShop>& rows);
    static const platform::nrbf::RowBinding<DbSoulPassShop>& Binding();
};

}  // namespace Data
