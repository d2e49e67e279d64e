// The cross-promotion screen: shown once per new day of the month, with the maker's other games
// drawn from a seeded source.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/browser/WebPage.h"
#include "platform/kit/DesktopKit.h"
#include "services/Quillfen.h"
#include "services/RecordingBrowser.h"

namespace {

using Quillfen::OtherGame;

// The package name is made from the index, so a test can go from one to the other: 5 gives
// com.maker.game5.
std::vector<OtherGame> Games(std::initializer_list<int> indexes) {
    std::vector<OtherGame> games;
    for (const int index : indexes) games.push_back({index, "Game", "게임", "com.maker.game" + std::to_string(index)});
    return games;
}

// Takes a copy, so the caller's random order stays as it was.
std::vector<int> Sorted(std::vector<int> values) {
    std::sort(values.begin(), values.end());
    return values;
}

using Managers::test::RecordingBrowser;

TEST(QuillfenDayTest, TheScreenShowsOnTheFirstStartOfEachNewDayOfTheMonthOnly) {
    engine::MemoryPreferenceStore preferences;
    engine::PlayerPrefs::SetStore(&preferences);
    struct Start {
        const char* name;
        int day;
        bool shows;
    };
    // The starts run in turn on one store, each depending on the day the last one left. Only the
    // number of the day is kept, so a start a month later on day 6 still counts as the same day.
    const Start starts[] = {{"first start of the installation", 5, false},
                            {"again on the same day", 5, false},
                            {"the next day", 6, true},
                            {"again that day", 6, false},
                            {"a month later on the same day of the month", 6, false},
                            {"the day after", 7, true}};
    for (const Start& start : starts) {
        EXPECT_EQ(Quillfen::IsNewDayOfMonth(start.day), start.shows) << start.name;
        // The question itself stores the day, even when the answer is no. The default of -1 would
        // give away a day that was not written.
        EXPECT_EQ(engine::PlayerPrefs::GetInt(Quillfen::Quillfen::kDayKey, -1), start.day) << start.name;
    }
    // The store is a local of this test while the pointer to it is global, so it is taken out
    // before it goes.
    engine::PlayerPrefs::SetStore(nullptr);
}

TEST(QuillfenSelectionTest, TheRunningGameIsNeverOfferedAndTheEssentialOnesAlwaysAre) {
    const std::vector<OtherGame> games = Games({1, 2, 3, 5, 6, 7});
    EXPECT_EQ(Quillfen::GetMyGameIndex(games, "com.maker.game5"), 5);
    EXPECT_EQ(Quillfen::GetMyGameIndex(games, "com.other"), -1);
    engine::Random random(7);
    // The running game, 5, is left out although it is on the essential list. The other five games
    // fit under the limit of 12 and are all offered; they are sorted because their order is
    // random.
    const std::vector<int> offered = Quillfen::GetRandomIndexes(games, 5, {1, 5, 6}, 12, random);
    EXPECT_EQ(Sorted(offered), (std::vector<int>{1, 2, 3, 6, 7}));

    // Essential indexes are offered even when no game carries them.
    EXPECT_EQ(Sorted(Quillfen::GetRandomIndexes({}, -1, {1, 5, 6}, 12, random)), (std::vector<int>{1, 5, 6}));
}

TEST(QuillfenSelectionTest, AllOtherGamesAreOfferedInARandomOrderAndNoMoreThanAsked) {
    const std::vector<OtherGame> games = Games({1, 5, 6, 10, 11, 12, 13, 14, 15, 16, 17});
    engine::Random first(1);
    engine::Random second(2);
    // Eleven games are fewer than the 12 asked for, so the whole list comes back and the seed can
    // change only the order.
    const auto a = Quillfen::GetRandomIndexes(games, -1, {1, 5, 6}, 12, first);
    const auto b = Quillfen::GetRandomIndexes(games, -1, {1, 5, 6}, 12, second);
    EXPECT_EQ(Sorted(a), (std::vector<int>{1, 5, 6, 10, 11, 12, 13, 14, 15, 16, 17}));
    EXPECT_EQ(Sorted(b), Sorted(a));
    EXPECT_NE(a, b) << "two seeds give two orders";
    // A fresh source with the first seed repeats the first order, so the order depends on nothing
    // but the source.
    engine::Random same(1);
    EXPECT_EQ(Quillfen::GetRandomIndexes(games, -1, {1, 5, 6}, 12, same), a);

    engine::Random random(3);
    // With room for five, the three essential games take their places and two of the other eight
    // fill the rest.
    const auto five = Quillfen::GetRandomIndexes(games, -1, {1, 5, 6}, 5, random);
    EXPECT_EQ(five.size(), 5u);
    for (const int essential : {1, 5, 6}) EXPECT_NE(std::find(five.begin(), five.end(), essential), five.end());
}

TEST(QuillfenParseTest, TheAssetGivesTheStorePagesAndTheGames) {
    const auto wrapper = Quillfen::ParseOtherGames(
        R"({"android":"https://store.example/dev","ios":"https://apps.example/dev",
            "games":[{"index":2,"en":"Two","kr":"둘","package":"com.maker.two"},{"en":"no index"}]})");
    ASSERT_TRUE(wrapper);
    EXPECT_EQ(wrapper->android, "https://store.example/dev");
    // The second entry has no index and is dropped without spoiling the rest of the asset.
    ASSERT_EQ(wrapper->games.size(), 1u);
    EXPECT_EQ(wrapper->games[0].kr, "둘");
    EXPECT_FALSE(Quillfen::ParseOtherGames("not json"));
}

// The screen's scene: "GAMES" with entry buttons, the four buttons and the points text.
class QuillfenScreenTest : public ::testing::Test {
protected:
    QuillfenScreenTest() {
        engine::PlayerPrefs::SetStore(&preferences_);
        // The next scene is only a counter, so a test sees how often the screen went on to it.
        engine_.scenes().Register("Next", [this] { ++nextLoads_; });
    }
    ~QuillfenScreenTest() override { engine::PlayerPrefs::SetStore(nullptr); }

    // Builds the scene but runs no frame, so a test can still set the games or the stored day
    // before the screen starts.
    Quillfen::Quillfen& Screen(int entries) {
        engine::GameObject* root = engine::GameObject::Create("Quillfen");
        engine::GameObject* games = engine::GameObject::Create(Quillfen::Quillfen::kGames, root);
        for (int i = 0; i < entries; ++i) {
            engine::GameObject* entry = engine::GameObject::Create("Game" + std::to_string(i), games);
            entry->AddComponent<engine::ui::Button>();
            entry->AddComponent<Quillfen::MoreGame>();
        }
        for (const char* path : {"TOP", "PLAYPOINTS"}) engine::GameObject::Create(path, root);
        engine::GameObject::Create("BUTTON_EXIT", root->FindChild("TOP"))->AddComponent<engine::ui::Button>();
        engine::GameObject::Create("BUTTON_START", root)->AddComponent<engine::ui::Button>();
        engine::GameObject::Create("BUTTON_MORE_GAMES", root)->AddComponent<engine::ui::Button>();
        engine::GameObject* points = engine::GameObject::Create("BUTTON_PLAY_POINTS", root->FindChild("PLAYPOINTS"));
        points->AddComponent<engine::ui::Button>();
        engine::GameObject::Create("Text", points)->AddComponent<engine::ui::Text>()->text = "포인트";
        auto* screen = root->AddComponent<Quillfen::Quillfen>();
        // The pointers are to members of the fixture, which has to outlive the screen. The day is
        // read through a lambda, so assigning today_ is enough to move on.
        screen->Configure({.startScenename = "Next",
                           .myPackage = "com.maker.game5",
                           .stores = {"https://store.example/details?id=", "https://store.example/points"},
                           .browser = &browser_,
                           .device = &device_,
                           .random = &random_,
                           .today = [this] { return today_; }});
        return *screen;
    }

    engine::Engine engine_;
    engine::MemoryPreferenceStore preferences_;
    RecordingBrowser browser_;
    platform::kit::DesktopKit device_;
    engine::Random random_{11};
    int today_ = 5;
    int nextLoads_ = 0;
};

TEST_F(QuillfenScreenTest, TheFirstStartGoesStraightOnAndANewDayShowsTheScreenUntilStartIsPressed) {
    // No day is stored yet, so this is the installation's first start: day 5 is noted and the next
    // scene loads at once.
    Screen(12);
    engine_.RunFrames(2);
    EXPECT_EQ(nextLoads_, 1);

    today_ = 6;
    // Day 6 differs from the stored 5, so this screen stays and the count remains at 1 until the
    // button is pressed.
    Quillfen::Quillfen& screen = Screen(12);
    engine_.RunFrames(2);
    EXPECT_EQ(nextLoads_, 1);
    EXPECT_EQ(Sorted(screen.selected_games), (std::vector<int>{1, 5, 6})) << "no asset: only the essential ones";
    screen.gameObject().FindChild("BUTTON_START")->GetComponent<engine::ui::Button>()->onClick.Invoke();
    engine_.RunFrame();
    EXPECT_EQ(nextLoads_, 2);
}

TEST_F(QuillfenScreenTest, OnlyAsManyEntriesAsTheScreenHasAreFilledAndEachOpensItsStorePage) {
    // A stored day other than today_, which is 5, makes this a new day and not a first start, so
    // the screen shows.
    engine::PlayerPrefs::SetInt(Quillfen::Quillfen::kDayKey, 4);
    Quillfen::Quillfen& screen = Screen(10);
    screen.games = Games({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
    engine_.RunFrame();
    // Thirteen games without the running one, 5, leave 12. The screen has ten entries, so the last
    // two selected games get none.
    ASSERT_EQ(screen.selected_games.size(), 12u);
    engine::GameObject* entries = screen.gameObject().FindChild(Quillfen::Quillfen::kGames);
    for (std::size_t i = 0; i < entries->childCount(); ++i) {
        EXPECT_EQ(entries->GetChild(i)->GetComponent<Quillfen::MoreGame>()->index, screen.selected_games[i]);
    }
    entries->GetChild(0)->GetComponent<engine::ui::Button>()->onClick.Invoke();
    // The order is random, so the expected address is built from whichever game came first.
    EXPECT_EQ(browser_.opened, std::vector<std::string>{"https://store.example/details?id=com.maker.game" +
                                                        std::to_string(screen.selected_games[0])});
    // Found by matching the configured package, com.maker.game5, against the list.
    EXPECT_EQ(screen.myGameIndex, 5);
    // Outside Korea the points button says what it is for.
    EXPECT_EQ(
        screen.gameObject().FindChild(Quillfen::Quillfen::kPlayPointsText)->GetComponent<engine::ui::Text>()->text,
        "Start playing points and get special items");
}

}  // namespace
