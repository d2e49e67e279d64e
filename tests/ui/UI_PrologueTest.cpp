/*
 * Plays the prologue on a small template and checks its narration, its skip and the change to the
 * field. The animation clips call ChangeScript and PrologueDone by name at set times, and the end
 * fades out before the scene "Field" is loaded. Start creates the screen, Watch runs frames while
 * collecting the lines shown, and a counter stands in for the field scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EnumNames.h"
#include "core/ScreenFixture.h"
#include "data/TestStrings.h"
#include "engine/Preferences.h"
#include "engine/anim/Animated.h"
#include "engine/anim/Animator.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/ScreenCatalog.h"
#include "engine/template/TemplateLibrary.h"
#include "engine/ui/Text.h"
#include "ui/Screens.h"
#include "ui/hud/login/UI_Prologue.h"
#include "userdata/SettingType.h"

namespace {

// The prologue screen from a template whose timeline asks for the six lines 0.1 s apart and ends
// at 1 s; its skip ends 0.2 s after it is pressed.
class UI_PrologueTest : public Managers::test::ScreenFixture {
protected:
    UI_PrologueTest() {
        UIs::RegisterScreens(engine::ComponentRegistry::Shared(), engine::ScreenCatalog::Shared());
        engine::Animated::Install(engine_);
        // Loading the field only counts, so a test can tell one load from none or from two.
        engine_.scenes().Register("Field", [this] { ++fieldLoads_; });
        WriteTemplate("Prefabs/UI/Scene/UI_FadeOnScene",
                      R"("children": [ { "name": "IMG_Fade", "components": [ { "type": "Image" } ] } ])");
        // Builds the events for 0.1 s to 0.6 s with the integers 0 to 5. Each one ends in a comma
        // because the PrologueDone event at 1 s is appended after them.
        std::string events;
        for (int i = 0; i < 6; ++i) {
            events += R"({ "time": )" + std::to_string(0.1 * (i + 1)) + R"(, "function": "ChangeScript", "int": )" +
                      std::to_string(i) + " },";
        }
        WriteTemplate("Prefabs/Scenes/UI_Prologue", R"("components": [ { "type": "Animator", "defaultState": "Play" } ],
            "clips": [ { "name": "Play", "length": 1, "events": [ )" +
                                                        events + R"( { "time": 1, "function": "PrologueDone" } ] },
                       { "name": "Skip", "length": 0.2, "events": [ { "time": 0.2, "function": "PrologueDone" } ] } ],
            "children": [ { "name": "T_Script", "components": [ { "type": "Text" } ] },
                          { "name": "SafeArea", "children": [ { "name": "B_Skip", "components": [ { "type": "Image" } ] } ] } ])");
    }

    // The template carries no prologue component, so it is added by hand. The frame that follows
    // lets the screen start before the test looks at it.
    UIs::UI_Prologue& Start() {
        engine::GameObject* screen = engine::TemplateLibrary::Shared().Instantiate("Prefabs/Scenes/UI_Prologue");
        EXPECT_NE(screen, nullptr);
        auto* prologue = screen->AddComponent<UIs::UI_Prologue>();
        engine_.RunFrame();
        return *prologue;
    }

    // Runs frames for the seconds, noting each new narration line.
    void Watch(UIs::UI_Prologue& prologue, float seconds) {
        // Measured in engine time and not in a count of frames, so it follows the times in the
        // clips whatever the frame step is.
        const double end = engine::Time::time() + seconds;
        while (engine::Time::time() < end) {
            engine_.RunFrame();
            // The screen can be gone once the field loads, and its text must not be read after
            // that.
            if (!prologue.IsAlive()) return;
            const std::string& text =
                prologue.gameObject().FindChild("T_Script")->GetComponent<engine::ui::Text>()->text;
            // A line stays up for many frames but is noted once, when it differs from the last one
            // noted. An empty text is skipped.
            if (!text.empty() && (lines_.empty() || lines_.back() != text)) lines_.push_back(text);
        }
    }

    // The event integers select these in order: 0 shows 610006, "One", and 5 shows 610011, "Six".
    DataTest::TestStrings strings_{
        "610006\tOne\n610007\tTwo\n610008\tThree\n610009\tFour\n610010\tFive\n610011\tSix\n"};
    std::vector<std::string> lines_;
    int fieldLoads_ = 0;
};

TEST_F(UI_PrologueTest, TheLinesShowInOrderAndTheEndFadesToTheField) {
    const std::string key = Utils::EnumToString(Data::SettingType::DoPrologue1);
    ASSERT_FALSE(engine::PlayerPrefs::HasKey(key));
    UIs::UI_Prologue& prologue = Start();
    // Marked as seen when it starts, so that leaving early goes to the field next time.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(key), 1);
    // Runs past the end of the timeline at 1 s, but not past the fade that begins there.
    Watch(prologue, 1.1f);
    EXPECT_EQ(lines_, (std::vector<std::string>{"One", "Two", "Three", "Four", "Five", "Six"}));
    EXPECT_EQ(fieldLoads_, 0);  // still fading to black
    Advance(0.6f);
    EXPECT_EQ(fieldLoads_, 1);
}

TEST_F(UI_PrologueTest, TheSkipEndsTheTimelineAndTheFieldLoadsOnce) {
    UIs::UI_Prologue& prologue = Start();
    // 0.25 s covers the events at 0.1 s and 0.2 s but not the one at 0.3 s, so two lines have been
    // shown when the skip comes.
    Watch(prologue, 0.25f);
    prologue.Skip();
    EXPECT_EQ(prologue.gameObject().GetComponent<engine::Animator>()->currentState(), UIs::UI_Prologue::kSkipState);
    // Longer than the skip clip's 0.2 s, so its own PrologueDone has been raised before the direct
    // call below.
    Advance(0.25f);
    // The end reached twice (a skip as the timeline ends) still loads the field once.
    prologue.PrologueDone();
    Advance(0.6f);
    EXPECT_EQ(fieldLoads_, 1);
    // Only Watch adds to lines_, so this list covers the time before the skip.
    EXPECT_EQ(lines_, (std::vector<std::string>{"One", "Two"}));
}

}  // namespace
