#pragma once

#include <cstdint>

#include "data/DbField.h"
#include "data/DbGuideQuest.h"
#include "data/DbMainQuest.h"
#include "data/DbUserModel.h"

namespace Data {

// Where the player stands in the main-quest chain: the current main or guide quest, its count
// and how many times the chain has been run through.
class DbUserMainQuest : public DbUserModel<DbUserMainQuest> {
public:
    static constexpr std::int32_t kNoGuideEffect = -1;

    // The new player starts on the first guide quest.
    DbUserMainQuest() : DbUserMainQuest(0, DbGuideQuest::kFirstId, true, 0, 0) {}
    DbUserMainQuest(std::int32_t id, std::int32_t questId, bool isOnGuide, std::int32_t doCount,
                    std::int32_t loopCount)
        : DbUserModel(id),
          QuestId(questId, id, this),
          IsOnGuide(isOnGuide, id, this),
          DoCount(doCount, id, this),
          LoopCount(loopCount, id, this) {}

    // A DbGuideQuest id while IsOnGuide, else a DbMainQuest id.
    DbField<std::int32_t> QuestId;
    DbField<bool> IsOnGuide;
    DbField<std::int32_t> DoCount;
    DbField<std::int32_t> LoopCount;

    // None when the table lacks QuestId.
    const DbGuideQuest* GuideMeta() const { return DbGuideQuest::Get(QuestId.Value()); }
    const DbMainQuest* MainMeta() const { return DbMainQuest::Get(QuestId.Value()); }

    // These need the design row of the current quest and throw std::runtime_error without it.
    // A main quest's goal grows by IncreasingGoal with every loop.
    std::int32_t Goal() const;
    QuestType ToDo() const;
    bool CanRewarded() const { return DoCount.Value() >= Goal(); }
    std::int32_t GuideEffect() const;

    Rows AdjustDataModification(Rows saved) override { return saved; }

protected:
    Rows GetInitials() override { return OneRow(); }

private:
    const DbGuideQuest& Guide() const;
    const DbMainQuest& Main() const;
};

}  // namespace Data
