#include "data/DbCurrency.h"

#include <stdexcept>

#include "data/TableChecks.h"

namespace Data {
namespace {

// The table whose rows name and picture the reward lines of an item kind; none for other currencies.
const char* ItemTable(CurrencyType type) {
    switch (type) {
        case CurrencyType::Weapon: return "DbWeapon";
        case CurrencyType::Accessory: return "DbAccessory";
        case CurrencyType::Skill: return "DbSkill";
        case CurrencyType::Pet: return "DbPet";
        case CurrencyType::Necklace: return "DbNecklace";
        default: return nullptr;
    }
}

// Until the item tables are part of the game, an item line has no row to name or picture it.
[[noreturn]] void NoItemRow(const char* table, std::int32_t id) {
    throw std::logic_error(std::string(table) + " has no row " + std::to_string(id) + ": the table is not built yet");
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
    if (Id == CurrencyType::Costume) NoItemRow("DbCostume", id);
    if (const char* table = ItemTable(Id)) NoItemRow(table, id);
    return Resource;
}

std::int32_t DbCurrency::GetNameId(std::int32_t id) const {
    if (const char* table = ItemTable(Id)) NoItemRow(table, id);
    return NameId;
}

bool DbCurrency::IsEquipment() const { return ItemTable(Id) != nullptr; }

namespace {
const DesignTableRegistration<DbCurrency> registration;
}  // namespace

}  // namespace Data
