#pragma once

#include <cstdint>

#include "data/DbField.h"
#include "data/DbTitle.h"
#include "data/DbUserModel.h"

namespace Data {

// One title of DbTitle: the level it was raised to (0 while not owned) and the count of its deed.
class DbUserTitle : public DbUserModel<DbUserTitle> {
public:
    // Only reaches the table operations.
    DbUserTitle() = default;
    // A saved title, before its values are loaded.
    explicit DbUserTitle(std::int32_t id) : DbUserModel(id) {}
    explicit DbUserTitle(const DbTitle& meta) : DbUserTitle(meta.Id, 0, 0) {}
    // From the save.
    DbUserTitle(std::int32_t id, std::int32_t level, std::int32_t doCount)
        : DbUserModel(id), Level(level, id, this), DoCount(doCount, id, this) {}

    // 0 = not owned, 1 = owned, up to the design row's MaxLevel.
    DbField<std::int32_t> Level{0, Id(), this};
    // Never above the last goal.
    DbField<std::int32_t> DoCount{0, Id(), this};

    const DbTitle* Meta() const { return DbTitle::Get(Id()); }
    // Not owned, and the first goal is met.
    bool CanHave() const;
    // Owned, below the top level, and the next goal is met.
    bool CanLevelUp() const;
    // Raises the level, then has the hero's stats re-apply the title's stat.
    void LevelUp();
    // Claims a title that CanHave: level 0 to 1.
    void GetTitle() { LevelUp(); }
    // The sort key of the title list: owned titles first by id, then the rest.
    std::int32_t GetOrder() const;

    // Adds the titles new to DbTitle and caps every level at the design's current MaxLevel. Saved
    // titles that DbTitle no longer has are left out of the table; their save records stay.
    Rows AdjustDataModification(Rows saved) override;

protected:
    Rows GetInitials() override;
};

}  // namespace Data
