// The ability tab in the running game: rerolls by hand and automatically, their gate and cost,
// the presets with their unlock, the rune and probability popups.
#include <gtest/gtest.h>

#include <string>

#include "CharacterTabsFixture.h"
#include "core/Define.h"
#include "core/InputManager.h"
#include "core/LocalString.h"
#include "core/StringMaker.h"
#include "data/DbAbilityRune.h"
#include "data/DbCost.h"
#include "data/DbInGameShop.h"
#include "engine/anim/Animator.h"
#include "engine/localization/NumberFormat.h"
#include "engine/render/Sprite.h"
#include "rules/AbilityController.h"
#include "ui/hero/character/UI_Ability.h"
#include "ui/hero/character/UI_AbilityChangeCheckPopup.h"
#include "ui/hero/character/UI_AbilityPreset_Item.h"
#include "ui/hero/character/UI_AbilityProbability.h"
#include "ui/hero/character/UI_Ability_Item.h"
#include "ui/hero/character/UI_Rune.h"
#include "ui/hero/character/UI_Rune_Item.h"
#include "ui/hero/skill/UI_UnlockSKillPreset.h"
#include "userdata/DbUserAbility.h"
#include "userdata/DbUserCurrency.h"
#include "userdata/PlayValue.h"

namespace {

using AppTest::GradeDraws;
using Controller::AbilityController;
using Data::CurrencyType;
using Data::DbUserAbility;
using Data::GradeType;
using Data::StatType;
using engine::GameObject;
using engine::ui::Image;
using engine::ui::Text;
using UIs::UI_Ability;

// Read from the cost table, so the expected prices follow the design data instead of a fixed
// number.
std::int64_t BaseCost() { return Data::DbCost::Get(Data::CostType::AbilityRollDia)->Cost; }
// The wallet holds a BigInteger, so it goes through text to a 64-bit number; std::stoll throws if
// the balance does not fit.
std::int64_t Passion() {
    return static_cast<std::int64_t>(
        std::stoll(Controller::CurrencyController::I().GetMoneyModel(CurrencyType::Passion).Value().ToString()));
}
// Each preset owns five consecutive rows and the preset number counts from 0: preset 1, slot 2 is
// row 7. The row is dereferenced unchecked, so slot must stay within 0 to 4.
DbUserAbility& SlotRow(int slot) { return *DbUserAbility::Get(AbilityController::I().preset.Value() * 5 + slot); }

// A slot of the current preset holding an option of that grade.
void Roll(int slot, GradeType grade) {
    // An option other than None goes in with the grade, because None marks a slot that has rolled
    // nothing.
    DbUserAbility& row = SlotRow(slot);
    row.Option.SetValue(StatType::AttackBonus);
    row.OptionGrade = grade;
}

// Shared steps for the tests below. They look controls up by the tab's own enums and act through
// taps, so a test goes through the same gates as the player; the test bodies run inside the
// callback given to AtField.
class AbilityTabTest : public AppTest::CharacterTabsFixture {
protected:
    UI_Ability& OpenAbilityTab() {
        UIs::UI_Character& popup = OpenTab(Tabs::B_AbilityTab);
        auto* tab = popup.Get<GameObject>(UIs::UI_Character::Views::V_Ability)->GetComponent<UI_Ability>();
        // Throws because the function returns a reference: GoogleTest's ASSERT macros return
        // without a value and compile only in void functions.
        if (!tab) throw std::logic_error("the ability view has no ability tab");
        return *tab;
    }
    static GameObject& Control(UI_Ability& tab, UI_Ability::Images image) {
        return tab.Get<Image>(image)->gameObject();
    }
    static bool Shown(UI_Ability& tab, UI_Ability::GameObjects object) {
        return tab.Get<GameObject>(object)->activeSelf();
    }
    static std::string TextOf(UI_Ability& tab, UI_Ability::Texts text) { return tab.Get<Text>(text)->text; }
    // The confirmation's yes, as the player taps it.
    void ConfirmCheck() {
        auto* check = Top<UIs::UI_AbilityChangeCheckPopup>();
        // A failed ASSERT leaves this helper alone; the calling test goes on, so callers check the
        // resulting state themselves.
        ASSERT_NE(check, nullptr);
        Tap(*check->Get<GameObject>(UIs::UI_DefaultPopup::GameObjects::B_Yes));
    }
    // Gives an empty text when no confirmation is open, so one comparison covers both the wording
    // and the absence of a question.
    static std::string CheckText() {
        auto* check = Top<UIs::UI_AbilityChangeCheckPopup>();
        return check ? check->Get<Text>(UIs::UI_DefaultPopup::Texts::T_Message)->text : std::string();
    }
    // Counts 60 frames to the second and adds one, so that the span is surely passed: 0.25 s runs
    // 15 + 1 = 16 frames.
    void RunSeconds(float seconds) { RunFrames(static_cast<int>(seconds * 60.f) + 1); }
    // One paid reroll by hand, so that the preset's slots show.
    void RerollOnce(UI_Ability& tab) {
        // Gives exactly the current price, which already includes what locked slots add, so one
        // reroll can be paid and no second one.
        SetMoney(CurrencyType::Passion, AbilityController::I().changeCost.Value());
        RunFrames(2);
        Tap(Control(tab, UI_Ability::Images::B_Change));
        // The question comes only when an unlocked slot holds a high grade, so it is answered if
        // present and not demanded.
        if (Top<UIs::UI_AbilityChangeCheckPopup>()) ConfirmCheck();
    }
};

// Walks through three states: no money and an empty preset, money for three rerolls, and the
// preset after one paid reroll. The save spy tells a refused tap from a reroll, since a reroll by
// hand forces one save.
TEST_F(AbilityTabTest, TheMenusCharacterButtonOpensTheTabOnTheEmptyPresetAndAPaidRerollFillsIt) {
    AtField([this] {
        AppTest::SaveSpy saves;
        UI_Ability& tab = OpenAbilityTab();
        EXPECT_TRUE(Shown(tab, UI_Ability::GameObjects::T_NoAbility));
        EXPECT_FALSE(Shown(tab, UI_Ability::GameObjects::G_Ability));
        EXPECT_FALSE(Shown(tab, UI_Ability::GameObjects::BlockTouchWhenAutoChange));
        // The counter reads balance/price, here with a balance of 0.
        EXPECT_EQ(TextOf(tab, UI_Ability::Texts::T_Count), "0/" + std::to_string(BaseCost()));
        // GetUIMaterial(true) is the look of a button that cannot be paid for; the same call with
        // false is expected once the money is there.
        EXPECT_EQ(tab.Get<Image>(UI_Ability::Images::B_Change)->material, Define::GetUIMaterial(true));
        Tap(Control(tab, UI_Ability::Images::B_Change));
        EXPECT_EQ(saves.Count(FORCESAVE::CHANGE_ABILITY), 0) << "no Passion, no reroll";

        SetMoney(CurrencyType::Passion, 3 * BaseCost());
        // Lets the tab take in the new balance before its counter and button are read.
        RunFrames(2);
        EXPECT_EQ(TextOf(tab, UI_Ability::Texts::T_Count),
                  std::to_string(3 * BaseCost()) + "/" + std::to_string(BaseCost()));
        EXPECT_EQ(tab.Get<Image>(UI_Ability::Images::B_Change)->material, Define::GetUIMaterial(false));
        Tap(Control(tab, UI_Ability::Images::B_Change));
        // One price of the three is gone, so the tap rolled once and took no more.
        EXPECT_EQ(Passion(), 2 * BaseCost());
        EXPECT_EQ(saves.Count(FORCESAVE::CHANGE_ABILITY), 1);
        EXPECT_FALSE(Shown(tab, UI_Ability::GameObjects::T_NoAbility));
        EXPECT_TRUE(Shown(tab, UI_Ability::GameObjects::G_Ability));
        for (int slot = 0; slot < UI_Ability::kSlots; ++slot) {
            const DbUserAbility& row = SlotRow(slot);
            // The fatal check ends the lambda at the first empty slot, before the item checks
            // below, which make sense for a rolled slot only.
            ASSERT_NE(row.Option.Value(), StatType::None);
            const UIs::UI_Ability_Item& item = *tab.Slot(slot);
            EXPECT_FALSE(item.Get<Text>(UIs::UI_Ability_Item::Texts::T_Option)->text.empty()) << slot;
            EXPECT_EQ(item.Get<Text>(UIs::UI_Ability_Item::Texts::T_Grade)->color,
                      Define::GetGradeTextColor(row.OptionGrade));
            // The icon is looked up through the row's rune, so it must follow what was rolled and
            // not the slot's position.
            EXPECT_EQ(item.Get<Image>(UIs::UI_Ability_Item::Images::IMG_Rune)->sprite->name,
                      Data::DbAbilityRune::Get(row.Rune)->Resource);
        }
    });
}

// What a manual reroll does first, by the slots' locks and grades.
TEST_F(AbilityTabTest, AManualRerollAsksOnlyBeforeReplacingAnUnlockedHighSlotAndNeverWithEverySlotLocked) {
    struct Case {
        const char* what;
        GradeType firstGrade;
        int locked;  // slots locked from the first on
        int asked;   // the confirmation's text, 0 for none
        int toast;   // 0 for none
        bool paid;
    };
    // Only slot 0 gets the listed grade; the others are Normal. With locked = 1 the Legendary slot
    // is kept by the reroll, so nothing valuable is at risk and the tap pays at once. In the first
    // two cases paid is false because it describes the first tap, before the question is answered.
    const Case cases[] = {
        {"an unlocked Legendary slot", GradeType::Legendary, 0, UI_Ability::kReplaceHighText, 0, false},
        {"an unlocked Mythic slot", GradeType::Mythic, 0, UI_Ability::kReplaceHighText, 0, false},
        {"the Legendary slot locked", GradeType::Legendary, 1, 0, 0, true},
        {"no high slot", GradeType::Heroic, 0, 0, 0, true},
        {"every slot locked", GradeType::Normal, 5, 0, UI_Ability::kAllLockedToast, false},
    };
    // Id 0 turns into an empty text, which is what CheckText gives when no question is open.
    const auto text = [](int id) { return id ? Utils::LocalString::Get(id) : std::string(); };
    AtField([&] {
        UI_Ability& tab = OpenAbilityTab();
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            for (int slot = 0; slot < UI_Ability::kSlots; ++slot) {
                // The rows outlive a case, so grade and lock are written for all five slots each
                // time; otherwise the locks of one case would carry over into the next.
                Roll(slot, slot == 0 ? c.firstGrade : GradeType::Normal);
                SlotRow(slot).SetLock(slot < c.locked);
            }
            // Without this a toast from an earlier case could be taken for this one's.
            ClearToast();
            // Far above the highest price, so a refusal can come only from the locks and grades
            // and never from the balance.
            SetMoney(CurrencyType::Passion, 100 * BaseCost());
            RunFrames(2);
            // Taken after the frames and before the tap, so the difference is what the tap itself
            // spent.
            const std::int64_t before = Passion();
            Tap(Control(tab, UI_Ability::Images::B_Change));
            EXPECT_EQ(CheckText(), text(c.asked));
            EXPECT_EQ(ToastText(), text(c.toast));
            EXPECT_EQ(Passion() < before, c.paid);
            if (Top<UIs::UI_AbilityChangeCheckPopup>()) {
                ConfirmCheck();
                // Both cases that ask have no locked slot, so the price is one base cost without
                // any addition.
                EXPECT_EQ(Passion(), before - BaseCost()) << "yes rerolls once";
            }
        }
        // The last case leaves all five slots locked; the locks are taken off again before the
        // body ends.
        for (int slot = 0; slot < UI_Ability::kSlots; ++slot) SlotRow(slot).SetLock(false);
    });
}

// The price is the base cost times one plus the number of locked slots: three locks give 4 times
// the base, and releasing one gives 3 times.
TEST_F(AbilityTabTest, EachLockedSlotAddsTheBaseCostAndTheShownCostFollowsAtOnce) {
    AtField([this] {
        UI_Ability& tab = OpenAbilityTab();
        // The slots are hidden while the preset is empty, so one reroll has to bring up the lock
        // buttons first.
        RerollOnce(tab);
        // A small balance that pays for nothing here; it fixes the left half of the counter, and
        // locking must work without money.
        SetMoney(CurrencyType::Passion, 5);
        for (int slot = 0; slot < 3; ++slot) {
            Tap(tab.Slot(slot)->Get<Image>(UIs::UI_Ability_Item::Images::B_Lock)->gameObject());
        }
        RunFrames(2);
        EXPECT_EQ(TextOf(tab, UI_Ability::Texts::T_Count), "5/" + std::to_string(4 * BaseCost()));
        const UIs::UI_Ability_Item& locked = *tab.Slot(0);
        EXPECT_EQ(locked.Get<Image>(UIs::UI_Ability_Item::Images::IMG_LockIcon)->sprite->name,
                  UIs::UI_Ability_Item::kLockSprite);
        EXPECT_EQ(locked.Get<Image>(UIs::UI_Ability_Item::Images::B_Lock)->color, Define::Color2492A4);
        // Releasing goes through the same button as locking, and price, row and colour must all
        // follow.
        Tap(tab.Slot(2)->Get<Image>(UIs::UI_Ability_Item::Images::B_Lock)->gameObject());
        RunFrames(2);
        EXPECT_EQ(TextOf(tab, UI_Ability::Texts::T_Count), "5/" + std::to_string(3 * BaseCost()));
        EXPECT_FALSE(SlotRow(2).IsLocked.Value());
        EXPECT_EQ(tab.Slot(2)->Get<Image>(UIs::UI_Ability_Item::Images::B_Lock)->color, Define::ColorB4B4B4);
    });
}

// Follows one automatic run from the question to its end. The grades are queued beforehand, so it
// is known which roll stops the run and what the balance must be by then.
TEST_F(AbilityTabTest, AnAutomaticRerollAsksFirstThenRunsBehindTheBlockerUntilAMythicSlotAndEndsLater) {
    AtField([this] {
        AppTest::SaveSpy saves;
        UI_Ability& tab = OpenAbilityTab();
        SetMoney(CurrencyType::Passion, 100 * BaseCost());
        RunFrames(2);
        GradeDraws draws({});
        // A roll with no locked slot takes five grades, one for each slot in order. Fifteen
        // Normals make three plain rolls, the Mythic goes to slot 0 of the fourth, and four
        // Normals complete that roll.
        draws.Queue(GradeDraws::kNormal, 5 * 3);
        draws.Queue(GradeDraws::kMythic, 1);
        draws.Queue(GradeDraws::kNormal, 4);
        Tap(Control(tab, UI_Ability::Images::B_AutoChange));
        EXPECT_EQ(CheckText(), Utils::LocalString::Get(UI_Ability::kAutoConfirmText)) << "asked even with no high slot";
        // The tap alone starts nothing; the run waits for the yes.
        EXPECT_FALSE(tab.isChanging);
        ConfirmCheck();
        ASSERT_TRUE(tab.isChanging);
        UIs::UI_Character& popup = *Top<UIs::UI_Character>();
        EXPECT_TRUE(popup.IsChangingAbility());
        EXPECT_TRUE(Shown(tab, UI_Ability::GameObjects::BlockTouchWhenAutoChange));
        EXPECT_TRUE(Shown(tab, UI_Ability::GameObjects::T_AutoChanging));
        // The running button moves under the blocker object, so the player can still reach it to
        // stop the run while the blocker takes the other touches.
        EXPECT_EQ(Control(tab, UI_Ability::Images::B_AutoChange).parent(),
                  tab.Get<GameObject>(UI_Ability::GameObjects::BlockTouchWhenAutoChange));
        EXPECT_EQ(tab.Get<Image>(UI_Ability::Images::B_AutoChange)->sprite->name, UI_Ability::kRunningSprite);
        EXPECT_EQ(TextOf(tab, UI_Ability::Texts::T_AutoChange), Utils::LocalString::Get(UI_Ability::kAutoRunningText));
        EXPECT_TRUE(Managers::Manager::Input()->blockBackKey);
        // A touch on the blocker is answered with a toast instead of reaching the controls behind
        // it.
        Tap(*tab.gameObject().FindChild(UI_Ability::kBlock));
        EXPECT_EQ(ToastText(), Utils::LocalString::Get(UI_Ability::kBlockedToast));

        // Three plain rolls 0.1 s apart, then the fourth gives slot 0 a Mythic option.
        ASSERT_TRUE(RunUntil([] { return Passion() == 96 * BaseCost(); }, 120));
        // Four rolls were paid, 100 - 4 = 96 base costs, and the fourth is the one that drew the
        // Mythic.
        EXPECT_EQ(SlotRow(0).OptionGrade, GradeType::Mythic);
        EXPECT_EQ(saves.Count(FORCESAVE::CHANGE_ABILITY), 1) << "the rules save the roll that stopped the run";
        EXPECT_EQ(tab.Slot(0)->gameObject().GetComponent<engine::Animator>()->currentState(),
                  UIs::UI_Ability_Item::kAutoChangeAnim);
        EXPECT_NE(tab.Slot(1)->gameObject().GetComponent<engine::Animator>()->currentState(),
                  UIs::UI_Ability_Item::kAutoChangeAnim)
            << "a slot that did not come out high changes without its animation";
        // The two waits lie on either side of the 1.14 s: 61 frames are about 1.02 s, and the 19
        // after them bring the total to about 1.33 s.
        RunSeconds(1.0f);
        EXPECT_TRUE(tab.isChanging) << "the mode ends 1.14 s after the last roll";
        RunSeconds(0.3f);
        EXPECT_FALSE(tab.isChanging);
        EXPECT_EQ(Passion(), 96 * BaseCost()) << "no roll after the Mythic one";
        EXPECT_FALSE(Shown(tab, UI_Ability::GameObjects::BlockTouchWhenAutoChange));
        // The button has to return to the tab itself, or it would stay hidden together with the
        // blocker.
        EXPECT_EQ(Control(tab, UI_Ability::Images::B_AutoChange).parent(), &tab.gameObject());
        EXPECT_EQ(tab.Get<Image>(UI_Ability::Images::B_AutoChange)->sprite->name, UI_Ability::kIdleSprite);
        EXPECT_EQ(TextOf(tab, UI_Ability::Texts::T_AutoChange), Utils::LocalString::Get(UI_Ability::kAutoIdleText));
        EXPECT_FALSE(Managers::Manager::Input()->blockBackKey);
        // Still the one save of the stopping roll; the end of the mode adds no second one.
        EXPECT_EQ(saves.Count(FORCESAVE::CHANGE_ABILITY), 1);
    });
}

// Here money ends the run and not a grade, so no roll saves by itself and the save has to come
// from the end of the mode.
TEST_F(AbilityTabTest, PassionForTwoRollsMakesTwoRollsAndSavesThemWhenTheRunEnds) {
    AtField([this] {
        AppTest::SaveSpy saves;
        UI_Ability& tab = OpenAbilityTab();
        SetMoney(CurrencyType::Passion, 2 * BaseCost());
        RunFrames(2);
        GradeDraws draws({});
        // Two rolls use ten of these grades; the other five would serve a third roll, so a run
        // that went too far would show in the results and not in an empty queue.
        draws.Queue(GradeDraws::kNormal, 5 * 3);
        Tap(Control(tab, UI_Ability::Images::B_AutoChange));
        ConfirmCheck();
        // A balance of 0 means both rolls are paid; 60 frames leave ample time for rolls 0.1 s
        // apart.
        ASSERT_TRUE(RunUntil([] { return Passion() == 0; }, 60));
        // The mode outlasts its last roll here too, so the tab is still blocked when the money is
        // gone.
        EXPECT_TRUE(tab.isChanging);
        // Longer than the 1.14 s between the last roll and the end of the mode.
        RunSeconds(1.3f);
        EXPECT_FALSE(tab.isChanging);
        EXPECT_EQ(Passion(), 0);
        EXPECT_EQ(saves.Count(FORCESAVE::CHANGE_ABILITY), 1) << "the run's rolls are saved once it ends";
    });
}

// A stop by hand ends the mode at once and saves its rolls; the delayed end of an earlier run
// never ends a run started afterwards.
TEST_F(AbilityTabTest, AStopByHandEndsTheRunAtOnceAndAnEarlierRunsDelayedEndLeavesTheNextRunGoing) {
    AtField([this] {
        AppTest::SaveSpy saves;
        UI_Ability& tab = OpenAbilityTab();
        SetMoney(CurrencyType::Passion, 1000 * BaseCost());
        RunFrames(2);
        GradeDraws draws({});
        // Enough for five rolls, while 0.25 s at one roll each 0.1 s needs fewer; no Mythic among
        // them can stop the run before the tap does.
        draws.Queue(GradeDraws::kNormal, 5 * 5);
        Tap(Control(tab, UI_Ability::Images::B_AutoChange));
        ConfirmCheck();
        RunSeconds(0.25f);
        // The same button starts and stops, so this tap needs no confirmation.
        Tap(Control(tab, UI_Ability::Images::B_AutoChange));
        EXPECT_FALSE(tab.isChanging);
        EXPECT_FALSE(Managers::Manager::Input()->blockBackKey);
        EXPECT_EQ(saves.Count(FORCESAVE::CHANGE_ABILITY), 1) << "the rolls that went on are saved";
        // Read right after the stop; 0.3 s would be time for further rolls if the run were still
        // going.
        const std::int64_t stopped = Passion();
        RunSeconds(0.3f);
        EXPECT_EQ(Passion(), stopped) << "no roll after the stop";

        // A run that stops on a Mythic slot, stopped by hand during its 1.14 s, then a new run.
        draws.Queue(GradeDraws::kMythic, 1);
        // Four Normals complete the Mythic roll, and 5 * 40 more feed forty rolls, so the second
        // run cannot reach another Mythic during the wait below.
        draws.Queue(GradeDraws::kNormal, 4 + 5 * 40);
        Tap(Control(tab, UI_Ability::Images::B_AutoChange));
        ConfirmCheck();
        RunSeconds(0.3f);
        Tap(Control(tab, UI_Ability::Images::B_AutoChange));
        // Must hold before the next tap: if the run were still on, that tap would stop it instead
        // of starting a new one.
        ASSERT_FALSE(tab.isChanging);
        Tap(Control(tab, UI_Ability::Images::B_AutoChange));
        ConfirmCheck();
        ASSERT_TRUE(tab.isChanging);
        // Longer than 1.14 s, so the delayed end of the stopped run would have struck by now if it
        // were not tied to its own run.
        RunSeconds(1.2f);
        EXPECT_TRUE(tab.isChanging) << "the first run's delayed end belongs to it alone";
        // Ends the second run by hand, so none is left going when the body returns.
        Tap(Control(tab, UI_Ability::Images::B_AutoChange));
        EXPECT_FALSE(tab.isChanging);
    });
}

// Covers the two ways a popup could go away under a run: the back key, which is refused, and a
// close from code, which goes through and has to release the key.
TEST_F(AbilityTabTest, WhileTheRerollRunsTheBackKeyKeepsThePopupAndClosingItEndsTheRun) {
    AtField([this] {
        UI_Ability& tab = OpenAbilityTab();
        SetMoney(CurrencyType::Passion, 1000 * BaseCost());
        RunFrames(2);
        GradeDraws draws({});
        // Twenty rolls without a high grade keep the run going for the whole test.
        draws.Queue(GradeDraws::kNormal, 5 * 20);
        Tap(Control(tab, UI_Ability::Images::B_AutoChange));
        ConfirmCheck();
        // Press and release get a frame each, so the input update sees the key down before it
        // comes up.
        events_->KeyDown(engine::ui::KeyCode::Escape);
        RunFrames(1);
        events_->KeyUp(engine::ui::KeyCode::Escape);
        RunFrames(1);
        EXPECT_NE(Top<UIs::UI_Character>(), nullptr) << "the back key is blocked";
        EXPECT_TRUE(tab.isChanging);
        // A popup closed under the run leaves neither the run nor the blocked back key behind.
        Managers::Manager::UI()->CloseAllPopupUI(false);
        RunFrames(2);
        // Checked on the input manager, because the tab belongs to the popup that was just closed.
        // A flag left set would disable the back key in the rest of the game.
        EXPECT_FALSE(Managers::Manager::Input()->blockBackKey);
    });
}

// The game can end while rolls run: the tab lets go without a save the game no longer takes.
TEST_F(AbilityTabTest, TheGameEndsCleanlyWhileTheAutomaticRerollRuns) {
    // The body returns with the run still going, so the real test is the shutdown that follows it.
    // Stopping the run here would leave nothing to check.
    AtField([this] {
        UI_Ability& tab = OpenAbilityTab();
        SetMoney(CurrencyType::Passion, 1000 * BaseCost());
        RunFrames(2);
        GradeDraws draws({});
        draws.Queue(GradeDraws::kNormal, 5 * 30);
        Tap(Control(tab, UI_Ability::Images::B_AutoChange));
        ConfirmCheck();
        RunSeconds(0.25f);
        // Confirms that the shutdown does meet an active run; without it the test could pass with
        // the run already over.
        EXPECT_TRUE(tab.isChanging);
    });
}

// Presets 1 and 2 are open from the start. The test then tries 4 before 3, 3 without money and 3
// with the exact price, and ends by selecting the bought preset with a separate tap.
TEST_F(AbilityTabTest, LockedPresetsAreBoughtInOrderThroughTheUnlockPopupAndSelectedByTheNextTouch) {
    AtField([this] {
        UI_Ability& tab = OpenAbilityTab();
        // Button numbers count from 1 while the controller's preset counts from 0, so a tap on
        // button 2 is expected to give preset 1.
        auto preset = [&](int number) -> GameObject& {
            return *tab.gameObject().FindChild(UI_Ability::kPresetButton + std::to_string(number));
        };
        auto locked = [&](int number) {
            return preset(number)
                .GetComponent<UIs::UI_AbilityPreset_Item>()
                ->Get<GameObject>(UIs::UI_AbilityPreset_Item::GameObjects::IMG_Lock)
                ->activeSelf();
        };
        EXPECT_FALSE(locked(1));
        EXPECT_FALSE(locked(2));
        EXPECT_TRUE(locked(3));
        Tap(preset(2));
        RunFrames(2);
        EXPECT_EQ(AbilityController::I().preset.Value(), 1);
        EXPECT_TRUE(preset(2)
                        .GetComponent<UIs::UI_AbilityPreset_Item>()
                        ->Get<GameObject>(UIs::UI_AbilityPreset_Item::GameObjects::IMG_ActiveAbilityPreset)
                        ->activeSelf());

        // Preset 3 is still locked, so 4 gives a toast and no popup opens.
        Tap(preset(4));
        EXPECT_EQ(ToastText(), Utils::LocalString::Get(UIs::UI_AbilityPreset_Item::kEarlierPresetToast));
        EXPECT_EQ(Top<UIs::UI_UnlockSKillPreset>(), nullptr);

        // Opening the popup needs no money; the lack of it shows in the button's material and in
        // the refused purchase.
        SetMoney(CurrencyType::Dia, 0);
        Tap(preset(3));
        auto* unlock = Top<UIs::UI_UnlockSKillPreset>();
        ASSERT_NE(unlock, nullptr);
        // Shop row 517 belongs to AbilityPreset3, the same pair that the shop row test below
        // lists.
        const Data::DbInGameShop& row = *Data::DbInGameShop::Get(517);
        EXPECT_EQ(unlock->Get<Text>(UIs::UI_UnlockSKillPreset::Texts::T_Cost)->text,
                  engine::FormatNumber(row.Price, 0));
        GameObject& buy = unlock->Get<Image>(UIs::UI_UnlockSKillPreset::Images::B_Unlock)->gameObject();
        EXPECT_EQ(unlock->Get<Image>(UIs::UI_UnlockSKillPreset::Images::B_Unlock)->material,
                  Define::GetUIMaterial(true));
        Tap(buy);
        EXPECT_FALSE(Wallet().Have(CurrencyType::AbilityPreset3)) << "no dia, no unlock";
        // Exactly the price, so the balance must end at 0, which proves that the full price was
        // taken once.
        SetMoney(CurrencyType::Dia, row.Price);
        RunFrames(2);
        EXPECT_EQ(unlock->Get<Image>(UIs::UI_UnlockSKillPreset::Images::B_Unlock)->material,
                  Define::GetUIMaterial(false));
        Tap(buy);
        EXPECT_TRUE(Wallet().Have(CurrencyType::AbilityPreset3));
        EXPECT_EQ(Wallet().GetMoneyModel(CurrencyType::Dia).Value(), platform::BigInteger(0));
        EXPECT_EQ(Top<UIs::UI_UnlockSKillPreset>(), nullptr);
        EXPECT_EQ(ToastText(), Utils::LocalString::Get(UIs::UI_UnlockSKillPreset::kUnlockedToast));
        EXPECT_FALSE(locked(3));
        EXPECT_EQ(AbilityController::I().preset.Value(), 1) << "the purchase does not select the preset";
        // The button now selects where it sold before, because the lock is gone.
        Tap(preset(3));
        RunFrames(2);
        EXPECT_EQ(AbilityController::I().preset.Value(), 2);
        // Preset 2 uses rows 10 to 14, none of which this test has rolled.
        EXPECT_TRUE(Shown(tab, UI_Ability::GameObjects::T_NoAbility)) << "the new preset has rolled nothing yet";
    });
}

// The unlock popup sells each preset slot from its own shop row, skill presets included.
TEST_F(AbilityTabTest, TheUnlockPopupOffersTheShopRowOfEachPresetCurrency) {
    const std::pair<CurrencyType, int> cases[] = {
        {CurrencyType::SkillPreset3, 512},   {CurrencyType::SkillPreset4, 513},   {CurrencyType::SkillPreset5, 514},
        {CurrencyType::AbilityPreset3, 517}, {CurrencyType::AbilityPreset4, 518}, {CurrencyType::AbilityPreset5, 519},
    };
    AtField([&] {
        // Each pass opens a fresh popup and grants its own dia, so one purchase does not pay for
        // the next.
        for (const auto& [currency, shopId] : cases) {
            auto* unlock = Managers::Manager::UI()->ShowPopupUI<UIs::UI_UnlockSKillPreset>();
            ASSERT_NE(unlock, nullptr);
            int bought = 0;
            unlock->Set(currency, [&bought] { ++bought; });
            ASSERT_NE(unlock->Shop(), nullptr) << shopId;
            EXPECT_EQ(unlock->Shop()->Id, shopId);
            // Covers one purchase exactly; the first click uses it up.
            SetMoney(CurrencyType::Dia, unlock->Shop()->Price);
            // Calls the handler directly, twice in a row with no frame between, the closest a
            // double tap can come.
            unlock->OnUnlockButtonClicked();
            unlock->OnUnlockButtonClicked();
            EXPECT_EQ(bought, 1) << shopId << ": a second tap buys nothing";
            EXPECT_TRUE(Wallet().Have(currency)) << shopId;
            // Closes what is open before bought goes out of scope, since the callback refers to
            // it.
            Managers::Manager::UI()->CloseAllPopupUI(false);
        }
    });
}

// A rune's level is the number of slots in the current preset that carry it, and both the tab and
// the popup list the runes in table order.
TEST_F(AbilityTabTest, TheRunePopupShowsEachRunesLevelInTheCurrentPresetAndItsBonus) {
    AtField([this] {
        UI_Ability& tab = OpenAbilityTab();
        const StatType carried = Data::DbAbilityRune::GetAtIndex(0);
        for (int slot = 0; slot < UI_Ability::kSlots; ++slot) {
            Roll(slot, GradeType::Normal);
            // Slots 0 to 2 carry the first rune and slots 3 and 4 the second, so the levels are 3
            // and 2 and the third rune stays at 0.
            SlotRow(slot).Rune = slot < 3 ? carried : Data::DbAbilityRune::GetAtIndex(1);
        }
        // The runes were written straight into the rows and not by a reroll, so the levels have to
        // be counted again before they are read.
        AbilityController::I().SetRuneLevel(false);
        RunFrames(1);
        GameObject& runes = *tab.gameObject().FindChild(UI_Ability::kRunes);
        EXPECT_EQ(runes.GetChild(0)->FindChild(UI_Ability::kRuneLevel)->GetComponent<Text>()->text, "Lv.3");
        EXPECT_EQ(runes.GetChild(2)->FindChild(UI_Ability::kRuneLevel)->GetComponent<Text>()->text, "Lv.0");
        Tap(runes);
        auto* popup = Top<UIs::UI_Rune>();
        ASSERT_NE(popup, nullptr);
        RunFrames(1);
        GameObject& rows = *popup->gameObject().FindChild(UIs::UI_Rune::kRows);
        auto row = [&](int i) { return rows.GetChild(static_cast<std::size_t>(i))->GetComponent<UIs::UI_Rune_Item>(); };
        auto text = [&](int i, UIs::UI_Rune_Item::Texts member) { return row(i)->Get<Text>(member)->text; };
        EXPECT_EQ(text(0, UIs::UI_Rune_Item::Texts::T_Level), "Lv.3");
        // Value starts with level 1 at index 0, so level 3 reads Value[2].
        EXPECT_EQ(text(0, UIs::UI_Rune_Item::Texts::T_Description),
                  StringMaker::GetFinalString(carried, Data::DbAbilityRune::Get(carried)->Value[2]));
        const StatType none = Data::DbAbilityRune::GetAtIndex(2);
        EXPECT_EQ(text(2, UIs::UI_Rune_Item::Texts::T_Level), "Lv.0");
        // Level 0 has no entry in Value; its description is built with a bonus of 0.
        EXPECT_EQ(text(2, UIs::UI_Rune_Item::Texts::T_Description), StringMaker::GetFinalString(none, 0));
        EXPECT_EQ(row(0)->Get<Text>(UIs::UI_Rune_Item::kName)->text,
                  Utils::LocalString::Get(Data::DbAbilityRune::Get(carried)->NameId));
    });
}

// Two taps and one payment show that the first claim starts the wait. The second half hides the
// tab and changes the remaining time, to see that the text is taken from the wallet again.
TEST_F(AbilityTabTest, TheFreePassionButtonPaysOnceAndShowsTheTimeToTheNextClaim) {
    AtField([this] {
        Data::DbUserCurrency& wallet = Data::DbUserCurrency::Wallet();
        // No time left means that the claim is ready; the wallet is a reference, so later reads
        // see the live value.
        wallet.PassionLeftTime = 0;
        UI_Ability& tab = OpenAbilityTab();
        const std::int64_t before = Passion();
        GameObject& claim = *tab.gameObject().FindChild(UI_Ability::kFreePassion);
        Tap(claim);
        Tap(claim);
        const auto free = static_cast<std::int64_t>(Data::PlayValue(Data::PlayType::FreePassion));
        EXPECT_EQ(Passion(), before + free) << "paid once";
        EXPECT_EQ(TextOf(tab, UI_Ability::Texts::T_Time), StringMaker::GetTimeString(wallet.PassionLeftTime));
        // Guards the comparison above, which two empty texts would also satisfy.
        EXPECT_FALSE(TextOf(tab, UI_Ability::Texts::T_Time).empty());

        // Hidden and shown again, the countdown goes on from the wallet's time.
        UIs::UI_Character& popup = *Top<UIs::UI_Character>();
        Tap(popup.Get<Image>(Tabs::B_StatTab)->gameObject());
        // Set while the tab is hidden; a countdown kept by the tab itself would still show the
        // older time.
        wallet.PassionLeftTime = 90;
        Tap(popup.Get<Image>(Tabs::B_AbilityTab)->gameObject());
        EXPECT_EQ(TextOf(tab, UI_Ability::Texts::T_Time), StringMaker::GetTimeString(90));
    });
}

TEST_F(AbilityTabTest, TheInfoButtonShowsTheChanceOfEveryGrade) {
    AtField([this] {
        UI_Ability& tab = OpenAbilityTab();
        Tap(*tab.gameObject().FindChild(UI_Ability::kInfo));
        auto* popup = Top<UIs::UI_AbilityProbability>();
        ASSERT_NE(popup, nullptr);
        RunFrames(1);
        // Written out by grade number from 0 and adding up to 100%. A change to the chances has to
        // be repeated here, and a further grade needs an entry, since the loop indexes this array
        // up to kGrades.
        const char* shipped[] = {"50%", "30%", "13%", "5%", "1.5%", "0.45%", "0.05%"};
        for (int grade = 0; grade < UIs::UI_AbilityProbability::kGrades; ++grade) {
            // The text objects are named with the grade number at the end, so the lookup also
            // checks that each grade has its own line.
            GameObject& text =
                *popup->gameObject().FindChild(UIs::UI_AbilityProbability::kProbability + std::to_string(grade));
            EXPECT_EQ(text.GetComponent<Text>()->text, shipped[grade]) << grade;
        }
        // A click on the dimmed background closes the popup.
        Click(*popup->gameObject().FindChild(UIs::UI_AbilityProbability::kDimmed));
        EXPECT_EQ(Top<UIs::UI_AbilityProbability>(), nullptr);
    });
}

}  // namespace
