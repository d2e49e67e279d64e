/*
 * Loads costumes, works out their sale dates and finds their sprites. Load turns the StartDate
 * text into StartDateCal, which GetStartTime then hands out. CheckRows judges the rows among
 * themselves, while CheckLinks looks into the two shop tables and so needs them loaded.
 */
#include "data/DbCostume.h"

#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "data/DbDate.h"
#include "data/DbInAppShop.h"
#include "data/DbInGameShop.h"
#include "data/DesignRules.h"

namespace Data {

const platform::nrbf::RowBinding<DbCostume>& DbCostume::Binding() {
    using Row = DbCostume;
    using platform::nrbf::ColumnSource;
    // StartDateCal is marked Filled, unlike the other columns, because Load computes it from
    // StartDate.
    static const platform::nrbf::RowBinding<Row> binding{"DbCostume",
                                                         "Costume",
                                                         {{"Id", &Row::Id},
                                                          {"Category", &Row::Category},
                                                          {"ShopId", &Row::ShopId},
                                                          {"Position", &Row::Position},
                                                          {"Grade", &Row::Grade},
                                                          {"Options", &Row::Options},
                                                          {"Values", &Row::Values},
                                                          {"NameId", &Row::NameId},
                                                          {"Resource", &Row::Resource},
                                                          {"PrevId", &Row::PrevId},
                                                          {"NextId", &Row::NextId},
                                                          {"DescriptionId", &Row::DescriptionId},
                                                          {"StartDate", &Row::StartDate},
                                                          {"StartDateCal", &Row::StartDateCal, ColumnSource::Filled}}};
    return binding;
}

void DbCostume::Load() {
    DbModel::Load();
    ForEach([](DbCostume& row) {
        // The marker has to be caught before parsing: "0" has no dots, so ParseStartDate would see
        // one piece and throw. Skipped rows keep a default StartDateCal.
        if (row.StartDate != kNoStartDate) row.StartDateCal = ParseStartDate(row.StartDate);
    });
}

std::string DbCostume::GetResourceString() const {
    return "CostumeItem_" + Utils::EnumToString(Position) + "_" + Resource;
}

const engine::Sprite* DbCostume::GetResource() const {
    // The sprite is looked up by the composed name, so a change to the prefix, the position's name
    // or Resource must be matched by the sprite's name.
    return Managers::Manager::Resource()->Load<engine::Sprite>(GetResourceString());
}

std::vector<RowProblem> DbCostume::CheckRows(const RowList<DbCostume>& rows) {
    std::vector<RowProblem> problems = NeighboursExist(rows);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The two lists are read pairwise, so 3 options with 2 values would leave the third stat
        // without an amount.
        if (rows[i]->Options.size() != rows[i]->Values.size()) {
            problems.push_back({i, "Values", "has " + std::to_string(rows[i]->Values.size()) + " entries for " +
                                                 std::to_string(rows[i]->Options.size()) + " options"});
        }
    }
    return problems;
}

// The shop tables load before this one, so the products that sell costumes are checked here.
std::vector<std::string> DbCostume::CheckLinks() {
    std::vector<std::string> problems;
    ForEach([&](const DbCostume& row) {
        const bool inApp = row.Category == CostumeCategoryType::InAppShop;
        // Costumes obtained in other ways are passed over, whatever their ShopId holds, as they
        // are sold by neither shop.
        if (!inApp && row.Category != CostumeCategoryType::InGameShop) return;
        // The category picks the table, so an id that exists only in the other shop is still a
        // problem.
        if (inApp ? !DbInAppShop::Have(row.ShopId) : !DbInGameShop::Have(row.ShopId)) {
            problems.push_back(RowName(row) + ": ShopId " + std::to_string(row.ShopId) + " is no product of " +
                               (inApp ? "DbInAppShop" : "DbInGameShop"));
        }
    });
    return problems;
}

DesignTable DbCostumeEntry() {
    // The optional form of the date rule lets "0" through, in step with kNoStartDate; if the
    // marker changes, both places must change.
    return RuledTable<DbCostume>({{"StartDate", OptionalStartDateText}});
}

}  // namespace Data
