#pragma once

#include <cstdint>
#include <string>

#include "data/DbModel.h"

namespace engine {
class Sprite;
}

namespace Data {

// The design data of each currency: name, icon, a new player's amount and the wallet group it is
// held in. Reward lines of item kinds take their name and picture from the item's own row.
class DbCurrency : public DbModel<DbCurrency, CurrencyType> {
public:
    std::int32_t NameId = 0;
    std::string Resource;
    std::int32_t InitialValue = 0;  // a ticket with a non-zero start is also topped up at a day change
    CurrencyCategoryType Category{};

    // The picture's sprite name for a reward line of this currency with item id `id`: the item's
    // own for the item kinds and costumes. An item id without a row throws std::out_of_range.
    std::string GetResourceName(std::int32_t id) const;
    // That sprite from the screen atlas through the resource manager; none when missing.
    const engine::Sprite* GetResource(std::int32_t id) const;
    // The name's text id for a reward line of this currency with item id `id`: the item's own for
    // the item kinds, while costumes keep the generic name. Throws as GetResourceName.
    std::int32_t GetNameId(std::int32_t id) const;
    // Whether a reward line of `type` with item id `id` names a row of ours: the item kinds and
    // costumes need their item's row, every other kind needs none.
    static bool HasItemRow(CurrencyType type, std::int32_t id);
    // Weapon, Accessory, Skill, Pet and Necklace; not Costume.
    bool IsEquipment() const;

    static const platform::nrbf::RowBinding<DbCurrency>& Binding();
};

}  // namespace Data
