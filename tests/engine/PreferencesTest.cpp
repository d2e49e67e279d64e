/*
 * Checks the preference stores from the outside: typed values in memory, the static PlayerPrefs
 * front, the file store with its backup, and the saver that spaces out saves. A restart is played
 * by building another FilePreferenceStore on the same path, which reads the file as it is then.
 * The file tests mostly lay down two saved generations, damage or block a file, open a store and
 * see which generation comes back: "version" 2 means the file was used, 1 means the backup. Logged
 * messages are counted too, so a fallback or a failure has to be reported as well as survived.
 */
#include "engine/Preferences.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>

#include "engine/FileIO.h"
#include "engine/Log.h"
#include "engine/TestFolder.h"

namespace engine {
namespace {

using namespace std::string_literals;

// An unreadable file becomes a marker text, so a before-and-after comparison fails as a plain
// mismatch instead of needing an optional at each call.
std::string Contents(const std::filesystem::path& file) { return files::ReadText(file).value_or("<missing>"); }

TEST(PreferenceStoreTest, ValuesKeepTheirTypeAndOtherTypesGiveTheDefault) {
    MemoryPreferenceStore store;
    store.SetInt("count", 7);
    store.SetFloat("volume", 0.8f);
    store.SetString("name", "hero");

    // A getter of another type treats the key as absent and gives the caller's default; nothing is
    // converted. "count" holds the int 7, yet GetFloat gives -1, not 7.0.
    EXPECT_EQ(store.GetInt("count"), 7);
    EXPECT_EQ(store.GetFloat("volume"), 0.8f);
    EXPECT_EQ(store.GetString("name"), "hero");
    EXPECT_EQ(store.GetFloat("count", -1.f), -1.f);
    EXPECT_EQ(store.GetString("count", "none"), "none");
    EXPECT_EQ(store.GetInt("volume", -1), -1);
    EXPECT_EQ(store.GetInt("name", -1), -1);
    EXPECT_EQ(store.GetInt("missing", 5), 5);
    EXPECT_FALSE(store.HasKey("missing"));

    // Setting a key with another type replaces its entry, so the int 7 is gone and cannot be read
    // beside the text.
    store.SetString("count", "seven");
    EXPECT_EQ(store.GetInt("count", -1), -1);
    EXPECT_EQ(store.GetString("count"), "seven");
}

TEST(PreferenceStoreTest, DeleteAndDirtyFlag) {
    MemoryPreferenceStore store;
    EXPECT_FALSE(store.dirty());
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    EXPECT_TRUE(store.dirty());
    EXPECT_TRUE(store.Save());
    EXPECT_FALSE(store.dirty());

    // Deleting a key that is not there changes nothing, so it must not cause a save; deleting "a"
    // does.
    store.DeleteKey("missing");
    EXPECT_FALSE(store.dirty());
    store.DeleteKey("a");
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_TRUE(store.HasKey("b"));
    EXPECT_TRUE(store.dirty());
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("b"));
}

// Setting what a key already holds leaves nothing to save; another value or type does.
TEST(PreferenceStoreTest, OnlyAChangedValueMakesTheStoreDirty) {
    struct Case {
        const char* name;
        std::function<void(MemoryPreferenceStore&)> set;
        bool dirty;
    };
    // The type is part of the value: the int 1 set again as the float 1.0 is a change. A new key
    // counts as one even when it holds 0. The "handed over" rows pass a temporary std::string,
    // which must be compared with the held text just as the literal is.
    const std::vector<Case> cases = {
        {"same int", [](auto& s) { s.SetInt("i", 1); }, false},
        {"same float", [](auto& s) { s.SetFloat("f", 0.8f); }, false},
        {"same text", [](auto& s) { s.SetString("s", "text"); }, false},
        {"other int", [](auto& s) { s.SetInt("i", 2); }, true},
        {"other float", [](auto& s) { s.SetFloat("f", 0.5f); }, true},
        {"other text", [](auto& s) { s.SetString("s", "other"); }, true},
        {"same text handed over", [](auto& s) { s.SetString("s", std::string("text")); }, false},
        {"other text handed over", [](auto& s) { s.SetString("s", std::string("other")); }, true},
        {"same number as another type", [](auto& s) { s.SetFloat("i", 1.f); }, true},
        {"new key", [](auto& s) { s.SetInt("new", 0); }, true},
    };
    for (const Case& c : cases) {
        MemoryPreferenceStore store;
        store.SetInt("i", 1);
        store.SetFloat("f", 0.8f);
        store.SetString("s", "text");
        // Clears the flag raised by the three sets above; without it the rows that expect a clean
        // store would fail.
        ASSERT_TRUE(store.Save());
        c.set(store);
        EXPECT_EQ(store.dirty(), c.dirty) << c.name;
    }
}

TEST(PlayerPrefsTest, ForwardsToTheStoreSetAndFallsBackToMemory) {
    // No store is set yet, so this lands in the built-in memory store and must still be there at
    // the end of the test.
    PlayerPrefs::SetInt("fallback", 1);
    EXPECT_EQ(PlayerPrefs::GetInt("fallback"), 1);

    MemoryPreferenceStore store;
    PlayerPrefs::SetStore(&store);
    PlayerPrefs::SetString("guestId", "abc");
    PlayerPrefs::SetFloat("BGMSound", 0.5f);
    EXPECT_EQ(store.GetString("guestId"), "abc");
    EXPECT_EQ(PlayerPrefs::GetFloat("BGMSound"), 0.5f);
    // The set store takes over completely: keys of the fallback do not show through it.
    EXPECT_FALSE(PlayerPrefs::HasKey("fallback"));
    EXPECT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::DeleteKey("guestId");
    EXPECT_FALSE(store.HasKey("guestId"));

    // PlayerPrefs keeps a pointer to a local variable, so it has to let go before the store leaves
    // scope.
    PlayerPrefs::SetStore(nullptr);
    EXPECT_EQ(PlayerPrefs::GetInt("fallback"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("BGMSound"));
    // The fallback belongs to the process, not to this test; emptying it keeps "fallback" from
    // showing up in later tests.
    PlayerPrefs::DeleteAll();
}

// gtest builds a new fixture for each test, so folder_ is made anew and no test sees another's
// files.
class FilePreferenceStoreTest : public ::testing::Test {
protected:
    std::filesystem::path File() const { return folder_ / "preferences.txt"; }
    std::filesystem::path Backup() const { return folder_ / "preferences.txt.bak"; }

    // Two saves: the file holds "version" 2 and the backup "version" 1.
    void SaveTwoVersions() {
        FilePreferenceStore store(File());
        store.SetInt("version", 1);
        store.SetString("note", "first");
        // An ASSERT in a helper leaves only the helper; the calling test would go on and fail at
        // its own checks.
        ASSERT_TRUE(store.Save());
        store.SetInt("version", 2);
        store.SetString("note", "second");
        // This save turns the version 1 file into the backup; after the first save there was no
        // earlier file to keep.
        ASSERT_TRUE(store.Save());
    }

    test::TestFolder folder_;
};

TEST_F(FilePreferenceStoreTest, ValuesSurviveARestartWithTheirTypes) {
    // Chosen for what a text format made of lines and tabs has to escape: line ends, tabs,
    // backslashes, and text that already looks like an escape. The s suffix keeps all 10
    // characters of the text with a NUL in it; a plain literal would stop after 3.
    const std::vector<std::string> texts = {
        "",
        "plain",
        "line one\nline two\r\n",
        "tab\there\\t not an escape \\",
        "é ü ☃ 🐉",
        "한국어 설정 값",
        "nul\0inside"s,
        "\\n\\\\\n\t",
    };
    {
        // The inner scope ends the first store before the second one opens the file, as a restart
        // would.
        FilePreferenceStore store(File());
        for (std::size_t i = 0; i < texts.size(); ++i) store.SetString("text" + std::to_string(i), texts[i]);
        store.SetInt("max", INT_MAX);
        store.SetInt("min", INT_MIN);
        store.SetInt("zero", 0);
        store.SetFloat("volume", 0.8f);
        // Floats are compared exactly below, so the written form must carry enough digits for the
        // smallest denormal, the largest value and a third to come back bit for bit.
        store.SetFloat("tiny", std::numeric_limits<float>::denorm_min());
        store.SetFloat("huge", -std::numeric_limits<float>::max());
        store.SetFloat("third", 1.f / 3.f);
        store.SetFloat("infinite", std::numeric_limits<float>::infinity());
        store.SetInt("key with\ttab and\nnewline 키", 42);
        store.SetString("0", "looks like a number");
        ASSERT_TRUE(store.Save());
    }
    FilePreferenceStore reloaded(File());
    // Reading the file is not a change; a store that started dirty would write again at each
    // start.
    EXPECT_FALSE(reloaded.dirty());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // The first text is empty, so a default that is not empty is needed to tell a value read
        // back from one that was lost.
        EXPECT_EQ(reloaded.GetString("text" + std::to_string(i), "<default>"), texts[i]) << i;
    }
    EXPECT_EQ(reloaded.GetInt("max"), INT_MAX);
    EXPECT_EQ(reloaded.GetInt("min"), INT_MIN);
    EXPECT_TRUE(reloaded.HasKey("zero"));
    // The int 0 came back as an int: a float lookup still gives the default. The type must
    // therefore be in the file, not guessed from the digits.
    EXPECT_EQ(reloaded.GetFloat("zero", -1.f), -1.f);
    EXPECT_EQ(reloaded.GetFloat("volume"), 0.8f);
    EXPECT_EQ(reloaded.GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(reloaded.GetFloat("huge"), -std::numeric_limits<float>::max());
    EXPECT_EQ(reloaded.GetFloat("third"), 1.f / 3.f);
    EXPECT_TRUE(std::isinf(reloaded.GetFloat("infinite")));
    EXPECT_EQ(reloaded.GetInt("key with\ttab and\nnewline 키"), 42);
    EXPECT_EQ(reloaded.GetString("0"), "looks like a number");
    EXPECT_EQ(reloaded.GetInt("0", -1), -1);
}

TEST_F(FilePreferenceStoreTest, DeletesPersist) {
    {
        FilePreferenceStore store(File());
        store.SetInt("a", 1);
        store.SetInt("b", 2);
        ASSERT_TRUE(store.Save());
        store.DeleteKey("a");
        ASSERT_TRUE(store.Save());
    }
    {
        FilePreferenceStore store(File());
        EXPECT_FALSE(store.HasKey("a"));
        EXPECT_EQ(store.GetInt("b"), 2);
        // An emptied store still has something to save: unless the empty state reaches the file,
        // "b" would return at the next start.
        store.DeleteAll();
        ASSERT_TRUE(store.Save());
    }
    FilePreferenceStore store(File());
    EXPECT_FALSE(store.HasKey("b"));
}

TEST_F(FilePreferenceStoreTest, EachSaveKeepsThePreviousFileAsTheBackup) {
    SaveTwoVersions();
    EXPECT_EQ(FilePreferenceStore(File()).GetInt("version"), 2);
    // The backup has the same format as the file, so a store can open it directly as its own main
    // file.
    EXPECT_EQ(FilePreferenceStore(Backup()).GetInt("version"), 1);
    EXPECT_FALSE(std::filesystem::exists(folder_ / "preferences.txt.tmp"));
}

TEST_F(FilePreferenceStoreTest, FileTornAtAnyLengthFallsBackToTheBackup) {
    SaveTwoVersions();
    const std::string whole = Contents(File());
    // Runs from an empty file up to one byte short of the whole, so even the loss of the last byte
    // must be noticed. Length 0 counts as torn too, not as a store without values.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        folder_.Write("preferences.txt", whole.substr(0, length));
        // Made before the store, whose constructor logs the warning, and made anew each round so
        // that the count stays 1.
        LogCapture capture;
        FilePreferenceStore store(File());
        ASSERT_EQ(store.GetInt("version"), 1) << "torn at " << length;
        ASSERT_EQ(store.GetString("note"), "first");
        ASSERT_EQ(capture.Count(LogLevel::Warning, "using the backup"), 1);
    }
}

TEST_F(FilePreferenceStoreTest, GarbledFileFallsBackToTheBackup) {
    SaveTwoVersions();
    const std::string whole = Contents(File());
    std::string flipped = whole;
    // One letter changes and the length stays the same, so the line structure is still good; only
    // a check on the contents can tell.
    flipped[flipped.find("second")] = 'S';
    std::string newerVersion = whole;
    // Raises the number that ends the header line from 1 to 2, leaving the entries alone. If no
    // line ended in " 1", find would give npos and replace would throw, so a changed header shows
    // up here.
    newerVersion.replace(newerVersion.find(" 1\n"), 3, " 2\n");
    // Well-formed text in the wrong place is refused as firmly as garbage: an entry after the end,
    // or two whole files in a row, must not be read as far as it makes sense.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"garbage", "\x89PNG\r\n\x1a\n\0\0garbage"s},
        {"changed byte", flipped},
        {"text after the end", whole + "i\textra\t1\n"},
        {"doubled", whole + whole},
        {"unknown version", newerVersion},
        {"no header", whole.substr(whole.find('\n') + 1)},
    };
    for (const auto& [name, contents] : cases) {
        folder_.Write("preferences.txt", contents);
        FilePreferenceStore store(File());
        EXPECT_EQ(store.GetInt("version"), 1) << name;
    }
}

TEST_F(FilePreferenceStoreTest, MissingFileFallsBackToTheBackup) {
    SaveTwoVersions();
    // No file beside a backup is not a first start, so the backup's values are used.
    std::filesystem::remove(File());
    EXPECT_EQ(FilePreferenceStore(File()).GetInt("version"), 1);
}

TEST_F(FilePreferenceStoreTest, SavingAfterUsingTheBackupKeepsTheBackup) {
    SaveTwoVersions();
    folder_.Write("preferences.txt", "torn");
    const std::string backup = Contents(Backup());
    {
        FilePreferenceStore store(File());
        store.SetInt("version", 3);
        ASSERT_TRUE(store.Save());
    }
    // A save normally turns the current file into the backup. Here that would put "torn" over the
    // only good copy, so a store that started from the backup replaces the main file alone.
    EXPECT_EQ(Contents(Backup()), backup);
    EXPECT_EQ(FilePreferenceStore(File()).GetInt("version"), 3);
}

TEST_F(FilePreferenceStoreTest, ValuesFromTheBackupAreWrittenBackEvenWhenSetAgainUnchanged) {
    SaveTwoVersions();
    folder_.Write("preferences.txt", "torn");
    {
        FilePreferenceStore store(File());
        // The store already holds 1 from the backup, so this set alone would change nothing. It
        // must be dirty all the same, because the main file is still torn and Save skips a clean
        // store.
        store.SetInt("version", 1);
        EXPECT_TRUE(store.dirty());
        ASSERT_TRUE(store.Save());
    }
    EXPECT_EQ(FilePreferenceStore(File()).GetInt("version"), 1);
}

TEST_F(FilePreferenceStoreTest, AStartThatSetsWhatItReadWritesNoFile) {
    SaveTwoVersions();
    const auto written = std::filesystem::last_write_time(File());
    const std::string backup = Contents(Backup());
    FilePreferenceStore store(File());
    store.SetInt("version", 2);
    store.SetString("note", "second");
    EXPECT_FALSE(store.dirty());
    // With nothing to write, Save succeeds without touching the disk. A needless write would cost
    // more than time: it would push version 2 into the backup and lose version 1.
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(std::filesystem::last_write_time(File()), written);
    EXPECT_EQ(Contents(Backup()), backup);
}

TEST_F(FilePreferenceStoreTest, NoFilesStartEmptyQuietly) {
    LogCapture capture;
    FilePreferenceStore store(File());
    EXPECT_FALSE(store.HasKey("DoPrologue1"));
    EXPECT_TRUE(capture.Lines().empty());
    // Saving a clean store is a success that creates no file.
    EXPECT_TRUE(store.Save());
    EXPECT_FALSE(std::filesystem::exists(File()));
}

TEST_F(FilePreferenceStoreTest, BothUnreadableStartEmptyAndKeepTheBackupAsEvidence) {
    folder_.Write("preferences.txt", "broken");
    folder_.Write("preferences.txt.bak", "also broken");
    LogCapture capture;
    FilePreferenceStore store(File());
    EXPECT_FALSE(store.HasKey("version"));
    // Both files are covered by one error, logged while the store is being built.
    EXPECT_EQ(capture.Count(LogLevel::Error, "do not parse"), 1);

    store.SetInt("version", 1);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(Contents(Backup()), "also broken");
    EXPECT_EQ(FilePreferenceStore(File()).GetInt("version"), 1);
}

TEST_F(FilePreferenceStoreTest, SaveIntoAMissingFolderFails) {
    FilePreferenceStore store(folder_ / "missing" / "preferences.txt");
    store.SetInt("a", 1);
    LogCapture capture;
    EXPECT_FALSE(store.Save());
    // A failed save keeps the store dirty, so a later Save tries again instead of skipping.
    EXPECT_TRUE(store.dirty());
    EXPECT_EQ(capture.Count(LogLevel::Error, "Cannot save the preferences"), 1);
}

TEST_F(FilePreferenceStoreTest, FailedSaveLeavesTheFilesAsTheyWere) {
    SaveTwoVersions();
    const std::string file = Contents(File()), backup = Contents(Backup());
    // A folder where the temporary file goes makes its creation fail.
    folder_.Write("preferences.txt.tmp/blocker", "");

    FilePreferenceStore store(File());
    store.SetInt("version", 3);
    // The temporary file has to be written before either real file is moved. Were the backup
    // replaced first, its contents would already differ here.
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(Contents(File()), file);
    EXPECT_EQ(Contents(Backup()), backup);
}

TEST_F(FilePreferenceStoreTest, FullDiskLeavesTheFilesAsTheyWereAndNoTemporaryFile) {
    SaveTwoVersions();
    const std::string file = Contents(File()), backup = Contents(Backup());
    FilePreferenceStore store(File());
    // 65536 bytes of text against the 4096-byte limit below, so the write breaks off after it has
    // begun.
    store.SetString("save", std::string(64 * 1024, 'x'));

    // A file-size limit makes writes fail part-way, as a full disk does.
    rlimit previous{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    // Writing past the limit raises SIGXFSZ, which by default ends the process; ignored, it turns
    // into a failed write that Save can report.
    const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit limited = previous;
    // Only the soft limit goes down. The hard limit stays, so the old value can be put back
    // without special rights.
    limited.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    // The result is kept and checked only after the limit and the handler are restored. Both apply
    // to the whole process, and an ASSERT here would return with them still in force.
    const bool saved = store.Save();
    setrlimit(RLIMIT_FSIZE, &previous);
    signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(saved);
    EXPECT_TRUE(store.dirty());
    EXPECT_EQ(Contents(File()), file);
    EXPECT_EQ(Contents(Backup()), backup);
    EXPECT_FALSE(std::filesystem::exists(folder_ / "preferences.txt.tmp"));
    // The same store saves once there is room: the failure lost neither the value nor the dirty
    // flag.
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(FilePreferenceStore(File()).GetString("save").size(), 64u * 1024);
}

// A file that exists but cannot be read may be whole: the store reports it and never saves over
// it, nor over the other file.
TEST_F(FilePreferenceStoreTest, AFileThatCannotBeReadIsReportedAndNeverWrittenOver) {
    // A folder under the file's name exists but cannot be read as a file. With the current file
    // blocked the store starts from the backup, at 1; with the backup blocked it starts from the
    // file, at 2, and still refuses to save.
    const struct {
        const char* name;
        const char* blocked;
        int version;  // what the store starts with
    } cases[] = {
        {"current blocked", "preferences.txt", 1},
        {"backup blocked", "preferences.txt.bak", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The first round leaves a folder under the blocked name; it must go before
        // SaveTwoVersions can write there again. remove_all takes files and folders alike.
        std::filesystem::remove_all(File());
        std::filesystem::remove_all(Backup());
        SaveTwoVersions();
        std::filesystem::remove(folder_ / c.blocked);
        std::filesystem::create_directory(folder_ / c.blocked);
        const std::string other = Contents(std::string(c.blocked) == "preferences.txt" ? Backup() : File());
        LogCapture capture;
        FilePreferenceStore store(File());
        EXPECT_EQ(store.GetInt("version"), c.version);
        EXPECT_EQ(capture.Count(LogLevel::Error, "exist but cannot be read"), 1);
        store.SetInt("version", 3);
        EXPECT_FALSE(store.Save());
        // A second refusal must fail as the first did but log nothing more, or a game that saves
        // often would fill its log.
        EXPECT_FALSE(store.Save());
        EXPECT_EQ(capture.Count(LogLevel::Error, "never written over"), 1) << "reported once";
        EXPECT_TRUE(std::filesystem::is_directory(folder_ / c.blocked));
        EXPECT_EQ(Contents(std::string(c.blocked) == "preferences.txt" ? Backup() : File()), other);
    }
}

TEST_F(FilePreferenceStoreTest, BackgroundWritesLandInOrderAndTheLastValuesWin) {
    {
        FilePreferenceStore store(File());
        for (int n = 1; n <= 20; ++n) {
            store.SetInt("n", n);
            store.SetString("text", std::string(static_cast<std::size_t>(n) * 1000, 'x'));
            // SaveSoon hands the values to a background writer and the store counts as clean at
            // once, before the file is written.
            ASSERT_TRUE(store.SaveSoon());
            EXPECT_FALSE(store.dirty()) << "handed over";
        }
        // Another store may read the file only after the writer is done; without this wait it
        // could find an earlier n.
        ASSERT_TRUE(store.WaitSaved());
        EXPECT_EQ(FilePreferenceStore(File()).GetInt("n"), 20);
        // A Save after a hand-over never lets the older values land last.
        store.SetInt("n", 21);
        ASSERT_TRUE(store.SaveSoon());
        store.SetInt("n", 22);
        // Save has to come after the write of 21 that was just handed over, or 21 could land on
        // top of 22.
        ASSERT_TRUE(store.Save());
        store.SetInt("n", 23);
        ASSERT_TRUE(store.SaveSoon());
    }
    // The store waits for its writer before it goes.
    FilePreferenceStore reloaded(File());
    EXPECT_EQ(reloaded.GetInt("n"), 23);
    EXPECT_EQ(reloaded.GetString("text").size(), 20'000u);
    const auto backup = preference_file::Read(Contents(Backup()));
    ASSERT_TRUE(backup) << "every write left a whole backup";
}

TEST_F(FilePreferenceStoreTest, ABackgroundWriteThatFailsIsReportedAndTriedAgain) {
    FilePreferenceStore store(folder_ / "missing" / "preferences.txt");
    store.SetInt("a", 1);
    LogCapture capture;
    // True means only that the values were handed over; the failure comes out in WaitSaved.
    EXPECT_TRUE(store.SaveSoon());
    EXPECT_FALSE(store.WaitSaved());
    EXPECT_EQ(capture.Count(LogLevel::Error, "Cannot save the preferences"), 1);
    // Save returns true for a clean store, so a failed background write must make the store dirty
    // again, or this call would claim success.
    EXPECT_FALSE(store.Save()) << "a failed write is not taken for a saved one";
    EXPECT_EQ(capture.Count(LogLevel::Error, "Cannot save the preferences"), 2);
}

TEST(PreferenceSaverTest, ChangesAreSavedAtMostOnceAnInterval) {
    // Counts the saves. MarkSaved clears the dirty flag as a real save would; without it the saver
    // would still see changes at 5000 ms and save once more.
    struct CountingStore final : PreferenceStore {
        int saves = 0;
        bool Save() override {
            ++saves;
            MarkSaved();
            return true;
        }
    } store;
    PreferenceSaver saver(store, std::chrono::seconds(1));
    // Tick is given the time, so the test makes up its own moments and never sleeps.
    const auto at = [](int ms) { return std::chrono::steady_clock::time_point(std::chrono::milliseconds(ms)); };
    saver.Tick(at(0));
    EXPECT_EQ(store.saves, 0) << "nothing changed";
    store.SetInt("a", 1);
    // The idle tick at 0 did not start an interval, so this change need not wait until 1000.
    saver.Tick(at(10));
    EXPECT_EQ(store.saves, 1) << "the first change at once";
    store.SetInt("a", 2);
    saver.Tick(at(500));
    // The last save was at 10 ms, so the next is due at 10 + 1000 = 1010; 1009 is one millisecond
    // short. The change waits in the store until then.
    saver.Tick(at(1009));
    EXPECT_EQ(store.saves, 1);
    saver.Tick(at(1010));
    EXPECT_EQ(store.saves, 2);
    saver.Tick(at(5000));
    EXPECT_EQ(store.saves, 2) << "nothing changed since";
}

}  // namespace
}  // namespace engine
