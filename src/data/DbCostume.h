#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/DbModel.h"
#include "data/RowRules.h"

namespace engine {
class Sprite;
}

namespace Data {

// The costumes of the hero's body and weapon.
class DbCostume : public DbModel<DbCostume> {
public:
    CostumeCategoryType Category{};  // how it is obtained
    std::int32_t ShopId = 0;         // in DbInAppShop for InAppShop costumes, else in DbInGameShop
    CostumePositionType Position{};
    GradeType Grade{};
    std::vector<StatType> Options;      // the stats it adds while owned,
    std::vector<std::int32_t> Values;  // pairwise with these values
    std::int32_t NameId = 0;
    std::string Resource;
    std::int32_t PrevId = 0;
    std::int32_t NextId = 0;
    std::int32_t DescriptionId = 0;
    std::string StartDate;             // the sale date; "0" for none
    platform::DateTime StartDateCal;   // unset for none

    static constexpr const char* kNoStartDate = "0";

    void Load() override;

    // "CostumeItem_" + the position's name + "_" + Resource.
    std::string GetResourceString() const;
    // The sprite of GetResourceString through the resource manager; none when missing.
    const engine::Sprite* GetResource() const;
    platform::DateTime GetStartTime() const { return StartDateCal; }

    static std::vector<RowProblem> CheckRows(const RowList<DbCostume>& rows);
    static std::vector<std::string> CheckLinks();
    static const platform::nrbf::RowBinding<DbCostume>& Binding();
};

}  // namespace Data
