#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/IDayDiffChecker.h"
#include "data/DbField.h"
#include "data/DbUserModel.h"
#include "data/Enums.h"

namespace Data {

// The current season of the season pass: the reward rows claimed, the points and the season
// quests.
class DbUserSeasonPass : public DbUserModel<DbUserSeasonPass>, public Utils::IDayDiffChecker {
public:
    // A quest entry whose points were taken.
    static constexpr std::int32_t kPointTaken = -1;

    using Quests = std::map<QuestType, std::unique_ptr<DbField<std::int32_t>>>;

    DbUserSeasonPass() = default;
    // From the save; each quest value gets a new observable field.
    DbUserSeasonPass(std::int32_t id, std::int32_t currentId, std::vector<std::int32_t> rewarded, std::int64_t point,
                     const std::map<QuestType, std::int32_t>& quest, platform::DateTime questResetDate);

    // The current season's id; 0 when no season runs.
    DbField<std::int32_t> CurrentId{0, Id(), this};
    // Ids of the reward rows claimed, ascending; claims append in place.
    DbField<std::vector<std::int32_t>> Rewarded{{}, Id(), this};
    DbField<std::int64_t> Point{0, Id(), this};
    // One entry per season quest while a season is recorded: its progress, or kPointTaken.
    Quests Quest;
    // The server time the season quests were last filled or zeroed; saved with the row, so that
    // they are zeroed once per calendar day however many saves follow.
    platform::DateTime QuestResetDate;

    Rows AdjustDataModification(Rows saved) override { return saved; }

    // Takes up a new season, ends a finished one, or zeroes the season quests on a new day.
    // A day count of 0 does nothing.
    void HandleDayDiff(platform::DateTime now, int dayDiff) override;
    // The same, also on the day of the last save (without zeroing the quests); used at login.
    void ForceHandleDayDiff(platform::DateTime now, int dayDiff);

    // One entry at 0 for each DbSeasonPassQuest row, in place of every entry.
    void InitQuest();
    // A new field for one quest's entry, in place of the one it had; announces nothing.
    void AddQuest(QuestType type, std::int32_t value);

protected:
    Rows GetInitials() override { return OneRow(); }
};

}  // namespace Data
