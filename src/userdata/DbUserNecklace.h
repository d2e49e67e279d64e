#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "data/DbNecklace.h"
#include "data/DbNecklaceAwakening.h"
#include "data/Enums.h"
#include "userdata/OwnedRow.h"

namespace Data {

// The player's necklaces. Their cycle runs grow with copies up to the cap of the current
// awakening, awaken with copies and awakening stones, and after the last awakening merge copies
// into the necklace of the next grade. Unlike the other owned items, awakening pays its own stones.
class DbUserNecklace final : public OwnedRow<DbUserNecklace, DbNecklace> {
public:
    // The next step of the cycle.
    static constexpr std::int32_t kGrowth = 0;
    static constexpr std::int32_t kAwakening = 1;
    static constexpr std::int32_t kMerge = -1;
    static constexpr std::int32_t kMaxAwakening = 7;
    // The necklace of the next grade is always the one whose id is this much higher.
    static constexpr std::int32_t kNextGradeStep = 5;

    // Per stat: the sum of the awakenings reached and, for the stat the next awakening raises,
    // that sum with the next gain (else 0); in order of first appearance.
    using AwakeningStats = std::vector<std::pair<StatType, std::pair<std::int32_t, std::int32_t>>>;

    DbUserNecklace() = default;
    DbUserNecklace(std::int32_t id, std::int32_t count, std::int32_t awakening, std::int32_t growth)
        : OwnedRow(id, count, awakening, growth) {}

    std::int32_t GetNextUpgrade() const;
    bool CanGrowth() const;
    bool CanAwakening() const;
    bool CanMerge() const;
    // The check of the next step.
    bool CanUpgrade() const;
    // The check of the next step when it is growth or merge; false for awakening.
    bool CanGrowthOrMerge() const;

    // Performs the next step once, unchecked (callers ask CanUpgrade), then refreshes the red dots.
    void UpgradeIt();
    // The copies are not tested here.
    void GrowthIt(bool toMax);
    // The copies are not tested here; no necklace of the next grade means no merge.
    void MergeIt(bool toMax);
    // Takes its awakening stones first; without them nothing happens.
    void AwakeningIt();

    std::int32_t GetGrowthNeedCount() const;
    std::int32_t GetMergeNeedCount() const;
    std::int32_t GetAwakeningNeedCount() const;
    std::int64_t GetAwakeningStoneCount() const;

    AwakeningStats GetAwakeningStat(bool addIncreasing) const;

    DbUserNecklace* PrevHave() const;
    DbUserNecklace* NextHave(bool exceptLast) const;
    // Neighbours in table order.
    DbUserNecklace* Prev() const;
    DbUserNecklace* Next() const;

protected:
    void OnTableSet() override;

private:
    const DbNecklaceAwakening& AwakeningRow() const;
    // The growth cap of the current awakening.
    std::int32_t Cap() const;
    DbUserNecklace* MergeTarget() const;
};

}  // namespace Data
