// The guild popup in the running game, against the embedded backend service.
#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

#include "DrawnFrame.h"
#include "FieldFixture.h"
#include "core/LocalString.h"
#include "core/Manager.h"
#include "core/UIManager.h"
#include "data/DbLock.h"
#include "engine/GameObject.h"
#include "rules/LevelController.h"
#include "ui/hud/main/UI_MainLeft.h"
#include "engine/ui/Text.h"
#include "ui/world/guild/GuildBackend.h"
#include "ui/world/guild/UI_Guild.h"
#include "ui/world/guild/UI_GuildInfo.h"
#include "ui/world/guild/UI_GuildMain_Guild.h"
#include "ui/world/guild/UI_GuildPopup.h"
#include "userdata/UserInfo.h"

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
    // The player founds a guild on the service and reads it back, as the creation page does.
    void FoundGuild(const std::string& name) {
        bool made = false;
        bool read = false;
        engine_->scheduler().Start(UIs::GuildBackend().Call(&UIs::IGuildBackend::CreateGuild, name,
                                                            std::string("Brave and few"), 3, 8, true,
                                                            [&made](bool ok) { made = ok; }));
        ASSERT_TRUE(RunUntil([&made] { return made; }, 10));
        engine_->scheduler().Start(
            UIs::GuildBackend().Call(&UIs::IGuildBackend::GetMyGuildInfo, [&read](bool ok) { read = ok; }));
        ASSERT_TRUE(RunUntil([&read] { return read; }, 10));
    }
    // Confirms the guild question or notice on top, once it shows that text.
    void Confirm(int text) {
        UIs::UI_GuildPopup* popup = nullptr;
        ASSERT_TRUE(RunUntil([&popup] { return (popup = Managers::Manager::UI()->GetPopupUI<UIs::UI_GuildPopup>()); }, 10));
        EXPECT_EQ(popup->Get<engine::ui::Text>(UIs::UI_GuildPopup::Texts::T_Message)->text,
                  Utils::LocalString::Get(text));
        Tap(*popup->Get<engine::GameObject>(UIs::UI_GuildPopup::Objects::B_Yes));
        RunFrames(3);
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

TEST_F(GuildScreensTest, AFounderReachesTheInformationPageFromTheMainPageAndDissolvesTheGuild) {
    AtField([&] {
        FoundGuild("Knights");
        UI_Guild& popup = OpenFromHud();
        engine::GameObject* mainPage = popup.Page(Pages::UI_GuildMain_Guild);
        ASSERT_TRUE(mainPage->activeSelf());
        auto* main = mainPage->GetComponent<UIs::UI_GuildMain_Guild>();
        EXPECT_EQ(main->Get<engine::ui::Text>(UIs::UI_GuildMain_Guild::Texts::T_GuildName)->text, "Knights");
        EXPECT_EQ(main->Get<engine::ui::Text>(UIs::UI_GuildMain_Guild::Texts::T_GLevel)->text, "Lv.1");
        AppTest::DrawFrame(*engine_, std::getenv("IDLE_GUILD_MAIN_SCREENSHOT"));

        // At guild level 1 the research shop is open; it leads to the information page.
        Tap(*main->Get<engine::GameObject>(UIs::UI_GuildMain_Guild::Objects::B_ResearchShopBG));
        RunFrames(2);
        auto* info = popup.Page(Pages::UI_GuildInfo)->GetComponent<UIs::UI_GuildInfo>();
        ASSERT_TRUE(info->gameObject().activeSelf());
        EXPECT_FALSE(mainPage->activeSelf());
        EXPECT_EQ(info->Get<engine::ui::Text>(UIs::UI_GuildInfo::Texts::T_MemberCount)->text, "1/10");
        ASSERT_TRUE(info->GuildMaster());
        // IDLE_GUILD_MAIN_SCREENSHOT and IDLE_GUILD_INFO_SCREENSHOT name files to keep the frames in.
        AppTest::DrawFrame(*engine_, std::getenv("IDLE_GUILD_INFO_SCREENSHOT"));

        Tap(*info->Get<engine::GameObject>(UIs::UI_GuildInfo::Objects::B_GuildDissolution));
        Confirm(UIs::UI_GuildInfo::kDissolveQuestion);
        Confirm(UIs::UI_GuildInfo::kDissolvedNotice);
        ASSERT_TRUE(RunUntil([&popup] { return popup.Page(Pages::UI_GuildMain_NoGuild)->activeSelf(); }, 10));
        EXPECT_FALSE(info->gameObject().activeSelf());
        const auto& guild = Data::UserInfo::saved.guild;
        EXPECT_TRUE(!guild || !guild->guildName);
    });
}
