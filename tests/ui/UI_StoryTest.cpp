#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/InputManager.h"
#include "core/ScreenFixture.h"
#include "data/DbRandomScript.h"
#include "data/DbScenarioScript.h"
#include "data/TestStrings.h"
#include "engine/anim/Animated.h"
#include "engine/anim/Animator.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/ScreenCatalog.h"
#include "engine/ui/Text.h"
#include "platform/nrbf/RowBinding.h"
#include "ui/Screens.h"
#include "ui/hud/story/UI_Story.h"
#include "ui/hud/story/UI_Story_Item.h"

namespace {

using Data::SpeakType;
using Data::StoryType;

// What the story's end led to, in order.
class RecordedScreens final : public UIs::IStoryScreens {
public:
    void ShowTutorialNickname() override { calls.push_back("nickname"); }
    void ShowPromotionBanner(int textId) override { calls.push_back("banner " + std::to_string(textId)); }
    void ShowPromotionClear() override { calls.push_back("promotion clear"); }

    std::vector<std::string> calls;
};

Data::DbScenarioScript Line(int id, SpeakType kind, const char* speaker, int textId) {
    Data::DbScenarioScript line;
    line.Id = id;
    line.ScriptId = textId;
    line.SpeakType = kind;
    line.Resource = speaker;
    line.SpeakerNameId = 800;
    return line;
}

// The story popup from a template of its bound children with four bubbles, over lines 1 to 6:
// Mirel's line of ten characters, a scripted chat line, the player's comment, Mirel's Korean line,
// and two more chat lines.
class UI_StoryTest : public Managers::test::ScreenFixture {
protected:
    UI_StoryTest() {
        UIs::RegisterScreens(engine::ComponentRegistry::Shared(), engine::ScreenCatalog::Shared());
        engine::Animated::Install(engine_);
        WriteTemplate("Prefabs/UI/SubItem/UI_Story_Item",
                      R"("children": [ { "name": "T_Name", "components": [ { "type": "Text" } ] },
                                       { "name": "T_Script", "components": [ { "type": "Text" } ] },
                                       { "name": "IMG_Character", "components": [ { "type": "Image" } ] } ])");
        std::string bubbles;
        for (int i = 0; i < 4; ++i) {
            bubbles += std::string(i ? "," : "") +
                       R"({ "template": "Prefabs/UI/SubItem/UI_Story_Item", "name": "Bubble)" + std::to_string(i) +
                       "\" }";
        }
        WriteTemplate("Prefabs/UI/Popup/UI_Story", R"("children": [
            { "name": "IMG_Background", "components": [ { "type": "Animator" } ],
              "clips": [ { "name": "End", "length": 0.5 } ] },
            { "name": "T_MissionTitle", "components": [ { "type": "Text" } ] },
            { "name": "IMG_LiveMask", "children": [ { "name": "T_LiveEx", "components": [ { "type": "Text" } ] } ] },
            { "name": "IMG_Mirel", "components": [ { "type": "Animator" } ] },
            { "name": "ChatParent", "children": [ )" + bubbles +
                                                       R"( ] },
            { "name": "IMG_MirelChat", "components": [ { "type": "Animator" } ], "clips": [ { "name": "TextBox", "length": 0.2 } ],
              "children": [ { "name": "T_MirelScript", "components": [ { "type": "Text" } ] } ] },
            { "name": "T_Comment", "components": [ { "type": "Text" } ] },
            { "name": "B_SkipOnce", "components": [ { "type": "Image" }, { "type": "Button" } ] },
            { "name": "B_Skip", "components": [ { "type": "Image" }, { "type": "Button" } ] },
            { "name": "B_Close", "components": [ { "type": "Image" }, { "type": "Button" } ] } ])");
        WriteRows(std::vector{
            Line(1, SpeakType::Live, "Portrait_Narrator", 901), Line(2, SpeakType::Chat, "Portrait_Guide", 902),
            Line(3, SpeakType::Chat, UIs::UI_Story::kCrow, 903), Line(4, SpeakType::Live, "Portrait_Narrator", 904),
            Line(5, SpeakType::Chat, "Portrait_Guide", 905), Line(6, SpeakType::Chat, "Portrait_Hero", 906)});
        std::vector<Data::DbRandomScript> chatter(2);
        for (int i = 0; i < 2; ++i) {
            chatter[static_cast<std::size_t>(i)].Id = i + 1;
            chatter[static_cast<std::size_t>(i)].ScriptId = 951 + i;
        }
        WriteRows(chatter);
    }

    template <class Row>
    void WriteRows(const std::vector<Row>& rows) {
        const auto bytes = platform::nrbf::WriteRows(Row::Binding(), rows);
        const auto file = folder_.path() / "Excels/Generated" / (Row::Binding().Schema().assetName + ".bytes");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        Row{}.Load();
    }

    // The popup shown and set as the field and the rules do; the story starts at once.
    UIs::UI_Story& Open(int start, int end, StoryType type) {
        UIs::UI_Story* story = UI().ShowPopupUI<UIs::UI_Story>();
        EXPECT_NE(story, nullptr);
        story->Set(start, end, type);
        if (type != StoryType::NicknameDone) story->StartStory();
        return *story;
    }

    // Runs frames until the unscaled clock has gone on by the seconds.
    void AdvanceRealtime(float seconds) {
        const double end = engine::Time::unscaledTime() + seconds;
        while (engine::Time::unscaledTime() < end) engine_.RunFrame();
    }

    static std::string Text(UIs::UI_Story& story, const char* name) {
        return story.gameObject().FindInChildren(name, true)->GetComponent<engine::ui::Text>()->text;
    }
    // The bubbles shown, top to bottom, as "name: line".
    static std::vector<std::string> Bubbles(UIs::UI_Story& story) {
        std::vector<std::string> shown;
        engine::GameObject* column = story.gameObject().FindInChildren(UIs::UI_Story::kChatParent, true);
        for (std::size_t i = 0; i < column->childCount(); ++i) {
            engine::GameObject* bubble = column->GetChild(i);
            if (!bubble->activeSelf()) continue;
            shown.push_back(bubble->FindChild("T_Script")->GetComponent<engine::ui::Text>()->text);
        }
        return shown;
    }

    DataTest::TestStrings strings_{
        "800\tMirel\n901\tabcd efghi\n902\tHello there\n903\tMy comment\n904\t가나 다\n905\tFive\n906\tSix\n951\tChat "
        "one\n"
        "952\tChat two\n"};
    RecordedScreens screens_;
    Utils::SeamInstall<UIs::IStoryScreens> install_{UIs::UI_Story::Screens(), screens_};
};

TEST_F(UI_StoryTest, MirelTypesByCharactersAndASpaceTypesMoreSlowly) {
    UIs::UI_Story& story = Open(1, 1, StoryType::Replay);
    // Ten characters, one a space: 9 x 0.05 + 0.08 = 0.53 s.
    AdvanceRealtime(0.5f);
    EXPECT_TRUE(story.IsSpeaking());
    EXPECT_EQ(story.CurScript(), 1);
    EXPECT_NE(Text(story, "T_MirelScript"), "abcd efghi");
    AdvanceRealtime(0.06f);
    EXPECT_FALSE(story.IsSpeaking());
    EXPECT_EQ(Text(story, "T_MirelScript"), "abcd efghi");
    EXPECT_EQ(story.CurScript(), 2);

    // A Korean line types whole characters, never a part of one.
    UIs::UI_Story& korean = Open(4, 4, StoryType::Replay);
    AdvanceRealtime(0.06f);
    EXPECT_EQ(Text(korean, "T_MirelScript"), "가");
}

TEST_F(UI_StoryTest, TapsCompleteTypingPostLinesAndTheCommentPostsItselfAfterATap) {
    UIs::UI_Story& story = Open(1, 6, StoryType::Replay);
    story.SetStory();  // while Mirel types: her whole line at once, and on
    EXPECT_EQ(Text(story, "T_MirelScript"), "abcd efghi");
    EXPECT_EQ(story.CurScript(), 2);
    story.SetStory();  // a scripted chat line is posted at once and waits
    EXPECT_EQ(Bubbles(story), (std::vector<std::string>{"Hello there"}));
    EXPECT_EQ(story.CurScript(), 3);
    // The player's comment types into the comment field; a tap completes only the comment.
    EXPECT_EQ(Text(story, "T_Comment"), "");
    story.SetStory();  // the field is empty, not resting: the comment counts as typed and is posted
    EXPECT_TRUE(story.IsClickBlocked());
    EXPECT_EQ(Text(story, "T_Comment"), UIs::UI_Story::kDefaultComment);
    story.SetStory();  // ignored while the next line comes by itself
    EXPECT_EQ(story.CurScript(), 3);
    AdvanceRealtime(UIs::UI_Story::kAutoProgressSeconds + 0.05f);
    EXPECT_FALSE(story.IsClickBlocked());
    EXPECT_EQ(story.CurScript(), 4);
    EXPECT_TRUE(story.IsSpeaking());  // Mirel's Korean line
    story.SetStory();
    story.SetStory();  // 5
    story.SetStory();  // 6: the fifth bubble reuses the first
    EXPECT_EQ(Bubbles(story), (std::vector<std::string>{"Hello there", "My comment", "Five", "Six"}));
    // The viewers' next line takes the first bubble again, at the bottom.
    AdvanceRealtime(UIs::UI_Story::kChatterMaxSeconds + 0.1f);
    const std::vector<std::string> bubbles = Bubbles(story);
    ASSERT_EQ(bubbles.size(), 4u);
    EXPECT_TRUE(bubbles.back() == "Chat one" || bubbles.back() == "Chat two") << bubbles.back();
    EXPECT_EQ(std::count(bubbles.begin(), bubbles.end(), "Hello there"), 0);
}

TEST_F(UI_StoryTest, TheCommentTypedIsPostedByTheNextTapAndTheLineAfterComesByItself) {
    UIs::UI_Story& story = *UI().ShowPopupUI<UIs::UI_Story>();
    story.Set(3, 5, StoryType::Replay);
    story.gameObject().FindInChildren("T_Comment", true)->GetComponent<engine::ui::Text>()->text =
        UIs::UI_Story::kDefaultComment;
    story.StartStory();  // resting field: the comment types
    EXPECT_TRUE(story.IsSpeaking());
    story.SetStory();  // completes only the comment
    EXPECT_FALSE(story.IsSpeaking());
    EXPECT_EQ(Text(story, "T_Comment"), "My comment");
    EXPECT_EQ(story.CurScript(), 3);
    story.SetStory();  // posts it as the player's bubble
    EXPECT_EQ(Bubbles(story), (std::vector<std::string>{"My comment"}));
    EXPECT_TRUE(story.IsClickBlocked());
    AdvanceRealtime(UIs::UI_Story::kAutoProgressSeconds + 0.05f);
    EXPECT_EQ(story.CurScript(), 4);
}

// Each kind of story ends its own way; the back key does nothing while one is open.
TEST_F(UI_StoryTest, EachKindOfStoryLeadsOnAtItsEndOrItsClose) {
    struct Case {
        StoryType type;
        std::vector<std::string> atEnd;
        std::vector<std::string> atClose;
    } cases[] = {
        {StoryType::Replay, {}, {}},
        {StoryType::PromotionStart, {}, {"banner 210241"}},
        {StoryType::PromotionSuccess, {}, {"promotion clear"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Utils::EnumToString(c.type));
        screens_.calls.clear();
        UIs::UI_Story& story = Open(1, 2, c.type);
        BackKey();
        EXPECT_EQ(UI().PopupCount(), 1);
        EXPECT_FALSE(story.gameObject().FindChild(UIs::UI_Story::kClose)->activeSelf());
        story.SkipAll();
        EXPECT_EQ(screens_.calls, c.atEnd);
        auto* background = story.gameObject().FindInChildren("IMG_Background", true)->GetComponent<engine::Animator>();
        EXPECT_EQ(background->currentState(), UIs::UI_Story::kEndState);
        ASSERT_TRUE(story.gameObject().FindChild(UIs::UI_Story::kClose)->activeSelf());
        story.ClosePopupUI();
        EXPECT_EQ(UI().PopupCount(), 0);
        EXPECT_EQ(screens_.calls, c.atClose);
        EXPECT_FALSE(Managers::Manager::Input()->blockBackKey);
        engine_.RunFrame();
    }
}

// The opening story ends by asking the nickname over the open popup, which never closes as
// such; a skip while a comment's advance is pending does not ask twice.
TEST_F(UI_StoryTest, TheOpeningStoryAsksTheNicknameOnceAndStaysOpenBeneathIt) {
    UIs::UI_Story& story = Open(2, 3, StoryType::NicknameStart);
    story.SetStory();  // 2, a chat line
    story.SetStory();  // 3, the player's comment posted: an advance is pending
    EXPECT_TRUE(story.IsClickBlocked());
    story.SkipAll();
    AdvanceRealtime(UIs::UI_Story::kAutoProgressSeconds + 0.1f);
    EXPECT_EQ(screens_.calls, (std::vector<std::string>{"nickname"}));
    EXPECT_FALSE(story.CanClose());
    UI().ClosePopupUI();
    EXPECT_EQ(UI().PopupCount(), 1);
    // The nickname given, the same popup tells the next story at once.
    story.Set(5, 6, StoryType::NicknameDone);
    EXPECT_EQ(story.CurScript(), 6);
    EXPECT_TRUE(story.CanClose());
}

TEST_F(UI_StoryTest, ViewersChatterEveryTwoToFourSecondsWhileTheStoryShows) {
    UIs::UI_Story& story = Open(2, 2, StoryType::Replay);
    story.SetStory();
    ASSERT_EQ(Bubbles(story).size(), 1u);
    AdvanceRealtime(UIs::UI_Story::kChatterMaxSeconds + 0.1f);
    EXPECT_GE(Bubbles(story).size(), 2u);
    EXPECT_LE(Bubbles(story).size(), 3u);
}

}  // namespace
