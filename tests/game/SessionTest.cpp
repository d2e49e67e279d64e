// How a session of the built game ends and whom it lets in: stop signals end it through its
// normal exit, a kill loses no setting older than a second, one game runs on a data folder,
// the folder's files are its owner's only, and a run goes on from where the last one saved.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <csignal>
#include <string>
#include <thread>

#include "engine/PreferenceFile.h"
#include "engine/TestFolder.h"
#include "game/GameProcess.h"

namespace {

using namespace gametest;

std::string SavedLocale(const std::filesystem::path& data) {
    const auto values = engine::preference_file::Read(ReadAll(data / "preferences.txt"));
    if (!values) return "<no preferences>";
    const auto found = values->find("Locale");
    const auto* text = found == values->end() ? nullptr : std::get_if<engine::PreferenceText>(&found->second);
    return text ? text->str() : "<no locale>";
}

TEST(Session, AStopSignalEndsThroughTheNormalExitAndAKillKeepsTheChangedSettings) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGKILL}) {
        SCOPED_TRACE(strsignal(signal));
        engine::test::TestFolder folder;
        GameProcess game(folder / "data", 1'000'000, folder / "out", {"--locale", "ko"});
        ASSERT_TRUE(game.WaitForOutput("Scene loaded: Field"));
        // A kill may lose the last second's changes, no more.
        if (signal == SIGKILL) std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        game.Signal(signal);
        const Exit exit = game.Wait();
        if (signal != SIGKILL) {
            EXPECT_EQ(exit.status, 0);
            EXPECT_NE(exit.output.find("Stopping on signal " + std::to_string(signal)), std::string::npos);
        }
        EXPECT_EQ(SavedLocale(folder / "data"), "ko");
    }
}

TEST(Session, ASecondCopyOnTheSameFolderIsTurnedAwayWithAMessage) {
    engine::test::TestFolder folder;
    // The first copy runs until it is told to stop, so it still holds the folder however fast it is.
    GameProcess first(folder / "data", 1'000'000, folder / "first.out");
    ASSERT_TRUE(first.WaitForOutput("Scene loaded: Login"));
    const Exit second = RunGame(folder / "data", 600, folder / "second.out");
    EXPECT_EQ(second.status, 1);
    EXPECT_NE(second.output.find("Another copy of Idle Hero is running on the data folder"), std::string::npos);
    EXPECT_EQ(second.output.find("Scene loaded"), std::string::npos);
    // Stopped once it has reached the field, so its account and rows are in the store.
    ASSERT_TRUE(first.WaitForOutput("Scene loaded: Field"));
    first.Signal(SIGTERM);
    EXPECT_EQ(first.Wait().status, 0);
    const Store store = ReadStore(folder / "data" / "backend.sqlite");
    EXPECT_EQ(store.gamerIds.size(), 1u);
    EXPECT_EQ(store.rows.size(), PlayerTables().size());
}

TEST(Session, TheDataFolderAndItsFilesAreTheOwnersOnly) {
    engine::test::TestFolder folder;
    const std::filesystem::path data = folder / "new" / "data";
    ASSERT_EQ(RunGame(data, 600, folder / "out").status, 0);
    const auto mode = [](const std::filesystem::path& path) {
        struct stat info {};
        return ::stat(path.c_str(), &info) == 0 ? static_cast<int>(info.st_mode & 0777) : -1;
    };
    EXPECT_EQ(mode(data), 0700);
    for (const char* file : {"backend.sqlite", "backend.sqlite.bak", "preferences.txt", "idle-hero.log", "idle-hero.lock"}) {
        EXPECT_EQ(mode(data / file), 0600) << file;
    }
}

// A run saves on its stage changes and at its end; the next run on the folder goes on from the
// device's records, with the server's rows still the ones the first start made.
TEST(Session, ARunSavesOnStageChangesAndAtItsEndAndTheNextGoesOnFromThere) {
    engine::test::TestFolder folder;
    const Exit first = RunGame(folder / "data", 1500, folder / "first.out");
    ASSERT_EQ(first.status, 0) << first.output;
    EXPECT_NE(first.output.find(">>>>>>>> [저장시도] : CLEAR_STAGE"), std::string::npos);
    EXPECT_NE(first.output.find(">>>>>>>> [저장시도] : EXIT"), std::string::npos);
    const Store created = ReadStore(folder / "data" / "backend.sqlite");
    const Exit second = RunGame(folder / "data", 600, folder / "second.out");
    ASSERT_EQ(second.status, 0) << second.output;
    EXPECT_NE(second.output.find("the user tables come from the local records"), std::string::npos);
    EXPECT_EQ(ReadStore(folder / "data" / "backend.sqlite").rows, created.rows);
}

}  // namespace
