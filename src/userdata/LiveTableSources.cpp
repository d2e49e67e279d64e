#include "userdata/LiveTableSources.h"

#include <algorithm>

#include "data/NotDefinedExceptions.h"
#include "userdata/DbUserAccessory.h"
#include "userdata/DbUserCurrency.h"
#include "userdata/DbUserPet.h"
#include "userdata/DbUserSkill.h"
#include "userdata/DbUserWeapon.h"
#include "userdata/LiveRow.h"

namespace Data {
namespace {

class LiveEquipmentTables final : public IUserEquipmentSource {
public:
    IDbUserEquipment* GetUserEquipment(EquipmentType type, std::int32_t id) const override {
        switch (type) {
            case EquipmentType::Weapon: return DbUserWeapon::Get(id);
            case EquipmentType::Accessory: return DbUserAccessory::Get(id);
            case EquipmentType::Skill: return DbUserSkill::Get(id);
            case EquipmentType::Pet: return DbUserPet::Get(id);
        }
        throw Exceptions::NotDefinedEquipmentException(type);
    }
};

class WalletCostumeList final : public ICostumeOwnership {
public:
    bool HaveCostume(std::int32_t costumeId) const override {
        const auto& owned = LiveRow<DbUserCurrency>("DbUserCurrency").Costumes.Value();
        return std::any_of(owned.begin(), owned.end(),
                           [costumeId](const auto& costume) { return costume->Value() == costumeId; });
    }
};

}  // namespace

const IUserEquipmentSource& LiveEquipment() {
    static const LiveEquipmentTables tables;
    return tables;
}

const ICostumeOwnership& WalletCostumes() {
    static const WalletCostumeList costumes;
    return costumes;
}

}  // namespace Data
