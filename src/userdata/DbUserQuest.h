#pragma once

#include <cstdint>

#include "data/DbField.h"
#include "data/DbQuest.h"
#include "data/DbUserModel.h"

namespace Data {

// One daily, weekly or repeat quest of DbQuest: its progress and whether its reward was taken.
class DbUserQuest : public DbUserModel<DbUserQuest> {
public:
    // Only reaches the table operations.
    DbUserQuest() = default;
    // A saved quest, before its values and kind are loaded.
    explicit DbUserQuest(std::int32_t id) : DbUserModel(id) {}
    // A new quest: nothing counted, nothing taken.
    explicit DbUserQuest(const DbQuest& meta) : DbUserQuest(meta.Id, 0, false, meta.ToDo) {}
    // From the save; toDo comes from the design row.
    DbUserQuest(std::int32_t id, std::int32_t count, bool isRewarded, QuestType toDo)
        : DbUserModel(id), Count(count, id, this), IsRewarded(isRewarded, id, this), ToDo(toDo) {}

    DbField<std::int32_t> Count{0, Id(), this};
    // Taken in the current cycle.
    DbField<bool> IsRewarded{false, Id(), this};
    QuestType ToDo{};

    // None when the design table no longer has the quest.
    const DbQuest* Meta() const { return DbQuest::Get(Id()); }
    bool CanRewarded() const;

    // Appends a new row for every quest added to DbQuest since the save.
    Rows AdjustDataModification(Rows saved) override;

protected:
    Rows GetInitials() override;
};

}  // namespace Data
