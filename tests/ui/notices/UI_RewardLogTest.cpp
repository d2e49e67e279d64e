/*
 * Feeds payouts to the reward log and checks which lines are visible, in which order and at what
 * time. The fixture shows the log, lets it follow a field value and notes the start; tests add
 * entries, run frames up to a moment and read the lines. Entries come in at steps of 0.05 s, and
 * the kind of field decides how many lines may be made and whether they fade. The moments checked
 * lie between those steps, so they depend on that spacing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/UIManager.h"
#include "data/NotDefinedExceptions.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/Atlas.h"
#include "ui/hud/notices/UI_RewardLog.h"
#include "ui/notices/NoticeFixture.h"

namespace NoticeTest {
namespace {

using Data::CurrencyType;
using Data::FieldType;
using UIs::UI_RewardLog;
using UIs::UI_RewardLog_Item;

class RewardLogTest : public NoticeFixture {
protected:
    RewardLogTest() {
        UseTemplate("UI/Scene/UI_RewardLog");
        UseTemplate("UI/SubItem/UI_RewardLog_Item");
        log_ = UI().ShowSceneUI<UI_RewardLog>();
        EXPECT_NE(log_, nullptr);
        // The log follows a member, so a test can switch the field later and see the log react.
        log_->Follow(field_);
        // Taken after the set-up, so RunUntil counts from here and not from the engine's start.
        start_ = engine::Time::time();
    }

    // Runs frames until the seconds since the fixture's start.
    void RunUntil(double seconds) {
        while (engine::Time::time() - start_ < seconds) engine_.RunFrame();
    }
    engine::GameObject& Lines() { return *log_->gameObject().FindChild("SafeArea/RewardLogs"); }
    // The texts of the shown lines, top first.
    std::vector<std::string> Shown() {
        std::vector<std::string> texts;
        for (std::size_t i = 0; i < Lines().childCount(); ++i) {
            engine::GameObject* line = Lines().GetChild(i);
            // Hidden lines remain children of the list, so they are skipped; the child order is
            // the order on screen.
            if (line->activeSelf()) texts.push_back(TextOf(*line, "T_GetItemInfo"));
        }
        return texts;
    }
    // Amounts count up so that entries can be told apart: AddGold(2, 10) adds 10 and then 11.
    // Plain currencies pass -1 where an item passes its id.
    void AddGold(int count, std::int64_t firstAmount = 1) {
        for (int i = 0; i < count; ++i) log_->Add(CurrencyType::Gold, firstAmount + i, -1);
    }

    Data::ControllerField<FieldType> field_{FieldType::Stage};
    UI_RewardLog* log_ = nullptr;
    double start_ = 0;
};

// The three entries are added in the same frame but fall due at 0.05, 0.10 and 0.15 s, and every
// check sits between two of these.
TEST_F(RewardLogTest, OneKillsPayoutsComeInOneAfterAnotherWithTheNewestOnTop) {
    log_->Add(CurrencyType::Gold, 10, -1);
    log_->Add(CurrencyType::Exp, 20, -1);
    log_->Add(CurrencyType::WeaponGrowthStone, 3, -1);
    RunUntil(0.03);
    EXPECT_TRUE(Shown().empty());
    RunUntil(0.07);
    EXPECT_EQ(Shown(), std::vector<std::string>{"Gold(+10)"});
    RunUntil(0.12);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Experience(+20)", "Gold(+10)"}));
    RunUntil(0.17);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Weapon Growth Stone(+3)", "Experience(+20)", "Gold(+10)"}));
}

// An entry's delay is 0.05 s times its place in the burst, but at most one second. Without the
// cap, entry 25 would come at 1.25 s and the second check would find 20 on top.
TEST_F(RewardLogTest, ABurstPastTwentyWaitsTheCappedSecond) {
    AddGold(25);
    RunUntil(0.97);
    // Entry 19 came at 0.95 s; the four lines hold 16 to 19.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Gold(+19)", "Gold(+18)", "Gold(+17)", "Gold(+16)"}));
    RunUntil(1.02);
    // Entries 20 to 25 all came at 1.0 s.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Gold(+25)", "Gold(+24)", "Gold(+23)", "Gold(+22)"}));
    EXPECT_EQ(log_->LineCount(), 4u);
}

TEST_F(RewardLogTest, TheStageFieldReusesItsFourLinesInTurn) {
    AddGold(6);
    RunUntil(0.32);
    ASSERT_EQ(log_->LineCount(), 4u);
    // The fifth entry rewrote line 0, the sixth line 1.
    EXPECT_EQ(TextOf(log_->Line(0)->gameObject(), "T_GetItemInfo"), "Gold(+5)");
    EXPECT_EQ(TextOf(log_->Line(1)->gameObject(), "T_GetItemInfo"), "Gold(+6)");
    EXPECT_EQ(TextOf(log_->Line(2)->gameObject(), "T_GetItemInfo"), "Gold(+3)");
}

TEST_F(RewardLogTest, AnEntryUnderAPopupIsLostButOneScheduledBeforeItStillShows) {
    log_->Add(CurrencyType::Gold, 1, -1);
    ASSERT_NE(UI().ShowPopupUI<UI_NoticeTestPopup>(), nullptr);
    // The popup matters when an entry is added, not when it falls due: the first one still appears
    // while the popup is open.
    log_->Add(CurrencyType::Gold, 2, -1);
    RunUntil(0.5);
    EXPECT_EQ(Shown(), std::vector<std::string>{"Gold(+1)"});
}

TEST_F(RewardLogTest, AmountsAreGroupedAndItemsShowTheirOwnNameAndPicture) {
    log_->Add(CurrencyType::Gold, 1234567, -1);
    // Item id 1 is the fixture's sword, so the line takes its name and picture from the weapon row
    // and not from the currency row.
    log_->Add(CurrencyType::Weapon, 1, 1);
    RunUntil(0.12);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Wooden Sword I(+1)", "Gold(+1,234,567)"}));
    const engine::Sprite* sword = engine::AtlasLibrary::Shared().GetSprite("UI", "Weapon_1");
    ASSERT_NE(sword, nullptr);
    EXPECT_EQ(SpriteOf(log_->Line(1)->gameObject(), "IMG_ItemIcon"), sword);
}

TEST_F(RewardLogTest, StageLinesFadeAwayWhileAGrowthDungeonKeepsItsOneLineRewritten) {
    AddGold(2);
    RunUntil(0.2);
    ASSERT_EQ(Shown().size(), 2u);
    field_.SetValue(FieldType::WeaponGrowth);
    engine_.RunFrame();
    EXPECT_EQ(log_->MaxCount(), 1);
    EXPECT_TRUE(Shown().empty()) << "entering the dungeon ends every line";

    // Times are measured anew from here, as the frames already run have moved the clock on.
    const double dungeonStart = engine::Time::time() - start_;
    log_->Add(CurrencyType::WeaponGrowthStone, 30, -1);
    RunUntil(dungeonStart + 0.3);
    log_->Add(CurrencyType::WeaponGrowthStone, 70, -1);
    // Five seconds is longer than a stage line lasts, so a line still shown here does not fade.
    // The 70 has replaced the 30 in the same line.
    RunUntil(dungeonStart + 5);
    EXPECT_EQ(Shown(), std::vector<std::string>{"Weapon Growth Stone(+70)"});
    EXPECT_EQ(Lines().GetChild(0), &log_->Line(0)->gameObject());

    field_.SetValue(FieldType::Stage);
    const double back = engine::Time::time() - start_;
    AddGold(1);
    RunUntil(back + 0.1);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Gold(+1)", "Weapon Growth Stone(+70)"}));
    // The stage line fades out; the dungeon's line keeps its look until it is written again.
    RunUntil(back + 3);
    EXPECT_EQ(Shown(), std::vector<std::string>{"Weapon Growth Stone(+70)"});
}

TEST_F(RewardLogTest, AFieldWithoutLinesDropsEntriesUntilALineExistsThenReusesLineZero) {
    // This kind of field makes no lines, and none exist yet, so both entries have nowhere to go.
    field_.SetValue(FieldType::RaidDungeon);
    AddGold(2);
    RunUntil(0.3);
    EXPECT_EQ(log_->LineCount(), 0u);

    field_.SetValue(FieldType::Stage);
    AddGold(2, 10);
    RunUntil(0.6);
    field_.SetValue(FieldType::Pet);
    const double pet = engine::Time::time() - start_;
    AddGold(1, 50);
    RunUntil(pet + 0.1);
    EXPECT_EQ(log_->LineCount(), 2u);
    EXPECT_EQ(TextOf(log_->Line(0)->gameObject(), "T_GetItemInfo"), "Gold(+50)");
}

TEST_F(RewardLogTest, AFieldKindOutsideTheTableIsAFault) {
    // The values lie past either end of the table. One arrives through the followed field, where
    // the exception passes out of SetValue to the caller; the other through the static lookup.
    EXPECT_THROW(field_.SetValue(static_cast<FieldType>(10)), Exceptions::NotDefinedFieldException);
    EXPECT_THROW(UI_RewardLog::MaxCountOf(static_cast<FieldType>(-1)), Exceptions::NotDefinedFieldException);
}

}  // namespace
}  // namespace NoticeTest
