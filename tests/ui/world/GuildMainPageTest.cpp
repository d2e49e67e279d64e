/*
 * Exercises the page a guild member sees, built from its template on top of a saved record for the
 * guild "Alpha". The shell's two navigation callbacks are replaced by recorders that append a word
 * to a list, so where a click leads is read as strings. Clicks go to the page's real buttons, and
 * what follows is read from texts, materials, toasts and log lines. A second fixture raises the
 * ladder's guild level before its page is made, which opens the raid button that the first fixture
 * finds locked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GuildPagesFixture.h"
#include "core/Define.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "ui/world/guild/UI_GuildMain_Guild.h"
#include "ui/world/guild/UI_GuildSubFlag.h"

namespace {

using UIs::UI_GuildMain_Guild;
using Objects = UI_GuildMain_Guild::Objects;
using Texts = UI_GuildMain_Guild::Texts;
using Images = UI_GuildMain_Guild::Images;

class GuildMainPageTest : public GuildTest::GuildPagesFixture {
protected:
    // MakePage runs two frames while page_ is being initialised, when calls_ is not constructed
    // yet. The recorders are therefore assigned in the body, after both members exist. The base
    // constructor has already saved the guild, so the page starts with a record to show.
    GuildMainPageTest() : page_(MakePage<UI_GuildMain_Guild>("UI_GuildMain_Guild")) {
        page_.business = [this] { calls_.push_back("business"); };
        page_.info = [this] { calls_.push_back("info"); };
    }

    // Compares whole lines, so a longer line that merely contains the text does not count.
    static bool Logged(const engine::LogCapture& log, const std::string& text) {
        for (const auto& line : log.Lines()) {
            if (line.text == text) return true;
        }
        return false;
    }

    UI_GuildMain_Guild& page_;
    std::vector<std::string> calls_;
};

TEST_F(GuildMainPageTest, ThePageShowsTheSavedGuildAtEveryShowing) {
    ShowAgain(page_);
    EXPECT_EQ(TextOf(page_, Texts::T_GuildName), "Alpha");
    EXPECT_EQ(TextOf(page_, Texts::T_CName), "Boss");
    EXPECT_EQ(TextOf(page_, Texts::T_GLevel), "Lv.3");
    EXPECT_EQ(TextOf(page_, Texts::T_GRank), "-");
    EXPECT_EQ(TextOf(page_, Texts::T_GRankNum), " - ");
    // The same pointer is read again after the second showing, so the page has to redraw this
    // component rather than put another in its place.
    const auto* flag = page_.Get<UIs::UI_GuildSubFlag>(UI_GuildMain_Guild::Flags::UI_GuildSubFlag);
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(flag->flagColor, 4);
    EXPECT_EQ(flag->flagSymbol, 7);

    Data::GuildItem changed = GuildOf("Beta", "Cat", 2);
    changed.level = 5;
    changed.flagColor = 1;
    // The record is swapped while the page exists, and the hide and show that follow are what
    // bring the new values in.
    Data::UserInfo::saved.guild = changed;
    ShowAgain(page_);
    EXPECT_EQ(TextOf(page_, Texts::T_GuildName), "Beta");
    EXPECT_EQ(TextOf(page_, Texts::T_CName), "Cat");
    EXPECT_EQ(TextOf(page_, Texts::T_GLevel), "Lv.5");
    EXPECT_EQ(flag->flagColor, 1);
}

TEST_F(GuildMainPageTest, EachFeatureButtonWorksOnlyOnceItsOwnLockIsOpen) {
    // The guild is at level 3: business and research are open, raid and the shop are not.
    struct Case {
        Objects button;
        Images icon;
        bool open;
        std::vector<std::string> calls;
        std::string log;
    };
    const std::vector<Case> cases{
        {Objects::B_BusinessIconBG, Images::IMG_BusinessIcon, true, {"business"}, ""},
        {Objects::B_ResearchIconBG, Images::IMG_ResearchIcon, true, {"info"}, UI_GuildMain_Guild::kInfoLog},
        {Objects::B_RaidBG, Images::IMG_RaidIcon, false, {}, ""},
        {Objects::B_ResearchShopBG, Images::IMG_ShopIcon, false, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.button));
        calls_.clear();
        HideToast();
        engine::GameObject* button = page_.Get<engine::GameObject>(c.button);
        // GetUIMaterial(true) is the grey material, so a closed lock must give a grey icon and an
        // active lock child, an open one neither.
        EXPECT_EQ(page_.Get<engine::ui::Image>(c.icon)->material, Define::GetUIMaterial(!c.open));
        EXPECT_EQ(button->FindChild(UI_GuildMain_Guild::kLockChild)->activeSelf(), !c.open);
        engine::LogCapture log;
        Click(button);
        engine_.RunFrame();
        EXPECT_EQ(calls_, c.calls);
        // A locked button answers with its own lock's condition.
        EXPECT_EQ(ToastLine().empty(), c.open) << ToastLine();
        if (!c.log.empty()) {
            EXPECT_TRUE(Logged(log, c.log));
        }
    }
}

TEST_F(GuildMainPageTest, TheInfoButtonLeadsToTheInformationPageAndAHiddenPageDropsTheShellsCallbacks) {
    Click(page_.Get<engine::GameObject>(Objects::B_Info));
    EXPECT_EQ(calls_, std::vector<std::string>{"info"});
    // Hiding empties both std::function members, so whoever shows the page again has to assign
    // them again before a button can lead anywhere.
    page_.gameObject().SetActive(false);
    EXPECT_FALSE(page_.business);
    EXPECT_FALSE(page_.info);
}

}  // namespace

namespace {

// The guild has grown past every feature lock.
class GuildMainPageOpenTest : public GuildTest::GuildPagesFixture {
protected:
    // Raises the ladder and leaves the saved record at kGuildLevel, so the lock follows the
    // ladder's level here and not the record's.
    GuildMainPageOpenTest() { ladder_.guildLevel = kGuildLevel + 2; }
};

TEST_F(GuildMainPageOpenTest, TheRaidButtonOpensTheRaidEntranceOverTheGuildPopup) {
    std::vector<Data::FieldType> entrances;
    // Set before the page is made. The list records the field of every call, so a second opening
    // from one click would fail the comparison too.
    screens_.showDungeonEntrance = [&](std::string_view, Data::FieldType field, bool forceRefresh) {
        EXPECT_FALSE(forceRefresh);
        entrances.push_back(field);
    };
    auto& page = MakePage<UI_GuildMain_Guild>("UI_GuildMain_Guild");
    EXPECT_EQ(page.Get<engine::ui::Image>(Images::IMG_RaidIcon)->material, Define::GetUIMaterial(false));
    Click(page.Get<engine::GameObject>(Objects::B_RaidBG));
    EXPECT_EQ(entrances, std::vector<Data::FieldType>{Data::FieldType::RaidDungeon});
}

}  // namespace
