/*
 * Runs the stage-clear card, the failure card, the reward fly-in and the boss banner through
 * simulated time and touches, and checks what they show, when they accept a touch and when they
 * go. One fixture shows clears from a list of rewards; the other installs a recorder in place of
 * the failure card's neighbours. The waits are tied to the clips in the game's templates: checks
 * are placed shortly before and after a clip's event, so a changed clip can need changed waits.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EnumNames.h"
#include "core/Manager.h"
#include "core/Seam.h"
#include "core/UIManager.h"
#include "data/DbCurrency.h"
#include "data/Enums.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/hud/notices/UI_BossStage.h"
#include "ui/hud/notices/UI_RewardEffect.h"
#include "ui/hud/notices/UI_StageClear.h"
#include "ui/hud/notices/UI_StageFailed.h"
#include "ui/notices/ResultsFixture.h"

namespace {

using Data::CurrencyType;
using Data::FieldType;
using UIs::UI_BossStage;
using UIs::UI_RewardEffect;
using UIs::UI_StageClear;
using UIs::UI_StageFailed;
using UIs::UIReward;

Data::DbCurrency Currency(CurrencyType type, const char* sprite) {
    Data::DbCurrency row;
    row.Id = type;
    row.Resource = sprite;
    return row;
}

// A null overlay counts as hidden, so callers need no check of their own.
bool Shows(const UIBases::UI_Scene* overlay) { return overlay && overlay->gameObject().activeInHierarchy(); }

class ResultOverlaysTest : public UIs::test::ResultsFixture {
protected:
    // Uses EXPECT because the ASSERT macros return without a value and cannot stand in a function
    // that returns a reference.
    UI_StageClear& ShowClear(const std::vector<UIReward>& rewards) {
        UI_StageClear* clear = UI().ShowSingleUI<UI_StageClear>();
        EXPECT_NE(clear, nullptr);
        clear->Set(rewards);
        return *clear;
    }

    // Rewards hold the address of these rows, so they are members that live through the whole test
    // body rather than locals.
    Data::DbCurrency dia_ = Currency(CurrencyType::Dia, "Icon_Dia");
    Data::DbCurrency gold_ = Currency(CurrencyType::Gold, "Icon_Gold");
};

struct SlotCase {
    int rewards;
    int shown;
};

TEST_F(ResultOverlaysTest, TheStageClearShowsOneSlotPerRewardUpToItsSlotsAndHidesTheRest) {
    // The template has three slots; a later clear with fewer rewards hides what an earlier one showed.
    for (const SlotCase c : {SlotCase{5, 3}, SlotCase{3, 3}, SlotCase{1, 1}, SlotCase{2, 2}}) {
        // The order of the cases matters, as the overlay is reused: after 5 and 3 fill the three
        // slots, 1 must switch two off and 2 must switch one back on.
        const std::vector<UIReward> rewards(static_cast<std::size_t>(c.rewards), UIReward{&gold_, 7});
        EXPECT_EQ(ShowClear(rewards).ShownSlots(), c.shown) << c.rewards << " rewards";
    }
}

// The amount is bare digits, with neither the commas of the reward log nor the unit letters of the
// reward toast.
TEST_F(ResultOverlaysTest, AStageClearSlotShowsThePlainAmount) {
    UI_StageClear& clear = ShowClear({UIReward{&dia_, 1234567}});
    engine::GameObject* slots = clear.Get<engine::GameObject>(UI_StageClear::Objects::Rewards);
    ASSERT_NE(slots, nullptr);
    auto* amount = slots->GetChild(0)->GetComponent<UIs::UI_StageRewardItem>()->Get<engine::ui::Text>(
        UIs::UI_StageRewardItem::Texts::T_Reward);
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(amount->text, "1234567");
}

// The first tap falls at about 0.5 s and the second at about 1.2 s, so the clip's event has to lie
// between them. The wait after the first tap gives a wrongly accepted touch time to show its
// effect.
TEST_F(ResultOverlaysTest, TheStageClearIgnoresTouchesUntilItsClipAllowsThemThenFadesOutOnce) {
    UI_StageClear& clear = ShowClear({UIReward{&gold_, 10}});
    EXPECT_EQ(clear.gameObject().GetComponent<engine::ui::Canvas>()->sortingOrder(), UI_StageClear::kSortingOrder);
    Advance(0.5f);
    TapBackdrop();
    Advance(0.5f);
    EXPECT_TRUE(Shows(&clear)) << "a touch before the clip's EnableTouchClose is ignored";
    Advance(0.2f);
    ASSERT_TRUE(clear.IsTouchCloseOn());
    TapBackdrop();
    EXPECT_TRUE(clear.IsClosing());
    // The tap only starts the fade; the overlay is hidden when the fade has run, with 0.1 s of
    // slack for frame steps.
    Advance(UIs::ResultOverlay::kFadeSeconds + 0.1f);
    EXPECT_FALSE(Shows(&clear));
    // The alpha is back at 1 for the next showing, which starts with touches off again.
    UI_StageClear& again = ShowClear({UIReward{&gold_, 10}});
    // The same object comes back, so anything the fade or the touch left behind would carry over
    // if showing did not reset it.
    EXPECT_EQ(&again, &clear);
    EXPECT_EQ(again.gameObject().GetComponent<engine::ui::CanvasGroup>()->alpha, 1.0f);
    EXPECT_FALSE(again.IsTouchCloseOn());
    EXPECT_FALSE(again.IsClosing());
}

// Untouched, the card is whole at 1.9 s and must be gone by 2.1 s plus the fade and some slack,
// which puts the end of its clip near 2 s.
TEST_F(ResultOverlaysTest, AStageClearLeftAloneStaysForItsClipThenClosesItself) {
    UI_StageClear& clear = ShowClear({UIReward{&gold_, 10}});
    Advance(1.9f);
    EXPECT_TRUE(Shows(&clear));
    EXPECT_FALSE(clear.IsClosing());
    Advance(0.2f + UIs::ResultOverlay::kFadeSeconds + 0.1f);
    EXPECT_FALSE(Shows(&clear));
}

TEST_F(ResultOverlaysTest, ADiaClearFliesTheDiaInWhenItClosesAndTheFlyInGoesAfterTwoSeconds) {
    // The clear without dia runs first, while no fly-in can be left over from another clear to
    // spoil the null check.
    ShowClear({UIReward{&gold_, 10}});
    Advance(2.5f);
    EXPECT_EQ(UI().GetSceneUI<UI_RewardEffect>(), nullptr) << "no dia, no fly-in";

    ShowClear({UIReward{&dia_, 50}});
    Advance(2.05f);
    UI_RewardEffect* flyIn = UI().GetSceneUI<UI_RewardEffect>();
    ASSERT_NE(flyIn, nullptr);
    EXPECT_EQ(flyIn->Position().z, 0.0f);
    // The fly-in appears at about 2 s. The next two checks, at about 3.85 s and 4.15 s, lie on
    // either side of the end of its two seconds.
    Advance(1.8f);
    EXPECT_NE(UI().GetSceneUI<UI_RewardEffect>(), nullptr);
    Advance(0.3f);
    EXPECT_EQ(UI().GetSceneUI<UI_RewardEffect>(), nullptr);
}

// ShowSceneUI makes a new layer per call, where ShowSingleUI reuses one. The first starts at 0 s
// and the second at 1 s, so at 2.1 s only the second is left and at 3.1 s neither is.
TEST_F(ResultOverlaysTest, EachRewardFlyInIsALayerOfItsOwnAndClosesOnItsOwnTime) {
    UI_RewardEffect* first = UI().ShowSceneUI<UI_RewardEffect>();
    ASSERT_NE(first, nullptr);
    first->Set({0, 0, 0});
    Advance(1.0f);
    UI_RewardEffect* second = UI().ShowSceneUI<UI_RewardEffect>();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    second->Set({0, 0, 0});
    Advance(1.1f);
    EXPECT_EQ(UI().GetSceneUI<UI_RewardEffect>(), second);
    Advance(1.0f);
    EXPECT_EQ(UI().GetSceneUI<UI_RewardEffect>(), nullptr);
}

// Records what the failure card asks of its neighbours.
class FailedNeighbours final : public UI_StageFailed::INeighbours {
public:
    bool IsChangingAbility() const override { return changingAbility; }
    void OpenBottomPopup(UI_StageFailed::Buttons button) override { opened.push_back(button); }

    // Set by a test before it shows the card, to choose the answer the card gets.
    bool changingAbility = false;
    // Kept in order of arrival, so a request made twice would show as two entries.
    std::vector<UI_StageFailed::Buttons> opened;
};

// The order is the one expected of the card's own canvas; the title's is worked out from it.
struct OrderCase {
    FieldType field;
    bool changingAbility;
    int order;
};

class StageFailedTest : public UIs::test::ResultsFixture {
protected:
    UI_StageFailed& ShowFailed(FieldType field) {
        UI_StageFailed* failed = UI().ShowSingleUI<UI_StageFailed>();
        EXPECT_NE(failed, nullptr);
        failed->Set(field);
        return *failed;
    }

    // Declared before the installer, which is handed a reference to it: members are built in this
    // order and destroyed in reverse, so the recorder exists for as long as the installer does.
    FailedNeighbours neighbours_;
    Utils::SeamInstall<UI_StageFailed::INeighbours> install_{UI_StageFailed::Neighbours(), neighbours_};
};

// Order 30 is expected only when no reroll runs and the field is neither Stage nor Promotion.
// RaidDungeon during a reroll therefore gets 10.
TEST_F(StageFailedTest, TheCardLiesAbovePopupsExceptUnderAnAutomaticRerollAndForLadderAndPromotionRuns) {
    for (const OrderCase c :
         {OrderCase{FieldType::Stage, false, 10}, OrderCase{FieldType::Stage, true, 10},
          OrderCase{FieldType::Promotion, false, 10}, OrderCase{FieldType::Pet, false, 30},
          OrderCase{FieldType::RaidDungeon, true, 10}, OrderCase{FieldType::Awakening, false, 30}}) {
        neighbours_.changingAbility = c.changingAbility;
        UI_StageFailed& failed = ShowFailed(c.field);
        const auto* title = failed.Get<engine::ui::Canvas>(UI_StageFailed::Canvases::T_Title);
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(failed.gameObject().GetComponent<engine::ui::Canvas>()->sortingOrder(), c.order)
            << Utils::EnumToString(c.field) << (c.changingAbility ? " while rerolling" : "");
        // The title has a canvas of its own, which must move with the card and keep the same
        // distance above it at both orders.
        EXPECT_EQ(title->sortingOrder(), c.order + UI_StageFailed::kTitleAbove);
    }
}

TEST_F(StageFailedTest, AShortcutClosesTheCardAndEveryPopupThenOpensItsBottomMenuPopup) {
    UI_StageFailed& failed = ShowFailed(FieldType::Pet);
    auto* summon = failed.Get<engine::ui::Image>(UI_StageFailed::Buttons::B_Summon);
    ASSERT_NE(summon, nullptr);
    // Tapped without any wait: a shortcut does not need the clip's permission that the backdrop
    // needs, and the card is gone at once, with no fade to wait for.
    Tap(summon->gameObject());
    EXPECT_FALSE(Shows(&failed));
    EXPECT_EQ(neighbours_.opened, (std::vector{UI_StageFailed::Buttons::B_Summon}));
}

// After the early tap at 0.3 s the test waits longer than a fade, so an accepted touch would
// already have hidden the card. The second tap comes over half a second later and must close it.
TEST_F(StageFailedTest, TheCardTakesATouchOnItsBackdropOnlyAfterItsClipAllowsIt) {
    UI_StageFailed& failed = ShowFailed(FieldType::Pet);
    Advance(0.3f);
    TapBackdrop();
    Advance(UIs::ResultOverlay::kFadeSeconds + 0.1f);
    EXPECT_TRUE(Shows(&failed));
    Advance(0.5f);
    TapBackdrop();
    Advance(UIs::ResultOverlay::kFadeSeconds + 0.1f);
    EXPECT_FALSE(Shows(&failed));
    // Closing by the backdrop is not a shortcut, so no bottom menu popup may be asked for.
    EXPECT_TRUE(neighbours_.opened.empty());
}

struct BannerCase {
    int textId;
    bool promotion;
};

// The kind follows from the text id alone. The banner is still up at 1.4 s and gone at 1.6 s, and
// it closes by itself before the next case shows it again.
TEST_F(ResultOverlaysTest, TheBannerKnowsItsKindAndClosesAtTheEndOfItsClip) {
    for (const BannerCase c :
         {BannerCase{UI_BossStage::kBossText, false}, BannerCase{UI_BossStage::kPromotionText, true}}) {
        UI_BossStage* banner = UI().ShowSingleUI<UI_BossStage>();
        ASSERT_NE(banner, nullptr);
        banner->SetToast(c.textId);
        EXPECT_EQ(banner->IsPromotion(), c.promotion);
        EXPECT_EQ(banner->gameObject().GetComponent<engine::ui::Canvas>()->sortingOrder(), UI_BossStage::kSortingOrder);
        Advance(1.4f);
        EXPECT_TRUE(Shows(banner));
        Advance(0.2f);
        EXPECT_FALSE(Shows(banner)) << c.textId;
    }
}

}  // namespace
