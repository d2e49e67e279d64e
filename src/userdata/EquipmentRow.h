#pragma once

#include <cstdint>

#include "data/DbGrowthMaterial.h"
#include "userdata/ICollectionData.h"
#include "userdata/IDbUserEquipment.h"
#include "userdata/OwnedChain.h"
#include "userdata/OwnedRow.h"

namespace Data {

// The owned-item contract as weapons, accessories, skills and pets share it. T gives
// kMaxAwakening and the operations in which the kinds differ.
template <class T, class Design>
class EquipmentRow : public OwnedRow<T, Design>, public IDbUserEquipment, public ICollectionData {
public:
    std::int32_t GetId() const override { return this->Id(); }
    std::int32_t GetCount() const override { return this->Count.Value(); }
    std::int32_t GetAwakening() const override { return this->Awakening.Value(); }
    std::int32_t GetGrowth() const override { return this->Growth.Value(); }
    bool GetHave() const override { return this->Have.Value(); }
    DbUserModelBase& GetModel() override { return *this; }
    DbField<std::int32_t>& GetCountModel() override { return this->Count; }
    const IDbEquipment* GetMeta() const override { return this->Meta; }
    std::int32_t GetCollectionValue() const override { return this->Awakening.Value(); }

    IDbUserEquipment* NextHave(bool exceptLast) const override {
        return FindOwned(Self(), [](const T& row) { return row.Meta->GetNext(); }, exceptLast);
    }
    IDbUserEquipment* PrevHave() const override {
        return FindOwned(Self(), [](const T& row) { return row.Meta->GetPrev(); }, false);
    }

    bool IsMaxGrowth(bool checkAwakening) const override {
        return this->Growth.Value() == (checkAwakening ? AwakeningCap() : DbGrowthMaterial::Count());
    }
    std::int64_t GetGrowthStoneCount() const override {
        return DbGrowthMaterial::Get(this->Growth.Value() + 1)->Get(this->Meta->GetFullGrade());
    }

    bool IsMaxAwakening() const override { return this->Awakening.Value() == T::kMaxAwakening; }
    // The awakening stones are the screen's to check and take.
    bool CanAwakening() const override {
        return this->Have.Value() && this->Awakening.Value() != T::kMaxAwakening &&
               this->Count.Value() >= GetAwakeningEquipCount();
    }
    std::int64_t GetAwakeningStoneCount() const override {
        return this->Meta->GetAwakeningMaterial()->GetStone(this->Awakening.Value() + 1);
    }
    std::int32_t GetAwakeningEquipCount() const override {
        return this->Meta->GetAwakeningMaterial()->GetEquipment(this->Awakening.Value() + 1);
    }

    // The sum of Awakening over the table, which the awakening quests are set to.
    static std::int32_t TotalAwakening() {
        std::int32_t total = 0;
        T::ForEach([&total](const T& row) { total += row.Awakening.Value(); });
        return total;
    }

protected:
    static constexpr std::int32_t kCopiesPerMerge = 5;

    using OwnedRow<T, Design>::OwnedRow;

    // The growth cap that the current awakening allows.
    std::int32_t AwakeningCap() const { return this->Meta->GetAwakening()->GetLevel(this->Awakening.Value()); }

    // Merges always go to the item whose id is one above; none there means no merge.
    T* MergeTarget() const { return T::Get(this->Id() + 1); }

    bool HasCopiesToMerge(std::int32_t count) const { return this->Count.Value() >= count * kCopiesPerMerge; }

    // Turns 5 x count copies into count copies of the merge target; false, and nothing spent,
    // when the copies are too few or there is no target.
    bool MergeCopies(std::int32_t count) {
        T* target = MergeTarget();
        if (!target || !HasCopiesToMerge(count)) return false;
        this->Add(this->Count, -count * kCopiesPerMerge);
        this->Add(target->Count, count);
        return true;
    }

    // Pays the copies of the level being reached, read before the level changes, then raises it.
    void SpendAwakening() {
        this->Add(this->Count, -GetAwakeningEquipCount());
        this->Add(this->Awakening, 1);
    }

private:
    const T& Self() const { return static_cast<const T&>(*this); }
};

}  // namespace Data
