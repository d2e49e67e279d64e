/*
 * Answers what the hero wears and changes it, all on the one live DbUserEquip row that Data()
 * returns. Slot lists hold item ids, with kEmpty for a free slot; skills have one list per preset,
 * necklaces one slot per grade. A change that moves a stat writes the row first and then asks the
 * final stats to recompute, so the recompute can read the new loadout, and some changes also
 * report an equip quest. Titles, costumes, profiles and skills ask for no recompute here. The
 * preset in use lives apart from the row, in curSkillPreset.
 */
#include "rules/EquipController.h"

#include <optional>
#include <stdexcept>

#include "core/EnumNames.h"
#include "data/DbAccessory.h"
#include "data/DbNecklace.h"
#include "data/DbPet.h"
#include "data/DbPetAwakening.h"
#include "data/DbProfile.h"
#include "data/DbWeapon.h"
#include "data/NotDefinedExceptions.h"
#include "rules/DesignRow.h"
#include "rules/SettingController.h"
#include "userdata/DbUserAccessory.h"
#include "userdata/DbUserEquip.h"
#include "userdata/DbUserNecklace.h"
#include "userdata/DbUserPet.h"
#include "userdata/DbUserSetting.h"
#include "userdata/DbUserSkill.h"
#include "userdata/DbUserTitle.h"
#include "userdata/DbUserWeapon.h"
#include "userdata/LiveRow.h"

namespace Controller {
namespace {

using Data::DbFieldList;
using Data::DbUserEquip;
using Data::EquipmentType;
using Data::QuestType;
using Data::StatType;
using Slots = DbFieldList<std::int32_t>;

constexpr std::int32_t kEmpty = DbUserEquip::kEmptySlot;

bool Holds(const Slots& slots, std::int32_t id) {
    return slots.Have([id](std::int32_t slot) { return slot == id; });
}

// Index of the first slot holding the id, if any.
std::optional<int> SlotOf(const Slots& slots, std::int32_t id) {
    for (std::size_t i = 0; i < slots.Count(); ++i) {
        if (slots.Value()[i]->Value() == id) return static_cast<int>(i);
    }
    return std::nullopt;
}

// The live slot list of one preset, so a write through the reference changes the loadout itself.
// The index counts from 0 and must name an existing preset.
Slots& Preset(std::int32_t presetIdx) {
    return *EquipController::Data().Skills.at(static_cast<std::size_t>(presetIdx));
}

void Apply(StatType type) { WalletParts::Stats().Apply(type); }
void SetQuest(QuestType type) { WalletParts::Quests().SetQuest(type, 1); }

// The strongest owned item of a table: base + growth step x (Growth - 1); the first of equal wins.
template <class Row, class Value>
std::int32_t Strongest(Value value) {
    // Worth must beat 0 to count, so the result is 0 when nothing is owned or no owned item is
    // worth more than that.
    std::int32_t best = 0;
    std::int32_t bestId = 0;
    Row::ForEach([&](const Row& row) {
        if (!row.Have.Value() || !row.Meta) return;
        // Growth 1 is the bare base value, hence the minus one: base 100 with step 10 at Growth 3
        // is worth 100 + 10 x 2 = 120.
        const std::int32_t worth = value(*row.Meta, row.Growth.Value() - 1);
        if (worth > best) {
            best = worth;
            bestId = row.Id();
        }
    });
    return bestId;
}

}  // namespace

Data::DbUserEquip& EquipController::Data() { return Data::LiveRow<DbUserEquip>("DbUserEquip"); }

void EquipController::SetCurSkillPreset(std::int32_t preset) {
    // The flag is set before the value, so whatever reads the new value can already tell a
    // player's choice from a run start's.
    curSkillPreset.check = true;
    curSkillPreset.SetValue(preset);
}

void EquipController::ChangeCurSkillPreset(Data::FieldType field, bool isBoss) {
    using enum Data::FieldType;
    // The flag goes off even when no stored preset applies and the number in use stays.
    curSkillPreset.check = false;
    const Data::DbUserSetting& setting = SettingController::Data();
    const Data::DbField<std::int32_t>* stored = nullptr;
    switch (field) {
        case Stage:
        // Stage and promotion runs share two presets, one for boss fights and one for the rest;
        // the other fields ignore isBoss.
        case Promotion: stored = isBoss ? &setting.BossSkillPreset : &setting.NormalSkillPreset; break;
        case Awakening: stored = &setting.ASDungeonSkillPreset; break;
        case SkillGrowth: stored = &setting.SGSDungeonSkillPreset; break;
        case Pet: stored = &setting.PetDungeonSkillPreset; break;
        case WeaponGrowth: stored = &setting.WGSDungeonSkillPreset; break;
        case AccessoryGrowth: stored = &setting.AGSDungeonSkillPreset; break;
        case TrainingDungeon: stored = &setting.TrainingSkillPreset; break;
        case UnlimitedDungeon: stored = &setting.UnlimitedSkillPreset; break;
        case RaidDungeon: stored = &setting.GuildDungeonSkillPreset; break;
    }
    // A saved preset number past the presets (a damaged save) keeps the one in use.
    if (stored && stored->Value() >= 0 && static_cast<std::size_t>(stored->Value()) < Data().Skills.size()) {
        curSkillPreset.SetValue(stored->Value());
    }
}

bool EquipController::IsEquipped(const Data::DbUserWeapon& weapon) const {
    return Data().Weapon.Value() == weapon.Id();
}
bool EquipController::IsEquipped(const Data::DbUserAccessory& accessory) const {
    return Data().Accessory.Value() == accessory.Id();
}
bool EquipController::IsEquipped(const Data::DbUserPet& pet) const { return Holds(Data().Pets, pet.Id()); }
bool EquipController::IsEquipped(const Data::DbUserNecklace& necklace) const {
    return IsNecklaceEquipped(necklace.Id());
}
bool EquipController::IsNecklaceEquipped(std::int32_t id) const { return Holds(Data().Necklaces, id); }

bool EquipController::IsEquipped(EquipmentType type, std::int32_t id, std::int32_t presetIdx) const {
    switch (type) {
        case EquipmentType::Weapon: return Data().Weapon.Value() == id;
        case EquipmentType::Accessory: return Data().Accessory.Value() == id;
        case EquipmentType::Skill: return Holds(Preset(presetIdx), id);
        case EquipmentType::Pet: return Holds(Data().Pets, id);
    }
    throw std::invalid_argument(Utils::EnumToString(type) + " is not defined equipment type");
}

bool EquipController::IsEquipped(const Data::DbUserTitle& title) const { return Data().Title.Value() == title.Id(); }

bool EquipController::IsEquipped(Data::CostumePositionType position, std::int32_t costume) const {
    const DbUserEquip& equip = Data();
    // Any position other than Body is answered from the weapon costume.
    return (position == Data::CostumePositionType::Body ? equip.BodyCostume : equip.WeaponCostume).Value() == costume;
}

bool EquipController::IsEquipped(const Data::DbUserSkill& skill, std::int32_t presetIdx) const {
    return Holds(Preset(presetIdx), skill.Id());
}

bool EquipController::IsEquipped(const Data::DbUserSkill& skill) const {
    for (const auto& preset : Data().Skills) {
        if (Holds(*preset, skill.Id())) return true;
    }
    return false;
}

bool EquipController::IsEquipped(const Data::DbProfile& profile) const { return Data().Profile.Value() == profile.Id; }

std::int32_t EquipController::GetEquipped(EquipmentType type) const {
    switch (type) {
        case EquipmentType::Weapon: return Data().Weapon.Value();
        case EquipmentType::Accessory: return Data().Accessory.Value();
        default: throw Exceptions::NotDefinedEquipmentException(type);
    }
}

std::int32_t EquipController::GetEquippedNecklace(Data::GradeType grade) const {
    // The grade's numeric value is the slot index, the same mapping EquipNecklace writes with.
    return Data().Necklaces.Value().at(static_cast<std::size_t>(grade))->Value();
}

bool EquipController::ASkillEquipped(std::int32_t slot) const {
    for (const auto& preset : Data().Skills) {
        if (preset->Value().at(static_cast<std::size_t>(slot))->Value() != kEmpty) return true;
    }
    return false;
}

bool EquipController::APetEquipped() const {
    return Data().Pets.Have([](std::int32_t pet) { return pet != kEmpty; });
}

std::int32_t EquipController::EquipRecommendation(EquipmentType type) {
    std::int32_t id = 0;
    switch (type) {
        case EquipmentType::Weapon:
            id = Strongest<Data::DbUserWeapon>([](const Data::DbWeapon& meta, std::int32_t steps) {
                return meta.EquipAttack + meta.EquipGrowthAttack * steps;
            });
            // Counted on each request, before Equip, which returns early when the strongest item
            // is already worn.
            WalletParts::Quests().DoQuests(QuestType::EquipRecommendWeapon, 1);
            break;
        case EquipmentType::Accessory:
            id = Strongest<Data::DbUserAccessory>([](const Data::DbAccessory& meta, std::int32_t steps) {
                return meta.EquipHp + meta.EquipGrowthHp * steps;
            });
            WalletParts::Quests().DoQuests(QuestType::EquipRecommendAccessory, 1);
            break;
        default: throw Exceptions::NotDefinedEquipmentException(type);
    }
    Equip(type, id);
    return id;
}

void EquipController::Equip(EquipmentType type, std::int32_t id) {
    if (type != EquipmentType::Weapon && type != EquipmentType::Accessory) {
        throw Exceptions::NotDefinedEquipmentException(type);
    }
    // Choosing the worn item again changes nothing, so neither the stat recompute nor the quest
    // report runs.
    if (GetEquipped(type) == id) return;
    if (type == EquipmentType::Weapon) {
        Data().Weapon.SetValue(id);
        Apply(StatType::AttackBonus);
        SetQuest(QuestType::CheckWeaponEquip);
    } else {
        Data().Accessory.SetValue(id);
        Apply(StatType::HpBonus);
        SetQuest(QuestType::CheckAccessoryEquip);
    }
}

void EquipController::Equip(const Data::DbUserTitle& title) {
    Data().Title.SetValue(IsEquipped(title) ? 0 : title.Id());
}

void EquipController::Equip(const Data::DbProfile& profile) { Data().Profile.SetValue(profile.Id); }

void EquipController::EquipCostume(Data::CostumePositionType position, std::int32_t costume) {
    DbUserEquip& equip = Data();
    auto& worn = position == Data::CostumePositionType::Body ? equip.BodyCostume : equip.WeaponCostume;
    // Works as a toggle: with costume 7 worn, choosing 7 stores 0 and choosing 9 stores 9.
    worn.SetValue(worn.Value() == costume ? 0 : costume);
}

void EquipController::ChangeSkillEquip(std::int32_t slot, std::int32_t id, std::int32_t presetIdx) {
    Preset(presetIdx).SetValue(slot, id);
    // Emptying a slot is not an equip, so it reports no quest; slots 2 and up have none to report
    // either.
    if (id == kEmpty) return;
    if (slot == 0) SetQuest(QuestType::CheckSkill1Equip);
    if (slot == 1) SetQuest(QuestType::CheckSkill2Equip);
}

void EquipController::RemoveSkillEquip(const Data::DbUserSkill& skill, std::int32_t presetIdx) {
    // A skill that is not in this preset leaves it untouched; other presets that hold the skill
    // keep it.
    if (const auto slot = SlotOf(Preset(presetIdx), skill.Id())) ChangeSkillEquip(*slot, kEmpty, presetIdx);
}

void EquipController::EquipNecklace(const Data::DbUserNecklace& necklace) {
    Slots& slots = Data().Necklaces;
    const auto grade = static_cast<int>(necklace.Meta->Grade);
    // Read before the write below replaces it; the old id is needed to find which stat it had
    // raised.
    const std::int32_t previous = slots.Value().at(static_cast<std::size_t>(grade))->Value();
    slots.SetValue(grade, necklace.Id());
    // Old and new necklace may raise different stats, so both are recomputed; with the new one
    // alone, the stat of the old necklace would keep its bonus.
    if (previous != kEmpty) Apply(DesignRow<Data::DbNecklace>(previous).EquipStat);
    Apply(necklace.Meta->EquipStat);
}

void EquipController::RemoveNecklaceEquip(const Data::DbUserNecklace& necklace) {
    Data().Necklaces.SetValue(static_cast<int>(necklace.Meta->Grade), kEmpty);
    // The slot is emptied first so that the recompute no longer finds the necklace.
    Apply(necklace.Meta->EquipStat);
}

void EquipController::ChangePetEquip(std::int32_t slot, std::int32_t id) {
    Slots& pets = Data().Pets;
    const std::int32_t previous = pets.Value().at(static_cast<std::size_t>(slot))->Value();
    pets.SetValue(slot, id);
    // The two pet bonuses are recomputed on any change, since removing a pet moves them as much as
    // adding one.
    Apply(StatType::PetAttackBonus);
    Apply(StatType::PetHpBonus);
    // The options of the pet leaving and the pet arriving can name different stats, so each gets
    // its own recompute; a removal ends after the first.
    if (previous != kEmpty) ApplyPetOption(previous);
    if (id == kEmpty) return;
    ApplyPetOption(id);
    SetQuest(QuestType::CheckPetEquip);
}

void EquipController::RemovePetEquip(const Data::DbUserPet& pet) {
    if (const auto slot = SlotOf(Data().Pets, pet.Id())) ChangePetEquip(*slot, kEmpty);
}

std::int64_t EquipController::GetPetHpBonus() const {
    std::int64_t sum = 0;
    Data().Pets.ForEach([&sum](std::int32_t pet) {
        // Empty slots add nothing and must be skipped, because DesignRow throws for an id without
        // a row.
        if (pet != kEmpty) sum += DesignRow<Data::DbPet>(pet).BibleHpBonus;
    });
    return sum;
}

// Looks up which stat the pet's awakening option raises and recomputes that; the pet needs a
// DbPetAwakening row, or DesignRow throws.
void EquipController::ApplyPetOption(std::int32_t pet) { Apply(DesignRow<Data::DbPetAwakening>(pet).Option); }

}  // namespace Controller
