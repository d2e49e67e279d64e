/*
 * Runs the game binary as a child process with its output in a file, and reads the store it leaves
 * behind into plain strings that tests can compare. The constructor starts the child,
 * WaitForOutput polls the file, and Wait collects the status and the output. They share the
 * process id, which is positive only until the child has been reaped. WaitForOutput may be the one
 * to reap it, and then keeps the status for Wait. ReadStore works apart from this, on the database
 * file alone.
 */
#include "game/GameProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>
#include <fstream>
#include <set>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <utility>

extern char** environ;

namespace gametest {

GameProcess::GameProcess(const std::filesystem::path& dataDir, int frames, std::filesystem::path outputFile,
                         const std::vector<std::string>& extra)
    : outputFile_(std::move(outputFile)) {
    const std::string binary = IDLE_GAME_BINARY;
    const std::string frameText = std::to_string(frames);
    const std::string folder = dataDir.string();
    // Holds pointers into the strings above and into extra, which must all stay alive until the
    // spawn returns. The list ends with a null pointer, as the call requires.
    std::vector<const char*> argv{binary.c_str(), "--headless", "--frames", frameText.c_str(), "--data-dir",
                                  folder.c_str()};
    for (const std::string& arg : extra) argv.push_back(arg.c_str());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The order counts: standard output is opened on the file first, then standard error is made a
    // copy of it. Sharing one file offset keeps the two from overwriting each other.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    const int result =
        posix_spawn(&pid_, binary.c_str(), &actions, nullptr, const_cast<char* const*>(argv.data()), environ);
    // Released before the result is checked, so the throw does not leak it.
    posix_spawn_file_actions_destroy(&actions);
    if (result != 0) throw std::runtime_error("cannot start " + binary);
}

// A child nobody waited for is killed and reaped, so a test that leaves early leaves no game
// running. After Wait there is nothing to do.
GameProcess::~GameProcess() {
    if (pid_ > 0) {
        Kill();
        Wait();
    }
}

void GameProcess::Signal(int signal) {
    // Needed for more than tidiness: kill with -1 would signal every process the user may signal.
    if (pid_ <= 0) return;
    ::kill(pid_, signal);
    killSent_ = killSent_ || signal == SIGKILL;
}

bool GameProcess::WaitForOutput(const std::string& text, std::chrono::milliseconds poll) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (pid_ > 0 && std::chrono::steady_clock::now() < deadline) {
        if (ReadAll(outputFile_).find(text) != std::string::npos) return true;
        int status = 0;
        // WNOHANG gives 0 while the child still runs. Once it has been reaped, its id may be
        // reused by the system, so the id is cleared and the status kept for Wait.
        if (::waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            finished_ = status;
            // Looks once more, as the game may have written the text between the last look and its
            // end.
            return ReadAll(outputFile_).find(text) != std::string::npos;
        }
        std::this_thread::sleep_for(poll);
    }
    return false;
}

// Call it once for each process, since it uses up the status.
Exit GameProcess::Wait() {
    Exit exit;
    int status = finished_.value_or(0);
    // Repeats when a signal interrupts the wait, and is skipped when WaitForOutput has already
    // reaped the child.
    while (pid_ > 0 && ::waitpid(pid_, &status, 0) < 0) {
    }
    pid_ = -1;
    finished_.reset();
    // A SIGKILL from elsewhere, such as the system running out of memory, does not count as the
    // test's own.
    exit.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL && killSent_;
    // As shells do: a crash with signal 11 gives 139, so it never looks like success.
    exit.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    exit.output = ReadAll(outputFile_);
    return exit;
}

Exit RunGame(const std::filesystem::path& dataDir, int frames, const std::filesystem::path& outputFile) {
    GameProcess game(dataDir, frames, outputFile);
    return game.Wait();
}

Store ReadStore(const std::filesystem::path& file) {
    Store store;
    if (!std::filesystem::exists(file)) return store;
    sqlite3* raw = nullptr;
    // Writable, because rolling back a half-done transaction changes the file, but without the
    // create flag, so reading never makes a store.
    const int opened = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    // SQLite usually gives a handle even when opening fails, and that handle has to be closed too.
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> db(raw, sqlite3_close);
    const auto query = [&](const char* sql, auto onRow) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db.get(), sql, -1, &statement, nullptr) != SQLITE_OK) {
            store.error = sqlite3_errmsg(db.get());
            return;
        }
        int step;
        while ((step = sqlite3_step(statement)) == SQLITE_ROW) onRow(statement);
        if (step != SQLITE_DONE) store.error = sqlite3_errmsg(db.get());
        sqlite3_finalize(statement);
    };
    const auto text = [](sqlite3_stmt* s, int i) {
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(s, i));
        return std::string(t ? t : "");
    };
    if (opened != SQLITE_OK) {
        store.error = "cannot open";
        return store;
    }
    // A kill while the store is first made can leave it without some of its tables: that store
    // holds nothing yet, and the next start makes them.
    std::set<std::string> tables;
    // SQLite reads the file only when first queried, so a file of garbage opens well and fails
    // here. The error is then set and the set of tables stays empty, which skips the other
    // queries.
    query("SELECT name FROM sqlite_master WHERE type = 'table'", [&](sqlite3_stmt* s) { tables.insert(text(s, 0)); });
    if (tables.contains("accounts")) {
        query("SELECT gamer_id FROM accounts", [&](sqlite3_stmt* s) { store.gamerIds.push_back(text(s, 0)); });
    }
    if (tables.contains("user_rows")) {
        // Each row becomes "columns @ time". CrashConsistencyTest finds the time by the last " @
        // ", so the time must stay at the end.
        query("SELECT table_name, columns_json, updated_at FROM user_rows",
              [&](sqlite3_stmt* s) { store.rows[text(s, 0)] = text(s, 1) + " @ " + text(s, 2); });
    }
    return store;
}

const std::vector<std::string>& PlayerTables() {
    static const std::vector<std::string> tables{"Ability", "Currency", "Equipments", "Info",
                                                 "RankingInfo", "RankingPlayerDisplayInfo", "Records", "Relic"};
    return tables;
}

// A file that cannot be opened gives an empty string, the same as an empty file. WaitForOutput
// relies on this if the output is not there yet.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace gametest
