/*
 * Copies the main-quest place from its live row and builds a row with id 0 from it, passing the
 * values by position.
 */
#include "userdata/MainQuest.h"

#include "userdata/DbUserMainQuest.h"

namespace Data {

void MainQuest::Set(const DbUserMainQuest& row) {
    questId = row.QuestId.Value();
    isOnGuide = row.IsOnGuide.Value();
    doCount = row.DoCount.Value();
    loopCount = row.LoopCount.Value();
}

std::unique_ptr<DbUserMainQuest> MainQuest::ToRow() const {
    return std::make_unique<DbUserMainQuest>(0, questId, isOnGuide, doCount, loopCount);
}

}  // namespace Data
