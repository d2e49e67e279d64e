// The guild popup in the running game, against the embedded backend service.
#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

#include "DrawnFrame.h"
#include "FieldFixture.h"
#include "core/Manager.h"
#include "core/UIManager.h"
#include "data/DbLock.h"
#include "engine/GameObject.h"
#include "rules/LevelController.h"
#include "ui/hud/main/UI_MainLeft.h"
#include "ui/world/guild/UI_Guild.h"

namespace {

using Pages = UIs::UI_Guild::Pages;
using UIs::UI_Guild;

class GuildScreensTest : public AppTest::FieldFixture {
protected:
    // The guild button opens at its stage; the popup from it once its first page shows.
    UI_Guild& OpenFromHud() {
        Controller::LevelController::Data().MaxStage.SetValue(Data::DbLock::Get(Data::LockType::Guild)->Goal);
        RunFrames(2);
        auto* left = Managers::Manager::UI()->GetSceneUI<UIs::UI_MainLeft>();
        if (!left) throw std::logic_error("the HUD has no left column");
        Tap(*left->gameObject().FindInChildren("UI_MainGuild"));
        auto* popup = Managers::Manager::UI()->GetPopupUI<UI_Guild>();
        if (!popup) throw std::logic_error("the guild button opened nothing");
        if (!RunUntil([popup] { return popup->IsReady(); }, 10)) throw std::logic_error("no first page");
        return *popup;
    }
};

TEST_F(GuildScreensTest, TheGuildButtonOpensThePopupOnTheListForAPlayerWithoutAGuild) {
    AtField([&] {
        UI_Guild& popup = OpenFromHud();
        EXPECT_TRUE(popup.Page(Pages::UI_GuildMain_NoGuild)->activeSelf());
        EXPECT_FALSE(popup.Page(Pages::UI_GuildMain_Guild)->activeSelf());
        RunFrames(5);
        // Drawn over the field; IDLE_GUILD_SCREENSHOT names a file to keep the frame in.
        AppTest::DrawFrame(*engine_, std::getenv("IDLE_GUILD_SCREENSHOT"));
        TapAt({8, 8});
        RunFrames(2);
        EXPECT_EQ(Managers::Manager::UI()->GetPopupUI<UI_Guild>(), nullptr) << "the background closes it";
    });
}

}  // namespace
