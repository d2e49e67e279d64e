#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Expected.h"
#include "platform/time/DateTime.h"
#include "services/SaveKeys.h"

namespace engine {
class PreferenceStore;
}

namespace Managers {

// The seven local records, in the order a save writes them.
enum class SavedRecordType { Equip, Records, Relic, Currency, Info, Ability, DisplayInfo };

// One stored record, read back: its cipher version, its decrypted text and the server time of
// the save that wrote it.
struct SavedData {
    std::int32_t version = 0;
    std::string value;
    platform::DateTime now;
};

enum class SaveErrorType {
    NoKey,       // the installation's key could not be read or made
    NoPlayerId,  // the backend id is too short to bind a record to its player
    Unreadable,  // not a record: not JSON, a field missing or of the wrong type, a time not in the server form
    Refused,     // a plain-text record where plain text is not accepted, or a cipher version this build lacks
    Tampered,    // does not decrypt: changed, of another player, or written by another installation
    NotStored,   // the preferences could not be made durable
};

struct SaveError {
    SavedRecordType record;
    SaveErrorType type;
    std::string message;
};

// A record, nothing when its key holds no text, or why it cannot be used.
using SavedDataResult = platform::Expected<std::optional<SavedData>, SaveError>;

struct FileSaveOptions {
    // Plain-text records are only for looking into a save while developing.
#ifdef NDEBUG
    bool acceptPlainText = false;
#else
    bool acceptPlainText = true;
#endif
};

// The local encrypted save: the player's snapshot as seven records in the preferences, each a
// JSON object {"version", "value", "now"} under a fixed key name. Records are written in cipher
// version 2: AES-256-GCM under a key of this installation, bound to the record's key name, the
// player's backend id and the save time, so that a changed byte, a record moved to another key
// or another player's record fails to open. Version 1 records (AES-128-CBC) are still read; a
// plain-text record (version 0 or less) is read only where plain text is accepted (debug builds).
class FileSave {
public:
    static constexpr std::string_view savedKeyEquip = "V6XWUY3Y9UQ8hQbA";
    static constexpr std::string_view savedKeyRecords = "7pNbDW6EnWxxF2Cm";
    static constexpr std::string_view savedKeyRelic = "Yvp1znEOwnjg8CT7";
    static constexpr std::string_view savedKeyCurrency = "jsW7eMdR2F8KjFT5";
    static constexpr std::string_view savedKeyInfo = "AlEVbk4WDzMj46G0";
    static constexpr std::string_view savedKeyAbility = "SUs1ECEE3TZwNiap";
    static constexpr std::string_view savedKeyDisplayInfo = "wC6W6KYFskacdb2Z";
    // The cipher version given to every record written.
    static constexpr std::int32_t version = 2;
    // The text of the DisplayInfo marker; only its presence is used.
    static constexpr std::string_view kDisplayMarker = "abcdefg";

    // The six data texts, in the order of SavedRecordType (the marker is written by the save).
    using RecordTexts = std::array<std::string_view, 6>;

    // Null preferences are the game's (engine::PlayerPrefs) at each call; null keys refuse
    // every write and read with NoKey.
    FileSave(std::optional<SaveKeys> keys, engine::PreferenceStore* preferences = nullptr,
             FileSaveOptions options = {});

    static std::string_view KeyName(SavedRecordType record);

    // Writes all seven records of the save snapshot (Data::UserInfo::saved) with now, in the
    // order of SavedRecordType, moves lastUpdate to now and starts making the preferences durable
    // at once (engine::PreferenceStore::SaveSoon; WaitSaved tells when they are). The records
    // land together or not at all: a failed or interrupted write leaves the previous save.
    std::optional<SaveError> SaveFile(std::string_view playerId, platform::DateTime now);
    // The same with the six data texts given.
    std::optional<SaveError> WriteRecords(std::string_view playerId, platform::DateTime now, const RecordTexts& texts);

    // The stored record with its value decrypted. Reading one of the six data records moves
    // lastUpdate to its time; reading the DisplayInfo marker does not.
    SavedDataResult Read(SavedRecordType record, std::string_view playerId);

    // Removes the seven records; other preferences stay.
    void DeleteFile();

    // The server time of the last local save written or read in this run; 1945-08-15 until then.
    platform::DateTime lastUpdate() const { return lastUpdate_; }

private:
    engine::PreferenceStore& Preferences() const;

    std::optional<SaveKeys> keys_;
    engine::PreferenceStore* preferences_;
    FileSaveOptions options_;
    platform::DateTime lastUpdate_;
    std::vector<std::uint8_t> sealed_;
};

}  // namespace Managers
