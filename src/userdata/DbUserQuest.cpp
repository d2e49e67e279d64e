/*
 * Builds the quest table by adding a zeroed row for each DbQuest entry that the player lacks, and
 * decides when a quest's reward can be taken.
 */
#include "userdata/DbUserQuest.h"

#include "data/DbRowIndex.h"

namespace Data {
namespace {

std::unique_ptr<DbUserQuest> NewQuest(std::int32_t id) { return std::make_unique<DbUserQuest>(*DbQuest::Get(id)); }

}  // namespace

bool DbUserQuest::CanRewarded() const {
    const DbQuest* meta = Meta();
    // Progress beyond the goal still qualifies; a quest without a design row never does.
    return meta && !IsRewarded.Value() && Count.Value() >= meta->Goal;
}

DbUserQuest::Rows DbUserQuest::AdjustDataModification(Rows saved) {
    return AddMissing(std::move(saved), KeysInOrder<DbQuest>(), NewQuest);
}

DbUserQuest::Rows DbUserQuest::GetInitials() { return AddMissing({}, KeysInOrder<DbQuest>(), NewQuest); }

}  // namespace Data
