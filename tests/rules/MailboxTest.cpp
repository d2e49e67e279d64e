// Claiming the mail box: local mail at once, server posts only once the service hands them over.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "WalletFixture.h"
#include "core/ServerTimeStub.h"
#include "data/DbInAppShop.h"
#include "userdata/DbUserCurrency.h"
#include "userdata/UserDataTest.h"
#include "userdata/WalletHooks.h"

namespace {

using Data::DbReward;
using Data::DbUserMail;
using WalletTest::BigInteger;
using WalletTest::CurrencyType;

// The fixture itself plays the post service and the reward toast. The bases are private, so the
// tests reach them through the installed seams, as the controller does, and read the outcome from
// the recording members.
class MailboxTest : public WalletTest::WalletFixture, private Data::IPostService, private Data::IRewardToast {
protected:
    void SetUp() override {
        WalletFixture::SetUp();
        Data::DbInAppShop product;
        product.Id = 3001;
        product.Rewards = {"Dia:100"};
        UserDataTest::LoadTable(std::vector{product});
        // The lambda needs no capture because kNow is static, and the fixed time lets claim times
        // be compared exactly.
        CoreTest::SetServerTime([] { return kNow; });
    }
    void TearDown() override {
        // The fixed clock goes first, so that it doesn't carry over into later tests.
        CoreTest::SetServerTime({});
        WalletFixture::TearDown();
    }

    // A box of these saved rows, then these posts fetched from the service.
    void Box(std::vector<DbUserMail::Values> rows, const std::vector<std::pair<std::string, DbReward>>& posts = {}) {
        Data::DbUserCurrency::Values saved;
        saved.Mail = std::move(rows);
        // The rows are held by unique_ptr, which an initializer list can't move from, so a lambda
        // called on the spot builds the vector.
        Data::DbUserCurrency().Set([&] {
            Data::DbUserCurrency::Rows made;
            made.push_back(std::make_unique<Data::DbUserCurrency>(0, saved));
            return made;
        }());
        // The order matters: the saved rows must be in place before the posts are added, because
        // AddMail turns away a key the box already holds.
        WalletRow().CheckMail();
        for (const auto& [key, reward] : posts) {
            Data::MailInfo post;
            post.inDate = key;
            post.rewards = {reward};
            WalletRow().AddMail(post);
        }
    }
    // The index is the position in the box, not the mail's Id.
    const DbUserMail& Row(std::size_t index) { return *WalletRow().Mail.Value()[index]->Value(); }

    bool ReceivePostItem(const std::string& inDate) override {
        // The key is recorded before the answer is given, so refused posts show up in received as
        // well.
        received.push_back(inDate);
        return !kept.contains(inDate);
    }
    void ShowRewardToast(std::int32_t textId, const std::vector<DbReward>& rewards) override {
        toasts.emplace_back(textId, rewards);
    }

    static inline const platform::DateTime kNow = UserDataTest::Utc(2024, 3, 1, 12, 30);
    std::set<std::string> kept;  // the posts the service refuses to hand over
    std::vector<std::string> received;
    std::vector<std::pair<std::int32_t, std::vector<DbReward>>> toasts;
    // Being declared last, the two installs are destroyed first, before the containers that the
    // callbacks write to.
    const Utils::SeamInstall<Data::IPostService> post_{Data::PostService(), *this};
    const Utils::SeamInstall<Data::IRewardToast> toast_{Data::RewardToast(), *this};
};

TEST_F(MailboxTest, LocalMailIsPaidTogetherInOneToastAndOneDiaRecord) {
    // The mails share one product of 100 Dia, so together they pay 300.
    Box({{.Id = 1, .MailId = 3001, .IsShop = true},
         {.Id = 2, .MailId = 3001, .IsShop = true},
         {.Id = 3, .MailId = 3001, .IsShop = true}});
    // Both values are copied before the claim; the gain record has to rise by the same 300 as the
    // balance.
    const BigInteger gained = WalletRow().DiaGain;
    const BigInteger dia = Money(CurrencyType::Dia);

    // No server mail: the server half finds nothing, yet the claim paid, so it answers true.
    EXPECT_TRUE(Wallet().GetAllMailReward());
    EXPECT_EQ(Money(CurrencyType::Dia), dia + 300);
    EXPECT_EQ(WalletRow().DiaGain, gained + 300);
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].first, Controller::CurrencyController::kMailRewardToast);
    // The toast keeps one line per mail and doesn't merge equal rewards.
    EXPECT_EQ(toasts[0].second.size(), 3u);
    EXPECT_EQ(save_.reasons, std::vector<std::string>{"LOCAL_MAIL_REWARD"});
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(Row(i).IsRewarded.Value());
        EXPECT_EQ(Row(i).RewardedTime, kNow);
    }
    // Local mail must not involve the post service at all.
    EXPECT_TRUE(received.empty());
    EXPECT_FALSE(Wallet().CanGetAnyMailReward());
}

TEST_F(MailboxTest, ClaimAllPaysEachHandedOverPostOnceAndKeepsTheRefusedOne) {
    Box({}, {{"a", DbReward(CurrencyType::Gold, 10, 0)},
             {"b", DbReward(CurrencyType::Gold, 20, 0)},
             {"c", DbReward(CurrencyType::Gold, 30, 0)}});
    // Refusing the middle post shows that a refusal neither stops the posts after it nor marks its
    // own row as claimed. The first round pays 10 + 30 = 40; b's 20 brings the total to 60 later.
    kept = {"b"};
    const BigInteger gold = Money(CurrencyType::Gold);

    EXPECT_TRUE(Wallet().GetAllMailRewardServer()) << "it paid a and c";
    EXPECT_EQ(received, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(Money(CurrencyType::Gold), gold + 40);
    EXPECT_TRUE(Row(0).IsRewarded.Value());
    EXPECT_FALSE(Row(1).IsRewarded.Value());
    EXPECT_TRUE(Row(2).IsRewarded.Value());
    EXPECT_EQ(save_.reasons, std::vector<std::string>{"SERVER_MAIL_REWARD_ALL"});
    EXPECT_TRUE(Wallet().CanGetAnyMailReward());

    // Refused again: nothing is paid and nothing saved.
    received.clear();
    // The answer tells whether something was paid, not whether mail is still waiting.
    EXPECT_FALSE(Wallet().GetAllMailRewardServer());
    EXPECT_EQ(received, std::vector<std::string>{"b"});
    EXPECT_EQ(Money(CurrencyType::Gold), gold + 40);
    EXPECT_EQ(save_.reasons.size(), 1u);

    // Handed over at last: b is paid, once.
    kept.clear();
    received.clear();
    EXPECT_TRUE(Wallet().GetAllMailRewardServer());
    // The posts already paid aren't requested from the service again.
    EXPECT_EQ(received, std::vector<std::string>{"b"});
    EXPECT_EQ(Money(CurrencyType::Gold), gold + 60);
    EXPECT_FALSE(Wallet().CanGetAnyMailReward());

    // A re-fetch of the same posts adds nothing, so nothing is paid twice.
    for (const char* key : {"a", "b", "c"}) {
        Data::MailInfo post;
        post.inDate = key;
        post.rewards = {DbReward(CurrencyType::Gold, 10, 0)};
        // The key alone decides what counts as a duplicate: b and c come back here with another
        // amount, and a claimed row still blocks its key.
        EXPECT_FALSE(WalletRow().AddMail(post)) << key;
    }
    EXPECT_EQ(WalletRow().Mail.Count(), 3u);
    EXPECT_FALSE(Wallet().GetAllMailReward());
    EXPECT_EQ(Money(CurrencyType::Gold), gold + 60);
}

// A saved server row whose post has not been fetched again is neither local mail nor claimable:
// receiving it would take the post off the server for nothing.
TEST_F(MailboxTest, ASavedPostNotFetchedAgainIsLeftForItsFetch) {
    Box({{.Id = 1, .Receipt = "saved-post"}});
    EXPECT_FALSE(Wallet().GetAllMailReward());
    EXPECT_TRUE(received.empty());
    EXPECT_FALSE(Row(0).IsRewarded.Value());
    // The row itself refuses as well, so a direct claim can't mark it rewarded before its contents
    // are known.
    EXPECT_FALSE(WalletRow().Mail.Value()[0]->Value()->GetReward());
}

TEST_F(MailboxTest, ClaimedMailIsHiddenAndRemovedById) {
    // One mail is claimed and hidden, one claimed but still visible, and one unclaimed. Deleting
    // may touch just the second, and the third alone keeps the box claimable.
    Box({{.Id = 1, .MailId = 3001, .IsRewarded = true, .IsHide = true, .IsShop = true},
         {.Id = 2, .MailId = 3001, .IsRewarded = true, .IsShop = true},
         {.Id = 5, .MailId = 3001, .IsShop = true}});
    // A claimed, hidden mail is not claimed again.
    EXPECT_TRUE(Wallet().CanGetAnyMailReward());
    Wallet().DeleteAllRewardedMail();
    EXPECT_TRUE(Row(0).IsHide.Value());
    EXPECT_TRUE(Row(1).IsHide.Value());
    EXPECT_FALSE(Row(2).IsHide.Value());
    EXPECT_EQ(WalletRow().Mail.Count(), 3u) << "hidden entries stay";
    EXPECT_EQ(save_.reasons, std::vector<std::string>{"DELETE_ALL_REWARD_MAIL"});

    // Here the numbers are Ids, and 9, which matches no mail, is skipped. Unlike hiding, this
    // takes the entry out of the box: the hidden mail 1 is still found, mail 2 no longer.
    Wallet().RemoveMails({2, 9});
    EXPECT_TRUE(Wallet().HaveMail(1));
    EXPECT_FALSE(Wallet().HaveMail(2));
    EXPECT_TRUE(Wallet().HaveMail(5));
    EXPECT_EQ(WalletRow().Mail.Count(), 2u);

    EXPECT_TRUE(Wallet().GetAllMailRewardLocal());
    EXPECT_FALSE(Wallet().CanGetAnyMailReward());
    Wallet().DeleteAllRewardedMail();
    // The local claim in between saves under its own reason, so finding this one last shows that
    // the second delete saved again.
    EXPECT_EQ(save_.reasons.back(), "DELETE_ALL_REWARD_MAIL");
}

}  // namespace
