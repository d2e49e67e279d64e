// Every call of the game-backend service, against both ways of reaching it.

#include <gmock/gmock.h>

#include <functional>
#include <regex>

#include "ServiceFixture.h"

namespace servicetest {
namespace {

using platform::backend::SERVER_STATUS;
using platform::backend::ServiceItem;
using ::testing::HasSubstr;

// Checks the shape only: 2026-01-02T03:04:05.006Z passes, and so would a month of 99. regex_match
// has to cover the whole text.
bool IsServerTime(const std::string& text) {
    static const std::regex kForm(R"(^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}\.\d{3}Z$)");
    return std::regex_match(text, kForm);
}

// The order matters: the transaction test replaces entries 4 and 6 by position, Info and
// RankingPlayerDisplayInfo. RankingInfo is left out, as it is written through the leaderboard
// calls.
const char* kSevenTables[] = {"Equipments", "Records", "Relic", "Currency", "Info", "Ability",
                              "RankingPlayerDisplayInfo"};

// Gives a valid row for a table as JSON text, ready to be pasted into a request. Many columns are
// strings that hold JSON themselves, hence the escaped quotes in Currency. An unknown table makes
// at() throw.
std::string Row(std::string_view table) {
    static const std::map<std::string_view, std::string> rows = {
        {"Equipments", R"({"wisdom":"[]","weapons":"[1]","accessories":"[]","skills":"[]","pets":"[]","necklaces":"[]"})"},
        {"Records", R"({"quests":"[]","titles":"[]","collections":"[]"})"},
        {"Relic", R"({"relic":"[]"})"},
        {"Currency", R"({"currency":"{\"Gold\":\"10\"}"})"},
        {"Info", R"({"version":1,"level":"3","playTime":"60","stat":{"Attack":2},"eventAttend":{"days":[1,2]}})"},
        {"Ability", R"({"ability":"[]"})"},
        {"RankingPlayerDisplayInfo", R"({"display":"{\"level\":3}"})"},
        {"RankingInfo", R"({"maxPower":500,"maxStage":7,"maxTrain":2,"extraData":"3|0|0|KR"})"},
    };
    return rows.at(table);
}


// Builds requests as JSON text and sends them through the fixture's Call, with the session token
// as a separate argument. The same tests run for both parameters at the end of the file.
class ServiceContract : public ServiceFixture {
protected:
    // The table name goes into the JSON unescaped, so it has to be a plain name that Row also
    // knows.
    ServiceReply Insert(const std::string& token, std::string_view table) {
        return Call("insert", R"({"table":")" + std::string(table) + R"(","row":)" + Row(table) + "}", token);
    }
    ServiceReply Read(const std::string& token, std::string_view table) {
        return Call("getMyData", R"({"table":")" + std::string(table) + R"("})", token);
    }
    // The reference points into the reply, so the reply has to outlive it; a temporary reply lasts
    // until the end of the full expression. A reply without rows makes at(0) throw.
    const Value& FirstRow(const ServiceReply& reply) { return reply.body.Find("rows")->GetItems().at(0); }
    std::size_t RowCount(const ServiceReply& reply) { return reply.body.Find("rows")->GetItems().size(); }
    // Only the power varies; stage and train stay at 1 and the extra data is fixed. inDate names
    // the RankingInfo row to be ranked, which must be the caller's own.
    ServiceReply PushBoard(const std::string& token, std::string_view board, const std::string& inDate,
                           std::int64_t power) {
        return Call("leaderboardUpdate",
                    R"({"board":")" + std::string(board) + R"(","table":"RankingInfo","inDate":")" + inDate +
                        R"(","row":{"maxPower":)" + std::to_string(power) + R"(,"maxStage":1,"maxTrain":1,"extraData":"1|0|0|KR"}})",
                    token);
    }
};

TEST_P(ServiceContract, ConnectionStatusAndTimeAnswerWithoutASession) {
    EXPECT_TRUE(Call("init").ok());
    EXPECT_EQ(Text(Call("status").body, "serverStatus"), "0");
    const std::string time = Text(Call("time").body, "utcTime");
    EXPECT_TRUE(IsServerTime(time)) << time;
    // An exact match is possible because the service takes its time from the fixture's now_.
    EXPECT_EQ(time, now_.ToIsoMillisecondsString());
}

TEST_P(ServiceContract, SignUpLogsInOnceAndAWrongCredentialChangesNothing) {
    const std::string args = R"({"id":"player0000000001","credential":"first-credential-123"})";
    ASSERT_TRUE(Call("signup", args).ok());
    // A second sign-up of the same id is refused and leaves the account as it was.
    const ServiceReply again = Call("signup", R"({"id":"player0000000001","credential":"other-credential-456"})");
    EXPECT_EQ(again.status, 409);
    const ServiceReply wrong = Call("login", R"({"id":"player0000000001","credential":"other-credential-456"})");
    EXPECT_EQ(wrong.status, 401);
    // The two 401 answers differ in the word they carry: customPassword for a wrong credential,
    // customId for an unknown id. A client can sign up on the second and must not on the first.
    EXPECT_THAT(wrong.message, HasSubstr("customPassword"));
    EXPECT_TRUE(wrong.token.empty());
    const ServiceReply unknown = Call("login", R"({"id":"nobody0000000000","credential":"first-credential-123"})");
    EXPECT_EQ(unknown.status, 401);
    EXPECT_THAT(unknown.message, HasSubstr("customId"));
    const ServiceReply login = Call("login", args);
    ASSERT_TRUE(login.ok());
    EXPECT_EQ(login.token.size(), 64u);
    // A token travels beside the body, never in it.
    EXPECT_THAT(platform::json::Serialize(login.body), ::testing::Not(HasSubstr(login.token)));

    const ServiceReply info = Call("userInfo", "{}", login.token);
    ASSERT_TRUE(info.ok());
    const Value& row = *info.body.Find("row");
    std::string gamerId = Text(row, "gamerId");
    // Hyphens are removed before counting, so separators don't help an id to reach 16 characters.
    std::erase(gamerId, '-');
    EXPECT_GE(gamerId.size(), 16u);
    // A player without a nickname has the column with a JSON null, not a missing column; the
    // connection class turns this into an empty string.
    EXPECT_TRUE(row.Find("nickname")->IsNull());
    EXPECT_GT(Text(row, "inDate").size(), 20u);
    EXPECT_THAT(platform::json::Serialize(info.body), ::testing::Not(HasSubstr("credential")));
}

TEST_P(ServiceContract, SignUpRefusesWeakCredentials) {
    // In turn: a credential of five letters, one equal to the id, an empty id, and a request with
    // no credential at all.
    for (const char* args : {R"({"id":"abc","credential":"short"})",
                             R"({"id":"same-as-credential","credential":"same-as-credential"})",
                             R"({"id":"","credential":"long-enough-credential"})", R"({"id":"abc"})"}) {
        EXPECT_EQ(Call("signup", args).status, 400) << args;
    }
}

TEST_P(ServiceContract, AFederatedCodeLogsInOnceAndKeepsItsAccount) {
    const std::string code = core_->IssueAccessCode("platform-user-1");
    const ServiceReply exchanged = Call("exchangeCode", R"({"code":")" + code + R"("})");
    ASSERT_TRUE(exchanged.ok());
    const std::string token = exchanged.body.Find("access_token")->GetString();
    EXPECT_EQ(Call("exchangeCode", R"({"code":")" + code + R"("})").status, 401) << "a code is spent at its exchange";
    const ServiceReply first = Call("federatedLogin", R"({"accessToken":")" + token + R"("})");
    ASSERT_TRUE(first.ok());
    EXPECT_EQ(Call("federatedLogin", R"({"accessToken":")" + token + R"("})").status, 401);
    // The code is refused where a token belongs, so the two can't stand in for each other.
    EXPECT_EQ(Call("federatedLogin", R"({"accessToken":")" + code + R"("})").status, 401) << "a code is no token";
    // A new code for the same platform user leads to the same account. Both sessions are queried
    // afterwards, so the second login must also leave the first session usable.
    const ServiceReply second = FederatedLogin(core_->IssueAccessCode("platform-user-1"));
    ASSERT_TRUE(second.ok());
    EXPECT_EQ(Text(*Call("userInfo", "{}", first.token).body.Find("row"), "gamerId"),
              Text(*Call("userInfo", "{}", second.token).body.Find("row"), "gamerId"));
}

TEST_P(ServiceContract, ForgedExpiredAndEndedSessionsAreRefused) {
    const std::string token = Player("sessionplayer001");
    ASSERT_TRUE(Call("userInfo", "{}", token).ok());
    // An empty token, one of the right length that was not issued, a real one with its last
    // character replaced, and plain text. All four get the same status and the same word, so the
    // answer doesn't tell which part was wrong.
    for (const std::string& forged : {std::string(), std::string(64, '0'), token.substr(0, 63) + "x", std::string("' OR 1=1 --")}) {
        const ServiceReply reply = Call("userInfo", "{}", forged);
        EXPECT_EQ(reply.status, 401) << forged;
        EXPECT_THAT(reply.message, HasSubstr("accessToken"));
    }
    // Moves the service's clock thirteen hours ahead without waiting. The token that worked at the
    // start of the test has to be expired by then.
    now_ = now_ + platform::TimeSpan(0, 13, 0, 0);
    EXPECT_EQ(Call("userInfo", "{}", token).status, 401);
    // This session begins after the clock was moved, so its refusal below comes from the logout
    // and not from its age.
    const std::string fresh = Player("sessionplayer002");
    ASSERT_TRUE(Call("logout", "{}", fresh).ok());
    EXPECT_EQ(Call("userInfo", "{}", fresh).status, 401);
}

TEST_P(ServiceContract, NicknamesAreTrimmedCheckedAndUnique) {
    const std::string first = Player("nickplayer000001");
    const std::string second = Player("nickplayer000002");
    // The spaces are cut before the name is stored, so it is plain "Hero" that the second player
    // collides with below.
    ASSERT_TRUE(Call("nickname", R"({"nickname":"  Hero  "})", first).ok());
    EXPECT_EQ(Text(*Call("userInfo", "{}", first).body.Find("row"), "nickname"), "Hero");
    // A request, the status it should get, and fragments that must each appear in the message.
    struct Case {
        const char* args;
        int status;
        std::vector<const char*> words;
    };
    const Case cases[] = {
        {R"({"nickname":"   "})", 400, {"nickname", "blank"}},
        {R"({"nickname":"abcdefghijklmnopqrstu"})", 400, {"nickname", "long"}},
        {R"({"nickname":"bad\u0001name"})", 400, {"nickname"}},
        {R"({"nickname":7})", 400, {"nickname"}},
        {R"({"nickname":"Hero"})", 409, {"nickname"}},
    };
    for (const Case& c : cases) {
        const ServiceReply reply = Call("nickname", c.args, second);
        EXPECT_EQ(reply.status, c.status) << c.args;
        for (const char* word : c.words) EXPECT_THAT(reply.message, HasSubstr(word)) << c.args;
    }
    // Twenty Hangul letters are twenty characters, not sixty bytes.
    EXPECT_TRUE(Call("nickname", R"({"nickname":"가나다라마바사아자차카타파하가나다라마바"})", second).ok());
}

TEST_P(ServiceContract, RowsAreReadInsertedOncePerTableAndUpdated) {
    const std::string token = Player("rowplayer0000001");
    // A table without a row answers with an empty list, not with an error.
    EXPECT_EQ(RowCount(Read(token, "Info")), 0u);
    const ServiceReply inserted = Insert(token, "Info");
    ASSERT_TRUE(inserted.ok()) << inserted.message;
    const std::string inDate = Text(inserted.body, "inDate");
    EXPECT_GT(inDate.size(), 20u);

    const ServiceReply read = Read(token, "Info");
    ASSERT_EQ(RowCount(read), 1u);
    EXPECT_EQ(Text(FirstRow(read), "level"), "3");
    // A nested record comes back as it went in.
    EXPECT_EQ(*FirstRow(read).Find("eventAttend"), J(R"({"days":[1,2]})"));
    EXPECT_EQ(Text(FirstRow(read), "inDate"), inDate);
    EXPECT_TRUE(IsServerTime(Text(FirstRow(read), "updatedAt")));

    // A second insert (the fallback after a failed transaction) merges into the one row.
    now_ = now_ + platform::TimeSpan(0, 0, 1, 0);
    // Only level is sent. The row ends up with level "4" and still has playTime "60", which shows
    // a merge rather than a replacement.
    ASSERT_TRUE(Call("insert", R"({"table":"Info","row":{"level":"4"}})", token).ok());
    const ServiceReply merged = Read(token, "Info");
    ASSERT_EQ(RowCount(merged), 1u);
    EXPECT_EQ(Text(FirstRow(merged), "inDate"), inDate);
    EXPECT_EQ(Text(FirstRow(merged), "level"), "4");
    EXPECT_EQ(Text(FirstRow(merged), "playTime"), "60");
    EXPECT_EQ(Text(FirstRow(merged), "updatedAt"), now_.ToIsoMillisecondsString());

    ASSERT_TRUE(Call("update", R"({"table":"Info","row":{"level":"5"}})", token).ok());
    EXPECT_EQ(Text(FirstRow(Read(token, "Info")), "level"), "5");
    // An update needs an existing row and answers 404 without one, whereas an insert would have
    // created it.
    EXPECT_EQ(Call("update", R"({"table":"Relic","row":{"relic":"[]"}})", token).status, 404);

    // With a column list the row holds just what was asked for, so playTime is absent and Find
    // gives a null pointer.
    const ServiceReply some = Call("getMyData", R"({"table":"Info","columns":["level"]})", token);
    ASSERT_EQ(RowCount(some), 1u);
    EXPECT_EQ(FirstRow(some).Find("playTime"), nullptr);
    EXPECT_EQ(Text(FirstRow(some), "level"), "5");
}

TEST_P(ServiceContract, TheSevenTableTransactionWritesAllOrNothing) {
    const std::string token = Player("txplayer00000001");
    // The transaction only updates, so each of the seven rows has to exist first; the end of this
    // test shows what happens otherwise.
    for (const char* table : kSevenTables) ASSERT_TRUE(Insert(token, table).ok()) << table;
    Value entries = Value::EmptyArray();
    for (const char* table : kSevenTables) {
        Value entry = Value::EmptyObject();
        entry.Add("table", Value::String(table));
        // Only Info gets a value that differs from its stored one. The level therefore tells
        // whether the transaction was applied: "3" before and "9" after.
        entry.Add("row", J(std::string_view(table) == "Info" ? R"({"level":"9"})" : Row(table)));
        entries.Push(std::move(entry));
    }
    Value args = Value::EmptyObject();
    args.Add("entries", entries);
    ASSERT_TRUE(Call("transaction", args, token).ok());
    EXPECT_EQ(Text(FirstRow(Read(token, "Info")), "level"), "9");

    // One bad entry at the end undoes the ones before it.
    Value broken = entries;
    // The valid change to level "10" sits at position 4, before the bad column at position 6. If
    // entries were kept as they were processed, the level would read "10" after the refusal
    // instead of "9".
    broken.GetItems().at(4) = J(R"({"table":"Info","row":{"level":"10"}})");
    broken.GetItems().at(6) = J(R"({"table":"RankingPlayerDisplayInfo","row":{"no such column":"x"}})");
    Value brokenArgs = Value::EmptyObject();
    brokenArgs.Add("entries", broken);
    EXPECT_EQ(Call("transaction", brokenArgs, token).status, 400);
    EXPECT_EQ(Text(FirstRow(Read(token, "Info")), "level"), "9");

    // A player with no rows yet has nothing to update: the game falls back to inserts.
    const std::string fresh = Player("txplayer00000002");
    // The same entries that succeeded above fail for a player without rows, and they must not
    // leave some tables filled.
    EXPECT_EQ(Call("transaction", args, fresh).status, 404);
    EXPECT_EQ(RowCount(Read(fresh, "Equipments")), 0u);
}

TEST_P(ServiceContract, ANewPlayersRowsAreStoredTogetherOrNotAtAll) {
    const std::string token = Player("newrowsplayer001");
    // Info is valid and comes first, Relic names an unknown column. The empty Info table
    // afterwards shows that the first insert was undone.
    const char* broken = R"({"entries":[{"table":"Info","row":{"level":"1"}},{"table":"Relic","row":{"bad":"x"}}]})";
    EXPECT_EQ(Call("insertRows", broken, token).status, 400);
    EXPECT_EQ(RowCount(Read(token, "Info")), 0u);
    const char* whole = R"({"entries":[{"table":"Info","row":{"level":"1"}},{"table":"Relic","row":{"relic":"[]"}}]})";
    ASSERT_TRUE(Call("insertRows", whole, token).ok());
    // Again, as a start that repairs a partial player would: still one row per table.
    ASSERT_TRUE(Call("insertRows", whole, token).ok());
    EXPECT_EQ(RowCount(Read(token, "Info")), 1u);
    EXPECT_EQ(Text(FirstRow(Read(token, "Relic")), "relic"), "[]");
}

TEST_P(ServiceContract, TableAndColumnNamesOutsideTheListAreRefused) {
    const std::string token = Player("namesplayer00001");
    // Besides unknown tables and columns, the list has columns that the service fills itself
    // (owner, inDate), an empty row, a column given twice, a row that is not an object and a
    // request without a table. Names are matched against fixed lists, so SQL text in a name is
    // refused like any other unknown name.
    const char* cases[] = {
        R"({"table":"accounts","row":{"nickname":"x"}})",
        R"({"table":"Info; DROP TABLE accounts; --","row":{"level":"1"}})",
        R"({"table":"Info","row":{"level\"); DROP TABLE user_rows; --":"1"}})",
        R"({"table":"Info","row":{"owner":"someone-else"}})",
        R"({"table":"Info","row":{"inDate":"20261228120000000deadbeef"}})",
        R"({"table":"Info","row":{}})",
        R"({"table":"Info","row":{"level":"1","level":"2"}})",
        R"({"table":"Info","row":"level"})",
        R"({"row":{"level":"1"}})",
    };
    for (const char* args : cases) EXPECT_EQ(Call("insert", args, token).status, 400) << args;
    EXPECT_EQ(Call("getMyData", R"({"table":"Info' OR '1'='1"})", token).status, 400);
    // One unknown column refuses the whole read; the known one beside it is not returned on its
    // own.
    EXPECT_EQ(Call("getMyData", R"({"table":"Info","columns":["level","credential_hash"]})", token).status, 400);
    // Confirms that no refused insert left a row behind, not even one with part of its columns.
    EXPECT_EQ(RowCount(Read(token, "Info")), 0u);
}

TEST_P(ServiceContract, OnlyTheDisplayRowOfAnotherPlayerCanBeRead) {
    const std::string owner = Player("displayowner0001");
    const std::string reader = Player("displayreader001");
    ASSERT_TRUE(Insert(owner, "RankingPlayerDisplayInfo").ok());
    // The Currency row has to exist, or the refusal below could simply mean that there was nothing
    // to read.
    ASSERT_TRUE(Insert(owner, "Currency").ok());
    // Other players are addressed by this key, not by their login id.
    const std::string key = PlayerInDate(owner);
    const ServiceReply display =
        Call("getOtherData", R"({"owner":")" + key + R"(","table":"RankingPlayerDisplayInfo"})", reader);
    ASSERT_TRUE(display.ok());
    // The column is a string that holds JSON, and it comes back as that string and not as a parsed
    // object.
    EXPECT_EQ(Text(FirstRow(display), "display"), "{\"level\":3}");
    EXPECT_EQ(Call("getOtherData", R"({"owner":")" + key + R"(","table":"Currency"})", reader).status, 403);
    // A key of the wrong form gets 400, while a well-formed key that belongs to nobody gets 404.
    EXPECT_EQ(Call("getOtherData", R"({"owner":"' OR 1=1 --","table":"RankingPlayerDisplayInfo"})", reader).status, 400);
    EXPECT_EQ(Call("getOtherData", R"({"owner":"unknownplayer0000000000","table":"RankingPlayerDisplayInfo"})", reader)
                  .status,
              404);
}

TEST_P(ServiceContract, LeaderboardsRankOwnRowsOnly) {
    const std::string first = Player("boardplayer00001", "First");
    const std::string second = Player("boardplayer00002", "Second");
    // The insert's answer carries the new row's inDate, which the board update needs to name the
    // row.
    const std::string firstRow = Text(Insert(first, "RankingInfo").body, "inDate");
    const std::string secondRow = Text(Insert(second, "RankingInfo").body, "inDate");
    ASSERT_TRUE(PushBoard(first, "power", firstRow, 900).ok());
    ASSERT_TRUE(PushBoard(second, "power", secondRow, 1200).ok());
    // Naming the other player's row is refused and changes neither entry.
    EXPECT_EQ(PushBoard(first, "power", secondRow, 5).status, 403);
    EXPECT_EQ(PushBoard(first, "no-such-board", firstRow, 5).status, 400);
    // The row key is the player's own and the board exists, so the mismatch between the board and
    // the table Info has to cause the refusal.
    EXPECT_EQ(Call("leaderboardUpdate", R"({"board":"power","table":"Info","inDate":")" + firstRow +
                                            R"(","row":{"level":"1"}})",
                   first)
                  .status,
              400);

    const ServiceReply page = Call("rankPage", R"({"board":"power","limit":20,"offset":0})", first);
    ASSERT_TRUE(page.ok());
    const auto& rows = page.body.Find("rows")->GetItems();
    ASSERT_EQ(rows.size(), 2u);
    // 1200 stands before 900, so the higher score ranks first although it was pushed later. Ranks
    // count from 1.
    EXPECT_EQ(Text(rows[0], "nickname"), "Second");
    EXPECT_EQ(Text(rows[0], "score"), "1200");
    EXPECT_EQ(Text(rows[0], "rank"), "1");
    EXPECT_EQ(Text(rows[1], "nickname"), "First");
    EXPECT_EQ(Text(rows[1], "gamerInDate"), PlayerInDate(first));
    EXPECT_EQ(Text(rows[1], "extraData"), "1|0|0|KR");
    EXPECT_EQ(Text(page.body, "totalCount"), "2");

    // Returns only the caller's entry, but with its rank on the whole board, 2 and not 1.
    const ServiceReply mine = Call("myRank", R"({"board":"power"})", first);
    ASSERT_EQ(mine.body.Find("rows")->GetItems().size(), 1u);
    EXPECT_EQ(Text(mine.body.Find("rows")->GetItems()[0], "rank"), "2");
    // The earlier push carried a maxStage value but named only the power board, so the stage board
    // has no entry. That is an empty list, not an error.
    EXPECT_EQ(Call("myRank", R"({"board":"stage"})", first).body.Find("rows")->GetItems().size(), 0u);
    // Two entries with an offset of 1 leave one.
    EXPECT_EQ(Call("rankPage", R"({"board":"power","limit":20,"offset":1})", first).body.Find("rows")->GetItems().size(),
              1u);
    // An excessive limit is refused rather than cut down to a permitted one.
    EXPECT_EQ(Call("rankPage", R"({"board":"power","limit":100000,"offset":0})", first).status, 400);
}

TEST_P(ServiceContract, GuildsAreCreatedJoinedChangedByTheMasterAndLeft) {
    const std::string master = Player("guildmaster00001", "Master");
    const std::string member = Player("guildmember00001", "Member");
    const std::string late = Player("guildlate0000001", "Late");
    // With goodsCount 2 the master and one member fill this guild, which the third player's
    // application below depends on.
    const char* create =
        R"({"name":"Knights","goodsCount":2,"metadata":{"description":"hi","flagColor":1,"flagSymbol":2,"level":"1"}})";
    ASSERT_TRUE(Call("createGuild", create, master).ok());
    // The master already belongs to a guild, so a second creation fails its precondition.
    EXPECT_EQ(Call("createGuild", create, master).status, 412);
    EXPECT_EQ(Call("myGuild", "{}", member).status, 404);

    const ServiceReply mine = Call("myGuild", "{}", master);
    ASSERT_TRUE(mine.ok());
    const Value& guild = *mine.body.Find("guild");
    // Each of these keys must be present in the answer, whatever its value; the next lines check
    // some of the values.
    for (const char* key : {"memberCount", "masterNickname", "inDate", "guildName", "goodsCount",
                            "_immediateRegistration", "_countryCode", "flagColor", "flagSymbol", "level",
                            "masterInDate", "viceMasterList", "description"}) {
        EXPECT_NE(guild.Find(key), nullptr) << key;
    }
    EXPECT_EQ(Text(guild, "guildName"), "Knights");
    EXPECT_EQ(Text(guild, "masterNickname"), "Master");
    // The flag travels as the text "True" with a capital letter, not as a JSON boolean.
    EXPECT_EQ(Text(guild, "_immediateRegistration"), "True");
    const std::string key = Text(guild, "inDate");

    const std::string apply = R"({"guild":")" + key + R"("})";
    // New guilds admit at once, so this application makes the player a member with no approval
    // step.
    ASSERT_TRUE(Call("applyGuild", apply, member).ok());
    // Applying again as a member gives 412, whereas the player who finds the guild full gets 429.
    // The error code is compared as exact text, including the wording "Too Many Request".
    const ServiceReply again = Call("applyGuild", apply, member);
    EXPECT_EQ(again.status, 412);
    EXPECT_EQ(again.errorCode, "PreconditionFailed");
    const ServiceReply full = Call("applyGuild", apply, late);
    EXPECT_EQ(full.status, 429);
    EXPECT_EQ(full.errorCode, "Too Many Request");

    const ServiceReply members = Call("guildMembers", R"({"guild":")" + key + R"(","limit":30})", member);
    ASSERT_TRUE(members.ok());
    const auto& rows = members.body.Find("rows")->GetItems();
    ASSERT_EQ(rows.size(), 2u);
    // The master is listed first, then the member who joined.
    EXPECT_EQ(Text(rows[0], "nickname"), "Master");
    EXPECT_EQ(Text(rows[1], "nickname"), "Member");
    EXPECT_EQ(Text(rows[1], "gamerInDate"), PlayerInDate(member));
    EXPECT_EQ(Text(Call("guildList", R"({"limit":10})", late).body.Find("rows")->GetItems().at(0), "guildName"),
              "Knights");

    const char* metadata = R"({"metadata":{"flagColor":5,"flagSymbol":6,"level":2}})";
    EXPECT_EQ(Call("guildMetadata", metadata, member).status, 403);
    EXPECT_EQ(Call("guildJoinRule", R"({"immediate":false})", member).status, 403);
    // The refused change has to leave the colour at 1, the value from the creation.
    EXPECT_EQ(Text(*Call("myGuild", "{}", member).body.Find("guild"), "flagColor"), "1");
    ASSERT_TRUE(Call("guildMetadata", metadata, master).ok());
    EXPECT_EQ(Text(*Call("myGuild", "{}", member).body.Find("guild"), "flagColor"), "5");

    // The master leaving hands the guild on; the last one out dissolves it.
    ASSERT_TRUE(Call("withdrawGuild", "{}", master).ok());
    EXPECT_EQ(Text(*Call("myGuild", "{}", member).body.Find("guild"), "masterNickname"), "Member");
    // The member was refused this same change with 403 before the master left, so its success
    // shows that the rights moved along with the title.
    ASSERT_TRUE(Call("guildMetadata", metadata, member).ok());
    ASSERT_TRUE(Call("withdrawGuild", "{}", member).ok());
    EXPECT_EQ(Call("withdrawGuild", "{}", member).status, 404);
    // The last withdrawal removed the guild itself, so it no longer appears in the list.
    EXPECT_EQ(Call("guildList", R"({"limit":10})", late).body.Find("rows")->GetItems().size(), 0u);
}

// The level unlocks guild features, so no player sets it: neither the creation's metadata nor the
// flag change, whose requests still carry it, moves it off the level every guild starts at.
TEST_P(ServiceContract, AGuildsLevelIsTheServicesOwnWhateverTheMasterSends) {
    const std::string master = Player("levelmaster00001", "Leveller");
    ASSERT_TRUE(
        Call("createGuild",
             R"({"name":"High","goodsCount":10,"metadata":{"description":"","flagColor":1,"flagSymbol":1,"level":"99"}})",
             master)
            .ok());
    // Asks the service again at each use, so later checks see the current state. It returns a copy
    // because the reply it reads from is a temporary.
    const auto guild = [&] { return *Call("myGuild", "{}", master).body.Find("guild"); };
    EXPECT_EQ(Text(guild(), "level"), "1");
    // The level comes as a number here and as text in the creation, and neither form is taken
    // over. The request still succeeds and its two flag values are applied.
    ASSERT_TRUE(Call("guildMetadata", R"({"metadata":{"flagColor":5,"flagSymbol":6,"level":50}})", master).ok());
    EXPECT_EQ(Text(guild(), "flagColor"), "5");
    EXPECT_EQ(Text(guild(), "flagSymbol"), "6");
    EXPECT_EQ(Text(guild(), "level"), "1");
}

TEST_P(ServiceContract, ADeletedAccountLeavesNoRowBoardEntryOrGuildSeatAndItsIdIsFreeAgain) {
    const std::string master = Player("deletedplayer001", "Leaving");
    const std::string member = Player("stayingplayer001", "Staying");
    ASSERT_TRUE(
        Call("createGuild",
             R"({"name":"Gone","goodsCount":2,"metadata":{"description":"","flagColor":1,"flagSymbol":1,"level":"1"}})",
             master)
            .ok());
    // The key is fetched while the master is still there, because the member needs it to apply.
    const std::string guild = Text(*Call("myGuild", "{}", master).body.Find("guild"), "inDate");
    ASSERT_TRUE(Call("applyGuild", R"({"guild":")" + guild + R"("})", member).ok());
    // Fills all the tables first; otherwise the empty reads at the end would prove nothing about
    // the deletion.
    for (const char* table : kSevenTables) ASSERT_TRUE(Insert(master, table).ok()) << table;
    const std::string row = Text(Insert(master, "RankingInfo").body, "inDate");
    ASSERT_TRUE(PushBoard(master, "power", row, 900).ok());

    ASSERT_TRUE(Call("deleteAccount", "{}", master).ok());
    EXPECT_EQ(Call("userInfo", "{}", master).status, 401) << "the session ended with the account";
    // The guild outlives its master's account and passes to the remaining member, as it does when
    // a master withdraws.
    EXPECT_EQ(Text(*Call("myGuild", "{}", member).body.Find("guild"), "masterNickname"), "Staying");
    const ServiceReply page = Call("rankPage", R"({"board":"power","limit":20,"offset":0})", member);
    // The page is requested by the other player, as the deleted one's session no longer works.
    EXPECT_EQ(page.body.Find("rows")->GetItems().size(), 0u);

    // The same id signs up as a new player with nothing stored.
    const std::string again = Player("deletedplayer001");
    for (const char* table : kSevenTables) EXPECT_EQ(RowCount(Read(again, table)), 0u) << table;
    EXPECT_EQ(Call("myGuild", "{}", again).status, 404);
}

TEST_P(ServiceContract, APostIsReceivedOnceAndOnlyByItsAddressee) {
    const std::string first = Player("mailplayer000001", "Alpha");
    const std::string second = Player("mailplayer000002", "Beta");
    // An empty addressee sends the post to all players, and the last argument is its life in days.
    // In an item the count precedes the id: 100 of "Dia" with id 2.
    ASSERT_TRUE(core_->PostMail("Welcome", "to all", {{"Dia", 100, 2}}, "", 7));
    ASSERT_TRUE(core_->PostMail("Yours", "only Alpha", {{"Gold", 5, 1}, {"Dia", 1, 2}}, "Alpha", 7));
    // Mail to a nickname that nobody has is refused at once, not kept for a later player.
    EXPECT_FALSE(core_->PostMail("Lost", "nobody", {}, "Nobody", 7));

    const ServiceReply list = Call("postList", R"({"limit":10})", first);
    ASSERT_TRUE(list.ok());
    const auto& posts = list.body.Find("postList")->GetItems();
    ASSERT_EQ(posts.size(), 2u);
    // Picks the post by its title, so the test doesn't depend on the order of the list.
    const Value* own = &posts[0];
    if (Text(posts[1], "title") == "Yours") own = &posts[1];
    EXPECT_EQ(Text(*own, "title"), "Yours");
    EXPECT_EQ(Text(*own, "nickname"), "Alpha");
    EXPECT_TRUE(IsServerTime(Text(*own, "expirationDate")));
    const Value& line = own->Find("items")->GetItems().at(0);
    EXPECT_EQ(Text(line, "itemCount"), "5");
    EXPECT_EQ(Text(*line.Find("item"), "ItemName"), "Gold");
    EXPECT_EQ(Text(*line.Find("item"), "ItemId"), "1");

    const std::string ownKey = R"({"inDate":")" + Text(*own, "inDate") + R"("})";
    // The second player sees just the post to all, and trying to receive Alpha's post by its key
    // gives 404, the same answer as for a post that doesn't exist.
    EXPECT_EQ(Call("postList", R"({"limit":10})", second).body.Find("postList")->GetItems().size(), 1u);
    EXPECT_EQ(Call("receivePost", ownKey, second).status, 404);
    const ServiceReply received = Call("receivePost", ownKey, first);
    ASSERT_TRUE(received.ok());
    EXPECT_EQ(received.body.Find("postItems")->GetItems().size(), 2u);
    // The key is itemName here but ItemName in the list of posts above. The two answers spell it
    // differently, and a reader has to use the right one for each.
    EXPECT_EQ(Text(*received.body.Find("postItems")->GetItems()[0].Find("item"), "itemName"), "Gold");
    EXPECT_EQ(Call("receivePost", ownKey, first).status, 404);

    // One post was received singly before, so only the single item of the post to all is left.
    const ServiceReply all = Call("receiveAllPosts", "{}", first);
    ASSERT_TRUE(all.ok());
    EXPECT_EQ(all.body.Find("postItems")->GetItems().size(), 1u);
    // With nothing left to receive the call answers 404, while the list of posts is merely empty.
    EXPECT_EQ(Call("receiveAllPosts", "{}", first).status, 404);
    EXPECT_EQ(Call("postList", R"({"limit":10})", first).body.Find("postList")->GetItems().size(), 0u);

    // Expired mail is gone for whoever had not received it.
    now_ = now_ + platform::TimeSpan(8, 0, 0, 0);
    EXPECT_EQ(Call("postList", R"({"limit":10})", Player("mailplayer000003")).body.Find("postList")->GetItems().size(),
              0u);
}

TEST_P(ServiceContract, ACouponIsUsedOncePerPlayerWithinItsLimits) {
    const std::string code = "IDLEHERO-2026-WELCOME";
    // The last two arguments are the total number of uses, 2, and the days it stays valid, 30.
    ASSERT_TRUE(core_->CreateCoupon(code, {{"Dia", 300, 2}}, 2, 30));
    // A code can be created only once; different items or limits don't replace the existing
    // coupon.
    EXPECT_FALSE(core_->CreateCoupon(code, {}, 1, 1));
    const std::string first = Player("couponplayer0001");
    const std::string args = R"({"code":")" + code + R"("})";
    const ServiceReply used = Call("coupon", args, first);
    ASSERT_TRUE(used.ok());
    EXPECT_FALSE(Text(used.body, "uuid").empty());
    const Value& line = used.body.Find("itemObject")->GetItems().at(0);
    EXPECT_EQ(Text(line, "itemCount"), "300");
    EXPECT_EQ(Text(*line.Find("item"), "ItemName"), "Dia");
    EXPECT_EQ(Text(*line.Find("item"), "ItemId"), "2");
    // A repeat by the same player gives 409 and takes none of the uses, as the next player can
    // still claim the second one.
    EXPECT_EQ(Call("coupon", args, first).status, 409);
    EXPECT_EQ(Call("coupon", R"({"code":"NO-SUCH-COUPON-CODE"})", first).status, 404);
    ASSERT_TRUE(Call("coupon", args, Player("couponplayer0002")).ok());
    // Two uses were allowed.
    EXPECT_EQ(Call("coupon", args, Player("couponplayer0003")).status, 410);
    ASSERT_TRUE(core_->CreateCoupon("IDLEHERO-2026-SHORTLIVED", {{"Gold", 1, 1}}, 10, 1));
    // This coupon has all ten uses left, so the 410 after two days comes from its life of one day.
    // Expiry and exhaustion share that status.
    now_ = now_ + platform::TimeSpan(2, 0, 0, 0);
    EXPECT_EQ(Call("coupon", R"({"code":"IDLEHERO-2026-SHORTLIVED"})", Player("couponplayer0004")).status, 410);
}

// Each failure the game's classifier tells apart, as this service produces it.
TEST_P(ServiceContract, EveryClassifiedFailureCanBeProduced) {
    struct Case {
        const char* name;
        // A function and not a finished reply, so that each case changes the shared state only
        // when the loop reaches it.
        std::function<ServiceReply()> make;
        int status;
        std::vector<std::string> words;  // in the message or the error code
    };
    // This session is taken before the loop, since the maintenance, not-found and 408 cases send
    // it along.
    const std::string blockedUser = Player("blockeduser00001", "Blocked");
    const Case cases[] = {
        {"device id", [&] { return Call("login", R"({"id":"x","credential":"y","device":"bad device!"})"); }, 400,
         {"device_unique_id"}},
        {"unknown id", [&] { return Call("login", R"({"id":"nobody-at-all","credential":"whatever-long-x"})"); }, 401,
         {"customId"}},
        {"wrong credential",
         [&] { return Call("login", R"({"id":"blockeduser00001","credential":"not-the-credential"})"); }, 401,
         {"customPassword"}},
        {"bad token", [&] { return Call("userInfo", "{}", "forged"); }, 401, {"accessToken"}},
        {"blocked user",
         [&] {
             // The block is lifted again before the reply is returned, because a blocked player's
             // session gets 401 and the later not-found case expects 404 with it.
             core_->BlockUser("Blocked", true);
             ServiceReply reply = Call("login", R"({"id":"blockeduser00001","credential":")" +
                                                    Credential("blockeduser00001") + R"("})");
             core_->BlockUser("Blocked", false);
             return reply;
         },
         403, {"blocked user"}},
        {"blocked device",
         [&] {
             // This block stays in place. It affects no later case, as no other request names
             // device-1.
             core_->BlockDevice("device-1", true);
             return Call("login", R"({"id":"blockeduser00001","credential":")" + Credential("blockeduser00001") +
                                      R"(","device":"device-1"})");
         },
         403, {"blocked device"}},
        {"maintenance",
         [&] {
             core_->SetServerStatus(SERVER_STATUS::MAINTENANCE);
             // The session itself is valid, so the 401 has to come from the maintenance; its
             // message tells it apart from a bad token with the same status.
             ServiceReply reply = Call("userInfo", "{}", blockedUser);
             core_->SetServerStatus(SERVER_STATUS::ONLINE);
             return reply;
         },
         401, {"maintenance"}},
        {"not found", [&] { return Call("coupon", R"({"code":"NO-SUCH-COUPON-CODE"})", blockedUser); }, 404, {}},
        {"offline",
         [&] {
             // A lost connection is reported as a reply with status 502 and not as an exception,
             // so callers handle it like the other failures.
             channel_->SetOffline(true);
             ServiceReply reply = Call("status");
             channel_->SetOffline(false);
             return reply;
         },
         502, {"HttpRequestException"}},
        {"scripted 503",
         [&] {
             // The failure is tied to the name of the call, here "time", and is returned by the
             // next such call in place of the service's answer.
             channel_->FailNext("time", ServiceReply::Fail(503, "ServiceUnavailable", "busy"));
             return Call("time");
         },
         503, {}},
        {"scripted 408",
         [&] {
             channel_->FailNext("transaction", ServiceReply::Fail(408, "RequestTimeout", "slow"));
             return Call("transaction", R"({"entries":[]})", blockedUser);
         },
         408, {}},
    };
    for (const Case& c : cases) {
        const ServiceReply reply = c.make();
        EXPECT_EQ(reply.status, c.status) << c.name;
        EXPECT_EQ(reply.StatusText(), std::to_string(c.status)) << c.name;
        for (const std::string& word : c.words) {
            // The message and the error code are joined, since the word may stand in either of
            // them.
            EXPECT_THAT(reply.message + " " + reply.errorCode, HasSubstr(word)) << c.name;
        }
    }
    // A scripted failure is spent once; the next call reaches the service again.
    EXPECT_TRUE(Call("time").ok());
}

TEST_P(ServiceContract, MaintenanceShowsInTheStatusAndStopsLogins) {
    core_->SetServerStatus(SERVER_STATUS::MAINTENANCE);
    EXPECT_EQ(Text(Call("status").body, "serverStatus"), "2");
    // The status and the time stay available during maintenance, so a client can still learn why
    // its login is refused.
    EXPECT_TRUE(Call("time").ok());
    EXPECT_THAT(Call("signup", R"({"id":"maintplayer00001","credential":"long-enough-credential"})").message,
                HasSubstr("maintenance"));
    // The service goes back online just long enough to create an account. The login below then has
    // a right id and credential, and maintenance is the only reason left to refuse it.
    core_->SetServerStatus(SERVER_STATUS::ONLINE);
    Player("maintplayer00002");
    core_->SetServerStatus(SERVER_STATUS::MAINTENANCE);
    EXPECT_THAT(Call("login", R"({"id":"maintplayer00002","credential":")" + Credential("maintplayer00002") + R"("})")
                    .message,
                HasSubstr("maintenance"));
}

TEST_P(ServiceContract, ABlockEndsTheSessionsItCovers) {
    const std::string token = Player("blockplayer00001", "Blockee");
    // Players are blocked by nickname, and the call returns false when nobody has that name.
    ASSERT_TRUE(core_->BlockUser("Blockee", true));
    // The token was issued before the block, so sessions already open have to be refused as well,
    // not only new logins.
    EXPECT_EQ(Call("userInfo", "{}", token).status, 401);
    EXPECT_FALSE(core_->BlockUser("nobody", true));
}

TEST_P(ServiceContract, ASlowReplyStillAnswers) {
    channel_->SetDelay(std::chrono::milliseconds(50));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(Call("time").ok());
    // Only a lower bound is checked, so a busy machine can't fail the test. steady_clock is not
    // affected by changes to the system time.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(50));
}

// Runs the whole contract once per parameter, so a difference between the two ways of reaching the
// service shows as a failure under just one suffix, such as /http.
INSTANTIATE_TEST_SUITE_P(Both, ServiceContract, ::testing::Values("embedded", "http"),
                         [](const auto& param) { return param.param; });

}  // namespace
}  // namespace servicetest
