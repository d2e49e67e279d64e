// Score packing, the RankingInfo columns and the display details other players see.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SnapshotTestSupport.h"
#include "platform/bigint/BigInteger.h"
#include "platform/json/Writer.h"
#include "userdata/ProfileInfo.h"
#include "userdata/UserInfo.h"

namespace {

using namespace Data;
using platform::BigInteger;

// Builds an exact power of ten as a big integer; exponents such as 2147 and 5000 in the cases
// below are far beyond what a built-in integer or a double can hold.
BigInteger TenTo(int exponent) { return BigInteger::Pow(10, exponent); }

// A packed score is the digit count minus one, times 1'000'000, plus the first six digits.
// 123'456'789 has nine digits, so it packs to 8 * 1'000'000 + 123'456 = 8'123'456. Shorter values
// keep their digits unpadded: 10 gives 1'000'010 and 12'345 gives 4'012'345. Zero and negative
// values pack to 0, and a result past the 32-bit maximum stays at 2'147'483'647.
TEST(UserInfoEncode, PacksScoresKeepingOrderAndSixLeadingDigits) {
    struct Case {
        BigInteger value;
        std::int32_t packed;
    };
    // Keep these rows in ascending order of expected result, because the second loop compares
    // neighbours.
    const std::vector<Case> cases = {
        {0, 0},
        {-5, 0},
        {1, 1},
        {9, 9},
        {10, 1'000'010},
        {12'345, 4'012'345},
        {99'999, 4'099'999},
        {100'000, 5'100'000},
        {999'999, 5'999'999},
        {1'000'000, 6'100'000},
        {123'456'789, 8'123'456},
        {1'000'000'000, 9'100'000},
        {BigInteger::Parse("98765432109876543210"), 19'987'654},
        {TenTo(30), 30'100'000},
        {TenTo(2146) * 9, 2'146'900'000},
        // The last exponent that fits holds leading digits up to 483647 only.
        {TenTo(2147), 2'147'100'000},
        {BigInteger(483'647) * TenTo(2147 - 5), 2'147'483'647},
        {BigInteger(483'648) * TenTo(2147 - 5), 2'147'483'647},
        {TenTo(2148), 2'147'483'647},
        {TenTo(5000), 2'147'483'647},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UserInfo::Encode(c.value), c.packed) << c.value.DigitCount() << " digits";
    }
    // Equality is allowed between neighbours because different scores can share a packed value: 0
    // and -5 both give 0, and the last rows all sit at the 32-bit maximum.
    for (std::size_t i = 1; i < cases.size(); ++i) {
        EXPECT_LE(UserInfo::Encode(cases[i - 1].value), UserInfo::Encode(cases[i].value)) << i;
    }
}

// Digits after the sixth come back as zeros: 8'123'456 means exponent 8 and digits 123'456, so
// 123'456 * 10^(8 - 5) = 123'456'000. With an exponent below 5 the low part is already the whole
// number, as in 4'012'345 to 12'345. A negative packed value decodes to 0.
TEST(UserInfoEncode, DecodingRestoresTheLeadingDigits) {
    for (const auto& [packed, value] :
         {std::pair{8'123'456, BigInteger(123'456'000)}, std::pair{4'012'345, BigInteger(12'345)},
          std::pair{99'999, BigInteger(99'999)}, std::pair{5'100'000, BigInteger(100'000)},
          std::pair{30'100'000, TenTo(30)}, std::pair{0, BigInteger(0)}, std::pair{-3, BigInteger(0)}}) {
        EXPECT_EQ(UserInfo::Decode(packed), value) << packed;
    }
    // Values of five digits or fewer lose nothing in packing, so they must survive the round trip
    // exactly.
    for (const int value : {0, 1, 77, 12'345, 99'999}) EXPECT_EQ(UserInfo::Decode(UserInfo::Encode(value)), value);
}

class RankingTest : public SnapshotTest::SnapshotFixture {
protected:
    // The maxima are chosen to show packing: 123'456'789 becomes 8'123'456 and 100'000 becomes
    // 5'100'000, while the stage is sent as plain 350.
    void SetUp() override {
        SnapshotFixture::SetUp();
        DbUserLevel& level = *DbUserLevel::Get(0);
        level.Level.SetValue(57);
        level.MaxPower.SetValue(123'456'789);
        level.MaxStage.SetValue(350);
        level.MaxTraining.SetValue(100'000);
        Equip().Title.SetValue(12);
        Equip().Profile.SetValue(3);
        DbUserSetting::Get(0)->CountryCode.SetValue("KR");
    }

    static DbUserEquip& Equip() { return *DbUserEquip::Get(0); }
};

TEST_F(RankingTest, RankingColumnsPackTheMaximaAndJoinTheExtraText) {
    UserInfo::WhenLoad();
    // The row's in-date is set after loading. It is absent from the parameters below, but must
    // still be in the saved rank once they have been built.
    UserInfo::saved.rank->inDate = "2024-06-01T00:00:00.000Z-rank-row";
    EXPECT_EQ(platform::json::Serialize(UserInfo::saved.GetRankToParam()),
              R"({"maxPower":8123456,"maxStage":350,"maxTrain":5100000,"extraData":"57|12|3|KR"})");
    EXPECT_EQ(UserInfo::saved.rank,
              (RankData{8'123'456, 350, 5'100'000, std::string("2024-06-01T00:00:00.000Z-rank-row")}));
}

// A single item whose row is missing shows as null, while an empty slot in a list keeps its place
// as an entry of -1 values. Skill 101 and pet 2 are worn but have no counts set, so they show
// zeros instead.
TEST_F(RankingTest, DisplayInfoShowsTheWornItemsTheNormalPresetAndTheGuild) {
    DbUserWeapon& weapon = *DbUserWeapon::Get(1);
    weapon.Count.SetValue(3);
    weapon.Awakening.SetValue(1);
    weapon.Growth.SetValue(2);
    Equip().Weapon.SetValue(1);
    Equip().Accessory.SetValue(99);  // no such row
    // Selects the preset at index 1, the one filled below, so its slots 0 and 3 are the skills
    // expected in the display text.
    DbUserSetting::Get(0)->NormalSkillPreset.SetValue(1);
    Equip().Skills[1]->SetValue(0, 101);
    Equip().Skills[1]->SetValue(3, 205);
    Equip().Pets.SetValue(0, 2);
    nickname_.name = "Hero";
    stats_.combatPower = BigInteger(123'456'789);
    stats_.attack = BigInteger(12'345);
    stats_.hp = TenTo(30);
    UserInfo::WhenLoad();
    // The guild is filled on the loaded record itself, after WhenLoad and before SetDisplayInfo
    // copies it into the display row.
    UserInfo::saved.guild->guildName = "Knights";
    UserInfo::saved.guild->flagColor = 2;
    UserInfo::saved.guild->flagSymbol = 3;
    UserInfo::saved.guild->level = 4;

    ProfileInfo::SetDisplayInfo();
    const std::string none = R"({"id":-1,"cnt":-1,"aw":-1,"gr":-1})";
    EXPECT_EQ(ProfileInfo::ConvertDisplayInfo(),
              R"({"_PlayInDate":null,"_PlayerName":"Hero","_PlayerLevel":57,"_PlayerTitle":12,"_PlayerProfile":3,)"
              R"("_PlayerPower":8123456,"_PlayerAttack":4012345,"_PlayerHp":30100000,)"
              R"("_PlayerWeapon":{"id":1,"cnt":3,"aw":1,"gr":2},"_PlayerAccessory":null,)"
              R"("_PlayerSkill":[{"id":101,"cnt":0,"aw":0,"gr":0},)" +
                  none + "," + none + R"(,{"id":205,"cnt":0,"aw":0,"gr":0}],)" +
                  R"("_PlayerPet":[{"id":2,"cnt":0,"aw":0,"gr":0},)" + none + "," + none + "," + none + "]," +
                  R"("_GuildName":"Knights","_GuildFlagColor":2,"_GuildFlagSymbol":3,"_GuildLevel":4})");
}

// Two different absences are told apart: a guild record that exists without a name gives null, and
// no record at all gives an empty name and level 0.
TEST_F(RankingTest, GuildNameIsNullWhileUnfilledAndEmptyWithoutAGuildRecord) {
    UserInfo::WhenLoad();
    ProfileInfo::SetDisplayInfo();
    EXPECT_EQ(ProfileInfo::_saved.playerDisplayInfo->guildName, std::nullopt);
    EXPECT_EQ(ProfileInfo::_saved.playerDisplayInfo->playerName, std::string());

    UserInfo::saved.guild.reset();
    // The display row is a snapshot, so it must be built again before the missing guild can show.
    ProfileInfo::SetDisplayInfo();
    EXPECT_EQ(ProfileInfo::_saved.playerDisplayInfo->guildName, std::string());
    EXPECT_EQ(ProfileInfo::_saved.playerDisplayInfo->guildLevel, 0);
}

TEST_F(RankingTest, ANewPlayersDisplayRowIsEmptyButForProfileOne) {
    // The saved profile belongs to the class and not to one test, so it is replaced first; without
    // a display row the text is the JSON null.
    ProfileInfo::_saved = ProfileInfo();
    EXPECT_EQ(ProfileInfo::ConvertDisplayInfo(), "null");
    // Creation takes nothing from the live rows: the fixture set level 57, title 12 and profile 3,
    // yet the row shows 0, 0 and 1.
    ProfileInfo::Created();
    EXPECT_EQ(ProfileInfo::ConvertDisplayInfo(),
              R"({"_PlayInDate":null,"_PlayerName":"","_PlayerLevel":0,"_PlayerTitle":0,"_PlayerProfile":1,)"
              R"("_PlayerPower":0,"_PlayerAttack":0,"_PlayerHp":0,"_PlayerWeapon":null,"_PlayerAccessory":null,)"
              R"("_PlayerSkill":null,"_PlayerPet":null,"_GuildName":"","_GuildFlagColor":0,"_GuildFlagSymbol":0,)"
              R"("_GuildLevel":0})");
}

}  // namespace
