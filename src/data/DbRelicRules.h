#pragma once

#include <string>
#include <vector>

#include "data/DbRelic.h"
#include "data/DesignRules.h"

namespace Data {

// Every row of T has one entry of its per-relic list for each relic, in id order.
template <class T>
std::vector<std::string> RelicListGaps(std::vector<std::int32_t> T::*list, const std::string& listName) {
    std::vector<std::string> problems;
    const auto relics = static_cast<std::size_t>(DbRelic::Count());
    T::ForEach([&](const T& row) {
        if ((row.*list).size() != relics) {
            problems.push_back(RowName(row) + ": " + listName + " has " + std::to_string((row.*list).size()) +
                               " entries; it needs one per relic (" + std::to_string(relics) + ")");
        }
    });
    return problems;
}

}  // namespace Data
