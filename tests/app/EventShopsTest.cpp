// The event shop, the one-time package offers and the advertisement shop of a new player's
// running game, opened as the HUD opens them, on a server clock the test sets.
#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "DrawnFrame.h"
#include "FieldFixture.h"
#include "PopupChecks.h"
#include "core/Manager.h"
#include "core/ServerClock.h"
#include "core/UIManager.h"
#include "core/UI_EventHandler.h"
#include "data/DbDropEvent.h"
#include "data/DbDropEventShop.h"
#include "data/DbInAppShop.h"
#include "engine/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "rules/CurrencyController.h"
#include "rules/DropEventController.h"
#include "ui/hud/main/HudScreens.h"
#include "ui/shop/ads/UI_AdShop.h"
#include "ui/shop/ads/UI_AdShopNoAds.h"
#include "ui/shop/ads/UI_AdSkipShop.h"
#include "ui/shop/events/UI_EventShop.h"
#include "ui/shop/events/UI_EventShop_Item.h"
#include "ui/shop/events/UI_OncePackage.h"
#include "ui/shop/events/UI_OncePackages.h"
#include "ui/shop/shop/UI_Shop_Item.h"
#include "userdata/DbUserCurrency.h"

namespace {

using Controller::CurrencyController;
using Data::CurrencyType;
using engine::GameObject;
using engine::ui::Image;
using engine::ui::Text;
using platform::DateTime;
using platform::TimeSpan;
using AppTest::TestClock;

// The zero before the kind is the part below a second, so times built here lie on whole seconds
// and the countdown texts can be compared exactly.
DateTime Utc(int year, int month, int day, int hour, int minute, int second) {
    return DateTime(year, month, day, hour, minute, second, 0, platform::DateTimeKind::Utc);
}

// A click on the control, as its touch handler takes it, whatever lies above it.
void Click(GameObject& control) {
    engine::ui::PointerEventData data;
    // Calls the handler directly: no touch is sent, no hit test is made and no frame runs.
    // Whatever is checked straight after a Click was therefore done inside the press itself. The
    // control must carry the UI_EventHandler itself; a parent's is not looked for. Tap is the
    // other way in: it goes through the touch and runs two frames.
    control.GetComponent<UIBases::UI_EventHandler>()->OnClickHandler.Invoke(data);
}

GameObject& Child(GameObject& root, const char* name) {
    GameObject* child = root.FindInChildren(name, true);
    // Throwing puts the missing name into the test's failure message, and lets callers use the
    // result as a reference without a check of their own.
    if (!child) throw std::logic_error(std::string("no child ") + name);
    return *child;
}

std::string TextOf(GameObject& root, const char* name) { return Child(root, name).GetComponent<Text>()->text; }

// An image without a sprite, or no image at all, reads as an empty name, so a comparison with an
// expected sprite fails with a message instead of reading through null.
std::string SpriteName(const Image* image) { return image && image->sprite ? image->sprite->name : std::string(); }

std::int64_t Money(CurrencyType type) {
    // The wallet's value need not fit 64 bits. One that does not reads as -1, which differs from
    // the balances these tests expect.
    return CurrencyController::I().GetMoneyModel(type).Value().TryToInt64().value_or(-1);
}

// The call goes through the HudScreens seam with "test" passed along as its label. The tests run a
// frame or two before they look the popup up.
void Open(UIs::HudPopup popup) { UIs::HudScreens().Call(&UIs::IHudScreens::Open, "test", popup); }

// The helpers that run or draw frames use engine_, which AtField sets just before the body and
// clears after it, so they may be called only from inside an AtField body. Each TestClock has to
// live in that body too, because it replaces the source that the start-up installed.
class EventShopsTest : public AppTest::FieldFixture {
protected:
    // Runs the frames of that many seconds on the headless clock, and moves the server clock on.
    void RunSeconds(TestClock& clock, int seconds) {
        // The server clock jumps the whole span before the first frame runs, so code that reads
        // the server's time during these frames already sees the end of the span.
        clock.now = clock.now + TimeSpan(0, 0, 0, seconds);
        // Sixty frames make a second, and one more carries the run past the last second's edge: 3
        // seconds are 181 frames. Without it a countdown's last step could still be waiting for
        // the next frame.
        RunFrames(seconds * 60 + 1);
    }
    // The server clock at the time, with the day's event judged again.
    static void SetDay(TestClock& clock, DateTime now) {
        // The clock moves first, so that anything reading the server's time while the day is
        // handled sees the same day as the argument. The day difference passed is 1 whatever the
        // real distance, and also when a test goes back to an earlier day.
        clock.now = now;
        Controller::DropEventController::I().HandleDayDiff(now, 1);
    }
    // Draws the frame, kept as <name>.png in the folder IDLE_EVENT_SHOTS names, with the controls
    // inside the screen.
    void ExpectDrawn(const char* name, GameObject& screen, std::initializer_list<const char*> controls) {
        // With the variable unset the frame is still drawn and the controls are still checked;
        // just the picture is not kept.
        const char* folder = std::getenv("IDLE_EVENT_SHOTS");
        const std::string file = folder ? std::string(folder) + "/" + name + ".png" : std::string();
        AppTest::DrawFrame(*engine_, folder ? file.c_str() : nullptr);
        AppTest::ExpectInsideScreen(&screen, controls);
    }
    template <class Popup>
    static Popup* Shown() {
        // Null means that no such popup is open. The tests use that both to see that one opened
        // and to see that one closed.
        return Managers::Manager::UI()->GetPopupUI<Popup>();
    }
    // The stage-unlock offers 1031 and 1033 running from start, ending after their spans, in the
    // tabbed popup as the event column opens it.
    UIs::UI_OncePackages* OpenTwoOffers(DateTime start, TimeSpan first, TimeSpan second) {
        // Both ids must be in the shop table, since the row is dereferenced here.
        for (std::int32_t id : {1031, 1033}) CurrencyController::I().StartEventPackage(start, *Data::DbInAppShop::Get(id));
        Data::DbUserCurrency& wallet = Data::DbUserCurrency::Wallet();
        // The ends are written after StartEventPackage, so they stand in place of whatever it
        // stored, and before the popup opens, so that it finds the shortened offers. Written
        // earlier, they could be replaced by the offer's normal end.
        wallet.EventPackageTime[1031] = start + first;
        wallet.EventPackageTime[1033] = start + second;
        Open(UIs::HudPopup::UI_OncePackages);
        RunFrames(1);
        return Shown<UIs::UI_OncePackages>();
    }
    // As the HUD's event column opens it.
    UIs::UI_AdShop* OpenAdShop() {
        Open(UIs::HudPopup::UI_AdShop);
        RunFrames(1);
        return Shown<UIs::UI_AdShop>();
    }

};

// --- The event shop ---

TEST_F(EventShopsTest, TheEventShopSellsItsRowsForEventCoinsWithLimitsBadgesAndToasts) {
    AtField([&] {
        // Installed before the first press, so the count covers the refused purchase as well as
        // the one that goes through. Saves still reach the real trigger.
        AppTest::SaveSpy saves;
        TestClock clock(Utc(2026, 1, 10, 12, 0, 0));
        // The clock alone does not make the controller look at the day again, so the event is
        // judged for this date before the shop opens.
        SetDay(clock, clock.now);
        auto& currency = CurrencyController::I();
        currency.GetReward(CurrencyType::DropEventMoney, std::int64_t{1000}, 0);
        Open(UIs::HudPopup::UI_EventShop);
        RunFrames(2);
        UIs::UI_EventShop* shop = Shown<UIs::UI_EventShop>();
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(shop->Get<Text>(UIs::UI_EventShop::Texts::T_Count)->text, "1K");
        const Data::DbDropEvent* event = Data::DbDropEvent::Get(1);
        // The test clock stands still unless the test moves it, so the time left read here equals
        // the one the shop wrote some frames ago.
        EXPECT_EQ(shop->Get<Text>(UIs::UI_EventShop::Texts::T_Time)->text, "Resets in " + event->GetLeftTime());

        ExpectDrawn("UI_EventShop", shop->gameObject(), {"T_Time", "T_Count", "IMG_Item", "B_Buy"});
        GameObject& content = Child(shop->gameObject(), UIs::UI_EventShop::kContent);
        // Five cards are counted, while the table below looks closely at the first four.
        ASSERT_EQ(content.childCount(), 5U);
        // The index is the card's place among the content's children, so the expectations below
        // depend on the order of the shop's rows.
        const auto card = [&](std::size_t i) { return content.GetChild(i)->GetComponent<UIs::UI_EventShop_Item>(); };
        using Item = UIs::UI_EventShop_Item;
        const auto shown = [](Item* item, Item::Objects member) { return item->Get<GameObject>(member)->activeSelf(); };
        // In the limit text the first number is what is left and the second the full allowance:
        // one purchase turns "Once (1/1)" into "Once (0/1)". The badge marks a row that can be
        // bought now, so it needs both enough coins and a purchase left.
        struct Case {
            std::size_t index;
            const char* name;
            const char* cost;
            const char* limit;
            bool badge;
        };
        // With 1,000 coins: the unlimited row has no limit line; the costume costs more than is held.
        const Case cases[] = {{0, "100", "100", "", true},
                              {1, "5", "200", "Daily (3/3)", true},
                              {2, "50", "300", "Weekly (5/5)", true},
                              {3, "4", "5,000", "Once (1/1)", false}};
        for (const Case& c : cases) {
            SCOPED_TRACE(c.index);
            Item* item = card(c.index);
            EXPECT_EQ(TextOf(item->gameObject(), Item::kName), c.name);
            EXPECT_EQ(item->Get<Text>(Item::Texts::T_Cost)->text, c.cost);
            EXPECT_EQ(item->Get<Text>(Item::Texts::T_Count)->text, c.limit);
            EXPECT_FALSE(shown(item, Item::Objects::IMG_SoldOutBG));
            EXPECT_EQ(shown(item, Item::Objects::IMG_Badge), c.badge);
        }

        // Too few coins: the press reaches the purchase, which refuses with its toast.
        Item* costume = card(3);
        Click(Child(costume->gameObject(), Item::kBuy));
        EXPECT_EQ(AppTest::ToastText(), "Not enough to pay for this.");
        // The refusal must take nothing: the balance is still the 1,000 granted at the start.
        EXPECT_EQ(Money(CurrencyType::DropEventMoney), 1000);

        // 1,000 held and 5,000 more make 6,000, so the costume at 5,000 becomes affordable and
        // leaves 1,000 after the purchase.
        currency.GetReward(CurrencyType::DropEventMoney, std::int64_t{5000}, 0);
        // The badge and the shop's coin count are read after two frames, to give them time to
        // follow the wallet.
        RunFrames(2);
        EXPECT_TRUE(shown(costume, Item::Objects::IMG_Badge));
        Click(Child(costume->gameObject(), Item::kBuy));
        EXPECT_EQ(AppTest::RewardToastTitle(), "Purchase complete");
        EXPECT_TRUE(currency.HaveCostume(4));
        EXPECT_EQ(Money(CurrencyType::DropEventMoney), 1000);
        // One save for two presses: the refused one must not have asked for any.
        EXPECT_EQ(saves.Count(FORCESAVE::PURCHASE_EVENT), 1);
        // The cover and the limit line are checked with no frame in between, so the purchase has
        // to refresh the card before the press returns.
        EXPECT_TRUE(shown(costume, Item::Objects::IMG_SoldOutBG));
        EXPECT_EQ(costume->Get<Text>(Item::Texts::T_Count)->text, "Once (0/1)");
        RunFrames(2);
        EXPECT_FALSE(shown(costume, Item::Objects::IMG_Badge));
        EXPECT_EQ(shop->Get<Text>(UIs::UI_EventShop::Texts::T_Count)->text, "1K");
        // Sold out: the press does nothing.
        AppTest::CloseRewardToast();
        Click(Child(costume->gameObject(), Item::kBuy));
        EXPECT_EQ(saves.Count(FORCESAVE::PURCHASE_EVENT), 1);

        // The unlimited row's badge follows the coins alone.
        Item* dia = card(0);
        // A negative reward takes coins away: 1,000 less 950 leaves 50, below this row's price of
        // 100. The badge must go, yet the row is not sold out, because it has no limit to use up.
        currency.GetReward(CurrencyType::DropEventMoney, std::int64_t{-950}, 0);
        RunFrames(2);
        EXPECT_FALSE(shown(dia, Item::Objects::IMG_Badge));
        EXPECT_FALSE(shown(dia, Item::Objects::IMG_SoldOutBG));
        EXPECT_EQ(dia->Get<Text>(Item::Texts::T_Count)->text, "");
    });
}

TEST_F(EventShopsTest, OfflineRewardsOfTheEventShopReadAsTheTimeTheyStandFor) {
    AtField([] {
        struct Case {
            CurrencyType type;
            std::int32_t count;
            const char* name;
        };
        // Offline rewards count minutes. 180 / 60 gives "3h"; 2,880 minutes are 48 hours and read
        // as "2d"; 30 minutes are less than an hour and still read as "1h". Another currency keeps
        // its plain count, with the thousands separated.
        const Case cases[] = {{CurrencyType::OfflineGold, 180, "3h"},
                              {CurrencyType::OfflineExp, 2880, "2d"},
                              {CurrencyType::OfflineGold, 30, "1h"},
                              {CurrencyType::Dia, 1500, "1,500"}};
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            Data::DbDropEventShop row;
            row.Id = 90;
            row.Resource = "Event_Dia";
            row.RenewalInterval = Data::RenewalType::Infinite;
            row.BuyLimit = -1;
            row.Price = 10;
            row.RewardType = c.type;
            row.RewardCount = c.count;
            auto* card = Managers::Manager::UI()->MakeSubItem<UIs::UI_EventShop_Item>();
            ASSERT_NE(card, nullptr);
            card->SetInfo(row);
            EXPECT_EQ(TextOf(card->gameObject(), UIs::UI_EventShop_Item::kName), c.name);
            // The card was made on its own and not by a shop, so no popup's closing would remove
            // it. Each case starts with a fresh card and cannot read a name left by the one
            // before.
            GameObject::Destroy(&card->gameObject());
        }
    });
}

TEST_F(EventShopsTest, TheEventShopClosesAtOnceWithoutAnEventAndAloneWhenTheEventEnds) {
    AtField([&] {
        TestClock clock(Utc(2026, 1, 30, 12, 0, 0));
        SetDay(clock, clock.now);
        Open(UIs::HudPopup::UI_EventShop);
        // The popup is opened and closes itself within these frames, so the test looks for it only
        // afterwards.
        RunFrames(2);
        EXPECT_EQ(Shown<UIs::UI_EventShop>(), nullptr);

        // Back three days, to a date on which the event still runs. The shop that closed at once
        // before must now stay open.
        SetDay(clock, Utc(2026, 1, 27, 12, 0, 0));
        Open(UIs::HudPopup::UI_EventShop);
        RunFrames(2);
        ASSERT_NE(Shown<UIs::UI_EventShop>(), nullptr);
        // The second popup lies above the event shop, so the shop that has to close is not the
        // topmost one.
        Open(UIs::HudPopup::UI_AdShop);
        RunFrames(2);
        ASSERT_NE(Shown<UIs::UI_AdShop>(), nullptr);
        // The day the shop closes: it goes, and the popup above it stays.
        SetDay(clock, Utc(2026, 1, 30, 0, 0, 1));
        RunFrames(2);
        EXPECT_EQ(Shown<UIs::UI_EventShop>(), nullptr);
        EXPECT_NE(Shown<UIs::UI_AdShop>(), nullptr);
        // The count shows that exactly one popup went. Closing the topmost instead would have
        // taken the advertisement shop and left the event shop.
        EXPECT_EQ(Managers::Manager::UI()->PopupCount(), 1);
    });
}

// --- The advertisement shop ---

TEST_F(EventShopsTest, TheAdShopSellsTheAdRowsAndCountsDownToEachServerMidnight) {
    AtField([&] {
        TestClock clock(Utc(2026, 3, 2, 23, 0, 0));
        UIs::UI_AdShop* shop = OpenAdShop();
        ASSERT_NE(shop, nullptr);
        const auto resetTime = [shop] { return shop->Get<Text>(UIs::UI_AdShop::Texts::T_ResetTime)->text; };
        // From 23:00 to midnight UTC is one hour.
        EXPECT_EQ(resetTime(), "01:00:00");
        RunSeconds(clock, 1);
        EXPECT_EQ(resetTime(), "00:59:59");

        // Only the in-game rows of the advertisement category, in table order.
        GameObject& parent = Child(shop->gameObject(), UIs::UI_AdShop::kAdParent);
        std::vector<std::int32_t> ids;
        for (std::size_t i = 0; i < parent.childCount(); ++i) {
            ids.push_back(parent.GetChild(i)->GetComponent<UIs::UI_ShopAd_Item>()->Row()->GetId());
        }
        // Comparing the whole list catches a row too many, a row missing and a wrong order alike.
        EXPECT_EQ(ids, (std::vector<std::int32_t>{1012, 1013}));

        // The countdown that reaches midnight starts again from the server's time.
        clock.now = Utc(2026, 3, 2, 23, 59, 58);
        // Set makes the shop read the clock that has just been moved. Two seconds remain until
        // midnight.
        shop->Set();
        RunFrames(1);
        EXPECT_EQ(resetTime(), "00:00:02");
        RunSeconds(clock, 2);
        EXPECT_EQ(resetTime(), "00:00:00");
        RunSeconds(clock, 1);
        // The server clock now stands at 00:00:01, and a full day less one second is 23:59:59. A
        // countdown that merely stopped at midnight would still show zeros.
        EXPECT_EQ(resetTime(), "23:59:59");
    });
}

TEST_F(EventShopsTest, AnAdCardPaysAfterTheAdvertisementAndTitlesItsToastAsAnAdReward) {
    AtField([&] {
        // Today's time: a clock on another day would let the day change reset the card's count
        // whenever a day check runs.
        TestClock clock(ServerClock::Now());
        UIs::UI_AdShop* shop = OpenAdShop();
        ASSERT_NE(shop, nullptr);
        auto* card = Child(shop->gameObject(), UIs::UI_AdShop::kAdParent).GetChild(0)->GetComponent<UIs::UI_ShopAd_Item>();
        EXPECT_EQ(SpriteName(card->Get<Image>(UIs::UI_Shop_Item::Images::IMG_Cost)), "Icon_ad");
        EXPECT_EQ(card->Get<Text>(UIs::UI_Shop_Item::Texts::T_Cost)->text, "Watch ad");
        // Taken just before the press, so the checks below measure what the card pays and do not
        // depend on a new player's starting balance.
        const std::int64_t dia = Money(CurrencyType::Dia);
        Click(Child(card->gameObject(), UIs::UI_Shop_Item::kBuy));
        RunFrames(20);
        // Twenty frames after the press nothing has been paid yet: the grant waits for the
        // advertisement and does not come with the press.
        EXPECT_EQ(Money(CurrencyType::Dia), dia);
        // The field's kills change the wallet every few frames; one landing in the pause between
        // the advertisement and its grant must not leave the card sold out.
        ASSERT_TRUE(RunUntil([&] {
            // The condition changes the wallet on purpose. RunUntil asks it before each frame, so
            // a change of Gold falls into every frame of the wait, including the pause before the
            // grant.
            CurrencyController::I().GetReward(CurrencyType::Gold, std::int64_t{1}, 0);
            return Money(CurrencyType::Dia) == dia + 20;
        }));
        RunFrames(2);
        EXPECT_EQ(AppTest::RewardToastTitle(), "Reward received");
        // One of three daily purchases is used, so two are left and the card must stay on sale.
        EXPECT_EQ(card->Get<Text>(UIs::UI_Shop_Item::Texts::T_Count)->text, "Daily (2/3)");
        EXPECT_TRUE(card->IsWatching());
        EXPECT_FALSE(card->Get<GameObject>(UIs::UI_Shop_Item::Objects::IMG_SoldOutBG)->activeSelf());
    });
}

TEST_F(EventShopsTest, TheAdShopCarriesTheAdRemovalCardAndLeadsToTheTicketCount) {
    AtField([&] {
        TestClock clock(Utc(2026, 3, 2, 12, 0, 0));
        UIs::UI_AdShop* shop = OpenAdShop();
        ASSERT_NE(shop, nullptr);
        auto* noAds = Child(shop->gameObject(), UIs::UI_AdShop::kNoAds).GetComponent<UIs::UI_AdShopNoAds>();
        ASSERT_NE(noAds, nullptr);
        const auto soldOut = [noAds] { return noAds->Get<GameObject>(UIs::UI_AdShopNoAds::Objects::IMG_SoldOutBG)->activeSelf(); };
        // The store product cannot be bought in this build, so it shows as gone.
        EXPECT_EQ(TextOf(noAds->gameObject(), UIs::UI_AdShopNoAds::kCost), "₩9,900");
        EXPECT_TRUE(soldOut());
        ExpectDrawn("UI_AdShop", shop->gameObject(), {"T_ResetTime", "IMG_Item", "B_Buy", "B_AdSkipShop"});

        // The ticket count follows every change while its popup exists, above the other popups.
        Tap(Child(shop->gameObject(), UIs::UI_AdShop::kAdSkipShop));
        // No extra frame is needed before the lookup, since Tap runs one after the press and one
        // after the release.
        auto* tickets = Shown<UIs::UI_AdSkipShop>();
        ASSERT_NE(tickets, nullptr);
        EXPECT_EQ(tickets->gameObject().GetComponent<engine::ui::Canvas>()->sortingOrder(), 101);
        const auto count = [tickets] { return tickets->Get<Text>(UIs::UI_AdSkipShop::Texts::T_TicketCount)->text; };
        EXPECT_EQ(count(), "0");
        auto& currency = CurrencyController::I();
        currency.GetReward(CurrencyType::AdSkipTicket, std::int64_t{3}, 0);
        // Read with no frame in between: the text has to change within the reward call itself.
        // Three tickets granted and one taken leave two.
        EXPECT_EQ(count(), "3");
        currency.GetReward(CurrencyType::AdSkipTicket, std::int64_t{-1}, 0);
        EXPECT_EQ(count(), "2");
        Managers::Manager::UI()->ClosePopupUI(*tickets);

        // A free removal row reads as free and sells out with its one purchase.
        Data::DbInAppShop row;
        row.Id = 9060;
        row.Category = Data::ShopCategoryType::Special;
        row.RenewalInterval = Data::RenewalType::OnlyOnce;
        row.BuyLimit = 1;
        // The product id "0" makes this a free row: the card shows the word for free in place of a
        // price, and the press grants the reward without a payment service.
        row.ProductId = "0";
        row.Reward = {Data::DbReward(CurrencyType::AdSkip, 1, 0)};
        noAds->SetInfo(row);
        // The expected text is the Korean word for free, although the field runs with the "en"
        // locale.
        EXPECT_EQ(TextOf(noAds->gameObject(), UIs::UI_AdShopNoAds::kCost), "공짜");
        EXPECT_FALSE(soldOut());
        Click(Child(noAds->gameObject(), UIs::UI_AdShopNoAds::kBuy));
        EXPECT_TRUE(currency.Have(CurrencyType::AdSkip));
        EXPECT_TRUE(soldOut());
        // The row is a local of this body and the card was given it, so the shop is closed and a
        // frame run while the row still exists.
        Managers::Manager::UI()->ClosePopupUI(*shop);
        RunFrames(1);
    });
}

// --- The one-time packages ---

TEST_F(EventShopsTest, EveryStageUnlockPackageHasItsOfferTemplateAndTheTabbedPopupSellsStageUnlocks) {
    AtField([] {
        int unlocks = 0;
        Data::DbInAppShop::ForEach([&](const Data::DbInAppShop& row) {
            if (row.Category != Data::ShopCategoryType::Unlock) return;
            ++unlocks;
            // An offer's popup is opened by its row's Resource as the template name, so an unlock
            // row whose Resource is not in the list would have no popup to show.
            EXPECT_NE(std::ranges::find(UIs::UI_OncePackage::kTemplates, row.Resource),
                      UIs::UI_OncePackage::kTemplates.end())
                << row.Id;
        });
        // Without this, a table that has no unlock rows would pass the loop above unchecked.
        EXPECT_GT(unlocks, 0);
        for (std::int32_t id : UIs::UI_OncePackages::kShopIds) {
            const Data::DbInAppShop* row = Data::DbInAppShop::Get(id);
            ASSERT_NE(row, nullptr) << id;
            EXPECT_EQ(row->Category, Data::ShopCategoryType::Unlock) << id;
        }
    });
}

TEST_F(EventShopsTest, ReachingAnUnlockStageOffersItsPackageFor24HoursOnce) {
    AtField([&] {
        const DateTime start = Utc(2026, 3, 2, 12, 0, 0);
        TestClock clock(start);
        auto& currency = CurrencyController::I();
        // Stage 100 unlocks package 1014, the id that the wallet checks below expect.
        currency.CheckEventPackage(100);
        RunFrames(1);
        auto* offer = Shown<UIs::UI_OncePackage>();
        ASSERT_NE(offer, nullptr);
        GameObject& popup = offer->gameObject();
        EXPECT_EQ(TextOf(popup, UIs::UI_OncePackage::kCost), "₩11,000");
        EXPECT_EQ(TextOf(popup, UIs::UI_OncePackage::kLimit), "Once (1/1)");
        // Two cells for the package's rewards. An offer with a single reward adds none, as the
        // next test shows.
        EXPECT_EQ(Child(popup, "G_PackageRewards").childCount(), 2U);
        const Data::DbUserCurrency& wallet = Data::DbUserCurrency::Wallet();
        EXPECT_EQ(wallet.EventPackages, std::vector<std::int32_t>{1014});
        // The span's arguments are days, hours, minutes and seconds, so the offer ends at noon on
        // 3 March.
        EXPECT_EQ(wallet.EventPackageTime.at(1014), start + TimeSpan(1, 0, 0, 0));
        const auto resetTime = [offer] { return offer->Get<Text>(UIs::UI_OncePackage::Texts::T_ResetTime)->text; };
        // With exactly 24 hours left the text reads zeros and not "24:00:00"; one second later it
        // reads "23:59:59".
        EXPECT_EQ(resetTime(), "00:00:00");
        RunSeconds(clock, 1);
        EXPECT_EQ(resetTime(), "23:59:59");
        ExpectDrawn("UI_OncePackage", popup, {"T_ResetTime", "G_PackageRewards", "T_Cost", "B_Close"});

        // No payment service: the press buys nothing and the offer stays.
        Click(Child(popup, UIs::UI_OncePackage::kBuy));
        RunFrames(1);
        // The same object as before, so the offer stayed open and was not closed and shown again.
        EXPECT_EQ(Shown<UIs::UI_OncePackage>(), offer);
        EXPECT_EQ(currency.GetBuyCount(1014), 0);
        Click(Child(popup, UIs::UI_OncePackage::kClose));
        RunFrames(1);
        EXPECT_EQ(Shown<UIs::UI_OncePackage>(), nullptr);

        // Just a second of the 24 hours has passed on the server clock, so the popup stays away
        // because the offer was already made, not because it ran out.
        currency.CheckEventPackage(100);
        RunFrames(1);
        EXPECT_EQ(Shown<UIs::UI_OncePackage>(), nullptr);
    });
}

TEST_F(EventShopsTest, AnOfferWithASingleRewardLeavesTheTemplatesCellsAlone) {
    AtField([&] {
        TestClock clock(Utc(2026, 3, 2, 12, 0, 0));
        Data::DbInAppShop row;
        row.Id = 9050;
        row.Category = Data::ShopCategoryType::Unlock;
        row.Resource = "Shop_Stage200";
        row.RenewalInterval = Data::RenewalType::OnlyOnce;
        row.BuyLimit = 1;
        row.ProductId = "package_test";
        row.DisplayPrice = "₩1,100";
        row.Reward = {Data::DbReward(CurrencyType::Dia, 100, 0)};
        // Opened by its template name and filled by Set afterwards, so the row can be one made
        // here and need not come from the shop table.
        auto* offer = Managers::Manager::UI()->ShowPopupUI<UIs::UI_OncePackage>(row.Resource);
        ASSERT_NE(offer, nullptr);
        offer->Set(row);
        EXPECT_EQ(Child(offer->gameObject(), "G_PackageRewards").childCount(), 0U);
        // Closed before the body ends, because the row that the popup was given is a local.
        Managers::Manager::UI()->ClosePopupUI(*offer);
        RunFrames(1);
    });
}

TEST_F(EventShopsTest, TheTabbedPackagesShowTheRunningOffersAndMoveOnAsEachEnds) {
    AtField([&] {
        const DateTime start = Utc(2026, 3, 2, 12, 0, 0);
        TestClock clock(start);
        // Offer 1031 ends after two seconds and 1033 after five, which leaves a time in between
        // when just the second one runs.
        auto* packages = OpenTwoOffers(start, TimeSpan(0, 0, 0, 2), TimeSpan(0, 0, 0, 5));
        ASSERT_NE(packages, nullptr);
        using P = UIs::UI_OncePackages;
        const auto tabsShown = [packages] {
            std::vector<bool> shown;
            // The popup's objects list the panels first and the tab buttons after them, so tab n
            // stands at n + kPackages: with four packages, tab 1 is object 5.
            for (int n = 0; n < P::kPackages; ++n) shown.push_back(packages->Get<GameObject>(n + P::kPackages)->activeSelf());
            return shown;
        };
        const auto panelsShown = [packages] {
            std::vector<bool> shown;
            for (int n = 0; n < P::kPackages; ++n) shown.push_back(packages->Get<GameObject>(n)->activeSelf());
            return shown;
        };
        const auto cost = [packages] { return packages->Get<Text>(P::Texts::T_Cost)->text; };
        EXPECT_EQ(tabsShown(), (std::vector<bool>{false, true, false, true}));
        EXPECT_EQ(panelsShown(), (std::vector<bool>{false, true, false, false}));
        // The opened index counts from 0 while the control names count from 1: index 1 belongs to
        // B_OncePackage2 and index 3 to B_OncePackage4.
        EXPECT_EQ(packages->curOpened(), 1);
        EXPECT_EQ(cost(), "₩22,000");
        EXPECT_EQ(SpriteName(packages->Get<Image>(P::Images::B_OncePackage2)), P::kTabSelectedSprite);
        EXPECT_EQ(SpriteName(packages->Get<Image>(P::Images::B_OncePackage4)), P::kTabSprite);
        EXPECT_EQ(packages->Get<Text>(P::Texts::T_ResetTime2)->text, "00:00:02");
        // The name is looked up below panel 1 and not below the whole popup, so another panel's
        // limit line cannot answer for it.
        EXPECT_EQ(TextOf(*packages->Get<GameObject>(1), P::kLimit), "Once (1/1)");
        ExpectDrawn("UI_OncePackages", packages->gameObject(), {"B_OncePackage2", "B_OncePackage4", "T_ResetTime2", "T_Cost"});

        // The open tab's press does nothing; another opens its package.
        Tap(packages->Get<Image>(P::Images::B_OncePackage2)->gameObject());
        EXPECT_EQ(packages->curOpened(), 1);
        Tap(packages->Get<Image>(P::Images::B_OncePackage4)->gameObject());
        EXPECT_EQ(packages->curOpened(), 3);
        EXPECT_EQ(cost(), "₩55,000");
        EXPECT_EQ(panelsShown(), (std::vector<bool>{false, false, false, true}));
        // Back to the offer that ends first, so that the next step ends the open package and not a
        // hidden one. The three taps take six frames, far less than its two seconds.
        Tap(packages->Get<Image>(P::Images::B_OncePackage2)->gameObject());
        EXPECT_EQ(packages->curOpened(), 1);

        // The open offer ends: the other opens and the ended tab goes.
        RunSeconds(clock, 3);
        // The server clock is three seconds past the start: 1031 ended at two, and 1033 runs until
        // five.
        EXPECT_EQ(packages->curOpened(), 3);
        EXPECT_EQ(tabsShown(), (std::vector<bool>{false, false, false, true}));
        EXPECT_EQ(cost(), "₩55,000");
        // The last one ends: the popup closes.
        RunSeconds(clock, 3);
        // Six seconds past the start, the second offer has ended as well and no tab is left to
        // open.
        EXPECT_EQ(Shown<P>(), nullptr);
    });
}

TEST_F(EventShopsTest, AReturnFromTheBackgroundCountsTheTabbedOffersOnFromTheServersTime) {
    AtField([&] {
        const DateTime start = Utc(2026, 3, 2, 12, 0, 0);
        TestClock clock(start);
        // Two seconds for the first offer and one minute for the second, long enough to outlast
        // both absences below.
        auto* packages = OpenTwoOffers(start, TimeSpan(0, 0, 0, 2), TimeSpan(0, 0, 1, 0));
        ASSERT_NE(packages, nullptr);
        using P = UIs::UI_OncePackages;
        ASSERT_EQ(packages->curOpened(), 1);

        // Away past the open offer's end: the next running one opens.
        clock.now = start + TimeSpan(0, 0, 0, 10);
        // The return is reported directly and no frame runs before the checks, so the call itself
        // has to switch the tab, hide the ended one and rewrite the countdown. Of the minute, 60 -
        // 10 = 50 seconds are left.
        packages->WhenBackFromBackground(TimeSpan(0, 0, 0, 10), clock.now);
        EXPECT_EQ(packages->curOpened(), 3);
        EXPECT_FALSE(packages->Get<GameObject>(P::Objects::B_OncePackage2)->activeSelf());
        EXPECT_EQ(packages->Get<Text>(P::Texts::T_ResetTime4)->text, "00:00:50");
        // Away while it still runs: its countdown starts again from the server's time.
        clock.now = start + TimeSpan(0, 0, 0, 25);
        // The absence is counted from the last return, at 10 seconds, so it is 15 long. The time
        // left follows from the offer's end: 60 - 25 = 35 seconds.
        packages->WhenBackFromBackground(TimeSpan(0, 0, 0, 15), clock.now);
        EXPECT_EQ(packages->curOpened(), 3);
        EXPECT_EQ(packages->Get<Text>(P::Texts::T_ResetTime4)->text, "00:00:35");
    });
}

}  // namespace
