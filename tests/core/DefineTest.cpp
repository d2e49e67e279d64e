/*
 * Checks the fixed lookups in Define: colours, damage number styles, currencies, tickets,
 * attendance rewards, locales, pass tiers and the canvas ratio. Most tests walk a table of inputs
 * and expected answers. Values outside an enum are cast in on purpose, because some lookups answer
 * them with a default while others throw, and callers depend on which one it is.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/Define.h"
// The design tables' kinds, which Define only declares: including both proves they agree.
#include "data/Enums.h"

namespace {

using Data::CurrencyType;
using Data::GradeType;

// Goes on after a mismatch and prints the actual channels, so one run shows each wrong colour of a
// table.
void ExpectColor(engine::Color actual, engine::Color expected, const std::string& what) {
    EXPECT_TRUE(actual == expected) << what << ": " << actual.r << ", " << actual.g << ", " << actual.b << ", "
                                    << actual.a;
}

TEST(DefineTest, ColoursEachGrade) {
    struct GradeCase {
        GradeType grade;
        engine::Color text, particle, fx;
    };
    const auto white = engine::Color::White();
    // Particle and glow stay white up to Rare and get their own colours from Unique on. For the
    // value 7, past Mythic, the text takes Mythic's colour while the other two go back to white.
    const std::vector<GradeCase> cases{
        {GradeType::Normal, Define::ColorD0D2D9, white, white},
        {GradeType::Magic, Define::ColorE3CFAA, white, white},
        {GradeType::Rare, Define::Color87E590, white, white},
        {GradeType::Unique, Define::Color6CC4FF, Define::Color009AFF, Define::Unique},
        {GradeType::Heroic, Define::ColorFF999C, Define::ColorDC3B38, Define::Heroic},
        {GradeType::Legendary, Define::ColorEF8DFF, Define::ColorBE00DE, Define::Lenendary},
        {GradeType::Mythic, Define::ColorFFE345, Define::ColorFFB700, Define::Mythic},
        {static_cast<GradeType>(7), Define::ColorFFE345, white, white},
    };
    for (const auto& c : cases) {
        const std::string name = Utils::EnumToString(c.grade);
        ExpectColor(Define::GetGradeTextColor(c.grade), c.text, name + " text");
        ExpectColor(Define::SummonParticleColor(c.grade), c.particle, name + " particle");
        ExpectColor(Define::SummonFxColor(c.grade), c.fx, name + " glow");
    }
}

TEST(DefineTest, ColoursEachDungeon) {
    using Data::FieldType;
    // A colour does not identify a dungeon: SkillGrowth and Pet share one, and Stage, Promotion
    // and RaidDungeon are all white.
    const std::vector<std::pair<FieldType, engine::Color>> cases{
        {FieldType::Stage, engine::Color::White()},         {FieldType::Awakening, Define::Color8A00FF},
        {FieldType::SkillGrowth, Define::Color00C0FF},      {FieldType::Promotion, engine::Color::White()},
        {FieldType::Pet, Define::Color00C0FF},              {FieldType::WeaponGrowth, Define::ColorFF000E},
        {FieldType::AccessoryGrowth, Define::Color00FF13},  {FieldType::RaidDungeon, engine::Color::White()},
    };
    for (const auto& [field, color] : cases) {
        ExpectColor(Define::GetDungeonColor(field), color, Utils::EnumToString(field));
    }
}

TEST(DefineTest, StylesDamageNumbersByAttack) {
    using Attack = Define::AttackType;
    struct DamageCase {
        bool isPlayer;
        Attack attack;
        std::string style;
    };
    // Who attacks matters for a normal hit and for an unknown kind, as the value 9 shows for a
    // monster. A critical hit has the same style from either side.
    const std::vector<DamageCase> cases{
        {true, Attack::Normal, "Prefabs/Fonts/PlayerAttack"},
        {false, Attack::Normal, "Prefabs/Fonts/MonsterAttack"},
        {true, Attack::Critical, "Prefabs/Fonts/PlayerAttack_critical"},
        {false, Attack::Critical, "Prefabs/Fonts/PlayerAttack_critical"},
        {true, Attack::Skill, "Prefabs/Fonts/PlayerAttack_skill"},
        {true, Attack::SkillCritical, "Prefabs/Fonts/PlayerAttack_skillCritical"},
        {false, static_cast<Attack>(9), "Prefabs/Fonts/MonsterAttack"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Define::DamageColor(c.isPlayer, c.attack), c.style) << c.isPlayer << Utils::EnumToString(c.attack);
    }
    // Both sizes are exact as floats, so plain equality is enough.
    EXPECT_EQ(Define::DamageSize(true), 5.f);
    EXPECT_EQ(Define::DamageSize(false), 3.f);
}

TEST(DefineTest, MapsItemKindsToTheirCurrencies) {
    using Data::EquipmentType;
    EXPECT_EQ(Define::EquipmentTypeToCurrencyType(EquipmentType::Weapon), CurrencyType::Weapon);
    EXPECT_EQ(Define::EquipmentTypeToCurrencyType(EquipmentType::Accessory), CurrencyType::Accessory);
    EXPECT_EQ(Define::EquipmentTypeToCurrencyType(EquipmentType::Skill), CurrencyType::Skill);
    EXPECT_EQ(Define::EquipmentTypeToCurrencyType(EquipmentType::Pet), CurrencyType::Pet);
    // EXPECT_THROW would not give access to the message, which is checked too. FAIL returns from
    // the test instead of throwing, so the catch does not swallow it, and an exception of another
    // type would reach GoogleTest and fail the test.
    try {
        Define::EquipmentTypeToCurrencyType(static_cast<EquipmentType>(4));
        FAIL() << "no failure for 4";
    } catch (const std::out_of_range& error) {
        // Looks only for the argument's name and the refused value, so the rest of the wording may
        // change.
        EXPECT_NE(std::string(error.what()).find("'equipmentType'"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find(" 4."), std::string::npos) << error.what();
    }
}

TEST(DefineTest, MapsSummonsToTheirTickets) {
    using Data::SummonType;
    EXPECT_EQ(Define::SummonTypeToTicket(SummonType::Weapon), CurrencyType::WeaponSummonTicket);
    EXPECT_EQ(Define::SummonTypeToTicket(SummonType::Accessory), CurrencyType::AccessorySummonTicket);
    EXPECT_EQ(Define::SummonTypeToTicket(SummonType::Skill), CurrencyType::SkillSummonTicket);
    EXPECT_EQ(Define::SummonTypeToTicket(SummonType::Relic), CurrencyType::RelicSummonTicket);
    EXPECT_EQ(Define::SummonTypeToTicket(SummonType::Necklace), CurrencyType::NecklaceSummonTicket);
    try {
        Define::SummonTypeToTicket(static_cast<SummonType>(5));
        FAIL() << "no failure for 5";
    } catch (const std::runtime_error& error) {
        // Here the whole message is fixed. This is a runtime_error, while the item mapping throws
        // out_of_range, which is a logic_error, so a handler for one does not catch the other.
        EXPECT_STREQ(error.what(), "5 has no defined ticket");
    }
}

TEST(DefineTest, PaysAttendanceDiaByDayKind) {
    using Attend = Define::AttendType;
    EXPECT_EQ(Define::GetAttendDia(Attend::Weekday), 5000);
    EXPECT_EQ(Define::GetAttendDia(Attend::Weekend), 10000);
    EXPECT_EQ(Define::GetAttendDia(Attend::DDay), 15000);
    try {
        Define::GetAttendDia(static_cast<Attend>(3));
        FAIL() << "no failure for 3";
    } catch (const std::runtime_error& error) {
        // Compares bytes, so this test and Define have to be compiled with the same text encoding.
        EXPECT_STREQ(error.what(), "3은 정의되지 않은 출석 타입입니다.");
    }
}

TEST(DefineTest, GivesTheLocaleOfALanguageIndex) {
    // -1, 0 and 8 all give en: an index just outside 1 to 7 falls back instead of throwing.
    const std::vector<std::pair<int, std::string>> cases{
        {-1, "en"}, {0, "en"}, {1, "ko"}, {2, "zh-hans"}, {3, "zh-hant"},
        {4, "ja"},  {5, "es"}, {6, "de"}, {7, "th"},      {8, "en"},
    };
    for (const auto& [index, code] : cases) {
        EXPECT_EQ(Define::LanguageIndexToCode(index), code) << index;
    }
}

TEST(DefineTest, ListsTheTierCurrenciesOfEachPass) {
    using Data::PassType;
    // The order is part of the check: tier 1 stands at index 0 and tier 5 at index 4.
    const std::vector<CurrencyType> level{CurrencyType::LevelPass1, CurrencyType::LevelPass2, CurrencyType::LevelPass3,
                                          CurrencyType::LevelPass4, CurrencyType::LevelPass5};
    const std::vector<CurrencyType> stage{CurrencyType::StagePass1, CurrencyType::StagePass2, CurrencyType::StagePass3,
                                          CurrencyType::StagePass4, CurrencyType::StagePass5};
    EXPECT_EQ(Define::passToCurrency.at(PassType::LevelPass), level);
    EXPECT_EQ(Define::passToCurrency.at(PassType::StagePass), stage);
    EXPECT_EQ(Define::passToCurrency.at(PassType::SoulPass), std::vector{CurrencyType::SoulPass});
    // SeasonPass has no entry, so at() would throw for it; code that may meet this pass has to
    // look with count or find first.
    EXPECT_EQ(Define::passToCurrency.count(PassType::SeasonPass), 0u);
}

TEST(DefineTest, MatchesTheCanvasToTheScreenShape) {
    struct ScreenCase {
        int width, height;
        float expected;
    };
    // The ratio falls as the screen gets taller for its width: 0.7080 at a height of 0.75 widths,
    // 0.6037 at 1.78 and 0.4103 at 2. The rows from 2.164 widths up expect 0.
    const std::vector<ScreenCase> cases{
        {1080, 1920, 0.6037f}, {1080, 2160, 0.4103f}, {1536, 2048, 0.6804f},
        {1080, 2340, 0.f},     {1080, 2400, 0.f},     {1000, 2165, 0.f},
        {1000, 2164, 0.f},     {2048, 1536, 0.7080f},
    };
    for (const auto& c : cases) {
        // The expected values carry four decimals, hence the tolerance of 0.0001.
        EXPECT_NEAR(Define::GetCanvasRatio(c.width, c.height), c.expected, 1e-4f) << c.width << "x" << c.height;
    }
}

}  // namespace
