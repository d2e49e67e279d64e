/*
 * Drives the login's template loading frame by frame and checks its lists, its pace and what it
 * leaves in the pools. The fixture is itself installed as the login-screen seam, so the loader
 * reaches screen_, which records percentages and notes finishing in events_. StartLoad takes the
 * first of 126 steps, each later frame takes one more, and one further frame finishes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "core/FakeLoginScreen.h"
#include "core/HubFixture.h"
#include "core/LoginSeams.h"
#include "core/Manager.h"
#include "core/PoolManager.h"
#include "core/ResourceLoadChecker.h"

namespace {

using UIs::Utils::ResourceLoadChecker;

class ResourceLoadCheckerTest : public Managers::test::HubFixture, private Scenes::ILoginScreens {
protected:
    UIs::ILoginScreen* Current() override { return &screen_; }

    // The order of these members matters: screen_ is constructed with events_, and screens_ comes
    // last so that the seam is uninstalled before the screen it leads to is destroyed.
    std::vector<std::string> events_;
    Scenes::test::FakeLoginScreen screen_{events_};
    Utils::SeamInstall<Scenes::ILoginScreens> screens_{Scenes::LoginScreens(), *this};
};

TEST_F(ResourceLoadCheckerTest, CountsEveryScreenOnceAndEveryRowNameOnce) {
    const auto checker = std::make_shared<ResourceLoadChecker>();
    EXPECT_EQ(checker->scenesUIs().size(), 23u);
    EXPECT_EQ(checker->popups().size(), 55u);
    EXPECT_EQ(checker->items().size(), 48u);
    const int instances = std::accumulate(checker->items().begin(), checker->items().end(), 0,
                                          [](int sum, const auto& item) { return sum + item.second; });
    EXPECT_EQ(instances, 611);
    EXPECT_EQ(checker->scenesUIs().front(), "UI_AwakeningToast");
    EXPECT_EQ(checker->popups().back(), "UI_PetBattle");
    EXPECT_EQ(checker->items()[5], (std::pair<std::string, int>{"UI_Inventory_Item", 120}));
    checker->StartLoad();
    // A step is a name, not an instance: 23 scenes + 55 popups + 48 row names = 126, so the 120
    // copies of UI_Inventory_Item count once.
    EXPECT_EQ(checker->totalCount(), 126);
}

TEST_F(ResourceLoadCheckerTest, OneTemplateAFrameThenTheLoginScreenFinishes) {
    const auto checker = std::make_shared<ResourceLoadChecker>();
    checker->StartLoad();
    // The first step runs at once, in the frame that starts the loading.
    ASSERT_EQ(screen_.percents.size(), 1u);
    EXPECT_FLOAT_EQ(screen_.percents[0], 1.f / 126);
    // StartLoad already took step 1, so frame n leaves n percentages; the loop runs 125 frames.
    for (int frame = 2; frame <= 126; ++frame) {
        engine_.RunFrame();
        ASSERT_EQ(screen_.percents.size(), static_cast<std::size_t>(frame));
    }
    EXPECT_FLOAT_EQ(screen_.percents.back(), 1.f);
    EXPECT_TRUE(events_.empty()) << "templates missing here still count, and nothing finishes early";
    engine_.RunFrame();
    EXPECT_EQ(events_, (std::vector<std::string>{"FinishLoading"}));
    EXPECT_EQ(checker->loadCount(), 126);
    // Frames after the end must neither report another percentage nor finish a second time.
    engine_.RunFrames(3);
    EXPECT_EQ(screen_.percents.size(), 126u);
    EXPECT_EQ(events_.size(), 1u);
}

TEST_F(ResourceLoadCheckerTest, FillsThePoolsAndReleasesEveryInstance) {
    WriteTemplate("Prefabs/UI/SubItem/UI_Inventory_Item", R"("poolable": true)");
    WriteTemplate("Prefabs/UI/Popup/UI_Quest");
    WriteTemplate("Prefabs/UI/Scene/UI_MainTop");
    // The only shared_ptr here is a temporary that ends with this statement, so the loading has to
    // keep the checker alive over the frames that follow.
    std::make_shared<ResourceLoadChecker>()->StartLoad();
    // Covers the 125 remaining steps and the finishing frame, with four to spare.
    engine_.RunFrames(130);
    const Features::Pool* pool = Managers::Manager::Pool()->Find("UI_Inventory_Item");
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->IdleCount(), 120u);
    EXPECT_EQ(CountNamed("UI_Inventory_Item"), 120) << "every instance is idle in its pool";
    // Unlike the poolable row, these two templates leave no object behind once their step is over.
    EXPECT_EQ(CountNamed("UI_Quest"), 0);
    EXPECT_EQ(CountNamed("UI_MainTop"), 0);
}

// What a read-ahead is handed: the loading's templates, as the resource manager names them.
TEST_F(ResourceLoadCheckerTest, TheTemplatePathsAreTheLoadingsInItsOrder) {
    const auto checker = std::make_shared<ResourceLoadChecker>();
    const std::vector<std::string> paths = checker->TemplatePaths();
    ASSERT_EQ(paths.size(), 126u);
    EXPECT_EQ(paths.front(), "Prefabs/UI/Scene/UI_AwakeningToast");
    EXPECT_EQ(paths[23], "Prefabs/UI/Popup/UI_AdBuff");
    // Rows follow the scenes and popups, so items()[5] is at index 23 + 55 + 5 = 83.
    EXPECT_EQ(paths[23 + 55 + 5], "Prefabs/UI/SubItem/UI_Inventory_Item");
    EXPECT_EQ(paths.back(), "Prefabs/UI/SubItem/UI_UnlimitedGroundReward_Item");
    // The loading makes the template at the path given for it.
    WriteTemplate(paths[23 + 55 + 5], R"("poolable": true)");
    checker->StartLoad();
    engine_.RunFrames(130);
    const Features::Pool* pool = Managers::Manager::Pool()->Find("UI_Inventory_Item");
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->IdleCount(), 120u);
}

}  // namespace
