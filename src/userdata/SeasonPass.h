#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "data/Enums.h"
#include "platform/time/DateTime.h"
#include "userdata/SaveRecord.h"

namespace Data {

class DbUserSeasonPass;

// The saved season of the season pass.
struct SeasonPass {
    std::int32_t currentId = 0;
    std::int64_t point = 0;
    std::optional<std::vector<std::int32_t>> rewarded;
    std::optional<std::map<QuestType, std::int32_t>> quest;
    // When the season quests were last zeroed, so that a reload on the same day does not zero
    // them again; saves from before it read the zero date.
    platform::DateTime questResetDate;

    static constexpr auto Keys() {
        return std::tuple{SaveKey{"currentId", &SeasonPass::currentId}, SaveKey{"point", &SeasonPass::point},
                          SaveKey{"rewarded", &SeasonPass::rewarded}, SaveKey{"quest", &SeasonPass::quest},
                          SaveKey{"questResetDate", &SeasonPass::questResetDate}};
    }

    // What a save from before the season pass reads: no season, nothing claimed.
    static SeasonPass Empty();

    void Set(const DbUserSeasonPass& row);
    std::unique_ptr<DbUserSeasonPass> ToRow() const;
    friend bool operator==(const SeasonPass&, const SeasonPass&) = default;
};

}  // namespace Data
