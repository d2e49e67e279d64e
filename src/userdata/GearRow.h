#pragma once

#include <cstdint>

#include "data/Enums.h"
#include "userdata/EquipmentRow.h"
#include "userdata/ItemRules.h"
#include "userdata/QuestRules.h"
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
        if (this->MergeCopies(count)) QuestRules().Call(&IQuestRules::DoQuests, T::kKind.mergeQuest, count);
    }

    void AddToWisdom(std::int32_t count) override { this->Add(this->Count, -count); }

    // Callers check IsMaxGrowth and take the stones first.
    void GrowthIt() override {
        this->Add(this->Growth, 1);
        if (ItemRules().Call(&IItemRules::IsEquipped, T::kKind.type, this->Id())) {
            StatRules().Call(&IStatRules::Apply, T::kKind.equipStat);
        }
        StatRules().Call(&IStatRules::Apply, T::kKind.ownStat);
        QuestRules().Call(&IQuestRules::DoQuests, T::kKind.growthQuest, 1);
        if (this->Id() == 1) QuestRules().Call(&IQuestRules::DoQuests, T::kKind.firstItemGrowthQuest, 1);
    }

    // Callers check CanAwakening and take the stones first.
    void AwakeningIt() override {
        this->SpendAwakening();
        StatRules().Call(&IStatRules::Apply, this->Meta->GetAwakening()->GetOption(this->Awakening.Value()));
        QuestRules().Call(&IQuestRules::SetQuest, T::kKind.awakeningQuest, T::TotalAwakening());
    }

protected:
    using EquipmentRow<T, Design>::EquipmentRow;

    void OnTableSet() override {
        this->WatchFirstCopy([this] {
            GrowthIt();
            ItemRules().Call(&IItemRules::CheckHaveAll, T::kKind.type);
        });
    }
};

}  // namespace Data
