/*
 * Drives the awakening popup with the touches a player makes, then checks its rows, texts and
 * greying against the design tables and the user's copies and stones. OpenFromPanel seeds weapon 1
 * and enters through the detail panel, so closing the popup can be seen to refresh that panel;
 * Open shows the popup directly on any item. Both store the popup in the member that the row
 * helpers read, so one of them has to run first. Costs are written as literals, while stats and
 * level caps are read from the tables.
 */
#include <gtest/gtest.h>

#include <string>

#include "EquipmentFixture.h"
#include "core/Define.h"
#include "core/LocalString.h"
#include "core/StringMaker.h"
#include "core/UIManager.h"
#include "data/DbPetAwakening.h"
#include "data/DbWeapon.h"
#include "data/IDbEquipment.h"
#include "data/IDbEquipmentAwakening.h"
#include "engine/render/Sprite.h"
#include "ui/hero/inventory/UI_EquipAwakening.h"
#include "ui/hero/inventory/UI_InventorySelected.h"
#include "ui/hud/notices/UI_AwakeningToast.h"

namespace {

using Data::CurrencyType;
using Data::EquipmentType;
using EquipmentTest::EquipmentFixture;
using platform::BigInteger;
using UIs::UI_EquipAwakening;
using UIs::UI_InventorySelected;
using Awakening = UI_EquipAwakening;

// The shipped costs of the first two awakenings of weapon 1: one copy each, 10 and 20 stones.
constexpr std::int64_t kFirstStones = 10;
// Used with the first cost to build a stock that pays for one awakening but not for two.
constexpr std::int64_t kSecondStones = 20;

// Maps a level to its member by adding level - 1 to the first one: level 1 gives the first member
// itself, level 3 the value two above it. This holds only while the members of a row kind stay
// consecutive in their enum.
template <class E>
E RowOf(E first, int level) {
    return static_cast<E>(static_cast<int>(first) + level - 1);
}

class UI_EquipAwakeningTest : public EquipmentFixture {
protected:
    // Shows the popup without a detail panel behind it. Ownership, copies and stones have to be
    // set before the call, since Set reads the item as it stands.
    Awakening& Open(EquipmentType type, int id) {
        popup = UI().ShowPopupUI<Awakening>();
        popup->Set(type, Item(type, id));
        engine_.RunFrame();
        return *popup;
    }
    // Weapon 1 with the copies and stones, opened from the detail panel's button.
    void OpenFromPanel(int copies, std::int64_t stones) {
        // Copies and stones are in place before the panel is set, so the panel's buttons and the
        // popup start from the same stock.
        Own(EquipmentType::Weapon, 1, copies);
        Stones(CurrencyType::AwakeningStone, stones);
        panel = UI().MakeSubItem<UI_InventorySelected>(canvas_);
        panel->Set(EquipmentType::Weapon, 1);
        Tap(*panel, UI_InventorySelected::GameObjects::B_Awakening);
        popup = UI().GetPopupUI<Awakening>();
        // A fatal assertion returns from the function it stands in, which is why this helper
        // returns void and hands the popup over through the member.
        ASSERT_NE(popup, nullptr);
        engine_.RunFrame();
    }
    static int Awakened(int weapon) { return Data::DbUserWeapon::Get(weapon)->Awakening.Value(); }
    // Looks the toast up by name in the scene. A toast that is absent or inactive gives an empty
    // string, so the caller fails on a text mismatch and not on a null pointer.
    std::string ToastText(const char* name) const {
        engine::GameObject* toast = engine::GameObject::Find("UI_AwakeningToast");
        if (!toast || !toast->activeSelf()) return {};
        return toast->FindChild(std::string("SafeArea/") + name)->GetComponent<engine::ui::Text>()->text;
    }
    const engine::ui::Image& Lock(int level) const {
        return *popup->Get<engine::ui::Image>(RowOf(Awakening::Images::IMG_AwakeningLockIcon1, level));
    }
    // Reads the enabled flag of the image component, not whether the row's object is active: a
    // locked row is still listed, with its image switched off.
    bool RowImageOn(int level) const {
        return popup->Get<engine::ui::Image>(RowOf(Awakening::Images::IMG_Awakening1, level))->enabled();
    }
    engine::Color RowColor(int level) const {
        return popup->Get<engine::ui::Text>(RowOf(Awakening::Texts::T_Awakening1, level))->color;
    }

    UI_InventorySelected* panel = nullptr;
    Awakening* popup = nullptr;
};

TEST_F(UI_EquipAwakeningTest, ALevelZeroItemListsEveryLevelLockedAndTheFirstAwakeningOpensRowOne) {
    // Ten stones pay for exactly one awakening, which leaves the stock at 0; one of the two copies
    // is used up with them.
    OpenFromPanel(2, kFirstStones);
    const Data::IDbEquipmentAwakening& rows = *Data::DbWeapon::Get(1)->GetAwakening();
    for (int level = 1; level <= Awakening::kLevels; ++level) {
        SCOPED_TRACE(level);
        EXPECT_TRUE(Shown(*popup, RowOf(Awakening::GameObjects::IMG_Awakening1, level)));
        EXPECT_EQ(Lock(level).sprite->name, Define::LockIcon);
        EXPECT_EQ(Lock(level).color, Define::Color878787);
        EXPECT_FALSE(RowImageOn(level));
    }
    // The sentence around the values is fixed here, but the stat and the cap come from the table
    // row, so a change of balance does not break the test.
    EXPECT_EQ(
        TextOf(*popup, Awakening::Texts::T_Awakening1),
        "Awakening 1: " + StringMaker::GetAwakeningString(rows.GetOption(1), static_cast<float>(rows.GetStat(1)), "") +
            " (Max Lv." + std::to_string(rows.GetLevel(1)) + ")");
    EXPECT_EQ(TextOf(*popup, Awakening::Texts::T_AwakeningEffect), Utils::LocalString::Get(Awakening::kEffectsText));
    // Both counters read held/needed: 10 stones for a cost of 10, and 2 copies for a cost of 1.
    EXPECT_EQ(TextOf(*popup, Awakening::Texts::T_AwakeningCost), "10/10");
    EXPECT_EQ(TextOf(*popup, Awakening::Texts::T_EquipmentCount), "2/1");
    EXPECT_EQ(TextOf(*popup, Awakening::Texts::T_Level), "Lv.1");

    // No frame runs between this touch and the checks below, so the row and the toast have to
    // change within the touch itself.
    Touch(*popup, Awakening::Images::B_Awakening);
    EXPECT_EQ(Awakened(1), 1);
    EXPECT_EQ(StonesOf(CurrencyType::AwakeningStone), BigInteger(0));
    EXPECT_EQ(Lock(1).sprite->name, Define::StarIcon);
    EXPECT_EQ(Lock(1).color, engine::Color::White());
    EXPECT_EQ(RowColor(1), engine::Color::White());
    EXPECT_TRUE(RowImageOn(1));
    EXPECT_FALSE(RowImageOn(2));
    // Index 0 holds the cap before any awakening, index 1 the cap after the first, so the toast
    // names the old cap and the new one.
    EXPECT_EQ(ToastText("T_MaxLevel"),
              "Max level " + std::to_string(rows.GetLevel(0)) + " → " + std::to_string(rows.GetLevel(1)));
    EXPECT_EQ(ToastText("T_AwakeningLevel"), "Awakening 1");
    EXPECT_EQ(ToastText("T_Awakening"),
              StringMaker::GetAwakeningStringWithColor(rows.GetOption(1), static_cast<float>(rows.GetStat(1)), ""));
}

TEST_F(UI_EquipAwakeningTest, ADoubleTapAwakensOncePayingOnce) {
    // The stock is 10 + 20 - 1 = 29. The first tap takes 10 and leaves 19, one short of the second
    // cost, while 2 copies remain; stones alone stop the second tap.
    OpenFromPanel(3, kFirstStones + kSecondStones - 1);
    Touch(*popup, Awakening::Images::B_Awakening);
    Touch(*popup, Awakening::Images::B_Awakening);
    EXPECT_EQ(Awakened(1), 1);
    EXPECT_EQ(StonesOf(CurrencyType::AwakeningStone), BigInteger(kSecondStones - 1));
    EXPECT_EQ(Item(EquipmentType::Weapon, 1).GetCount(), 2);
    EXPECT_TRUE(Greyed(*popup, Awakening::Images::B_Awakening));
    // Called past its condition, the awakening still pays nothing it cannot.
    popup->Awakening();
    EXPECT_EQ(Awakened(1), 1);
}

TEST_F(UI_EquipAwakeningTest, TheLastNeededCopyLeavesTheCountShortAndRed) {
    // The single copy is spent by the first awakening while plenty of stones remain, so the
    // missing copy alone greys the button.
    OpenFromPanel(1, 1'000);
    Touch(*popup, Awakening::Images::B_Awakening);
    engine_.RunFrame();
    // The colour tag wraps only the number held, not the number needed.
    EXPECT_EQ(TextOf(*popup, Awakening::Texts::T_EquipmentCount), "<color=#FF3737>0</color>/1");
    EXPECT_TRUE(Greyed(*popup, Awakening::Images::B_Awakening));
}

TEST_F(UI_EquipAwakeningTest, ClosingBringsThePanelsButtonsUpToDate) {
    // Five copies are just enough for one merge. The awakening takes one, and the four left are
    // too few.
    OpenFromPanel(5, 1'000);
    ASSERT_FALSE(Greyed(*panel, UI_InventorySelected::Images::B_Merge));
    Touch(*popup, Awakening::Images::B_Awakening);
    engine_.RunFrame();
    // Even after a frame the panel still shows its earlier state; the greying changes when the
    // popup closes.
    EXPECT_FALSE(Greyed(*panel, UI_InventorySelected::Images::B_Merge));
    TouchBackdrop(*popup);
    EXPECT_EQ(UI().PopupCount(), 0);
    EXPECT_TRUE(Greyed(*panel, UI_InventorySelected::Images::B_Merge));
}

TEST_F(UI_EquipAwakeningTest, ASkillHasFiveLevelsAndAtTheTopTheCostIsGone) {
    Data::DbUserSkill& skill = *Data::DbUserSkill::Get(1);
    // Ownership, level and copies are set one by one because copies alone do not make a skill
    // owned.
    skill.Have.SetValue(true);
    skill.Growth.SetValue(1);
    skill.Count.SetValue(100);
    Stones(CurrencyType::AwakeningStone, 1'000'000);
    Open(EquipmentType::Skill, 1);
    // The popup has more rows than a skill has levels, so the rows beyond the fifth are hidden.
    EXPECT_FALSE(Shown(*popup, Awakening::GameObjects::IMG_Awakening6));
    EXPECT_FALSE(Shown(*popup, Awakening::GameObjects::IMG_Awakening7));
    // The copies and stones cover all five awakenings, so each touch has to raise the level by
    // one, with no frame in between.
    for (int step = 0; step < 5; ++step) Touch(*popup, Awakening::Images::B_Awakening);
    engine_.RunFrame();
    EXPECT_EQ(skill.Awakening.Value(), 5);
    EXPECT_TRUE(skill.IsMaxAwakening());
    EXPECT_FALSE(Shown(*popup, Awakening::GameObjects::AwakeningCost));
    EXPECT_EQ(TextOf(*popup, Awakening::Texts::T_AwakeningBtn), Utils::LocalString::Get(Awakening::kAtMaxText));
    EXPECT_TRUE(Greyed(*popup, Awakening::Images::B_Awakening));
    // Taken after the fifth awakening, so that a sixth touch can be shown to cost nothing.
    const auto stones = StonesOf(CurrencyType::AwakeningStone);
    Touch(*popup, Awakening::Images::B_Awakening);
    EXPECT_EQ(StonesOf(CurrencyType::AwakeningStone), stones);
}

TEST_F(UI_EquipAwakeningTest, APetHasItsOwnHeadingAndDescriptions) {
    Own(EquipmentType::Pet, 1, 1);
    Open(EquipmentType::Pet, 1);
    // A pet names its awakening row in its own Awakening field, and the effect text comes from
    // that row's GetDescription instead of StringMaker.
    const auto& rows = *Data::DbPetAwakening::Get(Data::DbPet::Get(1)->Awakening);
    EXPECT_EQ(TextOf(*popup, Awakening::Texts::T_AwakeningEffect), Utils::LocalString::Get(Awakening::kPetEffectsText));
    EXPECT_EQ(TextOf(*popup, Awakening::Texts::T_Awakening2), "Awakening 2: " + rows.GetDescription(rows.GetStat(2)) +
                                                                  " (Max Lv." + std::to_string(rows.GetLevel(2)) + ")");
}

TEST_F(UI_EquipAwakeningTest, TheArrowsVisitOwnedItemsOnlyAndFlipTheCheck) {
    // Weapons 3 and 4 are left without copies, so one step forward has to go from 2 straight to 5,
    // and one step back from 5 to 2.
    Own(EquipmentType::Weapon, 2, 1);
    Own(EquipmentType::Weapon, 5, 1);
    Open(EquipmentType::Weapon, 2);
    Tap(*popup, Awakening::GameObjects::B_Next);
    EXPECT_EQ(popup->Equipment()->GetId(), 5);
    EXPECT_TRUE(popup->Check().Value());
    // An arrow is hidden when no owned item lies that way. That is why Prev disappears at weapon 2
    // although weapon 1 exists.
    EXPECT_FALSE(Shown(*popup, Awakening::GameObjects::B_Next));
    EXPECT_TRUE(Shown(*popup, Awakening::GameObjects::B_Prev));
    Tap(*popup, Awakening::GameObjects::B_Prev);
    EXPECT_EQ(popup->Equipment()->GetId(), 2);
    EXPECT_FALSE(popup->Check().Value());
    EXPECT_FALSE(Shown(*popup, Awakening::GameObjects::B_Prev));
}

}  // namespace
