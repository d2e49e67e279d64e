// Every save record against its live row: a record text whose fields all hold distinct values is
// read, turned into the live row and written back from that row. Each key's value must land in
// the live field the format names for it (listed here, apart from the records' own tables), and
// the text written back must be the text read.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "SnapshotTestSupport.h"
#include "platform/json/Reader.h"
#include "platform/json/Writer.h"
#include "data/DictionaryConverter.h"
#include "userdata/Ability.h"
#include "userdata/Attend.h"
#include "userdata/Currency.h"
#include "userdata/DbUserAccessory.h"
#include "userdata/DbUserNecklace.h"
#include "userdata/DbUserPet.h"
#include "userdata/DbUserSkill.h"
#include "userdata/DbUserWeapon.h"
#include "userdata/Equip.h"
#include "userdata/EventAttend.h"
#include "userdata/ItemRecord.h"
#include "userdata/Level.h"
#include "userdata/LevelPoint.h"
#include "userdata/MainQuest.h"
#include "userdata/Record.h"
#include "userdata/Relic.h"
#include "userdata/SeasonPass.h"
#include "userdata/Stat.h"
#include "userdata/Wisdom.h"

namespace {

using namespace Data;

// Both sides of a field check are compared as JSON text, so integers, big integers, dates and
// lists need no comparison of their own.
template <class T>
std::string Json(const T& value) {
    return platform::json::Serialize(platform::json::Write(value));
}

// Chosen over the general overload below for a DbField, since it is the more specialised template.
// A class merely derived from DbField would match the general one better and be returned whole.
template <class T>
const T& Plain(const DbField<T>& field) {
    return field.Value();
}
// Returns the argument itself, so Field also accepts row members that are not wrapped in a
// DbField. The reference lives only as long as the row it came from.
template <class T>
const T& Plain(const T& value) {
    return value;
}

// A wallet list as its saved entries.
template <class Saved, class Entry>
std::string EntriesJson(const DbFieldList<std::shared_ptr<Entry>>& entries) {
    // Saved appears in no parameter, so the caller names it and Entry is deduced. Each list
    // element is a shared pointer to a live entry whose value is itself dereferenced, then turned
    // into its saved form; list order is kept.
    std::vector<Saved> saved;
    for (const auto& entry : entries.Value()) saved.push_back(Saved::From(*entry->Value()));
    return Json(saved);
}

// A live field of Row as the JSON text of its value.
template <class Row>
using Column = std::function<std::string(const Row&)>;

// The member's type C disappears into the std::function, which lets columns for numbers, flags,
// dates and lists stand in one vector. The lambda holds only the member pointer, and the row is
// supplied when the column is called.
template <class Row, class C>
Column<Row> Field(C Row::*member) {
    return [member](const Row& row) { return Json(Plain(row.*member)); };
}

// The id is reached through a method and not a data member, so Field cannot take it. Callers must
// name Row, as nothing here lets it be deduced.
template <class Row>
Column<Row> RowId() {
    return [](const Row& row) { return Json(row.Id()); };
}

// The record's text, and for each of its keys the live field its value belongs in.
template <class R, class Row>
struct RoundTrip {
    // Must be spelled just as the writer spells it, including key order and the absence of spaces,
    // because Check compares the written text with it character by character.
    std::string text;
    // The order of these pairs does not matter, since each key is looked up by name; their number
    // does, since it must equal the number of keys in the text.
    std::vector<std::pair<std::string, Column<Row>>> fields;

    // Goes from text to record to live row, checks the row field by field, then goes back from the
    // row to text. A failed ASSERT returns from this function only, so the remaining records are
    // still tested.
    void Check(const char* record) const {
        const auto read = ReadSaveText<R>(text);
        ASSERT_TRUE(read) << record;
        std::unique_ptr<Row> row;
        // Most records have a plain ToRow, but the shared item record has to be told which row
        // type to build. The requires test picks the form that compiles for R, and the other
        // branch is not instantiated.
        if constexpr (requires { read->ToRow(); }) {
            row = read->ToRow();
        } else {
            // The template keyword is needed because the type of read depends on R; without it the
            // < would be parsed as a comparison.
            row = read->template ToRow<Row>();
        }
        // A conversion that yields no row must stop here, since the columns and Set below all
        // dereference it.
        ASSERT_TRUE(row) << record;

        // The expected values come from parsing the text again as plain JSON, without passing
        // through the record, so a mistake in the record's own table cannot alter both sides
        // alike.
        const auto golden = platform::json::Parse(text);
        ASSERT_TRUE(golden) << record;
        // Catches a key added to the text without a column, which the loop below would never
        // visit. MainQuest, for example, has four keys and needs four columns.
        EXPECT_EQ(golden->GetMembers().size(), fields.size()) << record << ": every key needs its live field";
        for (const auto& [key, column] : fields) {
            const platform::json::Value* value = golden->Find(key);
            // Guards the dereference below, and reports a column whose key is misspelled or
            // missing from the text.
            ASSERT_TRUE(value) << record << " has no key " << key;
            // Finds what the text comparison at the end cannot. If ToRow and Set both swapped two
            // fields, the swaps would cancel out and the text would still match; here the Stat key
            // attackBonusLevel would show 25 where 24 is expected. This works only while fields
            // that could be confused hold different values.
            EXPECT_EQ(column(*row), platform::json::Serialize(*value)) << record << "." << key;
        }

        // Starts from an empty record and not from the one that was read, so a field that Set
        // forgets cannot keep its old value and pass.
        R back{};
        back.Set(*row);
        // Compares whole text, so key order, number spelling and date format are checked as well
        // as the values.
        EXPECT_EQ(WriteSaveText(back), text) << record;
    }
};

// The five owned-item kinds share one record.
template <class Row>
void CheckItem(const char* kind) {
    // One text serves all the kinds; only the row type changes, and with it the member pointers
    // taken from Row. The values 1001, 3, 1 and 2 differ, so swapped counters show up.
    RoundTrip<ItemRecord, Row>{
        R"({"id":1001,"cnt":3,"aw":1,"gr":2})",
        {{"id", RowId<Row>()},
         {"cnt", Field(&Row::Count)},
         {"aw", Field(&Row::Awakening)},
         {"gr", Field(&Row::Growth)}}}
        .Check(kind);
}

class RowRoundTripTest : public ::testing::Test {
protected:
    void SetUp() override {
        SnapshotTest::LoadRecordTables();
        // The Currency text below has a mail with isShop true and mailId 900, and this table is
        // loaded with no rows at all, so that mail has to come through without a matching product.
        UserDataTest::LoadTable(std::vector<DbInAppShop>{});  // a shop mail's product need not exist
    }
};

TEST_F(RowRoundTripTest, EveryKeyLandsInItsLiveFieldAndTheRowWritesTheSameText) {
    using L = DbUserLevel;
    // Each entry builds a RoundTrip of a different type, so the checks are wrapped in
    // parameterless functions to share one list. To cover another record, add its name, text and
    // columns here.
    const std::vector<std::pair<const char*, std::function<void()>>> records = {
        {"Level",
         [] {
             // Several values test width as well as placement. The 30-digit exp and the 20-digit
             // maxPower exceed 64 bits, weaponGrowthDungeonReward at 3000000000 exceeds a signed
             // 32-bit integer, and totalVIPPoint carries a fraction. The neighbours stage and
             // maxStage differ by one, 350 and 351, so that mixing them up is noticed.
             RoundTrip<Level, L>{
                 R"({"level":57,"exp":123456789012345678901234567890,"stage":350,"maxStage":351,)"
                 R"("isStageClear":false,"awakeningDungeonStage":2,"skillGrowthDungeonStage":3,"petDungeonStage":4,)"
                 R"("weaponGrowthDungeonStage":5,"accessoryGrowthDungeonStage":6,)"
                 R"("weaponGrowthDungeonReward":3000000000,"accessoryGrowthDungeonReward":7,)"
                 R"("trainingGroundStage":8,"bibleLevel":9,"promotion":10,"maxPower":98765432109876543210,)"
                 R"("maxTraining":5000,"wSLevel":11,"wSReward":12,"wSExp":13,"aSLevel":14,"aSReward":15,"aSExp":16,)"
                 R"("sSLevel":17,"sSReward":18,"sSExp":19,"nSLevel":20,"nSExp":21,"unlimitedGroundStage":22,)"
                 R"("raidGroundStage":23,"totalVIPPoint":12.5})",
                 {{"level", Field(&L::Level)},
                  {"exp", Field(&L::Exp)},
                  {"stage", Field(&L::Stage)},
                  {"maxStage", Field(&L::MaxStage)},
                  {"isStageClear", Field(&L::IsStageClear)},
                  {"awakeningDungeonStage", Field(&L::AwakeningDungeonStage)},
                  {"skillGrowthDungeonStage", Field(&L::SkillGrowthDungeonStage)},
                  {"petDungeonStage", Field(&L::PetDungeonStage)},
                  {"weaponGrowthDungeonStage", Field(&L::WeaponGrowthDungeonStage)},
                  {"accessoryGrowthDungeonStage", Field(&L::AccessoryGrowthDungeonStage)},
                  {"weaponGrowthDungeonReward", Field(&L::WeaponGrowthDungeonReward)},
                  {"accessoryGrowthDungeonReward", Field(&L::AccessoryGrowthDungeonReward)},
                  {"trainingGroundStage", Field(&L::TrainingGroundStage)},
                  {"bibleLevel", Field(&L::BibleLevel)},
                  {"promotion", Field(&L::Promotion)},
                  {"maxPower", Field(&L::MaxPower)},
                  {"maxTraining", Field(&L::MaxTraining)},
                  {"wSLevel", Field(&L::WeaponSummonLevel)},
                  {"wSReward", Field(&L::WeaponSummonReward)},
                  {"wSExp", Field(&L::WeaponSummonExp)},
                  {"aSLevel", Field(&L::AccessorySummonLevel)},
                  {"aSReward", Field(&L::AccessorySummonReward)},
                  {"aSExp", Field(&L::AccessorySummonExp)},
                  {"sSLevel", Field(&L::SkillSummonLevel)},
                  {"sSReward", Field(&L::SkillSummonReward)},
                  {"sSExp", Field(&L::SkillSummonExp)},
                  {"nSLevel", Field(&L::NecklaceSummonLevel)},
                  {"nSExp", Field(&L::NecklaceSummonExp)},
                  {"unlimitedGroundStage", Field(&L::UnlimitedGroundStage)},
                  {"raidGroundStage", Field(&L::RaidGroundStage)},
                  {"totalVIPPoint", Field(&L::TotalVIPPoint)}}}
                 .Check("Level");
         }},
        {"LevelPoint",
         [] {
             using P = DbUserLevelPoint;
             // The values run from 1 to 14 in key order, so a wrong value in a failure message
             // tells which key it was taken from. The short keys are the ones to watch: cdrLevel
             // belongs in CriticalAttackBonusLevel and sdLevel in SkillDamageRateLevel.
             RoundTrip<LevelPoint, P>{
                 R"({"attackLevel":1,"hpLevel":2,"cpLevel":3,"cdrLevel":4,"sdLevel":5,"ebrLevel":6,"gbrLevel":7,)"
                 R"("dashAttackBonusLevel":8,"debuffMonsterAttackLevel":9,"debuffMonsterHpLevel":10,)"
                 R"("wisdomAttackBonusLevel":11,"wisdomHpBonusLevel":12,"soulAttackBonusLevel":13,)"
                 R"("soulHpBonusLevel":14})",
                 {{"attackLevel", Field(&P::AttackLevel)},
                  {"hpLevel", Field(&P::HpLevel)},
                  {"cpLevel", Field(&P::CriticalProbabilityLevel)},
                  {"cdrLevel", Field(&P::CriticalAttackBonusLevel)},
                  {"sdLevel", Field(&P::SkillDamageRateLevel)},
                  {"ebrLevel", Field(&P::ExpBonusRateLevel)},
                  {"gbrLevel", Field(&P::GoldBonusRateLevel)},
                  {"dashAttackBonusLevel", Field(&P::DashAttackBonusLevel)},
                  {"debuffMonsterAttackLevel", Field(&P::DebuffMonsterAttackLevel)},
                  {"debuffMonsterHpLevel", Field(&P::DebuffMonsterHpLevel)},
                  {"wisdomAttackBonusLevel", Field(&P::WisdomAttackBonusLevel)},
                  {"wisdomHpBonusLevel", Field(&P::WisdomHpBonusLevel)},
                  {"soulAttackBonusLevel", Field(&P::SoulAttackBonusLevel)},
                  {"soulHpBonusLevel", Field(&P::SoulHpBonusLevel)}}}
                 .Check("LevelPoint");
         }},
        {"Stat",
         [] {
             using S = DbUserStat;
             // The first four keys are spelled as in LevelPoint but belong to another row type.
             // Here cdrLevel (23) and attackBonusLevel (24) land in two fields with similar names,
             // CriticalAttackBonusLevel and AttackBonusLevel.
             RoundTrip<Stat, S>{R"({"attackLevel":20,"hpLevel":21,"cpLevel":22,"cdrLevel":23,"attackBonusLevel":24,)"
                                R"("hpBonusLevel":25,"bossAttackBonusLevel":26})",
                                {{"attackLevel", Field(&S::AttackLevel)},
                                 {"hpLevel", Field(&S::HpLevel)},
                                 {"cpLevel", Field(&S::CriticalProbabilityLevel)},
                                 {"cdrLevel", Field(&S::CriticalAttackBonusLevel)},
                                 {"attackBonusLevel", Field(&S::AttackBonusLevel)},
                                 {"hpBonusLevel", Field(&S::HpBonusLevel)},
                                 {"bossAttackBonusLevel", Field(&S::BossAttackBonusLevel)}}}
                 .Check("Stat");
         }},
        {"MainQuest",
         [] {
             using M = DbUserMainQuest;
             // The two counters hold 4 and 5, so a doCount stored in LoopCount fails its column
             // check even if writing back undoes the swap.
             RoundTrip<MainQuest, M>{R"({"questId":3,"isOnGuide":false,"doCount":4,"loopCount":5})",
                                     {{"questId", Field(&M::QuestId)},
                                      {"isOnGuide", Field(&M::IsOnGuide)},
                                      {"doCount", Field(&M::DoCount)},
                                      {"loopCount", Field(&M::LoopCount)}}}
                 .Check("MainQuest");
         }},
        {"Attend",
         [] {
             // The reward list is compared as a whole, so its order and length count as well as
             // its members.
             RoundTrip<Attend, DbUserAttend>{R"({"currentMonth":6,"rewarded":[1,2,3]})",
                                             {{"currentMonth", Field(&DbUserAttend::CurrentMonth)},
                                              {"rewarded", Field(&DbUserAttend::Rewarded)}}}
                 .Check("Attend");
         }},
        {"EventAttend",
         [] {
             using E = DbUserEventAttend;
             // The date has to return with the same trailing Z and whole seconds, because the last
             // step compares text and not moments in time.
             RoundTrip<EventAttend, E>{R"({"currentId":5,"rewardedCount":2,"lastRewardedDate":"2024-06-02T09:00:00Z"})",
                                       {{"currentId", Field(&E::CurrentId)},
                                        {"rewardedCount", Field(&E::RewardedCount)},
                                        {"lastRewardedDate", Field(&E::LastRewardedDate)}}}
                 .Check("EventAttend");
         }},
        {"Wisdom",
         [] {
             using W = DbUserWisdom;
             // The two reward flags have opposite values; with equal ones a swap between them
             // would go unnoticed. The exp of 3000000000 would not survive a signed 32-bit field.
             RoundTrip<Wisdom, W>{R"({"level":3,"exp":3000000000,"isFreeRewarded":true,"isAdRewarded":false})",
                                  {{"level", Field(&W::Level)},
                                   {"exp", Field(&W::Exp)},
                                   {"isFreeRewarded", Field(&W::IsFreeRewarded)},
                                   {"isAdRewarded", Field(&W::IsAdRewarded)}}}
                 .Check("Wisdom");
         }},
        {"Quest",
         [] {
             // The id has to reach the row's identity and not an ordinary field, so it is read
             // back through RowId, as in the other records that have an id.
             RoundTrip<Quest, DbUserQuest>{R"({"id":5,"cnt":7,"isRewarded":true})",
                                           {{"id", RowId<DbUserQuest>()},
                                            {"cnt", Field(&DbUserQuest::Count)},
                                            {"isRewarded", Field(&DbUserQuest::IsRewarded)}}}
                 .Check("Quest");
         }},
        {"Collection",
         [] {
             // With a number and a flag as its only keys, this record mainly shows that the id and
             // the reward state survive both conversions.
             RoundTrip<Collection, DbUserCollection>{
                 R"({"id":4,"isRewarded":true})",
                 {{"id", RowId<DbUserCollection>()}, {"isRewarded", Field(&DbUserCollection::IsRewarded)}}}
                 .Check("Collection");
         }},
        {"Title",
         [] {
             // The saved keys are shorter than the live names: doCnt goes to DoCount and lv to
             // Level. The values 40 and 3 tell the two apart.
             RoundTrip<Title, DbUserTitle>{R"({"id":2,"doCnt":40,"lv":3})",
                                           {{"id", RowId<DbUserTitle>()},
                                            {"doCnt", Field(&DbUserTitle::DoCount)},
                                            {"lv", Field(&DbUserTitle::Level)}}}
                 .Check("Title");
         }},
        {"Relic",
         [] {
             // The amount is saved under count here, not cnt as in the item and quest records, and
             // its 30 digits must come back without rounding.
             RoundTrip<Relic, DbUserRelic>{R"({"id":3,"count":123456789012345678901234567890,"level":9})",
                                           {{"id", RowId<DbUserRelic>()},
                                            {"count", Field(&DbUserRelic::Count)},
                                            {"level", Field(&DbUserRelic::Level)}}}
                 .Check("Relic");
         }},
        {"Ability",
         [] {
             using A = DbUserAbility;
             // The flags are opposite and the four numbers all differ, so an exchange of option,
             // optionGrade and rune is visible even though they are saved side by side.
             RoundTrip<Ability, A>{
                 R"({"id":6,"isUsing":false,"isLocked":true,"option":26,"optionGrade":4,"rune":13})",
                 {{"id", RowId<A>()},
                  {"isUsing", Field(&A::IsUsing)},
                  {"isLocked", Field(&A::IsLocked)},
                  {"option", Field(&A::Option)},
                  {"optionGrade", Field(&A::OptionGrade)},
                  {"rune", Field(&A::Rune)}}}
                 .Check("Ability");
         }},
        {"Weapon", [] { CheckItem<DbUserWeapon>("Weapon"); }},
        {"Accessory", [] { CheckItem<DbUserAccessory>("Accessory"); }},
        {"Skill", [] { CheckItem<DbUserSkill>("Skill"); }},
        {"Pet", [] { CheckItem<DbUserPet>("Pet"); }},
        {"Necklace", [] { CheckItem<DbUserNecklace>("Necklace"); }},
        {"Equip",
         [] {
             using Q = DbUserEquip;
             // Slot position matters in the lists: 101 and 205 sit in the second and third slots
             // of the second preset, with -1 around them. A conversion that dropped or moved the
             // -1 entries would change the text.
             RoundTrip<Equip, Q>{
                 R"({"weapon":1001,"accessory":2001,"skill":[[7,-1,-1,-1],[-1,101,205,-1]],)"
                 R"("necklace":[1,2,3,4,5,6,7],"pet":[3,-1,4,-1],"title":12,"bodyCostume":5,"weaponCostume":6,)"
                 R"("profile":3})",
                 {{"weapon", Field(&Q::Weapon)},
                  {"accessory", Field(&Q::Accessory)},
                  {"skill",
                   [](const Q& row) {
                       // Skills is a collection of pointers to presets, which Field cannot read as
                       // one value, so the nested lists are rebuilt one preset at a time in row
                       // order.
                       std::vector<std::vector<std::int32_t>> presets;
                       for (const auto& preset : row.Skills) presets.push_back(preset->ToList());
                       return Json(presets);
                   }},
                  {"necklace", [](const Q& row) { return Json(row.Necklaces.ToList()); }},
                  {"pet", [](const Q& row) { return Json(row.Pets.ToList()); }},
                  {"title", Field(&Q::Title)},
                  {"bodyCostume", Field(&Q::BodyCostume)},
                  {"weaponCostume", Field(&Q::WeaponCostume)},
                  {"profile", Field(&Q::Profile)}}}
                 .Check("Equip");
         }},
        {"SeasonPass",
         [] {
             using P = DbUserSeasonPass;
             // The quest object is keyed by the names of QuestType values, so this record also
             // checks that Attend and PlayTime are turned into the enum and back.
             RoundTrip<SeasonPass, P>{
                 R"({"currentId":4,"point":120,"rewarded":[1,2],"quest":{"Attend":1,"PlayTime":30},)"
                 R"("questResetDate":"2024-06-01T00:00:00Z"})",
                 {{"currentId", Field(&P::CurrentId)},
                  {"point", Field(&P::Point)},
                  {"rewarded", Field(&P::Rewarded)},
                  {"quest",
                   [](const P& row) {
                       // The live progress sits behind pointers, so plain numbers are collected
                       // first. A std::map walks its keys in QuestType order, whatever order the
                       // row keeps them in.
                       std::map<QuestType, std::int32_t> quests;
                       for (const auto& [type, progress] : row.Quest) quests.emplace(type, progress->Value());
                       return Json(quests);
                   }},
                  {"questResetDate", Field(&P::QuestResetDate)}}}
                 .Check("SeasonPass");
         }},
        {"Currency",
         [] {
             using C = DbUserCurrency;
             // Makes a column for a dictionary whose values are live fields by unwrapping it into
             // a plain one first. The parameter is auto because the dictionaries differ in type:
             // money holds amounts, while have holds flags.
             const auto normal = [](auto member) {
                 return [member](const C& row) { return Json(DictionaryConverter::FieldToNormal(row.*member)); };
             };
             // The dates cover several spellings that must each return unchanged: whole seconds
             // with Z, the fraction .25Z on the bookshelf, and 0001-01-01T00:00:00 without a Z on
             // the mail not yet rewarded. The two mails also have opposite flags, one with a
             // receipt and one with an empty one, so both states of each flag are exercised.
             RoundTrip<Currency, C>{
                 R"({"money":{"Dia":1500,"Gold":7300},"diaUse":10,"diaGain":20,"buyLog":{"101":2},)"
                 R"("stones":{"WeaponGrowthStone":5},"tickets":{"SkillGrowthDungeonTicket":2},)"
                 R"("books":{"NormalBook1":1},)"
                 R"("have":{"LevelPass1":true},"etc":{"AdSkip":3},)"
                 R"("pass":[{"type":16,"free":2,"premium":-1,"progress":30,"season":0}],"costumes":[1,2],)"
                 R"("buy":[{"ItemId":101,"BuyCnt":2}],)"
                 R"("adBuff":[{"type":1,"buffType":8,"startTime":"2024-06-01T12:30:00Z","isUsing":true,"leftTime":0,)"
                 R"("useCount":2}],)"
                 R"("bookshelves":[{"index":0,"haveBook":true,"startTime":"2024-06-01T12:30:00.25Z","bookType":29,)"
                 R"("useAd":false,"leftTime":0,"useDia":true}],"usingCoupon":["WELCOME"],"salaries":[4],)"
                 R"("eventPackages":[7],"eventPackageTime":{"7":"2024-06-02T00:00:00Z"},)"
                 R"("lastPassionRewardedTime":"2024-06-03T01:00:00Z",)"
                 R"("mail":[{"id":1,"mailId":900,"isRewarded":false,"isHide":false,"isShop":true,)"
                 R"("rewardedTime":"0001-01-01T00:00:00","receipt":"GPA.1234"},)"
                 R"({"id":2,"mailId":5,"isRewarded":true,"isHide":true,"isShop":false,)"
                 R"("rewardedTime":"2024-06-03T08:00:00Z",)"
                 R"("receipt":""}]})",
                 {{"money", normal(&C::Money)},
                  {"diaUse", Field(&C::DiaUse)},
                  {"diaGain", Field(&C::DiaGain)},
                  {"buyLog", Field(&C::BuyLog)},
                  {"stones", normal(&C::Stones)},
                  {"tickets", normal(&C::Tickets)},
                  {"books", normal(&C::Books)},
                  {"have", normal(&C::Have)},
                  {"etc", normal(&C::Etc)},
                  {"pass", [](const C& row) { return EntriesJson<CurrencyPass>(row.Pass); }},
                  {"costumes", [](const C& row) { return Json(row.Costumes.ToList()); }},
                  {"buy",
                   [](const C& row) {
                       // A purchase is written straight from its live type, with no separate saved
                       // type, so EntriesJson and its From step do not apply. Its keys begin with
                       // capitals, ItemId and BuyCnt.
                       std::vector<DbUserBuying> buying;
                       for (const auto& entry : row.Buy.Value()) buying.push_back(*entry->Value());
                       return Json(buying);
                   }},
                  {"adBuff", [](const C& row) { return EntriesJson<CurrencyAdBuff>(row.AdBuff); }},
                  {"bookshelves", [](const C& row) { return EntriesJson<CurrencyBookshelf>(row.BookShelves); }},
                  {"usingCoupon", Field(&C::UsingCoupon)},
                  {"salaries", [](const C& row) { return Json(row.Salaries.ToList()); }},
                  {"eventPackages", Field(&C::EventPackages)},
                  {"eventPackageTime", Field(&C::EventPackageTime)},
                  {"lastPassionRewardedTime", Field(&C::LastPassionRewardedTime)},
                  {"mail", [](const C& row) { return EntriesJson<CurrencyMail>(row.Mail); }}}}
                 .Check("Currency");
         }},
    };
    for (const auto& [record, check] : records) {
        // Adds the record's name to any failure reported while its check runs, including one
        // raised deeper in the helpers.
        SCOPED_TRACE(record);
        check();
    }
}

}  // namespace
