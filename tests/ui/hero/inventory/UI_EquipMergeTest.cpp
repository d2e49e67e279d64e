/*
 * Tests the merge popup, where five copies of a weapon become one copy of the next in the chain.
 * OpenFromPanel gives weapon 1 its copies and enters through the detail panel, while Open goes
 * straight to any weapon. The stepper chooses how many merges to make, the merge button moves the
 * copies, and closing the popup refreshes the panel. Set recounts the limits and the arrows, and
 * it flips the check that observers watch.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EquipmentFixture.h"
#include "core/UIManager.h"
#include "engine/anim/Animator.h"
#include "ui/hero/inventory/UI_EquipMerge.h"
#include "ui/hero/inventory/UI_InventorySelected.h"

namespace {

using Data::EquipmentType;
using EquipmentTest::EquipmentFixture;
using UIs::UI_EquipMerge;
using UIs::UI_InventorySelected;
using Merge = UI_EquipMerge;

// The last weapon of the shipped chain is of the full grade Mythic5.
constexpr int kLastWeapon = 35;

class UI_EquipMergeTest : public EquipmentFixture {
protected:
    // Weapon 1 with the copies, opened from the detail panel's merge button.
    void OpenFromPanel(int copies) {
        Own(EquipmentType::Weapon, 1, copies);
        panel = UI().MakeSubItem<UI_InventorySelected>(canvas_);
        panel->Set(EquipmentType::Weapon, 1);
        Tap(*panel, UI_InventorySelected::GameObjects::B_Merge);
        merge = UI().GetPopupUI<Merge>();
        ASSERT_NE(merge, nullptr);
    }
    // Needs the weapon's copies set beforehand and leaves panel null, so a test using it cannot
    // check the refresh on closing.
    Merge& Open(int weapon) {
        merge = UI().ShowPopupUI<Merge>();
        merge->Set(true, Item(EquipmentType::Weapon, weapon));
        return *merge;
    }
    // Min and Minus share one state and Max and Plus another, since each pair is blocked at the
    // same end of the range. The merge button is judged apart from both.
    void ExpectStepper(bool lowerGreyed, bool upperGreyed, bool mergeGreyed) const {
        EXPECT_EQ(Greyed(*merge, Merge::Images::B_Min), lowerGreyed);
        EXPECT_EQ(Greyed(*merge, Merge::Images::B_Minus), lowerGreyed);
        EXPECT_EQ(Greyed(*merge, Merge::Images::B_Max), upperGreyed);
        EXPECT_EQ(Greyed(*merge, Merge::Images::B_Plus), upperGreyed);
        EXPECT_EQ(Greyed(*merge, Merge::Images::B_Merge), mergeGreyed);
    }
    static int Copies(int weapon) { return Item(EquipmentType::Weapon, weapon).GetCount(); }

    UI_InventorySelected* panel = nullptr;
    Merge* merge = nullptr;
};

TEST_F(UI_EquipMergeTest, AGreyedMergeButtonStillOpensThePopupWhichMergesNothing) {
    // Three copies are fewer than the five a merge takes, so the count is 0 and every button is
    // greyed; the touch on the merge button has to leave both weapons as they were.
    OpenFromPanel(3);
    ASSERT_TRUE(Greyed(*panel, UI_InventorySelected::Images::B_Merge));
    EXPECT_EQ(merge->EquipmentType(), EquipmentType::Weapon);
    EXPECT_EQ(merge->MergeCount(), 0);
    // The number in brackets is what the chosen merges would take from this weapon or add to the
    // next one.
    EXPECT_EQ(TextOf(*merge, Merge::Texts::T_PrevCount), "3(-0)");
    EXPECT_EQ(TextOf(*merge, Merge::Texts::T_NextCount), "0(+0)");
    EXPECT_EQ(TextOf(*merge, Merge::Texts::T_MergeCount), "0");
    ExpectStepper(true, true, true);
    Touch(*merge, Merge::Images::B_Merge);
    EXPECT_EQ(Copies(1), 3);
    EXPECT_EQ(Copies(2), 0);
}

TEST_F(UI_EquipMergeTest, TheStepperStaysBetweenOneAndWhatTheCopiesAllow) {
    struct Step {
        Merge::Images button;
        int count;
    };
    // The steps run on one popup, each starting from the count the last one left. Twelve copies
    // allow 12 / 5 = 2 merges, so Minus stays at 1 and the second Plus stays at 2.
    const Step steps[] = {
        {Merge::Images::B_Minus, 1}, {Merge::Images::B_Plus, 2}, {Merge::Images::B_Plus, 2},
        {Merge::Images::B_Min, 1},   {Merge::Images::B_Max, 2},  {Merge::Images::B_Minus, 1},
    };
    OpenFromPanel(12);
    EXPECT_EQ(merge->MergeCount(), 1);
    ExpectStepper(true, false, false);
    for (const Step& step : steps) {
        Touch(*merge, step.button);
        EXPECT_EQ(merge->MergeCount(), step.count);
    }
    Touch(*merge, Merge::Images::B_Max);
    ExpectStepper(false, true, false);
    // Two merges take 2 x 5 = 10 of the 12 copies and give 2 of the next weapon.
    EXPECT_EQ(TextOf(*merge, Merge::Texts::T_PrevCount), "12(-10)");
    EXPECT_EQ(TextOf(*merge, Merge::Texts::T_NextCount), "0(+2)");
}

TEST_F(UI_EquipMergeTest, MergingMovesTheCopiesOnceAndTheArrowsWaitForTheNextSet) {
    OpenFromPanel(12);
    // Weapon 2 has no copies yet, so no owned weapon lies ahead.
    ASSERT_FALSE(Shown(*merge, Merge::GameObjects::B_Next));
    Touch(*merge, Merge::Images::B_Max);
    Touch(*merge, Merge::Images::B_Merge);
    // A second tap finds too few copies left for another merge.
    Touch(*merge, Merge::Images::B_Merge);
    EXPECT_EQ(Copies(1), 2);
    EXPECT_EQ(Copies(2), 2);
    // The copies gained by merging also make the next weapon owned, at level 1.
    EXPECT_TRUE(Item(EquipmentType::Weapon, 2).GetHave());
    EXPECT_EQ(Item(EquipmentType::Weapon, 2).GetGrowth(), 1);
    EXPECT_EQ(rowRules_.Count("DoQuests WeaponMerge 2"), 1);
    EXPECT_EQ(merge->MergeCount(), 0);
    ExpectStepper(true, true, true);
    EXPECT_EQ(TextOf(*merge, Merge::Texts::T_PrevCount), "2(-0)");
    EXPECT_EQ(TextOf(*merge, Merge::Texts::T_NextCount), "2(+0)");
    // Weapon 2 is owned by now, but the arrow stays hidden until Set runs again and looks for
    // owned neighbours.
    EXPECT_FALSE(Shown(*merge, Merge::GameObjects::B_Next));
    merge->Set(true, Item(EquipmentType::Weapon, 1));
    EXPECT_TRUE(Shown(*merge, Merge::GameObjects::B_Next));
}

TEST_F(UI_EquipMergeTest, TheArrowsAnimationEndsTheMerge) {
    OpenFromPanel(5);
    engine::Animator& arrow = *merge->Get<engine::Animator>(Merge::Animators::IMG_MergeArrow);
    EXPECT_FALSE(arrow.enabled());
    Touch(*merge, Merge::Images::B_Merge);
    EXPECT_TRUE(arrow.enabled());
    EXPECT_EQ(arrow.currentState(), Merge::kMergeState);
    // Long enough for the arrow's state to finish, after which the animator is switched off and
    // the gauge is emptied.
    Advance(1);
    EXPECT_FALSE(arrow.enabled());
    EXPECT_FLOAT_EQ(merge->Get<engine::ui::Image>(Merge::Images::IMG_MergeArrowGauge)->fillAmount(), 0);
}

TEST_F(UI_EquipMergeTest, TheLastFullGradeNeverMerges) {
    // Ten copies would pay for two merges, so only the grade can be what forbids it. Calling Merge
    // directly, past the button, has to change nothing either.
    Own(EquipmentType::Weapon, kLastWeapon, 10);
    Open(kLastWeapon);
    EXPECT_FALSE(merge->ConditionMerge());
    Touch(*merge, Merge::Images::B_Merge);
    merge->Merge();
    EXPECT_EQ(Copies(kLastWeapon), 10);
}

TEST_F(UI_EquipMergeTest, EverySetFlipsTheCheckAndTheArrowsSkipWhatIsNotOwned) {
    // With weapons 2 and 3 not owned, Next goes from 1 to 4 and Prev from 4 back to 1.
    Own(EquipmentType::Weapon, 4, 5);
    OpenFromPanel(5);
    // Opening calls Set once, which has already turned the check to true. The subscription below
    // starts after that, so it counts the two arrow steps alone.
    EXPECT_TRUE(merge->Check().Value());
    int flips = 0;
    auto watched = merge->Check().ValueChanged.Subscribe([&] { ++flips; });
    Tap(*merge, Merge::GameObjects::B_Next);
    EXPECT_EQ(merge->Source()->GetId(), 4);
    Tap(*merge, Merge::GameObjects::B_Prev);
    EXPECT_EQ(merge->Source()->GetId(), 1);
    EXPECT_EQ(flips, 2);
    // Closing runs the panel's refresh and lets the guide go.
    Touch(*merge, Merge::Images::B_Merge);
    TouchBackdrop(*merge);
    EXPECT_EQ(UI().PopupCount(), 0);
    // The merge used up all five copies of weapon 1, so the refreshed panel has nothing left to
    // merge.
    EXPECT_TRUE(Greyed(*panel, UI_InventorySelected::Images::B_Merge));
}

}  // namespace
