#pragma once

#include "data/Enums.h"
#include "data/UIField.h"

namespace UIs {

// The detail panel beside an item grid, as its cells see it: which item it shows, which skill
// preset it shows (none for weapons and accessories), and how a cell selects itself.
class IUI_InventorySelected {
public:
    virtual ~IUI_InventorySelected() = default;

    // The id of the shown item; -1 until the first Set.
    virtual Data::UIField<int>& NowSelected() = 0;
    virtual void Set(Data::EquipmentType type, int id) = 0;
    // None for a panel without skill presets.
    virtual Data::UIField<int>* GetPresetIdx() = 0;

protected:
    IUI_InventorySelected() = default;
    IUI_InventorySelected(const IUI_InventorySelected&) = default;
    IUI_InventorySelected& operator=(const IUI_InventorySelected&) = default;
};

}  // namespace UIs
