#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "data/Enums.h"

namespace {

using namespace Data;
using Utils::EnumMembers;
using Utils::EnumToString;
using Utils::ParseEnum;

// Every member reads back from its name and writes back to it; values are distinct.
template <class E>
void ExpectRoundTrips(std::size_t memberCount) {
    const auto members = EnumMembers<E>();
    EXPECT_EQ(members.size(), memberCount);
    std::set<int> values;
    for (const auto& member : members) {
        SCOPED_TRACE(std::string(member.name));
        EXPECT_EQ(ParseEnum<E>(member.name), member.value);
        EXPECT_EQ(EnumToString(member.value), member.name);
        EXPECT_TRUE(values.insert(static_cast<int>(member.value)).second) << "value given twice";
    }
}

struct EnumCase {
    const char* name;
    std::function<void()> check;
};

template <class E>
EnumCase Case(const char* name, std::size_t memberCount) {
    return {name, [memberCount] { ExpectRoundTrips<E>(memberCount); }};
}

TEST(Enums, EveryEnumerationRoundTrips) {
    const std::vector<EnumCase> cases = {
        Case<FieldType>("FieldType", 10),
        Case<StageType>("StageType", 6),
        Case<StatType>("StatType", 44),
        Case<StatConditionType>("StatConditionType", 5),
        Case<CurrencyType>("CurrencyType", 68),
        Case<CurrencyCategoryType>("CurrencyCategoryType", 7),
        Case<CostType>("CostType", 5),
        Case<AdBuffType>("AdBuffType", 3),
        Case<PassType>("PassType", 4),
        Case<PassCondition>("PassCondition", 4),
        Case<RenewalType>("RenewalType", 5),
        Case<ShopCategoryType>("ShopCategoryType", 12),
        Case<PlatformType>("PlatformType", 5),
        Case<CostumeCategoryType>("CostumeCategoryType", 4),
        Case<CostumePositionType>("CostumePositionType", 2),
        Case<ProfileConditionType>("ProfileConditionType", 2),
        Case<QuestType>("QuestType", 56),
        Case<QuestCycleType>("QuestCycleType", 3),
        Case<LockType>("LockType", 33),
        Case<LockConditionType>("LockConditionType", 6),
        Case<PlayType>("PlayType", 16),
        Case<GradeType>("GradeType", 7),
        Case<FullGradeType>("FullGradeType", 35),
        Case<EquipmentType>("EquipmentType", 4),
        Case<SummonType>("SummonType", 5),
        Case<SummonFullType>("SummonFullType", 20),
        Case<SkillType>("SkillType", 8),
        Case<TargetRangeType>("TargetRangeType", 3),
        Case<TargetBaseType>("TargetBaseType", 3),
        Case<HitTimingType>("HitTimingType", 4),
        Case<EffectPositionType>("EffectPositionType", 5),
        Case<SpeakType>("SpeakType", 3),
        Case<ScenarioAnimationType>("ScenarioAnimationType", 4),
        Case<StoryType>("StoryType", 5),
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.check();
    }
}

TEST(Enums, ValuesAreFixedNotPositions) {
    EXPECT_EQ(ParseEnum<CurrencyType>("Mileage"), CurrencyType{44});
    EXPECT_EQ(EnumMembers<CurrencyType>()[2].name, "Mileage");
    EXPECT_EQ(ParseEnum<CurrencyType>("None"), CurrencyType{999});
    EXPECT_EQ(ParseEnum<QuestType>("None"), QuestType{1000});
    // A loop over the stats from 0 to 43 meets None in the middle.
    EXPECT_EQ(EnumToString(StatType{33}), "None");
    EXPECT_EQ(EnumMembers<StatType>().back().name, "StageHunterSpeed");
}

TEST(Enums, NamesAreExactAndCaseSensitive) {
    EXPECT_EQ(ParseEnum<CurrencyType>("gold"), std::nullopt);
    EXPECT_EQ(ParseEnum<CurrencyType>("Gold "), std::nullopt);
    EXPECT_EQ(ParseEnum<CurrencyType>(""), std::nullopt);
    EXPECT_EQ(ParseEnum<ShopCategoryType>("VIP"), ShopCategoryType::VIP);
    EXPECT_EQ(EnumToString(FieldType{12}), "12");
    EXPECT_EQ(Utils::FindEnumName(FieldType{12}), std::nullopt);
}

TEST(Enums, PassesEqualTheirFirstTier) {
    const std::vector<std::pair<PassType, std::string>> firstTiers = {
        {PassType::LevelPass, "LevelPass1"},
        {PassType::StagePass, "StagePass1"},
        {PassType::SoulPass, "SoulPass"},
        {PassType::SeasonPass, "SeasonPass"},
    };
    for (const auto& [pass, tier] : firstTiers) {
        EXPECT_EQ(static_cast<int>(pass), static_cast<int>(*ParseEnum<CurrencyType>(tier))) << tier;
    }
    EXPECT_EQ(static_cast<int>(PassType::StagePass), 19);
}

// Full grades are grade x 5 + step - 1, summon products kind x 4 + number - 1, read off the names.
TEST(Enums, CompositeValuesFollowTheirParts) {
    for (const auto& member : EnumMembers<FullGradeType>()) {
        const std::string name(member.name);
        const auto grade = ParseEnum<GradeType>(name.substr(0, name.size() - 1));
        ASSERT_TRUE(grade) << name;
        const int step = name.back() - '0';
        EXPECT_EQ(static_cast<int>(member.value), static_cast<int>(*grade) * 5 + step - 1) << name;
    }
    for (const auto& member : EnumMembers<SummonFullType>()) {
        const std::string name(member.name);
        const auto kind = ParseEnum<SummonType>(name.substr(0, name.size() - std::string("Summon1").size()));
        ASSERT_TRUE(kind) << name;
        const int number = name.back() - '0';
        EXPECT_EQ(static_cast<int>(member.value), static_cast<int>(*kind) * 4 + number - 1) << name;
    }
}

// The facility also serves enumerations declared inside a class with consecutive values.
struct Screen {
#define SCREEN_TEXTS(X) X(T_Title) X(T_Gold)
    IDLE_MEMBER_ENUM(Texts, SCREEN_TEXTS)
#undef SCREEN_TEXTS
};

TEST(Enums, NestedEnumerationWithConsecutiveValues) {
    const auto members = EnumMembers<Screen::Texts>();
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[1].name, "T_Gold");
    EXPECT_EQ(static_cast<int>(members[1].value), 1);
}

}  // namespace
