/*
 * Drives the input manager with back-key presses and simulated touches, and checks which popup,
 * quit request or mouse events follow. The fixture brings up the hub with a quit counter in place,
 * and Touch gathers the events of one press and release.
 */
#include "core/InputManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/ScreenFixture.h"

namespace Managers::Base {
namespace {

using Utils::MouseEvent;
using Events = std::vector<MouseEvent>;

class InputManagerTest : public test::ScreenFixture {
protected:
    InputManagerTest() {
        WriteTemplate("Prefabs/UI/Popup/UI_Plain");
        screens_.showQuit = [this] { ++quitShown_; };
        Manager::Init();
        input_ = Manager::Input();
        engine_.RunFrame();
    }

    // Presses the screen, holds for the seconds, releases; the events raised meanwhile.
    Events Touch(float seconds) {
        Events raised;
        input_->MouseAction.AddListener([&](MouseEvent e) { raised.push_back(e); });
        events_.PointerDown(engine::ui::EventSystem::kMousePointer, {500, 500});
        engine_.RunFrame();
        events_.PointerUp(engine::ui::EventSystem::kMousePointer, {500, 500});
        // The seconds pass in this step, after the release was reported, so its length decides
        // whether the touch counts as quick.
        engine_.Step(seconds);
        // Comes before the return because the listener writes into the local list, which is gone
        // afterwards.
        input_->Clear();
        return raised;
    }

    class UI_Plain : public UIBases::UI_Popup {
        bool NeedRaycast() override { return true; }
        void WhenPopupClosed() override {}
    };

    InputManager* input_ = nullptr;
    int quitShown_ = 0;
};

TEST_F(InputManagerTest, TheBackKeyClosesTheTopPopupOrAsksToQuitUnlessItIsBlocked) {
    UI().ShowPopupUI<UI_Plain>();
    input_->blockBackKey = true;
    BackKey();
    EXPECT_EQ(UI().PopupCount(), 1);
    EXPECT_EQ(quitShown_, 0);

    input_->blockBackKey = false;
    BackKey();
    EXPECT_EQ(UI().PopupCount(), 0);
    EXPECT_EQ(quitShown_, 0);
    BackKey();
    EXPECT_EQ(quitShown_, 1);
}

TEST_F(InputManagerTest, AQuickTouchOfTheScreenIsAlsoAClick) {
    // The limit for a click lies between 0.19 and 0.21 seconds, and the click is raised before the
    // pointer-up.
    EXPECT_EQ(Touch(0.19f), (Events{MouseEvent::PointerDown, MouseEvent::Press, MouseEvent::Click, MouseEvent::PointerUp}));
    EXPECT_EQ(Touch(0.21f), (Events{MouseEvent::PointerDown, MouseEvent::Press, MouseEvent::PointerUp}));
}

TEST_F(InputManagerTest, TouchesOverTheUIAreNotTheScreens) {
    // The button covers the point 500, 500 that Touch presses.
    Square("Button", TouchCanvas(), {450, 450});
    EXPECT_TRUE(Touch(0.1f).empty());
}

}  // namespace
}  // namespace Managers::Base
