// The game killed with SIGKILL at random moments, on a new data folder and on a returning
// player's: every restart finds the player whole, as it was or as a whole later save stored it,
// or resumes the same player.
// IDLE_CRASH_KILLS sets the number of kills (100 by default), IDLE_CRASH_SEED the random seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/PreferenceFile.h"
#include "engine/TestFolder.h"
#include "game/GameProcess.h"

namespace {

using namespace gametest;
using Clock = std::chrono::steady_clock;

// Past the field's start, with the first start's rows long stored.
constexpr int kFrames = 1500;
constexpr int kLanes = 6;

int EnvOr(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::atoi(value) : fallback;
}

bool IsWhole(const Store& store) {
    if (store.rows.size() != PlayerTables().size()) return false;
    return std::all_of(PlayerTables().begin(), PlayerTables().end(),
                       [&](const std::string& table) { return store.rows.contains(table); });
}

// Whether every row carries the same time written, as one save writes them.
bool WrittenTogether(const Store& store) {
    const auto written = [](const std::string& row) { return row.substr(row.rfind(" @ ")); };
    return std::all_of(store.rows.begin(), store.rows.end(), [&](const auto& entry) {
        return written(entry.second) == written(store.rows.begin()->second);
    });
}

std::string Tables(const Store& store) {
    std::string names;
    for (const auto& [table, row] : store.rows) names += " " + table;
    return names.empty() ? " none" : names;
}

// One data folder killed again and again; a new lane starts over on an empty folder once a
// restart has found its whole player.
class Lane {
public:
    // Half the kills fall anywhere in a start, half within moments of the log line that comes
    // just before the player's rows are read or stored.
    struct Timing {
        Clock::duration run;
    };

    Lane(std::filesystem::path folder, bool startsNew, unsigned seed, Timing timing)
        : folder_(std::move(folder)), startsNew_(startsNew), random_(seed), timing_(timing) {
        before_ = ReadStore(Store());
    }

    void Run(int kills) {
        for (int attempt = 0; kills_ < kills && attempt < 3 * kills; ++attempt) Once();
        // The last restart runs to its end and plays on as the same player, or starts the new one.
        const bool wasWhole = IsWhole(before_);
        const Exit exit = RunGame(folder_, kFrames, Output());
        Expect(exit.status == 0, "the last start ended with " + std::to_string(exit.status));
        Check("the last start");
        // A first start killed after its local save but before its rows reached the service
        // comes back from the device's records.
        const bool asExpected = wasWhole ? Logged(exit, "UserDataLoad: a returning player")
                                         : Logged(exit, "UserDataLoad: a new player") ||
                                               Logged(exit, "the user tables come from the local records");
        Expect(asExpected, wasWhole ? "the last start did not go on as the returning player"
                                    : "the last start was neither a new player nor the device's saved one");
        Expect(IsWhole(ReadStore(Store())), "the last start did not leave a whole player");
    }

    int kills() const { return kills_; }
    static bool Logged(const Exit& exit, std::string_view line) { return exit.output.find(line) != std::string::npos; }
    const std::vector<std::string>& faults() const { return faults_; }

private:
    std::filesystem::path Store() const { return folder_ / "backend.sqlite"; }
    std::filesystem::path Output() const { return folder_.parent_path() / (folder_.filename().string() + ".out"); }

    void Once() {
        using std::chrono::milliseconds;
        const auto runMs = std::chrono::duration_cast<milliseconds>(timing_.run).count();
        GameProcess game(folder_, kFrames, Output());
        if (random_() % 2) {
            std::this_thread::sleep_for(milliseconds(std::uniform_int_distribution<long long>(0, runMs)(random_)));
        } else if (game.WaitForOutput("UserDataLoad:", milliseconds(1))) {
            std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 30000)(random_)));
        }
        game.Kill();
        const Exit exit = game.Wait();
        if (exit.killed) {
            ++kills_;
        } else {
            Expect(exit.status == 0, "a start that ran to its end failed with " + std::to_string(exit.status));
        }
        const bool wasWhole = IsWhole(before_);
        Check("kill " + std::to_string(kills_));
        if (startsNew_ && wasWhole && IsWhole(before_)) {
            std::filesystem::remove_all(folder_);
            before_ = {};
        }
    }

    // The store is a whole player or none, with at most one account, and a player once whole
    // keeps its account and rows.
    void Check(const std::string& when) {
        const gametest::Store now = ReadStore(Store());
        Expect(now.error.empty(), when + ": the store cannot be read: " + now.error);
        Expect(now.gamerIds.size() <= 1, when + ": " + std::to_string(now.gamerIds.size()) + " accounts");
        Expect(now.rows.empty() || IsWhole(now), when + ": a partial player, with the rows of" + Tables(now));
        if (!before_.gamerIds.empty()) Expect(now.gamerIds == before_.gamerIds, when + ": the account changed");
        // A run saves the player as it plays: a whole player stays as it was or becomes the one a
        // later save stored, every row of it written at once.
        if (IsWhole(before_)) {
            Expect(now.rows == before_.rows || WrittenTogether(now), when + ": the player's rows are of different saves");
        }
        // A kill leaves a transaction half done, which the next start rolls back: no damage.
        Expect(!std::filesystem::exists(folder_ / "backend.sqlite.damaged"), when + ": the store was taken for damaged");
        const std::string preferences = ReadAll(folder_ / "preferences.txt");
        Expect(preferences.empty() || engine::preference_file::Read(preferences).has_value(),
               when + ": torn preferences");
        if (!now.gamerIds.empty()) before_.gamerIds = now.gamerIds;
        if (IsWhole(now)) before_.rows = now.rows;
    }

    void Expect(bool ok, const std::string& fault) {
        if (!ok) faults_.push_back(folder_.filename().string() + ", " + fault);
    }

    std::filesystem::path folder_;
    bool startsNew_;
    std::mt19937 random_;
    Timing timing_;
    gametest::Store before_;
    int kills_ = 0;
    std::vector<std::string> faults_;
};

TEST(CrashConsistency, EveryRestartAfterAKillFindsThePlayerWholeOrAsItWas) {
    const int kills = EnvOr("IDLE_CRASH_KILLS", 100);
    const unsigned seed = static_cast<unsigned>(EnvOr("IDLE_CRASH_SEED", static_cast<int>(std::random_device{}())));
    RecordProperty("seed", std::to_string(seed));
    std::cout << "kills " << kills << ", seed " << seed << " (IDLE_CRASH_KILLS, IDLE_CRASH_SEED)\n";
    engine::test::TestFolder root;

    // A returning player's folder, and how long a whole start takes on this machine.
    const auto started = Clock::now();
    const Exit first = RunGame(root / "player", kFrames, root / "player.out");
    const Lane::Timing timing{Clock::now() - started};
    ASSERT_EQ(first.status, 0) << first.output;
    ASSERT_TRUE(IsWhole(ReadStore(root / "player" / "backend.sqlite")));

    std::vector<std::unique_ptr<Lane>> lanes;
    for (int i = 0; i < kLanes; ++i) {
        const bool startsNew = i % 2 == 0;
        const std::filesystem::path folder = root / ("lane" + std::to_string(i));
        if (!startsNew) std::filesystem::copy(root / "player", folder, std::filesystem::copy_options::recursive);
        lanes.push_back(std::make_unique<Lane>(folder, startsNew, seed + i, timing));
    }
    std::vector<std::thread> threads;
    for (auto& lane : lanes) {
        threads.emplace_back([&lane, share = (kills + kLanes - 1) / kLanes] { lane->Run(share); });
    }
    for (std::thread& thread : threads) thread.join();

    int total = 0;
    for (const auto& lane : lanes) {
        total += lane->kills();
        for (const std::string& fault : lane->faults()) ADD_FAILURE() << fault;
    }
    EXPECT_GE(total, kills);
}

}  // namespace
