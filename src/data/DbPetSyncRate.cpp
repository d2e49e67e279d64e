#include "data/DbPetSyncRate.h"

#include "data/DbRowIndex.h"
#include "data/DesignRules.h"
#include "engine/Random.h"

namespace Data {

const platform::nrbf::RowBinding<DbPetSyncRate>& DbPetSyncRate::Binding() {
    static const platform::nrbf::RowBinding<DbPetSyncRate> binding{
        "DbPetSyncRate",
        "PetSyncRate",
        {{"Id", &DbPetSyncRate::Id}, {"Grade", &DbPetSyncRate::Grade}, {"SyncRate", &DbPetSyncRate::SyncRate}}};
    return binding;
}

void DbPetSyncRate::Load() {
    DbModel::Load();
    GradeToRate = GroupByGrade<DbPetSyncRate>();
}

std::optional<GradeType> DbPetSyncRate::GetGradeToRate(GradeType minGrade, GradeType maxGrade) {
    const auto low = static_cast<std::int32_t>(minGrade);
    const auto high = static_cast<std::int32_t>(maxGrade) + 1;
    std::vector<std::int32_t> rates;
    std::int32_t total = 0;
    ForEach([&](const DbPetSyncRate& row) {
        rates.push_back(row.SyncRate);
        const auto grade = static_cast<std::int32_t>(row.Grade);
        if (grade >= low && grade <= high) total += row.SyncRate;
    });
    const std::int32_t r = total > 0 ? engine::Random::Shared().Range(0, total) : 0;
    std::int32_t sum = 0;
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(rates.size()); ++i) {
        if (i > high) return std::nullopt;
        if (i < low) continue;
        sum += rates[static_cast<std::size_t>(i)];
        if (r < sum) return static_cast<GradeType>(i);
    }
    return std::nullopt;
}

// The draw takes a row's position for its grade.
std::vector<RowProblem> DbPetSyncRate::CheckRows(const RowList<DbPetSyncRate>& rows) {
    std::vector<RowProblem> problems;
    const auto grades = Utils::EnumMembers<GradeType>();
    for (std::size_t i = 0; i < rows.size() || i < grades.size(); ++i) {
        if (i >= rows.size()) {
            problems.push_back({kWholeTable, "Grade", "no row for " + std::string(grades[i].name) + " at position " + std::to_string(i)});
        } else if (i >= grades.size() || rows[i]->Grade != grades[i].value) {
            problems.push_back({i, "Grade", "the row at position " + std::to_string(i) + " must be of grade " +
                                                (i < grades.size() ? std::string(grades[i].name) : "none")});
        } else if (rows[i]->SyncRate < 0) {
            problems.push_back({i, "SyncRate", "is below 0"});
        }
    }
    return problems;
}

DesignTable DbPetSyncRateEntry() {
    return RuledTable<DbPetSyncRate>();
}

}  // namespace Data
