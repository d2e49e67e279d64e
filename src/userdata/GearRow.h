#pragma once

#include <cstdint>

#include "data/Enums.h"
#include "userdata/EquipmentHooks.h"
#include "userdata/EquipmentRow.h"
#include "userdata/RulesHooks.h"
#include "userdata/StatRules.h"

namespace Data {

// How weapons and accessories differ: the stats and quests their growth, merge and awakening touch.
struct GearKind {
    EquipmentType type;
    StatType equipStat;  // applied while the item is worn
    StatType ownStat;
    QuestType growthQuest;
    QuestType firstItemGrowthQuest;  // counted too when the item with id 1 grows
    QuestType mergeQuest;
    QuestType awakeningQuest;  // set to the kind's total of awakening levels
};

// Weapons and accessories: merged five into one of the next item, spent into the wisdom
// exchange, and owned from their first copy on. T gives kKind.
template <class T, class Design>
class GearRow : public EquipmentRow<T, Design> {
public:
    static constexpr std::int32_t kMaxAwakening = 7;

    // The last full grade has no item above it.
    bool CanMerge(std::int32_t mergeCount) const override {
        return this->Meta->GetFullGrade() != FullGradeType::Mythic5 && this->HasCopiesToMerge(mergeCount) &&
               this->MergeTarget();
    }

    // Callers ask CanMerge first; too few copies change nothing.
    void MergeIt(std::int32_t count) override {
        if (this->MergeCopies(count)) CallHook(EquipmentRules().doQuests, T::kKind.mergeQuest, count);
    }

    void AddToWisdom(std::int32_t count) override { this->Add(this->Count, -count); }

    // Callers check IsMaxGrowth and take the stones first.
    void GrowthIt() override {
        this->Add(this->Growth, 1);
        if (AskHook(EquipmentRules().isEquipped, false, T::kKind.type, this->Id())) {
            StatRules().Call(&IStatRules::Apply, T::kKind.equipStat);
        }
        StatRules().Call(&IStatRules::Apply, T::kKind.ownStat);
        CallHook(EquipmentRules().doQuests, T::kKind.growthQuest, 1);
        if (this->Id() == 1) CallHook(EquipmentRules().doQuests, T::kKind.firstItemGrowthQuest, 1);
    }

    // Callers check CanAwakening and take the stones first.
    void AwakeningIt() override {
        this->SpendAwakening();
        StatRules().Call(&IStatRules::Apply, this->Meta->GetAwakening()->GetOption(this->Awakening.Value()));
        CallHook(EquipmentRules().setQuest, T::kKind.awakeningQuest, T::TotalAwakening());
    }

protected:
    using EquipmentRow<T, Design>::EquipmentRow;

    void OnTableSet() override {
        this->WatchFirstCopy([this] {
            GrowthIt();
            CallHook(EquipmentRules().checkHaveAll, T::kKind.type);
        });
    }
};

}  // namespace Data
