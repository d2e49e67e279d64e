/*
 * Ties a saved relic to its live row through one field table, used for the JSON, the copy and the
 * new row. The count is a BigInteger, so it is not bound to 32 bits as the level is.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <tuple>

#include "platform/bigint/BigInteger.h"
#include "userdata/DbUserRelic.h"
#include "userdata/SaveField.h"

namespace Data {

// One saved relic: copies held and level.
struct Relic {
    std::int32_t id = 0;
    platform::BigInteger count;
    std::int32_t level = 0;

    static constexpr auto Keys() {
        return std::tuple{SaveKey{"id", &Relic::id}, SaveField{"count", &Relic::count, &DbUserRelic::Count},
                          SaveField{"level", &Relic::level, &DbUserRelic::Level}};
    }
    void Set(const DbUserRelic& row) { CopyFromRow(*this, row); }
    std::unique_ptr<DbUserRelic> ToRow() const { return RowFromRecord<DbUserRelic>(*this); }
    friend bool operator==(const Relic&, const Relic&) = default;
};

}  // namespace Data
