// The save records' JSON: key order, value encodings, defaults of older records and refusals.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SnapshotTestSupport.h"
#include "platform/bigint/BigInteger.h"
#include "userdata/Ability.h"
#include "userdata/CurrencyInfo.h"
#include "userdata/Equipment.h"
#include "userdata/Info.h"
#include "userdata/RankData.h"
#include "userdata/Record.h"
#include "userdata/Relic.h"

namespace {

using namespace Data;
using platform::BigInteger;
using SnapshotTest::Rewrite;

// The golden texts are compared character by character, so key order and number spelling both
// count. exp and maxPower are too large for 64 bits, weaponGrowthDungeonReward is too large for a
// signed 32-bit field, and totalVIPPoint is a float that keeps its ".0" when written.
const std::string kLevel =
    R"({"level":57,"exp":123456789012345678901234567890,"stage":350,"maxStage":351,"isStageClear":true,)"
    R"("awakeningDungeonStage":2,"skillGrowthDungeonStage":3,"petDungeonStage":4,"weaponGrowthDungeonStage":5,)"
    R"("accessoryGrowthDungeonStage":6,"weaponGrowthDungeonReward":3000000000,"accessoryGrowthDungeonReward":7,)"
    R"("trainingGroundStage":8,"bibleLevel":9,"promotion":10,"maxPower":98765432109876543210,"maxTraining":5000,)"
    R"("wSLevel":11,"wSReward":12,"wSExp":13,"aSLevel":14,"aSReward":15,"aSExp":16,"sSLevel":17,"sSReward":18,)"
    R"("sSExp":19,"nSLevel":20,"nSExp":21,"unlimitedGroundStage":22,"raidGroundStage":23,"totalVIPPoint":12.0})";

// Splices kLevel in as the nested level object, so kLevel must stay defined above it: strings of
// one source file are initialised in order of definition. playTime is 1 day, 2 hours, 3 minutes
// and 4.5 seconds. The dates cover a Z form with a fraction, a Z form without one, and the default
// date without Z.
const std::string kInfo =
    R"({"version":1,"playTime":"1.02:03:04.5000000","level":)" + kLevel +
    R"(,"mainQuest":{"questId":3,"isOnGuide":true,"doCount":1,"loopCount":0},)"
    R"("levelPoint":{"attackLevel":1,"hpLevel":2,"cpLevel":3,"cdrLevel":4,"sdLevel":5,"ebrLevel":6,"gbrLevel":7,)"
    R"("dashAttackBonusLevel":8,"debuffMonsterAttackLevel":9,"debuffMonsterHpLevel":10,"wisdomAttackBonusLevel":11,)"
    R"("wisdomHpBonusLevel":12,"soulAttackBonusLevel":13,"soulHpBonusLevel":14},)"
    R"("stat":{"attackLevel":20,"hpLevel":21,"cpLevel":22,"cdrLevel":23,"attackBonusLevel":24,"hpBonusLevel":25,)"
    R"("bossAttackBonusLevel":26},)"
    R"("seasonPass":{"currentId":4,"point":120,"rewarded":[1,2],"quest":{"Attend":1,"PlayTime":30},)"
    R"("questResetDate":"2024-06-01T00:00:00Z"},)"
    R"("attend":{"currentMonth":6,"rewarded":[1,2,3]},)"
    R"("eventAttend":{"currentId":5,"rewardedCount":2,"lastRewardedDate":"2024-06-02T09:00:00Z"},)"
    R"("equip":{"weapon":1001,"accessory":2001,"skill":[[7,-1,-1,-1],[-1,101,205,-1]],)"
    R"("necklace":[-1,-1,-1,-1,-1,-1,-1],"pet":[3,-1,-1,-1],"title":12,"bodyCostume":0,"weaponCostume":0,"profile":3},)"
    R"("createdDate":"2024-05-01T10:00:00.123Z","questResetDate":"2024-06-03T00:00:00Z",)"
    R"("currencyResetDate":"2024-06-03T00:00:00Z","levelResetDate":"2024-06-02T00:00:00Z",)"
    R"("wisdomResetDate":"2024-06-03T00:00:00Z","unlimitedResetDate":"0001-01-01T00:00:00"})";

// Enums are saved in two ways here: as names where they are map keys ("Dia", "LevelPass1") and as
// numbers where they are values (type 16, bookType 29). Integer map keys, as in buyLog and
// eventPackageTime, become quoted text. The two mails hold a receipt text and a null, and both
// must come back unchanged.
const std::string kCurrencyInfo =
    R"({"version":0,"currency":{"money":{"Dia":1500,"Gold":7300},"diaUse":10,"diaGain":20,"buyLog":{"101":2},)"
    R"("stones":{"WeaponGrowthStone":5},"tickets":{"SkillGrowthDungeonTicket":2},"books":{"NormalBook1":1},)"
    R"("have":{"LevelPass1":true},"etc":{"AdSkip":3},)"
    R"("pass":[{"type":16,"free":2,"premium":-1,"progress":30,"season":0}],"costumes":[1,2],)"
    R"("buy":[{"ItemId":101,"BuyCnt":2}],)"
    R"("adBuff":[{"type":1,"buffType":8,"startTime":"2024-06-01T12:30:00Z","isUsing":true,"leftTime":0,"useCount":2}],)"
    R"("bookshelves":[{"index":0,"haveBook":true,"startTime":"2024-06-01T12:30:00.25Z","bookType":29,)"
    R"("useAd":false,"leftTime":0,"useDia":false}],"usingCoupon":["WELCOME"],"salaries":[1],"eventPackages":[7],)"
    R"("eventPackageTime":{"7":"2024-06-02T00:00:00Z"},"lastPassionRewardedTime":"0001-01-01T00:00:00",)"
    R"("mail":[{"id":1,"mailId":900,"isRewarded":false,"isHide":false,"isShop":true,)"
    R"("rewardedTime":"0001-01-01T00:00:00","receipt":"GPA.1234"},)"
    R"({"id":2,"mailId":5,"isRewarded":true,"isHide":true,"isShop":false,"rewardedTime":"2024-06-03T08:00:00Z",)"
    R"("receipt":null}]}})";

class SaveRecordTest : public ::testing::Test {
protected:
    // Reading depends on these tables: a skill id without a row turns into -1, and a buff without
    // a stat looks it up in its design row. Without skills 7, 101 and 205 loaded, the equip part
    // of kInfo would not be written back as it was read.
    void SetUp() override { SnapshotTest::LoadRecordTables(); }
};

// Hides the record type behind a function, so that records of different types can share one loop.
struct GoldenCase {
    const char* record;
    std::string text;
    // Holds one instance of Rewrite; it gives nullopt when the text does not read as that type.
    std::function<std::optional<std::string>(std::string_view)> rewrite;
};

// The same text is input and expected output, so a key that is dropped, renamed, moved or encoded
// differently makes the comparison fail. Two fields of one type that were swapped in both reading
// and writing would still pass; the next test looks at single fields for that.
TEST_F(SaveRecordTest, EveryRecordWritesBackItsGoldenTextKeyForKey) {
    const std::vector<GoldenCase> cases = {
        {"Wisdom", R"({"level":3,"exp":3000000000,"isFreeRewarded":true,"isAdRewarded":false})", Rewrite<Wisdom>},
        {"Weapon list", R"([{"id":1001,"cnt":3,"aw":0,"gr":2}])", Rewrite<std::vector<Weapon>>},
        {"Equipment",
         R"({"wisdom":{"level":1,"exp":0,"isFreeRewarded":false,"isAdRewarded":false},)"
         R"("necklaces":[{"id":1,"cnt":2,"aw":1,"gr":3}],"weapons":[{"id":1001,"cnt":3,"aw":0,"gr":2}],)"
         R"("accessories":[],"skills":[{"id":7,"cnt":1,"aw":0,"gr":1}],"pets":null})",
         Rewrite<Equipment>},
        {"Record",
         R"({"collections":[{"id":1,"isRewarded":true}],"quests":[{"id":5,"cnt":7,"isRewarded":false}],)"
         R"("titles":[{"id":2,"doCnt":40,"lv":3}]})",
         Rewrite<Record>},
        {"Ability list", R"([{"id":0,"isUsing":true,"isLocked":false,"option":26,"optionGrade":4,"rune":13}])",
         Rewrite<std::vector<Ability>>},
        {"Relic list", R"([{"id":3,"count":123456789012345678901234567890,"level":9}])", Rewrite<std::vector<Relic>>},
        {"CurrencyInfo", kCurrencyInfo, Rewrite<CurrencyInfo>},
        {"Level", kLevel, Rewrite<Level>},
        {"Info", kInfo, Rewrite<Info>},
        {"RankData", R"({"maxPower":8123456,"maxStage":350,"maxTrain":5100000,"inDate":"2024-06-01T00:00:00.000Z"})",
         Rewrite<RankData>},
    };
    for (const auto& c : cases) {
        // The fallback text equals none of the golden texts, so a record that does not read fails
        // as a plain mismatch under its name, and the loop goes on to the next case.
        EXPECT_EQ(c.rewrite(c.text).value_or("(does not read)"), c.text) << c.record;
    }
}

// Reads the same golden texts but checks chosen fields. Neighbouring keys hold different numbers,
// for example wSLevel 11 and nSExp 21, so a value that lands in the wrong field is noticed.
TEST_F(SaveRecordTest, ValuesLandInTheFieldsTheirKeysName) {
    const auto level = ReadSaveText<Level>(kLevel);
    ASSERT_TRUE(level);
    EXPECT_EQ(level->exp, BigInteger::Parse("123456789012345678901234567890"));
    EXPECT_EQ(level->weaponGrowthDungeonReward, 3'000'000'000);
    EXPECT_EQ(level->wSLevel, 11);
    EXPECT_EQ(level->nSExp, 21);
    EXPECT_EQ(level->totalVIPPoint, 12.f);

    const auto info = ReadSaveText<Info>(kInfo);
    ASSERT_TRUE(info);
    // The arguments are days, hours, minutes, seconds and milliseconds, so 500 stands for the
    // ".5000000" of the text.
    EXPECT_EQ(info->playTime, platform::TimeSpan(1, 2, 3, 4, 500));
    EXPECT_EQ(info->levelPoint->sdLevel, 5);
    EXPECT_EQ(info->stat->bossAttackBonusLevel, 26);
    EXPECT_EQ(info->seasonPass->quest->at(QuestType::PlayTime), 30);
    // The second skill row is used because its ids sit between two -1 entries: the empty places
    // must keep their positions.
    EXPECT_EQ(info->equip->skill->at(1), (std::vector<std::int32_t>{-1, 101, 205, -1}));
    // The ".123" of the text is 123 milliseconds after 10:00. The trailing Z is checked apart from
    // the instant, through the kind.
    EXPECT_EQ(info->createdDate, UserDataTest::Utc(2024, 5, 1, 10) + platform::TimeSpan(0, 0, 0, 0, 123));
    EXPECT_EQ(info->createdDate.kind(), platform::DateTimeKind::Utc);

    const auto wallet = ReadSaveText<CurrencyInfo>(kCurrencyInfo);
    // Two levels can be missing: the text may not read at all, or it may read without its currency
    // object. Both are ruled out before the lines below dereference them.
    ASSERT_TRUE(wallet && wallet->currency);
    EXPECT_EQ(wallet->currency->money->at(CurrencyType::Gold), 7300);
    EXPECT_EQ(wallet->currency->buyLog->at(101), 2);
    // In the record a null receipt stays absent. It only becomes an empty text when the record is
    // turned into row values, as the last test shows.
    EXPECT_EQ(wallet->currency->mail->at(1).receipt, std::nullopt);
}

TEST_F(SaveRecordTest, HugeAmountsTravelAsBareLiteralsOfEveryDigit) {
    for (const int digits : {30, 3000}) {
        // For 30 digits this is 7 * 10^29 + 12345: a 7, zeros, then 12345 at the end. A double
        // keeps about 16 digits, so passing through one would lose the tail, and 3000 digits are
        // beyond its range altogether.
        const BigInteger amount = BigInteger::Pow(10, digits - 1) * 7 + 12345;
        Currency currency = Currency::Empty();
        // Writes straight into the money map, which relies on Currency::Empty() having created it.
        currency.money->emplace(CurrencyType::Dia, amount);
        const std::vector<Relic> relics{Relic{3, amount, 1}};

        const std::string walletText = WriteSaveText(currency);
        // The digits must follow the colon directly, without quotes or an exponent. The closing
        // brace in the search text also shows that Dia is the only entry of money.
        EXPECT_NE(walletText.find(R"("money":{"Dia":)" + amount.ToString() + "}"), std::string::npos) << digits;
        EXPECT_EQ(ReadSaveText<Currency>(walletText)->money->at(CurrencyType::Dia), amount) << digits;

        const std::string relicText = WriteSaveText(relics);
        EXPECT_EQ(relicText, R"([{"id":3,"count":)" + amount.ToString() + R"(,"level":1}])");
        EXPECT_EQ(ReadSaveText<std::vector<Relic>>(relicText), relics) << digits;
    }
}

TEST_F(SaveRecordTest, DatesKeepTheirFormAndKind) {
    struct Case {
        platform::DateTime date;
        const char* text;
    };
    // A fraction loses its trailing zeros, so 120 milliseconds become ".12", and a fraction of
    // zero is left out. TimeSpan(1) is one tick of 100 nanoseconds, the smallest step, and needs
    // all seven digits. Z is written for UTC dates only.
    const std::vector<Case> cases = {
        {platform::DateTime(), "0001-01-01T00:00:00"},
        {UserDataTest::Utc(2024, 6, 1, 12, 30), "2024-06-01T12:30:00Z"},
        {platform::DateTime(2024, 6, 1, 12, 30, 0, 120, platform::DateTimeKind::Utc), "2024-06-01T12:30:00.12Z"},
        {UserDataTest::Utc(2024, 6, 1) + platform::TimeSpan(1), "2024-06-01T00:00:00.0000001Z"},
        {platform::DateTime(2024, 6, 1), "2024-06-01T00:00:00"},
    };
    for (const auto& c : cases) {
        // EventAttend has just two numbers besides its date, so the whole text can be compared and
        // not only the date part.
        EventAttend record;
        record.lastRewardedDate = c.date;
        const std::string text = WriteSaveText(record);
        EXPECT_EQ(text, std::string(R"({"currentId":0,"rewardedCount":0,"lastRewardedDate":")") + c.text + "\"}");
        const auto read = ReadSaveText<EventAttend>(text);
        ASSERT_TRUE(read) << c.text;
        EXPECT_EQ(read->lastRewardedDate, c.date) << c.text;
        // The dates for 1 June with and without Z differ in kind, so the kind has to survive the
        // trip as well as the time.
        EXPECT_EQ(read->lastRewardedDate.kind(), c.date.kind()) << c.text;
    }
}

TEST_F(SaveRecordTest, PlayTimeIsADurationText) {
    // Unlike the dates, a duration with a fraction keeps all seven digits. The day part and the
    // fraction are left out when zero, so 5 hours and 7 seconds give "05:00:07", and a negative
    // span puts its sign in front of the whole text.
    for (const auto& [span, text] : {std::pair{platform::TimeSpan(), "00:00:00"},
                                     std::pair{platform::TimeSpan(1, 2, 3, 4, 500), "1.02:03:04.5000000"},
                                     std::pair{platform::TimeSpan(0, 5, 0, 7), "05:00:07"},
                                     std::pair{-platform::TimeSpan(0, 0, 1, 0), "-00:01:00"}}) {
        Info info;
        info.playTime = span;
        const std::string written = WriteSaveText(info);
        // Only the playTime member is searched for, since the rest of the Info is left at its
        // defaults.
        EXPECT_NE(written.find(std::string(R"("playTime":")") + text + "\""), std::string::npos) << written;
        EXPECT_EQ(ReadSaveText<Info>(written)->playTime, span) << text;
    }
}

// A missing key is handled per field: some fields get an empty or default value, others stay
// absent. Changing which fields are filled changes what older saves turn into when they are
// written again.
TEST_F(SaveRecordTest, OlderRecordsReadWithTheListedDefaults) {
    // An Info from before event attendance and the season pass.
    const auto info = ReadSaveText<Info>(R"({"version":1,"playTime":"00:10:00","createdDate":"2023-01-01T00:00:00Z"})");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->eventAttend, EventAttend{});
    // The missing season pass is created with an empty reward list and quest map, while the
    // missing level below stays nullopt. Code that uses the level must therefore check it first.
    ASSERT_TRUE(info->seasonPass);
    EXPECT_EQ(info->seasonPass->rewarded, std::vector<std::int32_t>());
    EXPECT_EQ(info->seasonPass->quest, (std::map<QuestType, std::int32_t>()));
    EXPECT_EQ(info->seasonPass->currentId, 0);
    EXPECT_EQ(info->level, std::nullopt);
    EXPECT_EQ(info->unlimitedResetDate, platform::DateTime());

    // An Equip from before the necklaces, naming a skill the table dropped.
    const auto equip = ReadSaveText<Equip>(R"({"weapon":1,"skill":[[7,9999,-1,101]],"pet":[1,2]})");
    ASSERT_TRUE(equip);
    // A missing necklace list is filled with seven places of -1, the same shape as in kInfo.
    EXPECT_EQ(equip->necklace, std::vector<std::int32_t>(7, -1));
    // 9999 has no row in the loaded skill table, so it becomes -1 in place. The entries after it
    // do not move up, and 101 stays fourth.
    EXPECT_EQ(equip->skill, (std::vector<std::vector<std::int32_t>>{{7, -1, -1, 101}}));

    // A wallet from before the event packages and the buy log; other missing lists stay absent.
    const auto wallet = ReadSaveText<Currency>(R"({"money":{"Dia":5}})");
    ASSERT_TRUE(wallet);
    // Writing the wallet again shows every default at once: buyLog, eventPackages and
    // eventPackageTime come out empty, the two dia counters come out as 0, and the other missing
    // lists and maps come out as null.
    EXPECT_EQ(WriteSaveText(*wallet),
              R"({"money":{"Dia":5},"diaUse":0,"diaGain":0,"buyLog":{},"stones":null,"tickets":null,"books":null,)"
              R"("have":null,"etc":null,"pass":null,"costumes":null,"buy":null,"adBuff":null,"bookshelves":null,)"
              R"("usingCoupon":null,"salaries":null,"eventPackages":[],"eventPackageTime":{},)"
              R"("lastPassionRewardedTime":"0001-01-01T00:00:00","mail":null})");

    // A buff saved without its stat takes the stat of its design row.
    for (const char* text : {R"({"type":1,"buffType":0})", R"({"type":1})"}) {
        // A stat of 0 counts as not saved, just like a missing key, so both texts end with
        // StageGrowthEarn from the row of type 1.
        EXPECT_EQ(ReadSaveText<CurrencyAdBuff>(text)->buffType, static_cast<std::int32_t>(StatType::StageGrowthEarn))
            << text;
    }
    // A saved stat other than 0 wins, even though the design row of type 1 names a different one.
    EXPECT_EQ(ReadSaveText<CurrencyAdBuff>(R"({"type":1,"buffType":5})")->buffType, 5);

    // An empty wisdom record is level 0; only a new player's starts at level 1.
    EXPECT_EQ(ReadSaveText<Wisdom>("{}"), Wisdom{});
    EXPECT_EQ(Wisdom::Empty().level, 1);
}

TEST_F(SaveRecordTest, KeysMatchIgnoringCaseAndUnknownKeysAreSkipped) {
    // The unknown keys hold a text and a nested object with an array, so skipping has to pass over
    // a complete value of any depth to leave the following text readable.
    const auto level = ReadSaveText<Level>(R"({"LEVEL":4,"wslevel":2,"MaxPower":77,"comment":"x","extra":{"a":[1]}})");
    ASSERT_TRUE(level);
    EXPECT_EQ(level->level, 4);
    EXPECT_EQ(level->wSLevel, 2);
    EXPECT_EQ(level->maxPower, 77);
    // The names of currencies used as map keys ignore case too, not just the field names of a
    // record.
    EXPECT_EQ(ReadSaveText<Currency>(R"({"MONEY":{"dia":3,"gOLD":4}})")->money,
              (std::map<CurrencyType, BigInteger>{{CurrencyType::Dia, 3}, {CurrencyType::Gold, 4}}));
}

TEST_F(SaveRecordTest, AValueOfTheWrongKindRefusesTheWholeRecord) {
    // In turn: a text for a number, a fraction for a whole number, a number for a flag, an array
    // for an object, and text that is not JSON.
    for (const char* text : {R"({"level":"three"})", R"({"exp":1.5})", R"({"isFreeRewarded":1})", "[]", "not json"}) {
        EXPECT_FALSE(ReadSaveText<Wisdom>(text)) << text;
    }
    // An unknown name is refused here, because the keys of money are currencies and not fields.
    // The bad entries in mail and buy sit deep inside, yet they refuse the whole wallet instead of
    // being dropped alone.
    for (const char* text : {R"({"money":{"NoSuchCurrency":1}})", R"({"money":{"Dia":"lots"}})",
                             R"({"buyLog":{"x1":2}})", R"({"mail":[{"id":1,"rewardedTime":"yesterday"}]})",
                             R"({"buy":[{"ItemId":true}]})"}) {
        EXPECT_FALSE(ReadSaveText<Currency>(text)) << text;
    }
    EXPECT_FALSE(ReadSaveText<Info>(R"({"playTime":"ten minutes"})"));
    // 12e3 is a whole number in value, but an amount with an exponent is refused; amounts are read
    // from plain digits only.
    EXPECT_FALSE(ReadSaveText<std::vector<Relic>>(R"([{"id":1,"count":12e3}])"));
}

// Shelves and buffs never save their time left, and a server post saves its empty receipt as text.
TEST_F(SaveRecordTest, WalletEntriesSaveWhatTheirRowsHold) {
    const platform::DateTime start = UserDataTest::Utc(2024, 6, 1);
    // The 50 is the time left and the 3 the use count. The expected text has leftTime 0 beside
    // useCount 3, so the 50 must not reach the save.
    DbUserAdBuff buff({AdBuffType::GoldBuff, StatType::StageGoldEarn, start, true, 50, 3}, nullptr);
    DbUserBookshelf shelf({.Index = 2, .HaveBook = true, .BookType = CurrencyType::SealedBook1, .StartTime = start},
                          nullptr);
    // Set to a value other than 0, so that the 0 in the expected text shows the time left being
    // ignored and not merely unset.
    shelf.LeftTime = 1200;
    UserDataTest::LoadTable(std::vector<DbInAppShop>{});  // the shop mail's product need not exist
    // No receipt is given, and the mail is still written with an empty text where an older save
    // may hold null.
    DbUserMail post({.Id = 4, .MailId = 0}, nullptr);
    DbUserMail shop({.Id = 5, .MailId = 900, .IsShop = true, .Receipt = "GPA.1234"}, nullptr);
    const std::vector<std::pair<std::string, std::string>> cases = {
        {WriteSaveText(CurrencyAdBuff::From(buff)),
         R"({"type":0,"buffType":5,"startTime":"2024-06-01T00:00:00Z","isUsing":true,"leftTime":0,"useCount":3})"},
        {WriteSaveText(CurrencyBookshelf::From(shelf)),
         R"({"index":2,"haveBook":true,"startTime":"2024-06-01T00:00:00Z","bookType":33,"useAd":false,)"
         R"("leftTime":0,"useDia":false})"},
        {WriteSaveText(CurrencyMail::From(post)),
         R"({"id":4,"mailId":0,"isRewarded":false,"isHide":false,"isShop":false,)"
         R"("rewardedTime":"0001-01-01T00:00:00","receipt":""})"},
        {WriteSaveText(CurrencyMail::From(shop)),
         R"({"id":5,"mailId":900,"isRewarded":false,"isHide":false,"isShop":true,)"
         R"("rewardedTime":"0001-01-01T00:00:00","receipt":"GPA.1234"})"},
    };
    for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);
    // An older save's null receipt reads as the empty text.
    EXPECT_EQ(ReadSaveText<CurrencyMail>(R"({"id":4,"receipt":null})")->ToValues().Receipt, "");
}

}  // namespace
