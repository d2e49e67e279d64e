// The guilds of ServiceCore.

#include "platform/backend/ServiceArgs.h"
#include "platform/backend/ServiceCore.h"

namespace platform::backend {
namespace {

using namespace args;

// Answers the guild calls from three tables: guilds, guild_members and guild_applications.
// Handlers check their arguments first and then query through db(), the connection of the call
// running on this thread. A membership is a row in guild_members, while the right to change a
// guild rests on the master column of guilds, so the two must be kept in step when a guild is
// founded or its master leaves. Calls that take several steps open a transaction and commit it
// last; a refusal returns before that commit.
constexpr std::size_t kMaxGuildName = 64;
constexpr std::size_t kMaxDescription = 400;
// Upper bound of the capacity a founder may ask for, stored as goods_count and compared with the
// member count when somebody applies.
constexpr std::int64_t kMaxMembers = 100;
constexpr std::int64_t kMaxPage = 100;
constexpr std::int64_t kMaxFlag = 1'000'000;
// Every guild starts at this level; a guild's level is the service's, never a player's to set.
constexpr std::int64_t kFirstLevel = 1;

json::Value TrueText(bool value) { return Str(value ? "True" : "False"); }

}  // namespace

// Takes the first row only, so the callers rely on a player being in one guild at a time; nullopt
// means no guild.
std::optional<std::string> ServiceCore::GuildOf(std::string_view gamerId) {
    SqlStatement read(db(), "SELECT guild FROM guild_members WHERE gamer_id = ?");
    read.BindAll(gamerId);
    if (!read.Step()) return std::nullopt;
    return read.Text(0);
}

// Gives a null value when no row matches, which GuildMembers uses as its test that a guild exists.
// The inner join means a guild also needs its master's account row to be found.
json::Value ServiceCore::GuildObject(std::string_view guildInDate) {
    // Columns are read by position below: 0 to 8 come from guilds, 9 and 10 are the master's
    // nickname and public key, 11 is the counted members. A column added in the middle shifts
    // every index after it.
    SqlStatement read(db(),
                      "SELECT g.in_date, g.name, g.goods_count, g.immediate, g.country, g.flag_color, g.flag_symbol, "
                      "g.level, g.description, a.nickname, a.in_date, "
                      "(SELECT COUNT(*) FROM guild_members m WHERE m.guild = g.in_date) "
                      "FROM guilds g JOIN accounts a ON a.gamer_id = g.master WHERE g.in_date = ?");
    read.BindAll(guildInDate);
    if (!read.Step()) return {};
    json::Value guild = json::Value::EmptyObject();
    // Numbers and flags leave as text: 12 members become "12", and an immediate of 1 becomes
    // "True".
    guild.Add("memberCount", Str(std::to_string(read.Int(11))));
    guild.Add("masterNickname", Str(read.Text(9)));
    guild.Add("inDate", Str(read.Text(0)));
    guild.Add("guildName", Str(read.Text(1)));
    guild.Add("goodsCount", Str(std::to_string(read.Int(2))));
    guild.Add("_immediateRegistration", TrueText(read.Int(3) != 0));
    guild.Add("_countryCode", Str(read.Text(4)));
    guild.Add("flagColor", Str(std::to_string(read.Int(5))));
    guild.Add("flagSymbol", Str(std::to_string(read.Int(6))));
    guild.Add("level", Str(std::to_string(read.Int(7))));
    guild.Add("masterInDate", Str(read.Text(10)));
    guild.Add("viceMasterList", json::Value::EmptyArray());
    guild.Add("description", Str(read.Text(8)));
    return guild;
}

ServiceReply ServiceCore::MyGuild(const Session& session, const json::Value&) {
    const auto guild = GuildOf(session.gamerId);
    if (!guild) return NotFound("guild");
    json::Value body = json::Value::EmptyObject();
    body.Add("guild", GuildObject(*guild));
    return ServiceReply::Ok(std::move(body));
}

ServiceReply ServiceCore::GuildMembers(const Session&, const json::Value& args) {
    const auto guild = Key(args, "guild");
    const auto limit = Int(args, "limit", 1, kMaxPage);
    if (!guild || !limit) return BadParameter("guild");
    // Without this check an unknown guild would answer with an empty list instead of not found.
    if (GuildObject(*guild).IsNull()) return NotFound("guild");
    SqlStatement read(db(),
                      "SELECT a.nickname, a.in_date, m.position, a.last_login FROM guild_members m "
                      "JOIN accounts a ON a.gamer_id = m.gamer_id WHERE m.guild = ? ORDER BY m.joined_at LIMIT ?");
    read.Bind(1, *guild).Bind(2, *limit);
    json::Value rows = json::Value::EmptyArray();
    while (read.Step()) {
        json::Value member = json::Value::EmptyObject();
        member.Add("nickname", Str(read.Text(0)));
        // Both keys carry the account's public in_date; the private gamer_id is not sent.
        member.Add("inDate", Str(read.Text(1)));
        member.Add("gamerInDate", Str(read.Text(1)));
        member.Add("position", Str(read.Text(2)));
        member.Add("lastLogin", Str(read.Text(3)));
        member.Add("totalGoods1Amount", Num(0));
        rows.Push(std::move(member));
    }
    json::Value body = json::Value::EmptyObject();
    body.Add("rows", std::move(rows));
    return ServiceReply::Ok(std::move(body));
}

ServiceReply ServiceCore::GuildList(const Session&, const json::Value& args) {
    const auto limit = Int(args, "limit", 1, kMaxPage);
    if (!limit) return BadParameter("limit");
    // in_date breaks ties between guilds created at the same time, which keeps the order stable.
    SqlStatement read(db(), "SELECT in_date FROM guilds ORDER BY created_at, in_date LIMIT ?");
    read.Bind(1, *limit);
    std::vector<std::string> keys;
    while (read.Step()) keys.push_back(read.Text(0));
    json::Value rows = json::Value::EmptyArray();
    // Each key costs one more query, so a page of 100 guilds runs 101.
    for (const std::string& key : keys) rows.Push(GuildObject(key));
    json::Value body = json::Value::EmptyObject();
    body.Add("rows", std::move(rows));
    return ServiceReply::Ok(std::move(body));
}

ServiceReply ServiceCore::CreateGuild(const Session& session, const json::Value& args) {
    const auto name = Text(args, "name", kMaxGuildName);
    const auto goods = Int(args, "goodsCount", 1, kMaxMembers);
    const json::Value* metadata = args.Find("metadata");
    if (!name || name->empty()) return BadParameter("guildName");
    // The pointer is null when metadata is absent, so this has to come before the reads through it
    // below.
    if (!goods || !metadata) return BadParameter("guild");
    const auto description = Text(*metadata, "description", kMaxDescription);
    const auto color = Int(*metadata, "flagColor", 0, kMaxFlag);
    const auto symbol = Int(*metadata, "flagSymbol", 0, kMaxFlag);
    const auto level = Int(*metadata, "level", 1, kMaxFlag);
    if (!description || !color || !symbol || !level) return BadParameter("metadata");
    // The metadata's level is the player's word; the guild starts at the first level whatever it says.
    SqlTransaction transaction(db());
    // The membership and name checks run inside the same transaction as the inserts that depend on
    // them.
    if (GuildOf(session.gamerId)) return Precondition("already in a guild");
    SqlStatement taken(db(), "SELECT 1 FROM guilds WHERE name = ?");
    taken.BindAll(*name);
    if (taken.Step()) return ServiceReply::Fail(409, "DuplicatedParameterException", "duplicated guildName");
    // An account with no country gives empty text. The statement stays open because its column is
    // read while the insert is bound.
    SqlStatement country(db(), "SELECT COALESCE(country, '') FROM accounts WHERE gamer_id = ?");
    country.BindAll(session.gamerId);
    country.Step();
    // The one key links the guild row to its founder's member row, and the one time serves as both
    // created_at and joined_at.
    const std::string key = NewInDate();
    const std::string now = NowText();
    // The literal 1 is immediate: a new guild admits applicants at once until its master changes
    // the rule.
    SqlStatement insert(db(),
                        "INSERT INTO guilds(in_date, name, master, goods_count, immediate, country, flag_color, "
                        "flag_symbol, level, description, created_at) VALUES(?, ?, ?, ?, 1, ?, ?, ?, ?, ?, ?)");
    insert
        .BindAll(key, *name, session.gamerId, *goods, country.Text(0), *color, *symbol, kFirstLevel, *description, now)
        .Run();
    // The founder counts as a member, so a guild made with goodsCount 1 is full from the start.
    SqlStatement join(db(), "INSERT INTO guild_members(gamer_id, guild, position, joined_at) VALUES(?, ?, ?, ?)");
    join.BindAll(session.gamerId, key, "master", now).Run();
    transaction.Commit();
    return ServiceReply::Ok();
}

ServiceReply ServiceCore::SetJoinRule(const Session& session, const json::Value& args) {
    const auto immediate = Bool(args, "immediate");
    if (!immediate) return BadParameter("immediate");
    // The WHERE clause is the permission check: a player who is master of no guild, member or not,
    // matches no row and is refused.
    SqlStatement update(db(), "UPDATE guilds SET immediate = ? WHERE master = ?");
    update.BindAll(static_cast<std::int64_t>(*immediate), session.gamerId);
    if (update.Run() == 0) return Forbidden("guild");
    return ServiceReply::Ok();
}

ServiceReply ServiceCore::ApplyGuild(const Session& session, const json::Value& args) {
    const auto guild = Key(args, "guild");
    if (!guild) return BadParameter("guild");
    SqlTransaction transaction(db());
    if (GuildOf(session.gamerId)) return Precondition("already in a guild");
    // ?1 appears twice, so the single bind serves both the count and the lookup.
    SqlStatement read(db(),
                      "SELECT goods_count, immediate, (SELECT COUNT(*) FROM guild_members WHERE guild = ?1) "
                      "FROM guilds WHERE in_date = ?1");
    read.Bind(1, *guild);
    if (!read.Step()) return NotFound("guild");
    // With goods_count 30, the 30th member is let in at a count of 29 and the next is refused at
    // 30. This precedes the branch, so a full guild takes no applications either.
    if (read.Int(2) >= read.Int(0)) return ServiceReply::Fail(429, "Too Many Request", "the guild is full");
    const std::string now = NowText();
    if (read.Int(1) != 0) {
        SqlStatement join(db(),
                          "INSERT INTO guild_members(gamer_id, guild, position, joined_at) VALUES(?, ?, 'member', ?)");
        join.BindAll(session.gamerId, *guild, now).Run();
    } else {
        // An application adds no member row, so the player still counts as guildless. One that
        // conflicts with a stored row is ignored and still answers Ok.
        SqlStatement apply(db(),
                           "INSERT OR IGNORE INTO guild_applications(gamer_id, guild, applied_at) VALUES(?, ?, ?)");
        apply.BindAll(session.gamerId, *guild, now).Run();
    }
    transaction.Commit();
    return ServiceReply::Ok();
}

ServiceReply ServiceCore::WithdrawGuild(const Session& session, const json::Value&) {
    SqlTransaction transaction(db());
    // Read before the delete, which removes the only link from the player to the guild.
    const auto guild = GuildOf(session.gamerId);
    if (!guild) return NotFound("guild");
    // Deleting first keeps the leaver from being picked as heir, and makes an empty result below
    // mean that nobody is left.
    SqlStatement leave(db(), "DELETE FROM guild_members WHERE gamer_id = ?");
    leave.BindAll(session.gamerId).Run();
    // A master who leaves hands the guild to the longest-standing member, or the last one out
    // dissolves it.
    SqlStatement next(db(), "SELECT gamer_id FROM guild_members WHERE guild = ? ORDER BY joined_at LIMIT 1");
    next.BindAll(*guild);
    if (next.Step()) {
        const std::string heir = next.Text(0);
        // The master condition matches only if the leaver led the guild. When A leads B and C, A
        // leaving promotes B; C leaving updates no row, so positions stay as they are.
        SqlStatement master(db(), "UPDATE guilds SET master = ? WHERE in_date = ? AND master = ?");
        if (master.BindAll(heir, *guild, session.gamerId).Run() > 0) {
            SqlStatement position(db(), "UPDATE guild_members SET position = 'master' WHERE gamer_id = ?");
            position.BindAll(heir).Run();
        }
    } else {
        SqlStatement dissolve(db(), "DELETE FROM guilds WHERE in_date = ?");
        dissolve.BindAll(*guild).Run();
    }
    transaction.Commit();
    return ServiceReply::Ok();
}

ServiceReply ServiceCore::ChangeGuildMetadata(const Session& session, const json::Value& args) {
    const json::Value* metadata = args.Find("metadata");
    if (!metadata) return BadParameter("metadata");
    const auto color = Int(*metadata, "flagColor", 0, kMaxFlag);
    const auto symbol = Int(*metadata, "flagSymbol", 0, kMaxFlag);
    const auto level = Int(*metadata, "level", 1, kMaxFlag);
    if (!color || !symbol || !level) return BadParameter("metadata");
    // Only the master changes a guild, and only its flag: the request carries the player's copy of
    // the level, which the guild keeps as it is.
    SqlStatement update(db(), "UPDATE guilds SET flag_color = ?, flag_symbol = ? WHERE master = ?");
    // The guild is found by the session's player, not by a key in the request, so a master can
    // reach no other guild.
    update.BindAll(*color, *symbol, session.gamerId);
    if (update.Run() == 0) return Forbidden("guild");
    return ServiceReply::Ok();
}

}  // namespace platform::backend
