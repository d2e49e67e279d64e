/*
 * Raises a pet's growth and awakening and passes the change on: stats are reapplied only while the
 * pet is equipped, quests are told in either case. GrowthIt takes no stones itself;
 * GetGrowthStoneCount only gives the price.
 */
#include "userdata/DbUserPet.h"

#include <stdexcept>

#include "core/SaveTrigger.h"
#include "data/DbPetAwakening.h"
#include "data/DbPetGrowthMaterial.h"
#include "userdata/ItemRules.h"
#include "userdata/OwnedChain.h"
#include "userdata/QuestRules.h"
#include "userdata/StatRules.h"

namespace Data {

bool DbUserPet::IsEquipped() const { return ItemRules().Call(&IItemRules::IsEquipped, EquipmentType::Pet, Id()); }

void DbUserPet::AddToWisdom(std::int32_t) { throw std::logic_error("Pet can not be added to the wisdom."); }

// The limit is the current awakening's cap, or the growth table's count when awakening is left
// out.
bool DbUserPet::IsMaxGrowth(bool checkAwakening) const {
    return Growth.Value() == (checkAwakening ? AwakeningCap() : DbPetGrowthMaterial::Count());
}

std::int64_t DbUserPet::GetGrowthStoneCount() const {
    // Priced by the level to be reached: at growth 4 this reads row 5, which must exist.
    return DbModel<DbPetGrowthMaterial>::Get(Growth.Value() + 1)->Get(static_cast<std::int32_t>(Meta->Grade));
}

void DbUserPet::GrowthIt() {
    Add(Growth, 1);
    if (IsEquipped()) {
        StatRules().Call(&IStatRules::Apply, StatType::PetAttackBonus);
        StatRules().Call(&IStatRules::Apply, StatType::PetHpBonus);
    }
    QuestRules().Call(&IQuestRules::DoQuests, QuestType::PetGrowth, 1);
    SaveTrigger().Call(&ISaveTrigger::ForceSave, FORCESAVE::GROWTH);
}

// The awakening stat comes from the awakening row keyed by the pet's own id.
void DbUserPet::AwakeningIt() {
    SpendAwakening();
    if (IsEquipped()) StatRules().Call(&IStatRules::Apply, DbPetAwakening::Get(Id())->GetOption(Awakening.Value()));
    // This quest is given the total over the pets' awakenings, not a step of 1 as in GrowthIt.
    QuestRules().Call(&IQuestRules::SetQuest, QuestType::CheckPetAwakening, TotalAwakening());
}

DbUserPet* DbUserPet::Next() const { return NextInTable(*this); }

DbUserPet* DbUserPet::Prev() const { return PrevInTable(*this); }

}  // namespace Data
