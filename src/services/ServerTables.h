#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/Backend.h"
#include "platform/json/Value.h"
#include "services/FileSave.h"
#include "userdata/SnapshotError.h"
#include "userdata/UserInfo.h"

namespace Managers {

// One of the player's tables on the backend service, one row each: its name, how its row is read
// into the snapshot, and its row as the snapshot stands now.
struct ServerTable {
    const char* name;
    // None for the display row, which only other players read.
    std::optional<Data::SnapshotError> (Data::UserInfo::*parse)(const platform::json::Value&);
    platform::json::Value (*columns)(Data::UserInfo&);
    // The local record that holds the same part, and how its text is read; none for the ranking
    // row, which only the server holds, and no reader for the display marker.
    std::optional<SavedRecordType> record;
    std::optional<Data::SnapshotError> (Data::UserInfo::*localParse)(std::string_view);
};

// The seven tables one server write updates, in their order: Equipments, Records, Relic,
// Currency, Info, Ability, RankingPlayerDisplayInfo.
std::span<const ServerTable> WrittenTables();
// The ranking row's table, "RankingInfo": written with the others only when rows are created.
const ServerTable& RankingTable();
// Reads a server row into the snapshot; the ranking row also keeps the row's key.
std::optional<Data::SnapshotError> ReadRow(const ServerTable& table, const platform::backend::GameDataRow& row,
                                           Data::UserInfo& saved);
// Every table's row as the snapshot stands: the seven written ones, then the ranking row.
std::vector<platform::backend::TableRow> AllRows(Data::UserInfo& saved);

}  // namespace Managers
