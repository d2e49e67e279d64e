/*
 * Checks the logger through its two outputs: a LogCapture, which collects lines in memory while it
 * lives, and a log file read back from a test folder. Level, open file and capture are shared by
 * the whole process, so the fixture puts level and file back after each test. The file tests cover
 * appending, keeping earlier runs, refusal and writes from several threads.
 */
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <sstream>
#include <thread>

#include "engine/FileIO.h"
#include "engine/TestFolder.h"

namespace engine {
namespace {

class LogTest : public ::testing::Test {
protected:
    // Without this, a raised level or an open file would leak into the next test. It runs before
    // folder_ is destroyed, so the file is closed by then.
    void TearDown() override {
        Log::CloseFile();
        Log::SetMinimumLevel(LogLevel::Info);
    }

    std::vector<std::string> FileLines(const std::filesystem::path& file) const {
        // A file that cannot be read counts as having no lines, so the size checks fail rather
        // than the helper.
        std::istringstream in(files::ReadText(file).value_or(""));
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    test::TestFolder folder_;
};

TEST_F(LogTest, CaptureSeesEachLineWithItsLevelAndItsPartsJoined) {
    LogCapture capture;
    Log::Info("x=", 3, " y=", 0.5f, " name=", std::string_view("hero"));
    Log::Warning("low gold");
    Log::Error("lost ", 'c', "onnection");

    const auto lines = capture.Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].level, LogLevel::Info);
    EXPECT_EQ(lines[0].text, "x=3 y=0.5 name=hero");
    EXPECT_EQ(lines[1].level, LogLevel::Warning);
    EXPECT_EQ(lines[2].level, LogLevel::Error);
    EXPECT_EQ(lines[2].text, "lost connection");
    EXPECT_EQ(capture.Count(LogLevel::Warning, "gold"), 1);
    EXPECT_EQ(capture.Count(LogLevel::Error, "gold"), 0);
}

TEST_F(LogTest, NestedCaptureRestoresTheOuterOne) {
    LogCapture outer;
    {
        // The inner capture takes over completely while it lives; lines do not reach both.
        LogCapture inner;
        Log::Info("inside");
        EXPECT_EQ(inner.Count(LogLevel::Info, "inside"), 1);
    }
    Log::Info("outside");
    EXPECT_EQ(outer.Count(LogLevel::Info, "inside"), 0);
    EXPECT_EQ(outer.Count(LogLevel::Info, "outside"), 1);
}

TEST_F(LogTest, LinesBelowTheMinimumLevelAreDropped) {
    LogCapture capture;
    // The level applies ahead of the capture, which therefore does not see the dropped line
    // either.
    Log::SetMinimumLevel(LogLevel::Warning);
    EXPECT_FALSE(Log::IsEnabled(LogLevel::Info));
    Log::Info("chatter");
    Log::Warning("kept");
    Log::Error("kept too");
    EXPECT_EQ(capture.Lines().size(), 2u);
    EXPECT_EQ(capture.Count(LogLevel::Info, "chatter"), 0);
}

TEST_F(LogTest, FileGetsTimestampedLinesAndIsAppendedTo) {
    const auto file = folder_ / "game.log";
    ASSERT_TRUE(Log::OpenFile(file));
    Log::Info("first");
    Log::CloseFile();
    // Opened without a number of runs to keep, the file is continued, so both lines end up in it.
    ASSERT_TRUE(Log::OpenFile(file));
    Log::Error("second ", 2);
    Log::CloseFile();
    // No file is open, so this line must be missing from the two read below.
    Log::Info("after close");

    const auto lines = FileLines(file);
    ASSERT_EQ(lines.size(), 2u);
    const std::string stamp = R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} )";
    EXPECT_TRUE(std::regex_match(lines[0], std::regex(stamp + R"(\[I\] first)"))) << lines[0];
    EXPECT_TRUE(std::regex_match(lines[1], std::regex(stamp + R"(\[E\] second 2)"))) << lines[1];
}

TEST_F(LogTest, EachRunStartsAFreshFileAndKeepsOnlyTheLastFewRuns) {
    const auto file = folder_ / "game.log";
    for (int run = 1; run <= 7; ++run) {
        // Each open moves the earlier files up by one. After run 7 the files .1, .2 and .3 hold
        // runs 6, 5 and 4, and runs 1 to 3 are gone.
        ASSERT_TRUE(Log::OpenFile(file, 3));
        Log::Info("run ", run);
        Log::CloseFile();
    }
    const auto runOf = [&](const std::filesystem::path& log) {
        const auto lines = FileLines(log);
        // A file without exactly one line yields a text such as "<0 lines>", so a failed check
        // shows what was found.
        return lines.size() == 1 ? lines[0].substr(lines[0].find("run ")) : "<" + std::to_string(lines.size()) + " lines>";
    };
    EXPECT_EQ(runOf(file), "run 7");
    EXPECT_EQ(runOf(folder_ / "game.log.1"), "run 6");
    EXPECT_EQ(runOf(folder_ / "game.log.3"), "run 4");
    // Nothing else is left behind, the dropped-out file included.
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.path())) files.insert(entry.path().filename().string());
    EXPECT_EQ(files, (std::set<std::string>{"game.log", "game.log.1", "game.log.2", "game.log.3"}));
    // Reading and writing for the owner and nothing for others; an extra permission bit fails too.
    EXPECT_EQ(std::filesystem::status(file).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(LogTest, FileInAMissingFolderIsRefused) {
    EXPECT_FALSE(Log::OpenFile(folder_ / "missing" / "game.log"));
    // A refused file must leave logging itself usable.
    Log::Info("still fine");
}

TEST_F(LogTest, LinesFromManyThreadsStayWhole) {
    const auto file = folder_ / "threads.log";
    ASSERT_TRUE(Log::OpenFile(file));
    constexpr int kThreads = 4, kLines = 100;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < kLines; ++i) Log::Info("thread ", t, " line ", i, " end");
        });
    }
    // The file is closed after the last thread has ended, so no line is written too late to reach
    // it.
    for (auto& thread : threads) thread.join();
    Log::CloseFile();

    const auto lines = FileLines(file);
    // 4 threads with 100 lines each must give 400, so no line is lost or split in two.
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(kThreads * kLines));
    // The 24 characters are the timestamp, 23 long, and the space after it. Two lines run together
    // would not match.
    const std::regex whole(R"(.{24}\[I\] thread \d+ line \d+ end)");
    for (const auto& line : lines) ASSERT_TRUE(std::regex_match(line, whole)) << line;
}

}  // namespace
}  // namespace engine
