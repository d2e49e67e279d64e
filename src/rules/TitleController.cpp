/*
 * Moves quest progress into the DoCount of the title rows. The constructor copies the quests'
 * initial counts in, DoQuests adds to a count and SetQuests replaces it. The latter two go through
 * ForCounting, which picks the rows and hands over their cap.
 */
#include "rules/TitleController.h"

#include <algorithm>
#include <limits>

#include "rules/DesignRow.h"
#include "rules/QuestController.h"
#include "userdata/DbUserTitle.h"

namespace Controller {

using Data::DbUserTitle;

namespace {

// The goal of the title's last level.
std::int32_t Cap(const Data::DbTitle& meta) {
    // Goal is indexed from 0, so a MaxLevel of 5 reads entry 4.
    return DesignEntry(meta, meta.Goal, "Goal", std::int64_t{meta.MaxLevel} - 1);
}

}  // namespace

TitleController::TitleController() {
    DbUserTitle::ForEach([](DbUserTitle& row) {
        const Data::DbTitle* meta = row.Meta();
        if (!meta) return;
        const std::int32_t now = QuestController::I().GetInitQuestCount(meta->ToDo);
        // A count of zero or less leaves stored progress alone, and an equal one causes no write.
        if (now > 0 && now != row.DoCount.Value()) row.DoCount.SetValue(now);
    });
}

void TitleController::ForCounting(Data::QuestType type, const std::function<void(DbUserTitle&, std::int32_t)>& count) {
    DbUserTitle::ForEach([&](DbUserTitle& row) {
        const Data::DbTitle* meta = row.Meta();
        if (!meta || meta->ToDo != type || row.Level.Value() >= meta->MaxLevel) return;
        count(row, Cap(*meta));
    });
}

void TitleController::DoQuests(Data::QuestType type, std::int32_t add) {
    ForCounting(type, [add](DbUserTitle& row, std::int32_t cap) {
        // Summed wide: a count near the 32-bit top must not wrap below the cap.
        const std::int64_t sum = std::int64_t{row.DoCount.Value()} + add;
        // With a cap of 100, 95 plus 10 is stored as 100.
        row.DoCount.SetValue(static_cast<std::int32_t>(std::min<std::int64_t>(sum, cap)));
    });
}

void TitleController::SetQuests(Data::QuestType type, std::int32_t count) {
    ForCounting(type, [count](DbUserTitle& row, std::int32_t cap) { row.DoCount.SetValue(std::min(count, cap)); });
}

}  // namespace Controller
