/*
 * Checks how the data folder is chosen, made absolute, created and reported when it cannot be
 * made. SetDataDir stores a choice for the whole process and DataDir returns the folder, so each
 * test ends by clearing the choice. With none set, the platform's default applies.
 */
#include "engine/DataDir.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "engine/Log.h"
#include "engine/TestFolder.h"

namespace engine {
namespace {

class DataDirTest : public ::testing::Test {
protected:
    // Runs before folder_ is destroyed, so the setting does not outlive the folder it names.
    void TearDown() override { SetDataDir({}); }

    test::TestFolder folder_;
};

TEST_F(DataDirTest, GivenFolderIsCreated) {
    SetDataDir(folder_ / "a" / "b");
    EXPECT_EQ(DataDir(), folder_ / "a" / "b");
    EXPECT_TRUE(std::filesystem::is_directory(folder_ / "a" / "b"));
}

TEST_F(DataDirTest, RelativeFolderIsMadeAbsolute) {
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(folder_.path());
    SetDataDir("relative");
    // The working folder is put back before DataDir is asked, so the path must have been fixed
    // when it was set.
    std::filesystem::current_path(previous);
    EXPECT_EQ(DataDir(), folder_ / "relative");
}

TEST_F(DataDirTest, FolderBlockedByAFileIsAnError) {
    folder_.Write("taken", "a file");
    SetDataDir(folder_ / "taken");
    // The capture starts after SetDataDir, so the error it counts comes from the DataDir call.
    LogCapture capture;
    EXPECT_TRUE(DataDir().empty());
    EXPECT_EQ(capture.Count(LogLevel::Error, "Cannot create the data folder"), 1);
}

TEST_F(DataDirTest, DefaultIsThePlatformsFolderForTheGame) {
    const char* previous = getenv("XDG_DATA_HOME");
    // Copied, because setenv may invalidate the pointer getenv returned.
    const std::string saved = previous ? previous : "";
    setenv("XDG_DATA_HOME", folder_.path().c_str(), 1);
    const auto dir = DataDir();
    previous ? setenv("XDG_DATA_HOME", saved.c_str(), 1) : unsetenv("XDG_DATA_HOME");

    // Compares the folders themselves and not their spelling, so a trailing slash does not matter,
    // but the folder must exist.
    EXPECT_TRUE(std::filesystem::equivalent(dir, folder_ / "IdleHero" / "idle-hero"));
}

}  // namespace
}  // namespace engine
