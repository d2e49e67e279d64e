/*
 * Decides when a title can be claimed or raised, applies the raise, and orders the title list. The
 * current level doubles as the index of the next goal, so claiming and levelling share GoalAt and
 * LevelUp. Loading trims the rows to the current design before the levels are capped.
 */
#include "userdata/DbUserTitle.h"

#include <algorithm>

#include "data/DbRowIndex.h"
#include "userdata/DesignRowCheck.h"
#include "userdata/StatRules.h"

namespace Data {
namespace {

std::unique_ptr<DbUserTitle> NewTitle(std::int32_t id) { return std::make_unique<DbUserTitle>(*DbTitle::Get(id)); }

// The goal of that level, or none when the design row has no such goal.
const std::int32_t* GoalAt(const DbTitle& meta, std::int32_t level) {
    if (level < 0 || static_cast<std::size_t>(level) >= meta.Goal.size()) return nullptr;
    return &meta.Goal[static_cast<std::size_t>(level)];
}

bool IsOwned(const DbUserTitle& title) { return title.Level.Value() > 0; }

}  // namespace

bool DbUserTitle::CanHave() const {
    const DbTitle* meta = Meta();
    if (!meta || Level.Value() != 0) return false;
    const std::int32_t* goal = GoalAt(*meta, 0);
    return goal && DoCount.Value() >= *goal;
}

bool DbUserTitle::CanLevelUp() const {
    const DbTitle* meta = Meta();
    if (!meta || Level.Value() == 0 || Level.Value() >= meta->MaxLevel) return false;
    // Level 2 reads Goal[2], the count needed for level 3.
    const std::int32_t* goal = GoalAt(*meta, Level.Value());
    return goal && DoCount.Value() >= *goal;
}

// Checks no goal or cap itself; callers test CanHave or CanLevelUp first.
void DbUserTitle::LevelUp() {
    Level.SetValue(Level.Value() + 1);
    if (const DbTitle* meta = Meta()) StatRules().Call(&IStatRules::Apply, meta->Option);
}

// The key is the number of titles that go before this one, found by scanning the table. If only 1
// and 3 of three titles are owned, they get 0 and 1, and title 2 gets 2. For a title not owned, a
// lower id that is not owned either counts only once it can be claimed.
std::int32_t DbUserTitle::GetOrder() const {
    const std::int32_t id = Id();
    const bool owned = IsOwned(*this);
    std::int32_t order = 0;
    ForEach([&](const DbUserTitle& other) {
        const bool before = owned ? other.Id() < id && IsOwned(other)
                                  : (other.Id() >= id && IsOwned(other)) ||
                                        (other.Id() < id && (IsOwned(other) || other.CanHave()));
        if (before) ++order;
    });
    return order;
}

DbUserTitle::Rows DbUserTitle::AdjustDataModification(Rows saved) {
    Rows rows = AddMissing(WithDesignRows<DbTitle>(std::move(saved)), KeysInOrder<DbTitle>(), NewTitle);
    for (auto& row : rows) {
        // Meta() is used unchecked, which relies on WithDesignRows having run first. A saved level
        // 7 under a MaxLevel of 5 becomes 5.
        row->Level.SetValue(std::min(row->Level.Value(), row->Meta()->MaxLevel));
    }
    return rows;
}

DbUserTitle::Rows DbUserTitle::GetInitials() { return AddMissing({}, KeysInOrder<DbTitle>(), NewTitle); }

}  // namespace Data
