#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "userdata/SaveRecord.h"

namespace Data {

class DbUserAttend;

// The saved attendance calendar: the month and its rewarded days.
struct Attend {
    std::int32_t currentMonth = 0;
    std::optional<std::vector<std::int32_t>> rewarded;

    static constexpr auto Keys() {
        return std::tuple{SaveKey{"currentMonth", &Attend::currentMonth}, SaveKey{"rewarded", &Attend::rewarded}};
    }

    void Set(const DbUserAttend& row);
    std::unique_ptr<DbUserAttend> ToRow() const;
    friend bool operator==(const Attend&, const Attend&) = default;
};

}  // namespace Data
