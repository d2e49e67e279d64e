#pragma once

// Indexes that some design tables build over their rows when they load.

#include <map>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/Enums.h"

namespace Data {

// The table's rows by grade, each list in table order.
template <class T>
std::map<GradeType, std::vector<T*>> GroupByGrade() {
    std::map<GradeType, std::vector<T*>> groups;
    T::ForEach([&](T& row) { groups[row.Grade].push_back(&row); });
    return groups;
}

// The table's keys in table order.
template <class T>
auto KeysInOrder() {
    std::vector<std::remove_cvref_t<decltype(std::declval<T&>().Id)>> keys;
    T::ForEach([&](T& row) { keys.push_back(row.Id); });
    return keys;
}

}  // namespace Data
