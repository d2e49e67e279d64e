/*
 * Decides which pet comes out of a synthesis: first a grade drawn by weight, then one of that
 * grade's first two pets. The grade draw treats a row's position as its grade, which CheckRows
 * enforces. The pet is taken from DbPet::GradeToPets, so the pets must be loaded before a draw or
 * CheckLinks.
 */
#include "data/DbPetSyncRate.h"

#include <algorithm>

#include "data/DbPet.h"
#include "data/DbRowIndex.h"
#include "data/DesignRules.h"
#include "engine/Random.h"

namespace Data {
namespace {

// A roll of 0 to 99 takes the second pet from 50 on.
constexpr int kRollRange = 100;
constexpr int kSecondPetFrom = 50;

}  // namespace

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
    // One grade above the better pet can be drawn. For the top grade this points past the last
    // row, and the loop below simply ends there.
    const auto high = static_cast<std::int32_t>(maxGrade) + 1;
    std::vector<std::int32_t> rates;
    std::int32_t total = 0;
    ForEach([&](const DbPetSyncRate& row) {
        rates.push_back(row.SyncRate);
        const auto grade = static_cast<std::int32_t>(row.Grade);
        // The total goes by the Grade column but the loop below by position; they agree only while
        // the rows stand in grade order.
        if (grade >= low && grade <= high) total += row.SyncRate;
    });
    const std::int32_t r = total > 0 ? engine::Random::Shared().Range(0, total) : 0;
    std::int32_t sum = 0;
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(rates.size()); ++i) {
        if (i > high) return std::nullopt;
        if (i < low) continue;
        sum += rates[static_cast<std::size_t>(i)];
        // With grades 0 and 1 and rates 70, 25, 5, the total is 100; a roll of 72 passes the sum
        // 70 and stops at 95, giving grade 1. A total of 0 leaves r and sum at 0, so nothing is
        // drawn.
        if (r < sum) return static_cast<GradeType>(i);
    }
    return std::nullopt;
}

const DbPet* DbPetSyncRate::GetSyntheticPet(GradeType g0, GradeType g1) {
    // Puts the grades in order, as GetGradeToRate expects, so callers may pass them either way
    // round.
    const auto [low, high] = std::minmax(g0, g1);
    const GradeType grade = GetGradeToRate(low, high).value_or(low);
    const auto found = DbPet::GradeToPets.find(grade);
    if (found == DbPet::GradeToPets.end() || found->second.empty()) return nullptr;
    const std::size_t pick = engine::Random::Shared().Range(0, kRollRange) < kSecondPetFrom ? 0 : 1;
    // The clamp turns a pick of 1 into 0 when the grade has a single pet.
    return found->second[std::min(pick, found->second.size() - 1)];
}

// The draw takes a row's position for its grade.
std::vector<RowProblem> DbPetSyncRate::CheckRows(const RowList<DbPetSyncRate>& rows) {
    std::vector<RowProblem> problems;
    const auto grades = Utils::EnumMembers<GradeType>();
    // Runs to the longer of the two lists, so both missing and surplus rows are reported.
    for (std::size_t i = 0; i < rows.size() || i < grades.size(); ++i) {
        if (i >= rows.size()) {
            problems.push_back({kWholeTable, "Grade",
                                "no row for " + std::string(grades[i].name) + " at position " + std::to_string(i)});
        } else if (i >= grades.size() || rows[i]->Grade != grades[i].value) {
            problems.push_back({i, "Grade",
                                "the row at position " + std::to_string(i) + " must be of grade " +
                                    (i < grades.size() ? std::string(grades[i].name) : "none")});
        } else if (rows[i]->SyncRate < 0) {
            problems.push_back({i, "SyncRate", "is below 0"});
        }
    }
    return problems;
}

std::vector<std::string> DbPetSyncRate::CheckLinks() {
    std::vector<std::string> problems;
    ForEach([&](const DbPetSyncRate& row) {
        // A weight of 0 adds nothing to the running sum, so the weighted draw cannot stop on that
        // grade.
        if (row.SyncRate <= 0) return;
        const auto found = DbPet::GradeToPets.find(row.Grade);
        if (found == DbPet::GradeToPets.end() || found->second.size() < 2) {
            problems.push_back(RowName(row) + ": synthesis can make " + Utils::EnumToString(row.Grade) +
                               " pets, and fewer than two pets have that grade");
        }
    });
    return problems;
}

DesignTable DbPetSyncRateEntry() { return RuledTable<DbPetSyncRate>(); }

}  // namespace Data
