#pragma once

#include <optional>
#include <string_view>

#include "ui/hud/guide/GuideStep.h"

namespace UIs {

// The steps of the inventory popup: from the HUD's inventory button to the weapon or accessory
// tab, a row, the detail panel's action button and the action popup's button.
class UI_Guide_Inventory : public GuideStep {
public:
    enum class Action { Equip, EquipEvenGreyed, Merge, Growth, Awakening, Recommend };
    struct Path {
        bool weapon;
        Action action;
        // Sibling index of the row to touch.
        int row = 0;
        // The delayed placement needs the inventory still open.
        bool needsInventory = false;
    };

    void Open() override;

protected:
    explicit UI_Guide_Inventory(Path path) : path_(path) {}
    void Place(const ContextPtr& context) override;

private:
    // The action popup the step leads into; none for equipping and the recommendation.
    std::optional<GuideScreen> ActionPopup() const;
    std::string_view ActionButton() const;
    std::string_view TabLabel() const { return path_.weapon ? "T_Weapon" : "T_Accessory"; }
    void PlaceOnInventory(const ContextPtr& context, IGuideList& inventory);
    void PlaceOnPanel(const ContextPtr& context, const IGuideItemPanel& panel);
    void PointAtRow(Screen& inventory);

    Path path_;
};

using InventoryAction = UI_Guide_Inventory::Action;

using UI_Guide_4 = GuideStepOf<UI_Guide_Inventory, UI_Guide_Inventory::Path{true, InventoryAction::Equip}>;
using UI_Guide_8 = GuideStepOf<UI_Guide_Inventory, UI_Guide_Inventory::Path{false, InventoryAction::EquipEvenGreyed}>;
using UI_Guide_5 = GuideStepOf<UI_Guide_Inventory, UI_Guide_Inventory::Path{true, InventoryAction::Merge, 4}>;
using UI_Guide_9 = GuideStepOf<UI_Guide_Inventory, UI_Guide_Inventory::Path{false, InventoryAction::Merge, 4}>;
using UI_Guide_6 = GuideStepOf<UI_Guide_Inventory, UI_Guide_Inventory::Path{true, InventoryAction::Growth}>;
using UI_Guide_10 = GuideStepOf<UI_Guide_Inventory, UI_Guide_Inventory::Path{false, InventoryAction::Growth}>;
using UI_Guide_12 = GuideStepOf<UI_Guide_Inventory, UI_Guide_Inventory::Path{true, InventoryAction::Awakening, 5, true}>;
using UI_Guide_13 = GuideStepOf<UI_Guide_Inventory, UI_Guide_Inventory::Path{false, InventoryAction::Awakening, 5}>;
using UI_Guide_34 = GuideStepOf<UI_Guide_Inventory, UI_Guide_Inventory::Path{true, InventoryAction::Recommend}>;
using UI_Guide_35 = GuideStepOf<UI_Guide_Inventory, UI_Guide_Inventory::Path{false, InventoryAction::Recommend}>;

}  // namespace UIs
