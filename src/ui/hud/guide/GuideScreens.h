#pragma once

#include <string_view>

#include "data/Enums.h"
#include "data/UIField.h"

namespace UIBases {
class UI_Base;
}

namespace UIs {

// What the guide steps see of the screens they lead through. The screens live in later
// subsystems and implement these; a step knows a screen only by its kind and these facts, and
// reaches its controls by their names.

// The screens on some step's path.
enum class GuideScreen {
    Inventory,
    InventorySelected,
    EquipMerge,
    EquipGrowth,
    EquipGrowthSP,
    EquipAwakening,
    SkillInventory,
    SkillInventorySelected,
    EquipSkill,
    Summon,
    Character,
    Dungeon,
    DungeonStage,
    PetInventory,
    Pet,
    EquipPet,
    Book,
};

class IGuideScreen {
public:
    virtual ~IGuideScreen() = default;
    virtual GuideScreen GuideKind() const = 0;
    // The flag the screen negates whenever it changes what it shows; none on a screen that
    // reaches the guide otherwise.
    virtual Data::UIField<bool>* CheckField() { return nullptr; }

protected:
    IGuideScreen() = default;
    IGuideScreen(const IGuideScreen&) = default;
    IGuideScreen& operator=(const IGuideScreen&) = default;
};

// The inventory, skill and pet popups.
class IGuideList {
public:
    virtual ~IGuideList() = default;
    // The detail panel while it shows an item, else none; always none on the pet popup, whose
    // details open as popups of their own.
    virtual UIBases::UI_Base* ShownDetail() const = 0;
    // Scrolls the weapon grid or the pet list (first), else the accessory grid or the book list,
    // back to its top; the skill popup has its one list.
    virtual void MoveToTop(bool first) = 0;

protected:
    IGuideList() = default;
    IGuideList(const IGuideList&) = default;
    IGuideList& operator=(const IGuideList&) = default;
};

// The detail panel of a weapon, an accessory or a skill: whether each action can run now.
class IGuideItemPanel {
public:
    virtual ~IGuideItemPanel() = default;
    virtual bool IsWeapon() const = 0;
    virtual bool CanMerge() const = 0;
    virtual bool CanGrowth() const = 0;
    virtual bool CanAwakening() const = 0;

protected:
    IGuideItemPanel() = default;
    IGuideItemPanel(const IGuideItemPanel&) = default;
    IGuideItemPanel& operator=(const IGuideItemPanel&) = default;
};

// The merge, growth and awakening popups: the kind of item they work on.
class IGuideItemPopup {
public:
    virtual ~IGuideItemPopup() = default;
    virtual Data::EquipmentType EquipmentType() const = 0;

protected:
    IGuideItemPopup() = default;
    IGuideItemPopup(const IGuideItemPopup&) = default;
    IGuideItemPopup& operator=(const IGuideItemPopup&) = default;
};

// The skill and pet slot bars.
class IGuideSlotBar {
public:
    virtual ~IGuideSlotBar() = default;
    // The player is choosing the slot for an item (Edit), not just looking (Show).
    virtual bool IsChoosingSlot() const = 0;

protected:
    IGuideSlotBar() = default;
    IGuideSlotBar(const IGuideSlotBar&) = default;
    IGuideSlotBar& operator=(const IGuideSlotBar&) = default;
};

// The character popup: the bound name of its open tab's button, empty before one opens.
class IGuideTabs {
public:
    virtual ~IGuideTabs() = default;
    virtual std::string_view OpenTabName() const = 0;

protected:
    IGuideTabs() = default;
    IGuideTabs(const IGuideTabs&) = default;
    IGuideTabs& operator=(const IGuideTabs&) = default;
};

// A dungeon entrance: the dungeon it enters.
class IGuideDungeonEntrance {
public:
    virtual ~IGuideDungeonEntrance() = default;
    virtual Data::FieldType CurDungeon() const = 0;

protected:
    IGuideDungeonEntrance() = default;
    IGuideDungeonEntrance(const IGuideDungeonEntrance&) = default;
    IGuideDungeonEntrance& operator=(const IGuideDungeonEntrance&) = default;
};

// The pet detail popup: whether the shown pet is owned.
class IGuidePetDetail {
public:
    virtual ~IGuidePetDetail() = default;
    virtual bool Have() const = 0;

protected:
    IGuidePetDetail() = default;
    IGuidePetDetail(const IGuidePetDetail&) = default;
    IGuidePetDetail& operator=(const IGuidePetDetail&) = default;
};

}  // namespace UIs
