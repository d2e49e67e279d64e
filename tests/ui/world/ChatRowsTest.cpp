/*
 * Tests the chat list on the scroll view taken from the game's chat popup template. Initiate ties
 * the list to the view and its row template, and ChangeList then fills rows and sets the content's
 * height, so Initiate has to come first. The tests read rows and sizes back from the content and
 * also check how far the view pulls its content when it lies outside its bounds.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ui/widgets/WidgetFixture.h"
#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "engine/GameObject.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/ScreenCatalog.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/Screens.h"
#include "ui/world/chat/ChatDynamicScroll.h"
#include "ui/world/chat/ChatDynamicScrollRect.h"
#include "ui/world/chat/UI_Chat_Item.h"

namespace {

using UIs::ChatDynamicScrollRect;
using UIs::ChatItem;
using UIs::UI_Chat_Item;

constexpr const char* kRowTemplate = "Prefabs/UI/SubItem/UI_Chat_Item";
// Height one row is expected to add to the content; it has to agree with the row template.
constexpr float kRowHeight = 120;

// The chat popup's scroll view from the game's template, with a chat list over it.
class ChatRowsTest : public WidgetTest::WidgetFixture {
protected:
    ChatRowsTest() {
        // Registered before the popup is instantiated, so that the template's scroll view can get
        // its ChatDynamicScrollRect component.
        UIs::RegisterScreens(engine::ComponentRegistry::Shared(), engine::ScreenCatalog::Shared());
        engine::GameObject* popup = Managers::Manager::Resource()->Instantiate("UI/Popup/UI_Chat", 1, UI().Root());
        view_ = popup->FindInChildren("Scroll View")->GetComponent<ChatDynamicScrollRect>();
        engine_.RunFrame();
    }

    engine::ui::RectTransform& Content() const { return *view_->content; }
    float ContentHeight() const { return Content().size().y; }
    // Adds a plain object that is no row of the list, to show that the content's height counts
    // foreign children too.
    void AddChild(float height) {
        engine::GameObject* child = engine::GameObject::Create("Line", &Content().gameObject());
        engine::ui::RectTransform::Of(*child).SetSizeDelta({100, height});
    }

    ChatDynamicScrollRect* view_ = nullptr;
    UIs::ChatDynamicScroll<ChatItem, UI_Chat_Item> list_;
};

TEST_F(ChatRowsTest, RowsShowSenderAndMessageAndTheContentIsAsHighAsAllItsChildren) {
    ASSERT_NE(view_, nullptr);
    list_.Initiate(view_, {}, -1, kRowTemplate);
    list_.ChangeList({});
    EXPECT_EQ(ContentHeight(), 0);

    for (float height : {40.f, 60.f, 100.f}) AddChild(height);
    // An empty list still measures the content again: 40 + 60 + 100 gives 200.
    list_.ChangeList({});
    EXPECT_EQ(ContentHeight(), 200);

    // Moves the content away from its start, so the zero position below shows that ChangeList
    // brought it back.
    Content().SetAnchoredPosition({0, -300});
    list_.ChangeList({{"Ann", "Hello"}, {"Bo", "Raid at nine?"}, {"Cy", "Yes"}}, 0, true);
    // Three rows of 120 come on top of the 200 of the plain children, 560 in all.
    EXPECT_EQ(ContentHeight(), 200 + 3 * kRowHeight);
    EXPECT_EQ(Content().anchoredPosition(), (engine::Vector2{0, 0}));
    const UI_Chat_Item* second = nullptr;
    list_.ForEach([&](UI_Chat_Item& row) {
        // A row not in use is passed over, so an index left in it cannot be taken for the second
        // message.
        if (row.isUsing() && row.CurrentIndex() == 1) second = &row;
    });
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->gameObject().FindInChildren(UI_Chat_Item::kNickname)->GetComponent<engine::ui::Text>()->text, "Bo");
    EXPECT_EQ(second->gameObject().FindInChildren(UI_Chat_Item::kMessage)->GetComponent<engine::ui::Text>()->text,
              "Raid at nine?");
}

TEST_F(ChatRowsTest, TheListSwitchesOffTheContentsLayoutButKeepsItsAnchors) {
    // Added before Initiate, which is the call expected to switch it off.
    auto* layout = Content().gameObject().AddComponent<engine::ui::VerticalLayoutGroup>();
    const engine::Vector2 anchorMin = Content().anchorMin();
    const engine::Vector2 anchorMax = Content().anchorMax();
    list_.Initiate(view_, {{"Ann", "Hello"}}, -1, kRowTemplate);
    EXPECT_FALSE(layout->enabled());
    EXPECT_EQ(Content().anchorMin(), anchorMin);
    EXPECT_EQ(Content().anchorMax(), anchorMax);
}

TEST_F(ChatRowsTest, TheVerticalPullMeasuresTheContentFromTheTopOfTheView) {
    const engine::Rect view{-400, -600, 800, 1200};
    struct Case {
        bool elastic;
        float y, height, dragY;
        float pull;
    };
    // With the elastic return on, the pulls fit a content that runs from y + dragY to y + height +
    // dragY against a view from 0 to 1200. An end short of 1200 is pulled by the gap: height 100
    // gives 1100, and -900 + 2000 = 1100 gives 100. Otherwise a start past 0 is pulled back by its
    // whole distance, so 1000 gives -1000.
    const std::vector<Case> cases{
        {false, 0, 100, 0, 0},       {false, 1000, 2000, 0, 0},  // no elastic return: never a pull
        {true, 0, 2000, 0, 0},       {true, 0, 100, 0, 1100},    // short content pulls up
        {true, 1000, 2000, 0, -1000}, {true, 0, 2000, -900, 100},  // past the end, and a drag down
    };
    for (const Case& c : cases) {
        view_->needElasticReturn = c.elastic;
        Content().SetAnchoredPosition({0, c.y});
        Content().SetSizeWithCurrentAnchors(engine::ui::Axis::Vertical, c.height);
        // The drag of 250 to the side must leave no trace, as the expected x is 0 in each case.
        const engine::Vector2 offset = view_->InternalCalculateOffset(view, {250, c.dragY});
        EXPECT_EQ(offset, (engine::Vector2{0, c.pull})) << c.y << " " << c.height << " " << c.dragY;
    }
}

}  // namespace
