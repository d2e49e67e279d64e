/*
 * Moves the player's progress between the live user tables and the saved snapshot, in both
 * directions. For a save, the Get methods first refresh their part of the snapshot from the live
 * rows, then return it as one JSON text or as an object of server columns. For a load, WhenLoad
 * prepares the parts, the parse methods fill them from local text or server rows, and
 * SetLiveTables then converts them to rows, checks these and fills the tables. The reset dates
 * that live rows ask for are read from and written to the same snapshot.
 */
#include "userdata/UserInfo.h"

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <stdexcept>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "data/DbPassShop.h"
#include "data/DbQuest.h"
#include "data/DbSkill.h"
#include "data/FieldText.h"
#include "platform/json/Converters.h"
#include "platform/json/Reader.h"
#include "userdata/DbUserCurrency.h"
#include "userdata/DbUserEquip.h"
#include "userdata/DbUserLevel.h"
#include "userdata/DbUserSetting.h"
#include "userdata/DesignRowCheck.h"
#include "userdata/LiveRow.h"
#include "userdata/SaveRecord.h"
#include "userdata/SavedTables.h"
#include "userdata/SnapshotHooks.h"

namespace Data {

// WhenCreated and WhenLoad fill this one snapshot and the date accessors below read it; the other
// methods work on the object they are called on.
UserInfo UserInfo::saved;

namespace {

using platform::json::Value;

// A packed number is the decimal exponent times this step plus the leading digits. Six digits stay
// below the step, so the two parts cannot run into each other.
constexpr std::int64_t kExponentStep = 1'000'000;
constexpr int kKeptDigits = 6;
// Values below this are packed as they are.
constexpr std::int32_t kExactBelow = 100'000;

// The list refresh: the first record with a row's id takes the row's values, a row without one
// gets a record appended; records whose rows are gone stay.
template <class Row, class R>
void RefreshList(std::optional<std::vector<R>>& records) {
    // An absent list becomes an empty one, so callers may dereference it after the refresh.
    if (!records) records.emplace();
    std::unordered_map<std::int32_t, std::size_t> firstWithId;
    // try_emplace keeps the index already stored, so of two records with one id only the first is
    // updated.
    for (std::size_t i = 0; i < records->size(); ++i) firstWithId.try_emplace((*records)[i].id, i);
    Row::ForEach([&](const Row& row) {
        // The index offered is the place the record gets if it is appended now: with three
        // records, a new id is noted at index 3 and push_back then fills that place.
        const auto [found, added] = firstWithId.try_emplace(row.Id(), records->size());
        if (added) {
            records->push_back(RecordFrom<R>(row));
        } else {
            (*records)[found->second].Set(row);
        }
    });
}

// One row per record, in list order, made by makeRow; absent stays absent.
template <class Row, class R, class MakeRow>
std::optional<typename Row::Rows> RowsFrom(const std::optional<std::vector<R>>& records, MakeRow makeRow) {
    if (!records) return std::nullopt;
    typename Row::Rows rows;
    rows.reserve(records->size());
    for (const R& record : *records) {
        // A null from makeRow drops the record, so the result can be shorter than the list.
        if (auto row = makeRow(record)) rows.push_back(std::move(row));
    }
    return rows;
}

template <class Row>
std::optional<typename Row::Rows> ItemRows(const std::optional<std::vector<ItemRecord>>& records) {
    return RowsFrom<Row>(records, [](const ItemRecord& r) { return r.ToRow<Row>(); });
}

// An empty list gives the table its initial rows too.
template <class R>
const std::optional<std::vector<R>>& UnlessEmpty(const std::optional<std::vector<R>>& records) {
    // Static because the function returns a reference: a local empty list would be gone before the
    // caller reads it.
    static const std::optional<std::vector<R>> none;
    return records && !records->empty() ? records : none;
}

template <class T>
Value TextColumn(const T& part) {
    // The column's value is a JSON string that itself holds JSON text, the form ReadColumn
    // unpacks.
    return Value::String(WriteSaveText(part));
}

SnapshotError Unreadable(const std::string& part, std::string_view what) {
    return SnapshotError{part, "the saved " + std::string(what) + " cannot be read"};
}

// The local record, server table and single column (when it has one) of each part.
struct PartNames {
    const char* local;
    const char* server;
    const char* column;
};
// A new part type needs its own specialization below; this general one holds only null names.
template <class T>
constexpr PartNames kPart{};
template <>
constexpr PartNames kPart<Equipment>{"Equip", "Equipments", nullptr};
template <>
constexpr PartNames kPart<Record>{"Records", "Records", nullptr};
template <>
constexpr PartNames kPart<Relic>{"Relic", "Relic", "relic"};
template <>
constexpr PartNames kPart<CurrencyInfo>{"Currency", "Currency", "currency"};
template <>
constexpr PartNames kPart<Ability>{"Ability", "Ability", "ability"};
template <>
constexpr PartNames kPart<Info>{"Info", "Info", nullptr};

// The part of the snapshot that T is read into.
template <class T>
auto& PartOf(UserInfo& info) {
    // Branches that do not match T are discarded before the return type is deduced, so each T gets
    // a reference to its own part.
    if constexpr (std::is_same_v<T, Equipment>) return info.equipment;
    if constexpr (std::is_same_v<T, Record>) return info.record;
    if constexpr (std::is_same_v<T, Relic>) return info.relic;
    if constexpr (std::is_same_v<T, CurrencyInfo>) return info.currency;
    if constexpr (std::is_same_v<T, Ability>) return info.ability;
    if constexpr (std::is_same_v<T, Info>) return info.info;
}

// Records and lists travel in server columns as their JSON text (nested records may also come as
// objects); single values as themselves.
template <class T>
constexpr bool kJsonTextColumn = SaveRecord<T>;
template <class T>
constexpr bool kJsonTextColumn<std::vector<T>> = true;
// An optional follows its content: an optional list counts as JSON text, an optional number does
// not.
template <class T>
constexpr bool kJsonTextColumn<std::optional<T>> = kJsonTextColumn<T>;

// An empty result means the column cannot be read. When T is itself optional there are two layers:
// the outer one tells whether reading worked, the inner one whether a value was there.
template <class T>
std::optional<T> ReadColumn(const Value& column) {
    if constexpr (kJsonTextColumn<T>) {
        // Only a string is unpacked; a nested object or a null goes on to the plain read below.
        if (column.IsString()) return ReadSaveText<T>(column.GetString());
    }
    return platform::json::Read<T>(column);
}

// Reads the column named after each key of R, matched exactly, into that member of the part;
// the keys named in skipped are left alone.
template <class R>
std::optional<SnapshotError> ReadColumns(const Value& row, R& part, const char* table,
                                         std::initializer_list<std::string_view> skipped = {}) {
    std::optional<SnapshotError> error;
    const auto readKey = [&](const auto& key) {
        // After the first error the remaining keys are passed over, but members read before it
        // keep their new values. A caller that must not end up half-filled reads into a separate
        // object, as UserNestedInfoParse and UserRankParse do.
        if (error || std::find(skipped.begin(), skipped.end(), key.name) != skipped.end()) return;
        const Value* column = row.Find(key.name);
        // A missing column is no error: the member keeps what it held before the call.
        if (!column) return;
        using Member = std::remove_reference_t<decltype(part.*key.member)>;
        if (auto read = ReadColumn<Member>(*column)) {
            part.*key.member = std::move(*read);
        } else {
            error = Unreadable(table, "column \"" + std::string(key.name) + "\"");
        }
    };
    // Calls readKey once for each key, in the order Keys() lists them.
    std::apply([&](const auto&... keys) { (readKey(keys), ...); }, R::Keys());
    return error;
}

// True only for an optional that holds a save record, so dates and plain numbers of Info are never
// tested for being gone.
template <class M>
constexpr bool kSubRecord = false;
template <SaveRecord R>
constexpr bool kSubRecord<std::optional<R>> = true;

// The first sub-record of Info that isGone(key) finds gone, refused: its table would get the new
// player's row, and the next save would write that over the real progress.
template <class IsGone>
std::optional<SnapshotError> GoneSubRecord(IsGone isGone) {
    std::optional<SnapshotError> error;
    const auto check = [&](const auto& key) {
        using Member = std::remove_cvref_t<decltype(std::declval<Info&>().*key.member)>;
        // isGone is compiled only for sub-records, so it may use operations that other members
        // lack, such as testing an optional with !.
        if constexpr (kSubRecord<Member>) {
            if (!error && isGone(key)) error = Unreadable("Info", "sub-record \"" + std::string(key.name) + "\"");
        }
    };
    std::apply([&](const auto&... keys) { (check(keys), ...); }, Info::Keys());
    return error;
}

// A list of rows that a table would refuse half-way through a load: one empty, or two with one id.
template <class Table>
std::optional<SnapshotError> RefusedRows(const std::optional<typename Table::Rows>& rows) {
    // Absent rows have nothing to check; the table builds its initial rows from them.
    if (!rows) return std::nullopt;
    std::unordered_set<std::remove_cvref_t<decltype(rows->front()->Id())>> ids;
    for (const auto& row : *rows) {
        if (!row) return SnapshotError{"Snapshot", "a saved row of a user table is empty"};
        // insert reports false in second when the id is already in the set, so the second of two
        // equal ids is the one that refuses the load.
        if (!ids.insert(row->Id()).second) {
            return SnapshotError{"Snapshot", "two saved rows of a user table have the id " + FieldText(row->Id())};
        }
    }
    return std::nullopt;
}

template <class Table>
void SetTable(std::optional<typename Table::Rows> rows) {
    // Collections are stored without judging them, because at this point the item tables may not
    // be set yet.
    if constexpr (std::is_same_v<Table, DbUserCollection>) {
        DbUserCollection::SetUnjudged(std::move(rows));
    } else {
        Table().Set(std::move(rows));
    }
}

// Every table's rows are built and checked before the first table is set, so that a refused
// snapshot leaves every table as it was; the collections are judged once all tables are set,
// as their checkers read the item tables.
template <class... Tables, class RowsOf>
std::optional<SnapshotError> SetTables(TableList<Tables...>, RowsOf rowsOf) {
    // The braces make rowsOf run in the order of the table list. The std::get calls below pick by
    // type, so no two tables may share a Rows type.
    std::tuple<std::optional<typename Tables::Rows>...> rows{rowsOf(std::type_identity<Tables>{})...};
    // Keeps the first refusal: once it is set, the fold below carries it along and leaves the
    // later tables unchecked.
    std::optional<SnapshotError> refused;
    ((refused = refused ? refused : RefusedRows<Tables>(std::get<std::optional<typename Tables::Rows>>(rows))), ...);
    if (refused) return refused;
    (SetTable<Tables>(std::move(std::get<std::optional<typename Tables::Rows>>(rows))), ...);
    DbUserCollection::JudgeAll();
    return std::nullopt;
}

}  // namespace

// Packs a number into 32 bits so that a larger number never packs smaller. 1,234,567 has exponent
// 6 and leading digits 123,456, which gives 6,123,456; digits after the sixth are lost, so close
// numbers can pack alike.
std::int32_t UserInfo::Encode(const platform::BigInteger& num) {
    // Zero and negative numbers share the value 0; the number 1 has exponent 0 and packs as 1, so
    // it stays apart from them.
    if (num < 1) return 0;
    const std::int64_t exponent = num.DigitCount() - 1;
    // A number with fewer than six digits is kept whole, yet still gets its exponent: 12,345 packs
    // as 4,012,345. The largest such number, 99,999, gives 4,099,999 and so stays below 100,000,
    // which gives 5,100,000.
    const std::int64_t kept = num < kExactBelow ? *num.TryToInt64() : num.LeadingDigits(kKeptDigits);
    const std::int64_t packed = kept + exponent * kExponentStep;
    // Beyond about 2,147 digits the exponent no longer fits: the top number keeps the order.
    constexpr std::int64_t kTop = std::numeric_limits<std::int32_t>::max();
    // The sum is made in 64 bits so that it can be compared before narrowing: exponent 2,147 with
    // digits 500,000 gives 2,147,500,000, which is above the limit of 2,147,483,647 and is cut to
    // it.
    return static_cast<std::int32_t>(packed < kTop ? packed : kTop);
}

// Undoes Encode as far as the kept digits allow.
platform::BigInteger UserInfo::Decode(std::int32_t packed) {
    if (packed <= 0) return 0;
    const auto kept = static_cast<std::int32_t>(packed % kExponentStep);
    // Below 5,000,000 the exponent is under 5, so the digits are the whole number: 4,012,345 gives
    // 12,345 and needs no scaling.
    if (packed < (kKeptDigits - 1) * kExponentStep) return kept;
    const int exponent = static_cast<int>(packed / kExponentStep);
    // Six kept digits already stand for exponent 5, so only the rest is multiplied in: 6,123,456
    // gives 123,456 times 10, or 1,234,560, with a zero for the lost digit.
    return platform::BigInteger(kept) * platform::BigInteger::Pow(10, exponent - (kKeptDigits - 1));
}

// --- Save direction ---

void UserInfo::RefreshEquipment() {
    if (!equipment) equipment.emplace();
    // The wisdom is one live row and its record is replaced whole, while the lists below are
    // merged by id.
    equipment->wisdom = RecordFrom<Wisdom>(LiveRow<DbUserWisdom>("DbUserWisdom"));
    RefreshList<DbUserWeapon>(equipment->weapons);
    RefreshList<DbUserAccessory>(equipment->accessories);
    RefreshList<DbUserSkill>(equipment->skills);
    RefreshList<DbUserPet>(equipment->pets);
    RefreshList<DbUserNecklace>(equipment->necklaces);
}

std::string UserInfo::GetEquipments() {
    RefreshEquipment();
    return WriteSaveText(*equipment);
}

// Gives the same data as GetEquipments, split into one text column per member. ReadColumns matches
// names exactly, so these names and the keys of Equipment have to stay equal.
Value UserInfo::GetEquipmentsToParam() {
    RefreshEquipment();
    Value columns = Value::EmptyObject();
    columns.Add("wisdom", TextColumn(equipment->wisdom));
    columns.Add("weapons", TextColumn(equipment->weapons));
    columns.Add("accessories", TextColumn(equipment->accessories));
    columns.Add("skills", TextColumn(equipment->skills));
    columns.Add("pets", TextColumn(equipment->pets));
    columns.Add("necklaces", TextColumn(equipment->necklaces));
    return columns;
}

// Shared by the local and the server form, so both write the same refreshed quests, titles and
// collections.
void UserInfo::RefreshRecord() {
    if (!record) record.emplace();
    RefreshList<DbUserQuest>(record->quests);
    RefreshList<DbUserTitle>(record->titles);
    RefreshList<DbUserCollection>(record->collections);
}

std::string UserInfo::GetRecords() {
    RefreshRecord();
    return WriteSaveText(*record);
}

Value UserInfo::GetRecordsToParam() {
    RefreshRecord();
    Value columns = Value::EmptyObject();
    columns.Add("quests", TextColumn(record->quests));
    columns.Add("titles", TextColumn(record->titles));
    columns.Add("collections", TextColumn(record->collections));
    return columns;
}

std::string UserInfo::GetAbility() {
    // The refresh creates the list when it is absent, which makes the dereference in the next line
    // valid; GetRelic relies on the same.
    RefreshList<DbUserAbility>(ability);
    return WriteSaveText(*ability);
}

std::string UserInfo::GetRelic() {
    RefreshList<DbUserRelic>(relic);
    return WriteSaveText(*relic);
}

std::string UserInfo::GetCurrency() {
    if (!currency) currency.emplace();
    if (!currency->currency) currency->currency.emplace();
    currency->currency->Set(DbUserCurrency::Wallet());
    // A loaded part may carry the version it was read with, so the current one is set before
    // writing.
    currency->version = CurrencyInfo::kVersion;
    return WriteSaveText(*currency);
}

// Throws std::logic_error when there is no Info, where the other parts are simply created. The
// reference returned is to the snapshot's own Info, not to a copy.
Info& UserInfo::RefreshedInfo() {
    // The dates live only here: saving without them would reset every daily rule.
    if (!info) throw std::logic_error("the snapshot is saved before it was created or loaded");
    info->Set();
    return *info;
}

std::string UserInfo::GetInfo() { return WriteSaveText(RefreshedInfo()); }

Value UserInfo::GetInfoParam() {
    const Info& refreshed = RefreshedInfo();
    using platform::json::Write;
    Value columns = Value::EmptyObject();
    columns.Add("version", Write(refreshed.version));
    columns.Add("playTime", Write(refreshed.playTime));
    // The level is the only column here wrapped as JSON text; the other sub-records are written as
    // JSON values. On load ReadColumn accepts either form for a save record.
    columns.Add("level", TextColumn(refreshed.level));
    columns.Add("mainQuest", Write(refreshed.mainQuest));
    columns.Add("levelPoint", Write(refreshed.levelPoint));
    columns.Add("stat", Write(refreshed.stat));
    columns.Add("seasonPass", Write(refreshed.seasonPass));
    columns.Add("attend", Write(refreshed.attend));
    columns.Add("eventAttend", Write(refreshed.eventAttend));
    columns.Add("equip", Write(refreshed.equip));
    columns.Add("createdDate", Write(refreshed.createdDate));
    columns.Add("questResetDate", Write(refreshed.questResetDate));
    columns.Add("currencyResetDate", Write(refreshed.currencyResetDate));
    columns.Add("levelResetDate", Write(refreshed.levelResetDate));
    columns.Add("wisdomResetDate", Write(refreshed.wisdomResetDate));
    return columns;
}

Value UserInfo::GetRankToParam() {
    const DbUserLevel& level = LiveRow<DbUserLevel>("DbUserLevel");
    const DbUserEquip& equip = LiveRow<DbUserEquip>("DbUserEquip");
    if (!rank) rank.emplace();
    // Power and training are big numbers and are packed by Encode, which keeps their order for a
    // ranking; the stage is stored as it is.
    rank->maxPower = Encode(level.MaxPower.Value());
    rank->maxStage = level.MaxStage.Value();
    rank->maxTrain = Encode(level.MaxTraining.Value());
    // Joins level, title, profile and country code with bars: level 35, title 2, profile 4 and
    // code KR give "35|2|4|KR". The text is only sent and is not kept in rank.
    const std::string extraData = std::to_string(level.Level.Value()) + "|" + std::to_string(equip.Title.Value()) +
                                  "|" + std::to_string(equip.Profile.Value()) + "|" +
                                  LiveRow<DbUserSetting>("DbUserSetting").CountryCode.Value();
    Value columns = Value::EmptyObject();
    platform::json::WriteMember(columns, "maxPower", rank->maxPower);
    platform::json::WriteMember(columns, "maxStage", rank->maxStage);
    platform::json::WriteMember(columns, "maxTrain", rank->maxTrain);
    platform::json::WriteMember(columns, "extraData", extraData);
    return columns;
}

// --- New player and load ---

void UserInfo::WhenCreated(platform::DateTime now) {
    // The new snapshot is built aside and moved over saved at the end, so nothing of an earlier
    // player remains in it.
    UserInfo created;
    Equipment& equipment = created.equipment.emplace();
    equipment.wisdom = Wisdom::Empty();
    // The lists are present but empty. For most of them that converts to an empty set of rows,
    // whereas an absent list makes the table build its initial rows.
    equipment.necklaces.emplace();
    equipment.weapons.emplace();
    equipment.accessories.emplace();
    equipment.skills.emplace();
    equipment.pets.emplace();
    Record& record = created.record.emplace();
    record.collections.emplace();
    record.quests.emplace();
    record.titles.emplace();
    // For abilities and relics an empty list counts as absent when converted, so these two tables
    // do get their initial rows.
    created.ability.emplace();
    created.relic.emplace();
    created.currency = CurrencyInfo{CurrencyInfo::kVersion, Currency::Empty()};
    created.info = Info::WhenCreated(now);
    created.rank.emplace();
    created.log.emplace();
    created.guild.emplace();
    saved = std::move(created);
    ConnectDates();
}

void UserInfo::WhenLoad() {
    // emplace discards what the part held, so a repeated load does not start from old data. Unlike
    // in WhenCreated, the members inside are left as their types default them.
    saved.equipment.emplace();
    saved.record.emplace();
    saved.ability.emplace();
    saved.relic.emplace();
    // The wallet stays absent until a save is parsed, where a new player gets Currency::Empty().
    saved.currency = CurrencyInfo{CurrencyInfo::kVersion, std::nullopt};
    saved.info = Info::WhenLoad();
    saved.rank.emplace();
    saved.log.emplace();
    saved.guild.emplace();
    ConnectDates();
}

namespace {

// Serves the snapshot dates from saved.info. Each getter and setter names its member of Info and
// leaves the check for a missing Info to Read and Write.
class InfoDates final : public ISnapshotDates {
public:
    platform::DateTime LevelResetDate() const override { return Read(&Info::levelResetDate); }
    void SetLevelResetDate(platform::DateTime date) override { Write(&Info::levelResetDate, date); }
    platform::DateTime CurrencyResetDate() const override { return Read(&Info::currencyResetDate); }
    void SetCurrencyResetDate(platform::DateTime date) override { Write(&Info::currencyResetDate, date); }
    platform::DateTime WisdomResetDate() const override { return Read(&Info::wisdomResetDate); }
    void SetWisdomResetDate(platform::DateTime date) override { Write(&Info::wisdomResetDate, date); }

private:
    static platform::DateTime Read(platform::DateTime Info::*member) {
        // Without an Info the answer is a default DateTime, so callers need no check of their own.
        return UserInfo::saved.info ? (*UserInfo::saved.info).*member : platform::DateTime();
    }
    static void Write(platform::DateTime Info::*member, platform::DateTime date) {
        // Without an Info the date is dropped: no Info is created just to hold it.
        if (UserInfo::saved.info) (*UserInfo::saved.info).*member = date;
    }
};

}  // namespace

ISnapshotDates& UserInfo::Dates() {
    // Made at the first call and kept until the program ends, so the reference stays valid for its
    // users.
    static InfoDates dates;
    return dates;
}

void UserInfo::ConnectDates() {
    // The function looks up saved.info at each call, so it follows the snapshot when a load
    // replaces the Info, and gives a default date while there is none.
    DbPassShop::SetCreatedDateSource([] { return saved.info ? saved.info->createdDate : platform::DateTime(); });
}

template <class T>
std::optional<SnapshotError> UserInfo::LocalParse(std::string_view text) {
    using Part = std::remove_reference_t<decltype(PartOf<T>(*this))>;
    const auto parsed = platform::json::Parse(text);
    // Text that is not JSON and JSON that does not fit the part both leave read empty and end in
    // the same error.
    auto read = parsed ? platform::json::Read<typename Part::value_type>(*parsed) : std::nullopt;
    if (!read) return Unreadable(kPart<T>.local, "local record");
    if constexpr (std::is_same_v<T, Info>) {
        const auto isNull = [&](const auto& key) {
            // The parsed JSON is searched, not the record read from it: only a sub-record written
            // as null counts as gone, and one that is left out passes. Names match here without
            // regard to case, unlike server columns.
            const Value* member = parsed->FindIgnoreCase(key.name);
            return member && member->IsNull();
        };
        if (auto error = GoneSubRecord(isNull)) return error;
    }
    // Assigned only after every check, so refused text leaves the old part in place.
    PartOf<T>(*this) = std::move(*read);
    return std::nullopt;
}

// The template's body is in this file, so other files can link only to the parts listed here. A
// new part also needs its kPart names and a branch in PartOf.
template std::optional<SnapshotError> UserInfo::LocalParse<Equipment>(std::string_view);
template std::optional<SnapshotError> UserInfo::LocalParse<Record>(std::string_view);
template std::optional<SnapshotError> UserInfo::LocalParse<Relic>(std::string_view);
template std::optional<SnapshotError> UserInfo::LocalParse<CurrencyInfo>(std::string_view);
template std::optional<SnapshotError> UserInfo::LocalParse<Info>(std::string_view);
template std::optional<SnapshotError> UserInfo::LocalParse<Ability>(std::string_view);

template <class T>
std::optional<SnapshotError> UserInfo::UserInfoParse(const Value& row) {
    // Equipment and Record spread their members over several columns; the other parts travel whole
    // in a single one.
    if constexpr (std::is_same_v<T, Equipment> || std::is_same_v<T, Record>) {
        auto& part = PartOf<T>(*this);
        // An existing part is kept and filled further, so members whose columns are missing from
        // the row keep their values.
        if (!part) part.emplace();
        return ReadColumns(row, *part, kPart<T>.server);
    } else {
        const Value* column = row.Find(kPart<T>.column);
        // A row without the column is accepted and leaves the part unchanged; only a column that
        // is there but cannot be read is an error.
        if (!column) return std::nullopt;
        using Part = std::remove_reference_t<decltype(PartOf<T>(*this))>;
        auto read = ReadColumn<Part>(*column);
        if (!read) return Unreadable(kPart<T>.server, "column \"" + std::string(kPart<T>.column) + "\"");
        PartOf<T>(*this) = std::move(*read);
        return std::nullopt;
    }
}

// Info is not listed, as its row goes through UserNestedInfoParse, which skips some keys and
// refuses null sub-records.
template std::optional<SnapshotError> UserInfo::UserInfoParse<Equipment>(const Value&);
template std::optional<SnapshotError> UserInfo::UserInfoParse<Record>(const Value&);
template std::optional<SnapshotError> UserInfo::UserInfoParse<Relic>(const Value&);
template std::optional<SnapshotError> UserInfo::UserInfoParse<CurrencyInfo>(const Value&);
template std::optional<SnapshotError> UserInfo::UserInfoParse<Ability>(const Value&);

// Works on a copy of the current Info and puts it back only after both checks. A missing column
// thus keeps its value, and a refused row changes none of the values already held.
std::optional<SnapshotError> UserInfo::UserNestedInfoParse(const Value& row) {
    if (!info) info = Info::WhenLoad();
    // The version is always written 1 and never checked; the unlimited ground's date has no
    // column, whatever a row may hold.
    Info read = *info;
    if (auto error = ReadColumns(row, read, "Info", {"version", "unlimitedResetDate"})) return error;
    // A missing column keeps the zero-filled sub-record: one that is gone was null.
    if (auto error = GoneSubRecord([&](const auto& key) { return !(read.*key.member); })) return error;
    info = std::move(read);
    return std::nullopt;
}

std::optional<SnapshotError> UserInfo::UserRankParse(const Value& row) {
    // Starts from a fresh RankData, so a missing column gives the default and not the value of an
    // earlier parse.
    RankData read;
    if (auto error = ReadColumns(row, read, "RankingInfo")) return error;
    rank = std::move(read);
    return std::nullopt;
}

std::optional<SnapshotError> UserInfo::UserGuildParse(const Value& reply) {
    auto read = GuildItem::Parse(reply);
    // The guild parser's own message is passed on under the part name "Guild", and the guild held
    // so far stays.
    if (!read) return SnapshotError{"Guild", read.error()};
    guild = std::move(*read);
    return std::nullopt;
}

// --- Conversions ---

std::optional<DbUserWisdom::Rows> UserInfo::ConvertToWisdom() const {
    if (!equipment || !equipment->wisdom) return std::nullopt;
    DbUserWisdom::Rows rows;
    // The table gets exactly one row, made from the single wisdom record.
    rows.push_back(equipment->wisdom->ToRow());
    return rows;
}

std::optional<DbUserWeapon::Rows> UserInfo::ConvertToWeapon() const {
    // Missing equipment gives the same absent result as a missing list, so the table builds its
    // initial rows in both cases.
    return equipment ? ItemRows<DbUserWeapon>(equipment->weapons) : std::nullopt;
}

std::optional<DbUserAccessory::Rows> UserInfo::ConvertToAccessory() const {
    return equipment ? ItemRows<DbUserAccessory>(equipment->accessories) : std::nullopt;
}

std::optional<DbUserNecklace::Rows> UserInfo::ConvertToNecklaces() const {
    return equipment ? ItemRows<DbUserNecklace>(equipment->necklaces) : std::nullopt;
}

std::optional<DbUserSkill::Rows> UserInfo::ConvertToSkill() const {
    if (!equipment) return std::nullopt;
    return RowsFrom<DbUserSkill>(equipment->skills, [](const Skill& r) {
        // A skill without a design row gets no live row: of saved ids 1, 2 and 3 with no design
        // for 2, rows 1 and 3 remain. Its record stays in the snapshot and is written again by the
        // next save, since RefreshList removes nothing.
        return HasDesignRow<DbSkill>(r.id) ? r.ToRow<DbUserSkill>() : nullptr;
    });
}

std::optional<DbUserPet::Rows> UserInfo::ConvertToPet() const {
    return equipment ? ItemRows<DbUserPet>(equipment->pets) : std::nullopt;
}

// Not const like the other conversions: quests whose cycle has passed are reset in the snapshot
// itself before the rows are made from it.
std::optional<DbUserQuest::Rows> UserInfo::ConvertToQuest(int dayDiff, bool isNewWeek) {
    if (!record || !record->quests) return std::nullopt;
    for (Quest& quest : *record->quests) {
        const DbQuest* meta = DbQuest::Get(quest.id);
        // A quest without a design entry has no known cycle, so it is not reset here, and it gets
        // no row below.
        if (!meta) continue;
        // With dayDiff 1 in the same week only daily quests start over; with dayDiff 0 and
        // isNewWeek set only weekly ones do. Quests of any other cycle keep their progress.
        const bool startsOver = (dayDiff > 0 && meta->Cycle == QuestCycleType::Daily) ||
                                (isNewWeek && meta->Cycle == QuestCycleType::Weekly);
        if (startsOver) {
            quest.cnt = 0;
            quest.isRewarded = false;
        }
    }
    return RowsFrom<DbUserQuest>(record->quests, [](const Quest& r) -> std::unique_ptr<DbUserQuest> {
        const DbQuest* meta = DbQuest::Get(r.id);
        if (!meta) return nullptr;
        auto row = r.ToRow();
        // What the quest asks for comes from its design entry, so a changed design also applies to
        // quests saved earlier.
        row->ToDo = meta->ToDo;
        return row;
    });
}

std::optional<DbUserTitle::Rows> UserInfo::ConvertToTitle() const {
    if (!record) return std::nullopt;
    return RowsFrom<DbUserTitle>(record->titles, [](const Title& r) { return r.ToRow(); });
}

std::optional<DbUserCollection::Rows> UserInfo::ConvertToCollection() const {
    if (!record) return std::nullopt;
    return RowsFrom<DbUserCollection>(record->collections, [](const Collection& r) { return r.ToRow(); });
}

std::optional<DbUserAbility::Rows> UserInfo::ConvertToAbility() const {
    // An absent list and an empty one both end as absent here, unlike for titles, where an empty
    // list stays an empty set of rows.
    return RowsFrom<DbUserAbility>(UnlessEmpty(ability), [](const Ability& r) { return r.ToRow(); });
}

std::optional<DbUserRelic::Rows> UserInfo::ConvertToRelic() const {
    return RowsFrom<DbUserRelic>(UnlessEmpty(relic), [](const Relic& r) { return r.ToRow(); });
}

// Fills the live tables from the snapshot, or returns the first refusal with every table
// unchanged. Call it after the parts are parsed; dayDiff and isNewWeek decide only which quests
// start over.
std::optional<SnapshotError> UserInfo::SetLiveTables(int dayDiff, bool isNewWeek) {
    // The wallet is converted first because its conversion can fail: the load then ends before any
    // quest is reset or any table is set.
    auto wallet = currency ? currency->ConvertToCurrency()
                           : platform::Expected<std::optional<DbUserCurrency::Rows>, SnapshotError>(std::nullopt);
    if (!wallet) return wallet.error();
    // Without an Info every table it feeds builds its initial rows.
    const auto fromInfo = [this](auto convert) {
        // The second branch makes an empty result of whatever type the given conversion returns,
        // so one helper serves all the Info tables.
        return info ? ((*info).*convert)() : decltype(((*info).*convert)())();
    };
    // The branch is chosen at compile time for each table. A table added to SavedTables needs its
    // own line here, as no return follows the last one.
    return SetTables(SavedTables{}, [&]<class Table>(std::type_identity<Table>) -> std::optional<typename Table::Rows> {
        if constexpr (std::is_same_v<Table, DbUserWisdom>) return ConvertToWisdom();
        if constexpr (std::is_same_v<Table, DbUserAccessory>) return ConvertToAccessory();
        if constexpr (std::is_same_v<Table, DbUserWeapon>) return ConvertToWeapon();
        if constexpr (std::is_same_v<Table, DbUserSkill>) return ConvertToSkill();
        if constexpr (std::is_same_v<Table, DbUserNecklace>) return ConvertToNecklaces();
        if constexpr (std::is_same_v<Table, DbUserQuest>) return ConvertToQuest(dayDiff, isNewWeek);
        if constexpr (std::is_same_v<Table, DbUserAbility>) return ConvertToAbility();
        if constexpr (std::is_same_v<Table, DbUserCollection>) return ConvertToCollection();
        if constexpr (std::is_same_v<Table, DbUserTitle>) return ConvertToTitle();
        if constexpr (std::is_same_v<Table, DbUserPet>) return ConvertToPet();
        if constexpr (std::is_same_v<Table, DbUserRelic>) return ConvertToRelic();
        if constexpr (std::is_same_v<Table, DbUserEquip>) return fromInfo(&Info::ConvertToEquip);
        if constexpr (std::is_same_v<Table, DbUserLevel>) return fromInfo(&Info::ConvertToLevel);
        if constexpr (std::is_same_v<Table, DbUserLevelPoint>) return fromInfo(&Info::ConvertToLevelPoint);
        if constexpr (std::is_same_v<Table, DbUserStat>) return fromInfo(&Info::ConvertToStat);
        if constexpr (std::is_same_v<Table, DbUserSeasonPass>) return fromInfo(&Info::ConvertToSeasonPass);
        if constexpr (std::is_same_v<Table, DbUserMainQuest>) return fromInfo(&Info::ConvertToMainQuest);
        if constexpr (std::is_same_v<Table, DbUserAttend>) return fromInfo(&Info::ConvertToAttend);
        if constexpr (std::is_same_v<Table, DbUserEventAttend>) return fromInfo(&Info::ConvertToEventAttend);
        // Moving the rows out is fine because SetTables asks for each table once; after that the
        // local wallet holds nothing of use.
        if constexpr (std::is_same_v<Table, DbUserCurrency>) return std::move(*wallet);
    });
}

}  // namespace Data
