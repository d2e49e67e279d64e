#pragma once

// The grade odds of summons per summon level, in millionths: weapons and accessories share the
// grade table, skills and necklaces have their own.

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "data/DbModel.h"
#include "data/IDbSummonProbability.h"
#include "data/RowRules.h"

namespace Data {

// Every row of odds adds up to this, so a draw from 0 to one less always finds a grade.
inline constexpr std::int64_t kPerMillion = 1'000'000;

// A finding when the chances are negative or do not add up to a million.
std::vector<RowProblem> CheckPerMillion(std::size_t row, const std::vector<std::int32_t>& chances,
                                        const std::string& column);

template <class T>
class GradeOdds : public DbModel<T>, public IDbSummonProbability {
public:
    std::int32_t Normal = 0;
    std::int32_t Magic = 0;
    std::int32_t Rare = 0;
    std::int32_t Unique = 0;
    std::int32_t Heroic = 0;
    std::int32_t Legendary = 0;
    std::int32_t Mythic = 0;

    std::int32_t GetPr(std::int32_t idx) const override {
        const std::array chances{Normal, Magic, Rare, Unique, Heroic, Legendary, Mythic};
        return idx >= 0 && idx < static_cast<std::int32_t>(chances.size()) ? chances[static_cast<std::size_t>(idx)] : 0;
    }

    // A row per summon level from 1, each a full million.
    static std::vector<RowProblem> CheckRows(const RowList<T>& rows) {
        std::vector<RowProblem> problems = ConsecutiveIds(rows, 1);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const T& row = *rows[i];
            Append(
                problems,
                CheckPerMillion(i, {row.Normal, row.Magic, row.Rare, row.Unique, row.Heroic, row.Legendary, row.Mythic},
                                "Mythic"));
        }
        return problems;
    }

    static platform::nrbf::RowBinding<T> MakeBinding(std::string className, std::string assetName) {
        return {std::move(className),
                std::move(assetName),
                {{"Id", &T::Id},
                 {"Normal", &T::Normal},
                 {"Magic", &T::Magic},
                 {"Rare", &T::Rare},
                 {"Unique", &T::Unique},
                 {"Heroic", &T::Heroic},
                 {"Legendary", &T::Legendary},
                 {"Mythic", &T::Mythic}}};
    }
};

// Weapon and accessory summons.
class DbSummonGradeProbability : public GradeOdds<DbSummonGradeProbability> {
public:
    using GradeOdds::GetPr;
    // The chance of the grade that starts at this full grade; 0 for any later step.
    std::int32_t GetPr(FullGradeType grade) const;

    static const platform::nrbf::RowBinding<DbSummonGradeProbability>& Binding();
};

class DbSummonSkillProbability : public GradeOdds<DbSummonSkillProbability> {
public:
    using GradeOdds::GetPr;
    std::int32_t GetPr(GradeType grade) const { return GetPr(static_cast<std::int32_t>(grade)); }

    // A grade that can be drawn must have skills to draw from.
    static std::vector<std::string> CheckLinks();
    static const platform::nrbf::RowBinding<DbSummonSkillProbability>& Binding();
};

class DbSummonNecklaceProbability : public GradeOdds<DbSummonNecklaceProbability> {
public:
    using GradeOdds::GetPr;
    std::int32_t GetPr(GradeType grade) const { return GetPr(static_cast<std::int32_t>(grade)); }

    static const platform::nrbf::RowBinding<DbSummonNecklaceProbability>& Binding();
};

}  // namespace Data
