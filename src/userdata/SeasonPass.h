#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "data/Enums.h"
#include "platform/time/DateTime.h"
#include "userdata/DbUserSeasonPass.h"
#include "userdata/SaveField.h"

namespace Data {

// The saved season of the season pass.
struct SeasonPass {
    std::int32_t currentId = 0;
    std::int64_t point = 0;
    std::optional<std::vector<std::int32_t>> rewarded;
    std::optional<std::map<QuestType, std::int32_t>> quest;
    // When the season quests were last zeroed, so that a reload on the same day does not zero
    // them again; saves from before it read the zero date.
    platform::DateTime questResetDate;

    // The quest map's entries are fields of their own, copied by Set and ToRow themselves.
    static constexpr auto Keys() {
        return std::tuple{SaveField{"currentId", &SeasonPass::currentId, &DbUserSeasonPass::CurrentId},
                          SaveField{"point", &SeasonPass::point, &DbUserSeasonPass::Point},
                          SaveField{"rewarded", &SeasonPass::rewarded, &DbUserSeasonPass::Rewarded},
                          SaveKey{"quest", &SeasonPass::quest},
                          SaveField{"questResetDate", &SeasonPass::questResetDate, &DbUserSeasonPass::QuestResetDate}};
    }

    // What a save from before the season pass reads: no season, nothing claimed.
    static SeasonPass Empty();

    void Set(const DbUserSeasonPass& row);
    std::unique_ptr<DbUserSeasonPass> ToRow() const;
    friend bool operator==(const SeasonPass&, const SeasonPass&) = default;
};

}  // namespace Data
