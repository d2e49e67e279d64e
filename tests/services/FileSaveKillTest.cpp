// Saves killed with SIGKILL at random moments: the records on disk always open, all seven from one
// save, and never from a save older than the last one that returned.
#include <gtest/gtest.h>

#include <chrono>
#include <iostream>
#include <random>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/TestFolder.h"
#include "services/FileSave.h"

namespace {

using Managers::FileSave;
using Managers::SavedRecordType;
using Managers::SaveKeys;

constexpr const char* kPlayer = "0f8c2a7e-1b3d-4c5e-9a6f-2d4b8e1c3a5f";
constexpr int kKills = 200;

SaveKeys Keys() { return *SaveKeys::FromSecret(std::vector<std::uint8_t>(SaveKeys::kSecretBytes, 9)); }

// The texts of save number n: each record names n, and the wallet is the largest.
std::vector<std::string> TextsOf(long n) {
    std::vector<std::string> texts;
    for (int i = 0; i < 6; ++i) {
        std::string text = "{\"save\":" + std::to_string(n) + ",\"record\":" + std::to_string(i);
        if (i == static_cast<int>(SavedRecordType::Currency)) text += ",\"pad\":\"" + std::string(50'000, 'x') + "\"";
        texts.push_back(text + "}");
    }
    return texts;
}

long SaveNumber(const std::string& text) { return std::stol(text.substr(text.find(':') + 1)); }

// Saves over and over, telling the parent the number of every save once it is on the disk.
[[noreturn]] void SaveForever(const std::filesystem::path& file, long next, int report) {
    engine::FilePreferenceStore store(file);
    FileSave save(Keys(), &store);
    for (;; ++next) {
        const auto texts = TextsOf(next);
        const FileSave::RecordTexts view{texts[0], texts[1], texts[2], texts[3], texts[4], texts[5]};
        if (save.WriteRecords(kPlayer, platform::DateTime::UtcNow(), view) || !store.WaitSaved()) _exit(3);
        if (write(report, &next, sizeof next) != sizeof next) _exit(4);
    }
}

// The save number all seven records hold; fails the test when any does not open or they differ.
long ReadBack(const std::filesystem::path& file) {
    engine::FilePreferenceStore store(file);
    FileSave save(Keys(), &store);
    long number = -1;
    for (int i = 0; i < 6; ++i) {
        const auto read = save.Read(static_cast<SavedRecordType>(i), kPlayer);
        if (!read || !*read) {
            ADD_FAILURE() << "record " << i << (read ? " is missing" : " does not open: " + read.error().message);
            return -1;
        }
        const long n = SaveNumber((*read)->value);
        if (number >= 0 && n != number) ADD_FAILURE() << "record " << i << " is from save " << n << ", not " << number;
        number = n;
    }
    const auto marker = save.Read(SavedRecordType::DisplayInfo, kPlayer);
    EXPECT_TRUE(marker && *marker);
    return number;
}

TEST(FileSaveKill, SavesKilledAtRandomMomentsKeepTheLastSavedStateReadable) {
    engine::test::TestFolder folder;
    const auto file = folder / "preferences";
    // The reads log every record they open; the test wants none of it.
    const engine::LogLevel level = engine::Log::MinimumLevel();
    engine::Log::SetMinimumLevel(engine::LogLevel::Error);
    // Save 0 is made here, and timed, so that every kill has a saved state to keep and lands
    // anywhere from the saver's start to a save or two in, however fast this build saves.
    const auto start = std::chrono::steady_clock::now();
    {
        engine::FilePreferenceStore store(file);
        const auto texts = TextsOf(0);
        ASSERT_FALSE(FileSave(Keys(), &store)
                         .WriteRecords(kPlayer, platform::DateTime::UtcNow(),
                                       {texts[0], texts[1], texts[2], texts[3], texts[4], texts[5]}));
        ASSERT_TRUE(store.WaitSaved());
    }
    const auto oneSave =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<long> wait(0, 2 * oneSave.count());
    long saved = 0;  // the last save known to have returned
    int landedInFlight = 0;
    for (int kill = 0; kill < kKills && !HasFailure(); ++kill) {
        int pipes[2];
        ASSERT_EQ(pipe(pipes), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipes[0]);
            SaveForever(file, saved + 1, pipes[1]);
        }
        close(pipes[1]);
        usleep(static_cast<useconds_t>(wait(random)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saver stopped by itself with " << WEXITSTATUS(status);
        long reported = 0;
        while (read(pipes[0], &reported, sizeof reported) == sizeof reported) saved = reported;
        close(pipes[0]);

        const long found = ReadBack(file);
        // The save in flight when the kill came may have landed too.
        EXPECT_TRUE(found == saved || found == saved + 1)
            << "kill " << kill << ": found save " << found << ", the last saved was " << saved;
        if (found == saved + 1) ++landedInFlight;
        saved = found;
    }
    engine::Log::SetMinimumLevel(level);
    std::cout << kKills << " kills, " << saved << " saves, " << landedInFlight << " landed in flight; one save took "
              << oneSave.count() << " us\n";
}

}  // namespace
