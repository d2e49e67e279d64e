// The backend's answers turned into the lists and records the guild, ranking and mail screens read.
#include <gtest/gtest.h>

#include <string>

#include "SocialFixture.h"
#include "engine/Log.h"
#include "platform/json/Reader.h"
#include "services/ServerLists.h"

namespace {

using Managers::BackendRankingType;
using Managers::ServerLists;
using platform::json::Value;

// Hands JSON text shaped like the service's answers to ServerLists and ParsePost, then compares
// the resulting records field by field. ParsePost gives either a mail or an error and touches no
// list. The Update calls write into the one ServerLists::I() that the tests share, or, for mail,
// into the wallet. That is why the fixture clears the lists around each test, and why the mail
// tests call NewWallet before their first fetch.
Value Json(std::string_view text) {
    auto parsed = platform::json::Parse(text);
    EXPECT_TRUE(parsed) << text;
    return parsed ? *parsed : Value();
}

class ServerListsTest : public ::testing::Test {
protected:
    ServerListsTest() {
        // The lists outlive a test, so they are emptied here and again in the destructor. The
        // first protects this test from rows left by an earlier one, the second keeps its rows
        // from later suites in the process.
        lists.Clear();
        Managers::test::LoadItemTables();
    }
    ~ServerListsTest() override { lists.Clear(); }
    ServerLists& lists = ServerLists::I();
};

// The first count is the text "3" and the second the number 2, because both spellings must be
// read. The second item has only an id and a name, so the other item keys are optional.
constexpr const char* kItems =
    R"("items":[{"itemCount":"3","item":{"chartFileName":"Currency","ItemId":"0","ItemName":"Dia",)"
    R"("NameId":"11","Category":"Money","InitialValue":"0","Resource":"icon"}},)"
    R"({"itemCount":2,"item":{"ItemId":"1203","ItemName":"Necklace"}}])";
// The text ends in a comma, so another key has to follow wherever it is used.
constexpr const char* kDates =
    R"("expirationDate":"2024-03-08T00:00:00.000Z","reservationDate":"2024-03-01T00:00:00.000Z",)"
    R"("sentDate":"2024-03-01T09:30:00.000Z",)";

TEST_F(ServerListsTest, EachPostTypeReadsItsOwnKeys) {
    // The post carries the keys of every type at once. A field that comes out empty below was
    // therefore passed over because of the type, not because the answer lacked it.
    const std::string full = std::string(R"({"inDate":"p1","title":"Hello","content":"Hi all",)") + kDates +
                             R"("nickname":null,"author":"ops","rankType":"power",)" + kItems + "}";
    struct Case {
        const char* name;
        Data::PostType type;
        bool readsTexts;
    };
    for (const Case& c :
         {Case{"administrator", Data::PostType::Admin, true}, Case{"ranking", Data::PostType::Rank, true},
          Case{"user", Data::PostType::User, false}, Case{"coupon", Data::PostType::Coupon, false}}) {
        SCOPED_TRACE(c.name);
        const auto mail = Managers::ParsePost(Json(full), c.type);
        // A failed ASSERT leaves the whole test, so the cases after it in the loop do not run.
        ASSERT_TRUE(mail) << mail.error();
        EXPECT_EQ(mail->postType, c.type);
        EXPECT_EQ(mail->inDate, "p1");
        EXPECT_EQ(mail->title, "Hello");
        EXPECT_EQ(mail->content, c.readsTexts ? "Hi all" : "");
        EXPECT_EQ(mail->author, c.readsTexts ? "ops" : "");
        EXPECT_EQ(mail->rankType, c.readsTexts ? "power" : "") << "author and rank type stay apart";
        // The equality works both ways: where the texts are read the date must match 09:30 UTC,
        // and where they are not it must differ.
        EXPECT_EQ(mail->sentDate == platform::DateTime(2024, 3, 1, 9, 30, 0, 0, platform::DateTimeKind::Utc),
                  c.readsTexts);
        EXPECT_EQ(mail->nickname, "") << "a null nickname is no text";
        ASSERT_EQ(mail->items.size(), 2u);
        EXPECT_EQ(mail->items[0].nameId, "11");
        EXPECT_EQ(mail->items[0].resource, "icon");
        // A reward is type, count, id. The count "3" of Dia with ItemId "0" becomes (Dia, 3, 0),
        // and the count 2 of ItemId "1203" becomes (Necklace, 2, 1203).
        EXPECT_EQ(mail->rewards, (std::vector{Data::DbReward(Data::CurrencyType::Dia, 3, 0),
                                              Data::DbReward(Data::CurrencyType::Necklace, 2, 1203)}));
    }
}

TEST_F(ServerListsTest, APostThatCannotBeReadIsRefusedWithWhatWasWrong) {
    // Without braces and with a closing comma, so that each use can add its own last keys.
    const std::string good = std::string(R"("inDate":"p1","title":"t","content":"c",)") + kDates + R"("nickname":"n",)";
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"no key", R"({"title":"t","items":[]})"},
        {"no items", R"({"inDate":"p1","title":"t"})"},
        {"an unknown currency",
         R"({"inDate":"p1","title":"t","items":[{"itemCount":1,"item":{"ItemId":"0","ItemName":"Nope"}}]})"},
        {"an id that is no number",
         R"({"inDate":"p1","title":"t","items":[{"itemCount":1,"item":{"ItemId":"x","ItemName":"Dia"}}]})"},
        {"a count that is no number",
         R"({"inDate":"p1","title":"t","items":[{"itemCount":"many","item":{"ItemId":"0","ItemName":"Dia"}}]})"},
        {"a date of another form", "{" + good + R"("sentDate":"2024-03-01","items":[]})"},
    };
    for (const auto& [name, text] : cases) {
        EXPECT_FALSE(Managers::ParsePost(Json(text), Data::PostType::Admin)) << name;
    }
    // The same text with no second sentDate is read, which ties the refusal of the last case to
    // that date. It also shows that a post with an empty item list is a good one.
    EXPECT_TRUE(Managers::ParsePost(Json("{" + good + R"("items":[]})"), Data::PostType::Admin));
}

// The service's item sheet can name items this version of the game has no row for: such a line
// could be neither drawn nor granted, so it is left out and the rest of the post kept.
TEST_F(ServerListsTest, ALineNamingAnItemWithoutARowIsLeftOutAndReportedOnce) {
    // The posts land in this wallet's Mail, so it has to exist before the first fetch.
    Data::DbUserCurrency& wallet = Managers::test::NewWallet();
    // Only necklace 1203 has a row and the costume table is empty. Of the four lines, Necklace
    // 9999 and Costume 77 must go, while Dia, which needs no item row, and Necklace 1203 stay.
    const std::string post = std::string(R"({"postList":[{"inDate":"p1","title":"t","content":"c",)") + kDates +
                             R"("nickname":null,"items":[)"
                             R"({"itemCount":3,"item":{"ItemId":"0","ItemName":"Dia"}},)"
                             R"({"itemCount":1,"item":{"ItemId":"9999","ItemName":"Necklace"}},)"
                             R"({"itemCount":2,"item":{"ItemId":"1203","ItemName":"Necklace"}},)"
                             R"({"itemCount":1,"item":{"ItemId":"77","ItemName":"Costume"}}]}]})";
    // Opened ahead of both fetches, so that the counts below cover the two together.
    engine::LogCapture log;
    // Every login fetches the posts still on the server again.
    lists.UpdateMailList(Json(post), Data::PostType::Admin);
    lists.UpdateMailList(Json(post), Data::PostType::Admin);
    ASSERT_EQ(wallet.Mail.Count(), 1u);
    const Data::DbUserMail& mail = *wallet.Mail.Value().front()->Value();
    EXPECT_EQ(mail.Rewards(), (std::vector{Data::DbReward(Data::CurrencyType::Dia, 3, 0),
                                           Data::DbReward(Data::CurrencyType::Necklace, 2, 1203)}));
    // Items and rewards are matched by position. Had the line for 9999 been dropped from the
    // rewards alone, items[1] would be 9999 beside the reward for 1203.
    ASSERT_EQ(mail.MailInfo->items.size(), 2u) << "the lines and their rewards stay in step";
    EXPECT_EQ(mail.MailInfo->items[1].itemID, "1203");
    // One warning after two fetches: the second must not report the same type and id again.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Necklace:9999"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Costume:77"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "post"), 0);
}

// Every login asks for the posts still on the server: those the box holds are not added again,
// and an unreadable one is left out without stopping the others.
TEST_F(ServerListsTest, AFetchAddsOnlyNewReadablePosts) {
    Data::DbUserCurrency& wallet = Managers::test::NewWallet();
    // The posts differ in their inDate alone, which is the key that decides whether the box
    // already holds one.
    const auto post = [](const char* key) {
        return std::string(R"({"inDate":")") + key + R"(","title":"t","content":"c",)" + kDates +
               R"("nickname":null,"items":[]})";
    };
    engine::LogCapture log;
    // The middle entry has a key but no title, so it fails between two good posts.
    lists.UpdateMailList(Json(R"({"postList":[)" + post("a") + R"(,{"inDate":"bad"},)" + post("b") + "]}"),
                         Data::PostType::Admin);
    ASSERT_EQ(wallet.Mail.Count(), 2u);
    // The box now holds a and b. Of b, c and a only c is new, and it goes to the end whatever the
    // order of the answer.
    lists.UpdateMailList(Json(R"({"postList":[)" + post("b") + "," + post("c") + "," + post("a") + "]}"),
                         Data::PostType::Admin);
    ASSERT_EQ(wallet.Mail.Count(), 3u);
    std::vector<std::string> keys;
    std::vector<int> ids;
    for (const auto& field : wallet.Mail.Value()) {
        keys.push_back(field->Value()->PostKey());
        ids.push_back(field->Value()->Id);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"a", "b", "c"}));
    // The ids run on without a gap: the unreadable post took none, and the posts fetched again
    // kept theirs.
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3}));
    // The logged text names the key that was missing.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "post: \"title\""), 1);
}

TEST_F(ServerListsTest, RankAnswersFillTheOwnRowAndReplaceThePage) {
    // The first row gives its score as text and has extraData; the second gives a number and has
    // none.
    const Value page = Json(
        R"({"rows":[{"gamerInDate":"g1","nickname":"A","score":"900","index":"0","rank":"1","extraData":"3|1|2|KR"},)"
        R"({"gamerInDate":"g2","nickname":"B","score":800,"index":"1","rank":"2"}],"totalCount":2})");
    lists.UpdateRank(BackendRankingType::Stage, page);
    ASSERT_EQ(lists.userStageRankList.size(), 2u);
    // Scores are kept as text, so the number 800 reads back as "800".
    EXPECT_EQ(lists.userStageRankList[1].score, "800");
    EXPECT_EQ(lists.userStageRankList[1].extraName, "extraData");
    EXPECT_EQ(lists.userStageRankList[1].extraData, "") << "no extraData: empty";
    // The total stands once beside the rows in the answer, yet it is read from the row, also as
    // text.
    EXPECT_EQ(lists.userStageRankList[0].totalCount, "2");

    // The own row ends as the last entry gave it, keeping an extraData the entry lacks.
    lists.UpdateMyRank(BackendRankingType::Power, page);
    EXPECT_EQ(lists.myPowerRank.nickname, "B");
    EXPECT_EQ(lists.myPowerRank.extraData, "3|1|2|KR");

    // An empty answer keeps the own row and empties the page; any other type is the training board.
    const Value empty = Json(R"({"rows":[],"totalCount":0})");
    // UpdateRank filled only the page of the stage board, so its own row still has the defaults,
    // and these are what must survive.
    lists.UpdateMyRank(BackendRankingType::Stage, empty);
    EXPECT_EQ(lists.myStageRank.rank, "9999");
    EXPECT_EQ(lists.myStageRank.score, "0");
    lists.UpdateRank(BackendRankingType::Stage, empty);
    EXPECT_TRUE(lists.userStageRankList.empty());
    lists.UpdateMyRank(static_cast<BackendRankingType>(7), page);
    EXPECT_EQ(lists.myTrainningRank.nickname, "B");
}

TEST_F(ServerListsTest, GuildAndMemberAnswersAreReadKeyByKey) {
    // The first guild is complete, the second has nothing but a key, and the third lacks
    // flagColor. The second is left out, so index 1 below is the guild g2.
    lists.UpdateGuildList(
        Json(R"([{"memberCount":"3","masterNickname":"A","inDate":"g1","guildName":"Knights","goodsCount":"10",)"
             R"("_immediateRegistration":"true","masterInDate":"m1","flagColor":"4","viceMasterList":)"
             R"([{"inDate":"v1","nickname":"V"}],"description":"d"},{"inDate":"broken"},)"
             R"({"memberCount":"1","masterNickname":"B","inDate":"g2","guildName":"Tiny","goodsCount":"1",)"
             R"("_immediateRegistration":"True","masterInDate":"m2","viceMasterList":[],"description":""}])"));
    ASSERT_EQ(lists.guildList.size(), 2u);
    EXPECT_FALSE(lists.guildList[0]._immediateRegistration) << "only \"True\" is true";
    EXPECT_TRUE(lists.guildList[1]._immediateRegistration);
    EXPECT_EQ(lists.guildList[0].flagColor, 4);
    EXPECT_EQ(lists.guildList[1].flagColor, 0) << "an absent flag stays 0";
    // The array of vice masters becomes a map from inDate to nickname.
    EXPECT_EQ(lists.guildList[0].viceMasterList.at("v1"), "V");

    lists.UpdateGuildMemberList(
        Json(R"([{"nickname":"A","inDate":"i","gamerInDate":"g","position":"master","lastLogin":"t",)"
             R"("totalGoods1Amount":5,"guild_totalGoodsX":"7","goods":9}])"));
    ASSERT_EQ(lists.myGuildMemberList.size(), 1u);
    // Keys with totalGoods in their name are gathered under their full name, whatever stands
    // before or after it, from a number or from text. The plain "goods" stays out.
    EXPECT_EQ(lists.myGuildMemberList[0].totalGoodsAmount,
              (std::map<std::string, std::int32_t>{{"guild_totalGoodsX", 7}, {"totalGoods1Amount", 5}}));
}

}  // namespace
