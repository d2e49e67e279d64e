// What the guild, rank and coupon requests ask of the service, and what they do with a refusal,
// against the service in this process.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SocialFixture.h"
#include "engine/Engine.h"
#include "engine/TestFolder.h"
#include "platform/backend/CredentialStore.h"
#include "platform/backend/ServiceBackend.h"
#include "platform/backend/ServiceCore.h"
#include "services/BackendManager.h"
#include "services/Leaderboard.h"
#include "services/RecordingToast.h"
#include "userdata/UserInfo.h"

namespace {

using Managers::BackendManager;
using Managers::BackendRankingType;
using platform::backend::ServiceReply;
using platform::json::Value;

// Passes every call on and notes its name and board.
class CallTap final : public platform::backend::IServiceChannel {
public:
    // Keeps a reference only, so the inner channel must outlive the tap.
    explicit CallTap(platform::backend::IServiceChannel& inner) : inner_(inner) {}
    ServiceReply Call(std::string_view call, const Value& args, std::string_view token) override {
        const Value* board = args.Find("board");
        // Noted before the call is passed on, so a refused request is listed too. A myRank call
        // with the board "power" is kept as "myRank power"; a call without a board is kept as its
        // bare name.
        calls.push_back(std::string(call) + (board ? " " + board->GetString() : ""));
        return inner_.Call(call, args, token);
    }
    std::vector<std::string> calls;

private:
    platform::backend::IServiceChannel& inner_;
};

class SocialRequestsTest : public ::testing::Test {
protected:
    // Signing up and logging in pass through the tap as well, so the list is cleared last and a
    // test sees only its own requests. The saved guild is set to an empty record because the tests
    // read through it.
    SocialRequestsTest() {
        const std::string credential = "a-credential-0123456789";
        EXPECT_TRUE(backend_.CustomSignUp("player000000001", credential).ok());
        EXPECT_TRUE(backend_.CustomLogin("player000000001", credential).ok());
        Data::UserInfo::saved.guild.emplace();
        tap_.calls.clear();
    }
    // The saved record is static and would otherwise reach the next test.
    ~SocialRequestsTest() override { Data::UserInfo::saved.guild.reset(); }

    // The routine's callback writes the result while the frames run, which is why it is taken by
    // reference and returned only afterwards. It is still empty if the callback was not called
    // within the three frames.
    std::optional<bool> Run(engine::Routine routine, std::optional<bool>& result) {
        engine_.scheduler().Start(std::move(routine));
        for (int frame = 0; frame < 3; ++frame) engine_.RunFrame();
        return result;
    }

    // The order of these members matters, since each refers to ones above it: the tap to the core,
    // the backend to the tap, the manager to the backend and the guest account. They are destroyed
    // in reverse, so none outlives what it uses.
    engine::test::TestFolder folder_;
    engine::Engine engine_;
    platform::backend::ServiceCore core_{"", [] { return platform::DateTime::UtcNow(); }, 1000};
    CallTap tap_{core_};
    platform::backend::ServiceBackend backend_{tap_};
    platform::backend::CredentialStore credentials_{folder_.path()};
    Managers::GuestAccount guest_{credentials_};
    BackendManager manager_{backend_, guest_};
    // Takes the place of the error toast for as long as the fixture lives.
    Managers::test::RecordingToast toast_;
};

TEST_F(SocialRequestsTest, ARefusedCreationOrJoinStopsThereAndShowsTheErrorToast) {
    // A guild without a name is refused: the joining rule is never set, and the caller hears it.
    std::optional<bool> made;
    Run(manager_.CreateGuild("", "desc", 3, 8, true, [&made](bool ok) { made = ok; }), made);
    EXPECT_EQ(made, false);
    // The whole list is compared, so a further request after the refusal would fail here.
    EXPECT_EQ(tap_.calls, std::vector<std::string>{"createGuild"});
    EXPECT_EQ(toast_.shown, std::vector<int>{Managers::kBackendErrorToast});

    // Joining a guild that is not there calls back false without reading the guild.
    tap_.calls.clear();
    std::optional<bool> joined;
    Run(manager_.ApplyGuild("no-such-guild", [&joined](bool ok) { joined = ok; }), joined);
    EXPECT_EQ(joined, false);
    EXPECT_EQ(tap_.calls, std::vector<std::string>{"applyGuild"});
    // The toasts are not cleared in between: one came from the creation and one from this join.
    // The count is still two at the end, so the failed read showed none.
    EXPECT_EQ(toast_.shown.size(), 2u);

    // A read of no guild only logs and leaves the saved record.
    tap_.calls.clear();
    std::optional<bool> mine;
    Run(manager_.GetMyGuildInfo([&mine](bool ok) { mine = ok; }), mine);
    EXPECT_EQ(mine, false);
    EXPECT_EQ(tap_.calls, std::vector<std::string>{"myGuild"}) << "no member list without a guild";
    EXPECT_EQ(*Data::UserInfo::saved.guild, Data::GuildItem{});
    EXPECT_EQ(toast_.shown.size(), 2u);
}

// A join reads the guild and then its members, as the login does, so the guild's information page
// lists them at once; a join that waits for approval reads no members of a guild not yet joined.
TEST_F(SocialRequestsTest, AJoinReadsTheGuildAndItsMembersAsTheLoginDoes) {
    struct Case {
        const char* name;
        bool immediate;
        std::vector<std::string> calls;
        std::size_t members;
    };
    const std::vector<Case> cases{
        {"by approval", false, {"applyGuild", "myGuild"}, 0},
        {"at once", true, {"applyGuild", "myGuild", "guildMembers"}, 2},
    };
    // Speaks to the core directly and not through the tap, so the master's requests stay out of
    // the lists compared below.
    platform::backend::ServiceBackend master{core_};
    const std::string credential = "m-credential-0123456789";
    ASSERT_TRUE(master.CustomSignUp("master00000001", credential).ok());
    ASSERT_TRUE(master.CustomLogin("master00000001", credential).ok());
    Value metadata = Value::EmptyObject();
    metadata.Add("description", Value::String(""));
    metadata.Add("flagColor", Value::Number("1"));
    metadata.Add("flagSymbol", Value::Number("1"));
    metadata.Add("level", Value::String("1"));
    ASSERT_TRUE(master.Social().CreateGuild("Knights", 10, metadata).ok());
    const Value mine = master.Social().GetMyGuild().body;
    const std::string key = mine.Find("guild")->Find("inDate")->GetString();
    // The order of the cases matters. An application awaiting approval leaves the player outside,
    // free to apply again; after joining at once the player would already be a member.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(master.Social().SetGuildJoinRule(c.immediate).ok());
        // The member list belongs to the shared ServerLists, and rows from elsewhere would spoil
        // the count.
        Managers::ServerLists::I().myGuildMemberList.clear();
        tap_.calls.clear();
        std::optional<bool> joined;
        Run(manager_.ApplyGuild(key, [&joined](bool ok) { joined = ok; }), joined);
        EXPECT_EQ(joined, true);
        EXPECT_EQ(tap_.calls, c.calls);
        // Two at once are the master and this player.
        EXPECT_EQ(Managers::ServerLists::I().myGuildMemberList.size(), c.members);
    }
    EXPECT_EQ(Data::UserInfo::saved.guild->guildName, "Knights");
}

TEST_F(SocialRequestsTest, EveryBoardTypeButPowerAndStageAsksTheTrainingBoard) {
    std::optional<bool> done;
    // 0 is power, 1 is stage and 2 is training; 7 is no named type and must end at training like
    // 2.
    for (const int type : {0, 1, 2, 7}) {
        Run(manager_.GetMyRank(static_cast<BackendRankingType>(type), [&done](bool ok) { done = ok; }), done);
        EXPECT_EQ(done, true) << type;
    }
    EXPECT_EQ(tap_.calls,
              (std::vector<std::string>{"myRank power", "myRank stage", "myRank training", "myRank training"}));
    EXPECT_EQ(Managers::ServerLists::I().myTrainningRank.rank, "9999") << "an unranked player keeps the defaults";
}

TEST_F(SocialRequestsTest, ACouponGivesItsLinesInOrderAndOnlyOnce) {
    // Necklace lines are checked against these tables, so without them the line for 1203 would be
    // dropped as well.
    Managers::test::LoadItemTables();
    // Of the four lines, the third names no known currency and the fourth an item without a row,
    // which leaves two rewards.
    ASSERT_TRUE(core_.CreateCoupon("SPRING-2026-ABCDEFG",
                                   {{"Dia", 300, 0}, {"Necklace", 2, 1203}, {"NoSuchCurrency", 1, 0}, {"Necklace", 1, 9999}},
                                   10, 7));
    const auto rewards = manager_.UseCoupon("SPRING-2026-ABCDEFG");
    ASSERT_TRUE(rewards);
    EXPECT_EQ(*rewards, (std::vector{Data::DbReward(Data::CurrencyType::Dia, 300, 0),
                                     Data::DbReward(Data::CurrencyType::Necklace, 2, 1203)}))
        << "a line naming nothing we know, or an item without a row, is left out";
    EXPECT_FALSE(manager_.UseCoupon("SPRING-2026-ABCDEFG"));
    // Just one toast: the first use showed none although two of its lines were left out, and the
    // second was refused.
    EXPECT_EQ(toast_.shown, std::vector<int>{Managers::kBackendErrorToast});
}

// Told to rank nobody, the front hands the popup the default rows and asks the service nothing.
TEST_F(SocialRequestsTest, WithoutRankingThePopupGetsTheDefaultRows) {
    struct Popup final : Managers::IRankingPopup {
        void OnMyLoaded(BackendRankingType, const Managers::UserLeaderboardItem& rank) override {
            rows.push_back(rank);
        }
        void OnLoaded(BackendRankingType, int, const std::vector<Managers::UserLeaderboardItem>&) override {}
        std::vector<Managers::UserLeaderboardItem> rows;
    } popup;
    {
        // The front is gone before the frames run, and the popup outlives both. Counting the rows
        // only afterwards would also catch one delivered late.
        Managers::Leaderboard board(manager_, popup);
        // Has to be set before the first request, as it decides whether the service is asked.
        board.DontRank = true;
        for (const auto type : {BackendRankingType::Power, BackendRankingType::Stage, BackendRankingType::Trainning}) {
            board.GetMyLeaderboard(type);
        }
    }
    for (int frame = 0; frame < 3; ++frame) engine_.RunFrame();
    ASSERT_EQ(popup.rows.size(), 3u);
    for (const auto& row : popup.rows) {
        EXPECT_EQ(row.rank, "9999");
        EXPECT_EQ(row.score, "0");
    }
    EXPECT_TRUE(tap_.calls.empty());
}

}  // namespace
