// Two players on one idle-hero-server on loopback: guilds, mail posted by the operator, coupons,
// the three leaderboards and another player's display record. The service makes every check; the
// game shows its refusals through the error toast.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "SocialFixture.h"
#include "engine/Engine.h"
#include "engine/TestFolder.h"
#include "platform/ServerProcess.h"
#include "platform/backend/CredentialStore.h"
#include "platform/backend/ServiceBackend.h"
#include "platform/backend/ServiceHttp.h"
#include "platform/json/Writer.h"
#include "services/BackendErrorCode.h"
#include "services/BackendManager.h"
#include "services/Leaderboard.h"
#include "services/RecordingToast.h"
#include "userdata/SaveRecord.h"
#include "userdata/UserInfo.h"

namespace {

using Managers::BACKEND_ERROR_CODE;
using Managers::BackendManager;
using Managers::BackendRankingType;
using Managers::ServerLists;
using platform::backend::ServiceReply;
using platform::json::Value;

// Plays two complete game connections in one process against a real server process, and checks
// each step from the side of the player it concerns. Both players share ServerLists::I() and the
// saved guild record, so a turn begins with As, which puts that player's guild in place. Guild,
// mail list and ranking requests are routines that finish while the engine runs frames; the rest
// answer directly. The toasts pile up in toast_ and are compared as a whole, so they are cleared
// before a step that counts its own.
constexpr int kToast = Managers::kBackendErrorToast;

Value Object(std::initializer_list<std::pair<const char*, Value>> members) {
    Value object = Value::EmptyObject();
    for (const auto& [key, value] : members) object.Add(key, value);
    return object;
}
Value Text(const std::string& text) { return Value::String(text); }
// The number travels as its digits, so a 64-bit value keeps them all.
Value Number(std::int64_t number) { return Value::Number(std::to_string(number)); }

// One player's game: its own session through the game's connection, and a session of the test's
// own for what other parts of the game write (the nickname, the ranking rows).
struct Player {
    // Signs the player up and logs in twice: through the backend, which the manager uses, and by a
    // plain call whose token the test keeps. Both sessions are used later, so they must stand side
    // by side. The checks are EXPECT because ASSERT cannot be used in a constructor.
    Player(platform::backend::IServiceChannel& channel, const std::filesystem::path& folder, std::string id,
           std::string nickname)
        : channel(channel),
          credentials(folder),
          guest(credentials),
          backend(channel),
          manager(backend, guest),
          nickname(std::move(nickname)) {
        const std::string credential = id + "-credential-0123456789";
        EXPECT_TRUE(backend.CustomSignUp(id, credential).ok());
        EXPECT_TRUE(backend.CustomLogin(id, credential).ok());
        token = channel.Call("login", Object({{"id", Text(id)}, {"credential", Text(credential)}}), "").token;
        // The parameter of the same name has been moved from by now, so the member must be named
        // through this.
        EXPECT_TRUE(Call("nickname", Object({{"nickname", Text(this->nickname)}})).ok());
    }

    ServiceReply Call(std::string_view call, const Value& args) { return channel.Call(call, args, token); }

    // The ranking row as the server write leaves it, on all three boards, and the display record.
    void Rank(std::int64_t power, std::int64_t stage, std::int64_t training) {
        // One row holds the scores of all three boards, so it is inserted once and then sent to
        // each board.
        const Value row = Object({{"maxPower", Number(power)},
                                  {"maxStage", Number(stage)},
                                  {"maxTrain", Number(training)},
                                  {"extraData", Text("1|0|1|KR")}});
        const ServiceReply inserted = Call("insert", Object({{"table", Text("RankingInfo")}, {"row", row}}));
        // ASSERT leaves only this function, and the calling test goes on. It has to come before
        // the body is read, as a refused insert need not carry an inDate.
        ASSERT_TRUE(inserted.ok());
        // The key the service gave the new row; each board update names the row by it.
        const Value inDate = *inserted.body.Find("inDate");
        for (const char* board : {"power", "stage", "training"}) {
            EXPECT_TRUE(
                Call("leaderboardUpdate",
                     Object({{"board", Text(board)}, {"table", Text("RankingInfo")}, {"inDate", inDate}, {"row", row}}))
                    .ok())
                << board;
        }
        Data::PlayerDisplayInfo display = Data::PlayerDisplayInfo::Empty();
        // Name and level are what the other player reads back at the end of the ranking test.
        display.playerName = nickname;
        display.playerLevel = 7;
        display.guildName = "Knights";
        // The record is stored as one text under "display", in the form WriteSaveText gives it.
        ASSERT_TRUE(Call("insert", Object({{"table", Text("RankingPlayerDisplayInfo")},
                                           {"row", Object({{"display", Text(Data::WriteSaveText(display))}})}}))
                        .ok());
        // Gives the player a wallet row that others must not read, so that a refusal for this
        // table is not just an empty one.
        ASSERT_TRUE(
            Call("insert", Object({{"table", Text("Currency")}, {"row", Object({{"currency", Text("{}")}})}})).ok());
    }

    // Declared in the order they are needed: the guest account uses the credentials, and the
    // manager uses the backend and the guest account. Moving one changes the order in which they
    // are built.
    platform::backend::IServiceChannel& channel;
    platform::backend::CredentialStore credentials;
    Managers::GuestAccount guest;
    platform::backend::ServiceBackend backend;
    BackendManager manager;
    std::string nickname;
    std::string token;
};

// Notes what the ranking popup is handed.
class PopupRecorder final : public Managers::IRankingPopup {
public:
    void OnMyLoaded(BackendRankingType board, const Managers::UserLeaderboardItem& rank) override {
        mine.emplace_back(board, rank);
    }
    void OnLoaded(BackendRankingType board, int page, const std::vector<Managers::UserLeaderboardItem>& rows) override {
        // The rows are copied, since they are handed over by reference and compared only after the
        // frames have run.
        pages.push_back({board, page, rows});
    }
    struct Page {
        BackendRankingType board;
        int page;
        std::vector<Managers::UserLeaderboardItem> rows;
    };
    // Both lists keep the order of arrival, which the ranking test relies on to match entries with
    // boards.
    std::vector<std::pair<BackendRankingType, Managers::UserLeaderboardItem>> mine;
    std::vector<Page> pages;
};

class SocialServerTest : public ::testing::Test {
protected:
    // Runs after the members are built, so both players are already signed up and logged in when
    // the shared state is set.
    SocialServerTest() {
        ServerLists::I().Clear();
        Data::UserInfo::saved.guild.emplace();
    }
    ~SocialServerTest() override {
        ServerLists::I().Clear();
        Data::UserInfo::saved.guild.reset();
    }

    // Runs the routine to its end.
    void Run(engine::Routine routine) {
        engine_.scheduler().Start(std::move(routine));
        // The number of frames is fixed and nothing here looks whether the routine has ended.
        // RunFor notices one that did not, by its missing result.
        for (int frame = 0; frame < 5; ++frame) engine_.RunFrame();
    }
    // Takes a function that is given the callback and returns the routine, so that each request
    // can put the callback among its own arguments. A callback that never came fails the test and
    // counts as false.
    bool RunFor(std::function<engine::Routine(std::function<void(bool)>)> start) {
        std::optional<bool> result;
        Run(start([&result](bool ok) { result = ok; }));
        EXPECT_TRUE(result.has_value());
        return result.value_or(false);
    }
    // Plays as this player from now on: the saved guild record is the player's own.
    BackendManager& As(Player& player, const std::optional<Data::GuildItem>& guild) {
        // No guild becomes a default record and not an empty optional, because the tests and the
        // requests read through it.
        Data::UserInfo::saved.guild = guild.value_or(Data::GuildItem{});
        return player.manager;
    }

    // The operator's command on the server's store.
    static int Admin(const std::vector<std::string>& words, const std::filesystem::path& db) {
        const pid_t pid = fork();
        if (pid == 0) {
            // The arguments below are pointers into these strings, so the vector must be complete
            // before they are collected and must live until execv.
            std::vector<std::string> all = {IDLE_SERVER_BINARY, "admin", "--db", db.string()};
            all.insert(all.end(), words.begin(), words.end());
            std::vector<char*> argv;
            for (std::string& word : all) argv.push_back(word.data());
            // execv finds the end of the arguments by this null pointer.
            argv.push_back(nullptr);
            execv(IDLE_SERVER_BINARY, argv.data());
            // Reached only if execv failed. _exit ends the child without running the exit handlers
            // or flushing the buffers it copied from the test process.
            _exit(127);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        // A command ended by a signal has no exit code and gives -1, which no caller takes for
        // success.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Looks in the list last fetched, so GetGuildList has to run first. The reference points into
    // that list, and callers copy it because the next fetch replaces the rows.
    const std::string& GuildKey(const std::string& name) {
        for (const Data::GuildItem& guild : ServerLists::I().guildList) {
            if (guild.guildName == name) return *guild.inDate;
        }
        ADD_FAILURE() << "no guild " << name;
        // Static, so that the reference returned after a failure stays valid.
        static const std::string none;
        return none;
    }

    // The folder comes first and the players last. On the way out the players go before the
    // channel, the channel before the server, and the server before the folder that holds its
    // database.
    engine::test::TestFolder folder_;
    engine::Engine engine_;
    servicetest::ServerProcess server_{folder_ / "service.sqlite"};
    // The server's port is known only once it is running, so the address is put together here.
    platform::backend::ServiceHttpChannel http_{platform::backend::ServiceHttpChannel::Options{
        .url = "http://127.0.0.1:" + std::to_string(server_.port()), .ca = {}}};
    // Building a player already talks to the server; each has a credential folder of its own.
    Player a_{http_, folder_ / "a", "playera000000001", "Alice"};
    Player b_{http_, folder_ / "b", "playerb000000001", "Bob"};
    Managers::test::RecordingToast toast_;
};

TEST_F(SocialServerTest, GuildsAreMadeJoinedAndLeftUnderTheServicesRules) {
    // Alice's guild takes members by approval.
    BackendManager& alice = As(a_, std::nullopt);
    EXPECT_TRUE(RunFor([&](auto done) { return alice.CreateGuild("Knights", "We ride", 3, 8, false, done); }));
    EXPECT_TRUE(RunFor([&](auto done) { return alice.GetMyGuildInfo(done); }));
    // A copy, because the saved record is replaced as soon as Bob takes his turn.
    const Data::GuildItem alicesGuild = *Data::UserInfo::saved.guild;
    EXPECT_EQ(alicesGuild.guildName, "Knights");
    EXPECT_EQ(alicesGuild.masterNickname, "Alice");
    EXPECT_EQ(alicesGuild.description, "We ride");
    EXPECT_FALSE(alicesGuild._immediateRegistration);
    ASSERT_EQ(ServerLists::I().myGuildMemberList.size(), 1u);

    // Bob finds it and applies, which does not make him a member.
    BackendManager& bob = As(b_, std::nullopt);
    Run(bob.GetGuildList());
    const std::string knights = GuildKey("Knights");
    EXPECT_FALSE(ServerLists::I().guildList.front().description) << "only the own guild keeps its description";
    // True means that the application was accepted for approval. The read that follows fails
    // because Bob is still no member.
    EXPECT_TRUE(RunFor([&](auto done) { return bob.ApplyGuild(knights, done); }));
    EXPECT_FALSE(RunFor([&](auto done) { return bob.GetMyGuild(done); }));
    EXPECT_FALSE(Data::UserInfo::saved.guild->inDate) << "a failed read means no guild";

    // Alice opens it; Bob joins and reads both members.
    EXPECT_TRUE(RunFor([&](auto done) { return As(a_, alicesGuild).GuildRegistrationValueV3(true, done); }));
    As(b_, std::nullopt);
    EXPECT_TRUE(RunFor([&](auto done) { return bob.ApplyGuild(knights, done); }));
    EXPECT_EQ(Data::UserInfo::saved.guild->guildName, "Knights");
    EXPECT_TRUE(RunFor([&](auto done) { return bob.GetMyGuildInfo(done); }));
    EXPECT_EQ(Data::UserInfo::saved.guild->memberCount, 2);
    EXPECT_EQ(ServerLists::I().myGuildMemberList.size(), 2u);
    // Kept to restore Bob's record after Alice's next turn.
    const Data::GuildItem bobsGuild = *Data::UserInfo::saved.guild;
    // Covers all the steps so far, including Bob's read without a guild: having none is not shown
    // as an error.
    EXPECT_TRUE(toast_.shown.empty());

    // A second join is refused as one.
    EXPECT_FALSE(RunFor([&](auto done) { return bob.ApplyGuild(knights, done); }));
    EXPECT_EQ(toast_.shown, std::vector<int>{kToast});
    // Asked of the backend directly, which gives the service's own reply and shows no toast; the
    // manager would answer only false.
    EXPECT_EQ(Managers::CheckErrorStatus(b_.backend.Social().ApplyGuild(knights)).code,
              BACKEND_ERROR_CODE::ALEADY_JOIN_GUILD);

    // Only the master changes the flag.
    toast_.shown.clear();
    EXPECT_FALSE(bob.ChangeMetaData(5, 6, 1));
    EXPECT_EQ(toast_.shown, std::vector<int>{kToast});
    // 3 is the colour the guild was created with, which Bob's record took over when he read the
    // guild.
    EXPECT_EQ(Data::UserInfo::saved.guild->flagColor, 3) << "a refused change is not kept";
    EXPECT_TRUE(As(a_, alicesGuild).ChangeMetaData(5, 6, 1));
    // The accepted change is written to the saved record at once, without reading the guild again.
    EXPECT_EQ(Data::UserInfo::saved.guild->flagColor, 5);
    EXPECT_EQ(Data::UserInfo::saved.guild->flagSymbol, 6);

    // Bob leaves.
    As(b_, bobsGuild);
    // Makes sure that the list is filled, or finding it empty afterwards would prove nothing.
    ASSERT_EQ(ServerLists::I().myGuildMemberList.size(), 2u);
    Run(bob.IWithdrawGuild());
    EXPECT_EQ(*Data::UserInfo::saved.guild, Data::GuildItem{});
    EXPECT_TRUE(ServerLists::I().myGuildMemberList.empty()) << "the members of the guild left are not kept";
    EXPECT_FALSE(RunFor([&](auto done) { return bob.GetMyGuild(done); }));

    // A guild with room for its master only is full.
    toast_.shown.clear();
    // Alice gives up Knights, of which she is the last member, before she makes another guild.
    ASSERT_TRUE(a_.Call("withdrawGuild", Value::EmptyObject()).ok());
    // Made by a plain call because the manager's CreateGuild takes no goodsCount. With 1 the
    // master alone fills the guild, and Bob is refused with MAX_MEMBER_GUILD.
    ASSERT_TRUE(a_.Call("createGuild", Object({{"name", Text("Tiny")},
                                               {"goodsCount", Number(1)},
                                               {"metadata", Object({{"description", Text("")},
                                                                    {"flagColor", Number(1)},
                                                                    {"flagSymbol", Number(1)},
                                                                    {"level", Text("1")}})}}))
                    .ok());
    Run(bob.GetGuildList());
    const std::string tiny = GuildKey("Tiny");
    EXPECT_FALSE(RunFor([&](auto done) { return bob.ApplyGuild(tiny, done); }));
    EXPECT_EQ(toast_.shown, std::vector<int>{kToast});
    EXPECT_EQ(Managers::CheckErrorStatus(b_.backend.Social().ApplyGuild(tiny)).code,
              BACKEND_ERROR_CODE::MAX_MEMBER_GUILD);
}

TEST_F(SocialServerTest, OperatorMailIsReceivedOnceByEachAndACouponIsUsedOnce) {
    const auto db = folder_ / "service.sqlite";
    // An item is written as name, count and id, so "Dia:100:0" arrives as the reward (Dia, 100,
    // 0). The command works on the same database file as the running server.
    ASSERT_EQ(Admin({"post", "--title", "Gift", "--content", "for all", "--item", "Dia:100:0"}, db), 0);
    // Five uses are more than the two players need, so a refused second use comes from the player
    // having used the code, not from the code being spent.
    ASSERT_EQ(Admin({"coupon", "--code", "WELCOME-2026-ABCDEFG", "--uses", "5", "--item", "Gold:500:0"}, db), 0);
    for (Player* player : {&a_, &b_}) {
        SCOPED_TRACE(player->nickname);
        // The wallet is shared by the process. Each player starts with a new one, or Bob's count
        // would include the post Alice fetched.
        Data::DbUserCurrency& wallet = Managers::test::NewWallet();
        BackendManager& manager = As(*player, std::nullopt);
        Run(manager.CheckMail());
        ASSERT_EQ(wallet.Mail.Count(), 1u);
        const Data::DbUserMail& mail = *wallet.Mail.Value()[0]->Value();
        ASSERT_TRUE(mail.MailInfo);
        EXPECT_EQ(mail.MailInfo->title, "Gift");
        EXPECT_EQ(mail.Rewards(), (std::vector{Data::DbReward(Data::CurrencyType::Dia, 100, 0)}));
        Run(manager.CheckMail());
        EXPECT_EQ(wallet.Mail.Count(), 1u) << "a fetch again adds nothing";

        toast_.shown.clear();
        // The post is claimed by its inDate, the key the service gave it. The second claim is
        // refused by the service and accounts for the one toast.
        EXPECT_TRUE(manager.ReceivePostItem(mail.MailInfo->inDate));
        EXPECT_FALSE(manager.ReceivePostItem(mail.MailInfo->inDate)) << "a post is handed over once";
        EXPECT_EQ(toast_.shown, std::vector<int>{kToast});

        const auto rewards = manager.UseCoupon("WELCOME-2026-ABCDEFG");
        ASSERT_TRUE(rewards);
        EXPECT_EQ(*rewards, (std::vector{Data::DbReward(Data::CurrencyType::Gold, 500, 0)}));
        // Removes the toast of the refused post, so that only the two coupon refusals are
        // compared.
        toast_.shown.clear();
        EXPECT_FALSE(manager.UseCoupon("WELCOME-2026-ABCDEFG")) << "used once";
        EXPECT_FALSE(manager.UseCoupon("NO-SUCH-CODE-0123456"));
        // In the order of the calls: a code already used gives the general error toast, a code
        // nobody made has a toast of its own.
        EXPECT_EQ(toast_.shown, (std::vector<int>{kToast, BackendManager::kUnknownCouponToast}));
    }
}

TEST_F(SocialServerTest, EachSeesTheOtherOnTheThreeBoardsAndOnlyTheirDisplayRecord) {
    // The scores are crossed so that the boards differ: Bob leads in power and training, Alice in
    // stage with 30 against 20. One order used for all the boards would fail.
    a_.Rank(5'100'000, 30, 4'012'345);
    b_.Rank(6'100'000, 20, 4'099'999);
    PopupRecorder popup;
    Managers::Leaderboard board(a_.manager, popup);
    // The order of these requests is the order in which the answers are expected, so index i below
    // stands for the same board in mine, pages and alicesRank.
    for (const auto type : {BackendRankingType::Power, BackendRankingType::Stage, BackendRankingType::Trainning}) {
        board.GetMyLeaderboard(type);
        board.GetLeaderboard(type, 0);
    }
    for (int frame = 0; frame < 5; ++frame) engine_.RunFrame();
    ASSERT_EQ(popup.mine.size(), 3u);
    ASSERT_EQ(popup.pages.size(), 3u);
    const std::vector<std::string> alicesRank = {"2", "1", "2"};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(popup.mine[i].second.nickname, "Alice");
        EXPECT_EQ(popup.mine[i].second.rank, alicesRank[i]);
        EXPECT_EQ(popup.mine[i].second.totalCount, "2");
        const auto& rows = popup.pages[i].rows;
        EXPECT_EQ(popup.pages[i].page, 0);
        ASSERT_EQ(rows.size(), 2u);
        // The first row is the leader: Alice where her rank is "1", otherwise Bob.
        EXPECT_EQ(rows[0].nickname, alicesRank[i] == "1" ? "Alice" : "Bob");
        EXPECT_EQ(rows[1].nickname, alicesRank[i] == "1" ? "Bob" : "Alice");
        EXPECT_EQ(rows[0].extraData, "1|0|1|KR");
    }
    EXPECT_EQ(popup.pages[0].rows[0].score, "6100000");

    // The page that starts at row 40 is page 2, and holds nobody here.
    board.GetLeaderboard(BackendRankingType::Power, 40);
    for (int frame = 0; frame < 5; ++frame) engine_.RunFrame();
    ASSERT_EQ(popup.pages.size(), 4u);
    EXPECT_EQ(popup.pages[3].page, 2);
    EXPECT_TRUE(popup.pages[3].rows.empty());

    // Bob reads Alice's display record, and nothing else of hers.
    const std::string alice = popup.mine[0].second.gamerInDate;
    const auto display = b_.manager.GetOtherData(alice);
    ASSERT_TRUE(display);
    EXPECT_EQ(display->playerName, "Alice");
    EXPECT_EQ(display->playerLevel, 7);
    for (const char* table : {"Currency", "RankingInfo", "Info"}) {
        // The backend is asked directly, so that the body of the refusal can be looked at: it must
        // not carry rows beside the error.
        const ServiceReply refused = b_.backend.Social().GetOtherData(alice, table);
        EXPECT_FALSE(refused.ok()) << table;
        EXPECT_EQ(refused.body.Find("rows"), nullptr) << table;
    }
    // An unknown player gives no record, just as a refused read does.
    EXPECT_FALSE(b_.manager.GetOtherData("no-such-player"));
}

}  // namespace
