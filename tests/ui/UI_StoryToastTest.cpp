/*
 * Checks that a story toast walks through a range of lines, one per run of its animation, and
 * closes itself after the last. The fixture writes a toast template and a three-row line table
 * into the test folder and loads the table before any test body runs. The tests then show the
 * toast, set its range and advance time by the animation's length.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/ScreenFixture.h"
#include "data/DbScenarioScript.h"
#include "data/TestStrings.h"
#include "engine/anim/Animated.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/ScreenCatalog.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "platform/nrbf/RowBinding.h"
#include "ui/Screens.h"
#include "ui/hud/story/UI_StoryToast.h"

namespace {

// The story toast over lines 1 to 3, each shown for a 0.5 s "Show".
class UI_StoryToastTest : public Managers::test::ScreenFixture {
protected:
    UI_StoryToastTest() {
        UIs::RegisterScreens(engine::ComponentRegistry::Shared(), engine::ScreenCatalog::Shared());
        engine::Animated::Install(engine_);
        // The event sits at the very end of the clip, and the tests advance by that same 0.5 s;
        // the clip length, the event time and those steps have to change together.
        WriteTemplate("Prefabs/UI/Scene/UI_StoryToast", R"("components": [ { "type": "Animator" } ],
            "clips": [ { "name": "Show", "length": 0.5, "events": [ { "time": 0.5, "function": "WhenAnimationDone" } ] } ],
            "children": [ { "name": "IMG_Character", "components": [ { "type": "Image" } ] },
                          { "name": "T_Name", "components": [ { "type": "Text" } ] },
                          { "name": "T_Script", "components": [ { "type": "Text" } ] } ])");
        std::vector<Data::DbScenarioScript> lines(3);
        for (int i = 0; i < 3; ++i) {
            auto& line = lines[static_cast<std::size_t>(i)];
            line.Id = i + 1;
            line.ScriptId = 901 + i;
            line.SpeakerNameId = 800;
        }
        const auto bytes = platform::nrbf::WriteRows(Data::DbScenarioScript::Binding(), lines);
        const auto file =
            folder_.path() / "Excels/Generated" / (Data::DbScenarioScript::Binding().Schema().assetName + ".bytes");
        // An ofstream does not create directories; without this the write would fail silently and
        // leave no table file to load.
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before Load runs.
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        Data::DbScenarioScript{}.Load();
    }

    // Member initializers run before the constructor body, so the strings are in place by the time
    // the table is loaded.
    DataTest::TestStrings strings_{"800\tCommander\n901\tNot yet.\n902\tTrain harder.\n903\tCome back.\n"};
};

TEST_F(UI_StoryToastTest, EachLineShowsForItsAnimationThenTheToastCloses) {
    auto* toast = UI().ShowSceneUI<UIs::UI_StoryToast>();
    ASSERT_NE(toast, nullptr);
    toast->Set(1, 3);
    EXPECT_EQ(toast->gameObject().GetComponent<engine::ui::Canvas>()->sortingOrder(),
              UIs::UI_StoryToast::kSortingOrder);
    const auto script = [toast] {
        return toast->gameObject().FindChild("T_Script")->GetComponent<engine::ui::Text>()->text;
    };
    EXPECT_EQ(toast->gameObject().FindChild("T_Name")->GetComponent<engine::ui::Text>()->text, "Commander");
    std::vector<std::string> shown{script()};
    for (int line = 2; line <= 3; ++line) {
        Advance(0.5f);
        shown.push_back(script());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Not yet.", "Train harder.", "Come back."}));
    // After 1.0 s the third line is still on show; the toast goes only when that line's own 0.5 s
    // is over, at 1.5 s.
    EXPECT_NE(UI().GetSceneUI<UIs::UI_StoryToast>(), nullptr);
    Advance(0.5f);
    EXPECT_EQ(UI().GetSceneUI<UIs::UI_StoryToast>(), nullptr);
}

// A line missing from the table would hold the field without a run; it is passed over.
TEST_F(UI_StoryToastTest, AMissingLineIsPassedOver) {
    auto* toast = UI().ShowSceneUI<UIs::UI_StoryToast>();
    toast->Set(3, 5);
    Advance(0.5f);
    EXPECT_EQ(UI().GetSceneUI<UIs::UI_StoryToast>(), nullptr);
}

}  // namespace
