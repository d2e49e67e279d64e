// The pass popup in the running game: the HUD's buttons open it on their category, and a pass
// tier can be looked at but not bought while there is no payment service.
#include <gtest/gtest.h>

#include <cstdlib>

#include "DrawnFrame.h"
#include "FieldFixture.h"
#include "core/Manager.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "rules/CurrencyController.h"
#include "ui/hud/main/HudScreens.h"
#include "ui/hud/main/UI_MainRight.h"
#include "ui/shop/pass/UI_Pass.h"

namespace {

using Data::CurrencyType;
using Data::PassType;
using engine::GameObject;
using UIs::UI_Pass;

// Holds the two steps the tests share: opening the popup by the taps a player makes, and tapping
// one of its images. Both run two frames afterwards, so the checks that follow read a popup that
// has had time to update.
class PassPopupTest : public AppTest::FieldFixture {
protected:
    // Gives null while no pass popup is open, which the event button test uses to see that it has
    // closed.
    static UI_Pass* Shown() { return Managers::Manager::UI()->GetPopupUI<UI_Pass>(); }

    // The right column's sub-menu, then its pass button.
    UI_Pass& OpenFromMenu() {
        auto& right = *Managers::Manager::UI()->GetSceneUI<UIs::UI_MainRight>();
        // The sub-menu is tapped before the pass button because that button is part of it.
        Tap(right.Get<engine::ui::Button>(UIs::UI_MainRight::Buttons::B_SubMenu)->gameObject());
        Tap(right.Get<engine::ui::Button>(UIs::UI_MainRight::Buttons::B_Pass)->gameObject());
        RunFrames(2);
        return *Shown();
    }
    void TapImage(UI_Pass& popup, UI_Pass::Images member) {
        Tap(popup.Get<engine::ui::Image>(member)->gameObject());
        RunFrames(2);
    }
};

TEST_F(PassPopupTest, ThePassButtonOpensTheLevelPassOnTheFirstTierAndTheTabsSwitchPasses) {
    AtField([this] {
        UI_Pass& popup = OpenFromMenu();
        ASSERT_TRUE(popup.IsSetUp());
        EXPECT_EQ(popup.ShownPass(), PassType::LevelPass);
        EXPECT_EQ(popup.ShownTier(), CurrencyType::LevelPass1);
        EXPECT_TRUE(popup.Get<GameObject>(UI_Pass::GameObjects::BasicPassTabs)->activeSelf());
        EXPECT_GT(popup.BasicPasses().RawDataList().size(), 0u);

        TapImage(popup, UI_Pass::Images::B_Pass3);
        EXPECT_EQ(popup.ShownTier(), CurrencyType::LevelPass3);
        // Changing the pass also resets the tier: the popup stood on tier 3 of the level pass, and
        // the stage pass opens on its own tier 1.
        TapImage(popup, UI_Pass::Images::B_StagePass);
        EXPECT_EQ(popup.ShownTier(), CurrencyType::StagePass1);
        TapImage(popup, UI_Pass::Images::B_SoulPass);
        EXPECT_EQ(popup.ShownPass(), PassType::SoulPass);
        // The tier tabs go with the basic passes, so they disappear once the soul pass is shown.
        EXPECT_FALSE(popup.Get<GameObject>(UI_Pass::GameObjects::BasicPassTabs)->activeSelf());
        // No season runs on the test's day: its tab stays hidden.
        EXPECT_FALSE(popup.Get<engine::ui::Image>(UI_Pass::Images::B_SeasonPass)->gameObject().activeSelf());
    });
}

TEST_F(PassPopupTest, ATierCannotBeBoughtWithoutAPaymentServiceAndStaysLocked) {
    AtField([this] {
        UI_Pass& popup = OpenFromMenu();
        // The capture begins once the popup is open, so the count below covers the purchase
        // attempt and not what was logged while opening.
        engine::LogCapture log;
        Tap(*popup.Get<GameObject>(UI_Pass::GameObjects::B_Buy));
        RunFrames(2);
        EXPECT_FALSE(Controller::CurrencyController::I().Have(CurrencyType::LevelPass1));
        EXPECT_EQ(log.Count(engine::LogLevel::Warning, "is unavailable: this build has no payment service"), 1);
        // A refused purchase must leave the tier on offer: the buy button stays and the purchased
        // mark does not appear.
        EXPECT_TRUE(popup.Get<GameObject>(UI_Pass::GameObjects::B_Buy)->activeSelf());
        EXPECT_FALSE(popup.Get<GameObject>(UI_Pass::GameObjects::IMG_Purchased)->activeSelf());
    });
}

TEST_F(PassPopupTest, TheEventButtonsOpenTheSoulPassAndWithoutASeasonTheLevelPass) {
    AtField([this] {
        // Asks for the popup through the HUD's screen interface instead of tapping a button.
        UIs::HudScreens().Call(&UIs::IHudScreens::Open, "UI_MainEvents", UIs::HudPopup::UI_SoulPass);
        RunFrames(2);
        ASSERT_NE(Shown(), nullptr);
        EXPECT_EQ(Shown()->ShownPass(), PassType::SoulPass);
        // The soul pass is closed before the next request, so the checks after it cannot read the
        // popup this request left behind.
        Managers::Manager::UI()->ClosePopupUI();
        RunFrames(2);
        EXPECT_EQ(Shown(), nullptr);

        UIs::HudScreens().Call(&UIs::IHudScreens::Open, "UI_MainEvents", UIs::HudPopup::UI_SeasonPass);
        RunFrames(2);
        ASSERT_NE(Shown(), nullptr);
        EXPECT_EQ(Shown()->ShownPass(), PassType::LevelPass);
    });
}

// The popup drawn over the field: its controls lie inside the screen. IDLE_PASS_SCREENSHOT names a
// file to keep the frame in.
TEST_F(PassPopupTest, ThePopupDrawsInsideTheScreen) {
    AtField([this] {
        UI_Pass& popup = OpenFromMenu();
        // Gives the popup half a second at sixty frames per second before its layout is drawn and
        // measured.
        RunFrames(30);
        // getenv gives null when the variable is unset; DrawFrame is called either way.
        AppTest::DrawFrame(*engine_, std::getenv("IDLE_PASS_SCREENSHOT"));
        AppTest::ExpectInsideScreen(&popup.gameObject(),
                                    {"B_LevelPass", "B_SoulPass", "B_Buy", "B_Pass1", "B_Pass5", "B_BasicGetAll",
                                     "T_BasicGauge", "BasicPassView", "B_Normal", "B_Premium"});
    });
}

}  // namespace
