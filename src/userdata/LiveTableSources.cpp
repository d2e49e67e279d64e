/*
 * Answers questions about owned equipment, costumes and remaining purchases by reading the live
 * user tables at the time of each call. Three stateless classes implement the interfaces, and the
 * accessor functions at the end hand out one shared instance of each. Costumes and purchase
 * counters both come from the single DbUserCurrency row, so those queries throw when that row does
 * not exist. The purchase counts also use the costume list, to close offers for a costume already
 * owned.
 */
#include "userdata/LiveTableSources.h"

#include <algorithm>

#include "data/DbDropEventShop.h"
#include "data/IDbShop.h"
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
        // Reached only by a type outside the four cases, so an unsupported kind fails loudly
        // instead of looking like an item that is not there.
        throw Exceptions::NotDefinedEquipmentException(type);
    }
};

class WalletCostumeList final : public ICostumeOwnership {
public:
    bool HaveCostume(std::int32_t costumeId) const override {
        const auto& owned = LiveRow<DbUserCurrency>("DbUserCurrency").Costumes.Value();
        // The list holds pointers to elements that wrap the id, hence the arrow and then Value().
        return std::any_of(owned.begin(), owned.end(),
                           [costumeId](const auto& costume) { return costume->Value() == costumeId; });
    }
};

class WalletBuyCountList final : public IBuyCounts {
public:
    int CanBuyCount(const IDbShop& shop) const override {
        // Here 1 means that buying is possible, not that one purchase is left. The test comes
        // first, so an unlimited offer returns 1 even when its costume is owned.
        if (IsUnlimited(shop.GetRenewalInterval(), shop.GetBuyLimit())) return 1;
        const std::vector<DbReward>& rewards = shop.GetRewards();
        // Only the first reward decides whether this is a costume offer; a costume further down
        // the list does not close it.
        if (!rewards.empty() && rewards.front().currencyType == CurrencyType::Costume &&
            WalletCostumes().HaveCostume(rewards.front().id)) {
            return 0;
        }
        return Left(shop.GetId(), shop.GetBuyLimit());
    }
    int CanBuyCount(const DbDropEventShop& shop) const override {
        if (IsUnlimited(shop.RenewalInterval, shop.BuyLimit)) return 1;
        return Left(shop.Id, shop.BuyLimit);
    }

private:
    // Either sign is enough: an infinite renewal interval whatever the limit, or a limit of -1
    // whatever the interval.
    static bool IsUnlimited(RenewalType renewal, std::int32_t buyLimit) {
        return renewal == RenewalType::Infinite || buyLimit == -1;
    }
    // The limit less the purchases counted in this period; the whole limit when none is counted.
    static int Left(std::int32_t itemId, std::int32_t buyLimit) {
        // Both kinds of shop are looked up in this one list by id alone. With a limit of 5 and a
        // counter at 2 the result is 3; with no counter it is 5.
        const auto& counters = LiveRow<DbUserCurrency>("DbUserCurrency").Buy.Value();
        const auto counter = std::find_if(counters.begin(), counters.end(),
                                          [itemId](const auto& element) { return element->Value()->ItemId == itemId; });
        return counter == counters.end() ? buyLimit : buyLimit - (*counter)->Value()->BuyCnt;
    }
};

}  // namespace

// The instance is built on the first call and lives until the program ends, so callers may keep
// the reference. It holds no rows and needs no refresh when a table changes.
const IUserEquipmentSource& LiveEquipment() {
    static const LiveEquipmentTables tables;
    return tables;
}

const ICostumeOwnership& WalletCostumes() {
    static const WalletCostumeList costumes;
    return costumes;
}

const IBuyCounts& WalletBuyCounts() {
    static const WalletBuyCountList counts;
    return counts;
}

}  // namespace Data
