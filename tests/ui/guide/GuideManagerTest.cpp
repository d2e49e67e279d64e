/*
 * Tests how the guide manager opens, places, reopens and closes the step that belongs to the
 * current guide quest. The fixture puts one recording step under effect 5 and a target on the HUD;
 * tests change the quest, the popups or the target and then read what the step recorded and where
 * its overlay ended up. Opening happens at once but placement comes after a short delay, so tests
 * about position must advance time first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "GuideFixture.h"
#include "core/ScreenFixture.h"
#include "core/UIManager.h"
#include "core/UI_Popup.h"
#include "data/DbGuideQuest.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "rules/QuestController.h"
#include "ui/hud/guide/GuideManager.h"
#include "ui/hud/guide/UI_Guide.h"
#include "userdata/DbUserMainQuest.h"
#include "userdata/UserDataTest.h"

namespace {

using engine::GameObject;
using engine::ui::RectTransform;
using Managers::Game::GuideManager;
using UIs::GuideHandPositionType;
using UIs::UI_Guide;

// A step of the test's own: it points at the HUD control "B_Target" (own canvas, hand above
// and right) and notes every screen it is handed.
class UI_Guide_Test final : public UI_Guide {
public:
    // Counts the call even when the target is missing; in that case no placement is requested and
    // the hand stays hidden.
    void Open() override {
        ++opened;
        // The first flag mirrors the hand and the second gives the overlay its own canvas, which
        // also parents it to the target instead of beside it.
        if (GameObject* target = GameObject::Find("B_Target")) Set(RectTransform::Of(*target), true, true, kHand);
    }
    // A null popup is recorded as "none", so the list keeps one entry for each call.
    void Next(UIBases::UI_Base* popup) override { seen.push_back(popup ? popup->gameObject().Name() : "none"); }

    static constexpr GuideHandPositionType kHand = GuideHandPositionType::X78Y59;
    int opened = 0;
    std::vector<std::string> seen;
};

class TestPopup final : public UIBases::UI_Popup {
public:
    bool NeedRaycast() override { return true; }
    void WhenPopupClosed() override {}
};

// The hub with a guide manager whose only step is the test's, under guide effect 5; quest
// 10001 names it, 10002 names step 6 (none registered), 10003 no step.
class GuideManagerTest : public GuideTest::GuideFixture {
protected:
    // Effects 5, 6 and -1 cover a registered step, an unregistered one and no step at all; only 5
    // gets a step here.
    GuideManagerTest()
        : GuideFixture({Quest(10001, 5), Quest(10002, 6), Quest(10003, -1)},
                       [](GuideManager& guide) { guide.Register<UI_Guide_Test>(5); }) {
        // A popup of the test's own.
        WriteTemplate("Prefabs/UI/Popup/TestPopup");
        hud_ = TouchCanvas();
        // The target has to exist before a test opens the guide, since Open looks it up by name.
        target_ = Square("B_Target", hud_, {300, 400});
    }

    using GuideFixture::Quest;
    // Declaring this overload would hide the base's two-argument Quest, which the constructor
    // uses; the using declaration above keeps both visible.
    static Data::DbUserMainQuest& Quest() { return Controller::QuestController::Data(); }
    // Null when no step is open, and also if the open one were of another type.
    static UI_Guide_Test* Step() { return dynamic_cast<UI_Guide_Test*>(Guide().CurGuide()); }
    static GameObject& Part(UI_Guide& guide, UI_Guide::GameObjects part) { return *guide.Get<GameObject>(part); }

    GameObject* hud_ = nullptr;
    GameObject* target_ = nullptr;
};

TEST_F(GuideManagerTest, OnlyAnUnclaimableGuideQuestWithARegisteredStepOpensOne) {
    struct Case {
        std::int32_t questId;
        bool onGuide;
        std::int32_t doCount;
        bool opens;
    } cases[] = {
        {10001, true, 0, true},    // step 5 is registered
        {10001, true, 3, false},   // claimable: the player claims it from the banner
        {10002, true, 0, false},   // step 6 is not built
        {10003, true, 0, false},   // no step
        {10001, false, 0, false},  // a main quest, not a guide quest
    };
    // The cases share one hub, so each starts from what the last one left. The second case
    // therefore also proves that the step opened by the first is closed once DoCount reaches the
    // goal of 3.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.questId);
        Quest().IsOnGuide.SetValue(c.onGuide);
        Quest().DoCount.SetValue(c.doCount);
        Quest().QuestId.SetValue(c.questId);
        // Called after all three values are set, so that the result reflects the whole case and
        // not a half-changed quest.
        Guide().CheckCurQuest();
        EXPECT_EQ(Step() != nullptr, c.opens);
        EXPECT_EQ(UI().GetSceneUI<UI_Guide>() != nullptr, c.opens) << "a closed step leaves no overlay";
    }
}

TEST_F(GuideManagerTest, TheOpenedStepPointsAtItsControlAfterTheDelay) {
    Guide().Init();
    UI_Guide_Test* step = Step();
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->opened, 1);
    EXPECT_FALSE(Part(*step, UI_Guide::GameObjects::IMG_Hand).activeSelf()) << "hidden until placed";
    // Still hidden at 0.1 s and shown by 0.2 s, so the placement delay lies between the two.
    Advance(0.1f);
    EXPECT_FALSE(Part(*step, UI_Guide::GameObjects::IMG_Hand).activeSelf());
    Advance(0.1f);
    GameObject& hand = Part(*step, UI_Guide::GameObjects::IMG_Hand);
    EXPECT_TRUE(hand.activeSelf());
    EXPECT_EQ(step->gameObject().parent(), target_);
    EXPECT_EQ(step->gameObject().GetComponent<engine::ui::Canvas>()->sortingOrder(), UI_Guide::kOrderOverHud);
    const engine::Vector2 frame = RectTransform::Of(Part(*step, UI_Guide::GameObjects::IMG_Indicator)).sizeDelta();
    EXPECT_FLOAT_EQ(frame.x, 120);
    EXPECT_FLOAT_EQ(frame.y, 120);
    const engine::Vector3 middle = Part(*step, UI_Guide::GameObjects::IMG_Indicator).transform().localPosition;
    // The hand is measured from the middle of the indicator: X78Y59 means 78 to the right and 59
    // up.
    EXPECT_FLOAT_EQ(hand.transform().localPosition.x - middle.x, 78);
    EXPECT_FLOAT_EQ(hand.transform().localPosition.y - middle.y, 59);
    EXPECT_FLOAT_EQ(hand.transform().localScale.x, -1) << "the step asked for a mirrored hand";
}

// A grid's rows pivot on their top left corner; a HUD button on its middle.
TEST_F(GuideManagerTest, TheFrameLiesOnTheTargetsMiddleWhateverItsPivotOrACanvasUpdateMadeOfTheOverlay) {
    // The middle, the top left corner and the bottom right corner.
    for (const engine::Vector2 pivot : {engine::Vector2{0.5f, 0.5f}, {0, 1}, {1, 0}}) {
        SCOPED_TRACE(testing::Message() << "pivot " << pivot.x << ", " << pivot.y);
        RectTransform::Of(*target_).SetPivot(pivot);
        Guide().CheckCurQuest();
        // Fetched anew in each round, because a check may replace the step and leave an older
        // pointer dangling.
        UI_Guide_Test* step = Step();
        ASSERT_NE(step, nullptr);
        // What a canvas update does to the rect of a canvas that stands alone.
        RectTransform& overlay = RectTransform::Of(step->gameObject());
        // Spoils the overlay's rect while the placement is still pending, so the placement itself
        // must set the anchors and size again for the frame to land correctly.
        overlay.SetAnchors({0, 0}, {0, 0});
        overlay.SetSizeDelta({1000, 1000});
        Advance(0.2f);
        const auto frame = RectTransform::Of(Part(*step, UI_Guide::GameObjects::IMG_Indicator)).GetWorldCorners();
        const auto target = RectTransform::Of(*target_).GetWorldCorners();
        // Corners 0 and 2 are opposite each other, so their average is the middle whatever the
        // pivot.
        const engine::Vector2 middle{(target[0].x + target[2].x) / 2, (target[0].y + target[2].y) / 2};
        EXPECT_NEAR((frame[0].x + frame[2].x) / 2, middle.x, 0.01f);
        EXPECT_NEAR((frame[0].y + frame[2].y) / 2, middle.y, 0.01f);
        // The hand keeps its offset from the middle, not from a corner.
        const engine::Vector3 hand = Part(*step, UI_Guide::GameObjects::IMG_Hand).transform().localPosition;
        const engine::Vector3 centre = Part(*step, UI_Guide::GameObjects::IMG_Indicator).transform().localPosition;
        EXPECT_FLOAT_EQ(hand.x - centre.x, 78);
        EXPECT_FLOAT_EQ(hand.y - centre.y, 59);
    }
}

TEST_F(GuideManagerTest, WithAPopupOpenTheOwnCanvasPointerDrawsAbovePopups) {
    // The popup is opened before Init so that it is already up when the step is placed; with none
    // open the order would be kOrderOverHud.
    UI().ShowPopupUI<TestPopup>();
    Guide().Init();
    Advance(0.2f);
    ASSERT_NE(Step(), nullptr);
    EXPECT_EQ(Step()->gameObject().GetComponent<engine::ui::Canvas>()->sortingOrder(), UI_Guide::kOrderOverPopups);
}

TEST_F(GuideManagerTest, ACanvasLessPlacementMovesBesideTheTargetOnTop) {
    Guide().Init();
    // Added after the target, so the overlay only passes the last-index check if it moves past
    // this one too.
    GameObject* sibling = Square("B_Other", hud_, {0, 0});
    UI_Guide_Test* step = Step();
    // Follows the placement that Open already requested with a canvas. Both run within the 0.2 s,
    // and the later one must leave the overlay with no Canvas.
    step->Set(RectTransform::Of(*target_), false, false, GuideHandPositionType::X0Y68);
    Advance(0.2f);
    EXPECT_EQ(step->gameObject().parent(), hud_);
    EXPECT_EQ(step->gameObject().GetSiblingIndex(), static_cast<int>(hud_->childCount()) - 1);
    EXPECT_GT(step->gameObject().GetSiblingIndex(), sibling->GetSiblingIndex()) << "drawn above the target's siblings";
    EXPECT_EQ(step->gameObject().GetComponent<engine::ui::Canvas>(), nullptr);
}

TEST_F(GuideManagerTest, TwoPlacementsWithinTheDelayBothRunAndTheLastStays) {
    Guide().Init();
    GameObject* second = Square("B_Second", hud_, {600, 600});
    UI_Guide_Test* step = Step();
    Advance(0.1f);
    step->Set(RectTransform::Of(*second), false, true, GuideHandPositionType::X0Y68);
    // 0.16 s after Init but only 0.06 s after the second request: the first placement is done and
    // the second still waits. The next 0.15 s brings the second to 0.21 s, past its delay.
    Advance(0.06f);
    EXPECT_EQ(step->gameObject().parent(), target_) << "the first placement ran";
    Advance(0.15f);
    EXPECT_EQ(step->gameObject().parent(), second);
}

TEST_F(GuideManagerTest, APlacementOverATargetDestroyedMeanwhileDoesNothing) {
    Guide().Init();
    // Destroyed while the placement is pending. The step itself stays open, and only its hand is
    // never shown.
    GameObject::Destroy(target_);
    Advance(0.2f);
    ASSERT_NE(Step(), nullptr);
    EXPECT_FALSE(Part(*Step(), UI_Guide::GameObjects::IMG_Hand).activeSelf());
}

TEST_F(GuideManagerTest, PopupsReachTheOpenStepAndClosingTheLastReopensItFromTheHud) {
    Guide().Init();
    UI().ShowPopupUI<TestPopup>("TestPopup");
    UI().ShowPopupUI<TestPopup>("TestPopup");
    ASSERT_NE(Step(), nullptr);
    EXPECT_EQ(Step()->seen, (std::vector<std::string>{"TestPopup", "TestPopup"}));
    // One popup remains, and the step is handed that one again, which makes the third entry.
    UI().ClosePopupUI();
    EXPECT_EQ(Step()->seen.size(), 3u) << "the new top popup";
    UI_Guide_Test* before = Step();
    // Closing the last popup replaces the step, so the old pointer is only compared by address and
    // not read.
    UI().ClosePopupUI();
    ASSERT_NE(Step(), nullptr);
    EXPECT_NE(Step(), before) << "a fresh step opens from its start";
    EXPECT_EQ(Step()->opened, 1);
}

TEST_F(GuideManagerTest, TheQuestMovingOnClosesTheStepAndOpensTheNextOnesStep) {
    Guide().Init();
    ASSERT_NE(Step(), nullptr);
    // Setting the id is enough to close the step; no CheckCurQuest call is needed.
    Quest().QuestId.SetValue(10003);
    EXPECT_EQ(Step(), nullptr);
    EXPECT_EQ(UI().GetSceneUI<UI_Guide>(), nullptr);
    Quest().QuestId.SetValue(10001);
    EXPECT_NE(Step(), nullptr);
}

TEST_F(GuideManagerTest, AStepWhoseOverlayWasDestroyedCountsAsNone) {
    Guide().Init();
    GameObject::Destroy(&Step()->gameObject());
    // Read straight after Destroy with no frame run in between, so the manager must notice a
    // destroyed overlay at once.
    EXPECT_EQ(Guide().CurGuide(), nullptr);
    UI().ShowPopupUI<TestPopup>("TestPopup");
    Guide().CheckCurQuest();
    EXPECT_NE(Step(), nullptr);
}

TEST_F(GuideManagerTest, AStepGoneWithItsPopupOpensAgainAtTheNextScreenButOneThatClosedItselfWaits) {
    Guide().Init();
    // As when the popup that held the pointer closes.
    GameObject::Destroy(&Step()->gameObject());
    UI().ShowPopupUI<TestPopup>("TestPopup");
    ASSERT_NE(Step(), nullptr) << "opened again from its start";
    EXPECT_EQ(Step()->opened, 1);
    // Unlike the destroyed overlay above, a step that closed itself is not brought back by the
    // next popup.
    Step()->Close();
    UI().ShowPopupUI<TestPopup>("TestPopup");
    EXPECT_EQ(Step(), nullptr) << "back only once every popup is closed";
    // Two popups are open by now; with both gone the HUD is on top and the step opens again.
    UI().CloseAllPopupUI(false);
    EXPECT_NE(Step(), nullptr);
}

// Needs no hub, since registering only touches the manager. A second step under a taken id throws
// instead of replacing the first.
TEST(GuideManagerRegisterTest, AnEffectIdTakesOneStep) {
    GuideManager guide;
    guide.Register<UI_Guide_Test>(5);
    EXPECT_THROW(guide.Register<UI_Guide_Test>(5), std::logic_error);
}

}  // namespace
