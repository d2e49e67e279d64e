// The HTTP side of the service: what it refuses before the core sees it, what it logs, and the
// server program surviving a kill in the middle of a burst of writes.

#include <gmock/gmock.h>
#include <httplib.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <regex>

#include "ServerProcess.h"
#include "ServiceFixture.h"
#include "platform/ServerProcess.h"

namespace servicetest {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// A suite of its own, so that it can be instantiated for "http" alone: these tests need server_,
// Url() or the log.
class ServiceHttpOnly : public ServiceFixture {};

TEST_P(ServiceHttpOnly, MalformedOrOversizedRequestsGet400AndChangeNothing) {
    const std::string token = Player("httpplayer000001");
    // A raw client is needed because the fixture's channel takes parsed values and could not send
    // broken JSON. The token is valid, so a refusal comes from the body and not from the session.
    httplib::Client raw(Url());
    const httplib::Headers headers = {{std::string(platform::backend::kTokenHeader), token}};
    struct Case {
        const char* name;
        std::string body;
    };
    // The oversized body is well-formed JSON with 71,680 digits in one string, so its length is
    // the only thing to refuse.
    const Case cases[] = {
        {"not JSON", "{\"table\":\"Info\",\"row\":{\"level\":"},
        {"not an object", "[\"Info\"]"},
        {"empty", ""},
        {"oversized", R"({"table":"Info","row":{"level":")" + std::string(70 * 1024, '9') + R"("}})"},
    };
    for (const Case& c : cases) {
        const auto result = raw.Post("/v1/insert", headers, c.body, "application/json");
        ASSERT_TRUE(result) << c.name;
        EXPECT_EQ(result->status, 400) << c.name;
        EXPECT_THAT(result->body, HasSubstr("BadParameterException")) << c.name;
    }
    // The cases above all went to insert on this table, so zero rows shows that none of them was
    // stored.
    EXPECT_EQ(Call("getMyData", R"({"table":"Info"})", token).body.Find("rows")->GetItems().size(), 0u);
    const auto unknown = raw.Post("/v1/dropEverything", headers, "{}", "application/json");
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->status, 404);
}

TEST_P(ServiceHttpOnly, OnlyLoopbackGoesWithoutTls) {
    ServiceHttpServer::Options open;
    open.bind = "0.0.0.0";
    ServiceHttpServer plain(*core_, open);
    EXPECT_THAT(plain.Bind(), HasSubstr("--cert"));
    ServiceHttpServer::Options badTls;
    badTls.bind = "0.0.0.0";
    // The fixture's folder is fresh, so these paths are sure not to exist and Bind fails on
    // loading them.
    badTls.cert = folder_ / "missing.pem";
    badTls.key = folder_ / "missing.key";
    ServiceHttpServer secure(*core_, badTls);
    EXPECT_THAT(secure.Bind(), HasSubstr("certificate"));
    // The game's client refuses to send a token in clear to another machine.
    for (const char* url : {"http://192.0.2.1:8080", "http://example.org:80", "ftp://127.0.0.1:1", "127.0.0.1:80"}) {
        ServiceHttpChannel channel({.url = url, .ca = {}});
        // The address is judged at construction, before any call; Call then answers 502, as for a
        // network failure. The last two URLs name loopback but are refused for their form: a wrong
        // scheme and no scheme.
        EXPECT_FALSE(channel.problem().empty()) << url;
        EXPECT_EQ(channel.Call("status", Value::EmptyObject(), "").status, 502) << url;
    }
}

TEST_P(ServiceHttpOnly, AStoppedServerIsANetworkFailure) {
    // Only the HTTP side stops; the core stays alive. The client must turn the lost connection
    // into a reply rather than throw.
    StopServer();
    const ServiceReply reply = Call("status");
    EXPECT_THAT(reply.StatusText(), HasSubstr("502"));
    EXPECT_THAT(reply.message, HasSubstr("HttpRequestException"));
}

TEST_P(ServiceHttpOnly, TheRequestLogHoldsNoSecret) {
    const std::string id = "logplayer0000001";
    const std::string token = Player(id, "Logger");
    const std::string code = core_->IssueAccessCode("platform-log-user");
    const ServiceReply exchanged = Call("exchangeCode", R"({"code":")" + code + R"("})");
    ASSERT_TRUE(exchanged.ok());
    const std::string accessToken = exchanged.body.Find("access_token")->GetString();
    const ServiceReply federated = Call("federatedLogin", R"({"accessToken":")" + accessToken + R"("})");
    ASSERT_TRUE(federated.ok());
    ASSERT_TRUE(Call("insert", R"({"table":"Info","row":{"level":"1"}})", token).ok());
    ASSERT_TRUE(Call("transaction", R"({"entries":[{"table":"Info","row":{"level":"2"}}]})", token).ok());
    ASSERT_TRUE(Call("createGuild",
                     R"({"name":"LogGuild","goodsCount":10,"metadata":{"description":"d","flagColor":1,"flagSymbol":1,"level":"1"}})",
                     token)
                    .ok());
    // Posted directly on the core, so that receiveAllPosts has something to collect.
    ASSERT_TRUE(core_->PostMail("Mail", "body", {{"Dia", 1, 2}}, "", 7));
    ASSERT_TRUE(Call("receiveAllPosts", "{}", token).ok());
    // Held to the end of the test, so make no further calls below: their log lines would wait for
    // this mutex.
    std::lock_guard lock(logMutex_);
    // These two checks show that the log was really filled; without them the absence checks below
    // would pass on an empty log.
    EXPECT_THAT(log_, HasSubstr("POST /v1/login 200"));
    EXPECT_THAT(log_, HasSubstr("POST /v1/transaction 200"));
    for (const std::string& secret : {Credential(id), token, federated.token, code, accessToken, id}) {
        EXPECT_THAT(log_, Not(HasSubstr(secret)));
    }
}

// The parameter doubles as the test name suffix, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Http, ServiceHttpOnly, ::testing::Values("http"), [](const auto& param) { return param.param; });

// Parallel arrays: kColumns[i] is the column written in kTables[i]. Extend both together, as the
// loops take their length from kTables alone.
const char* kTables[] = {"Equipments", "Records", "Relic", "Currency", "Info", "Ability", "RankingPlayerDisplayInfo"};
const char* kColumns[] = {"weapons", "quests", "relic", "currency", "level", "ability", "display"};

// The seven-table write where every table carries the same sequence number.
Value Transaction(int seq) {
    // Transaction(5) holds seven entries, among them table "Info" with level "5"; the number is
    // sent as a string.
    Value entries = Value::EmptyArray();
    for (std::size_t i = 0; i < std::size(kTables); ++i) {
        Value row = Value::EmptyObject();
        row.Add(kColumns[i], Value::String(std::to_string(seq)));
        Value entry = Value::EmptyObject();
        entry.Add("table", Value::String(kTables[i]));
        entry.Add("row", std::move(row));
        entries.Push(std::move(entry));
    }
    Value args = Value::EmptyObject();
    args.Add("entries", std::move(entries));
    return args;
}

// Three rounds run on one database file. Each starts a server and logs in; the first two end with
// a kill during a burst of writes, and the last two begin by checking what the previous kill left.
TEST(ServiceDurability, AKilledServerKeepsEveryAcknowledgedTransactionWhole) {
    const auto folder = std::filesystem::temp_directory_path() / ("idle-durability-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const auto db = folder / "service.sqlite";
    const std::string login = R"({"id":"durableplayer001","credential":"durable-player-credential"})";
    int acknowledged = 0;
    constexpr int kRounds = 3;
    for (int round = 0; round < kRounds; ++round) {
        ServerProcess server(db);
        ASSERT_GT(server.port(), 0) << "the server did not start";
        ServiceHttpChannel channel({.url = "http://127.0.0.1:" + std::to_string(server.port()), .ca = {}});
        // Signed up once only, so the later logins also show that the account outlived the kill.
        if (round == 0) {
            ASSERT_TRUE(channel.Call("signup", J(login), "").ok());
        }
        const ServiceReply session = channel.Call("login", J(login), "");
        ASSERT_TRUE(session.ok()) << session.message;
        const std::string token = session.token;
        if (round == 0) {
            for (std::size_t i = 0; i < std::size(kTables); ++i) {
                Value args = Value::EmptyObject();
                args.Add("table", Value::String(kTables[i]));
                // The temporary from Transaction(0) lives until the end of this statement, so the
                // pointer into it is still valid while Add takes the row.
                args.Add("row", *Transaction(0).Find("entries")->GetItems()[i].Find("row"));
                ASSERT_TRUE(channel.Call("insert", args, token).ok());
            }
        } else {
            // Whatever was acknowledged before the last kill is there, and all seven tables agree.
            std::set<std::string> values;
            for (std::size_t i = 0; i < std::size(kTables); ++i) {
                Value args = Value::EmptyObject();
                args.Add("table", Value::String(kTables[i]));
                const ServiceReply read = channel.Call("getMyData", args, token);
                ASSERT_TRUE(read.ok());
                values.insert(Text(read.body.Find("rows")->GetItems().at(0), kColumns[i]));
            }
            // The set folds equal values together: six tables at 57 and one at 56 would give two
            // values, a torn write.
            ASSERT_EQ(values.size(), 1u) << "a transaction was half written";
            const int found = std::stoi(*values.begin());
            EXPECT_GE(found, acknowledged);
            // At most the one write in flight at the kill went through unacknowledged.
            EXPECT_LE(found, acknowledged + 1);
            // Continue from what was found. If 57 was acknowledged but 58 is stored, the next
            // burst must start at 59, not write 58 again.
            acknowledged = found;
        }
        if (round == kRounds - 1) break;
        std::atomic<int> lastAcknowledged = acknowledged;
        std::atomic<bool> stop = false;
        std::thread writer([&] {
            // The writer waits for each reply before the next write, so at most one is in flight.
            // It reads acknowledged without a lock, which holds because the main thread changes it
            // only after the join.
            for (int seq = acknowledged + 1; !stop && seq < acknowledged + 100000; ++seq) {
                if (!channel.Call("transaction", Transaction(seq), token).ok()) break;
                // Set only after a successful reply, so it never runs ahead of what the server
                // confirmed.
                lastAcknowledged = seq;
            }
        });
        // Kill in the middle of the burst, once some writes have gone through.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // Round 0 waits for 50 writes and round 1 for 87, so the kills land at different points.
        // The deadline ends the wait if the writer gave up early.
        while (lastAcknowledged < acknowledged + 50 + 37 * round && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // SIGKILL cannot be caught, so the server gets no chance to finish or close anything. Kill
        // before setting stop; the other way round, the writer could go idle first and nothing
        // would be interrupted.
        server.Kill(SIGKILL);
        stop = true;
        // Join before reading the final count and before the channel and flags used by the thread
        // go out of scope.
        writer.join();
        acknowledged = lastAcknowledged;
        ASSERT_GT(acknowledged, 0);
    }
    std::filesystem::remove_all(folder);
}

TEST(ServiceDurability, SigtermStopsTheServerCleanly) {
    const auto folder = std::filesystem::temp_directory_path() / ("idle-sigterm-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    ServerProcess server(folder / "service.sqlite");
    ASSERT_GT(server.port(), 0);
    const int status = server.Kill(SIGTERM);
    // True only if the process ended by exiting; death by the signal itself, SIGTERM's default
    // effect, would fail here.
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace servicetest
