/*
 * Checks the ticket counter that stands in for an advertisement: when it is visible, how its
 * number follows the balance, and that a press on it does nothing. Tests write the balance first
 * and then call Place, because visibility is decided when the widget is shown, while the number
 * follows later writes too.
 */
#include <gtest/gtest.h>

#include <string>

#include "SummonFixture.h"
#include "core/UI_EventHandler.h"
#include "engine/ui/Text.h"
#include "ui/shop/ads/UI_NoTicket.h"

namespace {

using Data::CurrencyType;
using SummonTest::SummonFixture;
using UIs::UI_NoTicket;

class UI_NoTicketTest : public SummonFixture {
protected:
    static Data::DbField<std::int32_t>& Tickets() { return Wallet().GetTicketModel(CurrencyType::AdSkipTicket); }
    UI_NoTicket& Place() {
        UI_NoTicket* widget = UI().MakeSubItem<UI_NoTicket>(canvas_);
        EXPECT_NE(widget, nullptr);
        // This frame lets the widget finish setting up before a test reads it.
        engine_.RunFrame();
        return *widget;
    }
    static std::string Count(const UI_NoTicket& widget) {
        return widget.Get<engine::ui::Text>(UI_NoTicket::Texts::T_TicketCount)->text;
    }
};

TEST_F(UI_NoTicketTest, ItShowsOnlyWhenATicketWouldBeSpentInPlaceOfAnAdvertisement) {
    const struct {
        std::int32_t tickets;
        bool adRemoval;
        bool shown;
        // 1500 is shortened to 1.50K. The last case keeps 3 tickets, so it is the ad removal and
        // not an empty count that hides the widget.
        const char* text;
    } cases[] = {{0, false, false, "0"}, {3, false, true, "3"}, {1500, false, true, "1.50K"}, {3, true, false, "3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tickets);
        Tickets().SetValue(c.tickets);
        // The ad removal, once owned, stays: it comes last.
        if (c.adRemoval) Wallet().GetReward(CurrencyType::AdSkip, std::int64_t{1}, 0);
        const UI_NoTicket& widget = Place();
        EXPECT_EQ(widget.gameObject().activeSelf(), c.shown);
        EXPECT_EQ(Count(widget), c.text);
    }
}

TEST_F(UI_NoTicketTest, TheCountFollowsEveryWriteAtOnceAndAnEmptyCountHidesAtTheNextShowing) {
    Tickets().SetValue(3);
    UI_NoTicket& widget = Place();
    ASSERT_TRUE(widget.gameObject().activeSelf());
    // Written without running a frame, so the text has to change within the write itself.
    Tickets().SetValue(2);
    EXPECT_EQ(Count(widget), "2") << "no frame needed";
    Tickets().SetValue(0);
    EXPECT_EQ(Count(widget), "0");
    EXPECT_TRUE(widget.gameObject().activeSelf()) << "it stays up until it is shown anew";
    // Switching the object off and on counts as a new showing. With no tickets left the widget
    // then hides itself again, although it was just activated.
    widget.gameObject().SetActive(false);
    widget.gameObject().SetActive(true);
    EXPECT_FALSE(widget.gameObject().activeSelf());
}

TEST_F(UI_NoTicketTest, APressOnTheBackgroundIsTakenAndChangesNothing) {
    Tickets().SetValue(3);
    UI_NoTicket& widget = Place();
    engine::GameObject* background = widget.Get<engine::GameObject>(UI_NoTicket::GameObjects::IMG_Bg);
    // The handler on the background is what takes the press; the checks below show that it spends
    // no ticket and opens no popup.
    ASSERT_NE(background->GetComponent<UIBases::UI_EventHandler>(), nullptr);
    Click(background);
    EXPECT_EQ(Tickets().Value(), 3);
    EXPECT_EQ(UI().PopupCount(), 0);
}

}  // namespace
