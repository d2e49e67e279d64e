#include "data/DbPetGrowthMaterial.h"

#include "data/DbPetAwakening.h"
#include "data/DesignRules.h"
#include "data/ListItem.h"

namespace Data {

const platform::nrbf::RowBinding<DbPetGrowthMaterial>& DbPetGrowthMaterial::Binding() {
    static const platform::nrbf::RowBinding<DbPetGrowthMaterial> binding{
        "DbPetGrowthMaterial", "PetGrowthMaterial", {{"Id", &DbPetGrowthMaterial::Id}, {"Stones", &DbPetGrowthMaterial::Stones}}};
    return binding;
}

std::int32_t DbPetGrowthMaterial::Get(std::int32_t grade) const { return ItemAt(Stones, grade, "Stones"); }

// Pets grow one level at a time from 1, and pets of every grade grow.
std::vector<RowProblem> DbPetGrowthMaterial::CheckRows(const RowList<DbPetGrowthMaterial>& rows) {
    std::vector<RowProblem> problems = ConsecutiveIds(rows, 1);
    const std::size_t grades = Utils::EnumMembers<GradeType>().size();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        RequireEntries(problems, i, "Stones", rows[i]->Stones.size(), grades, "one per grade");
    }
    return problems;
}

// The pet awakenings load before this table, so their caps are checked here.
std::vector<std::string> DbPetGrowthMaterial::CheckLinks() { return CapsBeyondGrowth<DbPetAwakening, DbPetGrowthMaterial>(); }

DesignTable DbPetGrowthMaterialEntry() {
    return RuledTable<DbPetGrowthMaterial>();
}

}  // namespace Data
