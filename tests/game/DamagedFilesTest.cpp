// Each file of a returning player's data folder damaged in turn, and what the next start does:
// it resumes the player (from a backup where one is needed), or stops with a message and leaves
// the damaged file as it was, or says that it starts over. None replaces the player's progress
// with defaults without a word.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/TestFolder.h"
#include "game/GameProcess.h"

namespace {

using namespace gametest;
namespace fs = std::filesystem;

// Used both to make the player and to restart it. Resumes compares whole rows with their time
// written, so a start of this length must leave the stored rows as they were.
constexpr int kFrames = 600;

// What can be done to one file before the start. Directory puts an empty directory in the file's
// place, and Unreadable keeps the bytes but takes away all permissions.
enum class Damage { Truncated, Empty, Random, Directory, Unreadable, Missing };

// The contents are read before anything is changed, because Truncated and Random depend on the
// original size.
void Apply(Damage damage, const fs::path& file) {
    const std::string contents = ReadAll(file);
    const auto write = [&](const std::string& bytes) { std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes; };
    switch (damage) {
        case Damage::Truncated:
            // Keeps the first half, rounded down: 4097 bytes become 2048.
            write(contents.substr(0, contents.size() / 2));
            break;
        case Damage::Empty:
            write("");
            break;
        case Damage::Random: {
            // The generator is made anew with a fixed seed in each call, so every run of the test
            // writes the same bytes, and two files of equal size get equal contents.
            std::mt19937 random(7);
            // At least 512 bytes, so that even an empty or tiny file ends up with real garbage in
            // it.
            std::string bytes(std::max<std::size_t>(contents.size(), 512), '\0');
            for (char& byte : bytes) byte = static_cast<char>(random());
            write(bytes);
            break;
        }
        case Damage::Directory:
            // The file has to go first, as a directory cannot be created over it.
            fs::remove(file);
            fs::create_directory(file);
            break;
        case Damage::Unreadable:
            fs::permissions(file, fs::perms::none);
            break;
        case Damage::Missing:
            fs::remove(file);
            break;
    }
}

enum class Outcome {
    Resumes,     // the same player, rows and all
    Stops,       // a non-zero exit with the message; the damaged files are left as they were
    StartsOver,  // a new player, with the message
};

// One row of the table: the damage done, in order, and what the start must then do and say.
struct Case {
    std::string name;
    // File names are relative to the data folder. Naming a file together with its backup tests the
    // case where neither can be used.
    std::vector<std::pair<std::string, Damage>> damage;
    Outcome outcome;
    std::string says;  // a part of the output, or empty
};

// The undamaged player that the cases copy and compare with. The folder must live as long as the
// cases run, since each copies from it.
struct Golden {
    Store store;
    engine::test::TestFolder folder;
};

// A returning player's folder: two starts, so that every file and its backup are there.
Golden& Player() {
    // Made on the first call and kept until the process ends. The test makes that first call
    // before it starts its threads, which afterwards only read it.
    static Golden* golden = [] {
        auto* made = new Golden;
        for (int start = 0; start < 2; ++start) {
            // A failed start is reported but does not stop the test here; the test's own check of
            // the row count does that before a case runs.
            const Exit exit = RunGame(made->folder / "data", kFrames, made->folder / "out");
            EXPECT_EQ(exit.status, 0) << exit.output;
        }
        // Read after both starts have ended, so it is the state the next start should find.
        made->store = ReadStore(made->folder / "data" / "backend.sqlite");
        return made;
    }();
    return *golden;
}

// A directory and a missing file both give the marker, so a directory put in a file's place
// compares equal before and after the start without being read.
std::string Contents(const fs::path& file) { return fs::is_regular_file(file) ? ReadAll(file) : "<not a file>"; }

// Runs one case on a copy of the player's folder; the failures it finds, as text.
std::vector<std::string> RunCase(const Case& c, const fs::path& root) {
    // Faults are gathered as text because cases run on worker threads. The test reports them from
    // its own thread, and one case can give several.
    std::vector<std::string> faults;
    const auto expect = [&](bool ok, const std::string& what) {
        if (!ok) faults.push_back(c.name + ": " + what);
    };
    const fs::path data = root / "data";
    // Only the case's root is made here; the copy creates the data folder itself, with the
    // player's files directly in it.
    fs::create_directories(root);
    fs::copy(Player().folder / "data", data, fs::copy_options::recursive);
    for (const auto& [file, damage] : c.damage) Apply(damage, data / file);
    std::map<std::string, std::string> damaged;
    // Taken after all the damage is done and before the game runs, so that Stops can tell whether
    // the start wrote to a damaged file.
    for (const auto& [file, damage] : c.damage) damaged[file] = Contents(data / file);

    // The output file lies beside the data folder, not in it, so it adds nothing to what the game
    // finds there.
    const Exit exit = RunGame(data, kFrames, root / "out");
    if (!c.says.empty()) expect(exit.output.find(c.says) != std::string::npos, "it did not say \"" + c.says + "\"");
    const Store now = ReadStore(data / "backend.sqlite");
    switch (c.outcome) {
        case Outcome::Resumes:
            expect(exit.status == 0, "it ended with " + std::to_string(exit.status));
            expect(exit.output.find("UserDataLoad: a returning player") != std::string::npos, "it did not resume the player");
            // Compares the error, the accounts and the rows. It concerns the backend store alone;
            // for preference files, the expected message tells which way the start went.
            expect(now == Player().store, "the player's account or rows differ");
            // The backend's backup is whole again, holding the same player.
            expect(ReadStore(data / "backend.sqlite.bak") == Player().store || fs::is_directory(data / "backend.sqlite.bak"),
                   "the backend's backup is not the player");
            break;
        case Outcome::Stops:
            // A death by signal also counts as non-zero (128 plus the signal), so the expected
            // message is what shows that the game stopped on purpose.
            expect(exit.status != 0, "it ended with 0");
            expect(exit.output.find("UserDataLoad: a new player") == std::string::npos, "it made a new player");
            for (const auto& [file, contents] : damaged) expect(Contents(data / file) == contents, file + " was changed");
            break;
        case Outcome::StartsOver:
            expect(exit.status == 0, "it ended with " + std::to_string(exit.status));
            // Exactly one account, with another id than the player's, proves that a new player was
            // made.
            expect(now.gamerIds.size() == 1 && now.gamerIds != Player().store.gamerIds, "no new account");
            break;
    }
    return faults;
}

TEST(DamagedFiles, EachDamagedFileIsRecoveredOrReportedNeverSilentlyReset) {
    // Parts of the game's messages, found anywhere in its output. They must change together with
    // the game's wording.
    const std::string restored = "restoring it from";
    const std::string stopped = "cannot be read and has no usable backup";
    const std::string prefsFromBackup = "; using the backup";
    const std::string unreadable = "exist but cannot be read";
    std::vector<Case> cases = {
        {"store truncated", {{"backend.sqlite", Damage::Truncated}}, Outcome::Resumes, restored},
        {"store empty", {{"backend.sqlite", Damage::Empty}}, Outcome::Resumes, restored},
        {"store random", {{"backend.sqlite", Damage::Random}}, Outcome::Resumes, restored},
        {"store a directory", {{"backend.sqlite", Damage::Directory}}, Outcome::Resumes, restored},
        {"store missing", {{"backend.sqlite", Damage::Missing}}, Outcome::Resumes, restored},
        {"store backup truncated", {{"backend.sqlite.bak", Damage::Truncated}}, Outcome::Resumes, ""},
        {"store backup random", {{"backend.sqlite.bak", Damage::Random}}, Outcome::Resumes, ""},
        {"store backup a directory", {{"backend.sqlite.bak", Damage::Directory}}, Outcome::Resumes, ""},
        {"store backup missing", {{"backend.sqlite.bak", Damage::Missing}}, Outcome::Resumes, ""},
        {"store and backup random", {{"backend.sqlite", Damage::Random}, {"backend.sqlite.bak", Damage::Random}},
         Outcome::Stops, stopped},
        {"store random, backup missing", {{"backend.sqlite", Damage::Random}, {"backend.sqlite.bak", Damage::Missing}},
         Outcome::Stops, stopped},
        {"store and backup missing", {{"backend.sqlite", Damage::Missing}, {"backend.sqlite.bak", Damage::Missing}},
         Outcome::StartsOver, "starts over as a new player"},
        {"preferences truncated", {{"preferences.txt", Damage::Truncated}}, Outcome::Resumes, prefsFromBackup},
        {"preferences random", {{"preferences.txt", Damage::Random}}, Outcome::Resumes, prefsFromBackup},
        {"preferences missing", {{"preferences.txt", Damage::Missing}}, Outcome::Resumes, prefsFromBackup},
        {"preferences a directory", {{"preferences.txt", Damage::Directory}}, Outcome::Resumes, unreadable},
        {"preference backup random", {{"preferences.txt.bak", Damage::Random}}, Outcome::Resumes, ""},
        {"preference backup a directory", {{"preferences.txt.bak", Damage::Directory}}, Outcome::Resumes, unreadable},
        {"both preference files random", {{"preferences.txt", Damage::Random}, {"preferences.txt.bak", Damage::Random}},
         Outcome::Resumes, "and their backup do not parse; starting with none"},
        {"both preference files directories",
         {{"preferences.txt", Damage::Directory}, {"preferences.txt.bak", Damage::Directory}}, Outcome::Resumes,
         "never written over"},
        {"log random", {{"idle-hero.log", Damage::Random}}, Outcome::Resumes, ""},
        {"log a directory", {{"idle-hero.log", Damage::Directory}}, Outcome::Resumes, ""},
        {"lock random", {{"idle-hero.lock", Damage::Random}}, Outcome::Resumes, ""},
        {"lock a directory", {{"idle-hero.lock", Damage::Directory}}, Outcome::Stops, "Cannot create"},
    };
    // Permissions do not stop the superuser.
    if (::geteuid() != 0) {
        // Added before the faults are sized and the threads start, since both rely on the list
        // keeping its length.
        cases.push_back({"store unreadable", {{"backend.sqlite", Damage::Unreadable}}, Outcome::Resumes, restored});
        cases.push_back({"both preference files unreadable",
                         {{"preferences.txt", Damage::Unreadable}, {"preferences.txt.bak", Damage::Unreadable}},
                         Outcome::Resumes, "never written over"});
    }
    // Without a whole player to begin with, no case would mean anything. This is also the first
    // call of Player, so its two starts run before the threads do.
    ASSERT_EQ(Player().store.rows.size(), PlayerTables().size());

    engine::test::TestFolder root;
    // One slot per case, sized in advance. Each thread writes only its own slot, so no lock is
    // needed.
    std::vector<std::vector<std::string>> faults(cases.size());
    // Limits how many games run at the same time. The 24 cases make four batches; with the two
    // permission cases added, a fifth batch holds the last two.
    constexpr std::size_t kAtOnce = 6;
    for (std::size_t first = 0; first < cases.size(); first += kAtOnce) {
        std::vector<std::thread> runs;
        for (std::size_t i = first; i < std::min(cases.size(), first + kAtOnce); ++i) {
            // The index is captured by value, because the loop moves on while the thread runs.
            // Everything else is shared by reference and outlives the join.
            runs.emplace_back([&, i] {
                try {
                    // Each case has a root named by its index, so cases running together never
                    // share files.
                    faults[i] = RunCase(cases[i], root / std::to_string(i));
                } catch (const std::exception& error) {
                    // An exception leaving a thread would end the whole test program, so it
                    // becomes a fault of its case instead.
                    faults[i] = {cases[i].name + ": " + error.what()};
                }
            });
        }
        // The batch must be joined before its vector goes away: destroying a thread that is still
        // joinable ends the program.
        for (std::thread& run : runs) run.join();
    }
    for (const auto& found : faults) {
        for (const std::string& fault : found) ADD_FAILURE() << fault;
    }
}

}  // namespace
