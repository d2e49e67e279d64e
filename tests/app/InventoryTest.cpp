/*
 * Drives the inventory popup by taps inside a running field and checks what the screen, the user
 * rows and the controllers hold afterwards. A test seeds items or the cleared stage, opens the
 * popup through the bottom menu, taps, and reads bound texts, sprites, materials and active flags.
 * The base fixture holds the opening and lookup steps, and two derived fixtures add the relic row
 * and the necklace cells, slots and growth popup. User rows and controllers are shared live with
 * the screen, so a value read for comparison has to be taken before the tap that changes it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FieldFixture.h"
#include "core/Define.h"
#include "core/LocalString.h"
#include "core/Manager.h"
#include "core/StringMaker.h"
#include "core/UIManager.h"
#include "data/DbAccessory.h"
#include "data/DbCost.h"
#include "data/DbNecklace.h"
#include "data/DbNecklaceAwakening.h"
#include "data/DbRelic.h"
#include "data/DbRelicGrowthProbability.h"
#include "data/DbRelicLevel.h"
#include "data/DbWeapon.h"
#include "engine/GameObject.h"
#include "engine/localization/Localization.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/BadgeController.h"
#include "rules/CurrencyController.h"
#include "rules/EquipController.h"
#include "rules/LevelController.h"
#include "rules/NecklaceController.h"
#include "rules/WeaponController.h"
#include "ui/hero/inventory/UI_CostumeSelected.h"
#include "ui/hero/inventory/UI_Inventory.h"
#include "ui/hero/inventory/UI_InventorySelected.h"
#include "ui/hero/inventory/UI_NecklaceEquip_Item.h"
#include "ui/hero/inventory/UI_NecklaceGrowth.h"
#include "ui/hero/inventory/UI_NecklaceInfo.h"
#include "ui/hero/inventory/UI_Necklace_Item.h"
#include "ui/hero/inventory/UI_Relic_Item.h"
#include "ui/hud/main/UI_MainBottom.h"
#include "ui/hud/notices/UI_Toast.h"
#include "ui/hud/widgets/UI_DefaultPopup.h"
#include "userdata/DbUserBadge.h"
#include "userdata/DbUserEquip.h"
#include "userdata/DbUserLevel.h"
#include "userdata/DbUserNecklace.h"
#include "userdata/DbUserRelic.h"
#include "userdata/DbUserWeapon.h"

namespace {

using engine::GameObject;
using UIs::UI_Inventory;
using Images = UI_Inventory::Images;
using Objects = UI_Inventory::GameObjects;

// Gives an empty text when no toast is on screen, so a missing message fails as a text mismatch
// instead of a null dereference. It does not tell which tap raised the toast.
std::string ToastText() {
    GameObject* toast = GameObject::Find("UI_Toast");
    if (!toast || !toast->activeInHierarchy()) return {};
    return toast->GetComponent<UIs::UI_Toast>()->Get<engine::ui::Text>(UIs::UI_Toast::Texts::T_Toast)->text;
}

class InventoryTest : public AppTest::FieldFixture {
protected:
    // Opens the popup with the bottom menu's inventory button, as the player does.
    UI_Inventory& OpenFromMenu() {
        auto* bottom = Managers::Manager::UI()->GetSceneUI<UIs::UI_MainBottom>();
        EXPECT_NE(bottom, nullptr);
        Tap(*bottom->Get<GameObject>(UIs::UI_MainBottom::Buttons::B_Inventory));
        // The popup is looked up only after two frames have run since the tap.
        RunFrames(2);
        auto* inventory = Managers::Manager::UI()->GetPopupUI<UI_Inventory>();
        // The gtest ASSERT macros return void, so they do not compile in a function that returns a
        // reference. The throw leaves without having to make one up.
        if (!inventory) throw std::logic_error("the inventory did not open");
        return *inventory;
    }
    // Adds no frames of its own, so a check directly after it expects the tab switch to be
    // complete when the tap returns.
    void TapTab(UI_Inventory& inventory, Images tab) { Tap(inventory.Get<engine::ui::Image>(tab)->gameObject()); }
    // The player far enough for every tab's feature.
    static void OpenEveryFeature() { Controller::LevelController::Data().MaxStage.SetValue(1000); }
    // Reads activeInHierarchy, so a view also counts as hidden when it is switched on itself but
    // one of its parents is off.
    static bool Shown(const UI_Inventory& inventory, Objects member) {
        return inventory.Get<GameObject>(member)->activeInHierarchy();
    }
    // An image without a sprite gives an empty name rather than a null dereference.
    static std::string SpriteOf(const UI_Inventory& inventory, Images tab) {
        const engine::Sprite* sprite = inventory.Get<engine::ui::Image>(tab)->sprite;
        return sprite ? sprite->name : std::string();
    }
    // Being void, this helper can use a fatal assertion, but that leaves only the helper: the
    // calling test carries on with its own checks.
    void ConfirmYes() {
        auto* confirm = Managers::Manager::UI()->GetPopupUI<UIs::UI_DefaultPopup>();
        ASSERT_NE(confirm, nullptr);
        Tap(*confirm->Get<GameObject>(UIs::UI_DefaultPopup::GameObjects::B_Yes));
    }
};

TEST_F(InventoryTest, TheMenuOpensItOnTheWeaponTabAndEachTabShowsItsOwnViews) {
    // The two lists need not name every view. A view in neither list goes unchecked for that tab,
    // such as V_Weapon on the relic tab.
    struct Case {
        Images tab;
        std::vector<Objects> shown;
        std::vector<Objects> hidden;
    };
    // The order is a walk through the tabs. The popup starts on the weapon tab, so that tab comes
    // last and each step is a real change; a step onto the open tab would expect the selected and
    // the plain sprite on the same image.
    const std::vector<Case> cases = {
        {Images::B_AccessoryTab,
         {Objects::V_Accessory, Objects::Equipment, Objects::IMG_InventoryBG},
         {Objects::V_Weapon, Objects::V_Relic, Objects::V_Costume, Objects::IMG_NecklaceBG, Objects::IMG_WisdomBG}},
        {Images::B_NecklaceTab,
         {Objects::IMG_NecklaceBG},
         {Objects::IMG_InventoryBG, Objects::Equipment, Objects::IMG_WisdomBG}},
        {Images::B_RelicTab,
         {Objects::V_Relic, Objects::IMG_InventoryBG},
         {Objects::V_Accessory, Objects::Equipment, Objects::IMG_NecklaceBG}},
        {Images::B_WisdomTab, {Objects::IMG_WisdomBG}, {Objects::IMG_InventoryBG, Objects::V_Relic}},
        {Images::B_CostumeTab,
         {Objects::V_Costume, Objects::V_BodyCostume, Objects::IMG_InventoryBG},
         {Objects::V_WeaponCostume, Objects::IMG_WisdomBG, Objects::Equipment}},
        {Images::B_WeaponTab,
         {Objects::V_Weapon, Objects::Equipment, Objects::IMG_InventoryBG},
         {Objects::V_Costume, Objects::V_Accessory}},
    };
    AtField([&] {
        // The relic tab asks for stage 200, and the 1000 set here lies above that. Without it the
        // taps below would meet locked tabs and leave the weapon tab open.
        OpenEveryFeature();
        // Something to merge on the weapon tab, so the other tabs' grey button says something.
        Controller::WeaponController::I().Add(1, 6);
        UI_Inventory& inventory = OpenFromMenu();
        EXPECT_EQ(inventory.curOpened(), Images::B_WeaponTab);
        // GetUIMaterial(false) is the normal look and true the grey one. The copies of weapon 1
        // give the button something to merge, so it starts out normal.
        EXPECT_EQ(inventory.Get<engine::ui::Image>(Images::B_MergeAll)->material, Define::GetUIMaterial(false));
        EXPECT_TRUE(Shown(inventory, Objects::V_Weapon));
        EXPECT_FALSE(Shown(inventory, Objects::V_Accessory));
        EXPECT_EQ(SpriteOf(inventory, Images::B_WeaponTab), UI_Inventory::kTabSelectedSprite);
        for (const Case& c : cases) {
            // The enum value indexes the bound names, so a failure inside the loop reports the tab
            // by name.
            const auto name = engine::ui::BindNames<Images>()[static_cast<std::size_t>(c.tab)];
            SCOPED_TRACE(std::string(name));
            // Copied before the tap, because curOpened moves on to the new tab and the old one is
            // needed for the plain sprite check.
            const Images before = *inventory.curOpened();
            TapTab(inventory, c.tab);
            EXPECT_EQ(inventory.curOpened(), c.tab);
            for (Objects member : c.shown) EXPECT_TRUE(Shown(inventory, member));
            for (Objects member : c.hidden) EXPECT_FALSE(Shown(inventory, member));
            EXPECT_EQ(SpriteOf(inventory, c.tab), UI_Inventory::kTabSelectedSprite);
            EXPECT_EQ(SpriteOf(inventory, before), UI_Inventory::kTabSprite);
            // Merge-all belongs to the weapon and accessory tabs only.
            const bool gearTab = c.tab == Images::B_WeaponTab || c.tab == Images::B_AccessoryTab;
            // Merge-all also exists on the accessory tab, yet the condition is expected to be
            // false there: only weapon copies were added, so accessories have nothing to merge.
            EXPECT_EQ(inventory.ConditionMergeAll(), c.tab == Images::B_WeaponTab);
            // So recommended equip is never asked for another kind of item.
            EXPECT_EQ(inventory.gameObject().FindChild(UI_Inventory::kEquipRecommendation)->activeInHierarchy(),
                      gearTab);
            // The weapon copies are still there to merge while these tabs are open, so the grey
            // has to come from the tab and not from an empty stock.
            if (!gearTab) {
                EXPECT_EQ(inventory.Get<engine::ui::Image>(Images::B_MergeAll)->material, Define::GetUIMaterial(true));
            }
        }
    });
}

TEST_F(InventoryTest, ATabChangeFlipsTheCheckOnceAndTheOpenTabChangesNothing) {
    AtField([&] {
        OpenEveryFeature();
        UI_Inventory& inventory = OpenFromMenu();
        int changes = 0;
        // The callback holds the counter by reference. The counter is declared first and so is
        // destroyed after the subscription.
        const engine::Subscription watch = inventory.Check().ValueChanged.Subscribe([&changes] { ++changes; });
        const bool start = inventory.Check().Value();
        // The popup opens on the weapon tab, so this taps the tab that is already open and must
        // raise no change.
        TapTab(inventory, Images::B_WeaponTab);
        EXPECT_EQ(changes, 0);
        TapTab(inventory, Images::B_RelicTab);
        EXPECT_EQ(changes, 1);
        // The check is a bool that carries no tab, only the fact of a change. After exactly one
        // flip it differs from its start value; after two it would be equal again and the switch
        // could not be seen here.
        EXPECT_NE(inventory.Check().Value(), start);
        TapTab(inventory, Images::B_RelicTab);
        EXPECT_EQ(changes, 1);
    });
}

TEST_F(InventoryTest, ALockedTabTellsHowToOpenItAndStaysShut) {
    AtField([&] {
        // OpenEveryFeature is not called here, so the cleared stage stays below the 200 that the
        // relic tab asks for.
        UI_Inventory& inventory = OpenFromMenu();
        GameObject& relic = inventory.Get<engine::ui::Image>(Images::B_RelicTab)->gameObject();
        EXPECT_TRUE(relic.FindChild(UI_Inventory::kLockIcon)->activeSelf());
        TapTab(inventory, Images::B_RelicTab);
        // The refused tap must leave the weapon tab open as well as raise the toast.
        EXPECT_EQ(inventory.curOpened(), Images::B_WeaponTab);
        EXPECT_EQ(ToastText(), "Unlocks after clearing stage 200.");
        // The costume tab has no lock.
        TapTab(inventory, Images::B_CostumeTab);
        EXPECT_EQ(inventory.curOpened(), Images::B_CostumeTab);
    });
}

TEST_F(InventoryTest, TheCostumeSubTabsSwitchOnlyFromTheOtherOne) {
    AtField([&] {
        UI_Inventory& inventory = OpenFromMenu();
        TapTab(inventory, Images::B_CostumeTab);
        GameObject& body = inventory.Get<engine::ui::Image>(Images::IMG_BodyCostumeTab)->gameObject();
        GameObject& weapon = inventory.Get<engine::ui::Image>(Images::IMG_WeaponCostumeTab)->gameObject();
        // The costume tab opens on the body view, so this first tap hits the sub-tab that is
        // already open. A handler that simply toggled would switch to the weapon costumes here.
        Tap(body);
        EXPECT_TRUE(inventory.isBodyCostume());
        Tap(weapon);
        EXPECT_FALSE(inventory.isBodyCostume());
        EXPECT_TRUE(Shown(inventory, Objects::V_WeaponCostume));
        EXPECT_FALSE(Shown(inventory, Objects::V_BodyCostume));
        EXPECT_EQ(SpriteOf(inventory, Images::IMG_WeaponCostumeTab), UI_Inventory::kCostumeTabSelectedSprite);
        EXPECT_EQ(SpriteOf(inventory, Images::IMG_BodyCostumeTab), UI_Inventory::kCostumeTabSprite);
        // The same check from the other side: a second tap on the open weapon costume sub-tab must
        // not switch back to the body view.
        Tap(weapon);
        EXPECT_FALSE(inventory.isBodyCostume());
        Tap(body);
        EXPECT_TRUE(inventory.isBodyCostume());
        EXPECT_TRUE(Shown(inventory, Objects::V_BodyCostume));
    });
}

TEST_F(InventoryTest, MergeAllMergesTheWeaponsOnceAfterTheQuestion) {
    AtField([&] {
        // Added before the popup opens, so the button is ready to merge on first display.
        Controller::WeaponController::I().Add(1, 12);
        UI_Inventory& inventory = OpenFromMenu();
        GameObject& mergeAll = inventory.Get<engine::ui::Image>(Images::B_MergeAll)->gameObject();
        Tap(mergeAll);
        // The tap on merge-all only raises the question; the merge itself waits for the yes
        // button.
        ConfirmYes();
        RunFrames(2);
        // Looks the user row up again on each call, so it gives the count as it stands after the
        // merge.
        const auto count = [](int id) { return Data::DbUserWeapon::Get(id)->Count.Value(); };
        // The outcome is bounded rather than fixed: weapon 1 must fall from the 12 copies added to
        // fewer than 5, and weapon 2 must gain at least one.
        EXPECT_LT(count(1), platform::BigInteger(5));
        EXPECT_GT(count(2), platform::BigInteger(0));
        EXPECT_EQ(ToastText(), "Merged.");
        // Nothing is left to merge: the button is grey and a tap asks nothing.
        Tap(mergeAll);
        EXPECT_EQ(Managers::Manager::UI()->GetPopupUI<UIs::UI_DefaultPopup>(), nullptr);
    });
}

TEST_F(InventoryTest, RecommendedEquipWearsTheBestOwnedWeaponOrSaysNothingIsBetter) {
    AtField([&] {
        Controller::EquipController& equip = Controller::EquipController::I();
        UI_Inventory& inventory = OpenFromMenu();
        GameObject* recommend = inventory.gameObject().FindChild(UI_Inventory::kEquipRecommendation);
        // Kept so that the later check against 7 shows that the tap changed the equipment, and
        // that weapon 7 was not worn from the start.
        const int before = equip.GetEquipped(Data::EquipmentType::Weapon);
        // Added while the popup is already open, so the button must judge by what is owned at the
        // time of the tap.
        Controller::WeaponController::I().Add(7, 1);
        Tap(*recommend);
        EXPECT_EQ(equip.GetEquipped(Data::EquipmentType::Weapon), 7);
        EXPECT_NE(before, 7);
        EXPECT_EQ(inventory.Selected()->NowSelected().Value(), 7) << "the panel shows the new weapon";
        // With the best weapon already worn, the second tap must leave the equipment alone and
        // answer with the toast.
        Tap(*recommend);
        EXPECT_EQ(equip.GetEquipped(Data::EquipmentType::Weapon), 7);
        EXPECT_EQ(ToastText(), "The best items are already equipped.");
    });
}

TEST_F(InventoryTest, TheWeaponAndAccessoryGridsHoldEveryItemAndThePanelRemembersEachTabsChoice) {
    AtField([&] {
        OpenEveryFeature();
        Controller::EquipController& equip = Controller::EquipController::I();
        UI_Inventory& inventory = OpenFromMenu();
        GameObject* weapons = inventory.gameObject().FindChild(UI_Inventory::kWeaponParent);
        GameObject* accessories = inventory.gameObject().FindChild(UI_Inventory::kAccessoryParent);
        // The grids have a cell for each table entry, whether the player owns the item or not.
        EXPECT_EQ(static_cast<int>(weapons->childCount()), Data::DbWeapon::Count());
        EXPECT_EQ(static_cast<int>(accessories->childCount()), Data::DbAccessory::Count());
        const int worn = equip.GetEquipped(Data::EquipmentType::Weapon);
        // Nothing worn is stored as 0, and the panel then falls back to item 1. A worn weapon 5
        // would give 5, and 0 gives 1.
        EXPECT_EQ(inventory.Selected()->NowSelected().Value(), worn == 0 ? 1 : worn);
        // A cell chosen on the weapon tab is shown again on the way back, not the equipped one.
        Tap(*weapons->GetChild(3));
        // Children count from 0 and ids from 1 in the same order, so child 3 is weapon 4.
        EXPECT_EQ(inventory.Selected()->NowSelected().Value(), 4);
        TapTab(inventory, Images::B_AccessoryTab);
        const int wornAccessory = equip.GetEquipped(Data::EquipmentType::Accessory);
        // The first visit to this tab starts from its own worn item: the weapon just chosen must
        // not carry over into the accessory panel.
        EXPECT_EQ(inventory.Selected()->NowSelected().Value(), wornAccessory == 0 ? 1 : wornAccessory);
        Tap(*accessories->GetChild(2));
        // The detour over the relic tab hides the shared equipment panel, so both choices must
        // outlast a tab that does not use it.
        TapTab(inventory, Images::B_RelicTab);
        TapTab(inventory, Images::B_WeaponTab);
        EXPECT_EQ(inventory.Selected()->NowSelected().Value(), 4);
        TapTab(inventory, Images::B_AccessoryTab);
        // Child 2 of the accessory grid is id 3. The weapon choice of 4 shown in between must not
        // have overwritten it.
        EXPECT_EQ(inventory.Selected()->NowSelected().Value(), 3);
    });
}

TEST_F(InventoryTest, LeavingTheWeaponTabClearsEveryWeaponRedDot) {
    AtField([&] {
        OpenEveryFeature();
        Controller::WeaponController::I().Add(2, 1);
        Controller::WeaponController::I().Add(3, 1);
        // The dots are read only after these frames have run since the weapons were added.
        RunFrames(2);
        auto& dots = Controller::BadgeController::Data().Weapons;
        // True as soon as one dot is lit; an empty list gives false.
        const auto anyOn = [&dots] {
            for (const auto& dot : dots.Value()) {
                if (dot->Value()) return true;
            }
            return false;
        };
        // If no dot were lit here, the final check would pass without showing that leaving the tab
        // cleared anything.
        ASSERT_TRUE(anyOn());
        UI_Inventory& inventory = OpenFromMenu();
        // The popup opened on the weapon tab, so a tap on another tab is what counts as leaving
        // it.
        TapTab(inventory, Images::B_RelicTab);
        EXPECT_FALSE(anyOn());
    });
}

TEST_F(InventoryTest, TheBackdropClosesItAndPutsTheMenuToRest) {
    AtField([&] {
        OpenFromMenu();
        auto* bottom = Managers::Manager::UI()->GetSceneUI<UIs::UI_MainBottom>();
        // While the popup is open the menu remembers its button as the opened one. That is the
        // state the close has to undo.
        EXPECT_EQ(bottom->curOpened(), UIs::UI_MainBottom::Buttons::B_Inventory);
        // Above the panel only the dimmed backdrop lies.
        TapAt({static_cast<float>(engine::Screen::width()) / 2, static_cast<float>(engine::Screen::height()) - 20});
        // The tap went to mid-width, 20 short of the full height: on a 1080 by 1920 screen that is
        // (540, 1900). A change in the panel's height could put it under that point, and the tap
        // would then no longer reach the backdrop.
        RunFrames(2);
        EXPECT_EQ(Managers::Manager::UI()->GetPopupUI<UI_Inventory>(), nullptr);
        // An empty optional means that no menu button counts as opened. The close must reset the
        // menu as well as remove the popup.
        EXPECT_FALSE(bottom->curOpened().has_value());
        EXPECT_FALSE(bottom->Get<GameObject>(UIs::UI_MainBottom::Buttons::B_Close)->activeSelf());
    });
}

TEST_F(InventoryTest, TheCostumeTabShowsTheWornBodyCostumeAndThenTheOneLastChosen) {
    AtField([&] {
        UI_Inventory& inventory = OpenFromMenu();
        TapTab(inventory, Images::B_CostumeTab);
        auto* panel =
            inventory.gameObject().FindChild(UI_Inventory::kCostumeSelected)->GetComponent<UIs::UI_CostumeSelected>();
        ASSERT_NE(panel, nullptr);
        const int worn = Controller::EquipController::Data().BodyCostume.Value();
        // As with weapons, 0 stands for nothing worn and makes the panel show costume 1.
        EXPECT_EQ(panel->NowSelected().Value(), worn == 0 ? 1 : worn);
        // The choice is set on the panel directly, without tapping a cell. The way back to the tab
        // must keep it instead of loading the worn costume again.
        panel->Set(3);
        TapTab(inventory, Images::B_WeaponTab);
        TapTab(inventory, Images::B_CostumeTab);
        EXPECT_EQ(panel->NowSelected().Value(), 3);
    });
}

// Works on relic 1 throughout. Tests change its user row directly and then look at the matching
// row on the relic tab.
class RelicRowTest : public InventoryTest {
protected:
    static constexpr int kRelic = 1;
    // Returns the live user row, so setting a count or level here reaches an open row as well as
    // one opened later.
    static Data::DbUserRelic& Relic() { return *Data::DbUserRelic::Get(kRelic); }
    UIs::UI_Relic_Item& OpenRelicRow() {
        OpenEveryFeature();
        UI_Inventory& inventory = OpenFromMenu();
        TapTab(inventory, Images::B_RelicTab);
        RunFrames(2);
        GameObject* rows = inventory.gameObject().FindChild(UI_Inventory::kRelicParent);
        EXPECT_EQ(static_cast<int>(rows->childCount()), Data::DbRelic::Count());
        // Rows follow the relic ids, which start at 1, so relic 1 is child 0.
        return *rows->GetChild(kRelic - 1)->GetComponent<UIs::UI_Relic_Item>();
    }
    static std::string TextOf(const UIs::UI_Relic_Item& row, UIs::UI_Relic_Item::Texts member) {
        return row.Get<engine::ui::Text>(member)->text;
    }
    // Declaring this name hides the base fixture's Shown, which takes the inventory. A test of
    // this class that needs that one must qualify it with InventoryTest.
    static bool Shown(const UIs::UI_Relic_Item& row, UIs::UI_Relic_Item::GameObjects member) {
        return row.Get<GameObject>(member)->activeInHierarchy();
    }
    // Reads only the material of the level-up image. It tells how the button looks, not whether a
    // tap would do anything.
    static bool Grey(const UIs::UI_Relic_Item& row) {
        return row.Get<engine::ui::Image>(UIs::UI_Relic_Item::Images::B_LevelUp)->material ==
               Define::GetUIMaterial(true);
    }
};

using RelicTexts = UIs::UI_Relic_Item::Texts;
using RelicObjects = UIs::UI_Relic_Item::GameObjects;

TEST_F(RelicRowTest, ARelicNeverObtainedShowsTheCoverNoCopiesAGreyButtonAndTheFirstLevelsStat) {
    AtField([&] {
        UIs::UI_Relic_Item& row = OpenRelicRow();
        EXPECT_TRUE(row.isLocked());
        EXPECT_TRUE(Shown(row, RelicObjects::Locked));
        // The text reads copies held over copies needed for one try.
        EXPECT_EQ(TextOf(row, RelicTexts::T_Cost), "0/1");
        EXPECT_TRUE(Grey(row));
        EXPECT_FALSE(Shown(row, RelicObjects::IMG_LevelUpBadge));
        EXPECT_FALSE(Shown(row, RelicObjects::B_Sell));
        const Data::DbRelic& meta = *Data::DbRelic::Get(kRelic);
        // At level 0 the row previews the next level: the stat runs from 0 to the value of level
        // 1, and the chance below comes from entry 1 too.
        EXPECT_EQ(TextOf(row, RelicTexts::T_Stat),
                  StringMaker::GetIncreaseString(meta.StatType, 0, Data::DbRelicLevel::Get(1)->GetStat(kRelic)));
        // The table holds tenths of a percent and the division drops the rest, so 875 is shown as
        // 87%.
        const int chance = Data::DbRelicGrowthProbability::Get(1)->GetPr(kRelic) / 10;
        EXPECT_EQ(TextOf(row, RelicTexts::T_Probability), "Success chance " + std::to_string(chance) + "%");
        EXPECT_EQ(TextOf(row, RelicTexts::T_LevelName), "Lv.0 " + Utils::LocalString::Get(meta.NameId));
        // The first copy lifts the cover for good.
        Relic().Count.SetValue(platform::BigInteger(1));
        RunFrames(2);
        EXPECT_FALSE(Shown(row, RelicObjects::Locked));
        EXPECT_FALSE(Grey(row));
        EXPECT_TRUE(Shown(row, RelicObjects::IMG_LevelUpBadge));
        // The level is still 0 and the count is 0 again, just as at the start. The lock must
        // therefore be remembered apart from these two values, or the cover would come back.
        Relic().Count.SetValue(platform::BigInteger(0));
        RunFrames(2);
        EXPECT_FALSE(row.isLocked());
    });
}

TEST_F(RelicRowTest, ALanguageChangeRewritesTheRowsFixedTexts) {
    AtField([&] {
        UIs::UI_Relic_Item& row = OpenRelicRow();
        GameObject& maxLevel = *row.gameObject().FindChild(UIs::UI_Relic_Item::kMaxLevel);
        const std::string top = std::to_string(UIs::UI_Relic_Item::MaxLevel());
        // The text before the switch is checked first, so the Korean text after it proves a
        // rewrite of a row that was already built.
        EXPECT_EQ(maxLevel.GetComponent<engine::ui::Text>()->text, "Max Lv." + top);
        engine::Localization::Current().SetLocale("ko");
        RunFrames(1);
        EXPECT_EQ(maxLevel.GetComponent<engine::ui::Text>()->text, "최대 Lv." + top);
        // rfind with position 0 matches only at the very start, so this is a prefix test and the
        // number after it is left open.
        EXPECT_EQ(TextOf(row, RelicTexts::T_Probability).rfind("성공 확률 ", 0), 0u);
    });
}

TEST_F(RelicRowTest, HoldingTheButtonTriesOncePerCopyAndThenStops) {
    AtField([&] {
        // Seeded before the popup opens, with the relic still at level 0.
        Relic().Count.SetValue(platform::BigInteger(3));
        UIs::UI_Relic_Item& row = OpenRelicRow();
        // The hold must stop by itself at the third try; running on would take the count below 0.
        Hold(*row.Get<GameObject>(RelicObjects::B_LevelUp), 200);
        RunFrames(2);
        EXPECT_EQ(Relic().Count.Value(), platform::BigInteger(0));
        // A try spends its copy whether it succeeds or fails, so three copies raise the level by 0
        // to 3 and the exact value depends on chance.
        EXPECT_LE(Relic().Level.Value(), 3);
        EXPECT_TRUE(Grey(row));
        EXPECT_EQ(TextOf(row, RelicTexts::T_Cost), "0/1");
        // Without copies a tap tries nothing.
        const int level = Relic().Level.Value();
        Tap(*row.Get<GameObject>(RelicObjects::B_LevelUp));
        EXPECT_EQ(Relic().Level.Value(), level);
    });
}

TEST_F(RelicRowTest, AtTheTopLevelTheCopiesSellForDiaOnceAndTheGreyButtonComesBack) {
    AtField([&] {
        const int top = UIs::UI_Relic_Item::MaxLevel();
        // Sets the top level directly, because reaching it through tries would depend on chance.
        Relic().Level.SetValue(top);
        Relic().Count.SetValue(platform::BigInteger(3));
        UIs::UI_Relic_Item& row = OpenRelicRow();
        // At the top level with copies left, the sell button takes the place of the level-up
        // button.
        EXPECT_TRUE(Shown(row, RelicObjects::B_Sell));
        EXPECT_FALSE(Shown(row, RelicObjects::B_LevelUp));
        const int price = Data::DbCost::Get(Data::CostType::RelicSellCost)->Cost;
        // One sale covers all the copies, so the label shows the total: at a price of 10, three
        // copies give 30 before formatting.
        EXPECT_EQ(TextOf(row, RelicTexts::T_SellCost), Define::AddUnit(platform::BigInteger(3 * price), 6, 0));
        EXPECT_EQ(TextOf(row, RelicTexts::T_Cost), "MAX");
        EXPECT_EQ(TextOf(row, RelicTexts::T_Probability), "Top level reached");
        // This is a reference to the live balance, while the next line copies its value. Only the
        // copy still holds the old amount after the sale.
        auto& dia = Controller::CurrencyController::I().GetMoneyModel(Data::CurrencyType::Dia);
        const platform::BigInteger before = dia.Value();
        Tap(*row.Get<GameObject>(RelicObjects::B_Sell));
        RunFrames(2);
        EXPECT_EQ(dia.Value(), before + platform::BigInteger(3 * price));
        EXPECT_EQ(Relic().Count.Value(), platform::BigInteger(0));
        EXPECT_FALSE(Shown(row, RelicObjects::B_Sell));
        // With the copies gone there is nothing to sell, so the level-up button returns. It stays
        // grey although the relic is at its top level.
        EXPECT_TRUE(Shown(row, RelicObjects::B_LevelUp));
        EXPECT_TRUE(Grey(row));
        EXPECT_EQ(Relic().Level.Value(), top);
    });
}

// Adds the way from the necklace tab to a cell, a grade's slot and the growth popup. Tests seed
// copies through the controller and compare against the live user rows.
class NecklaceTest : public InventoryTest {
protected:
    using Necklace = Data::DbUserNecklace;
    static Necklace& Row(int id) { return *Necklace::Get(id); }
    // The necklace tab of a popup opened from the menu.
    UI_Inventory& OpenNecklaces() {
        OpenEveryFeature();
        UI_Inventory& inventory = OpenFromMenu();
        TapTab(inventory, Images::B_NecklaceTab);
        RunFrames(2);
        return inventory;
    }
    // Cells follow the ids from 1, so necklace 6 is child 5.
    static UIs::UI_Necklace_Item& Cell(UI_Inventory& inventory, int id) {
        GameObject* cells = inventory.gameObject().FindChild(UI_Inventory::kNecklaceParent);
        return *cells->GetChild(static_cast<std::size_t>(id - 1))->GetComponent<UIs::UI_Necklace_Item>();
    }
    // Slots are found by the name built from the grade, so their order under the parent does not
    // matter.
    static UIs::UI_NecklaceEquip_Item& Slot(UI_Inventory& inventory, Data::GradeType grade) {
        GameObject* slots = inventory.gameObject().FindChild(UI_Inventory::kNecklaceSlots);
        return *slots->FindChild(UI_Inventory::NecklaceSlotName(grade))->GetComponent<UIs::UI_NecklaceEquip_Item>();
    }
    // Needs a necklace that is already owned: the cell of one that is not opens nothing, and the
    // helper then throws.
    UIs::UI_NecklaceGrowth& OpenGrowth(UI_Inventory& inventory, int id) {
        Tap(Cell(inventory, id).gameObject());
        auto* popup = Managers::Manager::UI()->GetPopupUI<UIs::UI_NecklaceGrowth>();
        if (!popup) throw std::logic_error("the necklace popup did not open");
        return *popup;
    }
    static std::string TextOf(const UIs::UI_NecklaceGrowth& popup, UIs::UI_NecklaceGrowth::Texts member) {
        return popup.Get<engine::ui::Text>(member)->text;
    }
    static GameObject& UpgradeButton(const UIs::UI_NecklaceGrowth& popup) {
        return popup.Get<engine::ui::Image>(UIs::UI_NecklaceGrowth::Images::B_Upgrade)->gameObject();
    }
    // The same button puts a necklace on and takes it off, depending on whether the one in the
    // popup is worn. The frames run before the caller looks at the cells and slots.
    void TapEquip(const UIs::UI_NecklaceGrowth& popup) {
        Tap(popup.Get<engine::ui::Image>(UIs::UI_NecklaceGrowth::Images::B_Equip)->gameObject());
        RunFrames(2);
    }
};

using GrowthTexts = UIs::UI_NecklaceGrowth::Texts;

TEST_F(NecklaceTest, TheGridHasACellPerNecklaceAndTheSlotsOnePerGrade) {
    AtField([&] {
        UI_Inventory& inventory = OpenNecklaces();
        GameObject* cells = inventory.gameObject().FindChild(UI_Inventory::kNecklaceParent);
        EXPECT_EQ(static_cast<int>(cells->childCount()), Data::DbNecklace::Count());
        // Runs from 0 up to and including Mythic, so the grade values must stay without gaps for
        // each to have a slot.
        for (int grade = 0; grade <= static_cast<int>(Data::GradeType::Mythic); ++grade) {
            UIs::UI_NecklaceEquip_Item& slot = Slot(inventory, static_cast<Data::GradeType>(grade));
            EXPECT_EQ(slot.necklace(), nullptr) << grade;
            EXPECT_TRUE(slot.Get<GameObject>(UIs::UI_NecklaceEquip_Item::GameObjects::T_Empty)->activeSelf());
        }
        // A necklace not owned does not open; an empty slot says its grade has nothing worn.
        UIs::UI_Necklace_Item& cell = Cell(inventory, 1);
        EXPECT_TRUE(cell.Get<GameObject>(UIs::UI_Necklace_Item::GameObjects::IMG_DontHave)->activeSelf());
        Tap(cell.gameObject());
        EXPECT_EQ(Managers::Manager::UI()->GetPopupUI<UIs::UI_NecklaceGrowth>(), nullptr);
        Tap(Slot(inventory, Data::GradeType::Normal).gameObject());
        EXPECT_EQ(ToastText(), "No Normal necklace is equipped.");
    });
}

TEST_F(NecklaceTest, EquippingFillsTheGradesSlotAndASecondNecklaceOfTheGradeReplacesTheFirst) {
    AtField([&] {
        // Necklaces 1 and 2 share the Normal grade, which is what makes them compete for one slot.
        Controller::NecklaceController::I().Add(1, 1);
        Controller::NecklaceController::I().Add(2, 1);
        UI_Inventory& inventory = OpenNecklaces();
        UIs::UI_NecklaceEquip_Item& slot = Slot(inventory, Data::GradeType::Normal);
        const auto slotBadge = [&slot] {
            return slot.Get<GameObject>(UIs::UI_NecklaceEquip_Item::GameObjects::IMG_Badge)->activeSelf();
        };
        // The badge shows while the slot is empty although necklaces of its grade are owned. It
        // goes out once one is worn.
        EXPECT_TRUE(slotBadge());
        // Fetches the cell anew on each call, so the mark is read as it stands at that moment.
        const auto worn = [&](int id) {
            return Cell(inventory, id).Get<GameObject>(UIs::UI_Necklace_Item::GameObjects::IMG_Equip)->activeSelf();
        };
        UIs::UI_NecklaceGrowth& popup = OpenGrowth(inventory, 1);
        EXPECT_EQ(TextOf(popup, GrowthTexts::T_Equip), "Equip");
        TapEquip(popup);
        EXPECT_EQ(TextOf(popup, GrowthTexts::T_Equip), "Unequip");
        // Compares addresses: the slot must point at the user row itself, not at a copy of it.
        EXPECT_EQ(slot.necklace(), &Row(1));
        EXPECT_FALSE(slotBadge());
        EXPECT_TRUE(worn(1));
        // The popup's next button goes to the next owned necklace.
        Tap(*popup.Get<GameObject>(UIs::UI_NecklaceGrowth::GameObjects::B_Next));
        EXPECT_EQ(popup.necklace(), &Row(2));
        // The popup now shows necklace 2, so the button equips it. Necklace 1 must lose its mark
        // without having been taken off first.
        TapEquip(popup);
        EXPECT_EQ(slot.necklace(), &Row(2));
        EXPECT_FALSE(worn(1));
        EXPECT_TRUE(worn(2));
        // Taking it off empties the slot, whose badge pulses again.
        TapEquip(popup);
        EXPECT_EQ(slot.necklace(), nullptr);
        EXPECT_TRUE(slotBadge());
    });
}

TEST_F(NecklaceTest, OneTapGrowsOnceAndPaysItsCopiesOnce) {
    AtField([&] {
        Controller::NecklaceController::I().Add(1, 10);
        UI_Inventory& inventory = OpenNecklaces();
        UIs::UI_NecklaceGrowth& popup = OpenGrowth(inventory, 1);
        Necklace& necklace = Row(1);
        // Read before the tap, since both growth and count change with it. With a need of 2, the
        // count goes from 10 to 8 and the cost text from 10/2 to 8/2.
        const int need = necklace.GetGrowthNeedCount();
        const int growth = necklace.Growth.Value();
        EXPECT_EQ(TextOf(popup, GrowthTexts::T_UpgradeCost), "10/" + std::to_string(need));
        EXPECT_EQ(TextOf(popup, GrowthTexts::T_Upgrade), "Growth");
        Tap(UpgradeButton(popup));
        RunFrames(2);
        EXPECT_EQ(necklace.Growth.Value(), growth + 1);
        EXPECT_EQ(necklace.Count.Value(), 10 - need);
        EXPECT_EQ(TextOf(popup, GrowthTexts::T_Level), "Lv." + std::to_string(growth + 1));
        EXPECT_EQ(TextOf(popup, GrowthTexts::T_UpgradeCost), std::to_string(10 - need) + "/" + std::to_string(need));
    });
}

TEST_F(NecklaceTest, HoldingGrowsToTheCapThenStopsForASeparateAwakeningTap) {
    AtField([&] {
        Necklace& necklace = Row(1);
        // The 50 copies must cover every step up to the cap, or the hold would end for lack of
        // copies instead of at the cap.
        Controller::NecklaceController::I().Add(1, 50);
        UI_Inventory& inventory = OpenNecklaces();
        UIs::UI_NecklaceGrowth& popup = OpenGrowth(inventory, 1);
        // Taken at the start and used for all steps in the sum below, which holds only while the
        // need stays the same from one level to the next.
        const int need = necklace.GetGrowthNeedCount();
        const int growth = necklace.Growth.Value();
        using GrowthObjects = UIs::UI_NecklaceGrowth::GameObjects;
        const auto shown = [&popup](GrowthObjects member) { return popup.Get<GameObject>(member)->activeSelf(); };
        // Before any awakening, a growth step shows the lock and no awakening lines.
        EXPECT_TRUE(shown(GrowthObjects::IMG_AwkLock));
        EXPECT_FALSE(shown(GrowthObjects::Awk0));
        Hold(UpgradeButton(popup), 600);
        RunFrames(2);
        // The cap for a necklace that has not been awakened yet, which is why the index is 0.
        const int cap = Data::DbNecklaceAwakening::Get(1)->GetLevel(0);
        EXPECT_EQ(necklace.Growth.Value(), cap);
        EXPECT_EQ(necklace.Awakening.Value(), 0) << "the hold never awakens";
        // With a cap of 10, a start of 0 and a need of 2, ten steps take 20 copies and leave 30. A
        // step paid twice would leave fewer.
        EXPECT_EQ(necklace.Count.Value(), 50 - (cap - growth) * need) << "each level paid once";
        EXPECT_EQ(necklace.GetNextUpgrade(), Necklace::kAwakening);
        EXPECT_EQ(TextOf(popup, GrowthTexts::T_Upgrade), "Awaken");
        // The awakening step previews the first option from 0.
        const Data::DbNecklaceAwakening& awakening = *Data::DbNecklaceAwakening::Get(1);
        EXPECT_FALSE(shown(GrowthObjects::IMG_AwkLock));
        EXPECT_TRUE(shown(GrowthObjects::Awk0));
        EXPECT_FALSE(shown(GrowthObjects::Awk1));
        EXPECT_EQ(TextOf(popup, GrowthTexts::T_AwkStat0),
                  StringMaker::GetIncreaseString(awakening.GetOption(1), 0, awakening.GetStat(1)));
        EXPECT_TRUE(popup.Get<GameObject>(UIs::UI_NecklaceGrowth::GameObjects::UI_Awk_Item)->activeSelf());
        EXPECT_EQ(popup.Get<engine::ui::Image>(UIs::UI_NecklaceGrowth::Images::B_Upgrade)->color, Define::ColorFFC34F);
        // Without stones the awakening is refused; with them one tap pays stones and copies once.
        Tap(UpgradeButton(popup));
        EXPECT_EQ(necklace.Awakening.Value(), 0);
        auto& stones = Controller::CurrencyController::I().GetStoneModel(Data::CurrencyType::AwakeningStone);
        // Both costs are read before the awakening, because they belong to the current awakening
        // level and are needed after it has gone up.
        const std::int64_t stoneCost = necklace.GetAwakeningStoneCount();
        const int copyCost = necklace.GetAwakeningNeedCount();
        // Five stones more than the cost are granted, so the awakening must take exactly its price
        // and not just empty the balance.
        Controller::CurrencyController::I().GetReward(Data::CurrencyType::AwakeningStone, stoneCost + 5, 0);
        // Copied after the reward, so the difference checked below is the payment alone.
        const platform::BigInteger stonesBefore = stones.Value();
        const int copiesBefore = necklace.Count.Value();
        RunFrames(2);
        Tap(UpgradeButton(popup));
        RunFrames(2);
        EXPECT_EQ(necklace.Awakening.Value(), 1);
        EXPECT_EQ(stones.Value(), stonesBefore - platform::BigInteger(stoneCost));
        EXPECT_EQ(necklace.Count.Value(), copiesBefore - copyCost);
        // The awakening makes growth the next step again, although the necklace had just stood at
        // its cap.
        EXPECT_EQ(necklace.GetNextUpgrade(), Necklace::kGrowth);
        EXPECT_EQ(TextOf(popup, GrowthTexts::T_Upgrade), "Growth");
        // The awakening has a toast object of its own, so ToastText, which looks for UI_Toast,
        // would not find it.
        GameObject* toast = GameObject::Find("UI_AwakeningToast");
        EXPECT_TRUE(toast && toast->activeInHierarchy());
    });
}

TEST_F(NecklaceTest, GrowthAllGrowsEveryNecklaceAndGreysItsButton) {
    AtField([&] {
        // Two necklaces are seeded, so a button that grew only one of them would fail here.
        Controller::NecklaceController::I().Add(1, 3);
        Controller::NecklaceController::I().Add(6, 3);
        UI_Inventory& inventory = OpenNecklaces();
        engine::ui::Image* growthAll = inventory.Get<engine::ui::Image>(Images::B_GrowthAll);
        EXPECT_EQ(growthAll->material, Define::GetUIMaterial(false));
        Tap(growthAll->gameObject());
        RunFrames(2);
        EXPECT_GT(Row(1).Growth.Value(), 0);
        EXPECT_GT(Row(6).Growth.Value(), 0);
        // The controller's flag and the button's material are checked separately: the flag says
        // nothing is left to do, and the button must follow it.
        EXPECT_FALSE(Controller::NecklaceController::I().CanGrowthOrMerge.Value());
        EXPECT_EQ(growthAll->material, Define::GetUIMaterial(true));
        // A second tap does nothing more.
        const int growth = Row(1).Growth.Value();
        Tap(growthAll->gameObject());
        EXPECT_EQ(Row(1).Growth.Value(), growth);
    });
}

TEST_F(NecklaceTest, TheSummariesSayWhenNothingIsWornOrOwnedAndListTheWornStats) {
    struct Case {
        const char* button;
        const char* title;
        const char* empty;
    };
    // Both buttons open the same popup class, so the title is what tells the two summaries apart.
    const Case cases[] = {{UI_Inventory::kEquipEffect, "Equip effects", "No necklace is equipped."},
                          {UI_Inventory::kOwnEffect, "Own effects", "No necklace is owned."}};
    AtField([&] {
        UI_Inventory& inventory = OpenNecklaces();
        for (const Case& c : cases) {
            Tap(*inventory.gameObject().FindChild(c.button));
            auto* summary = Managers::Manager::UI()->GetPopupUI<UIs::UI_NecklaceInfo>();
            ASSERT_NE(summary, nullptr) << c.button;
            EXPECT_EQ(summary->Get<engine::ui::Text>(UIs::UI_NecklaceInfo::Texts::T_Title)->text, c.title);
            EXPECT_EQ(summary->Get<engine::ui::Text>(UIs::UI_NecklaceInfo::Texts::T_Empty)->text, c.empty);
            // The first summary must be gone before the next button is tapped, or the lookup could
            // hand back the old one with the wrong title.
            summary->ClosePopupUI();
            RunFrames(2);
        }
        // Owned and equipped through the controllers while the inventory stays open; the summary
        // opened next must reflect both.
        Controller::NecklaceController::I().Add(1, 1);
        Controller::EquipController::I().EquipNecklace(Row(1));
        Tap(*inventory.gameObject().FindChild(UI_Inventory::kEquipEffect));
        auto* summary = Managers::Manager::UI()->GetPopupUI<UIs::UI_NecklaceInfo>();
        ASSERT_NE(summary, nullptr);
        EXPECT_EQ(summary->Get<engine::ui::Text>(UIs::UI_NecklaceInfo::Texts::T_Empty)->text, "");
        // Fatal, because the next line reads the first item and needs it to exist. One worn
        // necklace gives one line.
        ASSERT_EQ(summary->items().size(), 1u);
        EXPECT_TRUE(summary->items()[0]->gameObject().activeSelf());
    });
}

}  // namespace
