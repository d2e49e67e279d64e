/*
 * Pins the names, numeric values and order of the data enumerations, together with the lookups
 * that turn a member into its name and back. One test sends the members through both lookups and
 * counts them, another compares their listing with a table written out by hand. The remaining
 * tests cover what other code can trip over: values that differ from positions, names that must
 * match exactly, and enumerations whose numbers are derived from one another. A member that is
 * added, removed or moved on purpose therefore needs its count here changed as well as its entry
 * in the listing.
 */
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
    // The members come as name and value pairs in declaration order, which need not be the order
    // of their values.
    const auto members = EnumMembers<E>();
    // The loop below walks only the members that exist, so it could not notice one that was
    // dropped or added. The count given by the caller does.
    EXPECT_EQ(members.size(), memberCount);
    // Two names with one value would compile, but the value could then be written back as only one
    // of them.
    std::set<int> values;
    for (const auto& member : members) {
        SCOPED_TRACE(std::string(member.name));
        // ParseEnum gives an optional, so this fails both for a name that is not found and for one
        // that yields another value.
        EXPECT_EQ(ParseEnum<E>(member.name), member.value);
        EXPECT_EQ(EnumToString(member.value), member.name);
        // The second part of what insert returns is false when the set already held the value.
        EXPECT_TRUE(values.insert(static_cast<int>(member.value)).second) << "value given twice";
    }
}

// Holds a check with its enumeration type hidden behind std::function, so that checks for
// different enumerations fit into one vector.
struct EnumCase {
    const char* name;
    std::function<void()> check;
};

// The enumeration is chosen at compile time through the template argument. The lambda copies
// memberCount, because it runs long after this call has returned.
template <class E>
EnumCase Case(const char* name, std::size_t memberCount) {
    return {name, [memberCount] { ExpectRoundTrips<E>(memberCount); }};
}

TEST(Enums, EveryEnumerationRoundTrips) {
    // The numbers count members and say nothing about the highest value. CurrencyType has 68
    // members although its values run to 999: 0 to 68 without 37 and 38 makes 67, and None is one
    // more.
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
        // The expectations sit in a shared template, so without this name a failure would not show
        // at once which enumeration it belongs to.
        SCOPED_TRACE(c.name);
        c.check();
    }
}

// The members as "Name value" pairs in declaration order.
template <class E>
std::string Listed() {
    // For RenewalType the text begins "Infinite 0 OnlyOnce 1 Daily 2". A space goes in front of a
    // pair only when there is text already, so the result has none at either end and can be
    // compared exactly.
    std::string text;
    for (const auto& member : EnumMembers<E>()) {
        if (!text.empty()) text += ' ';
        // The cast is needed to print the number, because std::to_string has no overload for a
        // scoped enumeration.
        text += std::string(member.name) + ' ' + std::to_string(static_cast<int>(member.value));
    }
    return text;
}

// Written out here from the game's data model, not from the declarations: two swapped values, a
// renamed member or one out of order shows against this table.
TEST(Enums, EveryEnumerationHasTheDataModelsNamesAndValuesInOrder) {
    // The declared text is built from the enumeration while the test runs; the listed one is a
    // literal, so a change to the declarations cannot alter both sides.
    struct Expected {
        const char* name;
        std::string declared;
        const char* listed;
    };
    // The compiler joins neighbouring string literals without adding anything, so a line that is
    // continued has to keep its space at the end. A break may fall between a name and its number,
    // as in "TrainingDungeon " followed by "7". Pairs stand in declaration order, so Mileage 44
    // comes third among the currencies, before WeaponGrowthStone 2.
    const std::vector<Expected> cases = {
        {"FieldType", Listed<FieldType>(),
            "Stage 0 Awakening 1 SkillGrowth 2 Promotion 3 Pet 4 WeaponGrowth 5 AccessoryGrowth 6 TrainingDungeon "
            "7 UnlimitedDungeon 8 RaidDungeon 9"},
        {"StageType", Listed<StageType>(),
            "Normal 0 Boss 1 Pass 2 Defense 3 Sequence 4 Training 5"},
        {"StatType", Listed<StatType>(),
            "Attack 0 Hp 1 CriticalProbability 2 CriticalAttackBonus 3 StageExpEarn 4 StageGoldEarn 5 "
            "MoveSpeedBonus 6 AttackSpeedBonus 7 StageGrowthEarn 8 WeaponGrowthDungeonEarn 9 "
            "SkillGrowthDungeonEarn 10 AccessoryGrowthDungeonEarn 11 AwakeningDungeonEarn 12 BossAttackBonus 13 "
            "SpecificSkillAttackBonus 14 SkillAttackBonus 15 DashAttackBonus 16 FinalAttackBonus 17 FinalHpBonus "
            "18 AwakeningAttackBonus 19 AwakeningHpBonus 20 PetAttackBonus 21 PetHpBonus 22 StageItemRate 23 "
            "DebuffMonsterHp 24 DebuffMonsterAttack 25 AttackBonus 26 HpBonus 27 Skill 28 PotentialAttackBonus 29 "
            "PotentialHpBonus 30 AbilityGoldEarn 31 AbilityExpEarn 32 None 33 RelicAttackBonus 34 RelicHpBonus 35 "
            "NecklaceAttackBonus 36 NecklaceHpBonus 37 NormalAttackBonus 38 WisdomAttackBonus 39 WisdomHpBonus 40 "
            "SoulAttackBonus 41 SoulHpBonus 42 StageHunterSpeed 43"},
        {"StatConditionType", Listed<StatConditionType>(),
            "None 0 AttackLevel 1 HpLevel 2 Stage 3 Level 4"},
        {"CurrencyType", Listed<CurrencyType>(),
            "Dia 0 Gold 1 Mileage 44 Passion 48 DropEventMoney 61 GuildGold 64 WeaponGrowthStone 2 AwakeningStone "
            "3 AccessoryGrowthStone 4 SkillGrowthStone 5 PetGrowthStone 9 LevelPoint 6 AdSkip 10 Ad 11 Weapon 12 "
            "Accessory 13 Skill 14 Costume 43 Pet 39 Necklace 63 Exp 15 LevelPass1 16 LevelPass2 17 LevelPass3 18 "
            "LevelPass4 50 LevelPass5 51 StagePass1 19 StagePass2 20 StagePass3 21 StagePass4 52 StagePass5 53 "
            "SoulPass 22 SeasonPass 59 VipBenefit 66 VVipBenefit 67 SVipBenefit 68 SkillPreset3 23 SkillPreset4 "
            "24 SkillPreset5 25 SkillGrowthDungeonTicket 7 AwakeningDungeonTicket 8 PetDungeonTicket 26 "
            "WeaponGrowthDungeonTicket 27 AccessoryGrowthDungeonTicket 28 WeaponSummonTicket 55 "
            "AccessorySummonTicket 56 SkillSummonTicket 57 RelicSummonTicket 58 NecklaceSummonTicket 62 "
            "AdSkipTicket 65 NormalBook1 29 NormalBook2 30 NormalBook3 31 NormalBook4 32 SealedBook1 33 "
            "SealedBook2 34 SealedBook3 35 SealedBook4 36 Bookshelf1 40 Bookshelf2 41 Bookshelf3 42 "
            "AbilityPreset3 45 AbilityPreset4 46 AbilityPreset5 47 OfflineReward 49 OfflineGold 54 OfflineExp 60 "
            "None 999"},
        {"CurrencyCategoryType", Listed<CurrencyCategoryType>(),
            "Money 0 Stone 1 Ticket 2 Have 3 Etc 4 Book 5 None 6"},
        {"CostType", Listed<CostType>(),
            "LevelPointResetDia 0 NicknameResetDia 1 BookUnsealingDia 2 AbilityRollDia 3 RelicSellCost 4"},
        {"AdBuffType", Listed<AdBuffType>(),
            "GoldBuff 0 GrowthStoneBuff 1 HunterSpeedBuff 2"},
        {"PassType", Listed<PassType>(),
            "LevelPass 16 StagePass 19 SoulPass 22 SeasonPass 59"},
        {"PassCondition", Listed<PassCondition>(),
            "Open 0 Closed 1 CheckDate 2 LimitDate 3"},
        {"RenewalType", Listed<RenewalType>(),
            "Infinite 0 OnlyOnce 1 Daily 2 Weekly 3 Monthly 4"},
        {"ShopCategoryType", Listed<ShopCategoryType>(),
            "Package 0 Dia 1 Normal 2 Hidden 3 Mileage 4 Costume 5 Ad 6 Unlock 7 Special 8 VIP 9 Ticket 10 "
            "PlayPoint 11"},
        {"PlatformType", Listed<PlatformType>(),
            "All 0 OneStore 1 AppStore 2 GooglePlay 3 AppStoreReview 4"},
        {"CostumeCategoryType", Listed<CostumeCategoryType>(),
            "Promotion 0 InGameShop 1 InAppShop 2 Event 3"},
        {"CostumePositionType", Listed<CostumePositionType>(),
            "Body 0 Weapon 1"},
        {"ProfileConditionType", Listed<ProfileConditionType>(),
            "None 0 Costume 1"},
        {"QuestType", Listed<QuestType>(),
            "Attend 0 PlayTime 1 LevelUp 2 GoldStatLevelUp 3 DungeonClear 4 MonsterKillCount 5 BossKillCount 6 "
            "CharacterDeath 7 WeaponGrowth 8 AccessoryGrowth 9 SkillGrowth 10 PetGrowth 11 WeaponMerge 12 "
            "AccessoryMerge 13 WeaponSummon 14 AccessorySummon 15 SkillSummon 16 RelicSummon 17 ChangeAbility 18 "
            "BookUnseal 19 SealedBookUnseal 20 EquipRecommendWeapon 21 EquipRecommendAccessory 22 Dia 23 AdWatch "
            "24 UseSkill 25 DailyQuestClear 26 WeeklyQuestClear 27 CheckAttackLevel 28 CheckHpLevel 29 "
            "CheckCriticalProbabilityLevel 30 CheckCriticalAttackBonusLevel 31 CheckLevelUp 32 CheckLevelPoint 33 "
            "CheckBibleLevel 34 CheckPromotion 35 CheckWeaponAwakening 36 CheckAccessoryAwakening 37 "
            "CheckSkillAwakening 38 CheckPetAwakening 39 CheckWeaponEquip 40 CheckAccessoryEquip 41 "
            "CheckSkill1Equip 42 CheckSkill2Equip 43 CheckPetEquip 44 CheckStageClear 45 "
            "CheckAwakeningDungeonClear 46 CheckSkillDungeonClear 47 CheckPetDungeonClear 48 CheckAutoSkillOn 49 "
            "CheckBuffAdWatch 50 CheckWeapon1Growth 51 CheckAccessory1Growth 52 CheckRelicLevel 53 NecklaceSummon "
            "54 None 1000"},
        {"QuestCycleType", Listed<QuestCycleType>(),
            "Daily 0 Weekly 1 Repeat 2"},
        {"LockType", Listed<LockType>(),
            "SkillSlot2 0 SkillSlot3 1 SkillSlot4 2 Pet 3 Character 4 Summon 5 Skill 6 Level 7 SkillSummon 8 "
            "Inventory 9 AccessorySummon 10 Accessory 11 Dungeon 12 AwakeningDungeon 13 PetDungeon 14 AutoSkill "
            "15 PetSlot2 16 PetSlot3 17 PetSlot4 18 WeaponGrowthDungeon 19 AccessoryGrowthDungeon 20 Ability 21 "
            "Relic 22 RelicSummon 23 Necklace 24 NecklaceSummon 25 Wisdom 26 Guild 27 GuildBusiness 28 "
            "GuildResearch 29 GuildShop 30 GuildRaid 31 PetBattle 32"},
        {"LockConditionType", Listed<LockConditionType>(),
            "Stage 0 Promotion 1 GuideQuest 2 BibleLevel 3 GuildLevel 4 Update 5"},
        {"PlayType", Listed<PlayType>(),
            "BigWaveStartTime 0 BigWaveDuration 1 DefaultAttackSpeed 2 DefaultMoveSpeed 3 DefaultDashSpeed 4 "
            "DashRange 5 MultipleAttackMaxCount 6 OfflineReward 7 DungeonTicketMaxCharging 8 "
            "DungeonTicketCharging 9 DungeonTicketMaxHave 10 BibleDefenseRange 11 BookReduceTimeByAd 12 "
            "FreePassion 13 MainQuestMaxLoop 14 TrainingGroundResetDay 15"},
        {"GradeType", Listed<GradeType>(),
            "Normal 0 Magic 1 Rare 2 Unique 3 Heroic 4 Legendary 5 Mythic 6"},
        {"FullGradeType", Listed<FullGradeType>(),
            "Normal1 0 Normal2 1 Normal3 2 Normal4 3 Normal5 4 Magic1 5 Magic2 6 Magic3 7 Magic4 8 Magic5 9 Rare1 "
            "10 Rare2 11 Rare3 12 Rare4 13 Rare5 14 Unique1 15 Unique2 16 Unique3 17 Unique4 18 Unique5 19 "
            "Heroic1 20 Heroic2 21 Heroic3 22 Heroic4 23 Heroic5 24 Legendary1 25 Legendary2 26 Legendary3 27 "
            "Legendary4 28 Legendary5 29 Mythic1 30 Mythic2 31 Mythic3 32 Mythic4 33 Mythic5 34"},
        {"EquipmentType", Listed<EquipmentType>(),
            "Weapon 0 Accessory 1 Skill 2 Pet 3"},
        {"SummonType", Listed<SummonType>(),
            "Weapon 0 Accessory 1 Skill 2 Relic 3 Necklace 4"},
        {"SummonFullType", Listed<SummonFullType>(),
            "WeaponSummon1 0 WeaponSummon2 1 WeaponSummon3 2 WeaponSummon4 3 AccessorySummon1 4 AccessorySummon2 "
            "5 AccessorySummon3 6 AccessorySummon4 7 SkillSummon1 8 SkillSummon2 9 SkillSummon3 10 SkillSummon4 "
            "11 RelicSummon1 12 RelicSummon2 13 RelicSummon3 14 RelicSummon4 15 NecklaceSummon1 16 "
            "NecklaceSummon2 17 NecklaceSummon3 18 NecklaceSummon4 19"},
        {"SkillType", Listed<SkillType>(),
            "Attack 0 DotAttack 1 Stun 2 Push 3 Gather 4 TargetAttack 5 Heal 6 AttackBuff 7"},
        {"TargetRangeType", Listed<TargetRangeType>(),
            "Range 0 Number 1 Straight 2"},
        {"TargetBaseType", Listed<TargetBaseType>(),
            "Player 0 Target 1 Effect 2"},
        {"HitTimingType", Listed<HitTimingType>(),
            "Immediate 0 InEffect 1 InAnimation 2 StartInAnimationHitInEffect 3"},
        {"EffectPositionType", Listed<EffectPositionType>(),
            "Player 0 Target 1 PlayerDirection 2 Random 3 Mix 4"},
        {"SpeakType", Listed<SpeakType>(),
            "Live 0 Chat 1 Message 2"},
        {"ScenarioAnimationType", Listed<ScenarioAnimationType>(),
            "Idle 0 Angry 1 Surprised 2 Smile 3"},
    };
    // A check that does not stop the loop, so one run reports every enumeration that differs. The
    // declared side is a std::string, so the text is compared and not the pointer.
    for (const Expected& c : cases) EXPECT_EQ(c.declared, c.listed) << c.name;
}

// Looks at places where a member's value, its position and the end of the enumeration fall apart,
// which matters to code that loops over numbers or uses a value as an index.
TEST(Enums, ValuesAreFixedNotPositions) {
    // The expected member is built from its number, so the check ties the name to 44 and would
    // fail if Mileage were given another value.
    EXPECT_EQ(ParseEnum<CurrencyType>("Mileage"), CurrencyType{44});
    // Mileage has value 44 but position 2. The list of members must therefore be searched by
    // value, not indexed with it.
    EXPECT_EQ(EnumMembers<CurrencyType>()[2].name, "Mileage");
    // None has no common number: it is 999 for currencies, 1000 for quests, 33 for stats and 0 for
    // stat conditions. A None cast from one enumeration to another does not stay None.
    EXPECT_EQ(ParseEnum<CurrencyType>("None"), CurrencyType{999});
    EXPECT_EQ(ParseEnum<QuestType>("None"), QuestType{1000});
    // A loop over the stats from 0 to 43 meets None in the middle.
    EXPECT_EQ(EnumToString(StatType{33}), "None");
    // The last stat is a real one, so None cannot serve as the end mark or the count of the stats.
    EXPECT_EQ(EnumMembers<StatType>().back().name, "StageHunterSpeed");
}

// Parsing neither folds case nor trims, so "gold" and "Gold " find nothing, and the empty text has
// no member either. Data texts have to spell a name exactly as it is declared.
TEST(Enums, NamesAreExactAndCaseSensitive) {
    EXPECT_EQ(ParseEnum<CurrencyType>("gold"), std::nullopt);
    EXPECT_EQ(ParseEnum<CurrencyType>("Gold "), std::nullopt);
    EXPECT_EQ(ParseEnum<CurrencyType>(""), std::nullopt);
    EXPECT_EQ(ParseEnum<ShopCategoryType>("VIP"), ShopCategoryType::VIP);
    // FieldType ends at 9, so 12 has no name. EnumToString falls back to the digits, while
    // FindEnumName reports nothing; code that has to know whether a name exists needs the second
    // one.
    EXPECT_EQ(EnumToString(FieldType{12}), "12");
    EXPECT_EQ(Utils::FindEnumName(FieldType{12}), std::nullopt);
}

// A pass shares its number with the currency of its first tier, so one can be cast to the other:
// LevelPass and LevelPass1 are both 16. Counting on from there works only in part, because
// LevelPass3 is 18 but LevelPass4 is 50.
TEST(Enums, PassesEqualTheirFirstTier) {
    // SoulPass and SeasonPass have a single currency without a number in its name, so the tier
    // text equals the pass name.
    const std::vector<std::pair<PassType, std::string>> firstTiers = {
        {PassType::LevelPass, "LevelPass1"},
        {PassType::StagePass, "StagePass1"},
        {PassType::SoulPass, "SoulPass"},
        {PassType::SeasonPass, "SeasonPass"},
    };
    // The tier texts have to be names of CurrencyType members, because the parsed optional is
    // dereferenced at once.
    for (const auto& [pass, tier] : firstTiers) {
        EXPECT_EQ(static_cast<int>(pass), static_cast<int>(*ParseEnum<CurrencyType>(tier))) << tier;
    }
    // The loop compares two enumerations with each other and would accept both moving together;
    // this line holds one of them to a number.
    EXPECT_EQ(static_cast<int>(PassType::StagePass), 19);
}

// Full grades are grade x 5 + step - 1, summon products kind x 4 + number - 1, read off the names.
TEST(Enums, CompositeValuesFollowTheirParts) {
    // Heroic3 splits into Heroic, which is 4, and step 3, and 4 x 5 + 3 - 1 is 22. The formula
    // depends on the order of GradeType, so a grade inserted there would shift the full grades
    // above it.
    for (const auto& member : EnumMembers<FullGradeType>()) {
        const std::string name(member.name);
        // Cutting off one character is enough as long as the step is a single digit.
        const auto grade = ParseEnum<GradeType>(name.substr(0, name.size() - 1));
        // Fatal, because the grade is dereferenced below. It fails when the part before the digit
        // is not the name of a grade.
        ASSERT_TRUE(grade) << name;
        // Digit characters are consecutive, so subtracting '0' turns '3' into 3.
        const int step = name.back() - '0';
        EXPECT_EQ(static_cast<int>(member.value), static_cast<int>(*grade) * 5 + step - 1) << name;
    }
    // SkillSummon3 splits into Skill, which is 2, and number 3, and 2 x 4 + 3 - 1 is 10.
    for (const auto& member : EnumMembers<SummonFullType>()) {
        const std::string name(member.name);
        // "Summon1" serves only for its length of seven characters, so the cut works for the
        // numbers 2 to 4 too. What remains has to be the name of a SummonType member.
        const auto kind = ParseEnum<SummonType>(name.substr(0, name.size() - std::string("Summon1").size()));
        ASSERT_TRUE(kind) << name;
        const int number = name.back() - '0';
        EXPECT_EQ(static_cast<int>(member.value), static_cast<int>(*kind) * 4 + number - 1) << name;
    }
}

// The facility also serves enumerations declared inside a class with consecutive values.
struct Screen {
// The list macro names the members once, and IDLE_MEMBER_ENUM builds from it both the enumeration
// Texts and what EnumMembers needs to list it. The list is undefined right after its use, so the
// name does not leak into the rest of the file.
#define SCREEN_TEXTS(X) X(T_Title) X(T_Gold)
    IDLE_MEMBER_ENUM(Texts, SCREEN_TEXTS)
#undef SCREEN_TEXTS
};

// No values are written in the list, so they follow the position: T_Title is 0 and T_Gold is 1.
TEST(Enums, NestedEnumerationWithConsecutiveValues) {
    const auto members = EnumMembers<Screen::Texts>();
    // Fatal, because members[1] is read next.
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[1].name, "T_Gold");
    EXPECT_EQ(static_cast<int>(members[1].value), 1);
}

}  // namespace
