// The wisdom tab, the wisdom growth and collection popups and the costume tab, opened from the
// bottom menu of a new player's running game.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "FieldFixture.h"
#include "core/DayDiffManager.h"
#include "core/Define.h"
#include "core/Manager.h"
#include "core/SaveTrigger.h"
#include "core/ScreenDeclaration.h"
#include "core/UIManager.h"
#include "core/UI_EventHandler.h"
#include "data/DbInGameShop.h"
#include "data/DbWeapon.h"
#include "data/DbWisdomCollection.h"
#include "data/DbWisdomLevel.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/Sprite.h"
#include "engine/template/ScreenCatalog.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "rules/CollectionController.h"
#include "rules/CurrencyController.h"
#include "rules/EquipController.h"
#include "rules/LevelController.h"
#include "rules/WisdomController.h"
#include "ui/TabLook.h"
#include "ui/hero/inventory/UI_Collection.h"
#include "ui/hero/inventory/UI_CostumeSelected.h"
#include "ui/hero/inventory/UI_Costume_Item.h"
#include "ui/hero/inventory/UI_Inventory.h"
#include "ui/hero/inventory/UI_Wisdom.h"
#include "ui/hero/inventory/UI_WisdomGrowth.h"
#include "ui/hero/inventory/UI_WisdomHave_Item.h"
#include "ui/hero/inventory/UI_WisdomUse_Item.h"
#include "ui/hud/main/HudPopups.h"
#include "ui/hud/main/UI_MainBottom.h"
#include "ui/hud/notices/UI_Toast.h"
#include "ui/shop/shop/UI_Shop.h"
#include "userdata/DbUserCollection.h"
#include "userdata/DbUserEquip.h"
#include "userdata/DbUserLevel.h"
#include "userdata/DbUserWeapon.h"
#include "userdata/DbUserWisdom.h"

namespace {

using engine::GameObject;
using engine::ui::Image;
using engine::ui::Text;
using UIs::UI_Inventory;
using UIs::UI_Wisdom;

using AppTest::SaveSpy;

// A wrong path throws with the path in the message, which tells more than a null dereference
// would. Only the child is checked here; the component comes back as GetComponent found it.
template <class T>
T* ChildOf(GameObject& root, const char* path) {
    GameObject* child = root.FindChild(path);
    if (!child) throw std::logic_error(std::string("no child ") + path);
    return child->GetComponent<T>();
}

// A missing image and an image without a sprite both read as an empty name, so comparing with ""
// checks for a blank picture without a null test at the call.
std::string SpriteName(const Image* image) { return image && image->sprite ? image->sprite->name : std::string(); }

// A click on the control, as its touch handler takes it.
void Click(GameObject& control) {
    // Invokes the handler directly, with default pointer data and no screen position, so whatever
    // is drawn over the control can't take the click.
    engine::ui::PointerEventData data;
    control.GetComponent<UIBases::UI_EventHandler>()->OnClickHandler.Invoke(data);
}

// Holds the steps shared by the wisdom, growth and costume tests: open the inventory on a tab,
// open a popup from the wisdom view, and read what they show. The helpers return references into
// open popups, so a reference may be used only while its popup is up.
class WisdomScreensTest : public AppTest::FieldFixture {
protected:
    // The inventory from the bottom menu's button, on the tab, as the player opens it.
    UI_Inventory& OpenTab(UI_Inventory::Images tab) {
        // The stage is raised before the menu button is tapped, so the tests work with a player
        // who is far into the game, though otherwise new.
        Controller::LevelController::Data().MaxStage.SetValue(1000);
        auto* bottom = Managers::Manager::UI()->GetSceneUI<UIs::UI_MainBottom>();
        if (!bottom) throw std::logic_error("no bottom menu");
        Tap(*bottom->Get<GameObject>(UIs::UI_MainBottom::Buttons::B_Inventory));
        RunFrames(2);
        auto* inventory = Managers::Manager::UI()->GetPopupUI<UI_Inventory>();
        if (!inventory) throw std::logic_error("the inventory did not open");
        // The inventory is fetched from the popup stack first, because the tab button belongs to
        // it; the two frames after the tap let the tab settle before a test reads it.
        Tap(inventory->Get<Image>(tab)->gameObject());
        RunFrames(2);
        return *inventory;
    }
    // The wisdom view is a child of the inventory, not a popup of its own, so it is found by its
    // path and not on the popup stack.
    UI_Wisdom& WisdomView(UI_Inventory& inventory) {
        return *inventory.gameObject().FindChild(UI_Inventory::kWisdomView)->GetComponent<UI_Wisdom>();
    }
    static std::string TextOf(const UI_Wisdom& view, UI_Wisdom::Texts text) { return view.Get<Text>(text)->text; }
    // Reads the member's own switch. It can be true while a parent is hidden, so it tells what the
    // view decided for this member, not whether the player sees it.
    static bool Shown(const UI_Wisdom& view, UI_Wisdom::GameObjects member) {
        return view.Get<GameObject>(member)->activeSelf();
    }
    // Popup can't be deduced from the arguments, so the caller names it. The button is given as a
    // path below the view, and a popup that fails to open throws here instead of handing a null on
    // to the test.
    template <class Popup>
    Popup& TapOpening(UI_Wisdom& view, const char* button) {
        Tap(*view.gameObject().FindChild(button));
        RunFrames(2);
        auto* popup = Managers::Manager::UI()->GetPopupUI<Popup>();
        if (!popup) throw std::logic_error("the popup did not open");
        return *popup;
    }
    // Reads the stored copies, which a selection in the growth popup leaves alone until the
    // level-up.
    static std::int32_t Owned(std::int32_t weapon) { return Data::DbUserWeapon::Get(weapon)->Count.Value(); }
};

TEST_F(WisdomScreensTest, TheWisdomTabShowsTheLevelItsGaugeAndBonusesAndTheFreeSummon) {
    AtField([&] {
        UI_Wisdom& view = WisdomView(OpenTab(UI_Inventory::Images::B_WisdomTab));
        EXPECT_EQ(TextOf(view, UI_Wisdom::Texts::T_Level), "Level 1");
        EXPECT_EQ(TextOf(view, UI_Wisdom::Texts::T_Progress), "0/400");
        EXPECT_FLOAT_EQ(view.Get<Image>(UI_Wisdom::Images::IMG_ProgressCur)->fillAmount(), 0);
        EXPECT_FALSE(TextOf(view, UI_Wisdom::Texts::T_StatAttack).empty());
        EXPECT_EQ(TextOf(view, UI_Wisdom::Texts::T_Summon), "Wisdom reward");
        EXPECT_TRUE(Shown(view, UI_Wisdom::GameObjects::IMG_Light));
        EXPECT_FALSE(Shown(view, UI_Wisdom::GameObjects::SummonDisable));
        EXPECT_FALSE(Shown(view, UI_Wisdom::GameObjects::IMG_Ad));
        // A new player wears no weapon: the pictures stay blank rather than fail.
        EXPECT_EQ(SpriteName(view.Get<Image>(UI_Wisdom::Images::IMG_Wisdom)), "");
        EXPECT_FALSE(view.Get<Image>(UI_Wisdom::Images::IMG_Wisdom)->enabled());

        // The value is changed under the open tab, without reopening it, so the text and the gauge
        // have to follow the data by themselves: 100 of 400 fills a quarter.
        Controller::WisdomController::Data().Exp.SetValue(100);
        RunFrames(1);
        EXPECT_EQ(TextOf(view, UI_Wisdom::Texts::T_Progress), "100/400");
        EXPECT_FLOAT_EQ(view.Get<Image>(UI_Wisdom::Images::IMG_ProgressCur)->fillAmount(), 0.25f);
    });
}

TEST_F(WisdomScreensTest, TheWornWeaponFloatsOnTheTabAndTheLastLevelReadsItsExperienceOverNothing) {
    AtField([&] {
        UI_Inventory& inventory = OpenTab(UI_Inventory::Images::B_WisdomTab);
        UI_Wisdom& view = WisdomView(inventory);
        Controller::EquipController::I().Equip(Data::EquipmentType::Weapon, 2);
        Data::DbUserWisdom& wisdom = Controller::WisdomController::Data();
        // The number of rows serves as the last level, which works because the levels are numbered
        // from 1 without gaps.
        wisdom.Level.SetValue(static_cast<std::int32_t>(Data::DbWisdomLevel::Count()));
        wisdom.Exp.SetValue(1234);
        // Going to another tab and back shows the wisdom view afresh, now with the weapon, level
        // and experience set above.
        Tap(inventory.Get<Image>(UI_Inventory::Images::B_WeaponTab)->gameObject());
        Tap(inventory.Get<Image>(UI_Inventory::Images::B_WisdomTab)->gameObject());
        RunFrames(1);
        const std::string weapon = Data::DbWeapon::Get(2)->Resource;
        // The picture and its outline are separate images, and both must take the sprite of the
        // worn weapon.
        for (auto picture : {UI_Wisdom::Images::IMG_Wisdom, UI_Wisdom::Images::IMG_WisdomOutline}) {
            EXPECT_EQ(SpriteName(view.Get<Image>(picture)), weapon);
            EXPECT_TRUE(view.Get<Image>(picture)->enabled());
        }
        // The last level has no next one to pay for, so the need reads 0. The gauge is then
        // expected full, as a share of 1234 over 0 would have no meaning.
        EXPECT_EQ(TextOf(view, UI_Wisdom::Texts::T_Progress), "1234/0");
        EXPECT_FLOAT_EQ(view.Get<Image>(UI_Wisdom::Images::IMG_ProgressCur)->fillAmount(), 1);
    });
}

TEST_F(WisdomScreensTest, TheFreeThenTheAdvertisementSummonEachPayOnceAndThenTheButtonCountsToMidnight) {
    AtField([&] {
        // The spy has to exist before the first tap, since the saves it is asked about start
        // there.
        SaveSpy saves;
        UI_Wisdom& view = WisdomView(OpenTab(UI_Inventory::Images::B_WisdomTab));
        Data::DbUserWisdom& wisdom = Controller::WisdomController::Data();
        GameObject& summon = *view.gameObject().FindChild(UI_Wisdom::kSummonButton);

        // The first tap takes the free claim and leaves the other one open: only the free flag is
        // set, and the button turns from its label to the advertisement picture.
        Tap(summon);
        EXPECT_TRUE(wisdom.IsFreeRewarded.Value());
        EXPECT_FALSE(wisdom.IsAdRewarded.Value());
        EXPECT_EQ(std::count(saves.reasons.begin(), saves.reasons.end(), FORCESAVE::WISDOM), 1);
        EXPECT_TRUE(Shown(view, UI_Wisdom::GameObjects::IMG_Ad));
        EXPECT_EQ(TextOf(view, UI_Wisdom::Texts::T_Summon), "");
        EXPECT_EQ(SpriteName(view.Get<Image>(UI_Wisdom::Images::IMG_Ad)), UI_Wisdom::kAdSprite);

        // The reward toast lies over the tab now: the second summon is a click on the button.
        Click(summon);
        // The reward arrives some frames after the click, so the loop stops as soon as the flag is
        // set and gives up after 900 frames. The ASSERT then tells a late reward from one that
        // never came.
        for (int frame = 0; frame < 900 && !wisdom.IsAdRewarded.Value(); ++frame) RunFrames(1);
        ASSERT_TRUE(wisdom.IsAdRewarded.Value()) << "the advertisement's reward never came";
        RunFrames(2);
        // The advertisement's own save comes before the delayed summon; the summon saves after it.
        ASSERT_FALSE(saves.reasons.empty());
        EXPECT_EQ(saves.reasons.back(), FORCESAVE::AD);
        // With both claims used, the disabled look replaces the light and the advertisement
        // picture, and the label becomes a countdown.
        EXPECT_TRUE(Shown(view, UI_Wisdom::GameObjects::SummonDisable));
        EXPECT_FALSE(Shown(view, UI_Wisdom::GameObjects::IMG_Light));
        EXPECT_FALSE(Shown(view, UI_Wisdom::GameObjects::IMG_Ad));
        const std::string left = TextOf(view, UI_Wisdom::Texts::T_Summon);
        // The exact second depends on the frames run so far, so the pattern takes a window:
        // 14:59:30 and 15:00:05 both match, 16:00:00 doesn't.
        EXPECT_TRUE(std::regex_match(left, std::regex("1[45]:[0-5][0-9]:[0-5][0-9]"))) << left;

        // Neither claim is open: the button is inert.
        saves.reasons.clear();
        Click(summon);
        // The advertisement's reward came with a delay, so ten frames pass before the empty list
        // counts as proof that the click did nothing.
        RunFrames(10);
        EXPECT_TRUE(saves.reasons.empty());
    });
}

TEST_F(WisdomScreensTest, HidingTheTabPutsTheFloatingWeaponBackWhereItStarted) {
    AtField([&] {
        UI_Inventory& inventory = OpenTab(UI_Inventory::Images::B_WisdomTab);
        UI_Wisdom& view = WisdomView(inventory);
        GameObject& outline = *view.Get<GameObject>(UI_Wisdom::GameObjects::IMG_WisdomOutline);
        GameObject& weaponTab = inventory.Get<Image>(UI_Inventory::Images::B_WeaponTab)->gameObject();
        GameObject& wisdomTab = inventory.Get<Image>(UI_Inventory::Images::B_WisdomTab)->gameObject();
        // The wisdom tab is hidden first, so that start is the height at rest and not one taken in
        // the middle of the float.
        Tap(weaponTab);
        const float start = outline.transform().localPosition.y;
        Tap(wisdomTab);
        RunFrames(20);
        const float floated = outline.transform().localPosition.y;
        EXPECT_GT(floated, start);
        Tap(weaponTab);
        // Compared exactly, because hiding the tab must restore the stored position; moving back
        // by small steps could leave a rounding difference.
        EXPECT_EQ(outline.transform().localPosition.y, start) << "hidden, it goes back where it started";
        Tap(wisdomTab);
        RunFrames(20);
        // Both runs last 20 frames. Had the motion gone on from where it was hidden, the same
        // number of frames would end at another height.
        EXPECT_FLOAT_EQ(outline.transform().localPosition.y, floated) << "shown again, it floats from the start";
    });
}

TEST_F(WisdomScreensTest, TheGrowthPopupFeedsTheSelectedCopiesIntoWisdomExperience) {
    AtField([&] {
        UI_Wisdom& view = WisdomView(OpenTab(UI_Inventory::Images::B_WisdomTab));
        // Weapon 32 is Mythic2: 1024 experience a copy.
        Data::DbUserWeapon::Get(32)->Count.SetValue(3);
        auto& growth = TapOpening<UIs::UI_WisdomGrowth>(view, UI_Wisdom::kLevelUpButton);
        // Each feedable item has its row, including those the player has no copy of.
        ASSERT_EQ(growth.Haves().size(), UIs::UI_WisdomGrowth::FeedableItems().size());
        UIs::UI_WisdomHave_Item* have = nullptr;
        for (const auto& row : growth.Haves()) {
            // Type and id are compared together, because an id names a weapon only among the
            // weapons.
            if (row->Item()->GetId() == 32 && row->Item()->GetEquipmentType() == Data::EquipmentType::Weapon)
                have = row.Get();
        }
        ASSERT_NE(have, nullptr);
        EXPECT_EQ(have->Count(), 3);

        // Each tap moves one copy to the selection. Two taps give a single selected row with a
        // count of 2, while the row above falls from 3 to 1, so the two always add up to the 3
        // owned.
        Tap(have->gameObject());
        Tap(have->gameObject());
        ASSERT_EQ(growth.Uses().size(), 1u);
        EXPECT_EQ(growth.Uses()[0]->GetCount(), 2);
        EXPECT_EQ(have->Count(), 1);
        // 2048 experience from level 1 (400 for level 2, 450 for level 3, ...).
        EXPECT_NE(growth.Get<Text>(UIs::UI_WisdomGrowth::Texts::T_Level)->text.find("<color=#FFD53B> > "),
                  std::string::npos);

        // One copy back, then the level-up takes the one left selected.
        Tap(growth.Uses()[0]->gameObject());
        EXPECT_EQ(have->Count(), 2);
        Tap(growth.Get<Image>(UIs::UI_WisdomGrowth::Images::B_LevelUp)->gameObject());
        // Of 3 copies one was still selected, so the level-up takes that one and leaves 2. This is
        // the first step that changes the stored copies.
        EXPECT_EQ(Owned(32), 2);
        EXPECT_TRUE(growth.Uses().empty());
        const Data::DbUserWisdom& wisdom = Controller::WisdomController::Data();
        // A single copy brings 1024, which pays 400 and 450 and so reaches level 3 at least.
        EXPECT_GT(wisdom.Level.Value(), 1);
        // With the same level for both arguments the text has no gain to show, so the preview must
        // be gone after the level-up.
        EXPECT_EQ(growth.Get<Text>(UIs::UI_WisdomGrowth::Texts::T_Level)->text,
                  UIs::UI_WisdomGrowth::LevelText(wisdom.Level.Value(), wisdom.Level.Value()));
    });
}

TEST_F(WisdomScreensTest, TheCollectionPopupListsWeaponCollectionsByIdAndAClaimMovesItsRowLast) {
    AtField([&] {
        UI_Wisdom& view = WisdomView(OpenTab(UI_Inventory::Images::B_WisdomTab));
        auto& collections = TapOpening<UIs::UI_Collection>(view, UI_Wisdom::kCollectionButton);
        RunFrames(2);
        ASSERT_TRUE(collections.IsBuilt());
        // Reads the list anew at each call, so the same lambda serves before the claim, after it
        // and after a change of tab.
        const auto ids = [&] {
            std::vector<std::int32_t> shown;
            for (const auto& item : collections.Shown()) shown.push_back(item.collection->Id);
            return shown;
        };
        // The lists by kind, in id order as the table holds them.
        std::vector<std::int32_t> weapons, others;
        Data::DbWisdomCollection::ForEach([&](const Data::DbWisdomCollection& row) {
            (row.EquipmentType == Data::EquipmentType::Weapon ? weapons : others).push_back(row.Id);
        });
        // The steps below complete and claim collection 1 and expect it to have led the list, so
        // the test stops here if the table starts otherwise.
        ASSERT_EQ(weapons.front(), 1);
        EXPECT_EQ(ids(), weapons);
        auto& flags = Controller::CollectionController::I().CanRewarded;
        EXPECT_FALSE(flags.at(Data::EquipmentType::Weapon).Value());
        // Finds the row by the collection it shows and not by its place, since the claim reorders
        // the list. It throws when no row matches, so callers needn't check for null.
        const auto rowOf = [&](std::int32_t id) {
            UIs::UI_Collection_Item* found = nullptr;
            collections.Collections().ForEach([&](UIs::UI_Collection_Item& row) {
                // A row can be switched off or hold no collection yet, so both are ruled out
                // before Id is read.
                if (row.gameObject().activeSelf() && row.Shown().collection && row.Shown().collection->Id == id) {
                    found = &row;
                }
            });
            if (!found) throw std::logic_error("no row shows collection " + std::to_string(id));
            return found;
        };
        // Incomplete: a grey button that says so, every item covered, no red dot.
        GameObject& open = rowOf(1)->gameObject();
        EXPECT_EQ(ChildOf<Text>(open, UIs::UI_Collection_Item::kGet)->text, "Not complete");
        // True asks for the grey material and false for the normal one, which the same button is
        // expected to have once the collection is complete.
        EXPECT_EQ(ChildOf<Image>(open, UIs::UI_Collection_Item::kGetReward)->material, Define::GetUIMaterial(true));
        EXPECT_FALSE(open.FindChild(UIs::UI_Collection_Item::kBadge)->activeSelf());
        // The cell is kept, and its cover is checked again after the weapons are awakened.
        GameObject& cell = *open.FindChild(UIs::UI_Collection_Item::kEquipment)->GetChild(0);
        EXPECT_TRUE(cell.FindChild("Disabled")->activeSelf());

        // Every Normal weapon awakened once completes collection 1.
        Data::DbWeapon::ForEach([](const Data::DbWeapon& row) {
            // Other grades are left as they are, so they don't complete collections of their own
            // and the red dot can go out again after one claim.
            if (row.Grade != Data::GradeType::Normal) return;
            Data::DbUserWeapon& owned = *Data::DbUserWeapon::Get(row.Id);
            owned.Have.SetValue(true);
            owned.Awakening.SetValue(1);
        });
        RunFrames(2);
        // Two things must have followed the awakening without any tap: the collection's own flag
        // and the flag for the whole weapon kind.
        ASSERT_TRUE(Data::DbUserCollection::Get(1)->CanRewarded);
        EXPECT_TRUE(flags.at(Data::EquipmentType::Weapon).Value());
        // Makes the rows take the new state at once; the row is then looked up again, as it may
        // not be the one that showed collection 1 before.
        collections.Collections().ForceUpdateList();

        UIs::UI_Collection_Item* first = rowOf(1);
        EXPECT_EQ(ChildOf<Text>(first->gameObject(), UIs::UI_Collection_Item::kGet)->text, "Claim");
        EXPECT_EQ(ChildOf<Image>(first->gameObject(), UIs::UI_Collection_Item::kGetReward)->material,
                  Define::GetUIMaterial(false));
        EXPECT_TRUE(first->gameObject().FindChild(UIs::UI_Collection_Item::kBadge)->activeSelf());
        EXPECT_FALSE(cell.FindChild("Disabled")->activeSelf());
        const std::int64_t exp = Controller::WisdomController::Data().Exp.Value();
        Tap(*first->gameObject().FindChild(UIs::UI_Collection_Item::kGetReward));
        EXPECT_TRUE(Data::DbUserCollection::Get(1)->IsRewarded.Value());
        const Data::DbUserWisdom& wisdom = Controller::WisdomController::Data();
        // The reward of 200 either lifts the level, which spends experience, or simply adds up.
        // From 0 of 400 at level 1 it stays below the need, so the second half decides and 200 is
        // expected.
        EXPECT_TRUE(wisdom.Level.Value() > 1 || wisdom.Exp.Value() == exp + 200);
        // Built from the list before the claim: 1, 2, 3 becomes 2, 3, 1, with the order of the
        // unclaimed ones kept.
        std::vector<std::int32_t> claimedLast(weapons.begin() + 1, weapons.end());
        claimedLast.push_back(1);
        EXPECT_EQ(ids(), claimedLast);
        RunFrames(2);
        // No other weapon collection is complete, so the flag for the kind falls back with the
        // claim.
        EXPECT_FALSE(flags.at(Data::EquipmentType::Weapon).Value());

        // The accessory tab shows its own list from its first entry.
        auto* weaponTab = collections.Get<Image>(UIs::UI_Collection::Images::B_WeaponTab);
        auto* accessoryTab = collections.Get<Image>(UIs::UI_Collection::Images::B_AccessoryTab);
        Tap(accessoryTab->gameObject());
        // The second tab must show whatever isn't a weapon collection, in table order, untouched
        // by the claim on the first tab.
        EXPECT_EQ(ids(), others);
        // The open tab differs from the closed one in both sprite and height, so each is checked
        // on both buttons.
        EXPECT_EQ(SpriteName(accessoryTab), UIs::TabLook::kOpenSprite);
        EXPECT_EQ(SpriteName(weaponTab), UIs::TabLook::kSprite);
        EXPECT_FLOAT_EQ(accessoryTab->gameObject().transform().localPosition.y, UIs::TabLook::kOpenHeight);
        EXPECT_FLOAT_EQ(weaponTab->gameObject().transform().localPosition.y, UIs::TabLook::kHeight);
        Tap(weaponTab->gameObject());
        // Coming back must not sort the list by id again; the claimed row stays last.
        EXPECT_EQ(ids(), claimedLast);

        // A second claim of the claimed collection pays nothing more.
        const std::int64_t after = wisdom.Exp.Value();
        // Calls the claim on the data row directly, past the button, so this tests the rule itself
        // and not only what the screen allows.
        Data::DbUserCollection::Get(1)->GetReward();
        EXPECT_EQ(wisdom.Exp.Value(), after);
    });
}

// Adds the growth popup's helpers. The tests set the owned copies before they call OpenGrowth, so
// the rows start out with the right counts.
class WisdomGrowthTest : public WisdomScreensTest {
protected:
    UIs::UI_WisdomGrowth& OpenGrowth() {
        return TapOpening<UIs::UI_WisdomGrowth>(WisdomView(OpenTab(UI_Inventory::Images::B_WisdomTab)),
                                                UI_Wisdom::kLevelUpButton);
    }
    // Searches the rows at each call instead of keeping one, so a test may use it after the lists
    // have changed.
    static UIs::UI_WisdomHave_Item& Have(UIs::UI_WisdomGrowth& growth, std::int32_t weapon) {
        for (const auto& row : growth.Haves()) {
            if (row->Item()->GetEquipmentType() == Data::EquipmentType::Weapon && row->Item()->GetId() == weapon) {
                return *row;
            }
        }
        throw std::logic_error("no row of weapon " + std::to_string(weapon));
    }
    // Keeps the order of the selected rows, because the tests check the order as well as the
    // contents.
    static std::vector<std::int32_t> Selected(const UIs::UI_WisdomGrowth& growth) {
        std::vector<std::int32_t> ids;
        for (const auto& use : growth.Uses()) ids.push_back(use->Item()->GetId());
        return ids;
    }
    // An absent toast and a hidden one both give an empty text. activeInHierarchy also takes the
    // parents into account, so a toast under a hidden parent counts as hidden.
    static std::string ToastText() {
        GameObject* toast = GameObject::Find("UI_Toast");
        if (!toast || !toast->activeInHierarchy()) return {};
        return toast->GetComponent<UIs::UI_Toast>()->Get<Text>(UIs::UI_Toast::Texts::T_Toast)->text;
    }
    // Ids of two weapons that a new player doesn't own, so the counts come from the tests alone.
    // The 1024 experience expected further down is one copy of the first.
    static constexpr std::int32_t kMythic2 = 32;
    static constexpr std::int32_t kMythic3 = 33;
};

TEST_F(WisdomGrowthTest, ASelectedRowLeavesWithItsLastCopyAndComesBackAtTheEnd) {
    AtField([&] {
        Data::DbUserWeapon::Get(kMythic2)->Count.SetValue(3);
        Data::DbUserWeapon::Get(kMythic3)->Count.SetValue(2);
        UIs::UI_WisdomGrowth& growth = OpenGrowth();
        Tap(Have(growth, kMythic2).gameObject());
        Tap(Have(growth, kMythic3).gameObject());
        EXPECT_EQ(Selected(growth), (std::vector<std::int32_t>{kMythic2, kMythic3}));
        // The row held a single copy, so giving it back empties the row and removes it; the frame
        // lets that finish before the list is read.
        Tap(growth.Uses()[0]->gameObject());
        RunFrames(1);
        EXPECT_EQ(Selected(growth), (std::vector<std::int32_t>{kMythic3}));
        EXPECT_EQ(Have(growth, kMythic2).Count(), 3);
        // Selected again, the weapon joins behind the one that stayed, so the order is that of
        // selection and not of ids.
        Tap(Have(growth, kMythic2).gameObject());
        EXPECT_EQ(Selected(growth), (std::vector<std::int32_t>{kMythic3, kMythic2}));

        // The last copy can be selected; a row with none left ignores taps.
        UIs::UI_WisdomHave_Item& three = Have(growth, kMythic3);
        // The second of two copies goes, 2 to 1 to 0, and the row is covered. One more tap must
        // leave the selected count at 2, or more would be fed than the player owns.
        Tap(three.gameObject());
        EXPECT_EQ(three.Count(), 0);
        EXPECT_TRUE(three.gameObject().FindChild("IMG_Disabled")->activeSelf());
        Tap(three.gameObject());
        EXPECT_EQ(growth.Uses()[0]->GetCount(), 2);
    });
}

TEST_F(WisdomGrowthTest, SelectAllTakesEveryCopyAndDeselectAllGivesThemBack) {
    AtField([&] {
        Data::DbUserWeapon::Get(kMythic2)->Count.SetValue(3);
        Data::DbUserWeapon::Get(kMythic3)->Count.SetValue(2);
        UIs::UI_WisdomGrowth& growth = OpenGrowth();
        Tap(*growth.gameObject().FindChild(UIs::UI_WisdomGrowth::kSelectAll));
        // Only the weapons with copies get a selected row, though the popup also lists items the
        // player has none of.
        EXPECT_EQ(Selected(growth), (std::vector<std::int32_t>{kMythic2, kMythic3}));
        EXPECT_EQ(Have(growth, kMythic2).Count(), 0);
        // The three copies share one row, as they would after three single taps.
        EXPECT_EQ(growth.Uses()[0]->GetCount(), 3);
        Tap(*growth.gameObject().FindChild(UIs::UI_WisdomGrowth::kDeselect));
        RunFrames(1);
        EXPECT_TRUE(growth.Uses().empty());
        EXPECT_EQ(Have(growth, kMythic2).Count(), 3);
        EXPECT_EQ(Have(growth, kMythic3).Count(), 2);
        // The preview is back where it began, which shows that the selection was only counted and
        // nothing was paid in.
        EXPECT_EQ(growth.Get<Text>(UIs::UI_WisdomGrowth::Texts::T_Progress)->text, "0/400");
    });
}

TEST_F(WisdomGrowthTest, AtTheLastLevelTheLevelUpIsGreyAndConsumesNothing) {
    AtField([&] {
        Data::DbUserWeapon::Get(kMythic2)->Count.SetValue(3);
        const auto last = static_cast<std::int32_t>(Data::DbWisdomLevel::Count());
        // Set before the popup opens, so the button has to be grey from the first look and not
        // only after a try.
        Controller::WisdomController::Data().Level.SetValue(last);
        UIs::UI_WisdomGrowth& growth = OpenGrowth();
        Image& levelUp = *growth.Get<Image>(UIs::UI_WisdomGrowth::Images::B_LevelUp);
        EXPECT_EQ(levelUp.material, Define::GetUIMaterial(true));
        // Copies can still be selected at the last level; it is the level-up that refuses them.
        Tap(Have(growth, kMythic2).gameObject());
        Tap(levelUp.gameObject());
        // The grey button still takes the tap and answers with the reason, so its material alone
        // doesn't block it.
        EXPECT_EQ(ToastText(), "Wisdom is at its highest level.");
        EXPECT_EQ(Owned(kMythic2), 3);
        EXPECT_EQ(growth.Uses().size(), 1u) << "the selection stays for the player to take back";
    });
}

TEST_F(WisdomGrowthTest, ASelectionPastTheLastLevelWarnsAndTheSurplusStaysAsExperience) {
    AtField([&] {
        const auto last = static_cast<std::int32_t>(Data::DbWisdomLevel::Count());
        Data::DbUserWisdom& wisdom = Controller::WisdomController::Data();
        wisdom.Level.SetValue(last - 1);
        // NeedExp in a level's row is the cost of reaching that level from the one below, so the
        // last row holds the price of the final step.
        const std::int64_t need = Data::DbWisdomLevel::Get(last)->NeedExp;
        // Enough experience for the last level, then one copy of 1024 more.
        wisdom.Exp.SetValue(need);
        Data::DbUserWeapon::Get(kMythic2)->Count.SetValue(1);
        UIs::UI_WisdomGrowth& growth = OpenGrowth();
        Tap(Have(growth, kMythic2).gameObject());
        // The warning comes with the selection, before anything is paid.
        EXPECT_EQ(ToastText(), "The selection goes beyond the last wisdom level.");
        // The player has need plus 1024, and the last step takes need, so 1024 is left over a next
        // need of 0.
        EXPECT_EQ(growth.Get<Text>(UIs::UI_WisdomGrowth::Texts::T_Progress)->text, "1024/0");
        // The warning doesn't stop the level-up: it pays the last step, keeps the 1024 as
        // experience and uses up the one copy.
        Tap(growth.Get<Image>(UIs::UI_WisdomGrowth::Images::B_LevelUp)->gameObject());
        EXPECT_EQ(wisdom.Level.Value(), last);
        EXPECT_EQ(wisdom.Exp.Value(), 1024);
        EXPECT_EQ(Owned(kMythic2), 0);
    });
}

// The shop's place on the stack for the tests: it resets the menu when it closes, as a menu
// popup does.
class UI_ShopTestPopup final : public UIBases::UI_Popup {
public:
    IDLE_BIND_ENUM(Objects, Panel)
    using Bindings = UIBases::BindingList<UIBases::Binds<GameObject, Objects>>;
    bool NeedRaycast() override { return false; }
    void WhenPopupClosed() override {
        // The popup can close when there is no bottom menu, so a missing one is passed over.
        if (auto* bottom = Managers::Manager::UI()->GetSceneUI<UIs::UI_MainBottom>()) bottom->CloseInnerPopup();
    }
};

// Shows the test shop for the shop button and notes the tabs asked of it; the other buttons go
// to the start-up's popups.
class ShopRecorder final : public UIs::IHudPopups {
public:
    // Needs popups to be installed already, since it dereferences them. They are remembered before
    // this object takes their place, and the destructor puts them back, so the recorder has to
    // outlive every tap that may reach it.
    ShopRecorder() : real_(*UIs::HudPopups().Get()) { UIs::HudPopups().Install(*this); }
    ~ShopRecorder() override { UIs::HudPopups().Install(real_); }
    ShopRecorder(const ShopRecorder&) = delete;
    ShopRecorder& operator=(const ShopRecorder&) = delete;

    UIBases::UI_Popup* ShowMenuPopup(UIs::UI_MainBottom::Buttons button) override {
        if (button != UIs::UI_MainBottom::Buttons::B_Shop) return real_.ShowMenuPopup(button);
        // The pointer is kept so that OpenShopTab can recognise this popup and the test can
        // compare it with the one on the stack.
        shop = Managers::Manager::UI()->ShowPopupUI<UI_ShopTestPopup>();
        return shop;
    }
    void SetPanelOrder(UIs::UI_MainBottom::Buttons button, UIBases::UI_Popup& popup, int order) override {
        real_.SetPanelOrder(button, popup, order);
    }
    void OpenShopTab(UIBases::UI_Popup& popup, Data::ShopCategoryType tab) override {
        // A tab is noted only if it is asked of the popup shown here; requests for another popup
        // are dropped and not forwarded.
        if (&popup == shop) tabs.push_back(tab);
    }
    void ShowPlayerInfo() override { real_.ShowPlayerInfo(); }
    void ShowTrainingHud() override { real_.ShowTrainingHud(); }
    void CloseTrainingHud() override { real_.CloseTrainingHud(); }

    // Null until the shop button is used, which lets the test tell that the shop was never asked
    // for. The recorder doesn't own the popup.
    UIBases::UI_Popup* shop = nullptr;
    std::vector<Data::ShopCategoryType> tabs;

private:
    UIs::IHudPopups& real_;
};

// Adds the costume panel and its grids to the shared steps. TextOf and Shown are declared again
// for the panel, and in this class they hide the versions for the wisdom view.
class CostumeTabTest : public WisdomScreensTest {
protected:
    static UIs::UI_CostumeSelected& Panel(UI_Inventory& inventory) {
        return *inventory.gameObject()
                    .FindChild(UI_Inventory::kCostumeSelected)
                    ->GetComponent<UIs::UI_CostumeSelected>();
    }
    static std::string TextOf(UIs::UI_CostumeSelected& panel, UIs::UI_CostumeSelected::Texts text) {
        return panel.Get<Text>(text)->text;
    }
    static bool Shown(UIs::UI_CostumeSelected& panel, UIs::UI_CostumeSelected::GameObjects member) {
        return panel.Get<GameObject>(member)->activeSelf();
    }
    // Takes in hidden cells too, so an index means the place in the grid: a costume that is still
    // waiting keeps its place and its neighbours don't move up.
    static std::vector<GameObject*> Cells(UI_Inventory& inventory, const char* grid) {
        std::vector<GameObject*> cells;
        GameObject* parent = inventory.gameObject().FindChild(grid);
        for (std::size_t i = 0; i < parent->childCount(); ++i) cells.push_back(parent->GetChild(i));
        return cells;
    }
};

TEST_F(CostumeTabTest, TheTabShowsACellPerCostumeAndTheFirstCostumeTellsItsPromotion) {
    AtField([&] {
        UI_Inventory& inventory = OpenTab(UI_Inventory::Images::B_CostumeTab);
        // Body costumes 1, 2, 4 and 6, weapon costumes 3 and 5; costume 4 waits for 2025-01-01.
        const auto body = Cells(inventory, UI_Inventory::kBodyCostumeParent);
        ASSERT_EQ(body.size(), 4u);
        EXPECT_EQ(Cells(inventory, UI_Inventory::kWeaponCostumeParent).size(), 2u);
        // The cells follow the ids 1, 2, 4, 6, so index 0 is costume 1 and index 2 is costume 4,
        // the one still waiting.
        EXPECT_TRUE(body[0]->activeSelf());
        EXPECT_FALSE(body[2]->activeSelf()) << "a costume before its start date stays hidden";

        UIs::UI_CostumeSelected& panel = Panel(inventory);
        EXPECT_EQ(panel.NowSelected().Value(), 1);
        using Objects = UIs::UI_CostumeSelected::GameObjects;
        // The first costume isn't owned and comes from a promotion, so the panel shows the
        // condition in place of a button to equip or buy it.
        EXPECT_TRUE(Shown(panel, Objects::IMG_DontHave));
        EXPECT_FALSE(Shown(panel, Objects::B_Equip));
        EXPECT_TRUE(Shown(panel, Objects::Condition));
        // Costume 1 has no neighbour on its left, so only the arrow to the right is offered.
        EXPECT_FALSE(Shown(panel, Objects::B_LeftMove));
        EXPECT_TRUE(Shown(panel, Objects::B_RightMove));
        EXPECT_EQ(TextOf(panel, UIs::UI_CostumeSelected::Texts::T_Condition), "Earned with the Apprentice promotion");
        EXPECT_TRUE(body[0]->FindChild("IMG_Selected")->activeSelf());

        // The day change that reaches the start date shows the waiting cell.
        Managers::Manager::DayDiff()->HandleDayDiff(
            platform::DateTime(2025, 1, 1, 0, 0, 1, 0, platform::DateTimeKind::Utc), 1);
        // The day change is one second into the start date, and the tab stays open throughout, so
        // the cell must react to the call itself and not to being opened again.
        EXPECT_TRUE(body[2]->activeSelf());
    });
}

TEST_F(CostumeTabTest, AWaitingCellLeavesTheDayChangesWhenTheInventoryCloses) {
    AtField([&] {
        // Taken before the inventory opens, so the test compares with whatever else listens to day
        // changes and doesn't assume there is nothing.
        const std::size_t before = Managers::Manager::DayDiff()->Count();
        UI_Inventory& inventory = OpenTab(UI_Inventory::Images::B_CostumeTab);
        EXPECT_GT(Managers::Manager::DayDiff()->Count(), before) << "costume 4 waits for its start date";
        inventory.ClosePopupUI();
        // The frames give the closed inventory time to go away and its cell time to leave the
        // list.
        RunFrames(2);
        // After this the day passes the start date. A waiting cell left in the list would then be
        // called after its inventory had closed.
        EXPECT_EQ(Managers::Manager::DayDiff()->Count(), before);
        Managers::Manager::DayDiff()->HandleDayDiff(
            platform::DateTime(2025, 1, 2, 0, 0, 0, 0, platform::DateTimeKind::Utc), 1);
    });
}

TEST_F(CostumeTabTest, AnOwnedCostumeIsWornAndTakenOffFromThePanelAndItsCellFollows) {
    AtField([&] {
        // Granted before the tab opens, so the panel and the cell must show the costume as owned
        // from the start.
        Controller::CurrencyController::I().GetReward(Data::CurrencyType::Costume, 1, 1);
        UI_Inventory& inventory = OpenTab(UI_Inventory::Images::B_CostumeTab);
        UIs::UI_CostumeSelected& panel = Panel(inventory);
        using Objects = UIs::UI_CostumeSelected::GameObjects;
        RunFrames(1);
        EXPECT_FALSE(Shown(panel, Objects::IMG_DontHave));
        EXPECT_EQ(TextOf(panel, UIs::UI_CostumeSelected::Texts::T_Equip), "Equip");
        GameObject& cell = *Cells(inventory, UI_Inventory::kBodyCostumeParent)[0];
        EXPECT_FALSE(cell.FindChild("IMG_DontHave")->activeSelf());

        // One button does both: it equips while the costume is off and takes it off while it is
        // worn, and its label follows.
        Tap(*panel.Get<GameObject>(Objects::B_Equip));
        RunFrames(1);
        EXPECT_EQ(Controller::EquipController::Data().BodyCostume.Value(), 1);
        EXPECT_EQ(TextOf(panel, UIs::UI_CostumeSelected::Texts::T_Equip), "Unequip");
        // The change is made in the panel, so the cell in the grid can only know of it through the
        // shared equipment data.
        EXPECT_TRUE(cell.FindChild("IMG_Equip")->activeSelf());

        Tap(*panel.Get<GameObject>(Objects::B_Equip));
        RunFrames(1);
        // 0 stands for no costume, so taking it off clears the slot instead of putting on another.
        EXPECT_EQ(Controller::EquipController::Data().BodyCostume.Value(), 0);
        EXPECT_EQ(TextOf(panel, UIs::UI_CostumeSelected::Texts::T_Equip), "Equip");
        EXPECT_FALSE(cell.FindChild("IMG_Equip")->activeSelf());
    });
}

TEST_F(CostumeTabTest, AShopCostumeOnSaleLeadsToTheShopThroughTheBottomMenu) {
    AtField([&] {
        UI_Inventory& inventory = OpenTab(UI_Inventory::Images::B_CostumeTab);
        UIs::UI_CostumeSelected& panel = Panel(inventory);
        // One step to the right leads from costume 1 to costume 2, which is not owned but is on
        // sale. The button therefore stays visible and offers to buy, where costume 1 showed none.
        Tap(*panel.Get<GameObject>(UIs::UI_CostumeSelected::GameObjects::B_RightMove));
        ASSERT_EQ(panel.NowSelected().Value(), 2);
        EXPECT_EQ(TextOf(panel, UIs::UI_CostumeSelected::Texts::T_Equip), "Buy");
        EXPECT_TRUE(Shown(panel, UIs::UI_CostumeSelected::GameObjects::B_Equip));

        // A tap on the selected cell changes nothing.
        GameObject& second = *Cells(inventory, UI_Inventory::kBodyCostumeParent)[1];
        RunFrames(1);
        Tap(second);
        EXPECT_EQ(panel.NowSelected().Value(), 2);

        // Leaving the tab and coming back shows the costume the panel showed.
        Tap(inventory.Get<Image>(UI_Inventory::Images::B_WeaponTab)->gameObject());
        Tap(inventory.Get<Image>(UI_Inventory::Images::B_CostumeTab)->gameObject());
        // The selection must outlast the change of tab instead of starting over at costume 1.
        EXPECT_EQ(panel.NowSelected().Value(), 2);

        Tap(*panel.Get<GameObject>(UIs::UI_CostumeSelected::GameObjects::B_Equip));
        RunFrames(2);
        // The purchase replaces the inventory with the shop: one has left the stack, the other is
        // open on its costume tab.
        EXPECT_EQ(Managers::Manager::UI()->GetPopupUI<UI_Inventory>(), nullptr);
        auto* shop = Managers::Manager::UI()->GetPopupUI<UIs::UI_Shop>();
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(shop->curOpened(), UIs::UI_Shop::Tab::Costume);
    });
}

TEST_F(CostumeTabTest, TheShopOpensOnTheTabOfTheCostumesProduct) {
    // The test popup needs its screen in the catalog before it can be shown, so this is done ahead
    // of the field run.
    engine::ScreenCatalog::Shared().Register(
        UIBases::DeclareScreen<UI_ShopTestPopup>(Managers::Base::UIManager::kPopupFolder));
    AtField([&] {
        // Lives inside the lambda, so the real popups are back in place before AtField returns.
        ShopRecorder shops;
        UI_Inventory& inventory = OpenTab(UI_Inventory::Images::B_CostumeTab);
        UIs::UI_CostumeSelected& panel = Panel(inventory);
        // Chooses the costume directly; the arrows and cells have their own test.
        panel.Set(2);
        Tap(*panel.Get<GameObject>(UIs::UI_CostumeSelected::GameObjects::B_Equip));
        RunFrames(2);
        EXPECT_EQ(Managers::Manager::UI()->GetPopupUI<UI_Inventory>(), nullptr);
        ASSERT_NE(shops.shop, nullptr);
        EXPECT_EQ(Managers::Manager::UI()->GetPopupUI<UI_ShopTestPopup>(), shops.shop);
        // Comparing the whole list also proves that the tab was asked for once. The expected
        // category is read from product 1010, so the test follows the table if the product moves
        // to another tab.
        EXPECT_EQ(shops.tabs, std::vector<Data::ShopCategoryType>{Data::DbInGameShop::Get(1010)->Category});
        // A menu popup resets the menu as it closes, so the inventory has to close before the shop
        // is marked open; in the other order nothing would be marked here.
        EXPECT_EQ(Managers::Manager::UI()->GetSceneUI<UIs::UI_MainBottom>()->curOpened(),
                  UIs::UI_MainBottom::Buttons::B_Shop);
    });
}

}  // namespace
