// The snapshot: saving from the live tables, loading from local records or server rows, and the
// rules of the conversions back into live tables.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "SnapshotTestSupport.h"
#include "engine/Log.h"
#include "platform/bigint/BigInteger.h"
#include "platform/json/Reader.h"
#include "platform/json/Writer.h"
#include "userdata/UserInfo.h"

namespace {

using namespace Data;
using platform::BigInteger;
using platform::DateTime;
using platform::json::Value;
using UserDataTest::Utc;

// The 09:30 matters in the season test: midnight of 10 June comes less than seven full days after
// it, yet seven calendar dates on.
const DateTime kCreated = Utc(2024, 6, 3, 9, 30);
// Thirty digits, beyond a 64-bit integer and beyond what a double holds exactly, so gold that
// passed through either on its way to text and back would not compare equal.
const BigInteger kRichGold = BigInteger::Parse("123456789012345678901234567890");

// The six local record texts, in the order the local save writes them.
std::array<std::string, 6> LocalTexts() {
    // The getters do more than format the snapshot: values of the live tables are copied into
    // saved first, which is how progress made after WhenCreated reaches the text. Braces evaluate
    // left to right, and LoadLocal relies on the same index for the same part.
    UserInfo& s = UserInfo::saved;
    return {s.GetEquipments(), s.GetRecords(), s.GetRelic(), s.GetCurrency(), s.GetInfo(), s.GetAbility()};
}

// Fills the snapshot and stops there; the live tables change when the test calls SetLiveTables.
// WhenLoad comes first so that no part of the previous snapshot shows through.
void LoadLocal(const std::array<std::string, 6>& texts) {
    UserInfo::WhenLoad();
    UserInfo& s = UserInfo::saved;
    // The list is built before the loop begins, so the six parses have all run by the time the
    // first error is looked at.
    for (const auto& error : {s.LocalParse<Equipment>(texts[0]), s.LocalParse<Record>(texts[1]),
                              s.LocalParse<Relic>(texts[2]), s.LocalParse<CurrencyInfo>(texts[3]),
                              s.LocalParse<Info>(texts[4]), s.LocalParse<Ability>(texts[5])}) {
        // A fatal assertion needs a void function and leaves just this helper: the calling test
        // runs on after it.
        ASSERT_FALSE(error) << error->part << ": " << error->message;
    }
}

// A server row as the service hands it back: the columns written, through JSON text.
Value Served(const Value& columns) { return *platform::json::Parse(platform::json::Serialize(columns)); }

// Columns keep the order of the braces. A column left out is absent from the row, which the info
// parser accepts, while a sub-record column present as null is refused.
Value Row(std::initializer_list<std::pair<const char*, Value>> columns) {
    Value row = Value::EmptyObject();
    for (const auto& [name, value] : columns) row.Add(name, value);
    return row;
}

// UserInfo::saved is static and outlives a test, so each test calls WhenCreated or WhenLoad before
// it relies on the snapshot.
class UserInfoTest : public SnapshotTest::SnapshotFixture {
protected:
    // A new player who played a little.
    static void PlaySomething() {
        // Growth is not set here, yet the save is expected to show gr 1 for weapon 2 and gr 0 for
        // the untouched weapon 1: gaining the first copies raises it.
        DbUserWeapon::Get(2)->Count.SetValue(4);
        // The three quests get different counts so that rows mixed up on the way would be noticed.
        DbUserQuest::Get(1)->Count.SetValue(6);
        DbUserQuest::Get(2)->Count.SetValue(7);
        DbUserQuest::Get(3)->Count.SetValue(8);
        // Ten times the gold below, so the two big numbers cannot stand in for each other.
        DbUserLevel::Get(0)->Exp.SetValue(kRichGold * 10);
        DbUserEventAttend::Get(0)->CurrentId.SetValue(5);
        DbUserEventAttend::Get(0)->LastRewardedDate = Utc(2024, 6, 2, 8);
        DbUserCurrency::Wallet().Money.at(CurrencyType::Gold).SetValue(kRichGold);
        // 10^3000 has 3001 digits, far past the range of a double, so the count has to travel
        // digit for digit.
        DbUserRelic::Get(2)->Count.SetValue(BigInteger::Pow(10, 3000));
    }
};

TEST_F(UserInfoTest, ANewPlayerSavedLoadedAndSavedAgainWritesTheSameText) {
    UserInfo::WhenCreated(kCreated);
    PlaySomething();
    const auto first = LocalTexts();
    // Pins the key names and their order as literal text. Comparing two saves could not catch a
    // renamed key, since both would change together. Weapon 1 is written too, although its values
    // are all zero.
    EXPECT_EQ(first[0].find(R"("weapons":[{"id":1,"cnt":0,"aw":0,"gr":0},{"id":2,"cnt":4,"aw":0,"gr":1}])") !=
                  std::string::npos,
              true)
        << first[0];

    NewPlayerTables();  // what a fresh process holds before the load
    LoadLocal(first);
    // A day difference of 0 and no new week keep the quest counts as saved; other arguments would
    // zero quest 1 or 2 and the last comparison would fail.
    ASSERT_FALSE(UserInfo::saved.SetLiveTables(0, false));
    EXPECT_EQ(DbUserCurrency::Wallet().Money.at(CurrencyType::Gold).Value(), kRichGold);
    EXPECT_EQ(DbUserRelic::Get(2)->Count.Value(), BigInteger::Pow(10, 3000));
    EXPECT_EQ(DbUserWeapon::Get(2)->Growth.Value(), 1);
    EXPECT_EQ(DbUserEventAttend::Get(0)->LastRewardedDate, Utc(2024, 6, 2, 8));
    EXPECT_EQ(LocalTexts(), first);
}

TEST_F(UserInfoTest, ANewPlayerStartsEveryResetNowAndTheUnlimitedGroundNever) {
    UserInfo::WhenCreated(kCreated);
    const Info& info = *UserInfo::saved.info;
    for (const DateTime date : {info.createdDate, info.questResetDate, info.currencyResetDate, info.levelResetDate,
                                info.wisdomResetDate}) {
        EXPECT_EQ(date, kCreated);
    }
    EXPECT_EQ(info.unlimitedResetDate, DateTime());
    EXPECT_EQ(info.level->level, 1);
    EXPECT_EQ(UserInfo::saved.equipment->wisdom, Wisdom::Empty());
    // Creation does not copy the wallet: money enters the snapshot when it is saved.
    EXPECT_EQ(UserInfo::saved.currency->currency->money->size(), 0u);

    // The rows measure their resets from the snapshot's dates.
    EXPECT_EQ(SnapshotDates().Call(&ISnapshotDates::LevelResetDate), kCreated);
    // The setter writes through to the snapshot and moves this one date; the wisdom date below is
    // still the creation date.
    SnapshotDates().Call(&ISnapshotDates::SetCurrencyResetDate, Utc(2024, 6, 4));
    EXPECT_EQ(UserInfo::saved.info->currencyResetDate, Utc(2024, 6, 4));
    EXPECT_EQ(SnapshotDates().Call(&ISnapshotDates::WisdomResetDate), kCreated);
}

TEST_F(UserInfoTest, PassSeasonsCountFromTheCreationDateOfTheSnapshot) {
    // The table is loaded before the product is fetched, because the pointer must refer to the row
    // of this load.
    DbPassShop weekly;
    weekly.Id = 1;
    weekly.PassType = CurrencyType::StagePass1;
    weekly.Condition = PassCondition::CheckDate;
    weekly.ResetDay = 7;
    UserDataTest::LoadTable(std::vector{weekly});
    const DbPassShop& product = *DbPassShop::Get(1);

    UserInfo::WhenCreated(kCreated);
    // 9 June is 6 days after 3 June: 6 / 7 = 0, season 1. 10 June is 7 days after: 7 / 7 = 1,
    // season 2. The time of day does not count, as just 6 days and 14:30 hours have passed by
    // then.
    EXPECT_EQ(product.GetCurrentSeason(Utc(2024, 6, 9, 23)), 1);
    EXPECT_EQ(product.GetCurrentSeason(Utc(2024, 6, 10)), 2);

    // A returning player's seasons follow the creation date read back, not the one of this run.
    Info older = *UserInfo::saved.info;
    older.createdDate = Utc(2024, 5, 1);
    UserInfo::WhenLoad();
    ASSERT_FALSE(UserInfo::saved.LocalParse<Info>(WriteSaveText(older)));
    // From 1 May to 10 June is 40 days: 40 / 7 = 5, season 6. The product is the same row as
    // before, so the date must be looked up in the snapshot at the call.
    EXPECT_EQ(product.GetCurrentSeason(Utc(2024, 6, 10)), 6);
}

TEST_F(UserInfoTest, AServerOnlyLoadRestoresEveryTableButTheUnlimitedGroundDate) {
    UserInfo::WhenCreated(kCreated);
    PlaySomething();
    // A real date, so that its loss is visible: GetInfoParam has no column for it, and the server
    // load leaves the zero date.
    UserInfo::saved.info->unlimitedResetDate = Utc(2024, 6, 3);
    UserInfo& s = UserInfo::saved;
    // Equipment and records are spread over several columns, while relic, currency and ability are
    // one column each, holding the same text as the local save.
    const Value equipments = Served(s.GetEquipmentsToParam());
    const Value records = Served(s.GetRecordsToParam());
    const Value relic = Served(Row({{"relic", Value::String(s.GetRelic())}}));
    const Value currency = Served(Row({{"currency", Value::String(s.GetCurrency())}}));
    const Value infoRow = Served(s.GetInfoParam());
    const Value ability = Served(Row({{"ability", Value::String(s.GetAbility())}}));
    // Taken before the tables are renewed, because the getters read the live tables.
    const auto texts = LocalTexts();

    NewPlayerTables();
    UserInfo::WhenLoad();
    // Info needs a parser of its own, since its columns mix a number, plain strings, JSON text
    // inside strings and a nested object.
    for (const auto& error : {s.UserInfoParse<Equipment>(equipments), s.UserInfoParse<Record>(records),
                              s.UserInfoParse<Relic>(relic), s.UserInfoParse<CurrencyInfo>(currency),
                              s.UserNestedInfoParse(infoRow), s.UserInfoParse<Ability>(ability)}) {
        ASSERT_FALSE(error) << error->part << ": " << error->message;
    }
    ASSERT_FALSE(s.SetLiveTables(0, false));
    EXPECT_EQ(s.info->unlimitedResetDate, DateTime());
    EXPECT_EQ(DbUserEventAttend::Get(0)->CurrentId.Value(), 5);
    EXPECT_EQ(DbUserEventAttend::Get(0)->LastRewardedDate, Utc(2024, 6, 2, 8));
    EXPECT_EQ(DbUserLevel::Get(0)->Exp.Value(), kRichGold * 10);

    // Everything else saves again as it was.
    s.info->unlimitedResetDate = Utc(2024, 6, 3);
    // With the one lost date put back, the texts must match in full, which shows that the server
    // route dropped nothing else.
    EXPECT_EQ(LocalTexts(), texts);
}

TEST_F(UserInfoTest, ServerColumnsComeInTheirTablesOrder) {
    UserInfo::WhenCreated(kCreated);
    // Collects the keys in document order; comparing vectors makes the order count as well as the
    // presence.
    const auto names = [](const Value& columns) {
        std::vector<std::string> keys;
        for (const auto& member : columns.GetMembers()) keys.push_back(member.key);
        return keys;
    };
    UserInfo& s = UserInfo::saved;
    EXPECT_EQ(names(s.GetEquipmentsToParam()),
              (std::vector<std::string>{"wisdom", "weapons", "accessories", "skills", "pets", "necklaces"}));
    EXPECT_EQ(names(s.GetRecordsToParam()), (std::vector<std::string>{"quests", "titles", "collections"}));
    const Value info = s.GetInfoParam();
    // unlimitedResetDate is not among these columns, which is why a load from the server alone
    // cannot restore it.
    EXPECT_EQ(names(info), (std::vector<std::string>{"version", "playTime", "level", "mainQuest", "levelPoint", "stat",
                                                     "seasonPass", "attend", "eventAttend", "equip", "createdDate",
                                                     "questResetDate", "currencyResetDate", "levelResetDate",
                                                     "wisdomResetDate"}));
    EXPECT_EQ(platform::json::Serialize(*info.Find("version")), "1");
    // The first ten characters are exactly the opening brace, the key and the 1. Level travels as
    // JSON text inside a string, equip as a real object, so a null takes a different form in each.
    EXPECT_EQ(info.Find("level")->GetString().substr(0, 10), R"({"level":1)");
    EXPECT_TRUE(info.Find("equip")->IsObject());
    EXPECT_EQ(info.Find("createdDate")->GetString(), "2024-06-03T09:30:00Z");
    EXPECT_EQ(info.Find("playTime")->GetString(), "00:00:00");
}

TEST_F(UserInfoTest, SavingAppendsNewRowsOnceAndKeepsRecordsOfRowsThatAreGone) {
    UserInfo::WhenLoad();
    UserInfo& s = UserInfo::saved;
    // The values are id, cnt, aw and gr. Weapon 77 is in the snapshot but has no design row, and
    // weapon 1 the other way round, so the save has to deal with both.
    s.equipment->weapons = std::vector<Weapon>{{2, 9, 1, 3}, {77, 1, 0, 1}};
    s.record->quests = std::vector<Quest>{{99, 4, true}};
    ASSERT_FALSE(s.SetLiveTables(0, false));

    // The first save appends a record for weapon 1; the second must find that record instead of
    // appending another. Existing records keep their places and the new one goes to the end.
    s.GetEquipments();
    const std::string twice = s.GetEquipments();
    EXPECT_EQ(s.equipment->weapons, (std::vector<Weapon>{{2, 9, 1, 3}, {77, 1, 0, 1}, {1, 0, 0, 0}})) << twice;
    // Quest 99 left the quest table: it gets no row but keeps its record.
    EXPECT_EQ(DbUserQuest::Get(99), nullptr);
    s.GetRecords();
    EXPECT_EQ(s.record->quests->front(), (Quest{99, 4, true}));
    // The kept record of quest 99 and one for each of the quests 1 to 3 make four.
    EXPECT_EQ(s.record->quests->size(), 4u);
}

TEST_F(UserInfoTest, SavedItemsWhoseDesignIsGoneGetNoRowButKeepTheirRecords) {
    UserInfo::WhenLoad();
    UserInfo& s = UserInfo::saved;
    // The five equipment lists share this record type, so one value serves them all, here and in
    // the comparison at the end.
    const ItemRecord gone{77, 5, 1, 2};
    s.equipment->weapons = std::vector<Weapon>{gone, {2, 9, 0, 1}};
    s.equipment->accessories = std::vector<Accessory>{gone};
    s.equipment->skills = std::vector<Skill>{gone};
    s.equipment->pets = std::vector<Pet>{gone};
    s.equipment->necklaces = std::vector<Necklace>{gone};
    s.relic = std::vector<Relic>{{77, 5, 3}};
    engine::LogCapture log;
    ASSERT_FALSE(s.SetLiveTables(0, false));

    // One row 77 in each of the five equipment lists and one among the relics: 5 + 1 = 6. Leaving
    // a row out is a warning, and the load as a whole still succeeds.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Saved row 77 left out"), 6);
    EXPECT_EQ(DbUserWeapon::Get(77), nullptr);
    EXPECT_EQ(DbUserAccessory::Get(77), nullptr);
    EXPECT_EQ(DbUserSkill::Get(77), nullptr);
    EXPECT_EQ(DbUserPet::Get(77), nullptr);
    EXPECT_EQ(DbUserNecklace::Get(77), nullptr);
    EXPECT_EQ(DbUserRelic::Get(77), nullptr);
    // Every row left has its design row, so the checks over the whole table can run.
    DbUserWeapon::ForEach([](const DbUserWeapon& row) {
        EXPECT_FALSE(row.CanMerge(1)) << row.Id();
        EXPECT_EQ(row.NextHave(false), nullptr) << row.Id();
    });
    EXPECT_EQ(DbUserWeapon::Get(2)->Count.Value(), 9);

    // The records stay where they were and are saved again unchanged.
    s.GetEquipments();
    s.GetRelic();
    const Equipment& saved = *s.equipment;
    for (const auto* list : {&saved.weapons, &saved.accessories, &saved.skills, &saved.pets, &saved.necklaces}) {
        EXPECT_EQ(list->value().front(), gone);
    }
    EXPECT_EQ(s.relic->front(), (Relic{77, 5, 3}));
}

TEST_F(UserInfoTest, ADayOrAWeekPassedStartsTheQuestsOfThatCycleOver) {
    // The expected counts stand in the order of the quest ids, so quest id is at index id - 1.
    struct Case {
        int dayDiff;
        bool isNewWeek;
        std::array<int, 3> counts;  // daily, weekly, repeat
    };
    // The two arguments act independently: a day difference zeroes quest 1, a new week zeroes
    // quest 2 even when the difference is 0, and quest 3 keeps its count throughout. A gap of 3
    // days resets just as one day does.
    for (const Case& c : {Case{0, false, {6, 7, 8}}, Case{1, false, {0, 7, 8}}, Case{0, true, {6, 0, 8}},
                          Case{3, true, {0, 0, 8}}}) {
        UserInfo::WhenLoad();
        // The rewarded flag starts true on all three, so that clearing it can be seen.
        UserInfo::saved.record->quests = std::vector<Quest>{{1, 6, true}, {2, 7, true}, {3, 8, true}};
        ASSERT_FALSE(UserInfo::saved.SetLiveTables(c.dayDiff, c.isNewWeek));
        for (int id : {1, 2, 3}) {
            const int count = c.counts[static_cast<std::size_t>(id - 1)];
            EXPECT_EQ(DbUserQuest::Get(id)->Count.Value(), count) << c.dayDiff << c.isNewWeek << id;
            // The saved counts 6, 7 and 8 are not zero, so an expected 0 means the quest was
            // reset, and a reset takes the rewarded flag with it.
            EXPECT_EQ(DbUserQuest::Get(id)->IsRewarded.Value(), count != 0) << c.dayDiff << c.isNewWeek << id;
            // The reset is already in the snapshot's record, although no save has run since.
            EXPECT_EQ((*UserInfo::saved.record->quests)[static_cast<std::size_t>(id - 1)].cnt, count);
        }
    }
}

TEST_F(UserInfoTest, EmptyOrZeroPartsGiveTheTablesTheirInitialRows) {
    UserInfo::WhenLoad();
    UserInfo& s = UserInfo::saved;
    // A saved quest id of 0 names no quest, so the table begins at DbGuideQuest::kFirstId instead.
    s.info->mainQuest = MainQuest{0, false, 5, 2};
    // Skill 7 has a design row and skill 500 has none, so one list covers a kept row and one left
    // out.
    s.equipment->skills = std::vector<Skill>{{7, 2, 0, 1}, {500, 1, 0, 1}};
    ASSERT_FALSE(s.SetLiveTables(0, false));
    EXPECT_EQ(DbUserMainQuest::Get(0)->QuestId.Value(), DbGuideQuest::kFirstId);
    // Nothing was saved for abilities, yet the table holds the full grid of presets and slots.
    EXPECT_EQ(DbUserAbility::EntityCount(), DbUserAbility::kPresets * DbUserAbility::kSlotsPerPreset);
    EXPECT_EQ(DbUserRelic::EntityCount(), 2);
    EXPECT_EQ(DbUserSkill::Get(7)->Count.Value(), 2);
    EXPECT_EQ(DbUserSkill::Get(500), nullptr);
    // No saved wisdom: a new player's.
    EXPECT_EQ(DbUserWisdom::Get(0)->Level.Value(), 1);
}

TEST_F(UserInfoTest, AWalletOfAnotherVersionStopsTheLoadBeforeAnyTableChanges) {
    UserInfo::WhenCreated(kCreated);
    DbUserCurrency::Wallet().Money.at(CurrencyType::Gold).SetValue(kRichGold);
    std::string wallet = UserInfo::saved.GetCurrency();
    // The key with its quotes, the colon and the digit are 11 characters, so the replacement
    // leaves the rest of the text in place.
    wallet.replace(wallet.find(R"("version":0)"), 11, R"("version":1)");

    UserInfo::WhenLoad();
    UserInfo& s = UserInfo::saved;
    // Parsing accepts the other version; the check is made in SetLiveTables.
    ASSERT_FALSE(s.LocalParse<CurrencyInfo>(wallet));
    // A marker: the live level is still 1 afterwards, so the wallet's version was checked before
    // the wisdom table was set.
    s.equipment->wisdom = Wisdom{9, 0, false, false};
    engine::LogCapture log;
    const auto error = s.SetLiveTables(0, false);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->part, "Currency");
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Currency Version not 0!!!!!"), 1);
    EXPECT_EQ(DbUserWisdom::Get(0)->Level.Value(), 1);
    EXPECT_EQ(DbUserCurrency::Wallet().Money.at(CurrencyType::Gold).Value(), kRichGold);
}

TEST_F(UserInfoTest, AnUnreadableRecordOrColumnIsRefusedAndLeavesItsPart) {
    UserInfo::WhenLoad();
    UserInfo& s = UserInfo::saved;
    // A known relic, so that a refused text which emptied or half filled the part would be
    // noticed.
    s.relic = std::vector<Relic>{{1, 5, 2}};
    // In turn: no text, a text cut off, a count that is not a number, and null where a list
    // belongs.
    for (const char* text : {"", "{", R"([{"id":1,"count":"many"}])", "null"}) {
        const auto error = s.LocalParse<Relic>(text);
        ASSERT_TRUE(error) << text;
        EXPECT_EQ(error->part, "Relic");
        EXPECT_EQ(s.relic, (std::vector<Relic>{{1, 5, 2}}));
    }
    EXPECT_TRUE(s.LocalParse<Info>(R"({"createdDate":"June"})"));
    EXPECT_TRUE(s.UserInfoParse<Relic>(Row({{"relic", Value::String("[{")}})));
    EXPECT_TRUE(s.UserInfoParse<Equipment>(Row({{"weapons", Value::String(R"([{"id":"one"}])")}})));

    // A date or a duration the service hands back unreadable would be saved back as zero.
    const DateTime loaded = s.info->createdDate = Utc(2024, 1, 1);
    for (const char* column : {"createdDate", "playTime"}) {
        const auto error = s.UserNestedInfoParse(Row({{column, Value::String("someday")}}));
        ASSERT_TRUE(error) << column;
        EXPECT_EQ(error->part, "Info");
    }
    EXPECT_EQ(s.info->createdDate, loaded);
}

TEST_F(UserInfoTest, MissingServerColumnsLeaveTheLoadEmptyAndTheNextSaveWritesLists) {
    UserInfo::WhenLoad();
    UserInfo& s = UserInfo::saved;
    const Value nothing = Value::EmptyObject();
    for (const auto& error : {s.UserInfoParse<Equipment>(nothing), s.UserInfoParse<Record>(nothing),
                              s.UserInfoParse<Relic>(nothing), s.UserInfoParse<CurrencyInfo>(nothing),
                              s.UserNestedInfoParse(Row({{"playTime", Value::String("01:00:00")},
                                                         {"Level", Value::String("{}")}})),
                              s.UserInfoParse<Ability>(nothing)}) {
        // An absent column is no error, unlike one that is present but unreadable.
        EXPECT_FALSE(error);
    }
    // Column names match exactly: "Level" is not the level column.
    EXPECT_EQ(s.info->level, Level{});
    EXPECT_EQ(s.info->playTime, platform::TimeSpan(0, 1, 0, 0));
    ASSERT_FALSE(s.SetLiveTables(0, false));
    // The rows come from the design table, as the snapshot brought no weapons.
    EXPECT_EQ(DbUserWeapon::EntityCount(), 2);
    EXPECT_EQ(DbUserCurrency::Wallet().Money.at(CurrencyType::Dia).Value(), 100);

    const auto texts = LocalTexts();
    // The load left the lists unset, so the save has to create them first; otherwise the text
    // would hold null in their place.
    EXPECT_EQ(texts[0].find("null"), std::string::npos) << texts[0];
    EXPECT_EQ(texts[1].find("null"), std::string::npos) << texts[1];
}

TEST_F(UserInfoTest, TheRankingRowIsReadByItsExactColumnsAndTheRestIgnored) {
    UserInfo::WhenLoad();
    UserInfo& s = UserInfo::saved;
    // inDate starts like a time but carries a suffix, so it is kept as a string. RankData has no
    // place for extraData and owner.
    const Value row = *platform::json::Parse(
        R"({"maxPower":8123456,"maxStage":350,"maxTrain":5100000,"extraData":"57|12|3|KR",)"
        R"("inDate":"2024-06-01T00:00:00.000Z-row","owner":"x"})");
    ASSERT_FALSE(s.UserRankParse(row));
    EXPECT_EQ(s.rank, (RankData{8'123'456, 350, 5'100'000, std::string("2024-06-01T00:00:00.000Z-row")}));
    EXPECT_TRUE(s.UserRankParse(*platform::json::Parse(R"({"maxPower":"lots"})")));
}

TEST_F(UserInfoTest, TheGuildReplyFillsTheGuildAndABadOneKeepsIt) {
    UserInfo::WhenLoad();
    UserInfo& s = UserInfo::saved;
    // Numbers come both quoted and plain (memberCount "12", goodsCount 40) and the flag as the
    // word "True"; the parser takes these forms.
    const Value reply = *platform::json::Parse(
        R"({"guild":{"memberCount":"12","masterNickname":"Boss","inDate":"g-1","guildName":"Knights",)"
        R"("goodsCount":40,"_immediateRegistration":"True","flagColor":2,"level":3,"masterInDate":"m-1",)"
        R"("viceMasterList":[{"inDate":"v-1","nickname":"Vice"}],"description":null}})");
    ASSERT_FALSE(s.UserGuildParse(reply));
    const GuildItem& guild = *s.guild;
    EXPECT_EQ(guild.memberCount, 12);
    EXPECT_EQ(guild.guildName, "Knights");
    EXPECT_EQ(guild.goodsCount, 40);
    EXPECT_TRUE(guild._immediateRegistration);
    // What the reply leaves out depends on the field: this optional one stays empty, and
    // flagSymbol becomes 0.
    EXPECT_EQ(guild._countryCode, std::nullopt);
    EXPECT_EQ(guild.flagColor, 2);
    EXPECT_EQ(guild.flagSymbol, 0);
    EXPECT_EQ(guild.level, 3);
    // The reply's list of objects becomes a map from inDate to nickname.
    EXPECT_EQ(guild.viceMasterList, (std::map<std::string, std::string>{{"v-1", "Vice"}}));
    EXPECT_EQ(guild.description, std::nullopt);

    // In turn: no guild, a count that is not a number, and a guild with nothing but a name. The
    // last would leave "X" behind if the reply were read straight into the stored guild.
    for (const char* bad : {R"({})", R"({"guild":{"memberCount":"twelve"}})", R"({"guild":{"guildName":"X"}})"}) {
        EXPECT_TRUE(s.UserGuildParse(*platform::json::Parse(bad))) << bad;
        EXPECT_EQ(s.guild->guildName, "Knights") << bad;
    }
}

// Pet collections are done once pet 1 has a copy: the checker reads the live pet table.
class PetOneOwned : public ICollectionChecker {
public:
    // The answer depends on the pet table at the moment of the call, so the order in which tables
    // are set decides it.
    bool IsCollectionDone(const DbWisdomCollection&) const override { return DbUserPet::Get(1)->Count.Value() > 0; }
};

TEST_F(UserInfoTest, CollectionsAreJudgedOnThePetsOfTheSnapshotBeingLoaded) {
    DbWisdomCollection collection;
    collection.Id = 1;
    collection.EquipmentType = EquipmentType::Pet;
    UserDataTest::LoadTable(std::vector{collection});
    PetOneOwned checker;
    DbSelector::SetCollectionChecker(EquipmentType::Pet, &checker);
    struct Case {
        int petCount;
        bool claimable;
    };
    // The tables still hold the previous player's pets, which are the other way round.
    for (const Case c : {Case{0, false}, Case{3, true}}) {
        DbUserPet::Rows previous;
        // With 0 pets in the snapshot the old table holds 3, and with 3 it holds 0. Judging
        // collections before the pets are set would give the opposite answer in both cases.
        previous.push_back(std::make_unique<DbUserPet>(1, 3 - c.petCount, 0, 1));
        DbUserPet().Set(std::move(previous));
        UserInfo::WhenLoad();
        UserInfo::saved.equipment->pets = std::vector<Pet>{{1, c.petCount, 0, 1}};
        UserInfo::saved.record->collections = std::vector<Collection>{{1, false}};
        ASSERT_FALSE(UserInfo::saved.SetLiveTables(0, false));
        EXPECT_EQ(DbUserCollection::Get(1)->CanRewarded, c.claimable) << c.petCount;
    }
    // The checker is a local of this test, so the slot lets go of its address before the scope
    // ends.
    DbSelector::SetCollectionChecker(EquipmentType::Pet, nullptr);
}

// Rows a table would refuse stop the load before the first table is set.
TEST_F(UserInfoTest, ASnapshotWithTwoRowsOfOneIdSetsNoTable) {
    UserInfo::WhenLoad();
    UserInfo& s = UserInfo::saved;
    s.equipment->wisdom = Wisdom{9, 0, false, false};
    // The list itself can hold two rows of id 1; the refusal comes from SetLiveTables, and its
    // message names the id.
    s.relic = std::vector<Relic>{{1, 5, 2}, {1, 6, 3}};
    const auto error = s.SetLiveTables(0, false);
    ASSERT_TRUE(error);
    EXPECT_NE(error->message.find("id 1"), std::string::npos) << error->message;
    // Level 9 from the snapshot did not arrive, so the relics were checked before the wisdom table
    // was set.
    EXPECT_EQ(DbUserWisdom::Get(0)->Level.Value(), 1);
    EXPECT_EQ(DbUserRelic::Get(1)->Count.Value(), 0);
}

// A null sub-record would give its table the new player's row, which the next save would write
// over the real progress; a missing one is an older save's and reads as before.
TEST_F(UserInfoTest, AnInfoWithANullSubRecordIsRefused) {
    UserInfo::WhenCreated(kCreated);
    // A copy, because the loads below overwrite the snapshot.
    const Info created = *UserInfo::saved.info;
    UserInfo& s = UserInfo::saved;
    const std::vector<std::pair<const char*, std::function<void(Info&)>>> nulls = {
        {"level", [](Info& i) { i.level.reset(); }},       {"mainQuest", [](Info& i) { i.mainQuest.reset(); }},
        {"levelPoint", [](Info& i) { i.levelPoint.reset(); }}, {"stat", [](Info& i) { i.stat.reset(); }},
        {"attend", [](Info& i) { i.attend.reset(); }},     {"equip", [](Info& i) { i.equip.reset(); }},
    };
    for (const auto& [key, makeNull] : nulls) {
        Info nulled = created;
        makeNull(nulled);
        const std::string text = WriteSaveText(nulled);
        // Makes sure the text really holds the null; if the writer skipped the key, the refusal
        // below would prove nothing.
        ASSERT_NE(text.find(std::string("\"") + key + "\":null"), std::string::npos) << text;
        UserInfo::WhenLoad();
        const auto error = s.LocalParse<Info>(text);
        ASSERT_TRUE(error) << key;
        EXPECT_EQ(error->part, "Info");
        EXPECT_EQ(s.info, Info::WhenLoad()) << key;
    }
    // The counterpart: the same record without a null is accepted and comes back equal, so the
    // nulls caused the refusals.
    ASSERT_FALSE(s.LocalParse<Info>(WriteSaveText(created)));
    EXPECT_EQ(s.info, created);

    UserInfo::WhenLoad();
    // Level is JSON text inside a string, so its null is the word in a string; equip is an object
    // column, so its null is a null value.
    for (const auto& [column, value] : {std::pair{"level", Value::String("null")}, std::pair{"equip", Value()},
                                        std::pair{"stat", Value()}}) {
        const auto error = s.UserNestedInfoParse(Row({{column, value}}));
        ASSERT_TRUE(error) << column;
        EXPECT_EQ(error->part, "Info");
    }
    EXPECT_EQ(s.info, Info::WhenLoad());
}

TEST(UserLog, KeepsTheLastTwentyOfflineRewards) {
    UserLog log;
    // 21 rewards of 1 to 21 minutes go into a log of 20: the oldest, 1 minute, drops out, which
    // leaves 2 at the front and 21 at the back.
    for (int minutes = 1; minutes <= 21; ++minutes) log.Add(platform::TimeSpan(0, 0, minutes, 0), {});
    ASSERT_EQ(log.offlineReward().size(), UserLog::kMaxOfflineRewards);
    EXPECT_EQ(log.offlineReward().front().away, platform::TimeSpan(0, 0, 2, 0));
    EXPECT_EQ(log.offlineReward().back().away, platform::TimeSpan(0, 0, 21, 0));
}

}  // namespace
