/*
 * Tests the inventory's detail panel together with the grid cells tied to it. Build makes the
 * panel and its cells, and Show puts a weapon on the panel and runs a frame; a tap on a cell
 * changes the panel's NowSelected, and the marks on the cells follow. Both sides read the same
 * user tables, so the tests change copies, levels or stones there and look at the widgets
 * afterwards. The arrows walk the chain of weapons and flip the check, which a tap on a cell does
 * not do.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EquipmentFixture.h"
#include "core/LocalString.h"
#include "core/UIManager.h"
#include "data/DbSelector.h"
#include "engine/Log.h"
#include "ui/hero/inventory/UI_InventorySelected.h"
#include "ui/hero/inventory/UI_Inventory_Item.h"
#include "ui/hud/widgets/UI_Star.h"

namespace {

using Data::CurrencyType;
using Data::EquipmentType;
using EquipmentTest::EquipmentFixture;
using UIs::UI_Inventory_Item;
using UIs::UI_InventorySelected;
using Panel = UI_InventorySelected;
using Cell = UI_Inventory_Item;

// A weapon grid of the first three items beside the detail panel, as the inventory builds it.
class UI_InventorySelectedTest : public EquipmentFixture {
protected:
    // The panel comes first because each cell is handed a reference to it. Cells are added in
    // order of id, so weapon n sits at grid[n - 1].
    void Build(int cells = 3) {
        panel = UI().MakeSubItem<Panel>(canvas_);
        ASSERT_NE(panel, nullptr);
        for (int id = EquipmentTest::kFirstWeapon; id < EquipmentTest::kFirstWeapon + cells; ++id) {
            Cell* cell = UI().MakeSubItem<Cell>(canvas_);
            ASSERT_NE(cell, nullptr);
            cell->SetInfo(*Data::DbSelector::GetEquipment(EquipmentType::Weapon, id), *panel);
            grid.push_back(cell);
        }
    }
    // Needs Build to have run. The frame lets the cells and the panel settle before the test reads
    // them.
    void Show(int id) {
        panel->Set(EquipmentType::Weapon, id);
        engine_.RunFrame();
    }
    // Adds up the active flags of the star objects, each true counting as 1. It tells how many
    // stars are on, not which ones.
    static int StarsShown(engine::GameObject& owner) {
        const auto* stars = owner.FindInChildren("G_AwakeningStar", true)->GetComponent<UIs::UI_Star>();
        int shown = 0;
        for (int star = 0; star < UIs::UI_Star::kStars; ++star)
            shown += stars->Get<engine::GameObject>(star)->activeSelf();
        return shown;
    }

    Panel* panel = nullptr;
    std::vector<Cell*> grid;
};

TEST_F(UI_InventorySelectedTest, ACellShowsItsLevelCopiesAndStarsAndMarksWhatIsNotOwned) {
    struct Case {
        int id;
        int copies;  // -1: never had a copy
        int growth;
        int awakening;
        const char* count;
        const char* level;
    };
    const Case cases[] = {
        {1, -1, 0, 0, "0", "Lv.0"},
        {2, 1, 1, 0, "1", "Lv.1"},
        {3, 1500, 37, 3, "1.50K", "Lv.37"},
    };
    Build();
    for (const Case& c : cases) {
        // Weapon 1 is left untouched instead of being given 0 copies, so its cell shows a record
        // that was never changed.
        if (c.copies < 0) continue;
        Own(EquipmentType::Weapon, c.id, c.copies);
        // Written after Own, since the first copy puts the item at level 1.
        Data::DbUserWeapon::Get(c.id)->Growth.SetValue(c.growth);
        Data::DbUserWeapon::Get(c.id)->Awakening.SetValue(c.awakening);
    }
    // The values changed after the cells were built, so the cells have to pick them up by
    // themselves; one frame is enough.
    engine_.RunFrame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const Cell& cell = *grid[static_cast<std::size_t>(c.id - 1)];
        EXPECT_EQ(TextOf(cell, Cell::Texts::T_Count), c.count);
        EXPECT_EQ(TextOf(cell, Cell::Texts::T_Level), c.level);
        // The mark for an item not owned appears only on the weapon that never had a copy.
        EXPECT_EQ(Shown(cell, Cell::GameObjects::IMG_DontHave), c.copies < 0);
        EXPECT_EQ(StarsShown(grid[static_cast<std::size_t>(c.id - 1)]->gameObject()), c.awakening);
    }
}

TEST_F(UI_InventorySelectedTest, ACellFollowsTheLanguageWhileItExistsAndNoLonger) {
    Build(2);
    const auto grade = [](const Cell& cell) { return cell.Get<engine::ui::Text>(Cell::kGrade)->text; };
    EXPECT_EQ(grade(*grid[0]), "Normal");
    // The grade is read right after the switch with no frame in between, so the cell has to
    // rewrite its text within the locale change.
    localization_->SetLocale("ko");
    EXPECT_EQ(grade(*grid[0]), "일반");
    // A cell gone from the grid hears of no later change.
    engine::GameObject::Destroy(&grid[1]->gameObject());
    // A frame passes before the locale changes again, so that change comes after the second cell
    // has been removed; from here on only grid[0] is read.
    engine_.RunFrame();
    localization_->SetLocale("en");
    EXPECT_EQ(grade(*grid[0]), "Normal");
}

TEST_F(UI_InventorySelectedTest, TappingACellSelectsItOnceAndMovesTheMark) {
    Own(EquipmentType::Weapon, 1, 3);
    Build();
    Show(1);
    int sets = 0;
    // Subscribed after Show, so the first selection is not counted and only the taps are.
    auto counted = panel->NowSelected().ValueChanged.Subscribe([&] { ++sets; });
    // The selected cell ignores its tap.
    Click(&grid[0]->gameObject());
    EXPECT_EQ(sets, 0);
    // Weapon 3 has no copies; an item that is not owned can be selected all the same.
    Click(&grid[2]->gameObject());
    EXPECT_EQ(sets, 1);
    EXPECT_EQ(panel->NowSelected().Value(), 3);
    // The selection value changes with the tap itself, while the marks on the cells are read after
    // a frame.
    engine_.RunFrame();
    EXPECT_FALSE(Shown(*grid[0], Cell::GameObjects::IMG_Selected));
    EXPECT_TRUE(Shown(*grid[2], Cell::GameObjects::IMG_Selected));
    EXPECT_EQ(TextOf(*panel, Panel::Texts::T_Name), Utils::LocalString::Get(Data::DbWeapon::Get(3)->NameId));
}

TEST_F(UI_InventorySelectedTest, ShowingAnItemClearsItsRedDot) {
    Data::DbFieldList<bool>& dots = Controller::BadgeController::Data().Weapons;
    // The list counts from 0 and ids from 1, so index 1 is the dot of weapon 2. It is set before
    // Build, so the cell has to show it from the start.
    dots.Load(std::vector<bool>(3, false));
    dots.SetValue(1, true);
    Build();
    ASSERT_TRUE(Shown(*grid[1], Cell::GameObjects::IMG_Badge));
    // Selecting the cell shows its item on the panel, which is enough to clear the dot in the
    // data; the badge on the cell is checked a frame later.
    Click(&grid[1]->gameObject());
    EXPECT_FALSE(Controller::BadgeController::I().IsEquipment(EquipmentType::Weapon, 2));
    engine_.RunFrame();
    EXPECT_FALSE(Shown(*grid[1], Cell::GameObjects::IMG_Badge));
}

TEST_F(UI_InventorySelectedTest, AnItemNotOwnedShowsNoCountAndNoActions) {
    Build();
    Show(2);
    // The panel leaves the count empty for an item not owned, whereas a grid cell prints 0.
    EXPECT_EQ(TextOf(*panel, Panel::Texts::T_Count), "");
    EXPECT_TRUE(Shown(*panel, Panel::GameObjects::IMG_DontHave));
    for (Panel::GameObjects button : {Panel::GameObjects::B_Equip, Panel::GameObjects::B_Merge,
                                      Panel::GameObjects::B_Growth, Panel::GameObjects::B_Awakening}) {
        EXPECT_FALSE(Shown(*panel, button));
    }
    // Its effects are those of its first level.
    EXPECT_EQ(TextOf(*panel, Panel::Texts::T_EquipEffect),
              StringMaker::GetFinalString(Data::StatType::AttackBonus, Data::DbWeapon::Get(2)->EquipAttack));
}

TEST_F(UI_InventorySelectedTest, TheEffectsGrowWithTheLevel) {
    Own(EquipmentType::Weapon, 1, 1);
    // Level 11 is ten steps above level 1, so both effects are their base plus 10 times their
    // growth.
    Data::DbUserWeapon::Get(1)->Growth.SetValue(11);
    Build(1);
    Show(1);
    const Data::DbWeapon& meta = *Data::DbWeapon::Get(1);
    EXPECT_EQ(TextOf(*panel, Panel::Texts::T_EquipEffect),
              StringMaker::GetFinalString(Data::StatType::AttackBonus, meta.EquipAttack + 10 * meta.EquipGrowthAttack));
    EXPECT_EQ(TextOf(*panel, Panel::Texts::T_OwnEffect),
              StringMaker::GetFinalString(Data::StatType::AttackBonus, meta.OwnAttack + 10 * meta.OwnGrowthAttack));
    EXPECT_EQ(TextOf(*panel, Panel::Texts::T_Count), "1");
    EXPECT_EQ(TextOf(*panel, Panel::Texts::T_Level), "Lv.11");
    EXPECT_EQ(TextOf(*panel, Panel::Texts::T_AwakeningLevel), "Awakening 0");
}

TEST_F(UI_InventorySelectedTest, TheArrowsWalkTheWholeChainAndFlipTheCheck) {
    // Only weapon 1 is owned, yet the right arrow has to reach weapon 2: the panel walks every
    // item in the chain, unlike the popups' arrows, which skip what is not owned.
    Own(EquipmentType::Weapon, 1, 2);
    Build();
    Show(1);
    EXPECT_FALSE(Shown(*panel, Panel::GameObjects::B_LeftMove));
    EXPECT_TRUE(Shown(*panel, Panel::GameObjects::B_RightMove));
    int flips = 0;
    // Each arrow step has to flip the check exactly once, so the count rises to 1 and then to 2
    // while the value goes to true on the first step.
    auto watched = panel->Check().ValueChanged.Subscribe([&] { ++flips; });
    Tap(*panel, Panel::GameObjects::B_RightMove);
    EXPECT_EQ(panel->NowSelected().Value(), 2);
    EXPECT_EQ(flips, 1);
    EXPECT_TRUE(panel->Check().Value());
    EXPECT_TRUE(Shown(*panel, Panel::GameObjects::IMG_DontHave));
    EXPECT_TRUE(Shown(*panel, Panel::GameObjects::B_LeftMove));
    Tap(*panel, Panel::GameObjects::B_LeftMove);
    EXPECT_EQ(panel->NowSelected().Value(), 1);
    EXPECT_EQ(flips, 2);
    // A cell's selection is no walk along the chain.
    Click(&grid[2]->gameObject());
    EXPECT_EQ(flips, 2);
}

TEST_F(UI_InventorySelectedTest, HidingThePanelLetsTheGuideGo) {
    Build(1);
    Show(1);
    int heard = 0;
    auto watched = panel->Check().ValueChanged.Subscribe([&] { ++heard; });
    // Switching the panel off drops the subscribers of the check, and switching it on again does
    // not bring them back.
    panel->gameObject().SetActive(false);
    panel->gameObject().SetActive(true);
    Own(EquipmentType::Weapon, 1, 1);
    // The grid holds one cell, but the chain goes on to weapon 2, so this is a step that a
    // remaining subscriber would hear.
    panel->NextEquipment();
    EXPECT_EQ(heard, 0);
}

TEST_F(UI_InventorySelectedTest, EquippingGreysTheButtonAndASecondTapDoesNothing) {
    Own(EquipmentType::Weapon, 1, 1);
    // Two owned weapons let the test check that the equip mark appears on the chosen cell and not
    // on the other one.
    Own(EquipmentType::Weapon, 2, 1);
    Build();
    Show(2);
    EXPECT_FALSE(Greyed(*panel, Panel::Images::B_Equip));
    EXPECT_EQ(TextOf(*panel, Panel::Texts::T_Equip), Utils::LocalString::Get(Panel::kEquipText));
    Tap(*panel, Panel::GameObjects::B_Equip);
    EXPECT_EQ(Controller::EquipController::I().GetEquipped(EquipmentType::Weapon), 2);
    engine_.RunFrame();
    EXPECT_TRUE(Greyed(*panel, Panel::Images::B_Equip));
    EXPECT_EQ(TextOf(*panel, Panel::Texts::T_Equip), Utils::LocalString::Get(Panel::kEquippedText));
    EXPECT_TRUE(Shown(*grid[1], Cell::GameObjects::IMG_Equip));
    EXPECT_FALSE(Shown(*grid[0], Cell::GameObjects::IMG_Equip));
    // Adds up the entries of three recorders, so a second tap that reported to any one of them
    // would change the sum.
    const auto reported = [this] { return stats_.applied.size() + rowStats_.applied.size() + quests_.set.size(); };
    const auto before = reported();
    Tap(*panel, Panel::GameObjects::B_Equip);
    EXPECT_EQ(reported(), before);
}

TEST_F(UI_InventorySelectedTest, TheButtonsGreyByCopiesStonesAndCapsAndTheGuideReadsTheSame) {
    struct Case {
        const char* name;
        int copies;
        int growth;
        std::int64_t growthStones;
        std::int64_t awakeningStones;
        bool merge, growthOk, awakening;
    };
    // Each row isolates one cause: five copies allow a merge, 10 growth stones allow a level, the
    // cap stops growth despite a million stones, and 9 awakening stones miss the cost of 10 by
    // one.
    const Case cases[] = {
        {"one copy, no stones", 1, 1, 0, 0, false, false, false},
        {"five copies", 5, 1, 0, 0, true, false, false},
        {"stones for one level", 1, 1, 10, 0, false, true, false},
        {"at the awakening cap", 2, EquipmentTest::kFirstAwakeningCap, 1'000'000, 10, false, false, true},
        {"awakening stones short", 2, 1, 0, 9, false, false, false},
    };
    Build(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same panel and weapon serve every row, so each row writes all four values and
        // nothing is carried over from the row before.
        Own(EquipmentType::Weapon, 1, c.copies);
        Data::DbUserWeapon::Get(1)->Growth.SetValue(c.growth);
        Stones(CurrencyType::WeaponGrowthStone, c.growthStones);
        Stones(CurrencyType::AwakeningStone, c.awakeningStones);
        Show(1);
        // The Can methods and the greying have to give the same answer, since the guide relies on
        // the former and the player sees the latter.
        EXPECT_EQ(panel->CanMerge(), c.merge);
        EXPECT_EQ(panel->CanGrowth(), c.growthOk);
        EXPECT_EQ(panel->CanAwakening(), c.awakening);
        EXPECT_EQ(Greyed(*panel, Panel::Images::B_Merge), !c.merge);
        EXPECT_EQ(Greyed(*panel, Panel::Images::B_Growth), !c.growthOk);
        EXPECT_EQ(Greyed(*panel, Panel::Images::B_Awakening), !c.awakening);
        EXPECT_TRUE(panel->IsWeapon());
    }
}

}  // namespace
