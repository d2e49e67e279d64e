// The per-player tables and the leaderboards of ServiceCore.

#include <algorithm>
#include <array>
#include <set>

#include "platform/backend/ServiceArgs.h"
#include "platform/backend/ServiceCore.h"
#include "platform/json/Reader.h"
#include "platform/json/Writer.h"

namespace platform::backend {
namespace {

using namespace args;

// One entry of the whitelist below; the views point at string literals, so they stay valid for the
// whole run.
struct TableColumns {
    std::string_view table;
    std::vector<std::string_view> columns;
};

// The only tables and columns a client can name.
const std::array<TableColumns, 8>& Tables() {
    // Built once on first use. The number of tables also caps how many entries WriteEntries
    // accepts.
    static const std::array<TableColumns, 8> tables = {{
        {"Equipments", {"wisdom", "weapons", "accessories", "skills", "pets", "necklaces"}},
        {"Records", {"quests", "titles", "collections"}},
        {"Relic", {"relic"}},
        {"Currency", {"currency"}},
        {"Info",
         {"version", "playTime", "level", "mainQuest", "levelPoint", "stat", "seasonPass", "attend", "eventAttend",
          "equip", "createdDate", "questResetDate", "currencyResetDate", "levelResetDate", "wisdomResetDate"}},
        {"Ability", {"ability"}},
        {"RankingPlayerDisplayInfo", {"display"}},
        {"RankingInfo", {"maxPower", "maxStage", "maxTrain", "extraData"}},
    }};
    return tables;
}

// The one table GetOtherData lets a player read of somebody else. This name and the next have to
// match entries in Tables().
constexpr std::string_view kDisplayTable = "RankingPlayerDisplayInfo";
// The one table UpdateLeaderboard takes scores from.
constexpr std::string_view kRankingTable = "RankingInfo";
// Upper bound of the limit a client may ask RankPage for.
constexpr std::int64_t kMaxPage = 100;

// Null for an unknown name; the comparison is exact, case included. The pointer refers to the
// static array, so callers may keep it.
const TableColumns* FindTable(std::string_view name) {
    const auto& tables = Tables();
    const auto found = std::find_if(tables.begin(), tables.end(), [name](const TableColumns& t) { return t.table == name; });
    return found == tables.end() ? nullptr : &*found;
}

bool HasColumn(const TableColumns& table, std::string_view column) {
    return std::find(table.columns.begin(), table.columns.end(), column) != table.columns.end();
}

// A row the client writes: allowed columns only, each once. A column's value may be a nested
// record; the request's size limit bounds it.
bool ValidRow(const TableColumns& table, const json::Value& row) {
    // An empty object is refused, so MergeColumns is only asked for one column or more.
    if (!row.IsObject() || row.GetMembers().empty()) return false;
    // Holds views of the row's own keys, which outlive the set.
    std::set<std::string_view> seen;
    for (const auto& member : row.GetMembers()) {
        // The insert reports false for a key seen before, which turns a repeated column into a
        // refusal.
        if (!HasColumn(table, member.key) || !seen.insert(member.key).second) return false;
    }
    return true;
}

// Replaces or adds n columns of the stored row in place: ?1 the time, ?2 the owner, ?3 the table,
// then a path and a JSON value for each column.
std::string MergeColumns(std::size_t n) {
    std::string sql = "UPDATE user_rows SET updated_at = ?1, columns_json = json_set(columns_json";
    // Each column takes two parameters after the three fixed ones. For n = 2 this appends ", ?4,
    // json(?5), ?6, json(?7)". The json() call makes SQLite store the value as JSON; without it,
    // an object would end up as a quoted string.
    for (std::size_t i = 0; i < n; ++i) {
        sql += ", ?" + std::to_string(4 + 2 * i) + ", json(?" + std::to_string(5 + 2 * i) + ")";
    }
    // A player without a row of this table makes the update touch 0 rows, which WriteRow uses to
    // tell the two cases apart.
    return sql + ") WHERE owner = ?2 AND table_name = ?3";
}

// Which RankingInfo column each board ranks by.
struct Board {
    std::string_view id;
    std::string_view column;
};
// Each column here has to be listed under RankingInfo in Tables(), or clients could not write the
// score.
constexpr std::array<Board, 3> kBoards = {{{"power", "maxPower"}, {"stage", "maxStage"}, {"training", "maxTrain"}}};

// Null whether the board is missing, not acceptable as text or unknown, so callers need only one
// check.
const Board* FindBoard(const json::Value& args) {
    const auto id = Text(args, "board", 64);
    if (!id) return nullptr;
    const auto found = std::find_if(kBoards.begin(), kBoards.end(), [&id](const Board& b) { return b.id == *id; });
    return found == kBoards.end() ? nullptr : &*found;
}

}  // namespace

// Shared by GetMyData and GetOtherData, which settle whose row may be read before they call it.
// The table name is checked here. A player without a stored row gets a success with an empty rows
// list, not a failure.
ServiceReply ServiceCore::ReadRows(std::string_view owner, std::string_view tableName, const json::Value& args) {
    const TableColumns* table = FindTable(tableName);
    if (!table) return BadParameter("table");
    // Empty means all columns, so leaving out "columns" and sending an empty array do the same.
    std::vector<std::string> wanted;
    if (const json::Value* columns = args.Find("columns")) {
        if (!columns->IsArray()) return BadParameter("columns");
        for (const json::Value& column : columns->GetItems()) {
            if (!column.IsString() || !HasColumn(*table, column.GetString())) return BadParameter("columns");
            wanted.push_back(column.GetString());
        }
    }
    // The join adds the account's in_date, which clients use to name a player; gamer_id itself is
    // not put in the reply.
    SqlStatement read(db(),
                      "SELECT r.in_date, r.columns_json, r.updated_at, a.in_date FROM user_rows r "
                      "JOIN accounts a ON a.gamer_id = r.owner WHERE r.owner = ? AND r.table_name = ?");
    read.BindAll(owner, table->table);
    json::Value rows = json::Value::EmptyArray();
    if (read.Step()) {
        auto stored = json::Parse(read.Text(1));
        // Rows are only written from checked objects, so anything else means damaged data and is
        // thrown instead of being answered as the client's mistake.
        if (!stored || !stored->IsObject()) throw SqlError("a stored row is not an object");
        json::Value row = json::Value::EmptyObject();
        for (auto& member : stored->GetMembers()) {
            // A column that was asked for but never stored is simply absent from the row.
            if (wanted.empty() || std::find(wanted.begin(), wanted.end(), member.key) != wanted.end()) {
                row.Add(member.key, std::move(member.value));
            }
        }
        // These three names are in no table's column list, so they cannot collide with stored
        // columns.
        row.Add("inDate", Str(read.Text(0)));
        row.Add("updatedAt", Str(read.Text(2)));
        row.Add("owner_inDate", Str(read.Text(3)));
        rows.Push(std::move(row));
    }
    json::Value body = json::Value::EmptyObject();
    body.Add("rows", std::move(rows));
    return ServiceReply::Ok(std::move(body));
}

ServiceReply ServiceCore::GetMyData(const Session& session, const json::Value& args) {
    const auto table = Text(args, "table", 64);
    if (!table) return BadParameter("table");
    // The owner comes from the session and not from the arguments, so this call cannot reach
    // another player's row.
    return ReadRows(session.gamerId, *table, args);
}

ServiceReply ServiceCore::GetOtherData(const Session&, const json::Value& args) {
    const auto owner = Key(args, "owner");
    const auto table = Text(args, "table", 64);
    if (!owner || !table) return BadParameter("owner");
    // Only the display row is public, and only to read.
    if (*table != kDisplayTable) return Forbidden("table");
    // Clients name a player by the account's in_date, while rows are keyed by gamer_id, so the one
    // is translated to the other first.
    SqlStatement read(db(), "SELECT gamer_id FROM accounts WHERE in_date = ?");
    read.BindAll(*owner);
    if (!read.Step()) return NotFound("gamer");
    // Passes empty arguments, so a "columns" filter in the request has no effect and the whole
    // display row comes back.
    return ReadRows(read.Text(0), *table, json::Value::EmptyObject());
}

// Writes the session's row of the table; none when it went through, else the refusal. With
// mustExist the row has to be there already (an update); otherwise it is made or merged into,
// so that a player never has two rows of one table. Rows written together carry one time.
std::optional<ServiceReply> ServiceCore::WriteRow(const Session& session, std::string_view tableName,
                                                  const json::Value& row, bool mustExist, const std::string& now) {
    const TableColumns* table = FindTable(tableName);
    if (!table) return BadParameter("table");
    if (!ValidRow(*table, row)) return BadParameter("row");
    // The merge is tried first and the insert only if it found no row. These are separate
    // statements, so callers open a transaction around this method and commit only when it returns
    // none.
    SqlStatement merge(db(), MergeColumns(row.GetMembers().size()));
    merge.Bind(1, now).Bind(2, session.gamerId).Bind(3, table->table);
    // Follows the numbering in MergeColumns: column i has its path at 4 + 2i and its value at 5 +
    // 2i. Both loops have to walk the members in the same count and order.
    int index = 4;
    for (const auto& member : row.GetMembers()) {
        // The column names are the allowed ones, so the path is always one plain member.
        merge.Bind(index++, "$.\"" + member.key + "\"");
        merge.Bind(index++, json::Serialize(member.value));
    }
    // A touched row means the player already had one; columns not named in the request keep their
    // values.
    if (merge.Run() > 0) return std::nullopt;
    if (mustExist) return NotFound("gameData");
    SqlStatement insert(
        db(), "INSERT INTO user_rows(in_date, owner, table_name, columns_json, updated_at) VALUES(?, ?, ?, ?, ?)");
    // Only a new row gets an in_date. Later merges leave it alone, so it can serve as the row's
    // lasting id.
    insert.BindAll(NewInDate(), session.gamerId, table->table, json::Serialize(row), now).Run();
    return std::nullopt;
}

ServiceReply ServiceCore::Insert(const Session& session, const json::Value& args) {
    const auto table = Text(args, "table", 64);
    const json::Value* row = args.Find("row");
    if (!table || !row) return BadParameter("row");
    SqlTransaction transaction(db());
    // Since mustExist is false, inserting into a table the player already has merges into that row
    // instead of failing.
    if (auto refusal = WriteRow(session, *table, *row, false, NowText())) return *refusal;
    transaction.Commit();
    // WriteRow does not tell whether it merged or created, so the id is read back. A second Insert
    // into the same table returns the in_date of the first.
    SqlStatement key(db(), "SELECT in_date FROM user_rows WHERE owner = ? AND table_name = ?");
    key.BindAll(session.gamerId, *table);
    key.Step();
    json::Value body = json::Value::EmptyObject();
    body.Add("inDate", Str(key.Text(0)));
    return ServiceReply::Ok(std::move(body));
}

ServiceReply ServiceCore::Update(const Session& session, const json::Value& args) {
    const auto table = Text(args, "table", 64);
    const json::Value* row = args.Find("row");
    if (!table || !row) return BadParameter("row");
    SqlTransaction transaction(db());
    // Unlike Insert, a player without a row of this table gets a not-found reply and nothing is
    // created.
    if (auto refusal = WriteRow(session, *table, *row, true, NowText())) return *refusal;
    transaction.Commit();
    return ServiceReply::Ok();
}

// Writes every entry {table, row} in one transaction, or none.
ServiceReply ServiceCore::WriteEntries(const Session& session, const json::Value& args, bool mustExist) {
    const json::Value* entries = args.Find("entries");
    // There are 8 tables and each may appear once, so a longer list is refused before the database
    // is touched.
    if (!entries || !entries->IsArray() || entries->GetItems().empty() ||
        entries->GetItems().size() > Tables().size()) {
        return BadParameter("entries");
    }
    std::set<std::string> tables;
    // One time for all entries, so rows written together have equal updated_at values.
    const std::string now = NowText();
    SqlTransaction transaction(db());
    for (const json::Value& entry : entries->GetItems()) {
        const auto table = Text(entry, "table", 64);
        const json::Value* row = entry.Find("row");
        // Returning from inside the loop skips the commit, which also covers the entries already
        // written before the bad one.
        if (!table || !row || !tables.insert(*table).second) return BadParameter("entries");
        if (auto refusal = WriteRow(session, *table, *row, mustExist, now)) return *refusal;
    }
    transaction.Commit();
    return ServiceReply::Ok();
}

ServiceReply ServiceCore::Transaction(const Session& session, const json::Value& args) {
    // Every row has to exist already; one missing row refuses the whole batch.
    return WriteEntries(session, args, true);
}

ServiceReply ServiceCore::InsertRows(const Session& session, const json::Value& args) {
    // Missing rows are created and existing ones merged into, as with Insert.
    return WriteEntries(session, args, false);
}

// Merges the row into the caller's RankingInfo and copies the board's score from it to
// board_entries. Both happen in one transaction, so the board does not drift from the stored row.
ServiceReply ServiceCore::UpdateLeaderboard(const Session& session, const json::Value& args) {
    const Board* board = FindBoard(args);
    const auto table = Text(args, "table", 64);
    const auto inDate = Key(args, "inDate");
    const json::Value* row = args.Find("row");
    if (!board || !table || !inDate || !row) return BadParameter("leaderboard");
    if (*table != kRankingTable) return BadParameter("table");
    SqlTransaction transaction(db());
    // The entry is the caller's own row, never one named for someone else.
    SqlStatement own(db(), "SELECT 1 FROM user_rows WHERE in_date = ? AND owner = ? AND table_name = ?");
    own.BindAll(*inDate, session.gamerId, kRankingTable);
    if (!own.Step()) return Forbidden("inDate");
    if (auto refusal = WriteRow(session, kRankingTable, *row, true, NowText())) return *refusal;
    // The score is taken from the merged row and not from the request, which may leave the column
    // out. If maxPower is stored as 500 and only extraData is sent, the power board gets 500
    // again.
    SqlStatement read(db(), "SELECT columns_json FROM user_rows WHERE in_date = ?");
    read.BindAll(*inDate);
    read.Step();
    const auto columns = json::Parse(read.Text(0));
    // The score must be an integer from 0 to INT64_MAX. A missing or unfit one returns before the
    // commit, so the merge above is not committed either.
    const auto score = columns ? Int(*columns, board->column, 0, INT64_MAX) : std::nullopt;
    if (!score) return BadParameter(board->column);
    const json::Value* extra = columns->Find("extraData");
    // A player has one entry per board, and a new score replaces the old even when it is lower.
    // updated_at is renewed each time, so sending an equal score again places the player behind
    // others who hold it.
    SqlStatement write(db(),
                       "INSERT INTO board_entries(board, owner, score, extra, updated_at) VALUES(?, ?, ?, ?, ?) "
                       "ON CONFLICT(board, owner) DO UPDATE SET score = excluded.score, extra = excluded.extra, "
                       "updated_at = excluded.updated_at");
    write.BindAll(board->id, session.gamerId, *score, extra && extra->IsString() ? extra->GetString() : "", NowText())
        .Run();
    transaction.Commit();
    return ServiceReply::Ok();
}

namespace {

// Ranks by score, the earlier of equal scores first; the board's index gives this order.
constexpr const char* kEntry =
    "SELECT a.in_date, a.nickname, b.score, b.extra, b.updated_at, b.owner FROM board_entries b "
    "JOIN accounts a ON a.gamer_id = b.owner ";

// Expects the column order of kEntry. The rank counts from 1 and index from 0, so the leader has
// rank "1" and index "0"; all numbers go out as text.
json::Value RankRow(const SqlStatement& read, std::int64_t rank) {
    json::Value row = json::Value::EmptyObject();
    row.Add("gamerInDate", Str(read.Text(0)));
    row.Add("nickname", Str(read.Text(1)));
    row.Add("score", Str(std::to_string(read.Int(2))));
    row.Add("index", Str(std::to_string(rank - 1)));
    row.Add("rank", Str(std::to_string(rank)));
    row.Add("extraData", Str(read.Text(3)));
    return row;
}

}  // namespace

std::int64_t ServiceCore::BoardSize(std::string_view board) {
    SqlStatement count(db(), "SELECT count(*) FROM board_entries WHERE board = ?");
    count.BindAll(board);
    // An aggregate without GROUP BY returns one row even for an empty board, so the result needs
    // no check.
    count.Step();
    return count.Int(0);
}

ServiceReply ServiceCore::MyRank(const Session& session, const json::Value& args) {
    const Board* board = FindBoard(args);
    if (!board) return BadParameter("board");
    // Finds at most one entry. A player who is not on the board gets a success with empty rows.
    SqlStatement read(db(), std::string(kEntry) + "WHERE b.board = ?1 AND b.owner = ?2");
    read.Bind(1, board->id).Bind(2, session.gamerId);
    json::Value rows = json::Value::EmptyArray();
    if (read.Step()) {
        // Counts the entries ahead by the same order RankPage sorts by: higher score, then earlier
        // time, then smaller owner. The two must change together, or a player's own rank would
        // disagree with the page. For a score of 500 behind 900, 700 and an earlier 500, three are
        // ahead and the rank is 4.
        SqlStatement ahead(db(),
                           "SELECT count(*) FROM board_entries WHERE board = ?1 AND (score > ?2 OR (score = ?2 AND "
                           "(updated_at < ?3 OR (updated_at = ?3 AND owner < ?4))))");
        ahead.Bind(1, board->id).Bind(2, read.Int(2)).Bind(3, read.Text(4)).Bind(4, read.Text(5));
        ahead.Step();
        rows.Push(RankRow(read, ahead.Int(0) + 1));
    }
    json::Value body = json::Value::EmptyObject();
    // Read before rows is moved into the body, since it may be empty afterwards.
    const bool ranked = !rows.GetItems().empty();
    body.Add("rows", std::move(rows));
    body.Add("totalCount", Num(ranked ? BoardSize(board->id) : 0));
    return ServiceReply::Ok(std::move(body));
}

ServiceReply ServiceCore::RankPage(const Session&, const json::Value& args) {
    const Board* board = FindBoard(args);
    const auto limit = Int(args, "limit", 1, kMaxPage);
    const auto offset = Int(args, "offset", 0, INT32_MAX);
    if (!board || !limit || !offset) return BadParameter("page");
    // Owner comes last as the tie-breaker, so entries equal in score and time keep a fixed order
    // and do not jump between pages.
    SqlStatement read(db(), std::string(kEntry) +
                                "WHERE b.board = ?1 ORDER BY b.score DESC, b.updated_at, b.owner LIMIT ?2 OFFSET ?3");
    read.Bind(1, board->id).Bind(2, *limit).Bind(3, *offset);
    json::Value rows = json::Value::EmptyArray();
    // Ranks continue from the offset: with offset 20 the first row is rank 21 and index 20.
    std::int64_t rank = *offset;
    while (read.Step()) rows.Push(RankRow(read, ++rank));
    json::Value body = json::Value::EmptyObject();
    const bool any = !rows.GetItems().empty();
    body.Add("rows", std::move(rows));
    // The board is counted only when the page has rows, so a page past the end reports a total of
    // 0 even if the board has entries.
    body.Add("totalCount", Num(any ? BoardSize(board->id) : 0));
    return ServiceReply::Ok(std::move(body));
}

}  // namespace platform::backend
