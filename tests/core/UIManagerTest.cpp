/*
 * Exercises the manager that opens, stacks and closes screens, using small popup and scene classes
 * and templates written for each test. Popups form a stack whose drawing orders start at 20;
 * closing the top one gives its order back, and the back key closes the top or asks to quit.
 * Decisions that belong to the game, such as what counts as the quit popup or whether power saving
 * is on, reach the manager through hooks, which the fixture fills with recorders. Tests then
 * compare the stack, the orders and the recorded calls. Scene, single and sub-item screens are
 * checked as kinds that stay off the popup stack.
 */
#include "core/UIManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Define.h"
#include "core/DefineTypes.h"
#include "core/InputManager.h"
#include "core/Poolable.h"
#include "core/ScreenFixture.h"
#include "engine/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"

namespace Managers::Base {
namespace {

using engine::GameObject;

std::vector<std::string> g_closed;  // popups in the order their WhenPopupClosed ran

// A popup whose willingness to close is switched by a flag. Its name goes into g_closed from the
// close callback, so a refused close leaves no entry there.
class UI_TestPopup : public UIBases::UI_Popup {
public:
    bool canClose = true;
    bool NeedRaycast() override { return true; }
    void WhenPopupClosed() override { g_closed.push_back(gameObject().Name()); }
    bool CanClose() override { return canClose; }
};

// A type of its own, because the isQuit hook recognises the quit confirmation by a dynamic cast
// and not by its name.
class UI_Quit : public UI_TestPopup {};

// Opens another popup from its own close, as a result popup opens the next step.
class UI_Chaining : public UI_TestPopup {
public:
    UIBases::UI_Popup* opened = nullptr;
    void WhenPopupClosed() override {
        UI_TestPopup::WhenPopupClosed();
        opened = Managers::Manager::UI()->ShowPopupUI<UI_TestPopup>("UI_PopupC");
    }
};

class UI_TestScene : public UIBases::UI_Scene {
public:
    bool NeedRaycast() override { return false; }
};

class UI_Overlay : public UI_TestScene {};

// Expects a screen that exists and already has a Canvas; neither is checked, so call it on a popup
// that was really shown.
int SortingOrder(const UIBases::UI_Base* screen) {
    return screen->gameObject().GetComponent<engine::ui::Canvas>()->sortingOrder();
}

class UIManagerTest : public test::ScreenFixture {
protected:
    UIManagerTest() {
        // The list is global and outlives a fixture, so names from an earlier test would otherwise
        // remain in it.
        g_closed.clear();
        // A screen can be shown only if a template lies under its path, so all names used by the
        // tests are written first. UI_PowerSaving sits with the popups although it is shown by the
        // timer.
        for (const char* name : {"UI_TestPopup", "UI_PopupA", "UI_PopupB", "UI_PopupC", "UI_Quit", "UI_PowerSaving"}) {
            WriteTemplate(std::string("Prefabs/UI/Popup/") + name);
        }
        WriteTemplate("Prefabs/UI/Scene/UI_TestScene");
        // Marked poolable so that the single UI test can check a cached screen against others
        // drawn from the same pool.
        WriteTemplate("Prefabs/UI/Scene/UI_Overlay", R"("poolable": true)");
        WriteTemplate("Prefabs/UI/SubItem/UI_TestRow");

        CoreTest::ScreenSlots& hooks = screens_;
        hooks.isQuit = [](const UIBases::UI_Popup& popup) { return dynamic_cast<const UI_Quit*>(&popup) != nullptr; };
        hooks.showQuit = [this] {
            ++quitShown_;
            UI().ShowPopupUI<UI_Quit>();
        };
        // The guide's two hooks write to one list, which preserves the order between a popup check
        // and a quest check.
        hooks.guideCheck = [this](UIBases::UI_Popup& popup) { guided_.push_back(popup.gameObject().Name()); };
        hooks.guideCheckCurQuest = [this] { guided_.push_back("current quest"); };
        hooks.onOffFieldUI = [this](bool isOn) { fieldUI_.push_back(isOn); };
    }

    UI_TestPopup* Show(const char* name) { return UI().ShowPopupUI<UI_TestPopup>(name); }

    // Counts the scheduled timers by tag: 1 means armed, 0 means cancelled or finished, and 2
    // would mean that arming again had not replaced the old one.
    int PowerSavingTimers() { return engine_.scheduler().CountTag(Define::KillPowerSavingTimer); }

    int quitShown_ = 0;
    std::vector<std::string> guided_;
    std::vector<bool> fieldUI_;
};

TEST_F(UIManagerTest, ThreePopupsStackFromTwentyAndTheBackKeyClosesThemThenAsksToQuit) {
    UI_TestPopup* a = Show("UI_PopupA");
    UI_TestPopup* b = Show("UI_PopupB");
    UI_TestPopup* c = Show("UI_PopupC");
    ASSERT_TRUE(a && b && c);
    engine_.RunFrame();  // the popups initialise their canvases and keep their orders
    EXPECT_EQ(SortingOrder(a), 20);
    EXPECT_EQ(SortingOrder(b), 21);
    EXPECT_EQ(SortingOrder(c), 22);
    EXPECT_EQ(a->gameObject().parent(), UI().Root());
    EXPECT_EQ(UI().PopupCount(), 3);

    for (int left : {2, 1, 0}) {
        BackKey();
        EXPECT_EQ(UI().PopupCount(), left);
        EXPECT_EQ(quitShown_, 0);
    }
    EXPECT_EQ(g_closed, (std::vector<std::string>{"UI_PopupC", "UI_PopupB", "UI_PopupA"}));
    // Order() is the value the next popup will get, so an empty stack brings it back to 20.
    EXPECT_EQ(UI().Order(), 20);

    // With nothing left to close, the back key goes to the showQuit hook, which puts the
    // confirmation on the stack as a popup.
    BackKey();
    EXPECT_EQ(quitShown_, 1);
    EXPECT_NE(UI().GetPopupUI<UI_Quit>(), nullptr);
    BackKey();  // the quit confirmation closes like any popup
    EXPECT_EQ(UI().PopupCount(), 0);
    EXPECT_EQ(quitShown_, 1);
}

TEST_F(UIManagerTest, AClosedPopupsOrderIsGivenToTheNextAndTheExtraOffsetAddsToIt) {
    Show("UI_PopupA");
    Show("UI_PopupB");
    Show("UI_PopupC");
    ASSERT_TRUE(UI().ClosePopupUI());
    EXPECT_EQ(SortingOrder(Show("UI_PopupC")), 22);

    // The offset applies to one popup's drawing order and not to the counter: the next order is
    // 23, the popup is drawn at 23 + 2 = 25, and the counter moves on to 24.
    UI().SetTmpOrder(2);
    EXPECT_EQ(SortingOrder(Show("UI_TestPopup")), 25);
    EXPECT_EQ(UI().Order(), 24);
}

TEST_F(UIManagerTest, APopupOpenedWhileAnotherClosesTakesTheFreedOrder) {
    Show("UI_PopupA");
    auto* chaining = UI().ShowPopupUI<UI_Chaining>("UI_PopupB");
    ASSERT_NE(chaining, nullptr);
    // The closing popup held order 21 and opens another from its close callback. The new one gets
    // 21 as well, so the order must be released before the callback runs; otherwise it would be
    // drawn at 22.
    ASSERT_TRUE(UI().ClosePopupUI());
    ASSERT_NE(chaining->opened, nullptr);
    EXPECT_EQ(SortingOrder(chaining->opened), 21);
    EXPECT_EQ(UI().Order(), 22);
    EXPECT_EQ(SortingOrder(Show("UI_TestPopup")), 22);
}

TEST_F(UIManagerTest, EachDungeonKindOpensItsEntrancePopupAndPromotionNone) {
    struct Shown {
        std::string popup;
        int field;
        bool forceRefresh;
        bool operator==(const Shown&) const = default;
    };
    std::vector<Shown> shown;
    bool busy = false;
    // The hooks refer to local variables of this test, so changing busy later changes the answer
    // without setting the hook again.
    screens_.isEntranceBusy = [&] { return busy; };
    screens_.showDungeonEntrance = [&](std::string_view popup, Data::FieldType field, bool forceRefresh) {
        shown.push_back({std::string(popup), static_cast<int>(field), forceRefresh});
    };
    // Pairs a field's number with the popup it opens. An empty name means that the hook must not
    // be called, which covers 3, 10 and the out-of-range -1.
    const std::vector<std::pair<int, std::string>> table = {
        {0, "UI_DungeonStage"},          {1, "UI_DungeonStage"}, {2, "UI_DungeonStage"},
        {3, ""},                         {4, "UI_DungeonStage"}, {5, "UI_DungeonLevel"},
        {6, "UI_DungeonLevel"},          {7, "UI_DungeonTrainingGround"},
        {8, "UI_DungeonUnlimitedGround"}, {9, "UI_DungeonRaidGround"},
        {10, ""},                        {-1, ""},
    };
    for (const auto& [field, popup] : table) {
        shown.clear();
        UI().OpenDungeonEntrance(static_cast<Data::FieldType>(field), false);
        if (popup.empty()) {
            EXPECT_TRUE(shown.empty()) << field;
        } else {
            EXPECT_EQ(shown, (std::vector<Shown>{{popup, field, false}})) << field;
        }
    }

    // A summon result or an ability change holds back only a forced refresh.
    busy = true;
    shown.clear();
    UI().OpenDungeonEntrance(static_cast<Data::FieldType>(1), true);
    EXPECT_TRUE(shown.empty());
    UI().OpenDungeonEntrance(static_cast<Data::FieldType>(1), false);
    EXPECT_EQ(shown, (std::vector<Shown>{{"UI_DungeonStage", 1, false}}));
    busy = false;
    UI().OpenDungeonEntrance(static_cast<Data::FieldType>(7), true);
    EXPECT_EQ(shown.back(), (Shown{"UI_DungeonTrainingGround", 7, true}));
}

class UI_RewardLog : public UI_TestScene {};

TEST_F(UIManagerTest, TheRewardLogIsFoundAmongTheSceneUIsAndKept) {
    WriteTemplate("Prefabs/UI/Scene/UI_RewardLog");
    EXPECT_EQ(UI().RewardLog<UI_RewardLog>(), nullptr);
    // Another scene UI is shown first, so the log has to be found by its type and not by being the
    // sole entry.
    UI().ShowSceneUI<UI_TestScene>();
    UI_RewardLog* log = UI().ShowSceneUI<UI_RewardLog>();
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(UI().RewardLog<UI_RewardLog>(), log);
    UI().Clear();  // forgets the scene UIs; the log stays known
    // The scene list was just cleared, so this result can come only from a reference kept by the
    // earlier lookup.
    EXPECT_EQ(UI().RewardLog<UI_RewardLog>(), log);
}

TEST_F(UIManagerTest, APopupIsNamedAfterItsClass) {
    // No name is passed, so the template and the object's name are both taken from the class.
    UI_TestPopup* popup = UI().ShowPopupUI<UI_TestPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->gameObject().Name(), "UI_TestPopup");
    EXPECT_EQ(UI().GetPopupUI<UI_TestPopup>(), popup);
    EXPECT_EQ(UI().GetPopupUI<UI_Quit>(), nullptr);
}

TEST_F(UIManagerTest, AMissingTemplateShowsNothingAndLeavesTheFieldAlone) {
    // Must exist before the failing show, so that the error is recorded. The failed show must also
    // leave the order counter and both recorders untouched.
    engine::LogCapture log;
    EXPECT_EQ(Show("UI_Nowhere"), nullptr);
    EXPECT_EQ(UI().PopupCount(), 0);
    EXPECT_EQ(UI().Order(), 20);
    EXPECT_TRUE(fieldUI_.empty());
    EXPECT_TRUE(guided_.empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "no template for UI/Popup/UI_Nowhere"), 1);
}

TEST_F(UIManagerTest, EveryShowAndCloseIsToldToTheGuideAndTheFieldEffectsFollowTheStack) {
    Show("UI_PopupA");
    Show("UI_PopupB");
    UI().ClosePopupUI();
    UI().ClosePopupUI();
    // A show reports the new popup. Closing B reports A, which is on top again, and closing A
    // leaves no popup, so the current quest is checked instead.
    EXPECT_EQ(guided_, (std::vector<std::string>{"UI_PopupA", "UI_PopupB", "UI_PopupA", "current quest"}));
    // Four stack changes give two calls: the second popup and its closing do not alter whether any
    // popup is open.
    EXPECT_EQ(fieldUI_, (std::vector<bool>{true, false}));
}

TEST_F(UIManagerTest, APopupThatRefusesStaysOpenThoughTheCloseReportsTrue) {
    Show("UI_PopupA");
    UI_TestPopup* busy = Show("UI_PopupB");
    busy->canClose = false;
    // True here means that the request was handled, not that the popup went away. The back key
    // relies on this: a refusing popup must not lead to the quit question.
    EXPECT_TRUE(UI().ClosePopupUI());
    BackKey();
    EXPECT_EQ(UI().PopupCount(), 2);
    EXPECT_EQ(quitShown_, 0);

    UI().CloseAllPopupUI(false);  // ends instead of retrying for ever
    // A stays too, because the refusing B lies above it and the closing works down from the top.
    EXPECT_EQ(UI().PopupCount(), 2);
    busy->canClose = true;
    UI().CloseAllPopupUI(false);
    EXPECT_EQ(UI().PopupCount(), 0);
}

TEST_F(UIManagerTest, WhileClosingIsBlockedOnlyTheQuitConfirmationCloses) {
    Show("UI_PopupA");
    UI().CanClosePopup = false;
    EXPECT_FALSE(UI().ClosePopupUI());
    UI().CloseAllPopupUI(false);
    EXPECT_EQ(UI().PopupCount(), 1);

    BackKey();  // blocked, so the back key asks to quit
    ASSERT_EQ(quitShown_, 1);
    // The confirmation was added on top of the blocked A. It is exempt from the block, so the next
    // back key removes it and A remains, with no close callback run for A.
    EXPECT_EQ(UI().PopupCount(), 2);
    BackKey();
    EXPECT_EQ(UI().PopupCount(), 1);
    EXPECT_EQ(g_closed, std::vector<std::string>{"UI_Quit"});
}

TEST_F(UIManagerTest, ClosingPlaysOneCloseSoundOnlyWhenSomethingIsOpen) {
    StartSound();
    UI().CloseAllPopupUI(true);
    EXPECT_TRUE(PlayingEffects().empty());

    Show("UI_PopupA");
    Show("UI_PopupB");
    // Two popups close in one call and a single sound is expected, so the sound belongs to the
    // call and not to each popup.
    UI().CloseAllPopupUI(true);
    EXPECT_EQ(UI().PopupCount(), 0);
    EXPECT_EQ(PlayingEffects(), std::vector<std::string>{"SFX_UI_Close"});

    // Waits until the first sound has ended, so the one found after the back key must be new.
    Advance(kClipSeconds + 0.1f);
    Show("UI_PopupA");
    BackKey();
    EXPECT_EQ(PlayingEffects(), std::vector<std::string>{"SFX_UI_Close"});
}

TEST_F(UIManagerTest, APopupDestroyedWithoutClosingLeavesTheStack) {
    Show("UI_PopupA");
    UI_TestPopup* b = Show("UI_PopupB");
    GameObject::Destroy(&b->gameObject());
    // Checked without running a frame: destroying the object is enough to take it off the stack
    // and give back its order 21.
    EXPECT_EQ(UI().PopupCount(), 1);
    EXPECT_EQ(UI().Order(), 21);

    // A scene change takes the root and every screen under it.
    GameObject::Destroy(UI().Root());
    engine_.RunFrame();
    EXPECT_EQ(UI().PopupCount(), 0);
    EXPECT_EQ(UI().Order(), 20);
    // The old root is gone, so this show has to make a new one, and numbering starts again at 20.
    EXPECT_EQ(SortingOrder(Show("UI_PopupA")), 20);
    EXPECT_EQ(GameObject::Find(UIManager::kRootName), UI().Root());
}

// A popup's own timer closes that popup, never the one above it.
TEST_F(UIManagerTest, APopupClosedByItselfLeavesTheOthersOpen) {
    UI_TestPopup* a = Show("UI_PopupA");
    UI_TestPopup* b = Show("UI_PopupB");
    UI_TestPopup* c = Show("UI_PopupC");
    ASSERT_TRUE(a && b && c);
    EXPECT_TRUE(UI().ClosePopupUI(*b));
    engine_.RunFrame();
    EXPECT_EQ(g_closed, std::vector<std::string>{"UI_PopupB"});
    EXPECT_EQ(UI().PopupCount(), 2);
    // A and C are both of this type, and the one opened earlier is returned.
    EXPECT_EQ(UI().GetPopupUI<UI_TestPopup>(), a);
    EXPECT_EQ(UI().Order(), 22);
    // Closed once: a second close finds nothing.
    EXPECT_FALSE(UI().ClosePopupUI(*b));

    // A popup that refuses, or any while closing is blocked, stays.
    c->canClose = false;
    // Both popups refuse and stay, but the results differ: for C, on top of the stack, the close
    // reports true like the plain one, while for A, below it, it reports false.
    EXPECT_TRUE(UI().ClosePopupUI(*c));
    a->canClose = false;
    EXPECT_FALSE(UI().ClosePopupUI(*a));
    a->canClose = true;
    UI().CanClosePopup = false;
    EXPECT_FALSE(UI().ClosePopupUI(*a));
    UI().CanClosePopup = true;
    EXPECT_EQ(UI().PopupCount(), 2);

    EXPECT_TRUE(UI().ClosePopupUI(*a));
    EXPECT_EQ(UI().PopupCount(), 1);
    EXPECT_EQ(g_closed, (std::vector<std::string>{"UI_PopupB", "UI_PopupA"}));
}

TEST_F(UIManagerTest, EveryPopupShowAndCloseRearmsThePowerSavingTimer) {
    bool autoPowerSaving = true;
    std::vector<GameObject*> shown;
    screens_.isAutoPowerSaving = [&] { return autoPowerSaving; };
    screens_.attachPowerSaving = [&](GameObject& screen) { shown.push_back(&screen); };
    // Raises the cap on a frame's time step, so that hundreds of seconds can pass without a long
    // run of small frames.
    engine_.time().maximumDeltaTime = 100;

    Show("UI_PopupA");
    EXPECT_EQ(PowerSavingTimers(), 1);
    Advance(200);
    UI().ClosePopupUI();  // starts the 300 s again
    EXPECT_EQ(PowerSavingTimers(), 1);
    // Now 400 s after the show but 200 s after the close. A timer left over from the show would
    // have fired at 300 s.
    Advance(200);
    EXPECT_TRUE(shown.empty());
    Advance(99.9f);  // just short of 300 s since the close
    EXPECT_TRUE(shown.empty());
    Advance(0.2f);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->Name(), "UI_PowerSaving");
    EXPECT_EQ(shown[0]->parent(), UI().Root());
    EXPECT_TRUE(shown[0]->activeSelf());
    EXPECT_EQ(shown[0]->GetComponent<engine::ui::Canvas>()->sortingOrder(), UIManager::kPowerSavingOrder);
    EXPECT_EQ(UI().PopupCount(), 0);  // not on the stack

    // Switched off: the timer ends at once when armed, or shows nothing when it runs out.
    autoPowerSaving = false;
    UI().SetPowerSavingTimer(false);
    EXPECT_EQ(PowerSavingTimers(), 0);
    autoPowerSaving = true;
    UI().SetPowerSavingTimer(false);
    autoPowerSaving = false;
    // The timer was armed while the setting was on and expires after it was switched off, so the
    // setting has to be read again at expiry.
    Advance(301);
    EXPECT_EQ(shown.size(), 1u);

    autoPowerSaving = true;
    UI().SetPowerSavingTimer(false);
    // Passing true cancels the timer just armed, while false arms it.
    UI().SetPowerSavingTimer(true);
    EXPECT_EQ(PowerSavingTimers(), 0);
}

TEST_F(UIManagerTest, SceneUIsDrawAtOrderZeroBesideTheStack) {
    UI_TestScene* scene = UI().ShowSceneUI<UI_TestScene>();
    ASSERT_NE(scene, nullptr);
    // A deliberately wrong order set before the first frame, so the 0 read afterwards must come
    // from the screen's own initialisation.
    scene->gameObject().AddComponent<engine::ui::Canvas>()->SetSortingOrder(7);
    engine_.RunFrame();
    EXPECT_EQ(SortingOrder(scene), 0);
    EXPECT_EQ(UI().PopupCount(), 0);
    EXPECT_EQ(UI().GetSceneUI<UI_TestScene>(), scene);

    UI().CloseSceneUI(scene);
    engine_.RunFrame();
    EXPECT_EQ(UI().GetSceneUI<UI_TestScene>(), nullptr);
    EXPECT_EQ(CountNamed("UI_TestScene"), 0);
}

TEST_F(UIManagerTest, ASingleUIIsMadeOnceAndShownAgainWithoutTakingItsPoolsOtherObjects) {
    UI_Overlay* first = UI().ShowSingleUI<UI_Overlay>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(UI().ShowSingleUI<UI_Overlay>(), first);
    // Closing merely deactivates the single UI. The manager keeps the object, which is why the
    // next show returns the same pointer.
    UI().CloseSingleUI(first);
    EXPECT_FALSE(first->gameObject().activeSelf());
    EXPECT_EQ(UI().ShowSingleUI<UI_Overlay>(), first);
    EXPECT_TRUE(first->gameObject().activeSelf());
    UI().CloseSingleUI(first);
    EXPECT_EQ(UI().ShowSingleUI<UI_Overlay>(), first);

    // The same template from its pool, while the single UI is shown: never the cached object.
    UI_Overlay* other = UI().ShowSceneUI<UI_Overlay>();
    UI_Overlay* third = UI().ShowSceneUI<UI_Overlay>();
    ASSERT_TRUE(other && third);
    EXPECT_NE(other, first);
    EXPECT_NE(third, first);
    EXPECT_NE(third, other);
}

TEST_F(UIManagerTest, TheCanvasDrawsWithTheUICameraAtTheReferenceResolution) {
    // Created under the expected name before the root is asked for, so that the manager can find
    // it when it sets up a canvas.
    auto* camera = GameObject::Create(UIManager::kCameraName)->AddComponent<engine::Camera>();
    UI().Root();
    for (bool raycast : {true, false}) {
        GameObject* screen = GameObject::Create("Screen");
        UI().SetCanvas(*screen, raycast, true);
        const auto* canvas = screen->GetComponent<engine::ui::Canvas>();
        EXPECT_EQ(canvas->renderMode, engine::ui::RenderMode::ScreenSpaceCamera);
        EXPECT_EQ(canvas->worldCamera.Get(), camera);
        EXPECT_TRUE(canvas->overrideSorting);
        // A raycaster is present exactly when it was asked for; the two passes of the loop cover
        // both answers.
        EXPECT_EQ(screen->GetComponent<engine::ui::GraphicRaycaster>() != nullptr, raycast);
        const auto* scaler = screen->GetComponent<engine::ui::CanvasScaler>();
        EXPECT_EQ(scaler->uiScaleMode, engine::ui::ScaleMode::ScaleWithScreenSize);
        EXPECT_EQ(scaler->referenceResolution, (engine::Vector2{1000, 2165}));
        EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, Define::GetCanvasRatio(1000, 1000));
    }
}

TEST_F(UIManagerTest, TheSafeAreaMovesOnlyTheChildrenNamedForIt) {
    engine::Screen::SetSize(1000, 2000);
    engine::Screen::SetSafeArea({0, 100, 1000, 1700});
    GameObject* screen = GameObject::Create("Screen");
    auto rectOf = [&](const char* name) -> engine::ui::RectTransform& {
        auto& rect = engine::ui::RectTransform::Of(*GameObject::Create(name, screen));
        // The side anchors, 0.1 and 0.9, must survive, while the vertical ones, 0.3 and 0.6,
        // differ from every expected result, so a moved child is easy to tell.
        rect.SetAnchors({0.1f, 0.3f}, {0.9f, 0.6f});
        return rect;
    };
    auto& safe = rectOf("SafeArea");
    auto& top = rectOf("TopUnsafeArea");
    auto& bottom = rectOf("BottomUnsafeArea");
    auto& other = rectOf("Other");
    UI().SetCanvas(*screen, false, false);
    // The safe area starts at 100 of 2000, which is 0.05, and ends at 100 + 1700 = 1800, which is
    // 0.9. The top area takes 0.9 to 1 and the bottom one 0 to 0.05.
    EXPECT_EQ(safe.anchorMin(), (engine::Vector2{0.1f, 0.05f}));
    EXPECT_EQ(safe.anchorMax(), (engine::Vector2{0.9f, 0.9f}));
    EXPECT_EQ(top.anchorMin(), (engine::Vector2{0.1f, 0.9f}));
    EXPECT_EQ(top.anchorMax(), (engine::Vector2{0.9f, 1}));
    EXPECT_EQ(bottom.anchorMin(), (engine::Vector2{0.1f, 0}));
    EXPECT_EQ(bottom.anchorMax(), (engine::Vector2{0.9f, 0.05f}));
    EXPECT_EQ(other.anchorMin(), (engine::Vector2{0.1f, 0.3f}));

    // Without a SafeArea child nothing moves, not even the unsafe areas.
    GameObject* plain = GameObject::Create("Plain");
    auto& lone = engine::ui::RectTransform::Of(*GameObject::Create("TopUnsafeArea", plain));
    lone.SetAnchors({0.2f, 0.2f}, {0.4f, 0.4f});
    UI().SetCanvas(*plain, false, false);
    EXPECT_EQ(lone.anchorMin(), (engine::Vector2{0.2f, 0.2f}));
    EXPECT_EQ(lone.anchorMax(), (engine::Vector2{0.4f, 0.4f}));
}

TEST_F(UIManagerTest, ASubItemGoesUnderItsParentAtScaleOne) {
    GameObject* parent = GameObject::Create("List");
    // A parent scale other than one shows that the row's local scale is set to one and not
    // adjusted to cancel the parent's.
    parent->transform().localScale = {2, 2, 1};
    UI_TestScene* row = UI().MakeSubItem<UI_TestScene>(parent, "UI_TestRow");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->gameObject().parent(), parent);
    EXPECT_EQ(row->transform().localScale, Define::One);
    EXPECT_EQ(UI().GetSceneUI<UI_TestScene>(), nullptr);  // not a scene UI
}

}  // namespace
}  // namespace Managers::Base
