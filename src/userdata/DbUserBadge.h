#pragma once

#include "data/DbField.h"
#include "data/DbFieldList.h"
#include "data/DbUserModel.h"
#include "userdata/MemoryOnlyRows.h"

namespace Data {

// The red-dot flags, in memory only: the badge rules fill them at their creation and keep them
// current. Every flag starts off and every list empty.
class DbUserBadge : public DbUserModel<DbUserBadge> {
public:
    DbUserBadge() = default;

    // One per gold stat, in DbGoldStat order: it can be raised now.
    DbFieldList<bool> Stats{{}, Id(), this};
    DbField<bool> LevelPoint{false, Id(), this};
    DbField<bool> LevelUp{false, Id(), this};
    DbField<bool> Dungeon{false, Id(), this};
    DbField<bool> Promotion{false, Id(), this};
    // One per quest: its reward can be taken.
    DbFieldList<bool> Quests{{}, Id(), this};
    DbField<bool> Summon{false, Id(), this};
    // Index id - 1: newly obtained and not yet looked at.
    DbFieldList<bool> Weapons{{}, Id(), this};
    DbFieldList<bool> Accessories{{}, Id(), this};
    // Index id - 1: the relic is held.
    DbFieldList<bool> Relics{{}, Id(), this};
    DbFieldList<bool> Skills{{}, Id(), this};
    DbField<bool> Necklace{false, Id(), this};
    DbField<bool> NecklaceGrowth{false, Id(), this};
    DbField<bool> InGameShop{false, Id(), this};
    DbField<bool> Title{false, Id(), this};
    DbField<bool> Book{false, Id(), this};
    DbField<bool> Attend{false, Id(), this};

    // Never saved, so never given rows to keep.
    Rows AdjustDataModification(Rows) override { RefuseSavedRows(); }

protected:
    Rows GetInitials() override { return OneRow(); }
};

}  // namespace Data
