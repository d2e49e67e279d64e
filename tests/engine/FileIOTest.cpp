#include "engine/FileIO.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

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

std::string Pattern(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 131 + i / 251) & 0xFF);
    return bytes;
}

// Every byte comes back as written, whatever the size: empty, a zero byte, line ends that a text
// mode would change, and sizes around and far past a stream buffer.
TEST(FileIOTest, ReadsBackEveryByteWritten) {
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty", ""},
        {"one zero byte", std::string(1, '\0')},
        {"line ends", "a\r\nb\rc\n\x1A"},
        {"one under a buffer", Pattern(8191)},
        {"a buffer", Pattern(8192)},
        {"large", Pattern(3 * 1024 * 1024 + 7)},
    };
    const test::TestFolder folder;
    for (const auto& [name, contents] : cases) {
        SCOPED_TRACE(name);
        const auto file = folder.Write("file.bin", contents);
        EXPECT_EQ(files::ReadText(file), contents);
        EXPECT_EQ(files::ReadBytes(file), std::vector<std::uint8_t>(contents.begin(), contents.end()));
    }
}

TEST(FileIOTest, MissingFilesAndFoldersReadAsNone) {
    const test::TestFolder folder;
    EXPECT_FALSE(files::ReadText(folder / "missing"));
    EXPECT_FALSE(files::ReadBytes(folder / "missing"));
    EXPECT_FALSE(files::ReadText(folder.path()));
    EXPECT_FALSE(files::ReadBytes(folder.path()));
}

}  // namespace
}  // namespace engine
