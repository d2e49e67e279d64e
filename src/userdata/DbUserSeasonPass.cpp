/*
 * Moves the season pass through the calendar. HandleDayDiff compares the running season with the
 * recorded CurrentId and starts a season, ends one, or zeroes the quests once the day has changed
 * since QuestResetDate. The first two cases return early, so at most one of the three happens in a
 * call.
 */
#include "userdata/DbUserSeasonPass.h"

#include "core/Define.h"
#include "data/DbSeasonPass.h"
#include "data/DbSeasonPassQuest.h"
#include "userdata/CurrencyRules.h"
#include "userdata/EventWindow.h"
#include "userdata/ListInPlace.h"

namespace Data {

DbUserSeasonPass::DbUserSeasonPass(std::int32_t id, std::int32_t currentId, std::vector<std::int32_t> rewarded,
                                   std::int64_t point, const std::map<QuestType, std::int32_t>& quest,
                                   platform::DateTime questResetDate)
    : DbUserModel(id),
      CurrentId(currentId, id, this),
      Rewarded(std::move(rewarded), id, this),
      Point(point, id, this),
      QuestResetDate(questResetDate) {
    for (const auto& [type, value] : quest) AddQuest(type, value);
}

void DbUserSeasonPass::HandleDayDiff(platform::DateTime now, int dayDiff) {
    if (dayDiff == 0) return;
    const DbSeasonPass* season = FindRunning<DbSeasonPass>(now);
    if (season && season->Id != CurrentId.Value()) {
        CurrentId.SetValue(season->Id);
        InPlace(Rewarded).clear();
        InitQuest();
        Point.SetValue(0);
        // Starting a season counts as today's zeroing, so a later call on the same day keeps the
        // new progress.
        QuestResetDate = now;
        CurrencyRules().Call(&ICurrencyRules::SeasonPassInit);
        return;
    }
    if (!season && CurrentId.Value() != 0) {
        CurrentId.SetValue(0);
        InPlace(Rewarded).clear();
        Quest.clear();
        Point.SetValue(0);
        return;
    }
    // The day count runs from the last server write, so every save until the next one would
    // zero the quests again: measure the day from the last zeroing instead.
    if (dayDiff == kForcedSameDay || Define::GetDayDiff(QuestResetDate, now) <= 0) return;
    // Writes through the existing fields instead of replacing them; an entry at kPointTaken
    // returns to 0 as well, which opens it for the new day.
    for (auto& [type, progress] : Quest) progress->SetValue(0);
    QuestResetDate = now;
}

void DbUserSeasonPass::ForceHandleDayDiff(platform::DateTime now, int dayDiff) {
    // A kForcedSameDay count passes the zero check, so season changes are still handled, but stops
    // before the daily zeroing.
    HandleDayDiff(now, ForcedDayDiff(dayDiff));
}

void DbUserSeasonPass::InitQuest() {
    Quest.clear();
    DbSeasonPassQuest::ForEach([this](const DbSeasonPassQuest& row) { AddQuest(row.Id, 0); });
}

void DbUserSeasonPass::AddQuest(QuestType type, std::int32_t value) {
    // Replacing an entry destroys its earlier field, so a reference kept to that field dangles.
    Quest[type] = std::make_unique<DbField<std::int32_t>>(value, Id(), this);
}

}  // namespace Data
