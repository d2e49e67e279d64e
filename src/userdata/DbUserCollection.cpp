/*
 * Keeps track of which wisdom collections can be claimed and pays each reward once. A load
 * attaches the design rows first and judges afterwards, because judging reads the design row and
 * asks a checker about it. A claim is recorded before the hook for the red dots runs, so the hook
 * finds the row already claimed.
 */
#include "userdata/DbUserCollection.h"

#include <vector>

#include "data/DbRowIndex.h"
#include "data/DbSelector.h"
#include "data/ICollectionChecker.h"
#include "userdata/DesignRowCheck.h"
#include "userdata/RulesHooks.h"

namespace Data {
namespace {

// The id must be a key of DbWisdomCollection, since the row is dereferenced at once; both users
// pass that table's own keys.
std::unique_ptr<DbUserCollection> NewCollection(std::int32_t id) {
    return std::make_unique<DbUserCollection>(*DbWisdomCollection::Get(id));
}

}  // namespace

void DbUserCollection::Set(std::optional<Rows> saved) {
    SetUnjudged(std::move(saved));
    JudgeAll();
}

void DbUserCollection::SetUnjudged(std::optional<Rows> saved) {
    Init(std::move(saved));
    ForEach([](DbUserCollection& row) { row.meta_ = DbWisdomCollection::Get(row.Id()); });
}

void DbUserCollection::JudgeAll() {
    ForEach([](DbUserCollection& row) {
        if (row.IsRewarded.Value()) {
            row.CanRewarded = false;
        } else {
            row.CheckCanRewarded();
        }
    });
}

DbUserCollection::Rows DbUserCollection::AdjustDataModification(Rows saved) {
    return AddMissing(WithDesignRows<DbWisdomCollection>(std::move(saved)), KeysInOrder<DbWisdomCollection>(),
                      NewCollection);
}

DbUserCollection::Rows DbUserCollection::GetInitials() {
    return AddMissing({}, KeysInOrder<DbWisdomCollection>(), NewCollection);
}

bool DbUserCollection::CheckCanRewarded() {
    // Without a design row the test ends here, before a checker is looked up.
    CanRewarded = meta_ && DbSelector::GetCollectionChecker(meta_->EquipmentType)->IsCollectionDone(*meta_) &&
                  !IsRewarded.Value();
    return CanRewarded;
}

bool DbUserCollection::GetReward() {
    if (IsRewarded.Value()) return false;
    if (meta_) CallHook(Rules().wisdomAddExp, std::int64_t{meta_->RewardExp});
    IsRewarded.SetValue(true);
    CanRewarded = false;
    CallHook(Rules().collectionSetCanRewarded);
    return true;
}

}  // namespace Data
