/*
 * Maps the server's tables to the player's record through constant descriptors. Each descriptor
 * pairs a table name with a parser for reading and a function that builds its columns for writing,
 * plus the matching local save record where there is one. ReadRow follows a descriptor from server
 * to UserInfo and AllRows goes the other way, so a new entry in the written list takes part in
 * both.
 */
#include "services/ServerTables.h"

#include <utility>

#include "userdata/ProfileInfo.h"

namespace Managers {
namespace {

using Data::UserInfo;
using platform::json::Value;

// A table's single column, its record's JSON text.
Value OneColumn(const char* name, std::string text) {
    // The record's JSON goes in as one string value, not as nested members.
    Value columns = Value::EmptyObject();
    columns.Add(name, Value::String(std::move(text)));
    return columns;
}

using Local = SavedRecordType;

constexpr ServerTable kWritten[] = {
    {"Equipments", &UserInfo::UserInfoParse<Data::Equipment>, [](UserInfo& u) { return u.GetEquipmentsToParam(); },
     Local::Equip, &UserInfo::LocalParse<Data::Equipment>},
    {"Records", &UserInfo::UserInfoParse<Data::Record>, [](UserInfo& u) { return u.GetRecordsToParam(); },
     Local::Records, &UserInfo::LocalParse<Data::Record>},
    {"Relic", &UserInfo::UserInfoParse<Data::Relic>, [](UserInfo& u) { return OneColumn("relic", u.GetRelic()); },
     Local::Relic, &UserInfo::LocalParse<Data::Relic>},
    {"Currency", &UserInfo::UserInfoParse<Data::CurrencyInfo>,
     [](UserInfo& u) { return OneColumn("currency", u.GetCurrency()); }, Local::Currency,
     &UserInfo::LocalParse<Data::CurrencyInfo>},
    {"Info", &UserInfo::UserNestedInfoParse, [](UserInfo& u) { return u.GetInfoParam(); }, Local::Info,
     &UserInfo::LocalParse<Data::Info>},
    {"Ability", &UserInfo::UserInfoParse<Data::Ability>,
     [](UserInfo& u) { return OneColumn("ability", u.GetAbility()); }, Local::Ability,
     &UserInfo::LocalParse<Data::Ability>},
    // Rebuilt from the hero at every field start, so never read back; its local record is a marker.
    {"RankingPlayerDisplayInfo", nullptr,
     [](UserInfo&) { return OneColumn("display", Data::ProfileInfo::ConvertDisplayInfo()); }, Local::DisplayInfo,
     nullptr},
};

// Kept apart from the written list because it has no local record, hence the empty last two
// members, and because ReadRow treats its row specially.
constexpr ServerTable kRanking{"RankingInfo", &UserInfo::UserRankParse, [](UserInfo& u) { return u.GetRankToParam(); },
                               std::nullopt, nullptr};

}  // namespace

// The span views a constant of static lifetime, so it stays valid for the whole run.
std::span<const ServerTable> WrittenTables() { return kWritten; }

const ServerTable& RankingTable() { return kRanking; }

std::optional<Data::SnapshotError> ReadRow(const ServerTable& table, const platform::backend::GameDataRow& row,
                                           UserInfo& saved) {
    // A table without a parser counts as read: its row is ignored and no error is returned.
    if (!table.parse) return std::nullopt;
    if (auto error = (saved.*table.parse)(row.columns)) return error;
    // The table is recognised by its address, so the caller must pass the reference from
    // RankingTable and not a copy. The row's inDate lies outside its columns, so the parser, which
    // gets the columns alone, cannot set it.
    if (&table == &kRanking && saved.rank) saved.rank->inDate = row.inDate;
    return std::nullopt;
}

std::vector<platform::backend::TableRow> AllRows(UserInfo& saved) {
    std::vector<platform::backend::TableRow> rows;
    for (const ServerTable& table : kWritten) rows.emplace_back(table.name, table.columns(saved));
    // The ranking row comes last, after the seven written tables, which makes eight rows in all.
    rows.emplace_back(kRanking.name, kRanking.columns(saved));
    return rows;
}

}  // namespace Managers
