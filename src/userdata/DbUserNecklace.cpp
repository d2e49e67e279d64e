/*
 * Works the upgrade cycle of one owned necklace. GetNextUpgrade derives the step from Growth,
 * Awakening and the cap, and both CanUpgrade and UpgradeIt branch on it, so check and action
 * agree. Each step takes its copies from Count before it raises Growth, Awakening or the next
 * necklace's copies. Material costs come from rows keyed by grade, while caps and awakening stats
 * come from the row with the necklace's own id.
 */
#include "userdata/DbUserNecklace.h"

#include <algorithm>

#include "data/DbNecklaceAwakeningMaterial.h"
#include "data/DbNecklaceGrowthMaterial.h"
#include "platform/bigint/BigInteger.h"
#include "userdata/CurrencyRules.h"
#include "userdata/ItemRules.h"
#include "userdata/OwnedChain.h"
#include "userdata/StatRules.h"

namespace Data {

namespace {

void ApplyStat(StatType stat) { StatRules().Call(&IStatRules::Apply, stat); }

}  // namespace

// Dereferenced untested: every necklace id needs a row in the awakening table.
const DbNecklaceAwakening& DbUserNecklace::AwakeningRow() const { return *DbNecklaceAwakening::Get(Id()); }

std::int32_t DbUserNecklace::Cap() const { return AwakeningRow().GetLevel(Awakening.Value()); }

DbUserNecklace* DbUserNecklace::MergeTarget() const { return Get(Id() + kNextGradeStep); }

// The cap is tested for equality, so Growth has to land exactly on it for the cycle to move on.
std::int32_t DbUserNecklace::GetNextUpgrade() const {
    if (Growth.Value() != Cap()) return kGrowth;
    return Awakening.Value() == kMaxAwakening ? kMerge : kAwakening;
}

// Growth is priced by the current awakening, awakening by the one to be reached: at awakening 2
// this reads Counts[2], while GetAwakeningNeedCount asks for level 3.
std::int32_t DbUserNecklace::GetGrowthNeedCount() const {
    return DbNecklaceGrowthMaterial::Get(Meta->Grade)->Counts.at(Awakening.Value());
}

std::int32_t DbUserNecklace::GetMergeNeedCount() const {
    return DbNecklaceGrowthMaterial::Get(Meta->Grade)->MergeCount;
}

std::int32_t DbUserNecklace::GetAwakeningNeedCount() const {
    return DbNecklaceAwakeningMaterial::Get(Meta->Grade)->GetEquipment(Awakening.Value() + 1);
}

std::int64_t DbUserNecklace::GetAwakeningStoneCount() const {
    return DbNecklaceAwakeningMaterial::Get(Meta->Grade)->GetStone(Awakening.Value() + 1);
}

bool DbUserNecklace::CanGrowth() const { return GetNextUpgrade() == kGrowth && Count.Value() >= GetGrowthNeedCount(); }

bool DbUserNecklace::CanMerge() const {
    // The Mythic test stands before GetMergeNeedCount, so no merge cost is looked up for the top
    // grade.
    return GetNextUpgrade() == kMerge && Meta->Grade != GradeType::Mythic && Count.Value() >= GetMergeNeedCount() &&
           MergeTarget();
}

bool DbUserNecklace::CanAwakening() const {
    // Leaving at the last awakening also keeps the cost lookups below from asking for level 8.
    if (!Have.Value() || Awakening.Value() == kMaxAwakening || Growth.Value() != Cap()) return false;
    if (Count.Value() < GetAwakeningNeedCount()) return false;
    const auto held = CurrencyRules().Call(&ICurrencyRules::StoneAmount, CurrencyType::AwakeningStone);
    return held >= GetAwakeningStoneCount();
}

bool DbUserNecklace::CanUpgrade() const {
    switch (GetNextUpgrade()) {
        case kGrowth: return CanGrowth();
        case kMerge: return CanMerge();
        default: return CanAwakening();
    }
}

bool DbUserNecklace::CanGrowthOrMerge() const {
    switch (GetNextUpgrade()) {
        case kGrowth: return CanGrowth();
        case kMerge: return CanMerge();
        default: return false;
    }
}

void DbUserNecklace::UpgradeIt() {
    switch (GetNextUpgrade()) {
        case kAwakening: AwakeningIt(); break;
        case kMerge: MergeIt(false); break;
        default: GrowthIt(false); break;
    }
    ItemRules().Call(&IItemRules::CheckNecklaceUpgrade);
}

void DbUserNecklace::GrowthIt(bool toMax) {
    const std::int32_t need = GetGrowthNeedCount();
    // Bounded by the copies and by the room under the cap: with need 3, 10 copies, growth 18 and
    // cap 20 it is min(3, 2) = 2, which costs 6 copies and leaves 4.
    const std::int32_t times = toMax ? std::min(Count.Value() / need, Cap() - Growth.Value()) : 1;
    Add(Count, -need * times);
    Add(Growth, times);
    // The equip stat matters only while the necklace is worn; the HP bonus is reapplied either
    // way.
    if (ItemRules().Call(&IItemRules::IsNecklaceEquipped, Id())) ApplyStat(Meta->EquipStat);
    ApplyStat(StatType::NecklaceHpBonus);
}

void DbUserNecklace::MergeIt(bool toMax) {
    if (!MergeTarget()) return;
    const std::int32_t need = GetMergeNeedCount();
    // With need 5 and 12 copies, a full merge makes 2 necklaces of the next grade and leaves 2
    // copies.
    const std::int32_t times = toMax ? Count.Value() / need : 1;
    Add(Count, -need * times);
    ItemRules().Call(&IItemRules::AddNecklace, Id() + kNextGradeStep, times);
}

void DbUserNecklace::AwakeningIt() {
    if (!CurrencyRules().Call(&ICurrencyRules::TryUse, CurrencyType::AwakeningStone,
                              platform::BigInteger(GetAwakeningStoneCount()))) {
        return;
    }
    // The copies go before Awakening rises, because the cost is read for Awakening + 1; in the
    // other order the following level's price would be taken. The stat below is then that of the
    // level just reached.
    Add(Count, -GetAwakeningNeedCount());
    Add(Awakening, 1);
    ApplyStat(AwakeningRow().GetOption(Awakening.Value()));
}

// For example, gains of attack 5, HP 3 and attack 7 at awakening 3 give attack (12, 0) and HP (3,
// 0). If the next awakening adds HP 4 and addIncreasing is set, HP becomes (3, 7).
DbUserNecklace::AwakeningStats DbUserNecklace::GetAwakeningStat(bool addIncreasing) const {
    const DbNecklaceAwakening& row = AwakeningRow();
    AwakeningStats stats;
    for (std::int32_t level = 1; level <= Awakening.Value(); ++level) {
        const StatType stat = row.GetOption(level);
        auto found =
            std::find_if(stats.begin(), stats.end(), [stat](const auto& entry) { return entry.first == stat; });
        if (found == stats.end()) found = stats.insert(stats.end(), {stat, {0, 0}});
        found->second.first += row.GetStat(level);
    }

    const bool hasNext = addIncreasing && Awakening.Value() < kMaxAwakening;
    const StatType nextStat = hasNext ? row.GetOption(Awakening.Value() + 1) : StatType::None;
    const std::int32_t nextAmount = hasNext ? row.GetStat(Awakening.Value() + 1) : 0;
    bool nextSummed = false;
    for (auto& [stat, values] : stats) {
        if (stat == nextStat) {
            values.second = values.first + nextAmount;
            nextSummed = true;
        }
    }
    // A stat that first appears with the next awakening has no entry to extend, so it is appended
    // with a current sum of 0.
    if (nextStat != StatType::None && !nextSummed) stats.push_back({nextStat, {0, nextAmount}});
    return stats;
}

// PrevHave and NextHave follow the PrevId and NextId links of the design rows.
DbUserNecklace* DbUserNecklace::PrevHave() const {
    return FindOwned(*this, [](const DbUserNecklace& row) { return row.Meta->PrevId; }, false);
}

DbUserNecklace* DbUserNecklace::NextHave(bool exceptLast) const {
    return FindOwned(*this, [](const DbUserNecklace& row) { return row.Meta->NextId; }, exceptLast);
}

DbUserNecklace* DbUserNecklace::Prev() const { return PrevInTable(*this); }

DbUserNecklace* DbUserNecklace::Next() const { return NextInTable(*this); }

// The first copy gives growth 1 without spending it.
void DbUserNecklace::OnTableSet() {
    WatchFirstCopy([this] {
        Add(Growth, 1);
        ApplyStat(StatType::NecklaceHpBonus);
    });
}

}  // namespace Data
