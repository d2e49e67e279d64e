// N players against idle-hero's service over HTTP on loopback, each logging in, then for a
// bounded time writing the seven-table transaction and reading a rank page in turn.
// Reports transaction writes per second and the p50/p99 latency of a transaction write.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <thread>
#include <unistd.h>
#include <vector>

#include "platform/backend/ServiceCore.h"
#include "platform/backend/ServiceHttp.h"

namespace {

using platform::backend::ServiceCore;
using platform::backend::ServiceHttpChannel;
using platform::backend::ServiceHttpServer;
using platform::backend::ServiceReply;
using platform::json::Value;
using Clock = std::chrono::steady_clock;

constexpr auto kRunFor = std::chrono::seconds(5);

// kTables and kColumns are parallel: index i names a table and the one column written to it. The
// loops run to the size of kTables, so a table added here without its column would make Row() read
// past the end of kColumns.
const char* kTables[] = {"Equipments", "Records", "Relic", "Currency", "Info", "Ability", "RankingPlayerDisplayInfo"};
const char* kColumns[] = {"weapons", "quests", "relic", "currency", "level", "ability", "display"};

// The sequence number at the end of the text makes each of a player's successive writes differ
// from the one before.
Value Row(std::size_t table, int seq) {
    Value row = Value::EmptyObject();
    // About the size of a mid-game row.
    row.Add(kColumns[table], Value::String(std::string(400, 'x') + std::to_string(seq)));
    return row;
}

// Builds the arguments of one transaction call: an "entries" array with a table name and a row for
// each entry of kTables, in that order.
Value Transaction(int seq) {
    Value entries = Value::EmptyArray();
    for (std::size_t i = 0; i < std::size(kTables); ++i) {
        Value entry = Value::EmptyObject();
        entry.Add("table", Value::String(kTables[i]));
        entry.Add("row", Row(i, seq));
        entries.Push(std::move(entry));
    }
    Value args = Value::EmptyObject();
    args.Add("entries", std::move(entries));
    return args;
}

// Makes string members only. Callers add a nested row or a number afterwards, as the insert and
// rankPage arguments do.
Value Text(std::initializer_list<std::pair<const char*, std::string>> members) {
    Value args = Value::EmptyObject();
    for (const auto& [key, value] : members) args.Add(key, Value::String(value));
    return args;
}

// Runs in three phases: start the server, let every player sign up, log in and insert its rows,
// then release them all at once for the timed part. The counters come from the last phase alone.
void BM_ServicePlayers(benchmark::State& state) {
    const int players = static_cast<int>(state.range(0));
    // The process id keeps two runs at the same time out of each other's database.
    const auto folder = std::filesystem::temp_directory_path() / ("idle-bench-service-" + std::to_string(getpid()));
    for (auto _ : state) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        ServiceCore core(folder / "service.sqlite", [] { return platform::DateTime::UtcNow(); });
        ServiceHttpServer::Options options;
        // Each kept-alive connection holds a thread. The players wait for each other before the
        // run; their connections stay open meanwhile, rather than all open again at once on a
        // listen backlog the library keeps short.
        options.threads = players + 8;
        // As long as the channels' reconnectAfterIdleMs, so a player that is ready early keeps its
        // connection while the others finish their set-up.
        options.keepAliveSeconds = 120;
        ServiceHttpServer server(core, options);
        // An empty result means the port is bound. Returning is possible here because no thread
        // has been started yet that would need a join.
        if (!server.Bind().empty()) {
            state.SkipWithError("cannot bind");
            return;
        }
        std::thread serving([&server] { server.Run(); });
        server.WaitRunning(std::chrono::seconds(5));
        const std::string url = "http://127.0.0.1:" + std::to_string(server.port());

        std::mutex mutex;
        std::vector<double> latencies;
        std::atomic<long> writes = 0;
        std::atomic<int> ready = 0;
        std::atomic<bool> go = false;
        std::atomic<int> failures = 0;
        std::string firstFailure;
        std::vector<std::thread> clients;
        // A plain value shared between threads: it is written before go is set, and the players
        // read it only after they have seen go.
        Clock::time_point end;
        for (int p = 0; p < players; ++p) {
            // p is captured by value because the loop goes on changing it; the rest is captured by
            // reference and must live until the joins below. Start-up is staggered by 10 ms a
            // player, so the last of 200 connects after 1990 ms.
            clients.emplace_back([&, p] {
                // The server library's listen backlog is short: connect a few at a time.
                std::this_thread::sleep_for(std::chrono::milliseconds(10 * p));
                // Set-up hashes every credential at the real work factor: give it time on a busy machine.
                ServiceHttpChannel channel(
                    {.url = url, .ca = {}, .connectTimeoutMs = 10000, .readTimeoutMs = 60000, .reconnectAfterIdleMs = 120000});
                const Value login = Text({{"id", "benchplayer" + std::to_string(100000 + p)},
                                          {"credential", "bench-credential-" + std::to_string(p)}});
                if (const ServiceReply signup = channel.Call("signup", login, ""); !signup.ok()) {
                    std::lock_guard lock(mutex);
                    if (failures++ == 0) firstFailure = "signup " + signup.StatusText() + " " + signup.message;
                }
                const ServiceReply session = channel.Call("login", login, "");
                // A failed login is counted but does not end the player: it must still reach
                // ++ready, or the main thread would wait for the full number forever.
                if (!session.ok()) {
                    std::lock_guard lock(mutex);
                    if (failures++ == 0) firstFailure = "login " + session.StatusText() + " " + session.message;
                }
                const std::string token = session.token;
                for (std::size_t i = 0; i < std::size(kTables); ++i) {
                    Value args = Text({{"table", kTables[i]}});
                    args.Add("row", Row(i, 0));
                    channel.Call("insert", args, token);
                }
                // Latencies are gathered per thread and merged once at the end, so the timed loop
                // takes the shared lock only to record a failure.
                std::vector<double> own;
                ++ready;
                while (!go) std::this_thread::sleep_for(std::chrono::milliseconds(1));
                Value rankPage = Text({{"board", "power"}});
                rankPage.Add("limit", Value::Number("20"));
                rankPage.Add("offset", Value::Number("0"));
                for (int seq = 1; Clock::now() < end; ++seq) {
                    const auto start = Clock::now();
                    const ServiceReply reply = channel.Call("transaction", Transaction(seq), token);
                    // Covers building the Transaction value as well as the round trip, but not the
                    // rank page. Failed transactions are included.
                    own.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
                    // After a failed transaction the page is skipped and its own reply stands in,
                    // so the check below reports either failure and counts it once.
                    const ServiceReply page = reply.ok() ? channel.Call("rankPage", rankPage, token) : reply;
                    if (reply.ok()) ++writes;
                    if (!page.ok()) {
                        std::lock_guard lock(mutex);
                        if (failures++ == 0) firstFailure = page.StatusText() + " " + page.message;
                    }
                }
                std::lock_guard lock(mutex);
                latencies.insert(latencies.end(), own.begin(), own.end());
            });
        }
        while (ready < players) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        const auto start = Clock::now();
        // Must come before go is set: a player released earlier could read an unset end and leave
        // its loop at once.
        end = start + kRunFor;
        go = true;
        for (auto& client : clients) client.join();
        // Measured up to the last join rather than taken as kRunFor, since a call begun just
        // before end still runs to completion and its write is counted.
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        // The players have all been joined by now, so stopping cuts off no call. Stop has to
        // precede the join, which waits for Run to return.
        server.Stop();
        serving.join();

        std::sort(latencies.begin(), latencies.end());
        // Needs the sorted order from the line above. It rounds the position down: with 1000
        // samples, 0.99 * 999 = 989.01 picks index 989. The empty check also keeps size() - 1 from
        // wrapping around.
        const auto at = [&latencies](double q) {
            return latencies.empty() ? 0.0 : latencies[static_cast<std::size_t>(q * static_cast<double>(latencies.size() - 1))];
        };
        state.counters["writes_per_s"] = static_cast<double>(writes) / seconds;
        state.counters["p50_ms"] = at(0.50);
        state.counters["p99_ms"] = at(0.99);
        state.counters["failures"] = failures.load();
        if (!firstFailure.empty()) state.SetLabel("first failure: " + firstFailure);
    }
    std::filesystem::remove_all(folder);
}

// One iteration is a whole run of about five seconds plus set-up. Real time is used because the
// work happens on other threads, which the main thread's CPU time would not show.
BENCHMARK(BM_ServicePlayers)->Arg(50)->Arg(200)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
