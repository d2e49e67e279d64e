/*
 * Tests the guild information page from the saved guild record and the shared member list to its
 * buttons, popups and callbacks. A test stores a guild, calls Open, clicks, and answers the popup
 * that appears. The page's callbacks write words into calls_, so a test can see whether the page
 * was left, and in what order things happened. The player is Hero, so naming Hero or Boss as the
 * guild's master switches between the master's view and a member's.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GuildPagesFixture.h"
#include "core/Define.h"
#include "core/LocalString.h"
#include "engine/ui/Image.h"
#include "services/ServerLists.h"
#include "ui/world/guild/UI_GuildInfo.h"
#include "ui/world/guild/UI_GuildMemberInfo_Item.h"
#include "ui/world/guild/UI_GuildPopup.h"
#include "ui/world/guild/UI_GuildSubFlag.h"

namespace {

using UIs::UI_GuildInfo;
using UIs::UI_GuildMemberInfo_Item;
using UIs::UI_GuildPopup;
using Objects = UI_GuildInfo::Objects;
using Texts = UI_GuildInfo::Texts;

Managers::GuildMemberItem Member(const std::string& nickname) {
    Managers::GuildMemberItem member;
    member.nickname = nickname;
    return member;
}

class GuildInfoPageTest : public GuildTest::GuildPagesFixture {
protected:
    // The list holds the master of most tests, another member and the player. A test that needs
    // other members replaces it before the page is shown.
    GuildInfoPageTest() {
        Managers::ServerLists::I().myGuildMemberList = {Member("Boss"), Member("Ann"), Member("Hero")};
    }

    // The saved guild must be set before this call, since the page fills itself when it is shown.
    UI_GuildInfo& Open() {
        UI_GuildInfo& page = MakePage<UI_GuildInfo>("UI_GuildInfo");
        ShowAgain(page);
        // Set after the showing, because hiding the page empties closedCallback.
        page.closedCallback = [this] { calls_.push_back("closed"); };
        page.dissolutionCallback = [this] { calls_.push_back("dissolved"); };
        page.withdrawCallback = [this] { calls_.push_back("withdrew"); };
        page.flagEditCallback = [this] { calls_.push_back("flag"); };
        return page;
    }
    static std::vector<UI_GuildMemberInfo_Item*> Rows(const UI_GuildInfo& page) {
        std::vector<UI_GuildMemberInfo_Item*> rows;
        engine::GameObject* parent =
            page.Get<engine::GameObject>(Objects::G_GuildMemberList)->FindChild(UI_GuildInfo::kMemberParent);
        for (std::size_t i = 0; i < parent->childCount(); ++i) {
            engine::GameObject* row = parent->GetChild(i);
            // A hidden row left under the parent is not a listed member and is passed over.
            if (row->activeSelf()) rows.push_back(row->GetComponent<UI_GuildMemberInfo_Item>());
        }
        return rows;
    }
    static std::vector<std::string> RowNames(const UI_GuildInfo& page) {
        std::vector<std::string> names;
        for (const auto* row : Rows(page)) names.push_back(TextOf(*row, UI_GuildMemberInfo_Item::Texts::T_Name));
        return names;
    }
    // The guild question or notice on top, if one is open.
    UI_GuildPopup* Popup() const { return UI().GetPopupUI<UI_GuildPopup>(); }
    // No open popup gives an empty text, which the refused leave below uses as its expected
    // notice.
    std::string PopupText() const {
        UI_GuildPopup* popup = Popup();
        return popup ? TextOf(*popup, UI_GuildPopup::Texts::T_Message) : std::string();
    }
    // A failed ASSERT leaves just this helper and the calling test goes on. The frames after the
    // click give the answer time to run its request and open a following notice.
    void Answer(UI_GuildPopup::Objects button) {
        ASSERT_NE(Popup(), nullptr);
        Click(Popup()->Get<engine::GameObject>(button));
        engine_.RunFrames(3);
    }

    std::vector<std::string> calls_;
};

TEST_F(GuildInfoPageTest, ThePageShowsTheSavedGuildWithItsMembersButNotItsMaster) {
    // The third argument is the member count, here equal to the limit, so the page shows 10/10
    // although the list has three names.
    Data::GuildItem guild = GuildOf("Alpha", "Boss", 10);
    // Turned off, the join text is the one for approval; the second showing turns it on and
    // expects the other.
    guild._immediateRegistration = false;
    Data::UserInfo::saved.guild = guild;
    UI_GuildInfo& page = Open();
    EXPECT_EQ(TextOf(page, Texts::T_GName), "Alpha");
    EXPECT_EQ(TextOf(page, Texts::T_CName), "Boss");
    EXPECT_EQ(TextOf(page, Texts::T_GLevel), "Lv.3");
    EXPECT_EQ(TextOf(page, Texts::T_GRankNum), "-");
    EXPECT_EQ(TextOf(page, Texts::T_GRank), "-");
    EXPECT_EQ(TextOf(page, Texts::T_GuildExplain), "We hunt at dawn.");
    EXPECT_EQ(TextOf(page, Texts::T_JoinWay), Utils::LocalString::Get(UI_GuildInfo::kApprovalJoinText));
    // A guild is full at its own limit, which the service keeps as its goods count.
    EXPECT_EQ(TextOf(page, Texts::T_MemberCount), "10/10");
    EXPECT_EQ(TextOf(page, Texts::T_GuildCeo_Name), "Boss");
    EXPECT_EQ(TextOf(page, Texts::T_GuildCeo_Level), "Lv.1");
    // Boss is in the list but has a place of its own on the page, so the rows start with Ann.
    EXPECT_EQ(RowNames(page), (std::vector<std::string>{"Ann", "Hero"}));
    EXPECT_TRUE(Shown(page, Objects::G_GuildMemberList));
    EXPECT_FALSE(Shown(page, Objects::G_JoinMemberList));
    EXPECT_EQ(page.Get<UIs::UI_GuildSubFlag>(UI_GuildInfo::Flags::UI_GuildSubFlag)->flagColor, 4);

    // The next showing refills the rows from the list of that moment.
    Managers::ServerLists::I().myGuildMemberList = {};
    guild._immediateRegistration = true;
    // The saved record is a copy, so the change to the local guild needs this assignment before
    // the page is shown again.
    Data::UserInfo::saved.guild = guild;
    ShowAgain(page);
    EXPECT_TRUE(RowNames(page).empty());
    EXPECT_EQ(TextOf(page, Texts::T_JoinWay), Utils::LocalString::Get(UI_GuildInfo::kImmediateJoinText));
}

// Runs the same checks for both roles; each expectation is either the role flag or its opposite.
TEST_F(GuildInfoPageTest, TheMasterSeesDissolveAndKickButtonsAndAMemberSeesLeave) {
    struct Case {
        std::string master;
        bool isMaster;
    };
    for (const Case& c : {Case{"Hero", true}, Case{"Boss", false}}) {
        SCOPED_TRACE(c.master);
        Data::UserInfo::saved.guild = GuildOf("Alpha", c.master, 3);
        UI_GuildInfo& page = Open();
        EXPECT_EQ(page.GuildMaster(), c.isMaster);
        EXPECT_EQ(Shown(page, Objects::B_GuildWithdrawal), !c.isMaster);
        EXPECT_EQ(Shown(page, Objects::B_GuildDissolution), c.isMaster);
        EXPECT_EQ(Shown(page, Objects::B_JoinMember), c.isMaster);
        EXPECT_EQ(Shown(page, Objects::B_IconChange), c.isMaster);
        // Two rows in both rounds, since the master is the one left out: Boss and Ann under Hero,
        // Ann and Hero under Boss.
        ASSERT_EQ(Rows(page).size(), 2u);
        for (const UI_GuildMemberInfo_Item* row : Rows(page)) {
            EXPECT_EQ(Shown(*row, UI_GuildMemberInfo_Item::Objects::B_Withdrawal), c.isMaster);
            // These are members and not applicants, so even the master gets no approve or reject
            // button here.
            EXPECT_FALSE(Shown(*row, UI_GuildMemberInfo_Item::Objects::B_Approval));
            EXPECT_FALSE(Shown(*row, UI_GuildMemberInfo_Item::Objects::B_Reject));
        }
        Click(page.Get<engine::GameObject>(Objects::B_IconChange));
        Click(page.Get<engine::GameObject>(Objects::B_Return));
        EXPECT_EQ(calls_, (std::vector<std::string>{"flag", "closed"}));
        // Both rounds share the log, and the next one expects to find just its own two entries.
        calls_.clear();
        page.gameObject().SetActive(false);
        EXPECT_FALSE(page.closedCallback);
        // The page is removed and a frame run before the next round opens its own.
        Managers::Manager::Resource()->Destroy(&page.gameObject());
        engine_.RunFrame();
    }
}

TEST_F(GuildInfoPageTest, AnApplicantsRowShowsTheMasterApproveAndReject) {
    UI_GuildMemberInfo_Item& row = MakePage<UI_GuildMemberInfo_Item>("UI_GuildMemberInfo_Item");
    // The two Set calls differ in the last argument alone, so that is what shows or hides the
    // approve button. The second call works on the same row and has to undo what the first one
    // showed.
    row.Set(true, "Dee", std::nullopt, true);
    EXPECT_TRUE(Shown(row, UI_GuildMemberInfo_Item::Objects::B_Approval));
    EXPECT_TRUE(Shown(row, UI_GuildMemberInfo_Item::Objects::B_Reject));
    EXPECT_FALSE(Shown(row, UI_GuildMemberInfo_Item::Objects::B_Withdrawal));
    row.Set(true, "Dee", std::nullopt, false);
    EXPECT_FALSE(Shown(row, UI_GuildMemberInfo_Item::Objects::B_Approval));
    EXPECT_EQ(TextOf(row, UI_GuildMemberInfo_Item::Texts::T_Name), "Dee");
}

TEST_F(GuildInfoPageTest, AMasterAloneDissolvesTheGuildAndOnlyTheConfirmedNoticeLeavesThePage) {
    // The guild's own count of 1 makes the master alone, although the member list still has three
    // names; the page goes by the count.
    Data::UserInfo::saved.guild = GuildOf("Alpha", "Hero", 1);
    UI_GuildInfo& page = Open();
    const auto* look = page.Get<engine::GameObject>(Objects::B_GuildDissolution)->GetComponent<engine::ui::Image>();
    // False is the look while dissolving is possible; with members left the button gets the
    // material for true.
    EXPECT_EQ(look->material, Define::GetUIMaterial(false));

    Click(page.Get<engine::GameObject>(Objects::B_GuildDissolution));
    engine_.RunFrame();
    EXPECT_EQ(PopupText(), Utils::LocalString::Get(UI_GuildInfo::kDissolveQuestion));
    Answer(UI_GuildPopup::Objects::B_Yes);
    // The yes sends one request and fetches the guild list once, and then the notice opens. The
    // page is not left at this point: that waits for the answer to the notice.
    EXPECT_EQ(requests_.withdrawals, 1);
    EXPECT_EQ(requests_.listFetches, 1);
    EXPECT_EQ(PopupText(), Utils::LocalString::Get(UI_GuildInfo::kDissolvedNotice));
    // Cancelled, the notice leaves the page as it was.
    Answer(UI_GuildPopup::Objects::B_No);
    EXPECT_TRUE(calls_.empty());
    EXPECT_EQ(TextOf(page, Texts::T_GName), "Alpha");
}

TEST_F(GuildInfoPageTest, AMasterWithMembersIsToldToWaitAndNothingIsSent) {
    // One member besides the master is enough to block dissolving.
    Data::UserInfo::saved.guild = GuildOf("Alpha", "Hero", 2);
    UI_GuildInfo& page = Open();
    const auto* look = page.Get<engine::GameObject>(Objects::B_GuildDissolution)->GetComponent<engine::ui::Image>();
    EXPECT_EQ(look->material, Define::GetUIMaterial(true));
    Click(page.Get<engine::GameObject>(Objects::B_GuildDissolution));
    engine_.RunFrame();
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(PopupText(), Utils::LocalString::Get(UI_GuildInfo::kMembersLeftNotice));
    // This popup is a plain notice, so it is closed with B_Enter and not with yes or no.
    EXPECT_TRUE(Popup()->popTypeOk);
    Answer(UI_GuildPopup::Objects::B_Enter);
    // Checked after the notice is closed, so a request sent by closing it would show up too.
    EXPECT_EQ(requests_.withdrawals, 0);
    EXPECT_EQ(Popup(), nullptr);
}

TEST_F(GuildInfoPageTest, LeavingShowsItsNoticeOnlyWhenTheServiceLetThePlayerGo) {
    struct Case {
        bool accepted;
        std::string notice;
        std::vector<std::string> calls;
    };
    // The accepted case ends with a notice and one callback; the refused one has neither, so both
    // expectations are empty.
    const std::vector<Case> cases{
        {true, Utils::LocalString::Get(UI_GuildInfo::kLeftNotice), {"withdrew"}},
        // Refused: the service's error toast, and the page stays as it was.
        {false, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.accepted);
        Data::UserInfo::saved.guild = GuildOf("Alpha", "Boss", 3);
        requests_.withdrawAccepted = c.accepted;
        // Without this the refused round would still find the "withdrew" of the round before.
        calls_.clear();
        UI_GuildInfo& page = Open();
        Click(page.Get<engine::GameObject>(Objects::B_GuildWithdrawal));
        engine_.RunFrame();
        EXPECT_EQ(PopupText(), Utils::LocalString::Get(UI_GuildInfo::kLeaveQuestion));
        Answer(UI_GuildPopup::Objects::B_Yes);
        EXPECT_EQ(PopupText(), c.notice);
        // Accepted, the open popup is now the notice, and confirming it is what leaves the page.
        // Refused, there is none, and Answer would fail on its own check.
        if (Popup()) Answer(UI_GuildPopup::Objects::B_Yes);
        EXPECT_EQ(calls_, c.calls);
        Managers::Manager::Resource()->Destroy(&page.gameObject());
        engine_.RunFrame();
    }
}

}  // namespace
