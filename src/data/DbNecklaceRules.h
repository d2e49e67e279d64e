#pragma once

// Data checks of the necklace tables that read the necklaces and their awakenings.

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "data/DbNecklace.h"
#include "data/DbNecklaceAwakening.h"
#include "data/DesignRules.h"

namespace Data {

// A row of the grade-keyed table T for every grade that a necklace has.
template <class T>
std::vector<std::string> MissingNecklaceGrades() {
    std::set<GradeType> grades;
    DbNecklace::ForEach([&](const DbNecklace& necklace) { grades.insert(necklace.Grade); });
    std::vector<std::string> problems;
    for (GradeType grade : grades) {
        if (!T::Have(grade)) problems.push_back("no row for the necklace grade " + Utils::EnumToString(grade));
    }
    return problems;
}

// The stat table T has a row for every growth level from 1 to the highest cap of any awakening,
// with a column for every necklace's index into it.
template <class T>
std::vector<std::string> NecklaceStatGaps(std::int32_t DbNecklace::*column, const std::string& columnName) {
    std::vector<std::string> problems;
    std::int32_t maxLevel = 0;
    DbNecklaceAwakening::ForEach([&](const DbNecklaceAwakening& awakening) {
        for (std::int32_t cap : awakening.Levels) maxLevel = std::max(maxLevel, cap);
    });
    for (std::int32_t level = 1; level <= maxLevel; ++level) {
        if (!T::Have(level)) problems.push_back("no row for growth level " + std::to_string(level));
    }
    DbNecklace::ForEach([&](const DbNecklace& necklace) {
        const T* shortRow = T::Get([&](const T& row) { return necklace.*column >= static_cast<std::int32_t>(row.Stats.size()); });
        if (shortRow) {
            problems.push_back(RowName(*shortRow) + ": no column " + std::to_string(necklace.*column) + " for the " +
                               columnName + " of " + RowName(necklace));
        }
    });
    return problems;
}

}  // namespace Data
