#include "engine/FileIO.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/TestFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The data folder's files are their owner's; build outputs are for every user, also when a file
// of the other kind was there before.
TEST(FileIOTest, AWrittenFileGetsTheModeOfItsReaders) {
    const struct {
        files::Readers readers;
        fs::perms before;
        fs::perms after;
    } cases[] = {
        {files::Readers::Owner, fs::perms::none, fs::perms(0600)},
        {files::Readers::Owner, fs::perms(0644), fs::perms(0600)},
        {files::Readers::Everyone, fs::perms::none, fs::perms(0644)},
        {files::Readers::Everyone, fs::perms(0600), fs::perms(0644)},
    };
    for (const auto& c : cases) {
        test::TestFolder folder;
        const fs::path file = folder / "file";
        if (c.before != fs::perms::none) {
            folder.Write("file", "old");
            fs::permissions(file, c.before);
        }
        std::string error;
        ASSERT_TRUE(files::WriteSynced(file, "new", error, c.readers)) << error;
        EXPECT_EQ(fs::status(file).permissions(), c.after);
        EXPECT_EQ(files::ReadText(file), "new");
    }
}

}  // namespace
}  // namespace engine
