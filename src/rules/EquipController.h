#pragma once

#include <cstdint>

#include "core/Singleton.h"
#include "data/ControllerField.h"
#include "data/Enums.h"
#include "rules/WalletParts.h"

namespace Data {
class DbProfile;
class DbUserAccessory;
class DbUserEquip;
class DbUserNecklace;
class DbUserPet;
class DbUserSkill;
class DbUserTitle;
class DbUserWeapon;
}  // namespace Data

namespace Controller {

// The hero's loadout and its only writer: weapon, accessory, five skill presets, pets, one
// necklace per grade, title, costumes and profile picture. A change that moves a stat asks the
// final stats to recompute exactly the stats it touched.
class EquipController final : public Utils::Singleton<EquipController>, public IEquippedPets {
public:
    static Data::DbUserEquip& Data();

    // The skill preset in use; its check flag is on after the player's choice, off after a run
    // start picked it.
    static inline Data::ControllerField<std::int32_t> curSkillPreset{0};

    void Init() { initialised_ = true; }
    bool IsInit() const { return initialised_; }

    void SetCurSkillPreset(std::int32_t preset);
    // The preset stored in the settings for this kind of run.
    void ChangeCurSkillPreset(Data::FieldType field, bool isBoss);

    bool IsEquipped(const Data::DbUserWeapon& weapon) const;
    bool IsEquipped(const Data::DbUserAccessory& accessory) const;
    bool IsEquipped(const Data::DbUserPet& pet) const;
    bool IsEquipped(const Data::DbUserNecklace& necklace) const;
    // Weapon, accessory, skill (in that preset) or pet; another type throws std::invalid_argument.
    bool IsEquipped(Data::EquipmentType type, std::int32_t id, std::int32_t presetIdx) const;
    bool IsEquipped(const Data::DbUserTitle& title) const;
    bool IsEquipped(Data::CostumePositionType position, std::int32_t costume) const;
    bool IsEquipped(const Data::DbUserSkill& skill, std::int32_t presetIdx) const;
    // In any slot of any preset.
    bool IsEquipped(const Data::DbUserSkill& skill) const;
    bool IsEquipped(const Data::DbProfile& profile) const;
    bool IsNecklaceEquipped(std::int32_t id) const;

    // Weapon or accessory id; NotDefinedEquipmentException for another type.
    std::int32_t GetEquipped(Data::EquipmentType type) const;
    std::int32_t GetEquippedNecklace(Data::GradeType grade) const;
    bool ASkillEquipped(std::int32_t slot) const;
    bool APetEquipped() const;

    // Equips the strongest owned weapon or accessory (the first of equal ones) and returns its id.
    std::int32_t EquipRecommendation(Data::EquipmentType type);
    void Equip(Data::EquipmentType type, std::int32_t id);
    // Toggles the worn title.
    void Equip(const Data::DbUserTitle& title);
    void Equip(const Data::DbProfile& profile);
    void EquipCostume(Data::CostumePositionType position, std::int32_t costume);

    void ChangeSkillEquip(std::int32_t slot, std::int32_t id, std::int32_t presetIdx);
    void RemoveSkillEquip(const Data::DbUserSkill& skill, std::int32_t presetIdx);
    void EquipNecklace(const Data::DbUserNecklace& necklace);
    void RemoveNecklaceEquip(const Data::DbUserNecklace& necklace);
    void ChangePetEquip(std::int32_t slot, std::int32_t id);
    void RemovePetEquip(const Data::DbUserPet& pet);

    std::int64_t GetPetHpBonus() const override;

private:
    void ApplyPetOption(std::int32_t pet);

    bool initialised_ = false;
};

}  // namespace Controller
