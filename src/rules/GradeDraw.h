#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "data/Enums.h"

namespace Controller {

// The grades a summon walks, Normal upward.
inline constexpr std::array kSummonGrades{Data::GradeType::Normal, Data::GradeType::Magic,  Data::GradeType::Rare,
                                          Data::GradeType::Unique, Data::GradeType::Heroic, Data::GradeType::Legendary,
                                          Data::GradeType::Mythic};

// Chances of a summon are per million.
inline constexpr std::int32_t kSummonScale = 1'000'000;

// A draw from 0 to 999,999 walked over the per-million chances of the grades (by grade value);
// none when the chances add up to no more than the draw.
std::optional<Data::GradeType> DrawGrade(const std::array<std::int32_t, kSummonGrades.size()>& chances);

// An index from 0 below size, uniformly; size must be above 0.
std::size_t PickIndex(std::size_t size);

// One entry of a non-empty list, uniformly.
template <class T>
const T& PickOne(const std::vector<T>& entries) {
    return entries[PickIndex(entries.size())];
}

}  // namespace Controller
