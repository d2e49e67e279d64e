#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "data/DbWisdomCollection.h"
#include "data/Enums.h"
#include "data/IDbSummonProbability.h"
#include "data/WeightedPick.h"
#include "engine/Random.h"

// What the weapon, accessory, skill and pet controllers share over their owned-item tables.
namespace Controller::OwnedItems {

inline constexpr std::int32_t kGradeCount = 7;
inline constexpr std::int32_t kPerMillion = 1'000'000;

// Every design item has a row that was owned at least once.
template <class Row, class Design>
bool HaveAll() {
    std::int32_t owned = 0;
    Row::ForEach([&owned](const Row& row) { owned += row.Have.Value() ? 1 : 0; });
    return owned == Design::Count();
}

// Adds copies in one write, which runs the row's first-copy step when it is new.
template <class Row>
void Add(std::int32_t id, std::int32_t count) {
    Row* row = Row::Get(id);
    if (!row) throw std::out_of_range("no owned-item row " + std::to_string(id) + " to add copies to");
    row->Count.SetValue(row->Count.Value() + count);
}

// False when an item of the collection's grade is awakened less than the collection asks.
template <class Row>
bool IsCollectionDone(const Data::DbWisdomCollection& collection) {
    return !Row::HaveAny([&collection](const Row& row) {
        return row.Meta && row.Meta->Grade == collection.Grade && row.Awakening.Value() < collection.Awakening;
    });
}

template <class Row>
bool AnyAwakened() {
    return Row::HaveAny([](const Row& row) { return row.Awakening.Value() > 0; });
}

// One draw from 0 to 999,999 against per-million weights, walked by running sums; the table
// checks at load make every row add up to a million, so falling off the end is a broken table.
template <class Weights, class Weight>
std::size_t DrawIndex(const Weights& weights, Weight weight, const char* what) {
    const int drawn = engine::Random::Shared().Range(0, kPerMillion);
    if (const auto index = Data::PickByRunningSum(weights, drawn, weight)) return *index;
    throw std::logic_error(std::string(what) + " odds do not cover the draw " + std::to_string(drawn));
}

// The grade of one summon draw.
inline Data::GradeType DrawGrade(const Data::IDbSummonProbability& odds) {
    static constexpr std::array<std::int32_t, kGradeCount> kGrades{0, 1, 2, 3, 4, 5, 6};
    return static_cast<Data::GradeType>(DrawIndex(
        kGrades, [&odds](std::int32_t g) { return odds.GetPr(g); }, "grade"));
}

}  // namespace Controller::OwnedItems
