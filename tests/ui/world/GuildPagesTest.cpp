// The guild popup's creation and list pages, with the guild requests answered by the test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Define.h"
#include "core/Manager.h"
#include "core/UIManager.h"
#include "data/DbForbidden.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "rules/CurrencyController.h"
#include "ui/world/GuildFixture.h"
#include "ui/world/guild/UI_Guild.h"
#include "ui/world/guild/UI_GuildCreate.h"
#include "ui/world/guild/UI_GuildEdit.h"
#include "ui/world/guild/UI_GuildMain_NoGuild.h"
#include "ui/world/guild/UI_GuildPopup.h"
#include "ui/world/guild/UI_Guild_Item.h"

namespace WidgetTest {
namespace {

using Data::CurrencyType;
using Pages = UIs::UI_Guild::Pages;
using UIs::UI_Guild;
using UIs::UI_Guild_Item;
using UIs::UI_GuildCreate;
using UIs::UI_GuildMain_NoGuild;
using UIs::UI_GuildPopup;

// Works on the popup's real pages, reached through the popup itself, so these tests also pass
// through its page switching. Requests, saves and the server lists are the fixture's, and each
// test sets the replies it wants before it opens the popup or presses a button.
class GuildPagesTest : public GuildFixture {
protected:
    GuildPagesTest() {
        // Two kinds of entry: a plain word, and a pattern whose bracket accepts either letter, so
        // it matches both "bad" and "b4d". The name cases below rely on "ADMINS" hitting the first
        // and "B4D" the second, whatever the case of the letters.
        Data::DbForbidden admin;
        admin.Id = 0;
        admin.Word = "admin";
        Data::DbForbidden bad;
        bad.Id = 1;
        bad.Word = "b[a4]d";
        UserDataTest::LoadTable(std::vector{admin, bad});
    }

    // Two frames are needed because the popup fetches the guild list first and picks its first
    // page in a later frame. After one frame no page could be relied on.
    UI_Guild& Open() {
        UI_Guild* popup = UI().ShowPopupUI<UI_Guild>();
        engine_.RunFrames(2);
        return *popup;
    }
    // Dereferences the component without a check, so T has to be the class that sits on that page.
    template <class T>
    static T& PageOf(UI_Guild& popup, Pages page) {
        return *popup.Page(page)->GetComponent<T>();
    }
    // Goes through the list page's button, as a player would, so the saved record must not name a
    // guild when this is called. The popup would otherwise start on the member's page.
    UI_GuildCreate& CreatePage(UI_Guild& popup) {
        Click(PageOf<UI_GuildMain_NoGuild>(popup, Pages::UI_GuildMain_NoGuild)
                  .Get<engine::GameObject>(UI_GuildMain_NoGuild::Objects::B_Creation));
        return PageOf<UI_GuildCreate>(popup, Pages::UI_GuildCreate);
    }
    // Writes to the shared currency controller, not to a page, so the amount outlives a popup and
    // a test that depends on it has to set it itself.
    static void SetDia(int amount) {
        Controller::CurrencyController::I().GetMoneyModel(CurrencyType::Dia).SetValue(platform::BigInteger(amount));
    }
    static platform::BigInteger Dia() {
        return Controller::CurrencyController::I().GetMoneyModel(CurrencyType::Dia).Value();
    }
    // Typed as the player types, so the entries' listeners hear it.
    static void Type(UI_GuildCreate& page, UI_GuildCreate::InputFields entry, const std::string& text) {
        auto* field = page.Get<engine::ui::InputField>(entry);
        field->SetText(text);
        field->onValueChanged.Invoke(text);
    }
    // Sets the text without invoking the change event, unlike Type. That is enough for the create
    // button, which reads the entry when pressed, but a test of the counters needs Type.
    static void Name(UI_GuildCreate& page, const std::string& name) {
        page.Get<engine::ui::InputField>(UI_GuildCreate::InputFields::InputField_GName)->SetText(name);
    }
    static engine::GameObject* CreateButton(UI_GuildCreate& page) {
        return &page.Get<engine::ui::Image>(UI_GuildCreate::Images::B_Creation)->gameObject();
    }
    // Null when no question is open. QuestionText turns that into an empty string, so a case can
    // expect "" to mean that nothing was asked.
    static UI_GuildPopup* Question() { return Managers::Manager::UI()->GetPopupUI<UI_GuildPopup>(); }
    static std::string QuestionText() {
        UI_GuildPopup* popup = Question();
        return popup ? popup->Get<engine::ui::Text>(UI_GuildPopup::Texts::T_Message)->text : std::string();
    }
    // Needs an open question, since the result of Question() is used unchecked. The frames
    // afterwards let the answer take effect before the caller looks at requests and pages.
    void Answer(UI_GuildPopup::Objects button) {
        Click(Question()->Get<engine::GameObject>(button));
        engine_.RunFrames(2);
    }
    // Searches the list afresh at every call. Take the rows again after the list was rebuilt
    // instead of keeping earlier pointers, because rebuilding replaces the rows.
    static std::vector<UI_Guild_Item*> Rows(UI_Guild& popup) {
        return PageOf<UI_GuildMain_NoGuild>(popup, Pages::UI_GuildMain_NoGuild)
            .ListParent()
            ->GetComponentsInChildren<UI_Guild_Item>();
    }
    static std::string TextOf(UI_Guild_Item& row, UI_Guild_Item::Texts text) {
        return row.Get<engine::ui::Text>(text)->text;
    }
};

TEST_F(GuildPagesTest, TheListShowsEachFetchedGuildOnceWithItsJoiningRuleCountLevelAndFlag) {
    Data::GuildItem open = Guild("Open", 2, 5, 3);
    open._immediateRegistration = true;
    open.memberCount = 7;
    open.goodsCount = 10;
    // Colour and symbol of -1 stand for a guild without a flag, which the row must still draw with
    // a default banner. Its registration flag is left as the helper made it, and the row reads
    // "Joins by approval".
    Data::GuildItem unflagged = Guild("Plain", -1, -1, 1);
    unflagged.memberCount = 2;
    unflagged.goodsCount = 2;
    Managers::ServerLists::I().guildList = {open, unflagged};
    UI_Guild& popup = Open();
    std::vector<UI_Guild_Item*> rows = Rows(popup);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(TextOf(*rows[0], UI_Guild_Item::Texts::T_GName), "Open");
    EXPECT_EQ(TextOf(*rows[0], UI_Guild_Item::Texts::T_GJoin), "Joins at once");
    // Out of each guild's own limit, which the service keeps as its goods count.
    EXPECT_EQ(TextOf(*rows[0], UI_Guild_Item::Texts::T_GCount), "7 / 10");
    EXPECT_EQ(TextOf(*rows[1], UI_Guild_Item::Texts::T_GCount), "2 / 2") << "a full guild reads full";
    EXPECT_EQ(TextOf(*rows[0], UI_Guild_Item::Texts::T_GLevel), "Lv.3");
    EXPECT_EQ(TextOf(*rows[1], UI_Guild_Item::Texts::T_GJoin), "Joins by approval");
    auto* flag = rows[1]->Get<UIs::UI_GuildSubFlag>(UI_Guild_Item::Flags::UI_GuildSubFlag);
    EXPECT_EQ(flag->flagColor, static_cast<int>(UIs::GuildColor::Blue)) << "no flag is the blue banner";
    EXPECT_EQ(flag->flagSymbol, static_cast<int>(UIs::GuildSymbol::Hammer)) << "with the hammer";
    EXPECT_EQ(rows[0]->Get<UIs::UI_GuildSubFlag>(UI_Guild_Item::Flags::UI_GuildSubFlag)->flagSymbol, 5);

    // Shown again, the list is made anew, not added to; an empty list shows no rows.
    popup.InitCreateGuild();
    // Picking the first page again is what rebuilds the rows. Two guilds must still give two rows;
    // appending to the old ones would give four.
    popup.InitFirstPage();
    engine_.RunFrame();
    EXPECT_EQ(Rows(popup).size(), 2u);
    Managers::ServerLists::I().guildList.clear();
    popup.InitCreateGuild();
    popup.InitFirstPage();
    engine_.RunFrame();
    EXPECT_TRUE(Rows(popup).empty());
    // The first page was picked three times on one fetch. The rows come from the stored guildList,
    // which is why clearing that list was enough to empty the page.
    EXPECT_EQ(requests_.listFetches, 1);
}

// Three things have to hold before the member's page shows: the player confirms, the service
// accepts, and the guild can be read back. Each of the first three cases breaks one of them and
// stays on the list page.
TEST_F(GuildPagesTest, AJoinIsAskedFirstAndAnAcceptedOneShowsThePageTheRecordCallsFor) {
    struct JoinCase {
        const char* name;
        UI_GuildPopup::Objects answer;
        bool accepted;
        bool readsGuild;  // false: the guild takes members by approval, so the player is not in it yet
        std::vector<std::string> sent;
        Pages shown;
    };
    const std::vector<JoinCase> cases{
        {"cancelled", UI_GuildPopup::Objects::B_No, true, true, {}, Pages::UI_GuildMain_NoGuild},
        {"refused", UI_GuildPopup::Objects::B_Yes, false, true, {"Open-key"}, Pages::UI_GuildMain_NoGuild},
        {"by approval", UI_GuildPopup::Objects::B_Yes, true, false, {"Open-key"}, Pages::UI_GuildMain_NoGuild},
        {"joined", UI_GuildPopup::Objects::B_Yes, true, true, {"Open-key"}, Pages::UI_GuildMain_Guild},
    };
    for (const JoinCase& c : cases) {
        // Puts the saved state back so that a guild joined in one case cannot choose the first
        // page of another. The recorded joins are cleared as well, because the expected list
        // covers one case.
        ResetGuildState();
        requests_.joins.clear();
        requests_.joinAccepted = c.accepted;
        // An empty optional makes the read-back find no guild, as for an application that still
        // waits for approval. The join request is sent all the same.
        requests_.readGuild = c.readsGuild ? std::optional(Guild("Open")) : std::nullopt;
        Managers::ServerLists::I().guildList = {Guild("Open")};
        UI_Guild& popup = Open();
        Click(Rows(popup).at(0)->Get<engine::GameObject>(UI_Guild_Item::Objects::B_Join));
        EXPECT_EQ(QuestionText(), "Join this guild?") << c.name;
        Answer(c.answer);
        EXPECT_EQ(requests_.joins, c.sent) << c.name;
        EXPECT_TRUE(popup.Page(c.shown)->activeSelf()) << c.name;
        UI().ClosePopupUI();
        engine_.RunFrame();
    }
}

TEST_F(GuildPagesTest, TheRecommendButtonDoesNothingAndTheCloseButtonClosesThePopup) {
    UI_Guild& popup = Open();
    auto& list = PageOf<UI_GuildMain_NoGuild>(popup, Pages::UI_GuildMain_NoGuild);
    Click(list.Get<engine::GameObject>(UI_GuildMain_NoGuild::Objects::B_Recommend));
    engine_.RunFrame();
    EXPECT_TRUE(popup.Page(Pages::UI_GuildMain_NoGuild)->activeSelf());
    // The count shows that the button opened nothing on top, which the page check alone would not
    // reveal.
    EXPECT_EQ(UI().PopupCount(), 1);
    Click(list.Get<engine::GameObject>(UI_GuildMain_NoGuild::Objects::B_Close));
    engine_.RunFrame();
    EXPECT_EQ(UI().PopupCount(), 0);
}

// The order of the checks shows in the table. Too little Dia stops the click with no message; a
// forbidden word raises the toast even when the name is also too short, as with "B4D"; a name that
// is merely short, such as "Kni", gets neither toast nor question. Length counts characters, not
// bytes: the four Hangul syllables pass just as "Knig" does.
TEST_F(GuildPagesTest, TheCreateButtonWorksFromExactlyTheCostAndTheNameNeedsFourUnitsAndNoForbiddenWord) {
    struct NameCase {
        const char* name;
        int dia;
        std::string guildName;
        bool grey;
        std::string question;
        std::string toast;
    };
    const std::vector<NameCase> cases{
        {"short of Dia", 9999, "Knights", true, "", ""},
        {"three units", 10000, "Kni", false, "", ""},
        {"four units", 10000, "Knig", false, "Found a guild for 10,000 Dia?", ""},
        {"four Hangul units", 10000, "기사단장", false, "Found a guild for 10,000 Dia?", ""},
        {"a forbidden word in capitals", 10000, "ADMINS", false, "", "This nickname contains a forbidden word."},
        {"forbidden and short", 10000, "B4D", false, "", "This nickname contains a forbidden word."},
    };
    for (const NameCase& c : cases) {
        // Set before the popup opens, because the button's material is checked as soon as the
        // creation page shows. 9999 must be grey and 10000 must not, so the cost itself is enough.
        SetDia(c.dia);
        HideToast();
        UI_Guild& popup = Open();
        UI_GuildCreate& page = CreatePage(popup);
        EXPECT_EQ(CreateButton(page)->GetComponent<engine::ui::Image>()->material == Define::GetUIMaterial(true),
                  c.grey)
            << c.name;
        Name(page, c.guildName);
        Click(CreateButton(page));
        engine_.RunFrame();
        EXPECT_EQ(QuestionText(), c.question) << c.name;
        EXPECT_EQ(ToastLine(), c.toast) << c.name;
        // Cases without a question skip this, since Answer needs an open popup. Declining must
        // leave requests and Dia as they were, which the next two checks confirm.
        if (!c.question.empty()) Answer(UI_GuildPopup::Objects::B_No);
        EXPECT_TRUE(requests_.creations.empty()) << c.name << ": nothing sent";
        EXPECT_EQ(Dia(), platform::BigInteger(c.dia)) << c.name << ": nothing spent";
        UI().CloseAllPopupUI(false);
        engine_.RunFrame();
    }
}

// Two outcomes are kept apart: the service's acceptance decides payment and the forced save, while
// the read-back decides which page shows. In the third case they differ, with 10000 Dia going down
// to 0 and the list page still showing.
TEST_F(GuildPagesTest, FoundingPaysOnlyForAGuildTheServiceMade) {
    struct FoundCase {
        const char* name;
        bool accepted;
        bool readBack;
        int diaLeft;
        int saves;
        Pages shown;
    };
    const std::vector<FoundCase> cases{
        {"made", true, true, 0, 1, Pages::UI_GuildMain_Guild},
        {"refused", false, false, 10000, 0, Pages::UI_GuildMain_NoGuild},
        // The guild exists, so it is paid for, although its read-back failed.
        {"made, not read back", true, false, 0, 1, Pages::UI_GuildMain_NoGuild},
    };
    for (const FoundCase& c : cases) {
        ResetGuildState();
        saves_.reasons.clear();
        requests_.creations.clear();
        requests_.guildReads = 0;
        requests_.createAccepted = c.accepted;
        requests_.readGuild = c.readBack ? std::optional(Guild("Knights")) : std::nullopt;
        // Exactly the cost, so a founding leaves 0 and a refusal leaves the full 10000.
        SetDia(10000);
        UI_Guild& popup = Open();
        UI_GuildCreate& page = CreatePage(popup);
        Name(page, "Knights");
        page.Get<engine::ui::InputField>(UI_GuildCreate::InputFields::InputField_GExplain)->SetText("We ride");
        // Choosing approval is the opposite of joining at once, so the request below has to carry
        // autoJoin as false.
        page.OnApprovalJoin(true);
        // The flag choice lives in static members of ServerLists and not in the page, so it can be
        // set here without the editor. It is written after the page has opened and must go out
        // with the request as colour 1 and symbol 2.
        Managers::ServerLists::guildColor = 1;
        Managers::ServerLists::guildSymbol = 2;
        Click(CreateButton(page));
        engine_.RunFrame();
        Answer(UI_GuildPopup::Objects::B_Yes);
        // Stops the test here on a wrong count, because the next line indexes the first element.
        ASSERT_EQ(requests_.creations.size(), 1u) << c.name;
        const GuildRequests::Creation& sent = requests_.creations[0];
        EXPECT_EQ(sent.name, "Knights");
        EXPECT_EQ(sent.desc, "We ride");
        EXPECT_EQ(sent.color, 1);
        EXPECT_EQ(sent.symbol, 2);
        EXPECT_FALSE(sent.autoJoin);
        // The refused case is included: the guild is read once whatever the service answered.
        EXPECT_EQ(requests_.guildReads, 1) << c.name << ": always read back";
        EXPECT_EQ(Dia(), platform::BigInteger(c.diaLeft)) << c.name;
        // Builds a list of c.saves equal entries: empty for the refusal, one CREATE_GUILD
        // otherwise. A repeated save or one with another reason fails as well.
        EXPECT_EQ(saves_.reasons, std::vector<FORCESAVE>(static_cast<std::size_t>(c.saves), FORCESAVE::CREATE_GUILD))
            << c.name;
        EXPECT_TRUE(popup.Page(c.shown)->activeSelf()) << c.name;
        // The creating state has to end after a refusal or a failed read-back too, not just after
        // success.
        EXPECT_FALSE(page.IsCreating()) << c.name;
        UI().CloseAllPopupUI(false);
        engine_.RunFrame();
    }
}

TEST_F(GuildPagesTest, TheJoiningTogglesAlwaysHoldOppositeStatesAndTheCountersFollowTheirEntry) {
    UI_Guild& popup = Open();
    UI_GuildCreate& page = CreatePage(popup);
    auto* autoJoin = page.Get<engine::ui::Toggle>(UI_GuildCreate::Toggles::AutoJoin);
    auto* approval = page.Get<engine::ui::Toggle>(UI_GuildCreate::Toggles::ApprovalJoin);
    EXPECT_TRUE(autoJoin->isOn());
    EXPECT_FALSE(approval->isOn());
    // Switches each toggle both ways, so the other one has to follow in all four directions.
    // Turning approval off, for example, must turn autoJoin on again; the two may not both end up
    // off.
    const std::vector<std::pair<engine::ui::Toggle*, bool>> flips{
        {approval, true}, {approval, false}, {autoJoin, false}, {autoJoin, true}};
    for (const auto& [toggle, on] : flips) {
        toggle->SetIsOn(on);
        EXPECT_NE(autoJoin->isOn(), approval->isOn());
        EXPECT_EQ(toggle->isOn(), on);
    }

    auto counter = [&page](UI_GuildCreate::Texts text) { return page.Get<engine::ui::Text>(text)->text; };
    // Kept so that typing the description can be shown to leave the name's counter alone.
    const std::string nameBefore = counter(UI_GuildCreate::Texts::T_GuildName_TextLimit);
    Type(page, UI_GuildCreate::InputFields::InputField_GExplain, "We ride at dawn 🐎");
    // "We ride at dawn " is 16 characters and the emoji adds 2, which makes 18.
    EXPECT_EQ(counter(UI_GuildCreate::Texts::T_GuildDesc_TextLimit), "18/80") << "the horse is two UTF-16 units";
    EXPECT_EQ(counter(UI_GuildCreate::Texts::T_GuildName_TextLimit), nameBefore);
    Type(page, UI_GuildCreate::InputFields::InputField_GName, "기사단");
    // Three syllables count as 3, although they take nine bytes in UTF-8.
    EXPECT_EQ(counter(UI_GuildCreate::Texts::T_GuildName_TextLimit), "3/12");
}

TEST_F(GuildPagesTest, TheFlagEditorOpensOverTheCreationPageWhichDrawsTheNewChoice) {
    UI_Guild& popup = Open();
    UI_GuildCreate& page = CreatePage(popup);
    auto* flag = page.Get<UIs::UI_GuildSubFlag>(UI_GuildCreate::Flags::UI_GuildSubFlag);
    EXPECT_EQ(flag->flagColor, static_cast<int>(UIs::GuildColor::Red)) << "red with the skull at first";
    EXPECT_EQ(flag->flagSymbol, static_cast<int>(UIs::GuildSymbol::Skull));
    Click(page.Get<engine::GameObject>(UI_GuildCreate::Objects::B_IconChange));
    auto& editor = PageOf<UIs::UI_GuildEdit>(popup, Pages::UI_GuildEdit);
    // In this mode the choice goes back to the creation page and no change request is sent, as the
    // empty requests_.changes confirms after the editor closes.
    EXPECT_EQ(editor.editMode, UIs::UI_GuildEdit::kCreationMode);
    EXPECT_TRUE(popup.Page(Pages::UI_GuildCreate)->activeSelf()) << "the page stays below the editor";
    EXPECT_TRUE(popup.Page(Pages::UI_GuildEdit)->activeSelf());
    editor.OnSelectColor(0);
    Click(editor.Get<engine::GameObject>(UIs::UI_GuildEdit::Objects::B_Return));
    EXPECT_FALSE(popup.Page(Pages::UI_GuildEdit)->activeSelf());
    EXPECT_TRUE(popup.Page(Pages::UI_GuildCreate)->activeSelf());
    // The pointer was taken before the editor opened, so the page must have redrawn the flag it
    // already had.
    EXPECT_EQ(flag->flagColor, 0);
    EXPECT_TRUE(requests_.changes.empty());

    // The page's return re-picks the first page.
    Click(page.Get<engine::GameObject>(UI_GuildCreate::Objects::B_Return));
    EXPECT_TRUE(popup.Page(Pages::UI_GuildMain_NoGuild)->activeSelf());
    EXPECT_FALSE(popup.Page(Pages::UI_GuildCreate)->activeSelf());
}

}  // namespace
}  // namespace WidgetTest
