// Two players on one service, and outside text that tries to reach its SQL.

#include <gmock/gmock.h>

#include "ServiceFixture.h"

namespace servicetest {
namespace {

// Puts two accounts on one service and checks that each sees what is shared while neither can
// change or collect what belongs to the other; then it sends SQL-looking text through nicknames,
// guilds and coupon codes. Requests go through the fixture's Call with the token of the acting
// player, and the checks read the status and body of the reply. Refusals are followed by a read as
// the owner where a silent change would otherwise go unnoticed. The suite runs once as "embedded"
// and once as "http".
class ServiceTwoPlayers : public ServiceFixture {
protected:
    // Two calls are needed: the insert stores the row and answers with its inDate, and
    // leaderboardUpdate names that row to put the score on the board. The inDate is returned so
    // that a test can aim at the row from another account.
    std::string RankingRow(const std::string& token, int power) {
        const std::string row = R"({"maxPower":)" + std::to_string(power) + R"(,"maxStage":1,"maxTrain":1,"extraData":"1|0|0|KR"})";
        const ServiceReply inserted = Call("insert", R"({"table":"RankingInfo","row":)" + row + "}", token);
        EXPECT_TRUE(inserted.ok());
        const std::string inDate = Text(inserted.body, "inDate");
        EXPECT_TRUE(Call("leaderboardUpdate",
                         R"({"board":"power","table":"RankingInfo","inDate":")" + inDate + R"(","row":)" + row + "}", token)
                        .ok());
        return inDate;
    }
    // Names keep the order of the reply, which the ElementsAre checks depend on.
    std::vector<std::string> Names(const ServiceReply& reply, std::string_view list = "rows") {
        std::vector<std::string> names;
        for (const Value& row : reply.body.Find(list)->GetItems()) names.push_back(Text(row, "nickname"));
        return names;
    }
};

TEST_P(ServiceTwoPlayers, EachSeesTheOtherAndNeitherActsForTheOther) {
    const std::string first = Player("twoplayerfirst01", "First");
    const std::string second = Player("twoplayersecond1", "Second");
    const std::string firstRow = RankingRow(first, 300);
    // 200 against 300 settles the expected order by score.
    RankingRow(second, 200);
    for (const std::string& token : {first, second}) {
        EXPECT_THAT(Names(Call("rankPage", R"({"board":"power","limit":20,"offset":0})", token)),
                    ::testing::ElementsAre("First", "Second"));
    }
    // The second cannot push a score into the first's row.
    EXPECT_EQ(Call("leaderboardUpdate", R"({"board":"power","table":"RankingInfo","inDate":")" + firstRow +
                                            R"(","row":{"maxPower":999999}})",
                   second)
                  .status,
              403);
    // A 403 alone would not show that nothing was stored, so the top score is read back: it must
    // be 300 and not 999999.
    EXPECT_EQ(Text(Call("rankPage", R"({"board":"power","limit":1,"offset":0})", second).body.Find("rows")->GetItems()[0],
                   "score"),
              "300");

    ASSERT_TRUE(Call("createGuild",
                     R"({"name":"Firsts","goodsCount":10,"metadata":{"description":"d","flagColor":1,"flagSymbol":1,"level":"1"}})",
                     first)
                    .ok());
    const std::string guild = Text(*Call("myGuild", "{}", first).body.Find("guild"), "inDate");
    // Applying is enough to join here: the member list read next already names Second, with no
    // approval in between.
    ASSERT_TRUE(Call("applyGuild", R"({"guild":")" + guild + R"("})", second).ok());
    for (const std::string& token : {first, second}) {
        EXPECT_THAT(Names(Call("guildMembers", R"({"guild":")" + guild + R"(","limit":30})", token)),
                    ::testing::ElementsAre("First", "Second"));
    }
    EXPECT_EQ(Call("guildMetadata", R"({"metadata":{"flagColor":9,"flagSymbol":9,"level":9}})", second).status, 403);
    // The refused request sent 9; the 1 from the guild's creation must still be there.
    EXPECT_EQ(Text(*Call("myGuild", "{}", first).body.Find("guild"), "flagColor"), "1");

    // Tables: only the display row is readable across players; every write acts for the caller.
    ASSERT_TRUE(Call("insert", R"({"table":"Currency","row":{"currency":"{\"Dia\":\"5\"}"}})", first).ok());
    ASSERT_TRUE(Call("insert", R"({"table":"RankingPlayerDisplayInfo","row":{"display":"{}"}})", first).ok());
    const std::string firstKey = PlayerInDate(first);
    EXPECT_TRUE(Call("getOtherData", R"({"owner":")" + firstKey + R"(","table":"RankingPlayerDisplayInfo"})", second).ok());
    // The refusal does not depend on a row being there: the first player has Currency and
    // RankingInfo rows, while this test stores no Info row.
    for (const char* table : {"Currency", "Info", "RankingInfo"}) {
        EXPECT_EQ(Call("getOtherData", R"({"owner":")" + firstKey + R"(","table":")" + table + R"("})", second).status,
                  403)
            << table;
    }
    // The request names no owner, so it looks for the second player's own Currency row and finds
    // none. The first player's row, read next, must be unchanged.
    EXPECT_EQ(Call("update", R"({"table":"Currency","row":{"currency":"{}"}})", second).status, 404);
    EXPECT_EQ(Text(Call("getMyData", R"({"table":"Currency"})", first).body.Find("rows")->GetItems()[0], "currency"),
              "{\"Dia\":\"5\"}");

    // Mail addressed to the first is not the second's to list or receive.
    ASSERT_TRUE(core_->PostMail("For First", "only", {{"Dia", 10, 2}}, "First", 7));
    const std::string post =
        Text(Call("postList", R"({"limit":10})", first).body.Find("postList")->GetItems().at(0), "inDate");
    EXPECT_EQ(Call("postList", R"({"limit":10})", second).body.Find("postList")->GetItems().size(), 0u);
    // Another player's mail answers as not found. These attempts come before the first player's
    // own receive, whose success then shows that they did not use the mail up.
    EXPECT_EQ(Call("receivePost", R"({"inDate":")" + post + R"("})", second).status, 404);
    EXPECT_EQ(Call("receiveAllPosts", "{}", second).status, 404);
    EXPECT_TRUE(Call("receivePost", R"({"inDate":")" + post + R"("})", first).ok());

    // A single-use coupon the first used is gone for the second.
    ASSERT_TRUE(core_->CreateCoupon("SINGLE-USE-COUPON-01", {{"Dia", 1, 2}}, 1, 30));
    EXPECT_TRUE(Call("coupon", R"({"code":"SINGLE-USE-COUPON-01"})", first).ok());
    // After the single use both conditions hold for the first player, used up and already used by
    // them. The service must report the second as 409, while the other player gets 410.
    EXPECT_EQ(Call("coupon", R"({"code":"SINGLE-USE-COUPON-01"})", second).status, 410);
    EXPECT_EQ(Call("coupon", R"({"code":"SINGLE-USE-COUPON-01"})", first).status, 409);
}

// Quotes, semicolons and comment marks are stored as they are and find nothing they should not.
TEST_P(ServiceTwoPlayers, SqlMetacharactersAreStoredLiterally) {
    const std::string payloads[] = {"Robert'); DROP TABLE accounts;--", "a\" OR \"1\"=\"1", "x' OR '1'='1",
                                    "%_\\;--/*"};
    int n = 0;
    for (const std::string& payload : payloads) {
        const std::string token = Player("metaplayer" + std::to_string(1000000 + n++));
        // The request is built as a value tree because the quotes and backslash in the payloads
        // would break JSON spliced together as text.
        Value nickname = Value::EmptyObject();
        // Nicknames are cut to 20 characters, so the first payload becomes "Robert'); DROP TABLE";
        // the expected value below is cut the same way.
        nickname.Add("nickname", Value::String(payload.substr(0, 20)));
        ASSERT_TRUE(Call("nickname", nickname, token).ok()) << payload;
        EXPECT_EQ(Text(*Call("userInfo", "{}", token).body.Find("row"), "nickname"), payload.substr(0, 20));

        Value metadata = Value::EmptyObject();
        metadata.Add("description", Value::String(payload));
        metadata.Add("flagColor", Value::Number("1"));
        metadata.Add("flagSymbol", Value::Number("1"));
        metadata.Add("level", Value::String("1"));
        Value guild = Value::EmptyObject();
        guild.Add("name", Value::String(payload));
        guild.Add("goodsCount", Value::Number("10"));
        guild.Add("metadata", metadata);
        ASSERT_TRUE(Call("createGuild", guild, token).ok()) << payload;
        // Copied out of the reply, which is a temporary that ends with this statement.
        const Value mine = *Call("myGuild", "{}", token).body.Find("guild");
        EXPECT_EQ(Text(mine, "guildName"), payload);
        EXPECT_EQ(Text(mine, "description"), payload);

        Value coupon = Value::EmptyObject();
        coupon.Add("code", Value::String(payload));
        // Asked before this coupon exists, while those of earlier payloads do: a quote or wildcard
        // that took effect in the lookup could match one of them instead of giving 404.
        EXPECT_EQ(Call("coupon", coupon, token).status, 404) << payload;
        ASSERT_TRUE(core_->CreateCoupon(payload, {{"Gold", 1, 1}}, 10, 1));
        EXPECT_TRUE(Call("coupon", coupon, token).ok()) << payload;
    }
    // Every account and guild is still there, one each.
    EXPECT_EQ(Call("guildList", R"({"limit":100})", Player("metaplayerlast01")).body.Find("rows")->GetItems().size(),
              std::size(payloads));
}

// The generator returns the parameter itself as the test name suffix, so a new value must be made
// of characters gtest accepts in names.
INSTANTIATE_TEST_SUITE_P(Both, ServiceTwoPlayers, ::testing::Values("embedded", "http"),
                         [](const auto& param) { return param.param; });

}  // namespace
}  // namespace servicetest
