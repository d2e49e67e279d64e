/*
 * Plays the skill popup in the running game with simulated touches, then compares the panel, the
 * skill bar, the HUD, the toast and the stored rows with what the player should see. The tests run
 * their bodies through AtSkillField, write the rows they need, and only then open the popup, so
 * that it starts from that state. Taps go through helpers that refuse a covered control, which
 * makes each successful tap a check of the drawing order too. Data is often checked right after a
 * tap, while marks, icons and texts mostly get a frame or two first. Rows, controllers and
 * managers are global, so a test sets the values it depends on instead of assuming them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "DrawnFrame.h"
#include "FieldFixture.h"
#include "PopupChecks.h"
#include "core/Define.h"
#include "core/LocalString.h"
#include "core/Manager.h"
#include "core/SaveTrigger.h"
#include "core/UIManager.h"
#include "data/DbInGameShop.h"
#include "data/DbLock.h"
#include "data/DbSkill.h"
#include "data/IDbEquipment.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/localization/Localization.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "field/FieldManager.h"
#include "rules/BadgeController.h"
#include "rules/CurrencyController.h"
#include "rules/EquipController.h"
#include "rules/LevelController.h"
#include "rules/SettingController.h"
#include "ui/hero/inventory/UI_EquipAwakening.h"
#include "ui/hero/inventory/UI_EquipGrowthSP.h"
#include "ui/hero/inventory/UI_Inventory_Item.h"
#include "ui/hero/skill/UI_EquipSkill.h"
#include "ui/hero/skill/UI_EquipSkillPreset_Item.h"
#include "ui/hero/skill/UI_SkillInventory.h"
#include "ui/hero/skill/UI_SkillInventorySelected.h"
#include "ui/hero/skill/UI_UnlockSKillPreset.h"
#include "ui/shop/attend/UI_Attend.h"
#include "ui/hud/main/UI_MainBottom.h"
#include "ui/hud/main/UI_MainSkill.h"
#include "ui/hud/main/UI_MainSkill_Item.h"
#include "ui/hud/notices/UI_Toast.h"
#include "ui/hud/widgets/UI_Locked.h"
#include "userdata/DbUserBadge.h"
#include "userdata/DbUserCurrency.h"
#include "userdata/DbUserEquip.h"
#include "userdata/DbUserSetting.h"
#include "userdata/DbUserSkill.h"
#include "userdata/LiveRow.h"

namespace {

using Controller::EquipController;
using engine::GameObject;
using engine::ui::Image;
using engine::ui::Text;
using UIs::UI_EquipSkill;
using UIs::UI_EquipSkillPreset_Item;
using UIs::UI_SkillInventory;
using UIs::UI_SkillInventorySelected;
using Panel = UIs::UI_SkillInventorySelected;
using Mode = UIs::UI_EquipSkill::Mode;

// The stored value of a slot without a skill. The HUD's slot reports the same value as its skill
// id when nothing is equipped there.
constexpr int kEmpty = Data::DbUserEquip::kEmptySlot;

using AppTest::SaveSpy;

// Gives an empty string both when there is no toast object and when the toast is inactive, so a
// caller can compare with "" to learn that nothing is showing.
std::string ToastText() {
    GameObject* toast = GameObject::Find("UI_Toast");
    if (!toast || !toast->activeInHierarchy()) return {};
    return toast->GetComponent<UIs::UI_Toast>()->Get<Text>(UIs::UI_Toast::Texts::T_Toast)->text;
}

// A missing sprite and a disabled image both give an empty string, so a hidden icon counts as no
// icon even if its sprite is still set.
std::string SpriteOf(const Image& image) {
    return image.sprite && image.enabled() ? image.sprite->name : std::string();
}

// The object itself must carry the Canvas: the component is used without a null check, and parents
// are not searched.
int OrderOf(const GameObject& go) { return go.GetComponent<engine::ui::Canvas>()->sortingOrder(); }

// Returns the live stored field, not a copy, so a test uses it both to prepare a slot and to read
// what a tap wrote. Both numbers count from zero: Slot(1, 0) is the first slot of the second
// preset.
Data::DbField<std::int32_t>& Slot(int preset, int slot) {
    return *EquipController::Data()
                .Skills.at(static_cast<std::size_t>(preset))
                ->Value()
                .at(static_cast<std::size_t>(slot));
}

// Makes a skill owned without lowering a count it already has: a count of 0 becomes 1, while 5
// stays 5. The id must have a user row, since the result of Get is dereferenced at once.
void Own(int skill) {
    Data::DbUserSkill& row = *Data::DbUserSkill::Get(skill);
    row.Count.SetValue(std::max(row.Count.Value(), 1));
    row.Have.SetValue(true);
}

Managers::Game::FieldManager& Field() { return *Managers::Manager::Field(); }

// The running game of a new player whose stage opens the skill popup and all four slots.
class SkillInventoryTest : public AppTest::FieldFixture {
protected:
    // Used as the highest stage reached. The locked slot test lowers that value again inside its
    // body, which works because AtSkillField sets it before the body runs.
    static constexpr int kEverySlotOpen = 150;

    // Prepares the field and then runs the test's body. A failed ASSERT inside the body leaves
    // only the body, not the whole test, so code after this call still runs, such as the next
    // round of the boss preset loop.
    void AtSkillField(const std::function<void()>& body) {
        AtField([&] {
            // A second start on the same day is a returning player's: today's attendance comes first.
            if (auto* attend = Managers::Manager::UI()->GetPopupUI<UIs::UI_Attend>()) {
                // The reward toast and the attendance popup are cleared before the body because
                // TapOnTop refuses a control that something else covers.
                AppTest::CloseRewardToast();
                attend->ClosePopupUI();
            }
            Controller::LevelController::Data().MaxStage.SetValue(kEverySlotOpen);
            // Gives the screens two frames with the new highest stage before the body touches
            // them.
            RunFrames(2);
            body();
        });
    }
    // A finger's tap; false, and no touch, when something else lies over the control's middle.
    bool TapOnTop(GameObject& control) {
        // The check comes before the touch, so a covered control gets no press at all and the
        // caller's ASSERT_TRUE reports the covering instead of a later, unrelated difference.
        if (!touch_->Reaches(control)) return false;
        Tap(control);
        return true;
    }
    // A touch at a point of the screen that the control takes; false when another lies on top.
    bool TapAt(GameObject& control, engine::Vector2 at) {
        // Only the front hit counts, and it must be the control's own object. A child lying in
        // front of the control also makes this return false.
        const auto hits = events_->RaycastAll(at);
        if (hits.empty() || hits.front().gameObject.Get() != &control) return false;
        // Press and release use the same pointer number, so they form one tap, and a frame runs
        // after each, so the game sees the finger down before it lifts.
        events_->PointerDown(0, at);
        engine_->RunFrame();
        events_->PointerUp(0, at);
        engine_->RunFrame();
        return true;
    }
    // Above the popup's panel, where only a full-screen backdrop lies.
    static engine::Vector2 AbovePanel() {
        // The middle of the width, 10 below the top edge, with y growing upwards. On a screen of
        // 1080 by 1920 this is the point (540, 1910).
        return {static_cast<float>(engine::Screen::width()) / 2, static_cast<float>(engine::Screen::height()) - 10};
    }

    // As the player opens it: the bottom menu's skill button, then the popup's first frame.
    UI_SkillInventory& Open() {
        // The reference belongs to this one opening. After the popup closes, call Open again
        // instead of keeping it, because the next opening makes a new popup.
        auto* bottom = Managers::Manager::UI()->GetSceneUI<UIs::UI_MainBottom>();
        EXPECT_TRUE(TapOnTop(*bottom->Get<GameObject>(UIs::UI_MainBottom::Buttons::B_Skill)));
        RunFrames(2);
        auto* popup = Managers::Manager::UI()->GetPopupUI<UI_SkillInventory>();
        // ASSERT macros need a function that returns void, so a missing popup is reported by
        // throwing. The EXPECT above has by then recorded whether the tap itself failed.
        if (!popup) throw std::logic_error("the skill popup did not open");
        return *popup;
    }
    static Panel& PanelOf(UI_SkillInventory& popup) { return *popup.Selected(); }
    static UI_EquipSkill& BarOf(UI_SkillInventory& popup) { return *popup.EquipUI(); }
    static GameObject& Control(Panel& panel, Panel::Objects member) { return *panel.Get<GameObject>(member); }
    static GameObject& Control(UI_EquipSkill& bar, UI_EquipSkill::Objects member) {
        return *bar.Get<GameObject>(member);
    }
    // Adds the zero-based slot to the first enumerator, so the slots' enumerators must stay
    // consecutive and in order. Slot 3 is the value three after ActiveSkill1.
    static GameObject& SlotOf(UI_EquipSkill& bar, int slot) {
        return Control(
            bar, static_cast<UI_EquipSkill::Objects>(static_cast<int>(UI_EquipSkill::Objects::ActiveSkill1) + slot));
    }
    // Relies on consecutive enumerators in the same way. Presets count from zero here but from one
    // in the control names, so preset 2 is the button named B_SkillPreset3.
    static GameObject& PresetButton(UI_EquipSkill& bar, int preset) {
        return Control(bar, static_cast<UI_EquipSkill::Objects>(
                                static_cast<int>(UI_EquipSkill::Objects::B_SkillPreset1) + preset));
    }
    // Finds the cell by the skill id of its table row, not by its position, so the tests do not
    // depend on the grid's order. Children without an item component are skipped, and an id with
    // no cell throws.
    static UIs::UI_Inventory_Item& CellOf(UI_SkillInventory& popup, int skill) {
        GameObject& grid = *popup.Get<GameObject>(UI_SkillInventory::Objects::G_SkillParent);
        for (std::size_t i = 0; i < grid.childCount(); ++i) {
            auto* cell = grid.GetChild(i)->GetComponent<UIs::UI_Inventory_Item>();
            if (cell && cell->Meta()->GetId() == skill) return *cell;
        }
        throw std::logic_error("no cell for skill " + std::to_string(skill));
    }
    // Reads the mark's own active flag. It can be true while a parent is hidden, so it tells which
    // state the cell has set, not whether the mark can be seen.
    static bool Marked(UIs::UI_Inventory_Item& cell, UIs::UI_Inventory_Item::GameObjects mark) {
        return cell.Get<GameObject>(mark)->activeSelf();
    }
    static std::string TextOf(Panel& panel, Panel::Texts member) { return panel.Get<Text>(member)->text; }
    // The slot counts from zero, and the image enumerators must be consecutive from IMG_Skill1. An
    // empty result means that the slot shows no icon.
    static std::string BarIcon(UI_EquipSkill& bar, int slot) {
        return SpriteOf(*bar.Get<Image>(static_cast<int>(UI_EquipSkill::Images::IMG_Skill1) + slot));
    }
    // The HUD's skill bar on the field, beneath the popup.
    static UIs::UI_MainSkill_Item& HudSlot(int slot) {
        return *Managers::Manager::UI()->GetSceneUI<UIs::UI_MainSkill>()->Item(slot);
    }
    // Lets the next toast show alone.
    void WaitForNoToast() {
        // A failed ASSERT here returns only from this helper. The calling body goes on with the
        // failure recorded, and its next toast check may then read the old toast.
        ASSERT_TRUE(RunUntil([] { return ToastText().empty(); }));
    }
};

// Skill 3 is left unowned, so this covers the panel's bare state: name, cool time and icon are
// shown, while the count is blank and the three action buttons are hidden.
TEST_F(SkillInventoryTest, TheSkillButtonOpensThePopupOnSkillThreeAndThePresetOneAboveTheMenu) {
    AtSkillField([this] {
        // A red dot on a skill the popup never shows.
        Controller::BadgeController::Data().Skills.SetValue(6, true);
        UI_SkillInventory& popup = Open();
        Panel& panel = PanelOf(popup);
        EXPECT_EQ(panel.NowSelected().Value(), UI_SkillInventory::kFirstShown);
        EXPECT_EQ(panel.Preset().Value(), 0);
        // Name texts are numbered 430000 plus the skill id: 430003 for skill 3, and in other tests
        // 430005 for skill 5 and 430006 for skill 6.
        EXPECT_EQ(TextOf(panel, Panel::Texts::T_Name), Utils::LocalString::Get(430003));
        EXPECT_EQ(TextOf(panel, Panel::Texts::T_CoolTime), "Cool time 8s");
        EXPECT_EQ(SpriteOf(*panel.Get<Image>(Panel::Images::IMG_Equipment)), "Skill_3");
        // A new player owns no skill: no count and no actions.
        EXPECT_TRUE(Control(panel, Panel::Objects::IMG_DontHave).activeSelf());
        EXPECT_EQ(TextOf(panel, Panel::Texts::T_Count), "");
        for (Panel::Objects button : {Panel::Objects::B_Equip, Panel::Objects::B_Growth, Panel::Objects::B_Awakening}) {
            EXPECT_FALSE(Control(panel, button).activeSelf());
        }
        // The bar draws one above the popup, the menu one above the popup too.
        const int order = OrderOf(popup.gameObject());
        EXPECT_EQ(OrderOf(BarOf(popup).gameObject()), order + 1);
        auto* bottom = Managers::Manager::UI()->GetSceneUI<UIs::UI_MainBottom>();
        EXPECT_EQ(bottom->curOpened(), UIs::UI_MainBottom::Buttons::B_Skill);
        EXPECT_EQ(BarOf(popup).CurMode(), Mode::Show);

        // The dimmed backdrop closes it: the menu rests and every skill's red dot is cleared.
        ASSERT_TRUE(TapAt(*popup.Get<GameObject>(UI_SkillInventory::Objects::IMG_Dimmed), AbovePanel()));
        // The popup is looked up only after a frame has run, so that its closing has time to
        // finish.
        RunFrames(1);
        EXPECT_EQ(Managers::Manager::UI()->GetPopupUI<UI_SkillInventory>(), nullptr);
        EXPECT_FALSE(bottom->curOpened().has_value());
        EXPECT_FALSE(Controller::BadgeController::I().IsSkillBadgeOn());
    });
}

// The player puts an owned skill into a slot of the shown preset: the bar and the HUD's skill
// bar show it, the state is saved, and the equip button turns into the remove button.
TEST_F(SkillInventoryTest, ASkillPutIntoASlotShowsOnTheHudAndItsRemovalEmptiesTheSlot) {
    AtSkillField([this] {
        // Starts recording before the first tap. Rows written directly by the setup add no reason,
        // so the list holds just the saves that the taps ask for, in order.
        SaveSpy saves;
        Own(3);
        // Emptied on purpose, so that the skill found in the slot later can only have come from
        // the tap.
        Slot(0, 2).SetValue(kEmpty);
        UI_SkillInventory& popup = Open();
        Panel& panel = PanelOf(popup);
        UI_EquipSkill& bar = BarOf(popup);
        ASSERT_TRUE(Control(panel, Panel::Objects::B_Equip).activeSelf());
        EXPECT_EQ(TextOf(panel, Panel::Texts::T_Equip), Utils::LocalString::Get(Panel::kEquipText));

        ASSERT_TRUE(TapOnTop(Control(panel, Panel::Objects::B_Equip)));
        EXPECT_EQ(bar.CurMode(), Mode::Edit);
        EXPECT_TRUE(Control(bar, UI_EquipSkill::Objects::IMG_SkillCover).activeSelf());
        // The bar rises from one above the popup in Show to three above it in Edit. With the popup
        // at 10, the bar goes from 11 to 13 and takes its cover above the panel.
        EXPECT_EQ(OrderOf(bar.gameObject()), OrderOf(popup.gameObject()) + 3);
        // In the slot choice the cells and the panel lie under the cover.
        EXPECT_FALSE(touch_->Reaches(Control(panel, Panel::Objects::B_Equip)));

        ASSERT_TRUE(TapOnTop(SlotOf(bar, 2)));
        EXPECT_EQ(Slot(0, 2).Value(), 3);
        EXPECT_EQ(bar.CurMode(), Mode::Show);
        EXPECT_FALSE(Control(bar, UI_EquipSkill::Objects::IMG_SkillCover).activeSelf());
        EXPECT_EQ(saves.reasons, std::vector<FORCESAVE>{FORCESAVE::CHANGE_EQUIP});
        // The slot, the mode and the save have changed within the tap itself. The icon, the HUD
        // slot and the button's look are read after two more frames.
        RunFrames(2);
        EXPECT_EQ(BarIcon(bar, 2), "Skill_3");
        EXPECT_EQ(HudSlot(2).SkillId(), 3);
        EXPECT_EQ(TextOf(panel, Panel::Texts::T_Equip), Utils::LocalString::Get(Panel::kRemoveText));
        EXPECT_EQ(panel.Get<Image>(Panel::Images::B_Equip)->color, Define::ColorFF454A);

        // The same button now removes, because the shown preset holds skill 3. It needs no slot
        // choice: the slot is emptied at once and the bar stays in Show.
        ASSERT_TRUE(TapOnTop(Control(panel, Panel::Objects::B_Equip)));
        EXPECT_EQ(Slot(0, 2).Value(), kEmpty);
        EXPECT_EQ(bar.CurMode(), Mode::Show);
        // The list keeps growing, so the first reason is still the earlier equip. Removal adds a
        // reason of its own.
        EXPECT_EQ(saves.reasons, (std::vector<FORCESAVE>{FORCESAVE::CHANGE_EQUIP, FORCESAVE::REMOVE_SKILL}));
        RunFrames(2);
        EXPECT_EQ(BarIcon(bar, 2), "");
        EXPECT_EQ(HudSlot(2).SkillId(), kEmpty);
        EXPECT_EQ(TextOf(panel, Panel::Texts::T_Equip), Utils::LocalString::Get(Panel::kEquipText));
        EXPECT_EQ(panel.Get<Image>(Panel::Images::B_Equip)->color, Define::Color49FFE9);
    });
}

TEST_F(SkillInventoryTest, TheSlotChoiceReplacesTheSlotsSkillOrLeavesEverythingWhenTheCoverIsTapped) {
    AtSkillField([this] {
        SaveSpy saves;
        Own(3);
        // The slot starts with another skill, so the test can tell a cancelled choice, which
        // leaves 1, from a replacement, which leaves 3.
        Slot(0, 1).SetValue(1);
        UI_SkillInventory& popup = Open();
        Panel& panel = PanelOf(popup);
        UI_EquipSkill& bar = BarOf(popup);

        ASSERT_TRUE(TapOnTop(Control(panel, Panel::Objects::B_Equip)));
        // The same point closes the whole popup in Show, where the backdrop is on top. In Edit the
        // cover takes the touch, so only the slot choice ends.
        ASSERT_TRUE(TapAt(Control(bar, UI_EquipSkill::Objects::IMG_SkillCover), AbovePanel()));
        EXPECT_EQ(bar.CurMode(), Mode::Show);
        EXPECT_EQ(Slot(0, 1).Value(), 1);
        EXPECT_TRUE(saves.reasons.empty());

        // Tapping the button again also shows that the cancelled choice took its cover away, since
        // TapOnTop would fail beneath it.
        ASSERT_TRUE(TapOnTop(Control(panel, Panel::Objects::B_Equip)));
        ASSERT_TRUE(TapOnTop(SlotOf(bar, 1)));
        EXPECT_EQ(Slot(0, 1).Value(), 3);
        EXPECT_EQ(saves.reasons, std::vector<FORCESAVE>{FORCESAVE::CHANGE_EQUIP});
    });
}

// A slot whose lock is closed only tells how to open it, also in the slot choice.
TEST_F(SkillInventoryTest, ALockedSlotTellsHowToOpenItAndTakesNoSkill) {
    AtSkillField([this] {
        const Data::DbLock& lock = *Data::DbLock::Get(Data::LockType::SkillSlot4);
        // One below the goal is the highest stage at which the lock is still closed: for a goal of
        // 100 this sets 99. It overrides the value that AtSkillField has just set.
        Controller::LevelController::Data().MaxStage.SetValue(lock.Goal - 1);
        Own(3);
        Slot(0, 3).SetValue(kEmpty);
        UI_SkillInventory& popup = Open();
        UI_EquipSkill& bar = BarOf(popup);
        EXPECT_TRUE(SlotOf(bar, 3).FindChild("IMG_Lock")->activeSelf());
        ASSERT_TRUE(TapOnTop(Control(PanelOf(popup), Panel::Objects::B_Equip)));
        ASSERT_TRUE(TapOnTop(SlotOf(bar, 3)));
        EXPECT_EQ(ToastText(), UIs::UI_Locked::LockText(lock));
        EXPECT_EQ(Slot(0, 3).Value(), kEmpty);
        // The refused tap does not end the slot choice, so the player can go on to tap another
        // slot.
        EXPECT_EQ(bar.CurMode(), Mode::Edit);
    });
}

TEST_F(SkillInventoryTest, OutsideTheSlotChoiceAFilledSlotShowsItsSkillAndAnEmptyOneNothing) {
    AtSkillField([this] {
        Slot(0, 0).SetValue(5);
        Slot(0, 3).SetValue(kEmpty);
        UI_SkillInventory& popup = Open();
        Panel& panel = PanelOf(popup);
        UI_EquipSkill& bar = BarOf(popup);
        // The empty slot is tapped first, while the panel still shows its starting skill. After
        // the filled slot's tap, an unchanged selection could no longer be compared with
        // kFirstShown.
        ASSERT_TRUE(TapOnTop(SlotOf(bar, 3)));
        EXPECT_EQ(panel.NowSelected().Value(), UI_SkillInventory::kFirstShown);
        ASSERT_TRUE(TapOnTop(SlotOf(bar, 0)));
        EXPECT_EQ(panel.NowSelected().Value(), 5);
        EXPECT_EQ(TextOf(panel, Panel::Texts::T_Name), Utils::LocalString::Get(430005));
        // Outside the slot choice a tap only reads the slot. Skill 5 was never given to the
        // player, so the panel also shows a skill that is not owned.
        EXPECT_EQ(Slot(0, 0).Value(), 5);
    });
}

// A saved slot may name a skill the tables no longer have: the bar shows it empty, and a tap
// keeps the panel on its skill.
TEST_F(SkillInventoryTest, ASlotNamingNoSkillShowsEmptyAndItsTapKeepsThePanelsSkill) {
    AtSkillField([this] {
        constexpr int kNoSkill = 999;
        // The id is written straight into the row, as a save could hold it. Opening the popup and
        // tapping the slot must both cope with an id that has no table row.
        Slot(0, 1).SetValue(kNoSkill);
        UI_SkillInventory& popup = Open();
        UI_EquipSkill& bar = BarOf(popup);
        EXPECT_EQ(BarIcon(bar, 1), "");
        ASSERT_TRUE(TapOnTop(SlotOf(bar, 1)));
        Panel& panel = PanelOf(popup);
        EXPECT_EQ(panel.NowSelected().Value(), UI_SkillInventory::kFirstShown);
        EXPECT_EQ(TextOf(panel, Panel::Texts::T_Name), Utils::LocalString::Get(430003));
    });
}

// The preset buttons change what the popup shows and edits, never the preset the field uses.
TEST_F(SkillInventoryTest, ThePresetButtonsSwitchTheBarAndTheEquipButtonButNotTheFieldsPreset) {
    AtSkillField([this] {
        Own(3);
        Slot(1, 0).SetValue(3);
        // Read before the popup opens, so the later comparison covers the opening as well as the
        // switch of preset.
        const int inUse = EquipController::curSkillPreset.Value();
        UI_SkillInventory& popup = Open();
        Panel& panel = PanelOf(popup);
        UI_EquipSkill& bar = BarOf(popup);
        // If the first preset also held skill 3 in this slot, the icon check after the switch
        // would pass without any switch.
        ASSERT_NE(Slot(0, 0).Value(), 3);
        EXPECT_FALSE(Marked(CellOf(popup, 3), UIs::UI_Inventory_Item::GameObjects::IMG_Equip));
        ASSERT_TRUE(TapOnTop(PresetButton(bar, 1)));
        RunFrames(1);
        // The cell's equipped mark follows the shown preset, so the same cell goes from unmarked
        // to marked although no slot was changed.
        EXPECT_TRUE(Marked(CellOf(popup, 3), UIs::UI_Inventory_Item::GameObjects::IMG_Equip));
        EXPECT_EQ(panel.Preset().Value(), 1);
        EXPECT_EQ(BarIcon(bar, 0), "Skill_3");
        EXPECT_EQ(TextOf(panel, Panel::Texts::T_Equip), Utils::LocalString::Get(Panel::kRemoveText));
        EXPECT_EQ(EquipController::curSkillPreset.Value(), inUse);
        // The shown preset's button takes the selected look and no touch.
        Image& shown = *PresetButton(bar, 1).GetComponent<Image>();
        EXPECT_EQ(shown.color, Define::Color3E382B);
        // Without a raycast target the button cannot be hit, so TapOnTop on the preset already
        // shown would return false. Tests therefore tap a preset other than the current one.
        EXPECT_FALSE(shown.raycastTarget);
        EXPECT_TRUE(PresetButton(bar, 0).GetComponent<Image>()->raycastTarget);

        // The equip button edits the shown preset.
        ASSERT_TRUE(TapOnTop(Control(panel, Panel::Objects::B_Equip)));
        EXPECT_EQ(Slot(1, 0).Value(), kEmpty);
    });
}

// Presets 3 to 5 are sold in order; a purchase opens the preset's lock but does not select it.
TEST_F(SkillInventoryTest, LockedPresetsAreSoldInOrderAndTheNextTapSelectsTheBoughtOne) {
    AtSkillField([this] {
        UI_SkillInventory& popup = Open();
        UI_EquipSkill& bar = BarOf(popup);
        for (int preset = 0; preset < UI_EquipSkill::kPresets; ++preset) {
            // Presets 0 and 1 start open, while 2, 3 and 4 start locked. The number after the
            // check names the preset that failed.
            EXPECT_EQ(PresetButton(bar, preset).FindChild("IMG_Lock")->activeSelf(), preset >= 2) << preset;
        }
        // Preset 4 is the last one, and 2 and 3 are still unsold, so the tap gives only the toast
        // and opens no purchase popup.
        ASSERT_TRUE(TapOnTop(PresetButton(bar, 4)));
        EXPECT_EQ(ToastText(), Utils::LocalString::Get(UI_EquipSkillPreset_Item::kUnlockInOrderToast));
        EXPECT_EQ(Managers::Manager::UI()->GetPopupUI<UIs::UI_UnlockSKillPreset>(), nullptr);

        // Sets enough of the currency for the one purchase below, whatever the player had before.
        Controller::CurrencyController::I().GetMoneyModel(Data::CurrencyType::Dia).SetValue(platform::BigInteger(500));
        ASSERT_TRUE(TapOnTop(PresetButton(bar, 2)));
        auto* unlock = Managers::Manager::UI()->GetPopupUI<UIs::UI_UnlockSKillPreset>();
        ASSERT_NE(unlock, nullptr);
        RunFrames(1);
        EXPECT_EQ(unlock->Shop()->Id, 512);
        ASSERT_TRUE(TapOnTop(unlock->Get<Image>(UIs::UI_UnlockSKillPreset::Images::B_Unlock)->gameObject()));
        // The purchase is kept as a currency the player has, and that is what opens the lock on
        // both the popup's and the HUD's button.
        EXPECT_TRUE(Controller::CurrencyController::I().Have(Data::CurrencyType::SkillPreset3));
        EXPECT_EQ(Managers::Manager::UI()->GetPopupUI<UIs::UI_UnlockSKillPreset>(), nullptr);
        EXPECT_FALSE(PresetButton(bar, 2).FindChild("IMG_Lock")->activeSelf());
        // The bought preset is not shown yet. It takes a second tap on the same button, now
        // unlocked, to move the panel from preset 0 to 2.
        EXPECT_EQ(PanelOf(popup).Preset().Value(), 0);
        // The HUD's preset row opens the same preset.
        RunFrames(2);
        auto* hud = Managers::Manager::UI()->GetSceneUI<UIs::UI_MainSkill>();
        EXPECT_FALSE(hud->Get<GameObject>("B_SkillPreset3")->FindChild("IMG_Lock")->activeSelf());

        ASSERT_TRUE(TapOnTop(PresetButton(bar, 2)));
        RunFrames(1);
        EXPECT_EQ(PanelOf(popup).Preset().Value(), 2);
    });
}

// Only the stage ladder lets skills be equipped or removed.
TEST_F(SkillInventoryTest, InADungeonTheEquipButtonOnlyTellsWhy) {
    AtSkillField([this] {
        SaveSpy saves;
        Own(3);
        // With skill 3 already in the slot, the tap would be a removal. The slot still holding 3
        // shows that the dungeon stops the button before it edits anything.
        Slot(0, 0).SetValue(3);
        Field().EnterDungeon(Data::FieldType::WeaponGrowth, 1);
        // The field change is waited for, because a popup opened too early would still be tested
        // on the stage ladder.
        ASSERT_TRUE(RunUntil([] { return Field().CurField() == Data::FieldType::WeaponGrowth; }));
        UI_SkillInventory& popup = Open();
        ASSERT_TRUE(TapOnTop(Control(PanelOf(popup), Panel::Objects::B_Equip)));
        EXPECT_EQ(ToastText(), Utils::LocalString::Get(Panel::kStageOnlyToast));
        EXPECT_EQ(Slot(0, 0).Value(), 3);
        EXPECT_EQ(BarOf(popup).CurMode(), Mode::Show);
        EXPECT_TRUE(saves.reasons.empty());
    });
}

// The boss-preset button stores the choice; during a boss fight the fight takes it at once. The
// HUD's preset buttons move their boss mark with it.
TEST_F(SkillInventoryTest, TheBossPresetButtonStoresTheChoiceAndABossFightTakesItAtOnce) {
    struct Case {
        int stage;
        bool boss;
    };
    // Two neighbouring stages, one ordinary and one with a boss. The body asserts the stage type
    // first, so a change in the stage table shows up there and not as a wrong preset.
    const Case cases[] = {{19, false}, {20, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        AtSkillField([&] {
            Controller::LevelController::I().MoveStage(c.stage);
            ASSERT_TRUE(RunUntil([&] { return Field().StageMeta().stage == c.stage && !Field().IsGameOver(); }));
            ASSERT_EQ(Field().StageMeta().type == Data::StageType::Boss, c.boss);
            Data::DbField<std::int32_t>& boss = Controller::SettingController::Data().BossSkillPreset;
            // Reset in each round, because a tap while the stored choice is already 1 does
            // nothing, as the end of this body shows.
            boss.SetValue(0);
            const int inUse = EquipController::curSkillPreset.Value();
            UI_SkillInventory& popup = Open();
            UI_EquipSkill& bar = BarOf(popup);
            ASSERT_TRUE(TapOnTop(PresetButton(bar, 1)));
            // A toast still on screen could be mistaken for the boss button's own, so the test
            // waits until none is showing.
            WaitForNoToast();
            ASSERT_TRUE(TapOnTop(*bar.Get<GameObject>("B_BossPreset")));
            EXPECT_EQ(boss.Value(), 1);
            EXPECT_EQ(ToastText(), Utils::LocalString::Get(UI_EquipSkill::kBossPresetToast));
            EXPECT_EQ(bar.Get<Image>(UI_EquipSkill::Images::B_BossPreset)->color, Define::ColorFF4F40);
            // On stage 19 the field keeps the preset it had, and only the stored choice changes.
            // On stage 20 the running fight switches to preset 1 within the same tap.
            EXPECT_EQ(EquipController::curSkillPreset.Value(), c.boss ? 1 : inUse);
            RunFrames(2);
            EXPECT_TRUE(PresetButton(bar, 1).FindChild("IMG_BossPreset")->activeSelf());
            EXPECT_FALSE(PresetButton(bar, 0).FindChild("IMG_BossPreset")->activeSelf());
            auto* hud = Managers::Manager::UI()->GetSceneUI<UIs::UI_MainSkill>();
            // The HUD's control names count from one, so B_SkillPreset2 is the button for preset 1
            // here.
            EXPECT_TRUE(hud->Get<GameObject>("B_SkillPreset2")->FindChild("IMG_BossSkillPreset")->activeSelf());

            // Already the boss preset: nothing more, not even a toast.
            WaitForNoToast();
            ASSERT_TRUE(TapOnTop(*bar.Get<GameObject>("B_BossPreset")));
            EXPECT_EQ(ToastText(), "");
        });
    }
}

// A cell for every skill in table order; a tapped cell shows its skill and takes the selection mark.
TEST_F(SkillInventoryTest, TheGridHoldsACellPerSkillAndATappedCellIsShownInThePanel) {
    AtSkillField([this] {
        Controller::BadgeController::Data().Skills.SetValue(5, true);
        UI_SkillInventory& popup = Open();
        GameObject& grid = *popup.Get<GameObject>(UI_SkillInventory::Objects::G_SkillParent);
        ASSERT_EQ(static_cast<int>(grid.childCount()), Data::DbSkill::Count());
        int previous = 0;
        for (std::size_t i = 0; i < grid.childCount(); ++i) {
            const int id = grid.GetChild(i)->GetComponent<UIs::UI_Inventory_Item>()->Meta()->GetId();
            // Strictly rising ids rule out duplicates as well as a wrong order. Together with the
            // matching count, this gives one cell per skill.
            EXPECT_GT(id, previous);
            previous = id;
        }
        // The list grows to hold every row of cells, so the last ones can be scrolled to.
        RunFrames(1);
        const engine::ui::RectTransform& content = engine::ui::RectTransform::Of(grid);
        const auto& last = engine::ui::RectTransform::Of(*grid.GetChild(grid.childCount() - 1));
        // The right side is the distance from the list's top to the last cell's lower edge. For a
        // cell 100 high with its pivot at 0.5 and its position at -450, it is 450 + 50 = 500, so
        // the content must be at least 500 high.
        EXPECT_GE(content.rect().height, -last.anchoredPosition().y + last.rect().height * last.pivot().y);
        EXPECT_TRUE(Marked(CellOf(popup, 3), UIs::UI_Inventory_Item::GameObjects::IMG_Selected));
        UIs::UI_Inventory_Item& sixth = CellOf(popup, 6);
        EXPECT_TRUE(Marked(sixth, UIs::UI_Inventory_Item::GameObjects::IMG_Badge));
        ASSERT_TRUE(TapOnTop(sixth.gameObject()));
        RunFrames(1);
        Panel& panel = PanelOf(popup);
        EXPECT_EQ(panel.NowSelected().Value(), 6);
        EXPECT_EQ(TextOf(panel, Panel::Texts::T_Name), Utils::LocalString::Get(430006));
        EXPECT_TRUE(Marked(sixth, UIs::UI_Inventory_Item::GameObjects::IMG_Selected));
        EXPECT_FALSE(Marked(CellOf(popup, 3), UIs::UI_Inventory_Item::GameObjects::IMG_Selected));
        EXPECT_FALSE(Marked(sixth, UIs::UI_Inventory_Item::GameObjects::IMG_Badge)) << "shown, so seen";
    });
}

TEST_F(SkillInventoryTest, TheArrowsWalkTheSkillChainOwnedOrNotAndFlipTheGuidesFlag) {
    AtSkillField([this] {
        Own(3);
        UI_SkillInventory& popup = Open();
        Panel& panel = PanelOf(popup);
        const bool before = panel.Check().Value();
        ASSERT_TRUE(TapOnTop(Control(panel, Panel::Objects::B_RightMove)));
        EXPECT_EQ(panel.NowSelected().Value(), 4);
        // The flag is compared with its earlier value, not with true, because an arrow tap flips
        // it and the starting value is not fixed here.
        EXPECT_NE(panel.Check().Value(), before);
        EXPECT_TRUE(Control(panel, Panel::Objects::IMG_DontHave).activeSelf());
        EXPECT_FALSE(Control(panel, Panel::Objects::B_Equip).activeSelf());
        // Walks from 4 through 3 and 2 to 1. Skill 3 is the only one given to the player, so the
        // arrows do not skip skills that are not owned.
        for (int i = 0; i < 3; ++i) ASSERT_TRUE(TapOnTop(Control(panel, Panel::Objects::B_LeftMove)));
        EXPECT_EQ(panel.NowSelected().Value(), 1);
        EXPECT_FALSE(Control(panel, Panel::Objects::B_LeftMove).activeSelf()) << "the chain starts here";
        EXPECT_TRUE(Control(panel, Panel::Objects::B_RightMove).activeSelf());
    });
}

// The growth popup grows the shown skill; the panel's level follows the row at once, its greyed
// growth button only once the popup closes.
TEST_F(SkillInventoryTest, TheGrowthPopupGrowsTheShownSkillAndItsCloseGreysTheSpentGrowthButton) {
    AtSkillField([this] {
        Own(3);
        Data::DbUserSkill& row = *Data::DbUserSkill::Get(3);
        auto& stones = Controller::CurrencyController::I().GetStoneModel(Data::CurrencyType::SkillGrowthStone);
        // Exactly the stones for one growth, so the single growth below uses them up and CanGrowth
        // turns from true to false.
        stones.SetValue(platform::BigInteger(row.GetGrowthStoneCount()));
        UI_SkillInventory& popup = Open();
        Panel& panel = PanelOf(popup);
        Image& growthButton = *panel.Get<Image>(Panel::Images::B_Growth);
        // Grey is recognised by comparing material pointers, so the button must use the shared
        // material that Define returns.
        const auto* grey = Define::GetUIMaterial(true);
        ASSERT_TRUE(panel.CanGrowth());
        EXPECT_NE(growthButton.material, grey);

        const int before = row.Growth.Value();
        ASSERT_TRUE(TapOnTop(Control(panel, Panel::Objects::B_Growth)));
        auto* growth = Managers::Manager::UI()->GetPopupUI<UIs::UI_EquipGrowthSP>();
        ASSERT_NE(growth, nullptr);
        // Compares addresses: the growth popup must work on the very row the panel shows, which is
        // why the panel's level follows it.
        EXPECT_EQ(growth->Equipment(), &row);
        growth->Growth();
        ASSERT_EQ(row.Growth.Value(), before + 1);
        RunFrames(2);
        EXPECT_EQ(TextOf(panel, Panel::Texts::T_Level), "Lv." + std::to_string(before + 1));
        EXPECT_FALSE(panel.CanGrowth());
        EXPECT_NE(growthButton.material, grey) << "greyed only once the popup closes";
        growth->ClosePopupUI();
        RunFrames(1);
        EXPECT_EQ(growthButton.material, grey);

        // The awakening button opens the awakening popup on the same skill.
        ASSERT_TRUE(TapOnTop(Control(panel, Panel::Objects::B_Awakening)));
        auto* awakening = Managers::Manager::UI()->GetPopupUI<UIs::UI_EquipAwakening>();
        ASSERT_NE(awakening, nullptr);
        EXPECT_EQ(awakening->Equipment(), &row);
    });
}

// A skill the player does not own never goes into a slot, whatever a template shows.
TEST_F(SkillInventoryTest, AnUnownedSkillIsNeverEquipped) {
    AtSkillField([this] {
        UI_SkillInventory& popup = Open();
        Panel& panel = PanelOf(popup);
        ASSERT_FALSE(Data::DbUserSkill::Get(3)->Have.Value());
        // Called directly, because the equip button is hidden for a skill that is not owned and
        // cannot be tapped. The bar staying in Show means that no slot choice was opened.
        panel.TryEquip();
        EXPECT_EQ(BarOf(popup).CurMode(), Mode::Show);
    });
}

// The popup is made anew at every opening: a language change reaches the open one, and no screen
// of a closed one.
TEST_F(SkillInventoryTest, ALanguageChangeRenamesTheShownSkillAndReachesNoClosedPopup) {
    AtSkillField([this] {
        // Two full rounds of opening and closing come before the language change, so anything a
        // closed popup left listening would be called by SetLocale below.
        for (int opening = 0; opening < 2; ++opening) {
            UI_SkillInventory& popup = Open();
            ASSERT_TRUE(TapAt(*popup.Get<GameObject>(UI_SkillInventory::Objects::IMG_Dimmed), AbovePanel()));
            RunFrames(1);
        }
        // No popup is open at this change, so the next one must read the new language when it is
        // made. The change back to English tests the other case, an open popup that has to renew
        // its texts.
        engine::Localization::Current().SetLocale("ko");
        RunFrames(2);
        UI_SkillInventory& popup = Open();
        EXPECT_EQ(TextOf(PanelOf(popup), Panel::Texts::T_Name), "회오리 베기");
        EXPECT_EQ(TextOf(PanelOf(popup), Panel::Texts::T_CoolTime), "쿨타임 8초");
        // The locale is shared state, so this also restores the language that other tests expect
        // in texts such as "Cool time 8s".
        engine::Localization::Current().SetLocale("en");
        RunFrames(2);
        EXPECT_EQ(TextOf(PanelOf(popup), Panel::Texts::T_Name), "Whirlwind");
    });
}

// The popup drawn over the field: its controls lie inside the screen. IDLE_SKILL_SCREENSHOT names
// a file to keep the frame in.
TEST_F(SkillInventoryTest, ThePopupDrawsInsideTheScreen) {
    AtSkillField([this] {
        // The owned skill 3 makes the panel show its three action buttons, which stay hidden for a
        // skill not owned, and the filled slots give the bar icons to draw.
        Own(3);
        Own(1);
        Slot(0, 0).SetValue(1);
        Slot(0, 1).SetValue(3);
        UI_SkillInventory& popup = Open();
        RunFrames(30);
        AppTest::DrawFrame(*engine_, std::getenv("IDLE_SKILL_SCREENSHOT"));
        // The first and last buttons stand for their rows: if slots 1 and 4 and presets 1 and 5
        // fit, those between them should fit as well.
        AppTest::ExpectInsideScreen(&popup.gameObject(),
                                    {"T_Name", "B_Equip", "B_Growth", "B_Awakening", "ActiveSkill1", "ActiveSkill4",
                                     "B_SkillPreset1", "B_SkillPreset5", "B_BossPreset", "G_SkillParent"});
    });
}

}  // namespace
