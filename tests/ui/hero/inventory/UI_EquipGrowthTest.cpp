/*
 * Tests growing an item by taps and by holds, in the weapon popup and in the variant used for
 * skills and pets. OpenFromPanel gives weapon 1 a level and a stock of stones, then opens the
 * popup from the detail panel; the tests touch the growth button and compare level, stones and
 * texts with the design tables. Holds depend on engine time, so those tests move the clock between
 * press and release. The growth member also tells the destructor whether a button is there to be
 * released.
 */
#include <gtest/gtest.h>

#include <string>

#include "EquipmentFixture.h"
#include "core/LocalString.h"
#include "core/StringMaker.h"
#include "core/UIManager.h"
#include "data/DbGrowthMaterial.h"
#include "data/DbPet.h"
#include "data/DbSkill.h"
#include "data/DbWeapon.h"
#include "engine/Time.h"
#include "ui/hero/inventory/UI_EquipGrowth.h"
#include "ui/hero/inventory/UI_EquipGrowthSP.h"
#include "ui/hero/inventory/UI_InventorySelected.h"

namespace {

using Data::CurrencyType;
using Data::EquipmentType;
using EquipmentTest::EquipmentFixture;
using platform::BigInteger;
using UIs::UI_EquipGrowth;
using UIs::UI_EquipGrowthSP;
using UIs::UI_InventorySelected;
using Growth = UI_EquipGrowth;
using GrowthSP = UI_EquipGrowthSP;

// The button's face while the item can still grow; at the cap the popup shows kAtCapText in its
// place.
constexpr const char* kGrowthFaceText = "Growth";

// The stones the weapon's next level costs.
std::int64_t NextCost(int id) { return Data::DbUserWeapon::Get(id)->GetGrowthStoneCount(); }

class UI_EquipGrowthTest : public EquipmentFixture {
protected:
    // This body runs before the base fixture is torn down, so the button still exists. A test that
    // closes the popup has to set growth to null first, or the release would reach a control that
    // is gone.
    ~UI_EquipGrowthTest() override {
        // The touch lock is shared by every control; no test leaves a finger down.
        if (growth) Release(Button());
    }

    // Weapon 1 owned at that level, opened from the detail panel's growth button.
    void OpenFromPanel(int level, std::int64_t stones) {
        // The first copy puts the weapon at level 1; the level the test wants is then written over
        // that.
        Own(EquipmentType::Weapon, 1, 1);
        Data::DbUserWeapon::Get(1)->Growth.SetValue(level);
        Stones(CurrencyType::WeaponGrowthStone, stones);
        panel = UI().MakeSubItem<UI_InventorySelected>(canvas_);
        panel->Set(EquipmentType::Weapon, 1);
        Tap(*panel, UI_InventorySelected::GameObjects::B_Growth);
        growth = UI().GetPopupUI<Growth>();
        ASSERT_NE(growth, nullptr);
        engine_.RunFrame();
    }
    engine::GameObject* Button() const {
        return &growth->Get<engine::ui::Image>(Growth::Images::B_Growth)->gameObject();
    }
    static int Level() { return Data::DbUserWeapon::Get(1)->Growth.Value(); }

    UI_InventorySelected* panel = nullptr;
    Growth* growth = nullptr;
};

TEST_F(UI_EquipGrowthTest, ThePanelOpensItOnTheItemWithItsCostAndNextValues) {
    OpenFromPanel(5, 1500);
    const Data::DbWeapon& meta = *Data::DbWeapon::Get(1);
    EXPECT_EQ(growth->EquipmentType(), EquipmentType::Weapon);
    EXPECT_EQ(TextOf(*growth, Growth::Texts::T_Level), "Lv.5");
    EXPECT_EQ(TextOf(*growth, Growth::Texts::T_Growth), kGrowthFaceText);
    EXPECT_TRUE(Shown(*growth, Growth::GameObjects::GrowthCost));
    // A stock of 1500 is shortened to 1.50K, while the cost is printed as a plain number.
    EXPECT_EQ(TextOf(*growth, Growth::Texts::T_GrowthCost), "1.50K/" + std::to_string(NextCost(1)));
    // Level 5 lies four growth steps above level 1, so the current value is the base plus 4 steps,
    // and the next level adds one more.
    const std::int64_t now = meta.EquipAttack + 4 * meta.EquipGrowthAttack;
    EXPECT_EQ(TextOf(*growth, Growth::Texts::T_EquipStat),
              StringMaker::GetIncreaseString(Data::StatType::AttackBonus, now, now + meta.EquipGrowthAttack));
    EXPECT_FALSE(Greyed(*growth, Growth::Images::B_Growth));
    EXPECT_EQ(TextOf(*growth, Growth::Texts::T_Name), Utils::LocalString::Get(meta.NameId));
}

TEST_F(UI_EquipGrowthTest, ATapPaysOneLevelOnceAndAShortStockPaysNothing) {
    // One stone above the first cost: the first tap leaves 1, which is short of the next level's
    // price, so the second tap changes neither level nor stock.
    OpenFromPanel(1, NextCost(1) + 1);
    Touch(Button());
    EXPECT_EQ(Level(), 2);
    EXPECT_EQ(StonesOf(CurrencyType::WeaponGrowthStone), BigInteger(1));
    engine_.RunFrame();
    EXPECT_TRUE(Greyed(*growth, Growth::Images::B_Growth));
    Touch(Button());
    EXPECT_EQ(Level(), 2);
    EXPECT_EQ(StonesOf(CurrencyType::WeaponGrowthStone), BigInteger(1));
}

TEST_F(UI_EquipGrowthTest, ThePanelKeepsItsButtonsUntilThePopupCloses) {
    // The stock pays for exactly one level, so the button ought to grey as soon as the panel looks
    // at the stones again.
    OpenFromPanel(1, NextCost(1));
    ASSERT_FALSE(Greyed(*panel, UI_InventorySelected::Images::B_Growth));
    Touch(Button());
    engine_.RunFrame();
    // The panel's level text follows the item after a frame, but its button keeps its old look
    // until the popup closes.
    EXPECT_EQ(TextOf(*panel, UI_InventorySelected::Texts::T_Level), "Lv.2");
    EXPECT_FALSE(Greyed(*panel, UI_InventorySelected::Images::B_Growth));
    TouchBackdrop(*growth);
    // Keeps the destructor from releasing the button of a popup that has closed.
    growth = nullptr;
    EXPECT_EQ(UI().PopupCount(), 0);
    EXPECT_TRUE(Greyed(*panel, UI_InventorySelected::Images::B_Growth));
}

TEST_F(UI_EquipGrowthTest, AHoldOneLevelBelowTheCapGrowsOnceThenATapAsksForAnAwakening) {
    // From level 99 the hold can add a single level. It stops at 100 without a toast, and the
    // click that comes with the release is not taken as a tap; only the fresh touch afterwards
    // raises the toast.
    OpenFromPanel(EquipmentTest::kFirstAwakeningCap - 1, 1'000'000);
    Press(Button());
    Advance(2);
    Release(Button());
    EXPECT_EQ(Level(), EquipmentTest::kFirstAwakeningCap);
    EXPECT_EQ(ToastLine(), "");
    Touch(Button());
    EXPECT_EQ(Level(), EquipmentTest::kFirstAwakeningCap);
    EXPECT_EQ(ToastLine(), Utils::LocalString::Get(Growth::kAwakenFirstToast));
}

TEST_F(UI_EquipGrowthTest, AtTheCapTheCostIsHiddenAndTheEffectsAreFinal) {
    OpenFromPanel(EquipmentTest::kFirstAwakeningCap, 1'000'000);
    const Data::DbWeapon& meta = *Data::DbWeapon::Get(1);
    EXPECT_FALSE(Shown(*growth, Growth::GameObjects::GrowthCost));
    EXPECT_EQ(TextOf(*growth, Growth::Texts::T_Growth), Utils::LocalString::Get(Growth::kAtCapText));
    EXPECT_TRUE(Greyed(*growth, Growth::Images::B_Growth));
    // Level 100 is 99 steps above level 1. The text holds one final value, with no next value
    // beside it, because the item cannot grow here.
    EXPECT_EQ(
        TextOf(*growth, Growth::Texts::T_OwnStat),
        StringMaker::GetFinalString(Data::StatType::AttackBonus,
                                    meta.OwnAttack + (EquipmentTest::kFirstAwakeningCap - 1) * meta.OwnGrowthAttack));
}

TEST_F(UI_EquipGrowthTest, AHoldGrowsAtHalfASecondThenFasterUntilTheStonesRunOut) {
    OpenFromPanel(1, NextCost(1));
    std::int64_t stones = 0;
    // The row for level + 1 holds the price of reaching that level, so the loop adds the rows for
    // 2, 3 and 4: enough for three levels and not a stone more.
    for (int level = 1; level <= 3; ++level)
        stones += Data::DbGrowthMaterial::Get(level + 1)->Get(Data::FullGradeType::Normal1);
    Stones(CurrencyType::WeaponGrowthStone, stones);
    struct Step {
        float at;
        int level;
    };
    // The marks lie on both sides of each growth, near 0.5, 0.8 and 1.0 seconds, so the gap
    // shrinks from about 0.3 to 0.2. The last mark shows level 4 holding once the stones are gone.
    const Step steps[] = {{0.45f, 1}, {0.55f, 2}, {0.75f, 2}, {0.85f, 3}, {0.95f, 3}, {1.05f, 4}, {1.6f, 4}};
    const double start = engine::Time::time();
    Press(Button());
    // Frames run until the clock reaches the mark; the distance between mark and growth leaves
    // room for the last frame to overshoot a little.
    for (const Step& step : steps) {
        while (engine::Time::time() < start + step.at) engine_.RunFrame();
        EXPECT_EQ(Level(), step.level) << step.at;
    }
    Release(Button());
    EXPECT_EQ(StonesOf(CurrencyType::WeaponGrowthStone), BigInteger(0));
    // The release after a hold is no extra tap.
    EXPECT_EQ(Level(), 4);
}

TEST_F(UI_EquipGrowthTest, ThePopupsArrowsVisitOwnedItemsOnlyAndFlipTheCheck) {
    // Weapon 2 has no copies, so the arrows have to go from 1 to 3 and back. Stones play no part,
    // hence the stock of 0.
    Own(EquipmentType::Weapon, 3, 1);
    OpenFromPanel(1, 0);
    EXPECT_FALSE(Shown(*growth, Growth::GameObjects::B_Prev));
    EXPECT_TRUE(Shown(*growth, Growth::GameObjects::B_Next));
    Tap(*growth, Growth::GameObjects::B_Next);
    EXPECT_EQ(growth->Equipment()->GetId(), 3);
    EXPECT_TRUE(growth->Check().Value());
    EXPECT_FALSE(Shown(*growth, Growth::GameObjects::B_Next));
    Tap(*growth, Growth::GameObjects::B_Prev);
    EXPECT_EQ(growth->Equipment()->GetId(), 1);
    EXPECT_FALSE(growth->Check().Value());
}

TEST_F(UI_EquipGrowthTest, NothingIsGrownThatIsNotOwned) {
    // A million stones rule out a shortage, so only the missing ownership can stop the growth.
    Stones(CurrencyType::WeaponGrowthStone, 1'000'000);
    growth = UI().ShowPopupUI<Growth>();
    // Set directly on a weapon without copies, with no panel involved. Level and stock both have
    // to stay as they were.
    growth->Set(EquipmentType::Weapon, Item(EquipmentType::Weapon, 2));
    Touch(Button());
    EXPECT_EQ(Data::DbUserWeapon::Get(2)->Growth.Value(), 0);
    EXPECT_EQ(StonesOf(CurrencyType::WeaponGrowthStone), BigInteger(1'000'000));
}

TEST_F(UI_EquipGrowthTest, ASkillShowsItsDescriptionAndAPetItsTwoBonuses) {
    // A skill is owned when it is granted, not by its copies.
    Data::DbUserSkill::Get(1)->Have.SetValue(true);
    Data::DbUserSkill::Get(1)->Growth.SetValue(1);
    Own(EquipmentType::Pet, 1, 1);
    // Held in a local variable, so growth stays null and the destructor has no button to release.
    GrowthSP* popup = UI().ShowPopupUI<GrowthSP>();
    popup->Set(EquipmentType::Skill, Item(EquipmentType::Skill, 1));
    EXPECT_FALSE(Shown(*popup, GrowthSP::GameObjects::EquipStat2));
    EXPECT_EQ(TextOf(*popup, GrowthSP::Texts::T_EquipStat1), Data::DbSkill::Get(1)->GetOwnDescription(1, true));
    // The same popup is set a second time, so it has to bring back the second stat line that the
    // skill had hidden.
    popup->Set(EquipmentType::Pet, Item(EquipmentType::Pet, 1));
    EXPECT_TRUE(Shown(*popup, GrowthSP::GameObjects::EquipStat2));
    const Data::DbPet& pet = *Data::DbPet::Get(1);
    // The pet is at level 1, so its current value is the bare base and the next one is the base
    // plus a single step; attack stands on the first line and HP on the second.
    EXPECT_EQ(TextOf(*popup, GrowthSP::Texts::T_EquipStat1),
              StringMaker::GetIncreaseString(Data::StatType::PetAttackBonus, pet.EquipAttack,
                                             pet.EquipAttack + pet.EquipGrowthAttack));
    EXPECT_EQ(TextOf(*popup, GrowthSP::Texts::T_EquipStat2),
              StringMaker::GetIncreaseString(Data::StatType::PetHpBonus, pet.EquipHp, pet.EquipHp + pet.EquipGrowthHp));
    // Opened with no follow-up, its close runs none.
    TouchBackdrop(*popup);
    EXPECT_EQ(UI().PopupCount(), 0);
}

}  // namespace
