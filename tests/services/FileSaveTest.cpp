/*
 * Checks that a player's save goes into the preference store sealed and comes out again only with
 * the right keys, player and record type. WriteRecords turns six texts and a marker into seven
 * records under one Save, and Read opens them one at a time, moving lastUpdate when a data record
 * opens. The fixture's tests share one in-memory store; a second FileSave over it plays a later
 * run, another installation or a different set of options. Records are also edited or built by
 * hand to reach the forms that WriteRecords doesn't produce. The last tests cover the secret the
 * keys come from, kept in a credential store on disk.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "core/Define.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/TestFolder.h"
#include "platform/backend/CredentialStore.h"
#include "platform/crypto/Aes.h"
#include "platform/crypto/Base64.h"
#include "services/FileSave.h"

namespace {

using Managers::FileSave;
using Managers::FileSaveOptions;
using Managers::SavedRecordType;
using Managers::SaveErrorType;
using Managers::SaveKeys;
using platform::DateTime;
using platform::DateTimeKind;

// Without its dashes, the first 16 characters of this id are the vector of the version 1 test
// below.
constexpr const char* kPlayer = "0f8c2a7e-1b3d-4c5e-9a6f-2d4b8e1c3a5f";
// Differs from the first id from its first character on, so the two players also have different
// version 1 vectors.
constexpr const char* kOtherPlayer = "7d1e9b3a-5c2f-4e8d-b6a0-9f4c2e7d1b3a";
// Has a millisecond part, so a write or read that dropped it would fail the comparisons with this
// time.
const DateTime kNow(2026, 12, 29, 5, 4, 7, 123, DateTimeKind::Utc);

// The same seed gives the same keys, so two savers made with KeysOf(1) can open each other's
// records, while KeysOf(2) stands for another installation.
SaveKeys KeysOf(std::uint8_t seed) {
    const std::vector<std::uint8_t> secret(SaveKeys::kSecretBytes, seed);
    return *SaveKeys::FromSecret(secret);
}

// Listed in the order of kDataRecords, which the round trip relies on: text i is expected back
// from record i. Other tests pick texts by position, 3 for Currency and 4 for Info.
const FileSave::RecordTexts kTexts = {
    R"({"wisdom":{"level":3}})", R"({"quests":[]})",       R"([{"id":1}])", R"({"currency":["12345678901234567890"]})",
    R"({"version":7})",          R"([{"id":2,"level":1}])"};

// DisplayInfo is left out because it is the marker: it takes no text from the caller and is
// checked on its own.
constexpr std::array kDataRecords = {SavedRecordType::Equip,    SavedRecordType::Records, SavedRecordType::Relic,
                                     SavedRecordType::Currency, SavedRecordType::Info,    SavedRecordType::Ability};

// Builds a record by hand for the versions a save doesn't write. The value is JSON held inside a
// JSON string, so the writer has to escape its quotes, and the lengths are passed because a
// string_view need not end in a null.
std::string RecordJson(std::int32_t version, std::string_view value, std::string_view now) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    writer.Key("version");
    writer.Int(version);
    writer.Key("value");
    writer.String(value.data(), static_cast<rapidjson::SizeType>(value.size()));
    writer.Key("now");
    writer.String(now.data(), static_cast<rapidjson::SizeType>(now.size()));
    writer.EndObject();
    return buffer.GetString();
}

// A store that remembers what every save made durable, and can refuse to.
class RecordingStore final : public engine::PreferenceStore {
public:
    // Counts the call even when it refuses, and a refusal leaves the earlier snapshot in place. On
    // success the snapshot is rebuilt from the keys present at that moment, so a save made halfway
    // through the records would show up as fewer than seven entries.
    bool Save() override {
        ++saves;
        if (refuse) return false;
        durable.clear();
        for (int i = 0; i <= static_cast<int>(SavedRecordType::DisplayInfo); ++i) {
            const auto key = FileSave::KeyName(static_cast<SavedRecordType>(i));
            if (HasKey(key)) durable.push_back(GetString(key));
        }
        MarkSaved();
        return true;
    }
    int saves = 0;
    bool refuse = false;
    // The texts of the records present at the last accepted save, in enum order and without their
    // keys.
    std::vector<std::string> durable;
};

// Each test gets an empty store and a saver with the keys of seed 1. The helpers reach the stored
// text directly, past the saver, to inspect or damage it.
class FileSaveTest : public ::testing::Test {
protected:
    std::string Stored(SavedRecordType record) const { return store_.GetString(FileSave::KeyName(record)); }
    void Store(SavedRecordType record, const std::string& text) { store_.SetString(FileSave::KeyName(record), text); }

    // The stored record of type with one field replaced.
    std::string Edited(SavedRecordType record, const char* field, const std::string& value) const {
        rapidjson::Document document;
        document.Parse(Stored(record).c_str());
        rapidjson::Value& member = document[field];
        // Keeps the member's JSON type, so an edited version stays a number and the record still
        // parses. Passing "1" for version stores the integer 1, not a string.
        if (member.IsInt()) {
            member.SetInt(std::stoi(value));
        } else {
            // The overload with an allocator copies the text into the document, so the member
            // doesn't point into the caller's string.
            member.SetString(value.c_str(), static_cast<rapidjson::SizeType>(value.size()), document.GetAllocator());
        }
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        document.Accept(writer);
        return buffer.GetString();
    }
    // Returns the value as it lies in the store, still sealed and in Base64, not the text that
    // Read gives.
    std::string StoredValue(SavedRecordType record) const {
        rapidjson::Document document;
        document.Parse(Stored(record).c_str());
        return document["value"].GetString();
    }

    // Declared before the saver that keeps a pointer to it, so it is built first and destroyed
    // last.
    RecordingStore store_;
    FileSave save_{KeysOf(1), &store_};
};

TEST_F(FileSaveTest, SevenRecordsLandInOneDurableSaveAndReadBackAsWritten) {
    // WriteRecords returns an error or nothing, so false is success. Read has two layers: the
    // outer one is false on an error, the inner one is empty when there is no record. That is why
    // a successful read is checked as read && *read.
    ASSERT_FALSE(save_.WriteRecords(kPlayer, kNow, kTexts));
    EXPECT_EQ(store_.saves, 1);
    ASSERT_EQ(store_.durable.size(), 7u) << "all seven records are durable together";
    EXPECT_EQ(save_.lastUpdate(), kNow);

    for (std::size_t i = 0; i < kDataRecords.size(); ++i) {
        rapidjson::Document record;
        record.Parse(Stored(kDataRecords[i]).c_str());
        ASSERT_TRUE(record.IsObject());
        // The fields in their order, the time in the server form, the value not the text itself.
        auto member = record.MemberBegin();
        // Walks the members by position, because a lookup by name would pass whatever their order.
        EXPECT_STREQ((member++)->name.GetString(), "version");
        EXPECT_STREQ((member++)->name.GetString(), "value");
        EXPECT_STREQ(member->name.GetString(), "now");
        EXPECT_EQ(record["version"].GetInt(), 2);
        EXPECT_STREQ(record["now"].GetString(), "2026-12-29T05:04:07.123Z");
        // Looks for a word of the Currency text; finding it would mean the value was stored
        // readable.
        EXPECT_EQ(std::string(record["value"].GetString()).find("currency"), std::string::npos);

        const auto read = save_.Read(kDataRecords[i], kPlayer);
        ASSERT_TRUE(read && *read) << i;
        EXPECT_EQ((*read)->value, kTexts[i]);
        EXPECT_EQ((*read)->version, 2);
        EXPECT_EQ((*read)->now, kNow);
    }
    const auto marker = save_.Read(SavedRecordType::DisplayInfo, kPlayer);
    ASSERT_TRUE(marker && *marker);
    // The marker's text is fixed by the writer and is none of the six texts passed in.
    EXPECT_EQ((*marker)->value, "abcdefg");
}

TEST_F(FileSaveTest, TheSameTextIsSealedAnewAtEverySave) {
    ASSERT_FALSE(save_.WriteRecords(kPlayer, kNow, kTexts));
    const std::string first = StoredValue(SavedRecordType::Info);
    ASSERT_FALSE(save_.WriteRecords(kPlayer, kNow, kTexts));
    // Keys, player, time and text are the same in both saves, so the nonce is what makes the
    // stored values differ.
    EXPECT_NE(StoredValue(SavedRecordType::Info), first) << "a fresh nonce each time";
}

TEST_F(FileSaveTest, ReadingADataRecordMovesLastUpdateAndTheMarkerDoesNot) {
    ASSERT_FALSE(save_.WriteRecords(kPlayer, kNow, kTexts));
    // A new saver over the same store, as after a restart. Its last update is unknown until it has
    // read a data record, although the store already holds a full save.
    FileSave later(KeysOf(1), &store_);
    EXPECT_TRUE(Define::IsNotKnown(later.lastUpdate()));
    ASSERT_TRUE(later.Read(SavedRecordType::DisplayInfo, kPlayer));
    EXPECT_TRUE(Define::IsNotKnown(later.lastUpdate()));
    ASSERT_TRUE(later.Read(SavedRecordType::Relic, kPlayer));
    EXPECT_EQ(later.lastUpdate(), kNow);
}

// An empty string counts as absent: the read succeeds, holds no record and leaves the last update
// unknown.
TEST_F(FileSaveTest, AnEmptyKeyIsNoRecord) {
    Store(SavedRecordType::Info, "");
    const auto read = save_.Read(SavedRecordType::Info, kPlayer);
    ASSERT_TRUE(read);
    EXPECT_FALSE(*read);
    EXPECT_TRUE(Define::IsNotKnown(save_.lastUpdate()));
}

// Every way a stored Info record can be wrong fails the read with its reason and moves nothing.
TEST_F(FileSaveTest, ABadRecordFailsCleanlyAndKeepsTheSaveAsItWas) {
    ASSERT_FALSE(save_.WriteRecords(kPlayer, kNow, kTexts));
    const std::string good = Stored(SavedRecordType::Info);
    std::string flipped = StoredValue(SavedRecordType::Info);
    // Swaps one Base64 letter for another, so the value still decodes and the failure has to come
    // from the seal, not from the decoding.
    flipped[20] = flipped[20] == 'A' ? 'B' : 'A';
    struct Case {
        const char* name;
        std::string text;
        const char* player;
        SaveErrorType error;
    };
    // All the texts are made here, while the store still holds the good records; the loop then
    // overwrites Info, and an edit made there would start from a damaged one. Two rows sit just
    // past a limit: "AAAA" decodes to 3 bytes, fewer than a nonce, and the short id has 15
    // characters without its dashes, one fewer than the 16 needed.
    const Case cases[] = {
        {"a changed byte of the value", Edited(SavedRecordType::Info, "value", flipped), kPlayer,
         SaveErrorType::Tampered},
        {"another player's record", good, kOtherPlayer, SaveErrorType::Tampered},
        {"a record moved from another key", Stored(SavedRecordType::Ability), kPlayer, SaveErrorType::Tampered},
        {"a changed save time", Edited(SavedRecordType::Info, "now", "2027-01-01T00:00:00.000Z"), kPlayer,
         SaveErrorType::Tampered},
        {"a sealed value claimed as version 1", Edited(SavedRecordType::Info, "version", "1"), kPlayer,
         SaveErrorType::Tampered},
        {"a value that is not Base64", Edited(SavedRecordType::Info, "value", "not base64!"), kPlayer,
         SaveErrorType::Tampered},
        {"a value shorter than its nonce", Edited(SavedRecordType::Info, "value", "AAAA"), kPlayer,
         SaveErrorType::Tampered},
        {"an unknown cipher version", Edited(SavedRecordType::Info, "version", "3"), kPlayer, SaveErrorType::Refused},
        {"a time not in the server form", Edited(SavedRecordType::Info, "now", "2026-12-29 05:04:07"), kPlayer,
         SaveErrorType::Unreadable},
        {"text that is not JSON", good.substr(0, good.size() / 2), kPlayer, SaveErrorType::Unreadable},
        {"a record without its value", R"({"version":2,"now":"2026-12-29T05:04:07.123Z"})", kPlayer,
         SaveErrorType::Unreadable},
        {"a version that is text", R"({"version":"2","value":"","now":"2026-12-29T05:04:07.123Z"})", kPlayer,
         SaveErrorType::Unreadable},
        {"a backend id too short", good, "0f8c-2a7e-1b3d-4c5", SaveErrorType::NoPlayerId},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Store(SavedRecordType::Info, c.text);
        // A new reader for each row, so its last update starts unknown and any change would come
        // from this failed read.
        FileSave reader(KeysOf(1), &store_);
        engine::LogCapture log;
        const auto read = reader.Read(SavedRecordType::Info, c.player);
        ASSERT_FALSE(read);
        EXPECT_EQ(read.error().type, c.error);
        EXPECT_EQ(read.error().record, SavedRecordType::Info);
        EXPECT_TRUE(Define::IsNotKnown(reader.lastUpdate()));
        EXPECT_EQ(Stored(SavedRecordType::Info), c.text) << "a failed read leaves the record for the load to judge";
    }
}

TEST_F(FileSaveTest, ARecordOfAnotherInstallationDoesNotOpen) {
    ASSERT_FALSE(save_.WriteRecords(kPlayer, kNow, kTexts));
    // Same player and same store, with only the secret different. That is enough for the seal to
    // fail, and it is reported as Tampered like an altered record.
    FileSave elsewhere(KeysOf(2), &store_);
    engine::LogCapture log;
    const auto read = elsewhere.Read(SavedRecordType::Currency, kPlayer);
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error().type, SaveErrorType::Tampered);
}

TEST_F(FileSaveTest, PlainTextIsReadOnlyWhereItIsAccepted) {
    Store(SavedRecordType::Info, RecordJson(0, kTexts[4], "2026-12-29T05:04:07.123Z"));
    // The option lets this reader take version 0, whose value is the plain text itself.
    FileSave debug(KeysOf(1), &store_, FileSaveOptions{true});
    const auto read = debug.Read(SavedRecordType::Info, kPlayer);
    ASSERT_TRUE(read && *read);
    EXPECT_EQ((*read)->value, kTexts[4]);
    EXPECT_EQ((*read)->version, 0);

    // With the option off, version 0 and a negative version are both refused, and neither moves
    // the last update.
    for (const std::int32_t version : {0, -1}) {
        Store(SavedRecordType::Info, RecordJson(version, kTexts[4], "2026-12-29T05:04:07.123Z"));
        FileSave release(KeysOf(1), &store_, FileSaveOptions{false});
        engine::LogCapture log;
        const auto refused = release.Read(SavedRecordType::Info, kPlayer);
        ASSERT_FALSE(refused) << version;
        EXPECT_EQ(refused.error().type, SaveErrorType::Refused);
        EXPECT_TRUE(Define::IsNotKnown(release.lastUpdate()));
    }
}

TEST_F(FileSaveTest, VersionOneRecordsAreStillReadWithTheirPlayersVector) {
    const SaveKeys keys = KeysOf(1);
    const std::string iv = "0f8c2a7e1b3d4c5e";  // the id's first 16 characters without "-"
    const std::string_view text = kTexts[3];
    // The record is encrypted by hand because WriteRecords makes version 2. Version 1 uses its own
    // 16-byte key and takes the vector from the player's id, so no nonce is stored with the value.
    const auto encrypted = platform::crypto::AesCbcEncrypt(keys.Key(1), std::vector<std::uint8_t>(iv.begin(), iv.end()),
                                                           std::vector<std::uint8_t>(text.begin(), text.end()));
    ASSERT_TRUE(encrypted);
    Store(SavedRecordType::Currency,
          RecordJson(1, platform::crypto::Base64Encode(*encrypted), "2026-01-02T03:04:05.006Z"));

    const auto read = save_.Read(SavedRecordType::Currency, kPlayer);
    ASSERT_TRUE(read && *read);
    EXPECT_EQ((*read)->value, text);
    EXPECT_EQ((*read)->now, DateTime(2026, 1, 2, 3, 4, 5, 6, DateTimeKind::Utc));

    engine::LogCapture log;
    // In CBC mode a wrong vector damages the first 16 bytes and leaves the rest intact. Here those
    // bytes are {"currency":["12, so the opening of the JSON is lost and the read has to report
    // it.
    const auto other = save_.Read(SavedRecordType::Currency, kOtherPlayer);
    ASSERT_FALSE(other) << "another player's vector spoils the first block";
    EXPECT_EQ(other.error().type, SaveErrorType::Tampered);
}

TEST_F(FileSaveTest, AWriteThatCannotBeDoneLeavesTheStoreAsItWas) {
    engine::LogCapture log;
    // A saver can be made without keys; the lack shows as NoKey when it writes.
    FileSave keyless(std::nullopt, &store_);
    const auto noKey = keyless.WriteRecords(kPlayer, kNow, kTexts);
    ASSERT_TRUE(noKey);
    EXPECT_EQ(noKey->type, SaveErrorType::NoKey);
    const auto shortId = save_.WriteRecords("short-id", kNow, kTexts);
    ASSERT_TRUE(shortId);
    EXPECT_EQ(shortId->type, SaveErrorType::NoPlayerId);
    // Both failures come before the store is touched: no save was asked for, and no Info record
    // was left behind for a later save to make durable.
    EXPECT_EQ(store_.saves, 0);
    EXPECT_FALSE(store_.HasKey(FileSave::savedKeyInfo));
    EXPECT_TRUE(Define::IsNotKnown(save_.lastUpdate()));

    // Now the keys and the id are good and the store itself refuses, which has to reach the caller
    // as NotStored.
    store_.refuse = true;
    const auto refused = save_.WriteRecords(kPlayer, kNow, kTexts);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->type, SaveErrorType::NotStored);
}

TEST_F(FileSaveTest, DeleteFileRemovesTheSevenRecordsOnly) {
    ASSERT_FALSE(save_.WriteRecords(kPlayer, kNow, kTexts));
    // Preferences that belong to other code share this store and must outlive the deletion.
    store_.SetString("guestId", "0123456789abcdef");
    store_.SetString("Terms", "1");
    save_.DeleteFile();
    for (int i = 0; i <= static_cast<int>(SavedRecordType::DisplayInfo); ++i) {
        EXPECT_FALSE(store_.HasKey(FileSave::KeyName(static_cast<SavedRecordType>(i)))) << i;
    }
    EXPECT_EQ(store_.GetString("guestId"), "0123456789abcdef");
    EXPECT_EQ(store_.GetString("Terms"), "1");
}

TEST(SaveKeysTest, TheSecretIsMadeOnceOwnerOnlyAndADamagedOneIsReplaced) {
    engine::test::TestFolder folder;
    const platform::backend::CredentialStore store(folder.path());
    const auto first = SaveKeys::FromCredentials(store);
    ASSERT_TRUE(first);
    struct stat file {};
    ASSERT_EQ(stat((folder / SaveKeys::kSecretName).c_str(), &file), 0);
    // Masks off the file type bits and compares the permissions: read and write for the owner,
    // nothing for anyone else.
    EXPECT_EQ(file.st_mode & 0777, 0600u);
    const auto again = SaveKeys::FromCredentials(store);
    ASSERT_TRUE(again);
    EXPECT_TRUE(std::ranges::equal(first->Key(2), again->Key(2)));
    EXPECT_EQ(first->Key(1).size(), 16u);
    EXPECT_EQ(first->Key(2).size(), 32u);
    // A version without a key gives an empty span, not an error.
    EXPECT_TRUE(first->Key(3).empty());
    // Compares the first 16 bytes of the longer key, so version 2 can't be the version 1 key with
    // more bytes added.
    EXPECT_FALSE(std::ranges::equal(first->Key(1), first->Key(2).first(16))) << "one key per version";

    // Overwrites the secret with text that can't be decoded. A new one is made in its place, so
    // the keys change, and records sealed under the old secret would no longer open.
    ASSERT_TRUE(store.Write(SaveKeys::kSecretName, "not hex"));
    engine::LogCapture log;
    const auto replaced = SaveKeys::FromCredentials(store);
    ASSERT_TRUE(replaced);
    EXPECT_FALSE(std::ranges::equal(first->Key(2), replaced->Key(2)));
    // The secret is stored as hex, two characters for each byte.
    EXPECT_EQ(store.Read(SaveKeys::kSecretName)->size(), 2 * SaveKeys::kSecretBytes);
}

TEST(SaveKeysTest, KeysDerivedAheadAreThoseOfTheSecretTheyStored) {
    engine::test::TestFolder folder;
    const platform::backend::CredentialStore store(folder.path());
    Managers::SaveKeysAhead ahead(store);
    // Taken before anything else reads the store. The keys loaded from disk afterwards must match,
    // or records sealed with the early keys would not open on the next run.
    const auto early = ahead.Take();
    ASSERT_TRUE(early);
    const auto later = SaveKeys::FromCredentials(store);
    ASSERT_TRUE(later);
    EXPECT_TRUE(std::ranges::equal(early->Key(1), later->Key(1)));
    EXPECT_TRUE(std::ranges::equal(early->Key(2), later->Key(2)));
}

}  // namespace
