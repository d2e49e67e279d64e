// The server write (the seven tables of the save in one transaction on the backend service's
// store on disk) for a late-game and a typical mid-game player, beside plain SQLite writing the
// same rows' text in one transaction.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <sqlite3.h>
#include <string>
#include <unistd.h>
#include <vector>

#include "SnapshotFixture.h"
#include "engine/Preferences.h"
#include "platform/backend/CredentialStore.h"
#include "platform/backend/ServiceBackend.h"
#include "platform/backend/ServiceCore.h"
#include "platform/json/Writer.h"
#include "rules/SettingController.h"
#include "services/BackendManager.h"
#include "services/BackendSave.h"
#include "services/FileSave.h"
#include "services/GuestAccount.h"
#include "services/ServerTables.h"
#include "userdata/DbUserSetting.h"
#include "userdata/ProfileInfo.h"
#include "userdata/UserInfo.h"

namespace {

using namespace bench;
const platform::DateTime kNow(2024, 6, 3, 12, 0, 0, 0, platform::DateTimeKind::Utc);

// The snapshot of the player of the run, with the settings and the ranking display record the
// ranking and display rows are built from.
void UsePlayer(const PlayerSize& size) {
    bench::UsePlayer(size, kNow);
    Data::DbUserSetting::Set();
    Data::ProfileInfo::Created();
}

std::vector<platform::backend::TableRow> WrittenRows() {
    std::vector<platform::backend::TableRow> rows;
    for (const Managers::ServerTable& table : Managers::WrittenTables()) {
        rows.emplace_back(table.name, table.columns(UserInfo::saved));
    }
    return rows;
}

std::size_t RowBytes(const std::vector<platform::backend::TableRow>& rows) {
    std::size_t bytes = 0;
    for (const auto& [table, columns] : rows) bytes += platform::json::Serialize(columns).size();
    return bytes;
}

void Label(benchmark::State& state, std::size_t bytes) {
    state.SetLabel(state.range(0) == 0 ? "mid-game" : "late-game");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

std::filesystem::path Folder(const char* name) {
    auto folder = std::filesystem::temp_directory_path() / (std::string(name) + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    return folder;
}

// A player signed in to the service on a store of its own, with the player's rows stored.
struct SignedIn {
    explicit SignedIn(const std::filesystem::path& folder)
        : core(
              folder / "backend.sqlite", [] { return kNow; }, 1000),
          backend(core) {
        backend.CustomSignUp("benchplayer00001", "a-credential-long-enough-for-the-bench");
        backend.CustomLogin("benchplayer00001", "a-credential-long-enough-for-the-bench");
        backend.WriteRows(Managers::AllRows(UserInfo::saved));
    }
    platform::backend::ServiceCore core;
    platform::backend::ServiceBackend backend;
};

// What SaveBackend sends: the rows built from the live tables, the clock read again, the
// transaction of the seven tables.
void BM_ServerWrite(benchmark::State& state) {
    UsePlayer(SizeOf(state));
    const auto folder = Folder("bench-serverwrite");
    {
        SignedIn player(folder);
        platform::backend::CredentialStore credentials(folder);
        Managers::GuestAccount guest(credentials);
        Managers::BackendManager connection(player.backend, guest);
        engine::MemoryPreferenceStore preferences;
        Managers::FileSave file(std::nullopt, &preferences);
        Managers::BackendSave save(player.backend, connection, file);
        save.TablesSet(kNow);
        for (auto _ : state) {
            if (!save.WriteBackend()) state.SkipWithError("the write failed");
        }
    }
    std::filesystem::remove_all(folder);
    Label(state, RowBytes(WrittenRows()));
}
BENCHMARK(BM_ServerWrite)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The transaction alone, over rows built once.
void BM_ServerTransaction(benchmark::State& state) {
    UsePlayer(SizeOf(state));
    const auto folder = Folder("bench-servertransaction");
    const auto rows = WrittenRows();
    {
        SignedIn player(folder);
        for (auto _ : state) {
            if (!player.backend.UpdateRows(rows)) state.SkipWithError("the transaction failed");
        }
    }
    std::filesystem::remove_all(folder);
    Label(state, RowBytes(rows));
}
BENCHMARK(BM_ServerTransaction)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The floor: the same rows' text replaced in one SQLite transaction, with the service's journal
// settings.
void BM_PlainSqlite(benchmark::State& state) {
    UsePlayer(SizeOf(state));
    const auto folder = Folder("bench-plainsqlite");
    std::vector<std::pair<std::string, std::string>> texts;
    for (const auto& [table, columns] : WrittenRows()) texts.emplace_back(table, platform::json::Serialize(columns));
    sqlite3* db = nullptr;
    sqlite3_open((folder / "plain.sqlite").c_str(), &db);
    sqlite3_exec(db,
                 "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA wal_autocheckpoint=0; CREATE TABLE "
                 "user_rows(owner TEXT, table_name "
                 "TEXT, columns_json TEXT, updated_at TEXT, UNIQUE(owner, table_name))",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* write = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO user_rows VALUES('player', ?, ?, '2024-06-03T12:00:00.000Z')", -1,
                       &write, nullptr);
    for (auto _ : state) {
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        for (const auto& [table, text] : texts) {
            sqlite3_bind_text(write, 1, table.c_str(), -1, SQLITE_STATIC);
            sqlite3_bind_text(write, 2, text.c_str(), static_cast<int>(text.size()), SQLITE_STATIC);
            sqlite3_step(write);
            sqlite3_reset(write);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3_finalize(write);
    sqlite3_close(db);
    std::filesystem::remove_all(folder);
    std::size_t bytes = 0;
    for (const auto& [table, text] : texts) bytes += text.size();
    Label(state, bytes);
}
BENCHMARK(BM_PlainSqlite)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
