#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/DbModel.h"
#include "data/IDbEquipment.h"
#include "data/RowRules.h"

namespace Data {

// The pets. They have a grade but no full grade.
class DbPet : public DbModel<DbPet>, public IDbEquipment {
public:
    std::int32_t NameId = 0;
    GradeType Grade{};
    std::int32_t EquipAttack = 0;  // pet attack bonus while equipped
    std::int32_t EquipHp = 0;      // pet health bonus while equipped
    std::int32_t EquipGrowthAttack = 0;
    std::int32_t EquipGrowthHp = 0;
    std::int32_t Awakening = 0;          // the DbPetAwakening row
    std::int32_t AwakeningMaterial = 0;  // the DbPetAwakeningMaterial row
    std::string Resource;                // template and sprite name
    std::int32_t BibleHpBonus = 0;       // percent added to the companion unit's health while equipped
    std::int32_t PrevId = 0;
    std::int32_t NextId = 0;
    std::int32_t BattleAttack = 0;  // attack in the pet battle arena

    // The pets of each grade, in table order; built when the table loads.
    static inline std::map<GradeType, std::vector<DbPet*>> GradeToPets;

    void Load() override;

    std::int32_t GetBattleAttack() const { return BattleAttack; }

    EquipmentType GetEquipmentType() const override { return EquipmentType::Pet; }
    std::int32_t GetId() const override { return Id; }
    std::int32_t GetNameId() const override { return NameId; }
    GradeType GetGrade() const override { return Grade; }
    // Throws NotDefinedValueException.
    FullGradeType GetFullGrade() const override;
    std::int32_t GetEquipStat() const override { return EquipAttack; }
    StatType GetEquipStatType() const override { return StatType::PetAttackBonus; }
    std::int32_t GetEquipGrowthStat() const override { return EquipGrowthAttack; }
    StatType GetOwnStatType() const override { return StatType::PetHpBonus; }
    std::int32_t GetOwnStat() const override { return EquipHp; }
    std::int32_t GetOwnGrowthStat() const override { return EquipGrowthHp; }
    std::string GetResource() const override { return Resource; }
    std::int32_t GetCount() const override { return Count(); }
    std::int32_t GetPrev() const override { return PrevId; }
    std::int32_t GetNext() const override { return NextId; }
    const IDbAwakeningMaterial* GetAwakeningMaterial() const override;
    const IDbEquipmentAwakening* GetAwakening() const override;
    // Throws std::logic_error: pets have no owned-bonus text.
    std::string GetOwnDescription(std::int32_t level, bool isIncreasing) const override;

    static std::vector<RowProblem> CheckRows(const RowList<DbPet>& rows);
    static const platform::nrbf::RowBinding<DbPet>& Binding();
};

}  // namespace Data
