#include "engine/FileIO.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/TestFolder.h"

namespace engine {
namespace {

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
