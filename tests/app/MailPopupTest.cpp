/*
 * Drives the mailbox popup and the detail popup of a single mail inside the field fixture, then
 * reads back row titles, texts, badges, toasts and wallet balances. The helpers put mails straight
 * into the shared wallet and return an id, and the tests use that id to find the row to tap. Ids
 * come from the wallet's NextMailId counter, so the order in which mails are added matters. After
 * a change or a tap, frames have to run before the result is read. The last test stands apart: it
 * checks the text of reward amounts without opening a popup.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "DrawnFrame.h"
#include "FieldFixture.h"
#include "PopupChecks.h"
#include "core/Define.h"
#include "core/LocalString.h"
#include "core/LoginSeams.h"
#include "core/Manager.h"
#include "core/ServerClock.h"
#include "core/StringMaker.h"
#include "core/TextFormat.h"
#include "core/UIManager.h"
#include "data/DbInAppShop.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/CurrencyController.h"
#include "ui/hud/main/UI_MainRight.h"
#include "ui/hud/notices/UI_RewardToast.h"
#include "ui/hud/notices/UI_Toast.h"
#include "ui/world/mail/UI_Mail.h"
#include "ui/world/mail/UI_MailInfo.h"
#include "ui/world/mail/UI_MailReward_Item.h"
#include "ui/world/mail/UI_Mail_Item.h"
#include "userdata/DbUserCurrency.h"

namespace {

using Data::CurrencyType;
using Data::DbUserMail;
using engine::GameObject;
using platform::BigInteger;
using platform::TimeSpan;
using UIs::UI_Mail;
using UIs::UI_Mail_Item;
using UIs::UI_MailInfo;

// A product of the shipped shop: 100 Dia.
constexpr int kDiaProduct = 2001;
// The logged text that a claim is recognised by. Counting it in a captured log tells one claim
// from two, which the balance alone would not show if a second save paid nothing.
constexpr const char* kClaimSave = ">>>>>>>> [저장시도] : GET_MAIL_REWARD";

Data::DbUserCurrency& Wallet() { return Data::DbUserCurrency::Wallet(); }

// A product delivered to the mail box, as a purchase leaves it.
std::int32_t AddShopMail(int productId, bool rewarded = false, bool hidden = false) {
    Data::DbUserCurrency& wallet = Wallet();
    // The counter is raised before use, so with NextMailId at 4 the mail gets id 5 and the counter
    // stays at 5. MailId carries the product, which is why two mails of one product still differ
    // by Id.
    const DbUserMail::Values values{
        .Id = ++wallet.NextMailId, .MailId = productId, .IsRewarded = rewarded, .IsHide = hidden, .IsShop = true};
    // The entry goes directly into the wallet's list, so the caller decides its flags, including
    // states such as claimed and hidden.
    wallet.Mail.Add(std::make_unique<Data::DbField<std::shared_ptr<DbUserMail>>>(
        std::make_shared<DbUserMail>(values, &wallet)));
    return values.Id;
}

// A post as the service's list brings it.
std::int32_t AddPost(const std::string& key, const std::string& title, TimeSpan left,
                     Data::DbReward reward = Data::DbReward(CurrencyType::Gold, 500, 0)) {
    Data::MailInfo post;
    post.inDate = key;
    post.title = title;
    post.content = title + " body";
    // The expiry is a fixed moment taken from the server clock, so the time left starts at the
    // given span and shrinks as frames run.
    post.expirationDate = ServerClock::Now() + left;
    post.rewards = {reward};
    Wallet().AddMail(post);
    // The id is read back from the counter, so this must stay right behind AddMail: another mail
    // added in between would make it name the wrong one.
    return Wallet().NextMailId;
}

// Returned by value, so an amount stored before a claim stays as it was and can be compared with
// the balance afterwards.
BigInteger Held(CurrencyType currency) { return Controller::CurrencyController::I().GetMoneyModel(currency).Value(); }

std::string Text(int id) { return Utils::LocalString::Get(id); }

// Gives an empty string when the toast is absent or not showing. A check for inequality therefore
// passes both with no toast and with a different one.
std::string ToastText() {
    GameObject* toast = GameObject::Find("UI_Toast");
    if (!toast || !toast->activeInHierarchy()) return {};
    return toast->GetComponent<UIs::UI_Toast>()->Get<engine::ui::Text>(UIs::UI_Toast::Texts::T_Toast)->text;
}

class MailPopupTest : public AppTest::FieldFixture {
protected:
    // Goes through the button of the sub menu, so the tests that use it cover that way in as well
    // as the popup.
    UI_Mail& OpenFromMenu() { return OpenFromSubMenu<UI_Mail>(UIs::UI_MainRight::Buttons::B_Mail); }
    // The titles of the mailbox's rows, top to bottom.
    static std::vector<std::string> Titles(UI_Mail& popup) {
        std::vector<std::string> titles;
        GameObject* parent = popup.Get<GameObject>(UI_Mail::Objects::G_MailParent);
        for (std::size_t i = 0; i < parent->childCount(); ++i) {
            // A child without a row component, or a row that is no longer alive, is left out, so
            // the result can be shorter than the child count.
            auto* row = parent->GetChild(i)->GetComponent<UI_Mail_Item>();
            if (row && row->IsAlive()) titles.push_back(row->Get<engine::ui::Text>(UI_Mail_Item::Texts::T_Title)->text);
        }
        return titles;
    }
    // For rows that must exist: a missing one throws with its id instead of leading to a null
    // dereference. Tests that expect a row to be gone call the popup's own RowOf and compare with
    // null.
    static UI_Mail_Item& RowOf(UI_Mail& popup, std::int32_t id) {
        UI_Mail_Item* row = popup.RowOf(id);
        if (!row) throw std::logic_error("no row for mail " + std::to_string(id));
        return *row;
    }
    // Taps the row as a player would, then gives the detail two frames to open before looking it
    // up by type. Close an earlier detail first, or the lookup cannot tell the two apart.
    UI_MailInfo& Open(UI_Mail_Item& row) {
        Tap(*row.gameObject().FindChild(UI_Mail_Item::kOpenButton));
        RunFrames(2);
        auto* info = Managers::Manager::UI()->GetPopupUI<UI_MailInfo>();
        if (!info) throw std::logic_error("the mail did not open");
        return *info;
    }
    static std::string TimeOf(const UI_Mail_Item& row) { return row.Get<engine::ui::Text>(UI_Mail_Item::Texts::T_Time)->text; }
    // One flag per reward cell, in the order given, true where the cell's claimed mark is switched
    // on.
    static std::vector<bool> Marks(const std::vector<UIs::UI_MailReward_Item*>& cells) {
        std::vector<bool> marks;
        for (auto* cell : cells) {
            marks.push_back(cell->Get<GameObject>(UIs::UI_MailReward_Item::Objects::IMG_Complete)->activeSelf());
        }
        return marks;
    }
    // Takes a plain component so that the same lookup serves a list row and the detail popup.
    static std::vector<UIs::UI_MailReward_Item*> Cells(engine::Component& owner) {
        return owner.gameObject().GetComponentsInChildren<UIs::UI_MailReward_Item>(true);
    }
};

TEST_F(MailPopupTest, TheSubMenuOpensItNewestFirstDroppingEntriesThatHaveNothingToShow) {
    AtField([&] {
        // Added oldest first, so the expected order C, B, A proves that the list reverses the
        // order of arrival.
        AddPost("a", "A", TimeSpan(7, 0, 0, 0));
        AddPost("b", "B", TimeSpan(7, 0, 0, 0));
        const std::int32_t hidden = AddShopMail(kDiaProduct, true, true);
        AddPost("c", "C", TimeSpan(7, 0, 0, 0));
        // A saved post the service no longer lists: no content to show or claim.
        Data::DbUserCurrency& wallet = Wallet();
        // Has a receipt but no title, rewards or product. After the popup opens HaveMail is false
        // for it, so the entry itself is dropped, while the hidden mail merely goes without a row.
        const DbUserMail::Values gone{.Id = ++wallet.NextMailId, .Receipt = "gone"};
        wallet.Mail.Add(std::make_unique<Data::DbField<std::shared_ptr<DbUserMail>>>(
            std::make_shared<DbUserMail>(gone, &wallet)));

        UI_Mail& popup = OpenFromMenu();
        // Drawn over the field; IDLE_MAIL_SCREENSHOT names a file to keep the frame in.
        RunFrames(30);
        // getenv gives null when the variable is unset, so an ordinary run passes null in place of
        // a file name.
        AppTest::DrawFrame(*engine_, std::getenv("IDLE_MAIL_SCREENSHOT"));
        AppTest::ExpectInsideScreen(&popup.gameObject(), {"B_GetAll", "B_DeleteAllRewarded", "UI_Mail_Item",
                                                         "UI_MailReward_Item", "T_Time"});
        EXPECT_EQ(Titles(popup), (std::vector<std::string>{"C", "B", "A"}));
        auto& currency = Controller::CurrencyController::I();
        EXPECT_FALSE(currency.HaveMail(gone.Id));
        EXPECT_TRUE(currency.HaveMail(hidden)) << "a hidden mail stays in the list, without a row";
        EXPECT_EQ(popup.RowOf(hidden), nullptr);

        // Arrives while the popup is open: the row has to appear on top without reopening the
        // list.
        AddPost("d", "D", TimeSpan(7, 0, 0, 0));
        RunFrames(2);
        EXPECT_EQ(Titles(popup), (std::vector<std::string>{"D", "C", "B", "A"}));
    });
}

TEST_F(MailPopupTest, AShopMailShowsItsProductAndNoExpiryAndItsDetailClaimsItOnce) {
    AtField([&] {
        const std::int32_t id = AddShopMail(kDiaProduct);
        UI_Mail& popup = OpenFromMenu();
        UI_Mail_Item& row = RowOf(popup, id);
        const std::string name = Text(Data::DbInAppShop::Get(kDiaProduct)->NameId);
        EXPECT_EQ(row.Get<engine::ui::Text>(UI_Mail_Item::Texts::T_Title)->text, name);
        EXPECT_EQ(TimeOf(row), Text(UI_Mail_Item::kNoExpiryText));
        EXPECT_TRUE(row.Get<GameObject>(UI_Mail_Item::Objects::IMG_Badge)->activeSelf());
        // Stops here on a wrong count because the next check indexes the first cell. Inside the
        // lambda a failed ASSERT returns from the lambda alone, not from the test function.
        ASSERT_EQ(Cells(row).size(), 1u);
        EXPECT_EQ(Cells(row)[0]->Get<engine::ui::Text>(UIs::UI_MailReward_Item::Texts::T_Count)->text,
                  Define::AddUnit(BigInteger(100), 3, 2));
        EXPECT_EQ(Marks(Cells(row)), std::vector{false});

        UI_MailInfo& info = Open(row);
        RunFrames(30);
        AppTest::DrawFrame(*engine_, std::getenv("IDLE_MAILINFO_SCREENSHOT"));
        AppTest::ExpectInsideScreen(&info.gameObject(), {"T_Title", "T_Message", "T_Time", "B_GetReward",
                                                        "UI_MailReward_Item"});
        EXPECT_EQ(info.Get<engine::ui::Text>(UI_MailInfo::Texts::T_Title)->text, name);
        EXPECT_EQ(info.Get<engine::ui::Text>(UI_MailInfo::Texts::T_Message)->text, Text(UI_MailInfo::kShopMessageText));
        EXPECT_EQ(info.Get<engine::ui::Text>(UI_MailInfo::Texts::T_Time)->text, TimeOf(row));
        auto* claim = info.Get<engine::ui::Image>(UI_MailInfo::Images::B_GetReward);
        EXPECT_FALSE(AppTest::Greyed(claim));

        // Balance and log are taken right before the tap, so the checks below measure this claim
        // and nothing from opening the popups.
        const BigInteger dia = Held(CurrencyType::Dia);
        engine::LogCapture log;
        Tap(claim->gameObject());
        RunFrames(2);
        EXPECT_EQ(Held(CurrencyType::Dia), dia + 100);
        EXPECT_EQ(AppTest::RewardToastTitle(), Text(DbUserMail::kRewardToastTextId));
        EXPECT_EQ(AppTest::LogCount(log, kClaimSave), 1);
        EXPECT_TRUE(AppTest::Greyed(claim));
        EXPECT_EQ(Marks(Cells(info)), std::vector{true});
        // The row lies under the detail and is not reopened, so its badge and mark must follow the
        // claim by themselves.
        EXPECT_FALSE(row.Get<GameObject>(UI_Mail_Item::Objects::IMG_Badge)->activeSelf());
        EXPECT_EQ(Marks(Cells(row)), std::vector{true});

        // A second tap claims nothing more.
        AppTest::CloseRewardToast();
        Tap(claim->gameObject());
        RunFrames(2);
        EXPECT_EQ(Held(CurrencyType::Dia), dia + 100);
        EXPECT_EQ(AppTest::LogCount(log, kClaimSave), 1);

        // A tap near the corner of the screen closes the detail and leaves the list under it open.
        TapAt({5, 5});
        RunFrames(2);
        EXPECT_EQ(Managers::Manager::UI()->GetPopupUI<UI_MailInfo>(), nullptr);
        EXPECT_NE(Managers::Manager::UI()->GetPopupUI<UI_Mail>(), nullptr);
    });
}

TEST_F(MailPopupTest, AServerMailIsPaidOnlyOnceTheServiceHandsItOver) {
    AtField([&] {
        ASSERT_TRUE(core_->PostMail("Gift", "For you", {{"Gold", 500, 0}}, "", 7));
        // The posted mail reaches the wallet through this scheduled step, so frames must run
        // before the next mail is added.
        engine::Engine::Current().scheduler().Start(
            Scenes::UserDataSteps().Call(&Scenes::IUserDataSteps::CheckMail));
        RunFrames(2);
        // A post the service does not know: it refuses to hand it over.
        const std::int32_t unknown = AddPost("no-such-post", "Unknown", TimeSpan(7, 0, 0, 0));
        UI_Mail& popup = OpenFromMenu();
        ASSERT_EQ(Titles(popup).size(), 2u);
        // Ids are handed out in sequence and the unknown post was added straight after the fetched
        // one: if it got 2, the fetched one has 1. A mail added between them would break this.
        const std::int32_t posted = unknown - 1;

        const BigInteger gold = Held(CurrencyType::Gold);
        UI_MailInfo& refused = Open(RowOf(popup, unknown));
        Tap(refused.Get<engine::ui::Image>(UI_MailInfo::Images::B_GetReward)->gameObject());
        RunFrames(2);
        // A refusal must leave everything as it was: no gold, no claimed flag, and a button that
        // is not greyed, so the claim can be tried again.
        EXPECT_EQ(Held(CurrencyType::Gold), gold);
        EXPECT_FALSE(RowOf(popup, unknown).Mail()->IsRewarded.Value());
        EXPECT_FALSE(AppTest::Greyed(refused.Get<engine::ui::Image>(UI_MailInfo::Images::B_GetReward)));
        Managers::Manager::UI()->ClosePopupUI();
        RunFrames(2);

        UI_MailInfo& info = Open(RowOf(popup, posted));
        EXPECT_EQ(info.Get<engine::ui::Text>(UI_MailInfo::Texts::T_Title)->text, "Gift");
        EXPECT_EQ(info.Get<engine::ui::Text>(UI_MailInfo::Texts::T_Message)->text, "For you");
        Tap(info.Get<engine::ui::Image>(UI_MailInfo::Images::B_GetReward)->gameObject());
        RunFrames(2);
        EXPECT_EQ(Held(CurrencyType::Gold), gold + 500);
        EXPECT_TRUE(RowOf(popup, posted).Mail()->IsRewarded.Value());
    });
}

// The service's item sheet may name an item this game has no row for; the post still shows and
// pays the rest, where drawing that line's cell used to throw.
TEST_F(MailPopupTest, APostNamingAnItemWithoutARowShowsAndPaysItsOtherLines) {
    constexpr std::int64_t kNoSuchWeapon = 987654;
    AtField([&] {
        ASSERT_TRUE(core_->PostMail("Gift", "For you", {{"Gold", 500, 0}, {"Weapon", 1, kNoSuchWeapon}}, "", 7));
        // Capturing starts before the mail is fetched, so the warning is counted whether fetching
        // or drawing the row writes it.
        engine::LogCapture log;
        engine::Engine::Current().scheduler().Start(
            Scenes::UserDataSteps().Call(&Scenes::IUserDataSteps::CheckMail));
        RunFrames(2);
        UI_Mail& popup = OpenFromMenu();
        ASSERT_EQ(Titles(popup), std::vector<std::string>{"Gift"});
        // No mail was added after the fetched one, so the counter still holds its id.
        UI_Mail_Item& row = RowOf(popup, Wallet().NextMailId);
        // The post has two reward lines, but the weapon without a row gets no cell, which leaves
        // the gold.
        EXPECT_EQ(Cells(row).size(), 1u);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Weapon:" + std::to_string(kNoSuchWeapon)), 1);

        const BigInteger gold = Held(CurrencyType::Gold);
        UI_MailInfo& info = Open(row);
        EXPECT_EQ(Cells(info).size(), 1u);
        Tap(info.Get<engine::ui::Image>(UI_MailInfo::Images::B_GetReward)->gameObject());
        RunFrames(2);
        EXPECT_EQ(Held(CurrencyType::Gold), gold + 500);
        EXPECT_TRUE(row.Mail()->IsRewarded.Value());
    });
}

TEST_F(MailPopupTest, TheTimeLeftShowsAtOnceThenOnTheWholeMinuteThenEveryMinute) {
    constexpr int kFps = 60;
    AtField([&] {
        // One day, 2 hours, 30 minutes and 20 seconds. The odd 20 seconds put the first rewrite 20
        // seconds after opening, when a whole minute is left.
        const TimeSpan left(1, 2, 30, 20);
        const std::int32_t id = AddPost("soon", "Soon", left);
        // Opened directly rather than through the menu, so the frames counted below start at the
        // opening.
        auto* popup = Managers::Manager::UI()->ShowPopupUI<UI_Mail>();
        ASSERT_NE(popup, nullptr);
        RunFrames(1);  // its first frame, when it sets up
        UI_Mail_Item& row = RowOf(*popup, id);
        EXPECT_EQ(TimeOf(row), Utils::FormatText(Text(UI_Mail_Item::kTimeLeftText), StringMaker::GetTimeString(left)));
        auto* time = row.Get<engine::ui::Text>(UI_Mail_Item::Texts::T_Time);
        // The text is written again at 20 s, on the minute of the time left, then every 60 s; each
        // check leaves a margin for the server clock's whole seconds.
        int at = 0;  // frames since the popup opened
        for (const int update : {20, 80, 140}) {
            // A marker that the popup would not write itself: if it is still there, the text was
            // not rewritten, even where the new time would read the same.
            time->text = "unchanged";
            // Runs to 1.5 s before the expected rewrite, then 2.5 s on to 1 s after it. For 20
            // that is 1110 frames (18.5 s), then 150 more to 1260 (21 s). For 80 it is 4800 - 90 -
            // 1260 = 3450 frames, which ends at 78.5 s.
            RunFrames(update * kFps - kFps * 3 / 2 - at);
            EXPECT_EQ(time->text, "unchanged") << update;
            RunFrames(kFps * 5 / 2);
            EXPECT_NE(time->text, "unchanged") << update;
            at = update * kFps + kFps;
        }
    });
}

TEST_F(MailPopupTest, ClaimAllWarnsOnlyWhenNothingWasClaimedAndDeleteClaimedRemovesClaimedRowsOnly) {
    AtField([&] {
        const std::int32_t first = AddShopMail(kDiaProduct);
        const std::int32_t second = AddShopMail(kDiaProduct);
        UI_Mail& popup = OpenFromMenu();
        const BigInteger dia = Held(CurrencyType::Dia);
        GameObject* getAll = popup.gameObject().FindChild(UI_Mail::kGetAll);
        Tap(*getAll);
        RunFrames(2);
        // Only shop mail, all of it paid: the claim is no failure.
        EXPECT_EQ(Held(CurrencyType::Dia), dia + 200);
        EXPECT_EQ(AppTest::RewardToastTitle(), Text(DbUserMail::kRewardToastTextId));
        EXPECT_NE(ToastText(), Text(UI_Mail::kNothingClaimedToast));
        AppTest::CloseRewardToast();
        Tap(*getAll);
        RunFrames(2);
        EXPECT_EQ(ToastText(), Text(UI_Mail::kNothingClaimedToast));
        EXPECT_EQ(Held(CurrencyType::Dia), dia + 200);

        // Added after both claims, so it is the one unclaimed row when the claimed ones are
        // deleted, and it must survive.
        const std::int32_t unclaimed = AddShopMail(kDiaProduct);
        RunFrames(2);
        Tap(*popup.gameObject().FindChild(UI_Mail::kDeleteAllRewarded));
        RunFrames(2);
        EXPECT_EQ(popup.RowOf(first), nullptr);
        EXPECT_EQ(popup.RowOf(second), nullptr);
        EXPECT_NE(popup.RowOf(unclaimed), nullptr);
        EXPECT_EQ(Titles(popup).size(), 1u);
        auto& currency = Controller::CurrencyController::I();
        EXPECT_TRUE(currency.HaveMail(first) && currency.HaveMail(second)) << "claimed entries stay, hidden";
    });
}

TEST(MailRewardCountTest, TimeAwayShowsAsOneUnitOfTimeAndAnythingElseInUnits) {
    // There is no fixture here, so the test loads the strings itself and fixes the locale: the
    // expected "h" and "d" are the English forms.
    engine::Localization localization(std::filesystem::path(IDLE_ASSET_DIR) / "strings");
    localization.SetLocale("en");
    struct Case {
        CurrencyType currency;
        std::int64_t count;
        std::string shown;
    };
    // Time-away amounts count minutes and show one unit: 120 gives 2h, 30 is raised to 1h, and
    // 1500, which is 25 hours, gives 1d with the spare hour dropped. Gold with the same 1500 goes
    // through AddUnit, so the currency picks the form, not the size of the number.
    for (const Case& c : {Case{CurrencyType::OfflineGold, 120, "2h"}, Case{CurrencyType::OfflineGold, 30, "1h"},
                          Case{CurrencyType::OfflineExp, 1500, "1d"}, Case{CurrencyType::OfflineReward, 60, "1h"},
                          Case{CurrencyType::Gold, 1500, Define::AddUnit(BigInteger(1500), 3, 2)}}) {
        EXPECT_EQ(UIs::UI_MailReward_Item::CountText(Data::DbRewardBig(c.currency, BigInteger(c.count), 0)), c.shown)
            << c.count;
    }
}

}  // namespace
