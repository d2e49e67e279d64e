// The pass popup over the shipped pass tables: which tier it opens on, the gauge of tiers before,
// at and after the one in progress, the rows' marks and claims, the season's rows, quests and
// level-up, and the season's start and end while it is open.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "PassFixture.h"
#include "core/Define.h"
#include "core/LocalString.h"
#include "data/DbCostume.h"
#include "data/DbSeasonPassQuest.h"
#include "data/DbSeasonPassReward.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/shop/pass/UI_CostumeInfo.h"
#include "ui/shop/pass/UI_Pass_Item.h"
#include "ui/shop/pass/UI_SeasonPassQuest_Item.h"
#include "ui/shop/pass/UI_SeasonPassReward_Item.h"

namespace {

using namespace PassTest;
using engine::GameObject;
using UIs::UI_Pass_Item;
using UIs::UI_SeasonPassQuest_Item;
using UIs::UI_SeasonPassReward_Item;

// Finds the row object that now shows the given data index, or null when none does. Rows are
// matched by CurrentIndex and not by their place in the scroll, and inactive ones are skipped.
// Tests assert on the result before using it.
template <class Scroll>
auto* RowAt(Scroll& scroll, int index) {
    // decltype only takes the type that GetHighest returns and does not call it, so one helper
    // serves both scrolls although their row types differ.
    decltype(scroll.GetHighest()) found = nullptr;
    scroll.ForEach([&](auto& row) {
        if (row.gameObject().activeSelf() && row.CurrentIndex() == index) found = &row;
    });
    return found;
}

GameObject* Child(engine::Component& row, const char* name) { return row.gameObject().FindInChildren(name, true); }

bool ChildShown(engine::Component& row, const char* name) { return Child(row, name)->activeSelf(); }

class UI_PassTest : public PassFixture {};

TEST_F(UI_PassTest, ItOpensOnTheTierOfTheNextLevelRowToClaimOrOfTheLastRowOnceAllAreClaimed) {
    struct Case {
        std::int32_t lastFree;
        CurrencyType tier;
    };
    // Twenty level rows a tier, from row 0.
    const Case cases[] = {{-1, CurrencyType::LevelPass1},
                          {19, CurrencyType::LevelPass2},
                          {59, CurrencyType::LevelPass4},
                          {99, CurrencyType::LevelPass5}};
    // The row to claim is lastFree + 1, and -1 means nothing is claimed. After 19 it is row 20,
    // the first of tier 2; after 59 it is row 60, the first of tier 4. After 99 no row is left, so
    // the tier of row 99 itself is shown.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastFree);
        // The record is written before the popup opens, because the tier is chosen on opening.
        Progress(PassType::LevelPass, c.lastFree, 0);
        UI_Pass& popup = Open();
        EXPECT_EQ(popup.ShownPass(), PassType::LevelPass);
        EXPECT_EQ(popup.ShownTier(), c.tier);
        // The popup is closed and a frame run so that the next round starts with no popup left
        // from this one.
        UI().CloseAllPopupUI(false);
        engine_.RunFrame();
    }
}

TEST_F(UI_PassTest, ATierBeforeTheOneInProgressIsFullAndOneAfterItIsEmpty) {
    // Row 29 of tier 2 claimed; the rows need ten levels each (row n: 10 x (n + 1)).
    Progress(PassType::LevelPass, 29, 305);
    UI_Pass& popup = Open();
    struct Case {
        UI_Pass::Images tab;
        const char* gauge;
        const char* current;
        const char* next;
    };
    // 305 lies between row 29 (300) and row 30 (310). Levels are counted within the tier: row 29
    // is 29 - 20 = 9, so the gauge runs from 9 to 10. Tier 1 ends with row 19 at 200 and reads
    // full, with 19 on both sides. Tier 3 starts with row 40 at 10 x 41 = 410 and reads empty.
    const Case cases[] = {{UI_Pass::Images::B_Pass2, "305/310", "9", "10"},
                          {UI_Pass::Images::B_Pass1, "200/200", "19", "19"},
                          {UI_Pass::Images::B_Pass3, "0/410", "0", "1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gauge);
        // The first case taps the tab the popup already opened on, so choosing the shown tier
        // again must leave the gauge right too.
        TapImage(popup, c.tab);
        EXPECT_EQ(Text(popup, UI_Pass::Texts::T_BasicGauge), c.gauge);
        EXPECT_EQ(Text(popup, UI_Pass::Texts::T_BasicCurrentLevel), c.current);
        EXPECT_EQ(Text(popup, UI_Pass::Texts::T_BasicNextLevel), c.next);
    }
}

TEST_F(UI_PassTest, UnknownCategoriesTabsAndBadgesAreRefusedByName) {
    // Turns the outcome into text: the message of an invalid_argument, or "no exception" when the
    // call returns, so a missing throw shows up as a readable mismatch.
    const auto message = [](const auto& call) {
        try {
            call();
        } catch (const std::invalid_argument& error) {
            return std::string(error.what());
        }
        return std::string("no exception");
    };
    // B_Pass1 is a real image member, but it picks a tier inside the level pass and not a
    // category. The message gives its name, while the undefined category 3 below can only be
    // printed as a number.
    EXPECT_EQ(message([] { UI_Pass::ImagesToPassType(UI_Pass::Images::B_Pass1); }),
              "B_Pass1 is not defined pass category button");
    EXPECT_EQ(message([] { UI_Pass::PassTypeToBadge(static_cast<PassType>(3)); }), "3 is not defined pass category");
    UI_Pass& popup = Open();
    EXPECT_EQ(message([&] { popup.OpenCategory(static_cast<PassType>(3)); }), "3 is not defined pass category");
}

TEST_F(UI_PassTest, AnUnownedTierShowsItsPriceWithoutLocksAndTheSeasonShowsLocksUntilItsPassIsOwned) {
    StartSeason();
    UI_Pass& popup = Open();
    EXPECT_EQ(Text(popup, UI_Pass::Texts::T_Buy), "₩5,500");
    EXPECT_EQ(popup.Get<engine::ui::Text>(UI_Pass::Texts::T_Buy)->color, engine::Color(1, 1, 1, 1));
    EXPECT_FALSE(Shown(popup, UI_Pass::GameObjects::IMG_LockBG));
    EXPECT_FALSE(Shown(popup, UI_Pass::GameObjects::IMG_TimeBG)) << "the level pass has no period";
    TapImage(popup, UI_Pass::Images::B_SeasonPass);
    EXPECT_EQ(popup.ShownPass(), PassType::SeasonPass);
    EXPECT_TRUE(Shown(popup, UI_Pass::GameObjects::IMG_LockBG));
    EXPECT_TRUE(Shown(popup, UI_Pass::GameObjects::IMG_LockIcon));
    EXPECT_TRUE(Shown(popup, UI_Pass::GameObjects::IMG_TimeBG));
    // rfind with position 0 can match only at the very start, so this checks the prefix and leaves
    // the remaining time after it open.
    EXPECT_EQ(Text(popup, UI_Pass::Texts::T_Time).rfind(Utils::LocalString::Get(UI_Pass::kPeriodText) + " ", 0), 0u);

    UI().CloseAllPopupUI(false);
    // Tier 1 is granted while no popup is shown, so what follows checks the state read on opening.
    // Nothing has been claimed, so the popup opens on that same tier.
    Wallet().GetReward(CurrencyType::LevelPass1, 1, 0);
    UI_Pass& owned = Open();
    EXPECT_TRUE(Shown(owned, UI_Pass::GameObjects::IMG_Purchased));
    EXPECT_FALSE(Shown(owned, UI_Pass::GameObjects::B_Buy));
    EXPECT_EQ(Text(owned, UI_Pass::Texts::T_Buy), Utils::LocalString::Get(UI_Pass::kOwnedText));
    EXPECT_EQ(owned.Get<engine::ui::Text>(UI_Pass::Texts::T_Buy)->color, Define::ColorFFF8AA);
}

TEST_F(UI_PassTest, TheSeasonsEndTurnsAnOpenSeasonTabIntoTheLevelPassAndItsQuestRowsGo) {
    StartSeason();
    UI_Pass& popup = Open(PassType::SeasonPass);
    ASSERT_EQ(popup.ShownPass(), PassType::SeasonPass);
    GameObject* content =
        popup.Get<GameObject>(UI_Pass::GameObjects::SeasonPassQuestView)->FindChild("Viewport/Content");
    // Counts active children rather than children, so a row that is hidden but kept under the
    // content is not counted.
    const auto activeRows = [content] {
        int rows = 0;
        for (std::size_t i = 0; i < content->childCount(); ++i) rows += content->GetChild(i)->activeSelf() ? 1 : 0;
        return rows;
    };
    EXPECT_EQ(activeRows(), Data::DbSeasonPassQuest::Count());

    // A season id of 0 means that no season runs. The popup stays open through the change and has
    // two frames to leave the season tab.
    SeasonRow().CurrentId.SetValue(0);
    engine_.RunFrame();
    engine_.RunFrame();
    EXPECT_EQ(popup.ShownPass(), PassType::LevelPass);
    EXPECT_EQ(activeRows(), 0);
    EXPECT_FALSE(popup.Get<engine::ui::Image>(UI_Pass::Images::B_SeasonPass)->gameObject().activeSelf());
}

TEST_F(UI_PassTest, ASeasonStartingWhileTheLevelPassIsShownBringsTheSeasonTabAndNamedQuestRows) {
    // The fixture starts without a season, so the popup is built with the season tab hidden and
    // has to bring it up later by itself.
    UI_Pass& popup = Open();
    ASSERT_FALSE(popup.Get<engine::ui::Image>(UI_Pass::Images::B_SeasonPass)->gameObject().activeSelf());
    StartSeason();
    engine_.RunFrame();
    engine_.RunFrame();
    EXPECT_TRUE(popup.Get<engine::ui::Image>(UI_Pass::Images::B_SeasonPass)->gameObject().activeSelf());
    // The new tab appears, but the player is not moved to it: the level pass stays shown until the
    // tab is tapped.
    EXPECT_EQ(popup.ShownPass(), PassType::LevelPass);
    TapImage(popup, UI_Pass::Images::B_SeasonPass);
    TapImage(popup, UI_Pass::Images::B_SeasonPassQuest);
    GameObject* content =
        popup.Get<GameObject>(UI_Pass::GameObjects::SeasonPassQuestView)->FindChild("Viewport/Content");
    // Asserted rather than expected, because the first child is read right after. That first row
    // belongs to the Attend quest.
    ASSERT_EQ(static_cast<int>(content->childCount()), Data::DbSeasonPassQuest::Count());
    auto* first = content->GetChild(0)->GetComponent<UI_SeasonPassQuest_Item>();
    EXPECT_EQ(first->Get<engine::ui::Text>(UI_SeasonPassQuest_Item::Texts::T_Name)->text,
              Utils::LocalString::Get(Data::DbSeasonPassQuest::Get(Data::QuestType::Attend)->NameId));
}

TEST_F(UI_PassTest, TheFirstRowIsCurrentBeforeItsGoalAndAClaimMovesTheFreeTrackOnly) {
    Progress(PassType::LevelPass, -1, 0);
    UI_Pass& popup = Open();
    UI_Pass_Item* first = RowAt(popup.BasicPasses(), 0);
    UI_Pass_Item* second = RowAt(popup.BasicPasses(), 1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    const auto line = [](UI_Pass_Item& row) {
        return Child(row, UI_Pass_Item::kGetLine)->GetComponent<engine::ui::Image>();
    };
    const auto number = [](UI_Pass_Item& row) {
        return Child(row, UI_Pass_Item::kReceivedBg)->GetComponent<engine::ui::Image>()->color;
    };
    // With nothing claimed, row 0 is the current one even at progress 0: its line is partly filled
    // and its number coloured, while row 1 has an empty line and a transparent number.
    EXPECT_FLOAT_EQ(line(*first)->fillAmount(), UIs::kRowLineCurrentFill);
    EXPECT_EQ(number(*first), Define::ColorF5C959);
    EXPECT_TRUE(ChildShown(*first, UI_Pass_Item::kNormalDisable)) << "level 10 is not reached yet";
    EXPECT_TRUE(ChildShown(*first, UI_Pass_Item::kLockIcon));
    EXPECT_FLOAT_EQ(line(*second)->fillAmount(), 0.f);
    EXPECT_EQ(number(*second), Define::ColorTransparent);
    EXPECT_TRUE(ChildShown(*second, UI_Pass_Item::kPremiumBg));

    // Whether the claim-all button is usable is read from its material: it equals
    // GetUIMaterial(false) once there is something to claim and differs from it before.
    const auto getAll = [&popup] { return popup.Get<engine::ui::Image>(UI_Pass::Images::B_BasicGetAll)->material; };
    EXPECT_NE(getAll(), Define::GetUIMaterial(false)) << "nothing to claim yet";
    // 15 passes the goal of row 0 (10) but not that of row 1 (20), so exactly one free reward can
    // be claimed.
    Progress(PassType::LevelPass, -1, 15);
    engine_.RunFrame();
    EXPECT_EQ(getAll(), Define::GetUIMaterial(false)) << "the first row's flag follows at once";
    // The button has followed within a frame; the rows are redrawn by this explicit call before
    // their marks are read.
    popup.UpdateBasicPass();
    EXPECT_FALSE(ChildShown(*first, UI_Pass_Item::kNormalDisable));
    EXPECT_TRUE(ChildShown(*first, UI_Pass_Item::kPremiumDisable)) << "the tier is not owned";
    // Rewards are compared with this balance, so the test does not depend on how much dia the
    // player starts with.
    const BigInteger before = DiaHeld();
    // The premium side is tapped first, while the free reward is still open, to show that an
    // unowned tier claims nothing there and that the free claim afterwards does not need it.
    Click(Child(*first, UI_Pass_Item::kPremiumButton));
    EXPECT_EQ(Record(PassType::LevelPass).LastPremiumRewarded, Data::DbUserPass::kNoneRewarded);
    Click(Child(*first, UI_Pass_Item::kNormalButton));
    EXPECT_EQ(Record(PassType::LevelPass).LastFreeRewarded, 0);
    EXPECT_EQ(DiaHeld(), before + BigInteger(30));
    EXPECT_TRUE(ChildShown(*first, UI_Pass_Item::kNormalReceived));
    // The row is now marked as received, so a repeated tap must leave the balance at 30 above the
    // start and not at 60.
    Click(Child(*first, UI_Pass_Item::kNormalButton));
    EXPECT_EQ(DiaHeld(), before + BigInteger(30)) << "a second tap claims nothing";
}

// Rewarded and NextRewarded hold row numbers counted from 1, while RowAt takes an index counted
// from 0: row 3 is RowAt(..., 2).
class SeasonRowsTest : public UI_PassTest {
protected:
    // Row 1 claimed at 50 points: row 2 (premium, 50) is reached, row 3 (100) is next.
    UI_Pass& OpenSeason() {
        // The order matters: StartSeason sets the season and resets its quests, then the claims
        // and points are written, and Init runs again so that the controller works from them
        // before the popup opens.
        StartSeason();
        SeasonRow().Rewarded.SetValue({1});
        SeasonRow().Point.SetValue(50);
        Season().Init();
        return Open(PassType::SeasonPass);
    }
};

TEST_F(SeasonRowsTest, AReachedPremiumRowWithoutThePassSaysSoAndClaimsNothing) {
    UI_Pass& popup = OpenSeason();
    // Row 2 is still unclaimed, yet 3 is next: the 50 points already reach row 2, so the next row
    // is the first one that lacks points.
    EXPECT_EQ(Season().NextRewarded.Value(), 3);
    UI_SeasonPassReward_Item* premium = RowAt(popup.SeasonPasses(), 1);
    ASSERT_NE(premium, nullptr);
    EXPECT_TRUE(ChildShown(*premium, UI_SeasonPassReward_Item::kLockIcon));
    EXPECT_TRUE(ChildShown(*premium, UI_SeasonPassReward_Item::kDisable));
    Click(Child(*premium, UI_SeasonPassReward_Item::kRewardButton));
    EXPECT_EQ(ToastLine(), Utils::LocalString::Get(UI_SeasonPassReward_Item::kPassNeededToast));
    // The tap leads to a message alone: the claimed rows are unchanged and the reward toast
    // recorder stays empty.
    EXPECT_EQ(SeasonRow().Rewarded.Value(), (std::vector<std::int32_t>{1}));
    EXPECT_TRUE(toasts_.toasts.empty());
}

TEST_F(SeasonRowsTest, TheLevelUpShowsOnTheNextRowAndBuysExactlyItsPointsForTwentyThousandDia) {
    UI_Pass& popup = OpenSeason();
    int shown = 0;
    // Goes over the active rows of the whole scroll, since looking at row 3 alone would miss a
    // second level-up button elsewhere.
    popup.SeasonPasses().ForEach([&](UI_SeasonPassReward_Item& row) {
        if (row.gameObject().activeSelf() && ChildShown(row, UI_SeasonPassReward_Item::kLevelUp)) ++shown;
    });
    EXPECT_EQ(shown, 1) << "row 2 is reached; only row 3 lacks points";
    UI_SeasonPassReward_Item* next = RowAt(popup.SeasonPasses(), 2);
    ASSERT_NE(next, nullptr);
    ASSERT_TRUE(ChildShown(*next, UI_SeasonPassReward_Item::kLevelUp));

    // One dia below the price tests the boundary. The frame lets the button's material follow the
    // new balance before it is compared.
    Dia(UI_SeasonPassReward_Item::kLevelUpDia - 1);
    engine_.RunFrame();
    EXPECT_NE(Child(*next, UI_SeasonPassReward_Item::kLevelUp)->GetComponent<engine::ui::Image>()->material,
              Define::GetUIMaterial(false));
    Click(Child(*next, UI_SeasonPassReward_Item::kLevelUp));
    EXPECT_EQ(SeasonRow().Point.Value(), 50) << "too little dia changes nothing";

    // With exactly the price in hand the balance ends at 0. The points rise by what row 3 lacks,
    // 100 - 50 = 50, which makes that row claimable.
    Dia(UI_SeasonPassReward_Item::kLevelUpDia);
    Click(Child(*next, UI_SeasonPassReward_Item::kLevelUp));
    EXPECT_EQ(DiaHeld(), BigInteger(0));
    EXPECT_EQ(SeasonRow().Point.Value(), 100);
    EXPECT_TRUE(next->GetRewardCondition());
}

TEST_F(SeasonRowsTest, TheFinalCostumeRowOpensTheCostumeTooltipWhileItCannotBeClaimed) {
    UI_Pass& popup = OpenSeason();
    const int last = Data::DbSeasonPassReward::Count() - 1;
    // RowAt finds active rows only, so the scroll is moved to the last row and given half a second
    // before the row is looked up.
    popup.SeasonPasses().MoveToIndex(last, 0.f);
    Advance(0.5f);
    UI_SeasonPassReward_Item* costume = RowAt(popup.SeasonPasses(), last);
    ASSERT_NE(costume, nullptr);
    ASSERT_TRUE(costume->IsCostume());
    // With 50 points this row is out of reach, so the tap shows the costume instead of claiming
    // it.
    Click(Child(*costume, UI_SeasonPassReward_Item::kRewardButton));
    EXPECT_NE(UI().GetPopupUI<UIs::UI_CostumeInfo>(), nullptr);
}

TEST_F(SeasonRowsTest, AQuestShowsItsCounterAndOnceClaimedReadsItsGoalOverItsGoal) {
    struct Case {
        std::int32_t counter;
        const char* shown;
    };
    // The counter is not capped at the goal, so 12 of 10 reads 12/10. kPointTaken is a marker kept
    // in the counter after the claim, not an amount, so the goal is shown in its place.
    const Case cases[] = {{5, "5/10"}, {12, "12/10"}, {Data::DbUserSeasonPass::kPointTaken, "10/10"}};
    for (const Case& c : cases) EXPECT_EQ(UI_SeasonPassQuest_Item::ProgressText(c.counter, 10), c.shown);

    UI_Pass& popup = OpenSeason();
    TapImage(popup, UI_Pass::Images::B_SeasonPassQuest);
    // One attendance meets the quest's goal of 1. Claiming it adds 10 points to the 50 the season
    // was opened with, hence 60 below, and the claimed counter then reads 1/1.
    SeasonRow().Quest.at(Data::QuestType::Attend)->SetValue(1);
    engine_.RunFrame();
    GameObject* content =
        popup.Get<GameObject>(UI_Pass::GameObjects::SeasonPassQuestView)->FindChild("Viewport/Content");
    UI_SeasonPassQuest_Item* attend = content->GetChild(0)->GetComponent<UI_SeasonPassQuest_Item>();
    ASSERT_NE(attend, nullptr);
    Click(attend->Get<GameObject>(UI_SeasonPassQuest_Item::GameObjects::B_GetReward));
    engine_.RunFrame();
    EXPECT_EQ(SeasonRow().Point.Value(), 60);
    EXPECT_TRUE(attend->Get<GameObject>(UI_SeasonPassQuest_Item::GameObjects::IMG_Complete)->activeSelf());
    EXPECT_FALSE(attend->Get<GameObject>(UI_SeasonPassQuest_Item::GameObjects::B_GetReward)->activeSelf());
    EXPECT_EQ(attend->Get<engine::ui::Text>(UI_SeasonPassQuest_Item::Texts::T_Progress)->text, "1/1");
}

TEST_F(UI_PassTest, TheCostumeTooltipShowsItsPanelAFrameLaterWhereAskedAndATapAnywhereClosesIt) {
    Data::DbCostume plain = *Data::DbCostume::Get(4);
    plain.Options.clear();
    plain.Values.clear();
    auto* info = UI().ShowPopupUI<UIs::UI_CostumeInfo>();
    const engine::Vector3 where{120, -80, 0};
    info->Set(plain, where, Define::PivotMiddle2);
    GameObject* panel = info->gameObject().GetChild(0);
    // The panel must still be hidden right after Set; it appears during the frames run below, at
    // the asked position and with the asked pivot.
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(info->Get<engine::ui::Text>(UIs::UI_CostumeInfo::Texts::T_Info)->text, Utils::LocalString::Get(216064));
    engine_.RunFrame();
    engine_.RunFrame();
    ASSERT_TRUE(panel->activeSelf());
    EXPECT_FLOAT_EQ(panel->transform().position().x, where.x);
    EXPECT_FLOAT_EQ(panel->transform().position().y, where.y);
    EXPECT_EQ(engine::ui::RectTransform::Of(*panel).pivot(), Define::PivotMiddle2);
    // A touch on the panel itself, as the event system delivers it.
    const engine::Vector2 at = engine::ui::ScreenCentre(*panel);
    // Press and release go through the event system with a frame each, instead of the Click
    // helper, so the touch is resolved by its screen position. Hitting the panel itself must close
    // the popup as well.
    events_.PointerDown(0, at);
    engine_.RunFrame();
    events_.PointerUp(0, at);
    engine_.RunFrame();
    EXPECT_EQ(UI().GetPopupUI<UIs::UI_CostumeInfo>(), nullptr);
}

}  // namespace
