// The guild popup's page choice and the guild confirmation popup.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/world/GuildFixture.h"
#include "ui/world/guild/GuildPages.h"
#include "ui/world/guild/UI_GuildBusiness.h"
#include "ui/world/guild/UI_GuildInfo.h"
#include "ui/world/guild/UI_GuildMain_Guild.h"
#include "ui/world/guild/UI_Guild.h"
#include "ui/world/guild/UI_GuildEdit.h"
#include "ui/world/guild/UI_GuildPopup.h"

namespace WidgetTest {
namespace {

using Pages = UIs::UI_Guild::Pages;
using UIs::UI_Guild;
using UIs::UI_GuildPopup;

// Stand-ins for the pages the popup only hands callbacks to.
class MainPage final : public engine::Component, public UIs::IGuildMainPage {};
class BusinessPage final : public engine::Component, public UIs::IGuildBusinessPage {};
// Counts the redraws the popup asks for, as this is the one call the popup makes into the
// information page itself.
class InfoPage final : public engine::Component, public UIs::IGuildInfoPage {
public:
    void SetFlag() override { ++flagDraws; }
    int flagDraws = 0;
};

// Shown reports pages in this order and the tests compare whole vectors, so an expected pair must
// follow it, as in UI_GuildInfo before UI_GuildEdit. A page left out here would go unnoticed when
// it shows.
constexpr Pages kAllPages[] = {Pages::UI_GuildMain_NoGuild, Pages::UI_GuildMain_Guild, Pages::UI_GuildJoin,
                               Pages::UI_GuildInfo,         Pages::UI_GuildCreate,     Pages::UI_GuildBusiness,
                               Pages::UI_GuildEdit};

class GuildShellTest : public GuildFixture {
protected:
    // Replaces the real page class on the named child of the popup, which has to exist. The real
    // component goes first, so the child does not carry two pages for the same role.
    template <class Fake, class Page>
    static Fake* StandIn(engine::GameObject& popup, const char* name) {
        engine::GameObject* page = popup.FindInChildren(name);
        if (Page* real = page->GetComponent<Page>()) engine::GameObject::Destroy(real);
        return page->AddComponent<Fake>();
    }

    // The popup from the HUD, with stand-ins in place of the pages it only hands callbacks to,
    // once its first page shows.
    UI_Guild& Open() {
        UI_Guild* popup = UI().ShowPopupUI<UI_Guild>();
        engine::GameObject& go = popup->gameObject();
        main_ = StandIn<MainPage, UIs::UI_GuildMain_Guild>(go, "UI_GuildMain_Guild");
        business_ = StandIn<BusinessPage, UIs::UI_GuildBusiness>(go, "UI_GuildBusiness");
        info_ = StandIn<InfoPage, UIs::UI_GuildInfo>(go, "UI_GuildInfo");
        engine_.RunFrame();
        engine_.RunFrame();
        return *popup;
    }
    // The pages shown now, in page order.
    static std::vector<Pages> Shown(UI_Guild& popup) {
        std::vector<Pages> shown;
        for (Pages page : kAllPages) {
            if (popup.Page(page)->activeSelf()) shown.push_back(page);
        }
        return shown;
    }
    static std::string Message(UI_GuildPopup& popup) {
        return popup.Get<engine::ui::Text>(UI_GuildPopup::Texts::T_Message)->text;
    }
    static bool IsShown(UI_GuildPopup& popup, UI_GuildPopup::Objects button) {
        return popup.Get<engine::GameObject>(button)->activeSelf();
    }

    // Set by Open and null before it. The components belong to the popup's page objects, so these
    // pointers are good for as long as that popup lives.
    MainPage* main_ = nullptr;
    BusinessPage* business_ = nullptr;
    InfoPage* info_ = nullptr;
};

// A guild exists for the popup when the record has a non-empty name. A record with no name or with
// "" counts as no guild, and a single letter is enough to show the member's page.
TEST_F(GuildShellTest, TheSavedGuildNamePicksTheFirstPageOnceTheListIsFetched) {
    struct FirstPageCase {
        const char* name;
        std::optional<std::string> guildName;
        bool record;
        Pages first;
    };
    const std::vector<FirstPageCase> cases{
        {"no record", std::nullopt, false, Pages::UI_GuildMain_NoGuild},
        {"a record without a name", std::nullopt, true, Pages::UI_GuildMain_NoGuild},
        {"an empty name", "", true, Pages::UI_GuildMain_NoGuild},
        {"a name", "K", true, Pages::UI_GuildMain_Guild},
    };
    for (const FirstPageCase& c : cases) {
        Data::UserInfo::saved.guild.reset();
        if (c.record) {
            Data::UserInfo::saved.guild.emplace();
            Data::UserInfo::saved.guild->guildName = c.guildName;
        }
        UI_Guild* popup = UI().ShowPopupUI<UI_Guild>();
        engine_.RunFrame();
        // Readiness takes two frames: the list is fetched in the first, and the page is chosen in
        // the second.
        EXPECT_FALSE(popup->IsReady()) << c.name << ": not in the frame of the fetch";
        engine_.RunFrame();
        EXPECT_TRUE(popup->IsReady()) << c.name;
        EXPECT_EQ(Shown(*popup), std::vector{c.first}) << c.name;
        UI().ClosePopupUI();
        engine_.RunFrame();
    }
    // Four popups were opened, one per case, and each fetched the list once.
    EXPECT_EQ(requests_.listFetches, 4);
}

TEST_F(GuildShellTest, ShownAgainItPicksTheFirstPageAgainWithoutANewFetch) {
    UI_Guild& popup = Open();
    // Leaves the first page on purpose, so that the showing below has to make a fresh choice and
    // cannot pass by keeping what was there.
    popup.InitCreateGuild();
    Data::UserInfo::saved.guild = Guild("Knights");
    popup.gameObject().SetActive(false);
    popup.gameObject().SetActive(true);
    // No frame runs after the activation, so the page has to be picked within SetActive itself.
    EXPECT_EQ(Shown(popup), std::vector{Pages::UI_GuildMain_Guild});
    EXPECT_EQ(requests_.listFetches, 1);
}

// The steps form one walk, each starting on the page where the previous one ended, so their order
// matters. The information page is entered from both business and main because its return must
// lead back to whichever opened it. The join page is in kAllPages but in no expected list, so
// showing it at any step would fail.
TEST_F(GuildShellTest, EachPageLeadsWhereItsCallbacksSayAndTheJoinPageNeverShows) {
    Data::UserInfo::saved.guild = Guild("Knights");
    UI_Guild& popup = Open();
    struct Step {
        const char* name;
        std::function<void()> press;
        std::vector<Pages> shown;
    };
    const std::vector<Step> steps{
        {"main: business", [&] { main_->business(); }, {Pages::UI_GuildBusiness}},
        {"business: info", [&] { business_->info(); }, {Pages::UI_GuildInfo}},
        {"info from business: return", [&] { info_->closedCallback(); }, {Pages::UI_GuildBusiness}},
        {"business: return", [&] { business_->closed(); }, {Pages::UI_GuildMain_Guild}},
        {"main: info", [&] { main_->info(); }, {Pages::UI_GuildInfo}},
        {"info from main: return", [&] { info_->closedCallback(); }, {Pages::UI_GuildMain_Guild}},
        {"main: info again", [&] { main_->info(); }, {Pages::UI_GuildInfo}},
        {"info: flag", [&] { info_->flagEditCallback(); }, {Pages::UI_GuildInfo, Pages::UI_GuildEdit}},
        {"editor: return", [&] { popup.Page(Pages::UI_GuildEdit)->GetComponent<UIs::UI_GuildEdit>()->OnClosed(); },
         {Pages::UI_GuildInfo}},
        {"info: left the guild",
         [&] {
             // An empty record replaces the guild before the callback runs, since the popup picks
             // the page from the saved name and must now land on the list.
             Data::UserInfo::saved.guild = Data::GuildItem{};
             info_->withdrawCallback();
         },
         {Pages::UI_GuildMain_NoGuild}},
    };
    for (const Step& step : steps) {
        step.press();
        engine_.RunFrame();
        EXPECT_EQ(Shown(popup), step.shown) << step.name;
    }
    // Counted over the whole walk, so the other visits to the information page must not ask for a
    // redraw.
    EXPECT_EQ(info_->flagDraws, 1) << "the information page draws the saved flag once the editor closed";
    EXPECT_EQ(requests_.listFetches, 1);
}

// Both forms are covered: a question with yes and no, and a notice with a single enter button. The
// background closes either one without running the action.
TEST_F(GuildShellTest, TheConfirmationAsksOrTellsAndOnlyConfirmingRunsTheAction) {
    struct AnswerCase {
        const char* name;
        bool popTypeOk;
        UI_GuildPopup::Objects press;
        int runs;
    };
    const std::vector<AnswerCase> cases{
        {"question: yes", false, UI_GuildPopup::Objects::B_Yes, 1},
        {"question: no", false, UI_GuildPopup::Objects::B_No, 0},
        {"question: background", false, UI_GuildPopup::Objects::IMG_Dimmed, 0},
        {"notice: enter", true, UI_GuildPopup::Objects::B_Enter, 1},
        {"notice: background", true, UI_GuildPopup::Objects::IMG_Dimmed, 0},
    };
    for (const AnswerCase& c : cases) {
        int runs = 0;
        // Starts at -1, a value PopupCount does not give for an open or closed popup, so an action
        // that did not run cannot look like one that ran with no popup open.
        int openWhenRun = -1;
        UI_GuildPopup* popup = UIs::ShowGuildPopup(210476, c.popTypeOk, [&] {
            ++runs;
            // Taken inside the action, where 0 shows that the confirmation was already gone. An
            // action may therefore open a popup of its own without the closing one taking it
            // along.
            openWhenRun = UI().PopupCount();
        });
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(Message(*popup), "Join this guild?") << c.name;
        EXPECT_EQ(IsShown(*popup, UI_GuildPopup::Objects::B_Enter), c.popTypeOk) << c.name;
        EXPECT_EQ(IsShown(*popup, UI_GuildPopup::Objects::B_Yes), !c.popTypeOk) << c.name;
        EXPECT_EQ(IsShown(*popup, UI_GuildPopup::Objects::B_No), !c.popTypeOk) << c.name;
        engine_.RunFrame();
        Click(popup->Get<engine::GameObject>(c.press));
        engine_.RunFrame();
        EXPECT_EQ(UI().PopupCount(), 0) << c.name;
        EXPECT_EQ(runs, c.runs) << c.name;
        if (c.runs) {
            EXPECT_EQ(openWhenRun, 0) << c.name << ": closed before the action runs";
        }
    }
    // Without an action the confirmation only closes.
    UI_GuildPopup* notice = UIs::ShowGuildPopup(210476, true);
    engine_.RunFrame();
    Click(notice->Get<engine::GameObject>(UI_GuildPopup::Objects::B_Enter));
    EXPECT_EQ(UI().PopupCount(), 0);
}

}  // namespace
}  // namespace WidgetTest
