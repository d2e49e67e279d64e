/*
 * Resolves the name and picture of a reward line from a currency and an item id. For item kinds
 * the answer comes from the item's own table, otherwise from the currency row. FromItemRow makes
 * that choice for every caller, and an empty optional from it means "not an item kind", which each
 * caller replaces with its own default. The item tables must be loaded before these lookups.
 */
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

// The row a reward line names; naming none is a fault of the data.
template <class T>
const T& Required(const T* row, std::int32_t id) {
    if (!row) throw std::out_of_range(T::Binding().Schema().className + " has no row " + std::to_string(id));
    return *row;
}

// What pick takes from the row of item `id` (null when no row has it) when type is an owned item
// kind; none otherwise.
template <class Pick>
auto FromItemRow(CurrencyType type, std::int32_t id, Pick pick)
    -> std::optional<std::invoke_result_t<Pick, const DbWeapon*>> {
    switch (type) {
        case CurrencyType::Weapon: return pick(DbWeapon::Get(id));
        case CurrencyType::Accessory: return pick(DbAccessory::Get(id));
        case CurrencyType::Skill: return pick(DbSkill::Get(id));
        case CurrencyType::Pet: return pick(DbPet::Get(id));
        case CurrencyType::Necklace: return pick(DbNecklace::Get(id));
        // A kind without a table never calls pick, so its id is not looked at and cannot throw.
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
    // Costumes are handled apart because their sprite name is composed, not stored as it stands in
    // Resource.
    if (Id == CurrencyType::Costume) return Required(DbCostume::Get(id), id).GetResourceString();
    return FromItemRow(Id, id, [id](const auto* row) { return Required(row, id).Resource; }).value_or(Resource);
}

const engine::Sprite* DbCurrency::GetResource(std::int32_t id) const {
    return Managers::Manager::Resource()->Load<engine::Sprite>(GetResourceName(id));
}

std::int32_t DbCurrency::GetNameId(std::int32_t id) const {
    // Costume is not among FromItemRow's kinds, so it falls through to this row's NameId, and a
    // costume id without a row does not throw here.
    return FromItemRow(Id, id, [id](const auto* row) { return Required(row, id).NameId; }).value_or(NameId);
}

bool DbCurrency::HasItemRow(CurrencyType type, std::int32_t id) {
    if (type == CurrencyType::Costume) return DbCostume::Get(id) != nullptr;
    // The optional keeps two cases apart: a weapon id without a row gives false, while a kind
    // without item rows gives nothing and so becomes true.
    return FromItemRow(type, id, [](const auto* row) { return row != nullptr; }).value_or(true);
}

bool DbCurrency::IsEquipment() const {
    // These are the same five kinds as in FromItemRow; a new item kind has to be added to both.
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
