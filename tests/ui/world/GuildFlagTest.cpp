// The guild flag widget and the flag editor, on the game's own templates.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/GameObject.h"
#include "engine/render/Atlas.h"
#include "engine/ui/Image.h"
#include "ui/world/GuildFixture.h"
#include "ui/world/guild/UI_GuildEdit.h"
#include "ui/world/guild/UI_GuildSubFlag.h"
#include "userdata/UserInfo.h"

namespace WidgetTest {
namespace {

using Managers::ServerLists;
using UIs::UI_GuildEdit;
using UIs::UI_GuildSubFlag;

// Holds one editor per test and counts how often it hands back control. The chosen colour and
// symbol live in static members of ServerLists, which the base fixture resets to 3 and 8 around
// each test.
class GuildFlagTest : public GuildFixture {
protected:
    // The editor as the shell shows it: built, started, hidden, then given its mode and shown.
    UI_GuildEdit& Editor(int mode) {
        // Built on first use and kept, so a second call reopens the same editor. The frame lets it
        // start before it is first hidden.
        if (!editor_) {
            editor_ = UI().MakeSubItem<UI_GuildEdit>();
            engine_.RunFrame();
        }
        // Hiding comes first because it empties closedCallback; a callback set before it would be
        // lost. The mode is set while the editor is hidden, so it is in place when the showing
        // picks the flag to preview.
        editor_->gameObject().SetActive(false);
        editor_->editMode = mode;
        editor_->closedCallback = [this] { ++closes_; };
        editor_->gameObject().SetActive(true);
        return *editor_;
    }
    static void Press(UI_GuildEdit& editor, UI_GuildEdit::Objects button) {
        Click(editor.Get<engine::GameObject>(button));
    }
    // Buttons count from 1 and the enumerators must be consecutive: n = 4 gives B_Color1 + 3.
    static UI_GuildEdit::Objects ColorButton(int n) {
        return static_cast<UI_GuildEdit::Objects>(static_cast<int>(UI_GuildEdit::Objects::B_Color1) + n - 1);
    }
    static UI_GuildEdit::Objects SymbolButton(int n) {
        return static_cast<UI_GuildEdit::Objects>(static_cast<int>(UI_GuildEdit::Objects::B_Type1) + n - 1);
    }
    static void InGuild(int color, int symbol, int level) { Data::UserInfo::saved.guild = Guild("Knights", color, symbol, level); }
    // The tests compare sprite pointers, so they rely on the atlas giving the same object for the
    // same name.
    static const engine::Sprite* Sprite(const char* name) { return engine::AtlasLibrary::Shared().GetSprite("UI", name); }
    static const engine::ui::Image& Banner(UI_GuildSubFlag& flag) {
        return *flag.Get<engine::ui::Image>(UI_GuildSubFlag::Images::IMG_GIcon_Flag);
    }
    static const engine::ui::Image& Symbol(UI_GuildSubFlag& flag) {
        return *flag.Get<engine::ui::Image>(UI_GuildSubFlag::Images::IMG_GIcon_Icon);
    }

    UI_GuildEdit* editor_ = nullptr;
    // Runs on over all openings within a test, so a test that closes several times compares with
    // the count before.
    int closes_ = 0;
};

// Walks past both ends of the two tables and checks the name for each value, then that the atlas
// has a sprite of that name.
TEST_F(GuildFlagTest, EveryStoredValueHasItsSpriteAndOthersHaveNone) {
    // The position in each list is the stored value, so 0 is sky blue and 7 is gray. The order is
    // part of the check and must not be sorted.
    const std::vector<const char*> colors{"flag_skyblue", "flag_green", "flag_yellow", "flag_red",
                                          "flag_blue",    "flag_pink",  "flag_purple", "flag_gray"};
    const std::vector<const char*> symbols{"simbol_star", "simbol_hammer", "simbol_fire",    "simbol_sword",
                                           "simbol_shield", "simbol_moon", "simbol_bomb",    "simbol_thunder",
                                           "simbol_skull",  "simbol_heart"};
    // With eight colours and ten symbols, 8 and 9 are symbols but no colours, while -2, -1, 10 and
    // 11 are neither.
    for (int value = -2; value <= 11; ++value) {
        const bool color = value >= 0 && value < UIs::kGuildColorCount;
        const bool symbol = value >= 0 && value < UIs::kGuildSymbolCount;
        // EXPECT_STREQ takes null pointers: two nulls are equal, and a null differs from any
        // string, even an empty one.
        EXPECT_STREQ(UIs::GuildColorSprite(value), color ? colors[value] : nullptr) << value;
        EXPECT_STREQ(UIs::GuildSymbolSprite(value), symbol ? symbols[value] : nullptr) << value;
        if (color) {
            EXPECT_NE(Sprite(colors[value]), nullptr) << colors[value] << " is in the atlas";
        }
        if (symbol) {
            EXPECT_NE(Sprite(symbols[value]), nullptr) << symbols[value] << " is in the atlas";
        }
    }
}

TEST_F(GuildFlagTest, TheWidgetDrawsAValueOnceAndHidesOneOutsideTheTables) {
    UI_GuildSubFlag* flag = UI().MakeSubItem<UI_GuildSubFlag>();
    ASSERT_NE(flag, nullptr);
    // The starting value lies outside the table, so a first colour of 0 still differs from it and
    // gets drawn.
    EXPECT_EQ(flag->flagColor, -1);
    flag->SetFlag(4, 1);
    EXPECT_EQ(Banner(*flag).sprite, Sprite("flag_blue")) << "drawn at once, before the widget's first frame";
    EXPECT_EQ(Symbol(*flag).sprite, Sprite("simbol_hammer"));

    // The same colour again loads nothing: a sprite put there meanwhile stays.
    auto& banner = const_cast<engine::ui::Image&>(Banner(*flag));
    // The cleared sprite serves as a marker: had SetFlagColor(4) drawn again, the blue flag would
    // be back.
    banner.sprite = nullptr;
    flag->SetFlagColor(4);
    EXPECT_EQ(banner.sprite, nullptr);
    flag->SetFlagColor(7);
    EXPECT_EQ(banner.sprite, Sprite("flag_gray"));

    // Another client's value shows no picture, and a known one brings it back.
    flag->SetFlag(42, -1);
    EXPECT_FALSE(Banner(*flag).enabled());
    EXPECT_FALSE(Symbol(*flag).enabled());
    flag->SetFlag(0, 9);
    EXPECT_TRUE(Banner(*flag).enabled());
    EXPECT_EQ(Symbol(*flag).sprite, Sprite("simbol_heart"));
    EXPECT_EQ(flag->flagColor, 0);
    EXPECT_EQ(flag->flagSymbol, 9);
}

// A press has to reach two places: the static selection that creation uses and the preview the
// player sees.
TEST_F(GuildFlagTest, ButtonNChoosesValueNMinusOneForThePreviewAndTheSelection) {
    UI_GuildEdit& editor = Editor(UI_GuildEdit::kCreationMode);
    for (int n = 1; n <= UIs::kGuildColorCount; ++n) {
        Press(editor, ColorButton(n));
        EXPECT_EQ(ServerLists::guildColor, n - 1) << "B_Color" << n;
        EXPECT_EQ(editor.Preview()->flagColor, n - 1) << "B_Color" << n;
    }
    for (int n = 1; n <= UIs::kGuildSymbolCount; ++n) {
        Press(editor, SymbolButton(n));
        EXPECT_EQ(ServerLists::guildSymbol, n - 1) << "B_Type" << n;
        EXPECT_EQ(editor.Preview()->flagSymbol, n - 1) << "B_Type" << n;
    }
    // Ties the numbers to the named values: button 4 stores 3, which is Red, and button 8 stores
    // 7, which is Thunder.
    Press(editor, ColorButton(4));
    Press(editor, SymbolButton(8));
    EXPECT_EQ(ServerLists::guildColor, static_cast<int>(UIs::GuildColor::Red));
    EXPECT_EQ(ServerLists::guildSymbol, static_cast<int>(UIs::GuildSymbol::Thunder));
}

TEST_F(GuildFlagTest, CreationModeShowsTheSelectionAndClosingOnlyHandsBack) {
    UI_GuildEdit& editor = Editor(UI_GuildEdit::kCreationMode);
    // No button has been pressed, so this is the fixture's selection of colour 3 and symbol 8.
    EXPECT_EQ(Banner(*editor.Preview()).sprite, Sprite("flag_red")) << "red with the skull before any choice";
    EXPECT_EQ(Symbol(*editor.Preview()).sprite, Sprite("simbol_skull"));
    // With a guild on record there would be a flag to change, so the empty list below shows that
    // the mode decides and not the lack of a guild.
    InGuild(0, 0, 2);
    Press(editor, ColorButton(2));
    Press(editor, UI_GuildEdit::Objects::B_Return);
    EXPECT_TRUE(requests_.changes.empty()) << "creation sends nothing of its own";
    EXPECT_EQ(closes_, 1);

    // The choice stays for the next opening.
    UI_GuildEdit& again = Editor(UI_GuildEdit::kCreationMode);
    // Colour 1 comes from button 2; the symbol was not touched and is still 8.
    EXPECT_EQ(again.Preview()->flagColor, 1);
    EXPECT_EQ(again.Preview()->flagSymbol, 8);
}

// Leaving the editor compares the final choice with the guild's flag, and the presses on the way
// do not matter.
TEST_F(GuildFlagTest, InformationModeSendsOnlyAChangedFlagWithTheGuildsLevel) {
    struct ChangeCase {
        const char* name;
        std::vector<UI_GuildEdit::Objects> presses;
        std::vector<std::tuple<int, int, int>> sent;
    };
    // Each round starts from colour 5, symbol 6 and level 3, and a sent entry holds colour, symbol
    // and level in that order. Colour button 2 alone gives {1, 6, 3}, with the symbol carried
    // over. Buttons 8 and then 6 end on 5 again, so nothing goes out. The last row has to stay
    // last, because the check after the loop expects the 9 of its symbol button 10.
    const std::vector<ChangeCase> cases{
        {"nothing pressed", {}, {}},
        {"only a colour", {ColorButton(2)}, {{1, 6, 3}}},
        {"only a symbol", {SymbolButton(1)}, {{5, 0, 3}}},
        {"a colour and back", {ColorButton(8), ColorButton(6)}, {}},
        {"the flag it has", {ColorButton(6), SymbolButton(7)}, {}},
        {"both", {ColorButton(1), SymbolButton(10)}, {{0, 9, 3}}},
    };
    for (const ChangeCase& c : cases) {
        // The request log and the editor are shared by all rounds, so entries of the round before
        // must go first.
        requests_.changes.clear();
        InGuild(5, 6, 3);
        // An earlier creation choice does not leak into the guild's own flag.
        ServerLists::guildColor = 2;
        ServerLists::guildSymbol = 2;
        UI_GuildEdit& editor = Editor(UI_GuildEdit::kInformationMode);
        EXPECT_EQ(ServerLists::guildColor, 5) << c.name;
        EXPECT_EQ(editor.Preview()->flagColor, 5) << c.name;
        EXPECT_EQ(editor.Preview()->flagSymbol, 6) << c.name;
        for (UI_GuildEdit::Objects button : c.presses) Press(editor, button);
        // Return has to hand back exactly once in every round, whether or not a change was sent.
        const int closesBefore = closes_;
        Press(editor, UI_GuildEdit::Objects::B_Return);
        EXPECT_EQ(requests_.changes, c.sent) << c.name;
        EXPECT_EQ(closes_, closesBefore + 1) << c.name;
    }
    // The last choice is the preselected flag of a later creation in this process.
    EXPECT_EQ(Editor(UI_GuildEdit::kCreationMode).Preview()->flagSymbol, 9);
}

TEST_F(GuildFlagTest, HidingTheEditorDropsItsCallback) {
    UI_GuildEdit& editor = Editor(UI_GuildEdit::kCreationMode);
    editor.gameObject().SetActive(false);
    EXPECT_FALSE(editor.closedCallback);
    // Showing the editor again does not bring the callback back. The press below then meets an
    // empty one, which must be skipped, since calling an empty std::function throws.
    editor.gameObject().SetActive(true);
    Press(editor, UI_GuildEdit::Objects::B_Return);
    EXPECT_EQ(closes_, 0);
}

}  // namespace
}  // namespace WidgetTest
