/*
 * Turns the player's snapshot into encrypted JSON strings in the preferences and back again. A
 * save seals every record into a local array before storing the first one, then asks the
 * preferences to write themselves out. A read parses one record, checks its fields, picks the
 * cipher by the stored version and opens it with the same player id and time text that sealed it.
 * Both directions share the helpers that build the key name and the bound data, so a change to
 * either helper affects records already on the device. Both also move lastUpdate_.
 */
#include "services/FileSave.h"

#include <algorithm>
#include <iterator>
#include <rapidjson/document.h>
#include <rapidjson/reader.h>
#include <stdexcept>

#include "core/Define.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "platform/crypto/Aes.h"
#include "platform/crypto/AesGcm.h"
#include "platform/crypto/Base64.h"
#include "userdata/UserInfo.h"

namespace Managers {
namespace {

using platform::crypto::Bytes;

// One AES block, the length CBC needs for its IV.
constexpr std::size_t kIvChars = 16;

// A view, not a copy: the text must outlive the span. A temporary passed inside a call, as with
// BoundData below, lives until that call returns.
std::span<const std::uint8_t> BytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string TextOf(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

// The marker has no entry in RecordTexts and its text is not JSON, so both saving and reading must
// set it apart.
bool IsDataRecord(SavedRecordType record) { return record != SavedRecordType::DisplayInfo; }

// The player's part of every record: the first 16 characters of the backend id without "-".
// A shorter id cannot tell players apart.
std::optional<std::string> PlayerIv(std::string_view playerId) {
    // For example "1234-5678-90ab-cdef-7" gives "1234567890abcdef": the dashes go first, then
    // everything past the sixteenth character. An id with fifteen characters left after the dashes
    // gives nothing.
    std::string iv;
    std::copy_if(playerId.begin(), playerId.end(), std::back_inserter(iv), [](char c) { return c != '-'; });
    if (iv.size() < kIvChars) return std::nullopt;
    iv.resize(kIvChars);
    return iv;
}

// What a version 2 record is sealed to: its key name, its player and its save time.
std::string BoundData(std::string_view savedKey, std::string_view playerId, std::string_view now) {
    // Sealing and opening must build this byte for byte alike. Changing the prefix, a separator or
    // the order would make every stored version 2 record fail to open.
    std::string bound = "idle-hero save\n";
    bound.append(savedKey).append("\n").append(playerId).append("\n").append(now);
    return bound;
}

// The record's JSON, put together as it is: Base64 and the server time need no escaping, and the
// wallet's value is too large to copy once more.
std::string RecordText(std::int32_t version, std::span<const std::uint8_t> sealed, std::string_view now) {
    std::string text = R"({"version":)" + std::to_string(version) + R"(,"value":")";
    // Room for the Base64 text, the time and the closing JSON, so the string need not grow while
    // it is filled. For 35 sealed bytes the formula gives 4 * 37 / 3 = 49, and Base64 takes 48;
    // the closing pieces take 11 of the 12.
    text.reserve(text.size() + 4 * (sealed.size() + 2) / 3 + now.size() + 12);
    platform::crypto::Base64EncodeTo(sealed, text);
    text.append(R"(","now":")").append(now).append(R"("})");
    return text;
}

// Runs the parser with a handler that ignores every event, so no document is built for a check
// that needs only yes or no. Empty text and text with anything after the first JSON value count as
// errors.
bool IsJson(std::string_view text) {
    rapidjson::Reader reader;
    rapidjson::BaseReaderHandler<> ignore;
    rapidjson::MemoryStream stream(text.data(), text.size());
    return !reader.Parse(stream, ignore).IsError();
}

}  // namespace

FileSave::FileSave(std::optional<SaveKeys> keys, engine::PreferenceStore* preferences, FileSaveOptions options)
    : keys_(std::move(keys)), preferences_(preferences), options_(options), lastUpdate_(Define::NotKnownTime()) {}

// The name is both where a record is stored and part of what version 2 seals, so text copied under
// a new name would not open there.
std::string_view FileSave::KeyName(SavedRecordType record) {
    switch (record) {
        case SavedRecordType::Equip: return savedKeyEquip;
        case SavedRecordType::Records: return savedKeyRecords;
        case SavedRecordType::Relic: return savedKeyRelic;
        case SavedRecordType::Currency: return savedKeyCurrency;
        case SavedRecordType::Info: return savedKeyInfo;
        case SavedRecordType::Ability: return savedKeyAbility;
        case SavedRecordType::DisplayInfo: return savedKeyDisplayInfo;
    }
    // Reached only by a value cast from outside the enum, since every enumerator returns above.
    throw std::logic_error("FileSave: a record type without a key name");
}

engine::PreferenceStore& FileSave::Preferences() const {
    return preferences_ ? *preferences_ : engine::PlayerPrefs::Store();
}

std::optional<SaveError> FileSave::SaveFile(std::string_view playerId, platform::DateTime now) {
    Data::UserInfo& saved = Data::UserInfo::saved;
    // These strings must stay alive until WriteRecords returns, because RecordTexts holds only
    // views of them. Their order in the list must follow SavedRecordType, as WriteRecords pairs
    // text and key name by index.
    const std::string equip = saved.GetEquipments();
    const std::string records = saved.GetRecords();
    const std::string relic = saved.GetRelic();
    const std::string currency = saved.GetCurrency();
    const std::string info = saved.GetInfo();
    const std::string ability = saved.GetAbility();
    return WriteRecords(playerId, now, {equip, records, relic, currency, info, ability});
}

std::optional<SaveError> FileSave::WriteRecords(std::string_view playerId, platform::DateTime now,
                                                const RecordTexts& texts) {
    const auto fail = [](SavedRecordType record, SaveErrorType type, std::string message) {
        engine::Log::Error("FileSave: ", message);
        return SaveError{record, type, std::move(message)};
    };
    // SaveError has to name a record, so failures that concern the whole save are reported under
    // the first one, Equip.
    if (!keys_) return fail(SavedRecordType::Equip, SaveErrorType::NoKey, "no key to save with");
    if (!PlayerIv(playerId)) {
        return fail(SavedRecordType::Equip, SaveErrorType::NoPlayerId, "the backend id is too short to save under");
    }
    // One text serves both as bound data and as the stored "now" field. Read binds to the stored
    // field, so the two must match exactly.
    const std::string nowText = now.ToIsoMillisecondsString();
    // Sealed first, stored after: a failure half-way leaves every stored record as it was.
    std::array<std::string, 7> stored;
    for (std::size_t i = 0; i < stored.size(); ++i) {
        const auto record = static_cast<SavedRecordType>(i);
        // At index 6, DisplayInfo, the marker is used instead, which keeps texts[i] within its six
        // entries.
        const std::string_view text = IsDataRecord(record) ? texts[i] : kDisplayMarker;
        // The nonce, then the ciphertext and its tag, in one buffer kept from save to save.
        sealed_.resize(platform::crypto::kGcmNonceSize + text.size() + platform::crypto::kGcmTagSize);
        const std::span<std::uint8_t> buffer(sealed_);
        // Each record gets its own random nonce, because GCM must not use a nonce twice under one
        // key and all seven records share the key.
        std::optional<platform::crypto::CryptoError> failed =
            platform::crypto::FillRandom(buffer.first(platform::crypto::kGcmNonceSize));
        if (!failed) {
            failed = platform::crypto::AesGcmSealInto(keys_->Key(version), buffer.first(platform::crypto::kGcmNonceSize),
                                                      BytesOf(BoundData(KeyName(record), playerId, nowText)),
                                                      BytesOf(text), buffer.subspan(platform::crypto::kGcmNonceSize));
        }
        if (failed) {
            return fail(record, SaveErrorType::NoKey,
                        std::string("cannot encrypt a record: ") + platform::crypto::Describe(*failed));
        }
        stored[i] = RecordText(version, buffer, nowText);
    }
    engine::PreferenceStore& preferences = Preferences();
    for (std::size_t i = 0; i < stored.size(); ++i) {
        preferences.SetString(KeyName(static_cast<SavedRecordType>(i)), std::move(stored[i]));
    }
    lastUpdate_ = now;
    // The file is written off the frame where the preferences can; it lands whole, in order.
    if (!preferences.SaveSoon()) {
        return fail(SavedRecordType::Equip, SaveErrorType::NotStored, "the preferences could not be written");
    }
    return std::nullopt;
}

SavedDataResult FileSave::Read(SavedRecordType record, std::string_view playerId) {
    const std::string_view savedKey = KeyName(record);
    const auto fail = [&](SaveErrorType type, std::string message) -> SavedDataResult {
        message = "the record " + std::string(savedKey) + " " + message;
        engine::Log::Error("FileSave: ", message);
        return platform::Unexpected{SaveError{record, type, std::move(message)}};
    };
    const std::string text = Preferences().GetString(savedKey);
    // An absent record is a result without a value, not an error, so a caller can tell a device
    // with no save from a save that cannot be used.
    if (text.empty()) {
        engine::Log::Info("FileSave: no data found under ", savedKey);
        return std::optional<SavedData>();
    }
    rapidjson::Document document;
    document.Parse(text.data(), text.size());
    if (document.HasParseError() || !document.IsObject()) return fail(SaveErrorType::Unreadable, "is not JSON");
    // FindMember is used because RapidJSON's operator[] asserts when a member is missing; here a
    // missing one becomes null and is reported below.
    const auto member = [&](const char* name) -> const rapidjson::Value* {
        const auto found = document.FindMember(name);
        return found == document.MemberEnd() ? nullptr : &found->value;
    };
    const rapidjson::Value* versionField = member("version");
    const rapidjson::Value* valueField = member("value");
    const rapidjson::Value* nowField = member("now");
    if (!versionField || !versionField->IsInt() || !valueField || !valueField->IsString() || !nowField ||
        !nowField->IsString()) {
        return fail(SaveErrorType::Unreadable, "lacks its version, value or time");
    }
    // Both views point into the document, which therefore has to live until the record is opened.
    const std::string_view value(valueField->GetString(), valueField->GetStringLength());
    const std::string_view nowText(nowField->GetString(), nowField->GetStringLength());
    engine::Log::Info("Retrieved String: ", value);
    engine::Log::Info("Retrieved Time: ", nowText);
    const auto now = platform::DateTime::TryParseIsoMilliseconds(nowText);
    if (!now) return fail(SaveErrorType::Unreadable, "has a time not in the server form");

    SavedData data{versionField->GetInt(), {}, *now};
    // Tested before the keys, so where plain text is accepted it can be read without any key.
    if (data.version <= 0) {
        // Anyone can write plain text: outside debug builds it would let a forged save through.
        if (!options_.acceptPlainText) return fail(SaveErrorType::Refused, "is plain text, which is not accepted");
        data.value = value;
    } else if (!keys_) {
        return fail(SaveErrorType::NoKey, "cannot be opened without the installation's key");
    } else if (data.version != 1 && data.version != 2) {
        return fail(SaveErrorType::Refused, "has the unknown cipher version " + std::to_string(data.version));
    } else {
        const auto iv = PlayerIv(playerId);
        if (!iv) return fail(SaveErrorType::NoPlayerId, "cannot be opened with a backend id this short");
        const auto bytes = platform::crypto::Base64Decode(value);
        if (!bytes) return fail(SaveErrorType::Tampered, "is not Base64");
        // This starting error stands when a version 2 value is too short to hold even a nonce;
        // first() below requires at least that many bytes.
        platform::crypto::CryptoResult<Bytes> opened = platform::Unexpected{platform::crypto::CryptoError::BadLength};
        if (data.version == 1) {
            opened = platform::crypto::AesCbcDecrypt(keys_->Key(1), BytesOf(*iv), *bytes);
        } else if (bytes->size() >= platform::crypto::kGcmNonceSize) {
            const std::span<const std::uint8_t> all(*bytes);
            // Binds to the time text as stored, not to the parsed time formatted again, so the
            // bytes are the ones that were sealed.
            opened = platform::crypto::AesGcmOpen(keys_->Key(2), all.first(platform::crypto::kGcmNonceSize),
                                                  BytesOf(BoundData(savedKey, playerId, nowText)),
                                                  all.subspan(platform::crypto::kGcmNonceSize));
        }
        if (!opened) {
            return fail(SaveErrorType::Tampered,
                        std::string("does not decrypt: ") + platform::crypto::Describe(opened.error()));
        }
        data.value = TextOf(*opened);
        // Version 1 carries no tag: a wrong player or a changed block shows as text that is not JSON.
        if (data.version == 1 && IsDataRecord(record) && !IsJson(data.value)) {
            return fail(SaveErrorType::Tampered, "does not decrypt to a record");
        }
    }
    // Only a record that passed every check gets here, so a failed read leaves lastUpdate_ alone.
    if (IsDataRecord(record)) lastUpdate_ = data.now;
    return std::optional<SavedData>(std::move(data));
}

void FileSave::DeleteFile() {
    engine::PreferenceStore& preferences = Preferences();
    // Relies on DisplayInfo being the last enumerator and the values running from 0 without gaps;
    // a record type added after it would be left behind.
    for (int i = 0; i <= static_cast<int>(SavedRecordType::DisplayInfo); ++i) {
        preferences.DeleteKey(KeyName(static_cast<SavedRecordType>(i)));
    }
}

}  // namespace Managers
