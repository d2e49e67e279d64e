/*
 * Leads the player through the inventory to an equip, merge, growth, awakening or recommendation
 * button, as set by path_. The route runs from the HUD button to the right tab, then a row, its
 * detail panel and, for some actions, an equipment popup. Place examines whichever of these
 * screens it is given, and a detail panel that cannot serve the path sends the pointer back to the
 * list.
 */
#include "ui/hud/guide/UI_Guide_Inventory.h"

#include "ui/hud/main/UI_MainBottom.h"

namespace UIs {
namespace {

// The equipment popups of the inventory, in the order Open looks for them.
constexpr GuideScreen kEquipmentPopups[] = {GuideScreen::EquipAwakening, GuideScreen::EquipGrowth,
                                            GuideScreen::EquipMerge};

bool IsEquipmentPopup(GuideScreen kind) {
    return kind == GuideScreen::EquipMerge || kind == GuideScreen::EquipGrowth || kind == GuideScreen::EquipAwakening;
}

}  // namespace

// None for both equip actions and the recommendation, which finish without a popup of their own.
std::optional<GuideScreen> UI_Guide_Inventory::ActionPopup() const {
    switch (path_.action) {
        case Action::Merge: return GuideScreen::EquipMerge;
        case Action::Growth: return GuideScreen::EquipGrowth;
        case Action::Awakening: return GuideScreen::EquipAwakening;
        default: return std::nullopt;
    }
}

std::string_view UI_Guide_Inventory::ActionButton() const {
    switch (path_.action) {
        case Action::Merge: return "B_Merge";
        case Action::Growth: return "B_Growth";
        case Action::Awakening: return "B_Awakening";
        default: return "B_Equip";
    }
}

void UI_Guide_Inventory::Open() {
    ActiveIndicator(true);
    if (!guide::AnyPopupOpen()) {
        SetOnHud(guide::HudControl<UI_MainBottom>("B_Inventory"));
        return;
    }
    for (GuideScreen kind : kEquipmentPopups) {
        // With no action popup the comparison holds for all three kinds, so any of them hides the
        // pointer; a Merge path skips EquipMerge and is stopped only by the other two.
        if (kind != ActionPopup() && SetDisable(kind, GuideScreen::Inventory)) return;
    }
    Screen* inventory = guide::OpenPopup(GuideScreen::Inventory);
    if (!inventory) {
        Close();
        return;
    }
    if (Screen* action = ActionPopup() ? guide::OpenPopup(*ActionPopup()) : nullptr) {
        ListenTo(*inventory);
        Next(action);
    } else {
        Next(inventory);
    }
}

void UI_Guide_Inventory::Place(const ContextPtr& context) {
    // Returning here leaves the pointer hidden and the step open.
    if (path_.needsInventory && !guide::OpenPopup(GuideScreen::Inventory)) return;
    Screen& screen = *context->screen;
    const std::optional<GuideScreen> kind = guide::KindOf(&screen);
    if (kind == GuideScreen::Inventory) {
        PlaceOnInventory(context, dynamic_cast<IGuideList&>(screen));
    } else if (kind == GuideScreen::InventorySelected) {
        if (path_.action != Action::Recommend) PlaceOnPanel(context, dynamic_cast<const IGuideItemPanel&>(screen));
    } else if (kind && IsEquipmentPopup(*kind)) {
        const auto itemType = dynamic_cast<const IGuideItemPopup&>(screen).EquipmentType();
        // An accessory path accepts every item type but Weapon: a ring-like type gives false ==
        // false, which is true.
        const bool ours = kind == ActionPopup() && (itemType == Data::EquipmentType::Weapon) == path_.weapon;
        if (!ours) return;  // another kind's popup keeps the pointer hidden
        Listen(context);
        // A greyed action cannot be the next touch, so the player is led out. Listen above brings
        // the step back when the popup changes.
        if (guide::IsGreyed(screen, ActionButton())) {
            Indicate(screen, "B_Close", true);
        } else {
            Indicate(screen, ActionButton(), true, Hand::X78Y59);
        }
    } else {
        Close();
    }
}

void UI_Guide_Inventory::PlaceOnInventory(const ContextPtr& context, IGuideList& inventory) {
    Screen& screen = *context->screen;
    Listen(context);
    // An open panel takes over before tabs and rows are considered, since it is the nearer step on
    // the path.
    if (Screen* panel = inventory.ShownDetail()) {
        Next(panel);
    } else if (!guide::IsSelected(screen, path_.weapon ? "B_WeaponTab" : "B_AccessoryTab")) {
        Indicate(screen, TabLabel(), true);
    } else if (path_.action == Action::Recommend) {
        Indicate(screen, "B_EquipRecommendation", true);
    } else {
        PointAtRow(screen);
    }
}

void UI_Guide_Inventory::PlaceOnPanel(const ContextPtr& context, const IGuideItemPanel& panel) {
    Screen& screen = *context->screen;
    if (panel.IsWeapon() != path_.weapon) {
        // The panel shows the wrong sort of item, so the context moves to the inventory and the
        // pointer to the tab that lists the right one.
        if (Screen* inventory = SwitchTo(context, GuideScreen::Inventory)) Indicate(*inventory, TabLabel(), true);
        return;
    }
    Listen(context);
    bool allowed = false;
    switch (path_.action) {
        case Action::Equip:
            // The button's presence is tested before its look. EquipEvenGreyed below needs only
            // the presence.
            allowed = screen.Get<engine::ui::RectTransform>("B_Equip") && !guide::IsGreyed(screen, "B_Equip");
            break;
        case Action::EquipEvenGreyed: allowed = screen.Get<engine::ui::RectTransform>("B_Equip") != nullptr; break;
        case Action::Merge: allowed = panel.CanMerge(); break;
        case Action::Growth: allowed = panel.CanGrowth(); break;
        case Action::Awakening: allowed = panel.CanAwakening(); break;
        case Action::Recommend: break;
    }
    if (allowed) {
        Indicate(screen, ActionButton(), true);
    } else if (Screen* inventory = SwitchTo(context, GuideScreen::Inventory)) {
        // This item does not allow the action, so the player is sent to the path's row to choose
        // another.
        PointAtRow(*inventory);
    }
}

void UI_Guide_Inventory::PointAtRow(Screen& inventory) {
    // Placed without a canvas of its own, so that the pointer scrolls along with the row.
    Indicate(inventory, "UI_Inventory_Item", false, Hand::X0Y68, path_.row);
    dynamic_cast<IGuideList&>(inventory).MoveToTop(path_.weapon);
}

}  // namespace UIs
