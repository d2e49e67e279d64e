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
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "platform/backend/ServiceBackend.h"
#include "platform/json/Value.h"
#include "rules/CurrencyController.h"
#include "rules/LevelController.h"
#include "rules/SettingController.h"
#include "services/ServerLists.h"
#include "ui/hud/main/UI_MainLeft.h"
#include "ui/world/guild/GuildBackend.h"
#include "ui/world/guild/UI_Guild.h"
#include "ui/world/guild/UI_GuildCreate.h"
#include "ui/world/guild/UI_GuildEdit.h"
#include "ui/world/guild/UI_GuildInfo.h"
#include "ui/world/guild/UI_GuildMain_Guild.h"
#include "ui/world/guild/UI_GuildMain_NoGuild.h"
#include "ui/world/guild/UI_GuildMemberInfo_Item.h"
#include "ui/world/guild/UI_GuildPopup.h"
#include "ui/world/guild/UI_Guild_Item.h"
#include "userdata/UserInfo.h"

namespace {

using Data::CurrencyType;
using Pages = UIs::UI_Guild::Pages;
using UIs::UI_Guild;
using UIs::UI_GuildPopup;

platform::BigInteger Dia() { return Controller::CurrencyController::I().GetMoneyModel(CurrencyType::Dia).Value(); }

// Helpers that hand back a reference throw std::logic_error when a step fails, because gtest's
// ASSERT_ macros work only in functions returning void. The void helpers use ASSERT_, which on
// failure returns from the helper alone, not from the test that called it.
class GuildScreensTest : public AppTest::FieldFixture {
protected:
    // The guild button opens at its stage; the popup from it once its first page shows.
    UI_Guild& OpenFromHud() {
        // The goal is read from the lock table rather than written as a number, so the helper
        // follows the data when the guild's stage moves. The two frames let the HUD take in the
        // new stage before its button is tapped.
        Controller::LevelController::Data().MaxStage.SetValue(Data::DbLock::Get(Data::LockType::Guild)->Goal);
        RunFrames(2);
        auto* left = Managers::Manager::UI()->GetSceneUI<UIs::UI_MainLeft>();
        if (!left) throw std::logic_error("the HUD has no left column");
        Tap(*left->gameObject().FindInChildren("UI_MainGuild"));
        auto* popup = Managers::Manager::UI()->GetPopupUI<UI_Guild>();
        if (!popup) throw std::logic_error("the guild button opened nothing");
        // Being shown is not yet being ready: the callers read pages and rows as soon as this
        // returns, so the wait for the first page belongs here.
        if (!RunUntil([popup] { return popup->IsReady(); }, 10)) throw std::logic_error("no first page");
        return *popup;
    }
    // T must be the component sitting on that page's own object, since the result of GetComponent
    // is dereferenced without a check. The page need not be the active one; the tests also fetch
    // pages before asserting that they show.
    template <class T>
    static T& PageOf(UI_Guild& popup, Pages page) {
        return *popup.Page(page)->GetComponent<T>();
    }
    // Confirms the guild question on top.
    void Confirm() {
        // Expects the popup to be open already and does not wait for it. Confirm(int) is the
        // variant that waits and compares the text.
        auto* question = Managers::Manager::UI()->GetPopupUI<UI_GuildPopup>();
        if (!question) throw std::logic_error("no guild question");
        Tap(*question->Get<engine::GameObject>(UI_GuildPopup::Objects::B_Yes));
        // Callers read the saved guild, the balance and the active page right after this returns,
        // so these frames are all the time the confirmed request gets to finish.
        RunFrames(3);
    }
    // Another player of the service, with a guild that takes members at once.
    void OtherPlayersGuild(const std::string& name) {
        // A second backend over the same core is another client of the same service. Its guild
        // therefore turns up in the list the running game reads, while the game goes on as its own
        // player.
        platform::backend::ServiceBackend other(*core_);
        ASSERT_TRUE(other.CustomSignUp("otherplayer00001", "other-credential-0123").ok());
        ASSERT_TRUE(other.CustomLogin("otherplayer00001", "other-credential-0123").ok());
        platform::json::Value metadata = platform::json::Value::EmptyObject();
        metadata.Add("description", platform::json::Value::String("Come in"));
        metadata.Add("flagColor", platform::json::Value::Number("6"));
        metadata.Add("flagSymbol", platform::json::Value::Number("2"));
        metadata.Add("level", platform::json::Value::String("1"));
        // The 10 is the member limit; the list row shows it later as "1 / 10", the founder being
        // the one member.
        ASSERT_TRUE(other.Social().CreateGuild(name, 10, metadata).ok());
        // With this rule on, a join takes effect without the master's consent, so the joining test
        // sees two members straight after confirming.
        ASSERT_TRUE(other.Social().SetGuildJoinRule(true).ok());
    }
    // The player founds a guild on the service and reads it back, as the creation page does.
    void FoundGuild(const std::string& name) {
        // Both flags are set through references from the callbacks, so they have to stay alive
        // until the requests have answered. Each callback stores the result and not merely the
        // fact of an answer: a refused request leaves its flag false and the wait below fails.
        bool made = false;
        bool read = false;
        engine_->scheduler().Start(UIs::GuildBackend().Call(&UIs::IGuildBackend::CreateGuild, name,
                                                            std::string("Brave and few"), 3, 8, true,
                                                            [&made](bool ok) { made = ok; }));
        ASSERT_TRUE(RunUntil([&made] { return made; }, 10));
        // The read starts only after the creation has succeeded, since before that the service has
        // no guild of this player to give back.
        engine_->scheduler().Start(
            UIs::GuildBackend().Call(&UIs::IGuildBackend::GetMyGuildInfo, [&read](bool ok) { read = ok; }));
        ASSERT_TRUE(RunUntil([&read] { return read; }, 10));
    }
    // Confirms the guild question or notice on top, once it shows that text.
    void Confirm(int text) {
        UIs::UI_GuildPopup* popup = nullptr;
        // The lambda stores the popup it finds in the outer pointer, so the wait ends with popup
        // set. Any guild popup ends it; the text is compared once afterwards, and a different text
        // is reported while the popup is still confirmed.
        ASSERT_TRUE(RunUntil([&popup] { return (popup = Managers::Manager::UI()->GetPopupUI<UIs::UI_GuildPopup>()); }, 10));
        EXPECT_EQ(popup->Get<engine::ui::Text>(UIs::UI_GuildPopup::Texts::T_Message)->text,
                  Utils::LocalString::Get(text));
        Confirm();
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
        // A point close to the screen's corner lies outside the popup's panel, so the touch goes
        // to the background behind it.
        TapAt({8, 8});
        RunFrames(2);
        EXPECT_EQ(Managers::Manager::UI()->GetPopupUI<UI_Guild>(), nullptr) << "the background closes it";
    });
}

// Goes through the creation page as a player would: flag, name, description, confirmation. It then
// tries a second guild, to show that the price depends on the service's answer and not on the tap.
TEST_F(GuildScreensTest, FoundingAGuildPaysItsCostOnceTheServiceMadeItWithTheChosenFlag) {
    AtField([&] {
        // The spy has to exist before the guild is made, because it is asked afterwards how many
        // forced saves there were.
        AppTest::SaveSpy saves;
        // This is exactly the price: 10000 before and 0 after founding. Any wrong charge, or a
        // double one, would show in the balance.
        Controller::CurrencyController::I().GetMoneyModel(CurrencyType::Dia).SetValue(platform::BigInteger(10000));
        UI_Guild& popup = OpenFromHud();
        Tap(*PageOf<UIs::UI_GuildMain_NoGuild>(popup, Pages::UI_GuildMain_NoGuild)
                 .Get<engine::GameObject>(UIs::UI_GuildMain_NoGuild::Objects::B_Creation));
        auto& create = PageOf<UIs::UI_GuildCreate>(popup, Pages::UI_GuildCreate);
        ASSERT_TRUE(popup.Page(Pages::UI_GuildCreate)->activeSelf());
        Tap(*create.Get<engine::GameObject>(UIs::UI_GuildCreate::Objects::B_IconChange));
        auto& editor = PageOf<UIs::UI_GuildEdit>(popup, Pages::UI_GuildEdit);
        // The buttons count from 1 and the saved values from 0, so B_Color2 is stored as flagColor
        // 1 and B_Type8 as flagSymbol 7.
        Tap(*editor.Get<engine::GameObject>(UIs::UI_GuildEdit::Objects::B_Color2));
        Tap(*editor.Get<engine::GameObject>(UIs::UI_GuildEdit::Objects::B_Type8));
        RunFrames(5);
        // IDLE_GUILD_EDIT_SCREENSHOT names a file to keep the editor's frame in.
        AppTest::DrawFrame(*engine_, std::getenv("IDLE_GUILD_EDIT_SCREENSHOT"));
        // Leaving the editor must carry the chosen flag back to the creation page; the saved guild
        // is checked for it below.
        Tap(*editor.Get<engine::GameObject>(UIs::UI_GuildEdit::Objects::B_Return));
        create.Get<engine::ui::InputField>(UIs::UI_GuildCreate::InputFields::InputField_GName)->SetText("Knights");
        create.Get<engine::ui::InputField>(UIs::UI_GuildCreate::InputFields::InputField_GExplain)->SetText("We ride");
        RunFrames(5);
        // IDLE_GUILD_CREATE_SCREENSHOT names a file to keep the creation page's frame in.
        AppTest::DrawFrame(*engine_, std::getenv("IDLE_GUILD_CREATE_SCREENSHOT"));
        AppTest::ExpectInsideScreen(&popup.gameObject(), {"B_Return", "B_IconChange", "InputField_GName",
                                                          "InputField_GExplain", "AutoJoin", "ApprovalJoin",
                                                          "B_Creation"});
        Tap(create.Get<engine::ui::Image>(UIs::UI_GuildCreate::Images::B_Creation)->gameObject());
        Confirm();
        const auto& guild = Data::UserInfo::saved.guild;
        // Both the guild and its name can be absent, and both are dereferenced in the next lines,
        // so the test stops here if either is missing.
        ASSERT_TRUE(guild && guild->guildName);
        EXPECT_EQ(*guild->guildName, "Knights");
        EXPECT_EQ(guild->description, "We ride");
        EXPECT_EQ(guild->flagColor, 1);
        EXPECT_EQ(guild->flagSymbol, 7);
        EXPECT_TRUE(guild->_immediateRegistration);
        EXPECT_EQ(Dia(), platform::BigInteger(0));
        // Founding forces one save of its own kind, so that the payment and the guild are stored
        // together with the player's data.
        EXPECT_EQ(saves.Count(FORCESAVE::CREATE_GUILD), 1);
        EXPECT_TRUE(popup.Page(Pages::UI_GuildMain_Guild)->activeSelf());

        // A second guild is refused by the service and costs nothing.
        Controller::CurrencyController::I().GetMoneyModel(CurrencyType::Dia).SetValue(platform::BigInteger(10000));
        // Opens the creation page directly, since the popup now shows the guild's main page and no
        // longer the list with its creation button.
        popup.InitCreateGuild();
        create.Get<engine::ui::InputField>(UIs::UI_GuildCreate::InputFields::InputField_GName)->SetText("Riders");
        Tap(create.Get<engine::ui::Image>(UIs::UI_GuildCreate::Images::B_Creation)->gameObject());
        Confirm();
        // The service refuses a player who already has a guild. A price taken before the answer
        // would leave 0 here; the full 10000 shows that it is taken on success only.
        EXPECT_EQ(Dia(), platform::BigInteger(10000));
        EXPECT_EQ(*Data::UserInfo::saved.guild->guildName, "Knights");
        // The spy counts from the start of the test, so 1 is still the founding of "Knights" and
        // the refused attempt added nothing.
        EXPECT_EQ(saves.Count(FORCESAVE::CREATE_GUILD), 1);
    });
}

TEST_F(GuildScreensTest, JoiningAListedGuildShowsTheMainPageOfThatGuildAndItsMembers) {
    AtField([&] {
        // The guild has to exist before the popup opens, because the rows are looked up as soon as
        // the first page is ready.
        OtherPlayersGuild("Wanderers");
        UI_Guild& popup = OpenFromHud();
        auto rows = PageOf<UIs::UI_GuildMain_NoGuild>(popup, Pages::UI_GuildMain_NoGuild)
                        .ListParent()
                        ->GetComponentsInChildren<UIs::UI_Guild_Item>();
        // The service holds no other guild, so there is exactly one row. This has to stop the test
        // when it fails, as rows[0] is read next.
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0]->Get<engine::ui::Text>(UIs::UI_Guild_Item::Texts::T_GCount)->text, "1 / 10")
            << "out of the limit the guild was made with";
        RunFrames(5);
        // IDLE_GUILD_LIST_SCREENSHOT names a file to keep the list's frame in.
        AppTest::DrawFrame(*engine_, std::getenv("IDLE_GUILD_LIST_SCREENSHOT"));
        AppTest::ExpectInsideScreen(&popup.gameObject(), {"B_Close", "B_Recommend", "B_Creation", "B_Join", "T_GName"});
        Tap(*rows[0]->Get<engine::GameObject>(UIs::UI_Guild_Item::Objects::B_Join));
        Confirm();
        const auto& guild = Data::UserInfo::saved.guild;
        ASSERT_TRUE(guild && guild->guildName);
        EXPECT_EQ(*guild->guildName, "Wanderers");
        // The founder and the player who just joined.
        EXPECT_EQ(guild->memberCount, 2);
        ASSERT_TRUE(popup.Page(Pages::UI_GuildMain_Guild)->activeSelf());

        // Its information page lists the members now, not from the next login on.
        auto* main = popup.Page(Pages::UI_GuildMain_Guild)->GetComponent<UIs::UI_GuildMain_Guild>();
        Tap(*main->Get<engine::GameObject>(UIs::UI_GuildMain_Guild::Objects::B_Info));
        RunFrames(2);
        auto* info = popup.Page(Pages::UI_GuildInfo)->GetComponent<UIs::UI_GuildInfo>();
        ASSERT_TRUE(info->gameObject().activeSelf());
        // The same pair of numbers is written without spaces here, unlike "1 / 10" in the list
        // row.
        EXPECT_EQ(info->Get<engine::ui::Text>(UIs::UI_GuildInfo::Texts::T_MemberCount)->text, "2/10");
        engine::GameObject* parent = info->Get<engine::GameObject>(UIs::UI_GuildInfo::Objects::G_GuildMemberList)
                                         ->FindChild(UIs::UI_GuildInfo::kMemberParent);
        std::vector<std::string> names;
        for (std::size_t i = 0; i < parent->childCount(); ++i) {
            engine::GameObject* row = parent->GetChild(i);
            // Inactive rows are not on screen and would add names that the player does not see.
            if (!row->activeSelf()) continue;
            names.push_back(row->GetComponent<UIs::UI_GuildMemberInfo_Item>()
                                ->Get<engine::ui::Text>(UIs::UI_GuildMemberInfo_Item::Texts::T_Name)
                                ->text);
        }
        // The count above says two members but only one row is active: it belongs to the player,
        // who is not the master.
        EXPECT_EQ(names, std::vector<std::string>{Controller::SettingController::Nickname})
            << "the master is not among the rows";
    });
}

}  // namespace

TEST_F(GuildScreensTest, AFounderReachesTheInformationPageFromTheMainPageAndDissolvesTheGuild) {
    AtField([&] {
        // Founding through the service before the popup opens makes the guild's main page its
        // first page, so the test needs neither Dia nor the creation page.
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
        // Pages replace one another within the popup; the one left must be hidden, not just
        // covered.
        EXPECT_FALSE(mainPage->activeSelf());
        EXPECT_EQ(info->Get<engine::ui::Text>(UIs::UI_GuildInfo::Texts::T_MemberCount)->text, "1/10");
        // Dissolving is the master's action, so there is no point in going on if the page does not
        // take the founder for one.
        ASSERT_TRUE(info->GuildMaster());
        // IDLE_GUILD_MAIN_SCREENSHOT and IDLE_GUILD_INFO_SCREENSHOT name files to keep the frames in.
        AppTest::DrawFrame(*engine_, std::getenv("IDLE_GUILD_INFO_SCREENSHOT"));

        Tap(*info->Get<engine::GameObject>(UIs::UI_GuildInfo::Objects::B_GuildDissolution));
        // Two popups of the same type follow each other: the question starts the request and the
        // notice tells that it is done. The text passed each time tells them apart.
        Confirm(UIs::UI_GuildInfo::kDissolveQuestion);
        Confirm(UIs::UI_GuildInfo::kDissolvedNotice);
        ASSERT_TRUE(RunUntil([&popup] { return popup.Page(Pages::UI_GuildMain_NoGuild)->activeSelf(); }, 10));
        EXPECT_FALSE(info->gameObject().activeSelf());
        const auto& guild = Data::UserInfo::saved.guild;
        // No guild at all and a guild without a name both count as having none; the name is looked
        // at only when a guild is set.
        EXPECT_TRUE(!guild || !guild->guildName);
    });
}
