/*
 * Puts guide steps through hand-built screens and checks where the pointer lands, whether it is
 * hidden and whether the step has closed. A test shows fake popups and panels whose facts it sets
 * itself, opens a step by writing the quest data, lets time run until the pointer settles, then
 * reads the overlay's parent and position. A changed fact is announced either by flipping a
 * screen's check field or by passing the screen to the guide manager's Check. Steps find controls
 * by object name, so the names given here must match those the steps look up.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "GuideFixture.h"
#include "core/Define.h"
#include "core/ScreenFixture.h"
#include "core/UIManager.h"
#include "core/UI_Popup.h"
#include "data/DbGuideQuest.h"
#include "data/DbSkill.h"
#include "engine/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "field/FieldManager.h"
#include "field/FieldParts.h"
#include "rules/QuestController.h"
#include "ui/hud/guide/GuideManager.h"
#include "ui/hud/guide/GuideScreens.h"
#include "ui/hud/guide/GuideSteps.h"
#include "ui/hud/guide/UI_Guide.h"
#include "userdata/DbUserMainQuest.h"
#include "userdata/UserDataTest.h"

namespace {

using engine::GameObject;
using engine::ui::RectTransform;
using Managers::Game::GuideManager;
using UIs::GuideHandPositionType;
using UIs::GuideScreen;
using UIs::UI_Guide;

// A screen of the test's own standing for one screen of a step's path, with every fact a step
// may read set by the test.
template <class Base>
class FakeScreen : public Base,
                   public UIs::IGuideScreen,
                   public UIs::IGuideList,
                   public UIs::IGuideItemPanel,
                   public UIs::IGuideItemPopup,
                   public UIs::IGuideSlotBar,
                   public UIs::IGuideTabs,
                   public UIs::IGuideDungeonEntrance,
                   public UIs::IGuidePetDetail {
public:
    // The kind follows the object's name, so that a step asking at once already sees it.
    GuideScreen GuideKind() const override { return Kinds().at(this->gameObject().Name()); }
    Data::UIField<bool>* CheckField() override { return &check; }
    // Null until ShowDetail sets it, so a fresh list counts as having no item selected.
    UIBases::UI_Base* ShownDetail() const override { return detail; }
    // Records the request instead of scrolling. Tests compare the whole vector, so both the number
    // of calls and the argument matter: the weapon and pet lists expect true, the book list false.
    void MoveToTop(bool first) override { movedToTop.push_back(first); }
    bool IsWeapon() const override { return weapon; }
    // One flag answers all three queries, so the button reached shows the step's own choice: with
    // can set, step 6 lands on B_Growth although merging is allowed as well.
    bool CanMerge() const override { return can; }
    bool CanGrowth() const override { return can; }
    bool CanAwakening() const override { return can; }
    Data::EquipmentType EquipmentType() const override { return itemType; }
    bool IsChoosingSlot() const override { return choosing; }
    std::string_view OpenTabName() const override { return tab; }
    Data::FieldType CurDungeon() const override { return dungeon; }
    bool Have() const override { return have; }

    // Toggles rather than writes a fixed value, so each call is a real change. Whether the field
    // ends up true or false carries no meaning.
    void Flip() { check.SetValue(!check.Value()); }

    // The key serves both as prefab name and as the lookup for GuideKind. Because at() throws for
    // an unknown name, a FakePopup or FakePanel has to be created under one of these names; a new
    // kind needs its row here, which also gives it a template in the GuideStepsTest constructor.
    static const std::map<std::string, GuideScreen>& Kinds() {
        static const std::map<std::string, GuideScreen> kinds = {
            {"Inventory", GuideScreen::Inventory},
            {"InventorySelected", GuideScreen::InventorySelected},
            {"EquipMerge", GuideScreen::EquipMerge},
            {"EquipGrowth", GuideScreen::EquipGrowth},
            {"EquipGrowthSP", GuideScreen::EquipGrowthSP},
            {"EquipAwakening", GuideScreen::EquipAwakening},
            {"SkillInventory", GuideScreen::SkillInventory},
            {"SkillInventorySelected", GuideScreen::SkillInventorySelected},
            {"EquipSkill", GuideScreen::EquipSkill},
            {"Summon", GuideScreen::Summon},
            {"Character", GuideScreen::Character},
            {"Dungeon", GuideScreen::Dungeon},
            {"DungeonStage", GuideScreen::DungeonStage},
            {"PetInventory", GuideScreen::PetInventory},
            {"Pet", GuideScreen::Pet},
            {"EquipPet", GuideScreen::EquipPet},
            {"Book", GuideScreen::Book},
        };
        return kinds;
    }

    Data::UIField<bool> check{false};
    // Not owned: it points at a panel that lives inside the popup's own tree.
    UIBases::UI_Base* detail = nullptr;
    std::vector<bool> movedToTop;
    bool weapon = true;
    bool can = false;
    // Weapon is what a popup answers until the test sets another type, which happens only after
    // the popup has been shown.
    Data::EquipmentType itemType = Data::EquipmentType::Weapon;
    bool choosing = false;
    std::string tab;
    Data::FieldType dungeon = Data::FieldType::Awakening;
    // False by default, so a Pet popup stands for a pet the player lacks unless the test says
    // otherwise.
    bool have = false;
};

class FakePopup final : public FakeScreen<UIBases::UI_Popup> {
public:
    bool NeedRaycast() override { return true; }
    void WhenPopupClosed() override {}
};

// A panel or slot bar inside a popup.
class FakePanel final : public FakeScreen<UIBases::UI_Base> {};

// A popup that is on no step's path.
class OtherPopup final : public UIBases::UI_Popup {
public:
    bool NeedRaycast() override { return true; }
    void WhenPopupClosed() override {}
};

// The hub with the game's guide steps; the guide quest 20000 + n names step n.
class GuideStepsTest : public GuideTest::GuideFixture {
protected:
    // The highest step number. Quests makes one row for each step up to it, and the test of popups
    // off the path walks the same range, so a new step must raise it.
    static constexpr int kSteps = 37;
    // Long enough for a chain of placements (a list handing over to its panel) to settle.
    static constexpr float kSettle = 0.8f;

    // Quests has to be static, since it runs to build the base class's argument, before this
    // object's own members exist.
    GuideStepsTest() : GuideFixture(Quests(), UIs::RegisterGuideSteps) {
        // No skill rows: step 37 counts none unequipped and points at the first row.
        UserDataTest::LoadTable(std::vector<Data::DbSkill>{});
        // Popups are opened by prefab name, so each kind gets a template, even those the tests
        // build only as panels, such as EquipSkill.
        for (const auto& [name, kind] : FakePopup::Kinds()) WriteTemplate("Prefabs/UI/Popup/" + name);
        // Written separately because OtherPopup has no guide kind and so no row in Kinds.
        WriteTemplate("Prefabs/UI/Popup/OtherPopup");
        // A tab's state and a button's greying are expressed through these named assets, which
        // SelectTab and Grey put on a control's image.
        selected_.name = "UI_TAB_Btn_Selected";
        unselected_.name = "UI_TAB_Btn";
        gray_.name = "UI_GrayScale";
    }

    static std::vector<Data::DbGuideQuest> Quests() {
        std::vector<Data::DbGuideQuest> rows;
        // Step 5, for example, becomes quest 20005 with 5 as the second argument.
        for (int step = 1; step <= kSteps; ++step) rows.push_back(Quest(20000 + step, step));
        return rows;
    }
    // Null when no step is open. Tests rely on this to tell a closed step from one that merely
    // hides its pointer.
    static UI_Guide* Step() { return Guide().CurGuide(); }

    // Opens step n, as the quest's change does.
    static void OpenStep(int step) {
        Data::DbUserMainQuest& quest = Controller::QuestController::Data();
        // The id is written last, so anything reacting to its change already finds the guide flag
        // on and the count at zero.
        quest.IsOnGuide.SetValue(true);
        quest.DoCount.SetValue(0);
        quest.QuestId.SetValue(20000 + step);
        // Takes effect within the call: tests read Step() straight after OpenStep, without
        // advancing time, and expect the step to be open or already closed.
        Guide().CheckCurQuest();
    }

    // The returned reference is good only while the popup is open; the tables of cases therefore
    // build new screens in each round.
    static FakePopup& Show(const std::string& kind) { return *UI().ShowPopupUI<FakePopup>(kind); }
    static FakePanel& Panel(GameObject& popup, const std::string& kind) {
        // The object is named before the component is added, so GuideKind can answer from the
        // component's first moment.
        return *GameObject::Create(kind, &popup)->AddComponent<FakePanel>();
    }
    // A control at its own place, so that a pointer moved beside it can be told apart.
    GameObject& Control(GameObject& parent, const std::string& name) {
        // A braced list is evaluated left to right, so the second value uses the counter already
        // raised by the first: the first control lies at (100, 50), the second at (200, 100).
        // Places do not repeat within a test, which PointedAt needs to match a pointer to one
        // control.
        return *Square(name, &parent, {static_cast<float>(100 * ++placed_), static_cast<float>(50 * placed_)});
    }
    // Six rows under one grid.
    std::vector<GameObject*> Rows(GameObject& parent, const std::string& name) {
        // The grid holds nothing but the rows when they are made, so a row's child index is its
        // row number: "#4" in PointedAt is the fifth row.
        GameObject& grid = *GameObject::Create("Grid", &parent);
        std::vector<GameObject*> rows;
        for (int i = 0; i < 6; ++i) rows.push_back(&Control(grid, name));
        return rows;
    }
    void SelectTab(GameObject& tab, bool selected) {
        // Only the image changes here. A step that is already waiting learns of it when the test
        // flips the popup's check field.
        tab.GetComponent<engine::ui::Image>()->sprite = selected ? &selected_ : &unselected_;
    }
    void Grey(GameObject& button, bool greyed) {
        // Greying is a matter of the image's material; null stands for the normal look. Like
        // SelectTab, it does not notify the step.
        button.GetComponent<engine::ui::Image>()->material = greyed ? &gray_ : nullptr;
    }

    // The list's panel now shows an item, as the panel's Set reports it.
    static void ShowDetail(FakePopup& list, FakePanel& panel, bool can) {
        // Both facts are in place before Check, because the step may read the panel and the list
        // while that call runs.
        panel.can = can;
        list.detail = &panel;
        Guide().Check(panel);
    }

    // False both when no step is open and when the step keeps its hand inactive, so tests that
    // care which it is also look at Step().
    static bool HandShown() {
        UI_Guide* step = Step();
        GameObject* hand = step ? step->Get<GameObject>(UI_Guide::GameObjects::IMG_Hand) : nullptr;
        return hand && hand->activeSelf();
    }
    // Where the shown pointer lies: on the control with its own canvas, or beside it inside the
    // control's canvas; none while hidden.
    static std::string PointedAt() {
        // From here on Step() cannot be null, since HandShown has already required an open step.
        if (!HandShown()) return "hidden";
        GameObject& overlay = Step()->gameObject();
        const bool ownCanvas = overlay.GetComponent<engine::ui::Canvas>() != nullptr;
        // With a canvas of its own the overlay is a child of the control itself, so the parent's
        // name is the answer, as in "B_Merge (own canvas)".
        if (ownCanvas) return overlay.parent()->Name() + " (own canvas)";
        for (std::size_t i = 0; i < overlay.parent()->childCount(); ++i) {
            GameObject* sibling = overlay.parent()->GetChild(i);
            // Without its own canvas the overlay is a sibling of the control, recognised by an
            // equal local position. The overlay has to be skipped, as it would match itself. The
            // index tells apart siblings of one name, such as the rows of a grid.
            if (sibling != &overlay && sibling->transform().localPosition == overlay.transform().localPosition) {
                return sibling->Name() + " #" + std::to_string(i);
            }
        }
        // The hand is visible but lies on no sibling, which fails any expectation that names a
        // control.
        return "nothing";
    }
    // The hand's offset from the frame, which lies on the control's middle.
    static float HandX() {
        // Measured against the indicator, so the control's own place cancels out: 0 means no
        // sideways offset, and 78 is expected over an action button. Needs an open step.
        return Step()->Get<GameObject>(UI_Guide::GameObjects::IMG_Hand)->transform().localPosition.x -
               Step()->Get<GameObject>(UI_Guide::GameObjects::IMG_Indicator)->transform().localPosition.x;
    }
    // A value of -1 means the hand is mirrored left to right, as the promotion steps expect.
    static float HandScaleX() {
        return Step()->Get<GameObject>(UI_Guide::GameObjects::IMG_Hand)->transform().localScale.x;
    }

    engine::Sprite selected_;
    engine::Sprite unselected_;
    engine::Material gray_;
    // Raised by Control and not reset between the rounds of a table, so later popups get places
    // further out.
    int placed_ = 0;
};

// The inventory popup of the weapon steps with its tabs, rows and detail panel.
struct InventoryScreens {
    // These pointers own nothing and end with the popup; after the popups are closed,
    // ShowInventory has to supply a new set.
    FakePopup* inventory;
    GameObject* weaponTab;
    std::vector<GameObject*> rows;
    FakePanel* panel;
    GameObject* panelEquip;
};

class InventoryStepsTest : public GuideStepsTest {
protected:
    InventoryScreens ShowInventory() {
        FakePopup& inventory = Show("Inventory");
        // Also creates the weapon tab. The rows, panel and equip button start empty and are filled
        // in below.
        InventoryScreens s{&inventory, &Control(inventory.gameObject(), "B_WeaponTab"), {}, nullptr, nullptr};
        // The accessory tab starts out open, so a weapon step must first send the hand to the tab.
        SelectTab(Control(inventory.gameObject(), "B_AccessoryTab"), true);
        SelectTab(*s.weaponTab, false);
        // A tab is a pair of controls: the B_ object carries the selected sprite, while the T_
        // label is where the pointer is expected.
        Control(inventory.gameObject(), "T_Weapon");
        Control(inventory.gameObject(), "T_Accessory");
        Control(inventory.gameObject(), "B_EquipRecommendation");
        s.rows = Rows(inventory.gameObject(), "UI_Inventory_Item");
        s.panel = &Panel(inventory.gameObject(), "InventorySelected");
        // The panel and its buttons exist from the start, but the list reports no shown detail
        // until ShowItem is called.
        for (const char* button : {"B_Merge", "B_Growth", "B_Awakening"}) Control(s.panel->gameObject(), button);
        s.panelEquip = &Control(s.panel->gameObject(), "B_Equip");
        return s;
    }
    FakePopup& ShowAction(const std::string& kind, Data::EquipmentType type, const std::string& button) {
        FakePopup& popup = Show(kind);
        // The type and buttons are added after the popup is already shown, so callers advance time
        // before they look at the pointer.
        popup.itemType = type;
        Control(popup.gameObject(), button);
        Control(popup.gameObject(), "B_Close");
        return popup;
    }
    static void ShowItem(InventoryScreens& s, bool weapon, bool can) {
        // Set ahead of ShowDetail, whose Check lets the step read it.
        s.panel->weapon = weapon;
        ShowDetail(*s.inventory, *s.panel, can);
    }
};

TEST_F(InventoryStepsTest, MergeWeaponsWalksTabFifthRowPanelAndMergePopup) {
    InventoryScreens s = ShowInventory();
    OpenStep(5);
    Advance(kSettle);
    EXPECT_EQ(PointedAt(), "T_Weapon (own canvas)") << "the accessory tab is open";

    // The accessory tab keeps its selected sprite too, yet the hand moves on, so the weapon tab's
    // own sprite decides.
    SelectTab(*s.weaponTab, true);
    // Announces the sprite change; SelectTab alone tells the step nothing.
    s.inventory->Flip();
    Advance(kSettle);
    EXPECT_EQ(PointedAt(), "UI_Inventory_Item #4") << "the fifth row, inside the grid's canvas";
    EXPECT_EQ(s.inventory->movedToTop, std::vector<bool>{true}) << "the weapon grid scrolled to its top";

    ShowItem(s, true, false);
    Advance(kSettle);
    EXPECT_EQ(PointedAt(), "UI_Inventory_Item #4") << "too few copies: back to the row";
    s.panel->can = true;
    // The panel is not passed to Check this time. Its own check field carries the news, so the
    // step must be watching the shown panel as well as the list.
    s.panel->Flip();
    Advance(kSettle);
    EXPECT_EQ(PointedAt(), "B_Merge (own canvas)");

    // The item may be merged and the weapon tab still looks selected, but the item's kind is
    // weighed first.
    ShowItem(s, false, true);
    Advance(kSettle);
    EXPECT_EQ(PointedAt(), "T_Weapon (own canvas)") << "an accessory sends the hand to the weapon tab";

    FakePopup& merge = ShowAction("EquipMerge", Data::EquipmentType::Weapon, "B_Merge");
    // A greyed merge button means nothing is left to do in this popup, so the hand goes to the
    // close button until the button is usable again.
    Grey(*merge.Get<GameObject>("B_Merge"), true);
    Advance(kSettle);
    EXPECT_EQ(PointedAt(), "B_Close (own canvas)");
    EXPECT_FLOAT_EQ(HandX(), 0);
    Grey(*merge.Get<GameObject>("B_Merge"), false);
    merge.Flip();
    Advance(kSettle);
    EXPECT_EQ(PointedAt(), "B_Merge (own canvas)");
    EXPECT_FLOAT_EQ(HandX(), 78) << "the action button's hand is above and right";
}

TEST_F(InventoryStepsTest, PopupsOffThePathHideThePointerOrCloseTheStep) {
    // With closes false the step lives on with its hand hidden; with true it is gone. The hand is
    // not shown in either case, so only Step() separates them.
    struct Case {
        int step;
        const char* popup;
        Data::EquipmentType type;
        bool closes;
    } cases[] = {
        {5, "EquipMerge", Data::EquipmentType::Accessory, false},   // another kind's merge
        {10, "EquipGrowth", Data::EquipmentType::Weapon, false},    // a weapon's growth on the accessory path
        {6, "EquipAwakening", Data::EquipmentType::Weapon, false},  // another action of the inventory
        {34, "EquipGrowth", Data::EquipmentType::Weapon, false},
        {5, "Summon", Data::EquipmentType::Weapon, true},
        {12, "Pet", Data::EquipmentType::Weapon, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        SCOPED_TRACE(c.popup);
        ShowInventory();
        OpenStep(c.step);
        Advance(kSettle);
        // Makes sure the pointer was there beforehand, so that its absence below is due to the new
        // popup.
        ASSERT_TRUE(HandShown());
        ShowAction(c.popup, c.type, "B_Merge");
        Advance(kSettle);
        EXPECT_EQ(Step() == nullptr, c.closes);
        EXPECT_FALSE(HandShown());
        UI().CloseAllPopupUI(false);
    }
}

TEST_F(InventoryStepsTest, ThePanelsButtonNeedsWhatTheStepAsks) {
    // Equipping ignores can, as the first row shows, while steps 6 and 13 depend on it. When the
    // condition fails the hand returns to the step's own row: the first for steps 4 and 6, the
    // sixth for step 13.
    struct Case {
        int step;
        bool weaponTab;
        bool itemIsWeapon;
        bool equipGreyed;
        bool can;
        const char* pointed;
    } cases[] = {
        {4, true, true, false, false, "B_Equip (own canvas)"},
        {4, true, true, true, false, "UI_Inventory_Item #0"},  // greyed: back to the first row
        {8, false, false, true, false, "B_Equip (own canvas)"},  // the accessory step points even so
        {6, true, true, false, true, "B_Growth (own canvas)"},
        {6, true, true, false, false, "UI_Inventory_Item #0"},
        {13, false, false, false, true, "B_Awakening (own canvas)"},
        {13, false, false, false, false, "UI_Inventory_Item #5"},
        {34, true, true, false, true, "hidden"},  // the recommendation never points into the panel
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        InventoryScreens s = ShowInventory();
        SelectTab(*s.weaponTab, c.weaponTab);
        // ShowInventory opens on the accessory tab, so both tabs are set to make exactly one of
        // them selected.
        SelectTab(*s.inventory->Get<GameObject>("B_AccessoryTab"), !c.weaponTab);
        Grey(*s.panelEquip, c.equipGreyed);
        OpenStep(c.step);
        ShowItem(s, c.itemIsWeapon, c.can);
        Advance(kSettle);
        EXPECT_EQ(PointedAt(), c.pointed);
        UI().CloseAllPopupUI(false);
    }
}

TEST_F(InventoryStepsTest, TheRecommendationPointsAtItsButtonOnceItsTabIsOpen) {
    InventoryScreens s = ShowInventory();
    OpenStep(35);
    Advance(kSettle);
    EXPECT_EQ(PointedAt(), "B_EquipRecommendation (own canvas)") << "the accessory tab is open";
    // Changes the quest while the inventory stays open: the new step examines the same screens and
    // wants the other tab.
    OpenStep(34);
    Advance(kSettle);
    EXPECT_EQ(PointedAt(), "T_Weapon (own canvas)");
    EXPECT_TRUE(s.inventory->movedToTop.empty()) << "no row, no scroll";
}

class SkillStepsTest : public GuideStepsTest {
protected:
    struct Screens {
        FakePopup* skills;
        FakePanel* panel;
        FakePanel* bar;
    };
    // The slot bar is present from the start but not choosing, so it does not draw the hand until
    // a test sets choosing and reports the bar.
    Screens ShowSkills() {
        FakePopup& skills = Show("SkillInventory");
        Rows(skills.gameObject(), "UI_Inventory_Item");
        FakePanel& panel = Panel(skills.gameObject(), "SkillInventorySelected");
        for (const char* button : {"B_Equip", "B_Growth", "B_Awakening"}) Control(panel.gameObject(), button);
        FakePanel& bar = Panel(skills.gameObject(), "EquipSkill");
        for (const char* slot : {"ActiveSkill1", "ActiveSkill2"}) Control(bar.gameObject(), slot);
        return {&skills, &panel, &bar};
    }
    static void SelectSkill(const Screens& s, bool can) { ShowDetail(*s.skills, *s.panel, can); }
};

TEST_F(SkillStepsTest, EquipIntoSlotOneGoesRowEquipSlotAndBackToThePopup) {
    Screens s = ShowSkills();
    OpenStep(2);
    Advance(kSettle);
    EXPECT_EQ(PointedAt(), "UI_Inventory_Item #0");
    EXPECT_EQ(s.skills->movedToTop.size(), 1u);

    // Equipping does not depend on can, so false still leads to the equip button.
    SelectSkill(s, false);
    Advance(kSettle);
    EXPECT_EQ(PointedAt(), "B_Equip (own canvas)");

    // Set before the bar is reported, since the step asks the bar about it during or after Check.
    s.bar->choosing = true;
    Guide().Check(*s.bar);
    Advance(kSettle);
    EXPECT_EQ(PointedAt(), "ActiveSkill1 (own canvas)");

    // Slot chosen: the popup is examined from its start; the panel still shows the skill.
    s.bar->choosing = false;
    // The panel remains the list's shown detail, so without greying its button the hand would go
    // back to B_Equip rather than to the row.
    Grey(*s.panel->Get<GameObject>("B_Equip"), true);
    Guide().Check(*s.bar);
    Advance(kSettle);
    EXPECT_EQ(PointedAt(), "UI_Inventory_Item #0") << "a greyed equip button sends the hand back to the row";
}

TEST_F(SkillStepsTest, SlotTwoPointsOnlyAtTheEquipButtonOfAnUnequippedSkill) {
    const struct Case {
        engine::Color equip;
        const char* pointed;
    } cases[] = {
        {Define::Color49FFE9, "B_Equip (own canvas)"},
        {Define::ColorFF454A, "UI_Inventory_Item #0"},  // already in the preset: back to the list
    };
    for (const Case& c : cases) {
        Screens s = ShowSkills();
        // Step 37 judges the equip button by its image's colour, not by the grey material. The
        // colour must be in place before SelectSkill reports the panel.
        s.panel->Get<engine::ui::Image>("B_Equip")->color = c.equip;
        OpenStep(37);
        SelectSkill(s, false);
        Advance(kSettle);
        EXPECT_EQ(PointedAt(), c.pointed);
        // Choosing a slot outranks the button's colour: in both rounds the hand moves to the
        // second slot.
        s.bar->choosing = true;
        Guide().Check(*s.bar);
        Advance(kSettle);
        EXPECT_EQ(PointedAt(), "ActiveSkill2 (own canvas)");
        UI().CloseAllPopupUI(false);
    }
}

TEST_F(SkillStepsTest, GrowthAndAwakeningFollowOnlyTheirOwnSkillPopup) {
    // The step's own popup with an item of another type closes the step, as for step 15 with a
    // pet. The sibling action's popup only hides the hand, whatever its type: step 16 survives a
    // weapon's growth. Step 2 has no growth on its path at all and closes.
    struct Case {
        int step;
        const char* popup;
        Data::EquipmentType type;
        const char* button;
        bool greyed;
        const char* pointed;
        bool closes;
    } cases[] = {
        {15, "EquipGrowthSP", Data::EquipmentType::Skill, "B_Growth", true, "B_Close (own canvas)", false},
        {15, "EquipGrowthSP", Data::EquipmentType::Skill, "B_Growth", false, "B_Growth (own canvas)", false},
        {15, "EquipGrowthSP", Data::EquipmentType::Pet, "B_Growth", false, "hidden", true},
        {15, "EquipAwakening", Data::EquipmentType::Skill, "B_Awakening", false, "hidden", false},
        {16, "EquipAwakening", Data::EquipmentType::Skill, "B_Awakening", false, "B_Awakening (own canvas)", false},
        {16, "EquipAwakening", Data::EquipmentType::Weapon, "B_Awakening", false, "hidden", true},
        {16, "EquipGrowth", Data::EquipmentType::Weapon, "B_Growth", false, "hidden", false},
        {2, "EquipGrowthSP", Data::EquipmentType::Skill, "B_Growth", false, "hidden", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        SCOPED_TRACE(c.popup);
        ShowSkills();
        OpenStep(c.step);
        // The hand settles on the list first, so the popup arrives at a step that is already
        // pointing.
        Advance(kSettle);
        FakePopup& popup = Show(c.popup);
        popup.itemType = c.type;
        Grey(Control(popup.gameObject(), c.button), c.greyed);
        Control(popup.gameObject(), "B_Close");
        Advance(kSettle);
        EXPECT_EQ(PointedAt(), c.pointed);
        EXPECT_EQ(Step() == nullptr, c.closes);
        UI().CloseAllPopupUI(false);
    }
}

TEST_F(GuideStepsTest, SummonStepsPointAtTheirCardAndEndAtTheResult) {
    const struct Case {
        // The card is the zero-based number in the item's name and does not follow the step order:
        // step 1 uses card 2, step 3 card 0.
        int step;
        int card;
    } cases[] = {{1, 2}, {3, 0}, {7, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        FakePopup& summon = Show("Summon");
        for (int card = 0; card < 3; ++card) {
            GameObject& item = Control(summon.gameObject(), "UI_Summon_Item_" + std::to_string(card));
            // Each card has a button of this name as its first child, so "B_Summon1 #0" fits all
            // three and the parent's name has to be checked too.
            Control(item, "B_Summon1");
        }
        OpenStep(c.step);
        Advance(kSettle);
        ASSERT_EQ(PointedAt(), "B_Summon1 #0");
        EXPECT_EQ(Step()->gameObject().parent()->Name(), "UI_Summon_Item_" + std::to_string(c.card));
        UI().ShowPopupUI<OtherPopup>();
        // Time is not advanced after the popup is shown, so the step has to close within the call
        // that shows it.
        EXPECT_EQ(Step(), nullptr) << "the result popup closes the step at once";
        UI().CloseAllPopupUI(false);
    }
}

TEST_F(GuideStepsTest, EveryStepWithAPopupOffItsPathClosesAtOpen) {
    // Stays open for the whole loop, so each step meets it at the moment it opens.
    UI().ShowPopupUI<OtherPopup>();
    for (int step = 1; step <= kSteps; ++step) {
        SCOPED_TRACE(step);
        OpenStep(step);
        EXPECT_EQ(Step(), nullptr);
    }
}

TEST_F(GuideStepsTest, CharacterStepsPickTheTabThenTheirButton) {
    // The label is where the hand goes while another tab is open. For step 23 it is "T_Level #1",
    // beside the label rather than on it, and 1 is the label's child index after T_Stat.
    struct Case {
        int step;
        const char* tab;
        const char* label;
        const char* pointed;
        // The row of a pointer beside its button, else the button.
        const char* row;
    } cases[] = {
        {17, "B_StatTab", "T_Stat (own canvas)", "B_LevelUp #0", "UI_Stat_Item_Attack"},  // inside the row's canvas
        {21, "B_StatTab", "T_Stat (own canvas)", "B_LevelUp #0", "UI_Stat_Item_CriticalAttackBonus"},
        {19, "B_LevelTab", "T_Level (own canvas)", "B_LevelUp (own canvas)", "B_LevelUp"},
        {23, "B_LevelTab", "T_Level #1", "B_LevelUp #0", "UI_LevelPoint_Item"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        FakePopup& character = Show("Character");
        // A tab that none of these steps wants, so each round has to begin at a label.
        character.tab = "B_TitleTab";
        for (const char* label : {"T_Stat", "T_Level"}) Control(character.gameObject(), label);
        for (const char* stat : {"UI_Stat_Item_Attack", "UI_Stat_Item_CriticalAttackBonus"}) {
            Control(Control(character.gameObject(), stat), "B_LevelUp");
        }
        // Several buttons share the name B_LevelUp, here and in the next line as well as under the
        // stats, so a step has to find its own through the parent object.
        Control(Control(character.gameObject(), "Level"), "B_LevelUp");
        Control(Control(Control(character.gameObject(), "LevelParent"), "UI_LevelPoint_Item"), "B_LevelUp");
        OpenStep(c.step);
        Advance(kSettle);
        EXPECT_EQ(PointedAt(), c.label);
        character.tab = c.tab;
        character.Flip();
        Advance(kSettle);
        EXPECT_EQ(PointedAt(), c.pointed);
        // With its own canvas the overlay's parent is the button itself, hence B_LevelUp for step
        // 19; otherwise it is the row holding the button.
        EXPECT_EQ(Step()->gameObject().parent()->Name(), c.row);
        UI().CloseAllPopupUI(false);
    }
}

TEST_F(GuideStepsTest, PromotionAndDungeonStepsCloseWithoutTheStageField) {
    // The hub of this test runs no field.
    Show("Character");
    // Character is on the path of steps 24 and 25, as StageFieldStepsTest shows, so for those two
    // it is the absent field that closes them.
    for (int step : {11, 14, 24, 25, 27}) {
        SCOPED_TRACE(step);
        OpenStep(step);
        EXPECT_EQ(Step(), nullptr);
    }
}

// The hub runs the stage field, as at a field start.
class StageFieldStepsTest : public GuideStepsTest {
protected:
    StageFieldStepsTest() {
        // The hub calls this factory when it needs its field manager. Members are built before the
        // constructor's body, so parts_ already exists when the lambda is stored.
        hub_.field = [this] {
            return Managers::MakeOwnedManager<Managers::Game::FieldManager>(engine_.scheduler(), nullptr, parts_);
        };
    }

    Managers::Game::FieldParts parts_;
};

TEST_F(StageFieldStepsTest, PromotionStepsPointAtTheirRowsEnterWithAMirroredHand) {
    for (int step : {24, 25}) {
        SCOPED_TRACE(step);
        FakePopup& character = Show("Character");
        character.tab = "B_StatTab";
        Control(character.gameObject(), "T_Promotion");
        GameObject& rows = Control(character.gameObject(), "PromotionParent");
        // Both rows hold a B_Enter as first child, so the expectation "B_Enter #0" says nothing
        // about the row; the parent's name below does.
        for (const char* row : {"UI_Promotion_Item_0", "UI_Promotion_Item_1"}) Control(Control(rows, row), "B_Enter");
        OpenStep(step);
        Advance(kSettle);
        EXPECT_EQ(PointedAt(), "T_Promotion (own canvas)");
        character.tab = "B_PromotionTab";
        character.Flip();
        Advance(kSettle);
        EXPECT_EQ(PointedAt(), "B_Enter #0");
        EXPECT_EQ(Step()->gameObject().parent()->Name(), step == 24 ? "UI_Promotion_Item_0" : "UI_Promotion_Item_1");
        EXPECT_FLOAT_EQ(HandScaleX(), -1);
        UI().CloseAllPopupUI(false);
    }
}

TEST_F(StageFieldStepsTest, DungeonStepCyclesBetweenItsRowAndTheEntrance) {
    FakePopup& list = Show("Dungeon");
    for (const char* row : {"UI_Dungeon_Item_SkillGrowth", "UI_Dungeon_Item_Awakening"}) Control(list.gameObject(), row);
    OpenStep(11);
    Advance(kSettle);
    EXPECT_EQ(PointedAt(), "UI_Dungeon_Item_Awakening #1");

    // The dungeon is set after the popup is shown, and the default is already Awakening, so the
    // result counts only once time has been advanced.
    const auto showEntrance = [this](Data::FieldType dungeon) {
        FakePopup& entrance = Show("DungeonStage");
        entrance.dungeon = dungeon;
        // The enter button sits one level down under Buttons, while the close button hangs
        // directly on the popup.
        Control(Control(entrance.gameObject(), "Buttons"), "B_Enter");
        Control(entrance.gameObject(), "B_Close");
    };
    showEntrance(Data::FieldType::SkillGrowth);
    Advance(kSettle);
    EXPECT_EQ(PointedAt(), "B_Close (own canvas)") << "another dungeon's entrance";
    // Closes just the entrance. The list below keeps its objects, and the same step has to find
    // its row again.
    UI().ClosePopupUI();
    Advance(kSettle);
    EXPECT_EQ(PointedAt(), "UI_Dungeon_Item_Awakening #1") << "back on the row";
    showEntrance(Data::FieldType::Awakening);
    Advance(kSettle);
    EXPECT_EQ(PointedAt(), "B_Enter (own canvas)");

    // Closes the step even though the list and the matching entrance are still open beneath it.
    UI().ShowPopupUI<OtherPopup>();
    EXPECT_EQ(Step(), nullptr) << "an offline-reward popup over the list closes the step";
}

class PetStepsTest : public GuideStepsTest {
protected:
    FakePopup& ShowPets(bool petTab) {
        FakePopup& pets = Show("PetInventory");
        SelectTab(Control(pets.gameObject(), "B_PetTab"), petTab);
        SelectTab(Control(pets.gameObject(), "B_BookTab"), !petTab);
        for (const char* name : {"T_Pet", "T_Book", "B_Growth"}) Control(pets.gameObject(), name);
        // Only the open tab's rows exist, so a step on the wrong tab has no row to fall back on.
        Rows(pets.gameObject(), petTab ? "UI_Inventory_Item" : "UI_Book_Item");
        return pets;
    }
};

TEST_F(PetStepsTest, TheListPartPointsAtTheTabThenTheFirstRowOrButton) {
    // Scrolling goes with pointing at a row: a step that lands on a label or on B_Growth must
    // leave the record empty. True is the pet list's argument, false the book list's.
    struct Case {
        int step;
        bool petTab;
        const char* pointed;
        std::vector<bool> scrolled;
    } cases[] = {
        {26, false, "T_Pet (own canvas)", {}},
        {26, true, "UI_Inventory_Item #0", {true}},
        {28, true, "T_Book (own canvas)", {}},
        {28, false, "UI_Book_Item #0", {false}},  // the book list back at its top
        {29, true, "B_Growth (own canvas)", {}},
        {29, false, "T_Pet (own canvas)", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        FakePopup& pets = ShowPets(c.petTab);
        OpenStep(c.step);
        Advance(kSettle);
        EXPECT_EQ(PointedAt(), c.pointed);
        EXPECT_EQ(pets.movedToTop, c.scrolled);
        UI().CloseAllPopupUI(false);
    }
}

TEST_F(PetStepsTest, EquipAPetOnlyFromAnOwnedPetThenItsSlot) {
    ShowPets(true);
    OpenStep(26);
    Advance(kSettle);
    Control(Show("Pet").gameObject(), "B_Equip");
    Advance(kSettle);
    EXPECT_EQ(PointedAt(), "hidden") << "a pet not owned";
    // An unowned pet hides the hand but keeps the step, so the player can close the popup and
    // choose another pet.
    ASSERT_NE(Step(), nullptr);

    UI().ClosePopupUI();
    Advance(kSettle);
    FakePopup& owned = Show("Pet");
    owned.have = true;
    Control(owned.gameObject(), "B_Equip");
    Advance(kSettle);
    EXPECT_EQ(PointedAt(), "B_Equip (own canvas)");
    EXPECT_FLOAT_EQ(HandX(), 78);

    // The bar is added after the popup was shown and examined, so the step learns of it only
    // through the Check below.
    FakePanel& bar = Panel(UI().GetPopupUI<FakePopup>()->gameObject(), "EquipPet");
    Control(bar.gameObject(), "ActivePet1");
    bar.choosing = true;
    Guide().Check(bar);
    Advance(kSettle);
    EXPECT_EQ(PointedAt(), "ActivePet1 (own canvas)");
    // The sideways offset belongs to the action button; over a slot the hand returns to the
    // middle.
    EXPECT_FLOAT_EQ(HandX(), 0);
}

TEST_F(PetStepsTest, GrowthAndAwakeningKeepTheHandOnTheActionButton) {
    // Growth closes the step for another item's type, while awakening keeps pointing even for a
    // weapon. The Book popup counts as on the path for steps 28 and 31, but only step 28 gets its
    // button. Step 29 ends at the list's own growth button, so a Pet popup just hides the hand.
    struct Case {
        int step;
        const char* popup;
        Data::EquipmentType type;
        const char* button;
        const char* pointed;
        bool closes;
    } cases[] = {
        {30, "EquipGrowthSP", Data::EquipmentType::Pet, "B_Growth", "B_Growth (own canvas)", false},
        {30, "EquipGrowthSP", Data::EquipmentType::Skill, "B_Growth", "hidden", true},
        {31, "EquipAwakening", Data::EquipmentType::Weapon, "B_Awakening", "B_Awakening (own canvas)", false},
        {31, "Book", Data::EquipmentType::Pet, "B_Unseal", "hidden", false},
        {28, "Book", Data::EquipmentType::Pet, "B_Unseal", "B_Unseal (own canvas)", false},
        {29, "Pet", Data::EquipmentType::Pet, "B_Growth", "hidden", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        SCOPED_TRACE(c.popup);
        ShowPets(true);
        OpenStep(c.step);
        Advance(kSettle);
        FakePopup& popup = Show(c.popup);
        popup.itemType = c.type;
        // Greyed does not matter on the pet path.
        Grey(Control(popup.gameObject(), c.button), true);
        Advance(kSettle);
        EXPECT_EQ(PointedAt(), c.pointed);
        EXPECT_EQ(Step() == nullptr, c.closes);
        UI().CloseAllPopupUI(false);
    }
}

TEST_F(GuideStepsTest, HudStepsShowOnlyWithoutPopupsAndEndAtTheFirst) {
    for (int step : {22, 32, 33, 36}) {
        SCOPED_TRACE(step);
        OpenStep(step);
        // Checked before any popup is shown, which proves that the next expectation fails through
        // the popup and not at opening.
        ASSERT_NE(Step(), nullptr) << "no popup open";
        UI().ShowPopupUI<OtherPopup>();
        EXPECT_EQ(Step(), nullptr);
        // The popup must be gone before the next round, as these steps do not stay open over one.
        UI().CloseAllPopupUI(false);
    }
}

}  // namespace
