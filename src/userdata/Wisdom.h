/*
 * Describes the saved form of the wisdom row and ties each of its fields to a text key and a live
 * column.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <tuple>

#include "userdata/DbUserWisdom.h"
#include "userdata/SaveField.h"

namespace Data {

// The saved wisdom row.
struct Wisdom {
    std::int32_t level = 0;
    std::int64_t exp = 0;
    bool isFreeRewarded = false;
    bool isAdRewarded = false;

    // A renamed key no longer matches texts saved under the old one.
    static constexpr auto Keys() {
        return std::tuple{SaveField{"level", &Wisdom::level, &DbUserWisdom::Level},
                          SaveField{"exp", &Wisdom::exp, &DbUserWisdom::Exp},
                          SaveField{"isFreeRewarded", &Wisdom::isFreeRewarded, &DbUserWisdom::IsFreeRewarded},
                          SaveField{"isAdRewarded", &Wisdom::isAdRewarded, &DbUserWisdom::IsAdRewarded}};
    }

    // The new player's: level 1, the rest zero.
    static Wisdom Empty() {
        // The member defaults give level 0, so a plain Wisdom{} is not a new player's record.
        Wisdom wisdom;
        wisdom.level = 1;
        return wisdom;
    }

    void Set(const DbUserWisdom& row) { CopyFromRow(*this, row); }
    // The caller owns the returned row.
    std::unique_ptr<DbUserWisdom> ToRow() const { return RowFromRecord<DbUserWisdom>(*this); }

    friend bool operator==(const Wisdom&, const Wisdom&) = default;
};

}  // namespace Data
