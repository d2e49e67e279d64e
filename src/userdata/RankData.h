#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "userdata/SaveRecord.h"

namespace Data {

// The player's ranking row as last written or read: packed maxima and the row's key.
struct RankData {
    std::int32_t maxPower = 0;
    std::int32_t maxStage = 0;
    std::int32_t maxTrain = 0;
    std::optional<std::string> inDate;

    static constexpr auto Keys() {
        return std::tuple{SaveKey{"maxPower", &RankData::maxPower}, SaveKey{"maxStage", &RankData::maxStage},
                          SaveKey{"maxTrain", &RankData::maxTrain}, SaveKey{"inDate", &RankData::inDate}};
    }
    friend bool operator==(const RankData&, const RankData&) = default;
};

}  // namespace Data
