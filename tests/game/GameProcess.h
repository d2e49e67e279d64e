#pragma once

// The built game run as its own process on a data folder, as a player starts it, and the
// backend's store as the next start finds it.

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace gametest {

struct Exit {
    bool killed = false;  // ended by the test's SIGKILL
    int status = -1;      // the exit status otherwise
    std::string output;   // what it wrote to standard output and error
};

class GameProcess {
public:
    // Starts "idle-hero --headless --frames N --data-dir DIR [extra...]"; its output goes to outputFile.
    GameProcess(const std::filesystem::path& dataDir, int frames, std::filesystem::path outputFile,
                const std::vector<std::string>& extra = {});

    // Waits until the output holds the text, or else until the game ends or two minutes pass.
    bool WaitForOutput(const std::string& text, std::chrono::milliseconds poll = std::chrono::milliseconds(20));
    void Signal(int signal);
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    void Kill() { Signal(9); }
    Exit Wait();

private:
    pid_t pid_ = -1;
    bool killSent_ = false;
    std::optional<int> finished_;  // the wait status, once WaitForOutput saw the end
    std::filesystem::path outputFile_;
};

// Runs the game to its end.
Exit RunGame(const std::filesystem::path& dataDir, int frames, const std::filesystem::path& outputFile);

// The account and the rows of backend.sqlite; opening it rolls back what a kill left half done,
// as the game's next start does.
struct Store {
    std::string error;  // empty when it could be read
    std::vector<std::string> gamerIds;
    std::map<std::string, std::string> rows;  // table: columns and time written
    bool operator==(const Store&) const = default;
};
Store ReadStore(const std::filesystem::path& file);

// The seven rows of a whole player.
const std::vector<std::string>& PlayerTables();

std::string ReadAll(const std::filesystem::path& file);

}  // namespace gametest
