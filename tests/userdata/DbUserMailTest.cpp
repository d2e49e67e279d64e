/*
 * Follows a mail claim from the wallet through the backend, the currency rules, the toast and the
 * save, and checks how posts turn into rewards and text. The neighbours of a claim write to one
 * shared log, so a single list comparison proves both which calls were made and their order. A
 * test builds its wallet with Box, which also tells the rules which mail to watch, gives a server
 * mail its post through SetMailInfo, and then calls GetReward.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WalletTest.h"
#include "core/ServerClock.h"
#include "core/ServerTimeStub.h"
#include "userdata/DbUserMail.h"

namespace {

using Data::CurrencyType;
using Data::DbReward;
using Data::DbUserCurrency;
using Data::DbUserMail;
using platform::DateTime;
using UserDataTest::Utc;

// What a claim asked of the rules and services, in order.
struct ClaimLog {
    std::vector<std::string> calls;
    std::vector<DbReward> granted;
    std::vector<std::pair<std::string, platform::BigInteger>> diaLogs;
    // Taken at the moment of the grant, because after the claim it is too late to tell whether the
    // mail was marked before or after its rewards arrived.
    bool rewardedWhenGranted = false;
};

// The currency rules of a claim, written into the claim log.
class ClaimRules final : public UserDataTest::RulesRecorder {
public:
    // The pointer is held by reference because it is still null when the fixture is built, and Box
    // fills it in later.
    ClaimRules(ClaimLog& log, DbUserMail*& claimed) : log_(log), claimed_(claimed) {}

    void GetRewards(const std::vector<DbReward>& rewards) override {
        log_.calls.push_back("grant");
        log_.granted = rewards;
        // The null check covers a grant made before Box has chosen a mail.
        log_.rewardedWhenGranted = claimed_ && claimed_->IsRewarded.Value();
    }
    void SetDiaLog(const std::string& reason, const platform::BigInteger& count) override {
        log_.calls.push_back("dia log");
        log_.diaLogs.emplace_back(reason, count);
    }

private:
    ClaimLog& log_;
    DbUserMail*& claimed_;
};

class DbUserMailTest : public WalletTest::WalletFixture {
protected:
    void SetUp() override {
        WalletFixture::SetUp();
        // The product has two Dia lines, 500 and 70, so that a test can tell whether one or both
        // reach the Dia log.
        UserDataTest::LoadTable<Data::DbInAppShop>(
            {WalletTest::InAppProduct(3001, Data::RenewalType::Infinite, {"Dia:500", "Gold:100", "Dia:70"})});
        // A fixed clock lets RewardedTime be compared exactly.
        CoreTest::SetServerTime([] { return kNow; });
        saves_.onSave = [this](FORCESAVE) { log_.calls.push_back("save"); };
    }
    void TearDown() override {
        // The clock is set outside the fixture, so it has to be cleared here or later tests would
        // run with this time.
        CoreTest::SetServerTime({});
        WalletFixture::TearDown();
    }

    // A wallet holding these mails; the first is the one under test.
    DbUserMail& Box(std::vector<DbUserMail::Values> mails) {
        // At least one mail is required, since element 0 is read unchecked. Each call points
        // claimed_ at the row of the newly loaded wallet.
        DbUserCurrency::Values saved;
        saved.Mail = std::move(mails);
        LoadWallet(saved);
        claimed_ = Wallet().Mail.Value()[0]->Value().get();
        return *claimed_;
    }

    static Data::MailInfo Post(std::vector<DbReward> rewards) {
        Data::MailInfo post;
        post.inDate = "in-42";
        post.rewards = std::move(rewards);
        return post;
    }

    static inline const DateTime kNow = Utc(2024, 3, 1, 12, 30);

    ClaimLog log_;
    // The answer the backend gives when asked to hand over a post; false plays a refusal.
    bool serviceHandsOver_ = true;

    // The backend's post hand-over and the reward toast, noted in the claim log.
    struct Neighbours final : Data::IPostService, Data::IRewardToast {
        explicit Neighbours(DbUserMailTest& test) : test(test) {}
        bool ReceivePostItem(const std::string& inDate) override {
            test.log_.calls.push_back("receive " + inDate);
            return test.serviceHandsOver_;
        }
        void ShowRewardToast(std::int32_t textId, const std::vector<DbReward>&) override {
            test.log_.calls.push_back("toast " + std::to_string(textId));
        }
        DbUserMailTest& test;
    } neighbours_{*this};
    // The two installs come after neighbours_ because members are built in declaration order and
    // both refer to it.
    const Utils::SeamInstall<Data::IPostService> post_{Data::PostService(), neighbours_};
    const Utils::SeamInstall<Data::IRewardToast> toast_{Data::RewardToast(), neighbours_};
    DbUserMail* claimed_ = nullptr;
    ClaimRules claimRules_{log_, claimed_};
};

TEST_F(DbUserMailTest, AShopMailPaysItsProductWithoutAskingTheService) {
    DbUserMail& mail = Box({{.Id = 1, .MailId = 3001, .IsShop = true, .Receipt = "receipt"}});
    ASSERT_NE(mail.InAppShop, nullptr);
    UserDataTest::WriteCounter row(Wallet().AnyValueChanged);

    EXPECT_TRUE(mail.GetReward());
    // No "receive" entry appears, since a shop mail is paid from its product. The save comes last,
    // after the rewards and the Dia log.
    EXPECT_EQ(log_.calls, (std::vector<std::string>{"grant", "toast 210261", "dia log", "save"}));
    EXPECT_EQ(log_.granted, mail.InAppShop->Reward);
    EXPECT_TRUE(log_.rewardedWhenGranted) << "the mail reads as claimed before its rewards arrive";
    EXPECT_EQ(row.count(), 1);
    EXPECT_EQ(mail.RewardedTime, kNow);
    // Two Dia lines are both granted; only the first is logged.
    ASSERT_EQ(log_.diaLogs.size(), 1u);
    EXPECT_EQ(log_.diaLogs[0].first, "우편 3001 보상");
    EXPECT_EQ(log_.diaLogs[0].second, 500);
}

TEST_F(DbUserMailTest, AServerMailIsReceivedOnTheServiceFirst) {
    DbUserMail& mail = Box({{.Id = 4}});
    mail.SetMailInfo(Post({DbReward(CurrencyType::Gold, 10, 0)}));
    EXPECT_TRUE(mail.GetReward());
    // The backend is asked before anything is granted, so a refusal can still stop the claim.
    // There is no Dia log entry because the post pays only Gold.
    EXPECT_EQ(log_.calls, (std::vector<std::string>{"receive in-42", "grant", "toast 210261", "save"}));
    EXPECT_TRUE(mail.IsRewarded.Value());
}

TEST_F(DbUserMailTest, ARefusedClaimChangesNothing) {
    struct Case {
        const char* name;
        bool alreadyClaimed;
        bool serviceHandsOver;
        std::vector<std::string> calls;
    };
    for (const Case& c : {
             Case{"already claimed", true, true, {}},
             Case{"the service keeps the post", false, false, {"receive in-42"}},
         }) {
        // Clears the calls of the previous case, which would otherwise be compared again.
        log_ = {};
        serviceHandsOver_ = c.serviceHandsOver;
        const DateTime claimedAt = Utc(2024, 1, 2);
        // RewardedTime is filled in even for the unclaimed mail, so a refused claim that stamped
        // the current time would be noticed.
        DbUserMail& mail = Box({{.Id = 4, .IsRewarded = c.alreadyClaimed, .RewardedTime = claimedAt}});
        mail.SetMailInfo(Post({DbReward(CurrencyType::Dia, 300, 0)}));
        UserDataTest::WriteCounter row(Wallet().AnyValueChanged);

        EXPECT_FALSE(mail.GetReward()) << c.name;
        // A mail already claimed stops before the backend is asked, although the backend would
        // agree. A refusal leaves only the "receive" entry and no save.
        EXPECT_EQ(log_.calls, c.calls) << c.name;
        EXPECT_EQ(mail.IsRewarded.Value(), c.alreadyClaimed) << c.name;
        EXPECT_EQ(mail.RewardedTime, claimedAt) << c.name;
        EXPECT_EQ(row.count(), 0) << c.name;
    }
}

TEST_F(DbUserMailTest, AServerRowRebuiltFromASaveHasNoRewards) {
    DbUserMail& mail = Box({{.Id = 2, .MailId = 3001}});
    // The MailId matches product 3001, but without IsShop the product is not looked up.
    EXPECT_EQ(mail.InAppShop, nullptr);
    EXPECT_TRUE(mail.Rewards().empty());
}

TEST_F(DbUserMailTest, PostItemsBecomeRewardLinesOnlyWhenTheyNameOne) {
    Data::UPostChartItem item;
    item.itemName = "Necklace";
    item.itemID = "1203";
    item.itemCount = 2;
    ASSERT_TRUE(item.ToReward());
    EXPECT_EQ(*item.ToReward(), DbReward(CurrencyType::Necklace, 2, 1203));

    // One unknown name, then three ids that are not whole 32-bit numbers: trailing letters, empty
    // text, and a value above the range. The count stays valid, so the name or the id alone causes
    // the refusal.
    for (const auto& [name, id] : std::vector<std::pair<std::string, std::string>>{
             {"NoSuchCurrency", "1"}, {"Dia", "12x"}, {"Dia", ""}, {"Dia", "99999999999"}}) {
        item.itemName = name;
        item.itemID = id;
        EXPECT_FALSE(item.ToReward()) << name << " " << id;
    }
}

TEST_F(DbUserMailTest, TheDiagnosticTextListsTheFilledFields) {
    Data::MailInfo post = Post({DbReward(CurrencyType::Dia, 5, 0)});
    post.title = "Hello";
    Data::UPostChartItem item;
    item.itemName = "Dia";
    item.itemCount = 5;
    post.items.push_back(item);
    const std::string text = post.ToString();
    // Searching with the line break included proves that the value ends there, not just that the
    // line starts this way.
    EXPECT_NE(text.find("title: Hello\n"), std::string::npos) << text;
    EXPECT_NE(text.find("inDate: in-42\n"), std::string::npos) << text;
    EXPECT_NE(text.find("itemName: Dia\n"), std::string::npos) << text;
    // Fields left empty are dropped together with their labels.
    EXPECT_EQ(text.find("content"), std::string::npos) << text;
    EXPECT_EQ(text.find("sentDate"), std::string::npos) << text;
}

}  // namespace
