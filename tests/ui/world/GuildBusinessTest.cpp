/*
 * Drives the guild business page by clicks and game time and reads back its texts and active
 * objects. The start button opens a state panel whose one-hour timer runs while the panel is
 * visible; the player slots feed one shared count on the page. The last test covers what the page
 * takes from the saved guild and how long it holds the callbacks given to it. The helpers run a
 * frame after opening or closing the panel, so a test reads the state after that frame.
 */
#include <gtest/gtest.h>

#include <string>

#include "GuildPagesFixture.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "ui/world/guild/UI_BusinessPlayer_Item.h"
#include "ui/world/guild/UI_GuildBusiness.h"
#include "ui/world/guild/UI_GuildBusinessState.h"

namespace {

using UIs::UI_BusinessPlayer_Item;
using UIs::UI_GuildBusiness;
using UIs::UI_GuildBusinessState;
using Objects = UI_GuildBusiness::Objects;

class GuildBusinessTest : public GuildTest::GuildPagesFixture {
protected:
    // The page is built here, before a test body runs, so a guild saved by the test itself comes
    // too late for the build.
    GuildBusinessTest() : page_(MakePage<UI_GuildBusiness>("UI_GuildBusiness")) {}
    // The time scale is static and outlives the test; left raised, it would speed up the tests
    // that follow.
    ~GuildBusinessTest() override { engine::Time::SetTimeScale(1); }

    engine::GameObject* Part(Objects member) const { return page_.Get<engine::GameObject>(member); }
    // Dereferences the component without a check, so the panel object must carry one. It is also
    // used while the panel is hidden.
    UI_GuildBusinessState& State() const { return *Part(Objects::UI_GuildBusinessState)->GetComponent<UI_GuildBusinessState>(); }
    std::string Timer() const { return TextOf(State(), UI_GuildBusinessState::Texts::T_Timer); }
    bool StateShown() const { return Part(Objects::UI_GuildBusinessState)->activeSelf(); }
    void StartBusiness() {
        Click(Part(Objects::B_StartBusiness));
        engine_.RunFrame();
    }
    void ReturnFromState() {
        Click(State().Get<engine::GameObject>(UI_GuildBusinessState::Objects::B_ReturnBusiness));
        engine_.RunFrame();
    }
    // Goes on by that many seconds of game time, quickly.
    void Pass(float seconds) {
        // Raised just for this stretch; back at 1, a later Advance again runs at the normal pace.
        engine::Time::SetTimeScale(60);
        Advance(seconds);
        engine::Time::SetTimeScale(1);
    }

    UI_GuildBusiness& page_;
};

TEST_F(GuildBusinessTest, TheStatePanelCountsAnHourOfVisibleTimeAndKeepsItBetweenShowings) {
    EXPECT_FALSE(StateShown());
    StartBusiness();
    ASSERT_TRUE(StateShown());
    EXPECT_EQ(Timer(), "60:00");
    EXPECT_FALSE(State().Get<engine::GameObject>(UI_GuildBusinessState::Objects::G_Result)->activeSelf());

    // 3600 - 61 = 3539 seconds, which is 58 minutes and 59 seconds.
    Advance(61);
    EXPECT_EQ(Timer(), "58:59");

    // Hidden time does not count.
    ReturnFromState();
    EXPECT_FALSE(StateShown());
    // Had these ten hidden minutes counted, the timer would read 48:59 on return.
    Pass(600);
    StartBusiness();
    EXPECT_EQ(Timer(), "58:59");

    // Exactly the 3539 seconds left, so the timer ends at zero and shows the closing text. Showing
    // the panel again must not start a new hour.
    Pass(3539);
    EXPECT_EQ(Timer(), UI_GuildBusinessState::kTimesUp);
    ReturnFromState();
    StartBusiness();
    EXPECT_EQ(Timer(), UI_GuildBusinessState::kTimesUp);
}

TEST_F(GuildBusinessTest, EveryTapOnASlotCountsUpToFourAndShowsThePlayer) {
    // Slots are reached by adding n to the first enumerator, so the slot enumerators must stay
    // consecutive and in order.
    const auto slot = [&](int n) {
        return Part(static_cast<Objects>(static_cast<int>(Objects::UI_BusinessPlayer_Item_0) + n))
            ->GetComponent<UI_BusinessPlayer_Item>();
    };
    const auto enter = [&](int n) {
        Click(slot(n)->Get<engine::GameObject>(UI_BusinessPlayer_Item::Objects::IMG_BusinessEnterBG));
    };
    const auto profileShown = [&](int n) {
        return slot(n)->Get<engine::ui::Image>(UI_BusinessPlayer_Item::Images::IMG_BusinessProfile)->gameObject().activeSelf();
    };
    EXPECT_FALSE(profileShown(0));
    EXPECT_EQ(TextOf(*slot(0), UI_BusinessPlayer_Item::Texts::T_BusinessLabel), "");

    struct Step {
        int slot;
        std::string count;
    };
    // Slot 0 is tapped three times and counts each time, so the page counts taps and not filled
    // slots. The fifth tap, on slot 1, leaves the count at 4 but still shows the player there.
    for (const Step& step : {Step{0, "1 / 4"}, Step{0, "2 / 4"}, Step{0, "3 / 4"}, Step{2, "4 / 4"}, Step{1, "4 / 4"}}) {
        enter(step.slot);
        EXPECT_EQ(TextOf(page_, UI_GuildBusiness::Texts::T_PCount), step.count) << "slot " << step.slot;
        EXPECT_TRUE(profileShown(step.slot));
        EXPECT_EQ(TextOf(*slot(step.slot), UI_BusinessPlayer_Item::Texts::T_BusinessLabel), "Hero");
    }
    EXPECT_EQ(page_.Count(), 4);
    EXPECT_FALSE(profileShown(3));
}

TEST_F(GuildBusinessTest, ThePageKeepsTheGuildNameOfItsBuildAndDropsTheShellsCallbacksWhenHidden) {
    EXPECT_EQ(TextOf(page_, UI_GuildBusiness::Texts::T_TitleGuild), "Alpha");
    // The name is taken when the page is built, so a changed record does not show up even after
    // another showing.
    Data::UserInfo::saved.guild = GuildOf("Beta", "Boss", 3);
    ShowAgain(page_);
    EXPECT_EQ(TextOf(page_, UI_GuildBusiness::Texts::T_TitleGuild), "Alpha");

    int closed = 0;
    int info = 0;
    page_.closed = [&] { ++closed; };
    page_.info = [&] { ++info; };
    Click(Part(Objects::B_Return));
    EXPECT_EQ(closed, 1);
    // The info button is bound to nothing; the shell reaches the information page through OnInfo.
    EXPECT_EQ(Part(Objects::B_Info)->GetComponent<UIBases::UI_EventHandler>(), nullptr);
    page_.OnInfo();
    EXPECT_EQ(info, 1);

    // The callbacks here hold references to locals of this test. Hiding empties them, so whoever
    // shows the page has to set them again.
    page_.gameObject().SetActive(false);
    EXPECT_FALSE(page_.closed);
    EXPECT_FALSE(page_.info);
}

}  // namespace
