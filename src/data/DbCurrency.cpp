#include "data/DbCurrency.h"

#include <optional>
#include <stdexcept>
#include <type_traits>

#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "data/DbAccessory.h"
#include "data/DbCostume.h"
#include "data/DbNecklace.h"
#include "data/DbPet.h"
#include "data/DbSkill.h"
#include "data/DbWeapon.h"
#include "data/RowRules.h"

namespace Data {
namespace {

// The row of item `id`; a reward line naming no row is a fault of the data.
template <class T>
const T& ItemRow(std::int32_t id) {
    const T* row = T::Get(id);
    if (!row) throw std::out_of_range(T::Binding().Schema().className + " has no row " + std::to_string(id));
    return *row;
}

// What pick takes from the row of item `id` when type is an owned item kind; none otherwise.
template <class Pick>
auto FromItemRow(CurrencyType type, std::int32_t id, Pick pick)
    -> std::optional<std::invoke_result_t<Pick, const DbWeapon&>> {
    switch (type) {
        case CurrencyType::Weapon: return pick(ItemRow<DbWeapon>(id));
        case CurrencyType::Accessory: return pick(ItemRow<DbAccessory>(id));
        case CurrencyType::Skill: return pick(ItemRow<DbSkill>(id));
        case CurrencyType::Pet: return pick(ItemRow<DbPet>(id));
        case CurrencyType::Necklace: return pick(ItemRow<DbNecklace>(id));
        default: return std::nullopt;
    }
}

}  // namespace

const platform::nrbf::RowBinding<DbCurrency>& DbCurrency::Binding() {
    static const platform::nrbf::RowBinding<DbCurrency> binding{"DbCurrency",
                                                                "Currency",
                                                                {{"Id", &DbCurrency::Id},
                                                                 {"NameId", &DbCurrency::NameId},
                                                                 {"Resource", &DbCurrency::Resource},
                                                                 {"InitialValue", &DbCurrency::InitialValue},
                                                                 {"Category", &DbCurrency::Category}}};
    return binding;
}

std::string DbCurrency::GetResourceName(std::int32_t id) const {
    if (Id == CurrencyType::Costume) return ItemRow<DbCostume>(id).GetResourceString();
    return FromItemRow(Id, id, [](const auto& row) { return row.Resource; }).value_or(Resource);
}

const engine::Sprite* DbCurrency::GetResource(std::int32_t id) const {
    return Managers::Manager::Resource()->Load<engine::Sprite>(GetResourceName(id));
}

std::int32_t DbCurrency::GetNameId(std::int32_t id) const {
    return FromItemRow(Id, id, [](const auto& row) { return row.NameId; }).value_or(NameId);
}

bool DbCurrency::IsEquipment() const {
    switch (Id) {
        case CurrencyType::Weapon:
        case CurrencyType::Accessory:
        case CurrencyType::Skill:
        case CurrencyType::Pet:
        case CurrencyType::Necklace: return true;
        default: return false;
    }
}

DesignTable DbCurrencyEntry() {
    return EveryMemberTable<DbCurrency>();
}

}  // namespace Data
