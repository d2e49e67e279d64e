#include "data/DbGrowthMaterial.h"

#include "core/EnumNames.h"
#include "data/DbItemAwakenings.h"
#include "data/ListItem.h"

namespace Data {

const platform::nrbf::RowBinding<DbGrowthMaterial>& DbGrowthMaterial::Binding() {
    static const platform::nrbf::RowBinding<DbGrowthMaterial> binding{
        "DbGrowthMaterial", "GrowthMaterial", {{"Id", &DbGrowthMaterial::Id}, {"Stones", &DbGrowthMaterial::Stones}}};
    return binding;
}

std::int64_t DbGrowthMaterial::Get(FullGradeType grade) const {
    return ItemAt(Stones, static_cast<std::int64_t>(grade), "Stones");
}

// Items grow one level at a time from 1, and every full grade grows.
std::vector<RowProblem> DbGrowthMaterial::CheckRows(const RowList<DbGrowthMaterial>& rows) {
    std::vector<RowProblem> problems = ConsecutiveIds(rows, 1);
    const std::size_t grades = Utils::EnumMembers<FullGradeType>().size();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i]->Stones.size() != grades) {
            problems.push_back({i, "Stones",
                                "has " + std::to_string(rows[i]->Stones.size()) +
                                    " entries; it needs one per full grade (" + std::to_string(grades) + ")"});
        }
    }
    return problems;
}

// The accessory awakenings load before this table, so their caps are checked here.
std::vector<std::string> DbGrowthMaterial::CheckLinks() { return CapsBeyondGrowth<DbAccessoryAwakening, DbGrowthMaterial>(); }

DesignTable DbGrowthMaterialEntry() {
    return RuledTable<DbGrowthMaterial>();
}

}  // namespace Data
