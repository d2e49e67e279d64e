// The game's own store: the service in this process on a file of the data folder, with its
// backup, the store of the older single-player service, and many writers at once.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "BackendFrames.h"
#include "ServiceFixture.h"
#include "engine/FileIO.h"
#include "engine/Log.h"
#include "engine/TestFolder.h"
#include "platform/backend/FaultyChannel.h"
#include "platform/backend/ServiceBackend.h"
#include "platform/backend/ServiceCore.h"
#include "platform/gameservices/LocalGameServices.h"

namespace servicetest {
namespace {

using platform::DateTime;
using platform::backend::BackupPath;
using platform::backend::FaultyChannel;
using platform::backend::GAMEDATA_STATE;
using platform::backend::kLocalSubject;
using platform::backend::SERVER_STATUS;
using platform::backend::ServiceBackend;
using platform::backend::ServiceCore;
using platform::backend::ServiceReply;
using platform::backend::SqlError;
using platform::backend::StoreBackup;
using platform::backend::StoreOrigin;

void Exec(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    // sqlite3_open creates a file that is not there, which the "no tables" case below relies on.
    // ASSERT leaves just this function, so the calling test carries on after a failed open.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    // The SQL may hold several statements, which run in order up to the first that fails. The
    // error text stays null on success, hence the fallback before it is streamed.
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

class ServiceStoreTest : public ::testing::Test, public BackendFrames {
protected:
    static constexpr int kTestIterations = 1000;

    // The clock is a lambda over the fixture, so a change to now_ is seen at the next reading by a
    // core that is already open. Tests that need another clock or backup policy build the core
    // themselves.
    std::unique_ptr<ServiceCore> Open(const std::filesystem::path& file) {
        return std::make_unique<ServiceCore>(
            file, [this] { return now_; }, kTestIterations, StoreBackup::AfterEachWrite);
    }
    // Signs the platform's local account in, as the game does on this machine.
    std::optional<bool> SignIn(ServiceBackend& backend, ServiceCore& core) {
        return LogIn(backend, core.IssueAccessCode(kLocalSubject));
    }
    // UserInfo gives two layers, an answer that may be missing and a row in it that may be missing
    // too, so both are tested before the read. The placeholder turns a failed lookup into a
    // readable mismatch with a real id.
    std::string GamerId(ServiceBackend& backend) {
        const auto info = UserInfo(backend);
        return info && *info ? (*info)->gamerId : "<none>";
    }

    // Members are initialised in declaration order, and file_ is built from folder_, so folder_
    // must stay above it.
    engine::test::TestFolder folder_;
    std::filesystem::path file_ = folder_ / "backend.sqlite";
    DateTime now_{2024, 3, 1, 12, 0, 0, 0, platform::DateTimeKind::Utc};
};

TEST_F(ServiceStoreTest, TheLocalAccountHasAGamerIdAndOutlivesTheProcessWithItsRows) {
    std::string gamerId;
    {
        // The core lives in this scope so that it is gone before the same file is opened a second
        // time.
        const auto core = Open(file_);
        EXPECT_EQ(core->origin(), StoreOrigin::Created);
        ServiceBackend backend(*core);
        // The same call gives ERROR before sign-in and NODATA after it, which is how a caller
        // tells a missing session from a missing row.
        EXPECT_EQ(backend.GetMyData("Info").state, GAMEDATA_STATE::ERROR) << "nobody is signed in";
        ASSERT_EQ(SignIn(backend, *core), true);
        const auto info = UserInfo(backend);
        ASSERT_TRUE(info && *info);
        gamerId = (*info)->gamerId;
        // The third group must begin with 4 and the fourth with 8, 9, a or b, the marks of a
        // random (version 4) UUID, here in lower-case hex.
        EXPECT_TRUE(std::regex_match(gamerId,
                                     std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
            << gamerId;
        EXPECT_EQ((*info)->nickname, "");
        EXPECT_EQ(backend.GetMyData("Info").state, GAMEDATA_STATE::NODATA);
        EXPECT_TRUE(backend.Insert("Info", J(R"({"level": 3, "playTime": "00:01:00"})")));
        // A second insert of the same table keeps the one row.
        EXPECT_TRUE(backend.Insert("Info", J(R"({"level": 4})")));
    }
    // Moving the clock between the two starts separates the times checked below: the row must keep
    // the time of its write, while the server time must follow the clock.
    now_ = now_ + platform::TimeSpan(0, 0, 5, 0);
    const auto core = Open(file_);
    EXPECT_EQ(core->origin(), StoreOrigin::Opened);
    ServiceBackend backend(*core);
    ASSERT_EQ(SignIn(backend, *core), true);
    EXPECT_EQ(GamerId(backend), gamerId);
    const auto row = backend.GetMyData("Info");
    ASSERT_EQ(row.state, GAMEDATA_STATE::SUCCESS);
    // The second insert named level alone, so playTime has to survive from the first: an insert
    // merges its columns into the stored row.
    EXPECT_EQ(row.columns, J(R"({"level": 4, "playTime": "00:01:00"})"));
    EXPECT_EQ(row.updatedAt, (DateTime{2024, 3, 1, 12, 0, 0, 0, platform::DateTimeKind::Utc}));
    EXPECT_EQ(backend.GetMyData("Records").state, GAMEDATA_STATE::NODATA);
    EXPECT_EQ(backend.GetServerTime(), now_);
}

// One value of the store, read with a connection of the test's own.
std::string Pragma(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    std::string value;
    // Read-only mode makes a missing file fail to open instead of being created. After a failure
    // value stays empty, which shows up as a mismatch in the caller's comparison.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        }
        sqlite3_finalize(statement);
    }
    // SQLite can hand back a handle even when the open fails, so the close stands outside the
    // success branch.
    sqlite3_close(db);
    return value;
}

// A new store is made beside its place and moved in whole; what a killed start left there is
// cleared, and the store opens as one made in place would.
TEST_F(ServiceStoreTest, ANewStoreIsMovedInWholeOverWhatAnEarlierStartLeft) {
    // Neither text is a SQLite file, so a start that took a leftover for its store would show up
    // in the origin or schema version.
    folder_.Write("backend.sqlite.new", "left by a start killed while making it");
    folder_.Write("backend.sqlite.new-journal", "and its journal");
    {
        const auto core = Open(file_);
        EXPECT_EQ(core->origin(), StoreOrigin::Created);
        EXPECT_EQ(core->SchemaVersion(), ServiceCore::kSchemaVersion);
    }
    // The -wal and -shm names were not planted above; they are listed because a database in WAL
    // mode can produce them while it is being made.
    for (const char* leftover :
         {"backend.sqlite.new", "backend.sqlite.new-wal", "backend.sqlite.new-shm", "backend.sqlite.new-journal"}) {
        EXPECT_FALSE(std::filesystem::exists(folder_ / leftover)) << leftover;
    }
    // The journal mode and user_version are kept in the database file itself, so they can be read
    // after the core has gone and show that the move carried them along.
    EXPECT_EQ(Pragma(file_, "PRAGMA journal_mode"), "wal");
    EXPECT_EQ(Pragma(file_, "PRAGMA user_version"), std::to_string(ServiceCore::kSchemaVersion));
    // The mask leaves the plain permission bits, which must come to 0600: read and write for the
    // owner, nothing for group or others.
    EXPECT_EQ(std::filesystem::status(file_).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // Its backup was made before the service ended.
    EXPECT_EQ(Pragma(BackupPath(file_), "SELECT count(*) FROM sqlite_master WHERE name = 'accounts'"), "1");
    const auto core = Open(file_);
    EXPECT_EQ(core->origin(), StoreOrigin::Opened);
    ServiceBackend backend(*core);
    ASSERT_EQ(SignIn(backend, *core), true);
    EXPECT_TRUE(backend.Insert("Info", J(R"({"level": 2})")));
}

// Every write is in the backup once the service has ended, however close together they came.
TEST_F(ServiceStoreTest, TheBackupHoldsTheLastWriteWhenTheServiceEnds) {
    {
        const auto core = Open(file_);
        ServiceBackend backend(*core);
        ASSERT_EQ(SignIn(backend, *core), true);
        // The writes follow each other without a pause, so a backup that lagged behind would hold
        // an earlier level, such as 19, and fail the final check for 20.
        for (int level = 1; level <= 20; ++level) {
            ASSERT_TRUE(backend.Insert("Info", J(R"({"level": )" + std::to_string(level) + "}")));
        }
    }
    // The write-ahead log goes too, so the row read below can come from the backup alone. Removing
    // a name that is not there is no error, so it does not matter whether closing the store
    // already cleared the side files.
    for (const char* file : {"backend.sqlite", "backend.sqlite-wal", "backend.sqlite-shm"}) {
        std::filesystem::remove(folder_ / file);
    }
    const auto core = Open(file_);
    EXPECT_EQ(core->origin(), StoreOrigin::Restored);
    ServiceBackend backend(*core);
    ASSERT_EQ(SignIn(backend, *core), true);
    EXPECT_EQ(backend.GetMyData("Info").columns, J(R"({"level": 20})"));
}

// The parent folders do not exist and the core does not make them. The error leaves the
// constructor, so the caller gets no half-built core.
TEST_F(ServiceStoreTest, AFileThatCannotBeMadeStopsTheService) {
    EXPECT_THROW(Open(folder_ / "missing" / "folder" / "backend.sqlite"), SqlError);
}

TEST_F(ServiceStoreTest, ScriptedFailuresDecideInitialisationAndStatus) {
    const auto core = Open(file_);
    // A case arranges either the channel or the core, then names what initialisation and the
    // status request must give. An empty status means that the request got no answer, which
    // differs from a server that says OFFLINE.
    struct Case {
        const char* name;
        std::function<void(FaultyChannel&)> arrange;
        bool initialises;
        std::optional<SERVER_STATUS> status;
    } cases[] = {
        {"online", [](FaultyChannel&) {}, true, SERVER_STATUS::ONLINE},
        {"no client", [](FaultyChannel& c) { c.FailNext("init", FaultyChannel::Offline()); }, false,
         SERVER_STATUS::ONLINE},
        {"maintenance", [&](FaultyChannel&) { core->SetServerStatus(SERVER_STATUS::MAINTENANCE); }, true,
         SERVER_STATUS::MAINTENANCE},
        {"offline", [&](FaultyChannel&) { core->SetServerStatus(SERVER_STATUS::OFFLINE); }, true,
         SERVER_STATUS::OFFLINE},
        // A status request that fails has no status (the connection reads it as offline).
        {"status fails", [](FaultyChannel& c) { c.FailNext("status", FaultyChannel::Offline()); }, true,
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One core serves all the cases, so the status set by the case before is reset first. The
        // channel is new in each round and carries no scripted failure over.
        core->SetServerStatus(SERVER_STATUS::ONLINE);
        FaultyChannel channel(*core);
        c.arrange(channel);
        ServiceBackend backend(channel);
        // The two results are independent: initialisation succeeds while the server is in
        // maintenance or offline, and a failed initialisation still leaves the status request
        // answering ONLINE.
        EXPECT_EQ(backend.BackendSDKInit(), c.initialises);
        EXPECT_EQ(backend.GetServerState(), c.status);
    }
}

TEST_F(ServiceStoreTest, TheGameServicesSignInHandsOutCodesTheServiceTakes) {
    const auto core = Open(file_);
    ServiceBackend backend(*core);
    // The lambda refers to core, which is declared earlier and therefore destroyed after services.
    platform::gameservices::LocalGameServices services([&core] { return core->IssueAccessCode(kLocalSubject); });
    EXPECT_FALSE(services.RequestServerSideAccess().has_value()) << "not signed in yet";
    // The refused sign-in goes first, so the missing code in that round is not affected by an
    // earlier success.
    for (const bool signIn : {false, true}) {
        services.signInSucceeds = signIn;
        std::optional<bool> result;
        services.Authenticate([&](bool ok) { result = ok; });
        // Authenticate does not answer inside the call; the callback runs during the next frame
        // and writes to result, which must still exist then.
        EXPECT_FALSE(result.has_value());
        engine().RunFrame();
        EXPECT_EQ(result, signIn);
        const auto code = services.RequestServerSideAccess();
        ASSERT_EQ(code.has_value(), signIn);
        if (code) {
            EXPECT_EQ(LogIn(backend, *code), true);
        }
    }
}

// However fast frames run, the service in this process answers on the frame after the call; a
// remote one answers once its reply is there.
TEST_F(ServiceStoreTest, AnInProcessAnswerComesOnTheNextFrame) {
    const auto core = Open(file_);
    FaultyChannel slow(*core);
    slow.SetDelay(std::chrono::milliseconds(30));
    for (const auto wait : {ServiceBackend::kAnswerNextFrame, ServiceBackend::kNoWait}) {
        SCOPED_TRACE(wait.count());
        ServiceBackend backend(slow, wait);
        std::optional<bool> result;
        // The callback holds a reference to result, so the round must not end before RunUntil has
        // seen the answer.
        backend.ExchangeAccessCode(core->IssueAccessCode(kLocalSubject),
                                   [&](const platform::backend::ServiceReply& reply) { result = reply.ok(); });
        EXPECT_FALSE(result.has_value());
        engine().RunFrame();
        engine().RunFrame();
        // With kAnswerNextFrame two frames are enough in spite of the 30 ms delay, because the
        // backend waits for the reply. With kNoWait both frames pass before the reply is there,
        // and RunUntil has to keep running frames.
        EXPECT_EQ(result.has_value(), wait == ServiceBackend::kAnswerNextFrame);
        RunUntil(result);
        EXPECT_EQ(result, true);
    }
}

TEST_F(ServiceStoreTest, RowsWrittenTogetherAreAllStoredOrNone) {
    const auto core = Open(file_);
    ServiceBackend signedOut(*core);
    EXPECT_FALSE(signedOut.WriteRows({{"Info", J(R"({"level": 1})")}})) << "nobody is signed in";
    ServiceBackend backend(*core);
    ASSERT_EQ(SignIn(backend, *core), true);
    // A row that is not an object refuses the whole write.
    EXPECT_FALSE(backend.WriteRows({{"Relic", J(R"({"relic": "a"})")}, {"Info", J("[1]")}}));
    // Relic was valid and stood before the refused row, so a write that stored rows one by one
    // until the failure would have left it here.
    EXPECT_EQ(backend.GetMyData("Relic").state, GAMEDATA_STATE::NODATA);
    EXPECT_TRUE(backend.WriteRows({{"Relic", J(R"({"relic": "a"})")}, {"Info", J(R"({"level": 1})")}}));
    // A second write replaces the rows it names and keeps the others.
    now_ = now_ + platform::TimeSpan(0, 0, 1, 0);
    EXPECT_TRUE(backend.WriteRows({{"Info", J(R"({"level": 2})")}}));
    EXPECT_EQ(backend.GetMyData("Relic").columns, J(R"({"relic": "a"})"));
    const auto info = backend.GetMyData("Info");
    EXPECT_EQ(info.columns, J(R"({"level": 2})"));
    // The clock moved between the two writes, so this tells the time of the second from that of
    // the first.
    EXPECT_EQ(info.updatedAt, now_);
}

TEST_F(ServiceStoreTest, RowsWrittenTogetherCarryOneTime) {
    // A clock that moves on at every reading: the rows of one write still share their time, which
    // is how a reader tells one save from two.
    const auto core = std::make_unique<ServiceCore>(
        file_, [this] { return now_ = now_ + platform::TimeSpan(0, 0, 0, 1); }, kTestIterations, StoreBackup::None);
    ServiceBackend backend(*core);
    ASSERT_EQ(SignIn(backend, *core), true);
    ASSERT_TRUE(backend.WriteRows({{"Relic", J(R"({"relic": "a"})")}, {"Info", J(R"({"level": 1})")},
                                   {"Ability", J(R"({"ability": "b"})")}}));
    // The rows are compared with each other and not with a fixed time, since the value depends on
    // how often the clock was read during sign-in.
    const auto written = backend.GetMyData("Relic").updatedAt;
    EXPECT_EQ(backend.GetMyData("Info").updatedAt, written);
    EXPECT_EQ(backend.GetMyData("Ability").updatedAt, written);
}

// The store after each write is copied to its backup, which stands in for a missing, empty or
// damaged store; a damaged store with no good backup is left alone and the service cannot start.
TEST_F(ServiceStoreTest, TheBackupReplacesALostStoreAndADamagedOneIsNeverOverwritten) {
    std::string gamerId;
    {
        const auto core = Open(file_);
        ServiceBackend backend(*core);
        ASSERT_EQ(SignIn(backend, *core), true);
        gamerId = GamerId(backend);
        ASSERT_TRUE(backend.WriteRows({{"Info", J(R"({"level": 7})")}}));
    }
    // Read after the core has closed: closing the last connection folds the write-ahead log into
    // the main file, so these bytes alone are a full store, as the "good" case confirms.
    const std::string good = engine::files::ReadText(file_).value();
    const auto asIs = [] {};
    // keptAside separates two kinds of loss. A store that is missing, empty or without tables
    // holds nothing to keep, whereas unreadable content must still be found under the .damaged
    // name after the restore.
    const struct {
        const char* name;
        std::function<void()> damage;
        StoreOrigin origin;
        bool keptAside;
    } cases[] = {
        {"good", asIs, StoreOrigin::Opened, false},
        {"missing", [&] { std::filesystem::remove(file_); }, StoreOrigin::Restored, false},
        {"empty", [&] { folder_.Write("backend.sqlite", ""); }, StoreOrigin::Restored, false},
        {"no tables",
         [&] {
             // Creating and dropping a table leaves a well-formed database with an empty schema,
             // unlike the zero-byte file of the case before.
             std::filesystem::remove(file_);
             Exec(file_, "CREATE TABLE t(x); DROP TABLE t");
         },
         StoreOrigin::Restored, false},
        {"garbage", [&] { folder_.Write("backend.sqlite", std::string(4096, 'x')); }, StoreOrigin::Restored, true},
        {"torn", [&] { folder_.Write("backend.sqlite", good.substr(0, good.size() / 2)); }, StoreOrigin::Restored,
         true},
        {"a directory",
         [&] {
             std::filesystem::remove(file_);
             std::filesystem::create_directory(file_);
         },
         StoreOrigin::Restored, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A .damaged entry from the case before would falsify the keptAside check. The .bak is
        // left out of this list because the restoring cases need it.
        for (const char* leftover :
             {"backend.sqlite", "backend.sqlite-wal", "backend.sqlite-shm", "backend.sqlite.damaged"}) {
            std::filesystem::remove_all(folder_ / leftover);
        }
        folder_.Write("backend.sqlite", good);
        c.damage();
        const auto core = Open(file_);
        EXPECT_EQ(core->origin(), c.origin);
        EXPECT_EQ(std::filesystem::exists(folder_ / "backend.sqlite.damaged"), c.keptAside);
        ServiceBackend backend(*core);
        ASSERT_EQ(SignIn(backend, *core), true);
        EXPECT_EQ(GamerId(backend), gamerId);
        EXPECT_EQ(backend.GetMyData("Info").columns, J(R"({"level": 7})"));
    }

    // The last case leaves a kept-aside entry, which would upset the final check that none was
    // made.
    std::filesystem::remove_all(folder_ / "backend.sqlite.damaged");
    folder_.Write("backend.sqlite", "garbage");
    folder_.Write("backend.sqlite.bak", "garbage too");
    // The message is checked as well as the type, hence try and catch; a start that gets through
    // is recorded as a failure.
    try {
        Open(file_);
        ADD_FAILURE() << "a damaged store without a backup was opened";
    } catch (const SqlError& error) {
        EXPECT_NE(std::string(error.what()).find("cannot be read and has no usable backup"), std::string::npos);
    }
    // With nothing to restore from, both files must keep their bytes, and the store is not moved
    // aside as it is when a backup can replace it.
    EXPECT_EQ(engine::files::ReadText(file_), "garbage");
    EXPECT_EQ(engine::files::ReadText(folder_ / "backend.sqlite.bak"), "garbage too");
    EXPECT_FALSE(std::filesystem::exists(folder_ / "backend.sqlite.damaged"));
}

// The store an older build of the game kept, with its one account and rows: the next start finds
// the same player, and a row of a table the service does not know is left out.
TEST_F(ServiceStoreTest, TheSinglePlayerStoreOfAnOlderBuildKeepsItsPlayer) {
    const std::string gamerId = "0b6c8e1a-3f4d-4a5b-9c7d-112233445566";
    // The older layout has one account without a login name, rows keyed by table name with no
    // owner, and times as ISO text.
    Exec(file_,
         "CREATE TABLE account(gamerId TEXT NOT NULL, nickname TEXT);"
         "CREATE TABLE rows(tableName TEXT PRIMARY KEY, columns TEXT NOT NULL, updatedAt TEXT NOT NULL);"
         "INSERT INTO account VALUES('" +
             gamerId +
             "', NULL);"
             "INSERT INTO rows VALUES('Info', '{\"level\":9}', '2024-02-01T10:00:00.000Z');"
             "INSERT INTO rows VALUES('Relic', '{\"relic\":\"[2]\"}', '2024-02-01T10:00:00.000Z');"
             "INSERT INTO rows VALUES('Scratch', '{\"x\":1}', '2024-02-01T10:00:00.000Z');");
    // The first start converts the file and the second finds it converted. Both must report Opened
    // and give the same player, rows and times.
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        const auto core = Open(file_);
        EXPECT_EQ(core->origin(), StoreOrigin::Opened);
        EXPECT_EQ(core->SchemaVersion(), ServiceCore::kSchemaVersion);
        ServiceBackend backend(*core);
        ASSERT_EQ(SignIn(backend, *core), true);
        EXPECT_EQ(GamerId(backend), gamerId);
        const auto info = backend.GetMyData("Info");
        ASSERT_EQ(info.state, GAMEDATA_STATE::SUCCESS);
        EXPECT_EQ(info.columns, J(R"({"level": 9})"));
        // This time comes from the old file and lies a month before now_, so a conversion that
        // stamped rows with the clock would fail. The write below touches Relic alone, so it holds
        // on the second start too.
        EXPECT_EQ(info.updatedAt, (DateTime{2024, 2, 1, 10, 0, 0, 0, platform::DateTimeKind::Utc}));
        EXPECT_EQ(backend.GetMyData("Relic").columns, J(R"({"relic": "[2]"})"));
        // Writing the value already stored shows that the converted store takes writes, without
        // changing what the second start expects.
        ASSERT_TRUE(backend.WriteRows({{"Relic", J(R"({"relic": "[2]"})")}}));
    }
}

// Many players writing at once share transactions; each write is answered only for itself, and
// one that fails takes no other with it.
TEST_F(ServiceStoreTest, WritesAtTheSameTimeAreEachStoredWholeOrRefusedAlone) {
    const auto core = std::make_unique<ServiceCore>(
        file_, [this] { return now_; }, kTestIterations);
    // Players 0 to 7 must succeed. Index 8 is an extra player whose stored row is spoiled below,
    // so the loops run to p <= kPlayers and there are nine tokens.
    constexpr int kPlayers = 8;
    constexpr int kWrites = 40;
    std::vector<std::string> tokens;
    for (int p = 0; p <= kPlayers; ++p) {
        const std::string args = R"({"id":"writer)" + std::to_string(p) + R"(","credential":"writer-credential-)" +
                                 std::to_string(p) + R"("})";
        ASSERT_TRUE(core->Call("signup", J(args), "").ok());
        tokens.push_back(core->Call("login", J(args), "").token);
        // The row is stored in advance so that the UPDATE below has something to spoil for the
        // last player.
        ASSERT_TRUE(core->Call("insert", J(R"({"table":"Relic","row":{"relic":"0"}})"), tokens.back()).ok());
    }
    // The last player's stored row cannot be read back, so each of its writes fails inside the service.
    Exec(file_,
         "UPDATE user_rows SET columns_json = 'not json' WHERE owner = (SELECT gamer_id FROM accounts "
         "WHERE custom_id = 'writer" +
             std::to_string(kPlayers) + "')");
    // Atomic because the writer threads all count into it; the assertion waits until they have
    // joined.
    std::atomic<int> unexpected = 0;
    std::vector<std::thread> writers;
    for (int p = 0; p <= kPlayers; ++p) {
        // p is captured by value because the loop variable changes while the threads run. tokens
        // is shared by reference and no longer modified.
        writers.emplace_back([&, p] {
            for (int seq = 1; seq <= kWrites; ++seq) {
                // For seq = 5 the entries are a Relic row with the text "5" and an Info row with
                // the number 5, so the two tables of one write can be compared.
                const std::string args = R"({"entries":[{"table":"Relic","row":{"relic":")" + std::to_string(seq) +
                                         R"("}},{"table":"Info","row":{"level":)" + std::to_string(seq) + "}}]}";
                const ServiceReply reply = core->Call("insertRows", J(args), tokens[p]);
                // Success is expected for p below 8 and refusal for p = 8, so one count catches
                // both a refused good write and an accepted bad one.
                if (reply.ok() != (p < kPlayers)) ++unexpected;
            }
        });
    }
    for (std::thread& writer : writers) writer.join();
    EXPECT_EQ(unexpected, 0);
    for (int p = 0; p <= kPlayers; ++p) {
        SCOPED_TRACE(p);
        const ServiceReply relic = core->Call("getMyData", J(R"({"table":"Relic"})"), tokens[p]);
        const ServiceReply info = core->Call("getMyData", J(R"({"table":"Info"})"), tokens[p]);
        if (p < kPlayers) {
            ASSERT_TRUE(relic.ok() && info.ok());
            // One thread makes a player's writes and waits for each reply, so the last of them,
            // 40, must be what both tables hold.
            EXPECT_EQ(Text(relic.body.Find("rows")->GetItems().at(0), "relic"), std::to_string(kWrites));
            EXPECT_EQ(Text(info.body.Find("rows")->GetItems().at(0), "level"), std::to_string(kWrites));
        } else {
            // The spoiled Relic row still cannot be read. Info had no row before the writes, so an
            // empty list shows that no failed write stored its second half.
            EXPECT_EQ(relic.status, 500);
            EXPECT_EQ(info.body.Find("rows")->GetItems().size(), 0u) << "a failed write left a row behind";
        }
    }
}

}  // namespace
}  // namespace servicetest
