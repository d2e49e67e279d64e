/*
 * Checks how a guest login is made, kept and found again. LoadOrCreate puts the id in the player
 * preferences and the credential in an owner-only file, and it needs both to return the same login
 * later. The tests remove or block one half to see that a new account, or none, comes out. The
 * last test covers the credential store alone.
 */
#include <gtest/gtest.h>

#include <set>
#include <sys/stat.h>

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/TestFolder.h"
#include "platform/backend/CredentialStore.h"
#include "services/GuestAccount.h"

namespace {

using Managers::GuestAccount;
using platform::backend::CredentialStore;

class GuestAccountTest : public ::testing::Test {
protected:
    // The preferences are reached through a static store, so the destructor has to unset it before
    // the member it points to is gone.
    GuestAccountTest() { engine::PlayerPrefs::SetStore(&preferences_); }
    ~GuestAccountTest() override { engine::PlayerPrefs::SetStore(nullptr); }

    engine::MemoryPreferenceStore preferences_;
    engine::test::TestFolder folder_;
    // Built after the folder and before the account, each needing the one before it.
    CredentialStore store_{folder_.path()};
    GuestAccount account_{store_};
};

TEST_F(GuestAccountTest, NewIdsAreSixteenOfTheAlphabetAndEverySymbolTurnsUp) {
    std::set<char> seen;
    for (int i = 0; i < 200; ++i) {
        const std::string id = GuestAccount::NewId();
        ASSERT_EQ(id.size(), 16u);
        ASSERT_EQ(id.find_first_not_of("0123456789abcdefghijklmnopqrstuvwxyz"), std::string::npos) << id;
        seen.insert(id.begin(), id.end());
    }
    // 200 ids of 16 characters are 3200 draws over 36 symbols, so a symbol missing by chance is
    // practically impossible.
    EXPECT_EQ(seen.size(), 36u);
}

TEST_F(GuestAccountTest, TheLoginIsMadeOnceAndKeptInThePreferencesAndTheOwnerOnlyStore) {
    const auto first = account_.LoadOrCreate();
    ASSERT_TRUE(first);
    EXPECT_EQ(engine::PlayerPrefs::GetString(GuestAccount::kIdKey), first->id);
    EXPECT_EQ(first->credential.size(), 64u) << "256 bits as hex";
    EXPECT_NE(first->credential, first->id);
    EXPECT_EQ(engine::PlayerPrefs::GetString(GuestAccount::kCredentialKey), "") << "never in the preferences";
    struct stat file {};
    ASSERT_EQ(stat((folder_ / GuestAccount::kCredentialKey).c_str(), &file), 0);
    EXPECT_EQ(file.st_mode & 0777, 0600u);
    const auto again = account_.LoadOrCreate();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->id, first->id);
    EXPECT_EQ(again->credential, first->credential);
}

TEST_F(GuestAccountTest, AnIdWithoutItsCredentialNeverSignsInWithTheIdAndGetsANewAccount) {
    engine::PlayerPrefs::SetString(GuestAccount::kIdKey, "0123456789abcdef");
    engine::LogCapture log;
    const auto login = account_.LoadOrCreate();
    ASSERT_TRUE(login);
    EXPECT_NE(login->id, "0123456789abcdef");
    EXPECT_NE(login->credential, "0123456789abcdef");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "a new guest account is made"), 1);
    // The warning must not give the old id away.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "0123456789abcdef"), 0);
}

TEST_F(GuestAccountTest, AStoreThatCannotBeWrittenGivesNoLoginAndKeepsNoId) {
    // The parent folder doesn't exist, so the write fails.
    CredentialStore nowhere(folder_ / "missing" / "folder");
    GuestAccount account(nowhere);
    EXPECT_FALSE(account.LoadOrCreate());
    // An id kept without its credential could not sign in on the next run.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(GuestAccount::kIdKey));
}

TEST(CredentialStoreTest, OnlyPlainNamesAreKeysAndSecretsAreReplacedWhole) {
    engine::test::TestFolder folder;
    const CredentialStore store(folder.path());
    // Names that could leave the folder, or are not plain, are refused for reading as well as
    // writing.
    for (const char* key : {"", "../escape", "a/b", "dot.name", "with space"}) {
        EXPECT_FALSE(store.Write(key, "secret")) << key;
        EXPECT_FALSE(store.Read(key)) << key;
    }
    EXPECT_FALSE(store.Read("missing"));
    EXPECT_FALSE(store.Write("empty", ""));
    ASSERT_TRUE(store.Write("key1", "first"));
    ASSERT_TRUE(store.Write("key1", "second"));
    EXPECT_EQ(store.Read("key1"), "second");
    // No temporary file may stay behind after a replacement.
    EXPECT_FALSE(std::filesystem::exists(folder / "key1.tmp"));
}

}  // namespace
