/*
 * Each enumeration is written as a list of X(name, number) pairs in IDLE_MEMBERS_, which IDLE_ENUM
 * turns into the type together with the member names that text output and table reading rely on. A
 * name and its number are thus stated once, and renaming a member also changes its text form. Some
 * enumerations are tied by arithmetic, so their numbers must move together: Rare3 is 2 x 5 + 3 - 1
 * = 12, and SkillSummon2 is 2 x 4 + 2 - 1 = 9. PassType likewise repeats numbers from
 * CurrencyType, with StagePass and StagePass1 both 19.
 */
#pragma once

// The game's shared kinds. Their values are stored in design assets and saves, so every value is
// fixed here, and several are not in declaration order.

#include "core/EnumNames.h"

namespace Data {

// Battle field and stages.
#define IDLE_MEMBERS_(X) X(Stage, 0) X(Awakening, 1) X(SkillGrowth, 2) X(Promotion, 3) X(Pet, 4) \
    X(WeaponGrowth, 5) X(AccessoryGrowth, 6) X(TrainingDungeon, 7) X(UnlimitedDungeon, 8) X(RaidDungeon, 9)
// The list macro has to be defined before this line and undefined after it, because every
// enumeration below reuses the same macro name. To extend one, give the new member a number that
// is not yet taken, wherever it stands in the list: in CurrencyType, Mileage is 44 although it
// follows Gold at 1. Numbers are not always dense, so they make poor array indexes or loop bounds.
// CurrencyType skips 37 and 38 and puts None at 999, QuestType puts None at 1000, and StatType has
// None at 33 with real stats after it.
IDLE_ENUM(FieldType, IDLE_MEMBERS_)
#undef IDLE_MEMBERS_

#define IDLE_MEMBERS_(X) X(Normal, 0) X(Boss, 1) X(Pass, 2) X(Defense, 3) X(Sequence, 4) X(Training, 5)
IDLE_ENUM(StageType, IDLE_MEMBERS_)
#undef IDLE_MEMBERS_

// Stats.
#define IDLE_MEMBERS_(X) X(Attack, 0) X(Hp, 1) X(CriticalProbability, 2) X(CriticalAttackBonus, 3) \
    X(StageExpEarn, 4) X(StageGoldEarn, 5) X(MoveSpeedBonus, 6) X(AttackSpeedBonus, 7) X(StageGrowthEarn, 8) \
    X(WeaponGrowthDungeonEarn, 9) X(SkillGrowthDungeonEarn, 10) X(AccessoryGrowthDungeonEarn, 11) \
    X(AwakeningDungeonEarn, 12) X(BossAttackBonus, 13) X(SpecificSkillAttackBonus, 14) X(SkillAttackBonus, 15) \
    X(DashAttackBonus, 16) X(FinalAttackBonus, 17) X(FinalHpBonus, 18) X(AwakeningAttackBonus, 19) \
    X(AwakeningHpBonus, 20) X(PetAttackBonus, 21) X(PetHpBonus, 22) X(StageItemRate, 23) X(DebuffMonsterHp, 24) \
    X(DebuffMonsterAttack, 25) X(AttackBonus, 26) X(HpBonus, 27) X(Skill, 28) X(PotentialAttackBonus, 29) \
    X(PotentialHpBonus, 30) X(AbilityGoldEarn, 31) X(AbilityExpEarn, 32) X(None, 33) X(RelicAttackBonus, 34) \
    X(RelicHpBonus, 35) X(NecklaceAttackBonus, 36) X(NecklaceHpBonus, 37) X(NormalAttackBonus, 38) \
    X(WisdomAttackBonus, 39) X(WisdomHpBonus, 40) X(SoulAttackBonus, 41) X(SoulHpBonus, 42) X(StageHunterSpeed, 43)
IDLE_ENUM(StatType, IDLE_MEMBERS_)
#undef IDLE_MEMBERS_

#define IDLE_MEMBERS_(X) X(None, 0) X(AttackLevel, 1) X(HpLevel, 2) X(Stage, 3) X(Level, 4)
IDLE_ENUM(StatConditionType, IDLE_MEMBERS_)
#undef IDLE_MEMBERS_

// Currencies and rewards.
#define IDLE_MEMBERS_(X) \
    X(Dia, 0) X(Gold, 1) X(Mileage, 44) X(Passion, 48) X(DropEventMoney, 61) X(GuildGold, 64) \
    X(WeaponGrowthStone, 2) X(AwakeningStone, 3) X(AccessoryGrowthStone, 4) X(SkillGrowthStone, 5) \
    X(PetGrowthStone, 9) X(LevelPoint, 6) \
    X(AdSkip, 10) X(Ad, 11) \
    X(Weapon, 12) X(Accessory, 13) X(Skill, 14) X(Costume, 43) X(Pet, 39) X(Necklace, 63) \
    X(Exp, 15) \
    X(LevelPass1, 16) X(LevelPass2, 17) X(LevelPass3, 18) X(LevelPass4, 50) X(LevelPass5, 51) \
    X(StagePass1, 19) X(StagePass2, 20) X(StagePass3, 21) X(StagePass4, 52) X(StagePass5, 53) \
    X(SoulPass, 22) X(SeasonPass, 59) \
    X(VipBenefit, 66) X(VVipBenefit, 67) X(SVipBenefit, 68) \
    X(SkillPreset3, 23) X(SkillPreset4, 24) X(SkillPreset5, 25) \
    X(SkillGrowthDungeonTicket, 7) X(AwakeningDungeonTicket, 8) X(PetDungeonTicket, 26) \
    X(WeaponGrowthDungeonTicket, 27) X(AccessoryGrowthDungeonTicket, 28) X(WeaponSummonTicket, 55) \
    X(AccessorySummonTicket, 56) X(SkillSummonTicket, 57) X(RelicSummonTicket, 58) X(NecklaceSummonTicket, 62) \
    X(AdSkipTicket, 65) \
    X(NormalBook1, 29) X(NormalBook2, 30) X(NormalBook3, 31) X(NormalBook4, 32) \
    X(SealedBook1, 33) X(SealedBook2, 34) X(SealedBook3, 35) X(SealedBook4, 36) \
    X(Bookshelf1, 40) X(Bookshelf2, 41) X(Bookshelf3, 42) \
    X(AbilityPreset3, 45) X(AbilityPreset4, 46) X(AbilityPreset5, 47) \
    X(OfflineReward, 49) X(OfflineGold, 54) X(OfflineExp, 60) \
    X(None, 999)
IDLE_ENUM(CurrencyType, IDLE_MEMBERS_)
#undef IDLE_MEMBERS_

#define IDLE_MEMBERS_(X) X(Money, 0) X(Stone, 1) X(Ticket, 2) X(Have, 3) X(Etc, 4) X(Book, 5) X(None, 6)
IDLE_ENUM(CurrencyCategoryType, IDLE_MEMBERS_)
#undef IDLE_MEMBERS_

#define IDLE_MEMBERS_(X) X(LevelPointResetDia, 0) X(NicknameResetDia, 1) X(BookUnsealingDia, 2) \
    X(AbilityRollDia, 3) X(RelicSellCost, 4)
IDLE_ENUM(CostType, IDLE_MEMBERS_)
#undef IDLE_MEMBERS_

#define IDLE_MEMBERS_(X) X(GoldBuff, 0) X(GrowthStoneBuff, 1) X(HunterSpeedBuff, 2)
IDLE_ENUM(AdBuffType, IDLE_MEMBERS_)
#undef IDLE_MEMBERS_

// Passes, shops and costumes. A pass's value is the currency of its first tier.
#define IDLE_MEMBERS_(X) X(LevelPass, 16) X(StagePass, 19) X(SoulPass, 22) X(SeasonPass, 59)
IDLE_ENUM(PassType, IDLE_MEMBERS_)
#undef IDLE_MEMBERS_

#define IDLE_MEMBERS_(X) X(Open, 0) X(Closed, 1) X(CheckDate, 2) X(LimitDate, 3)
IDLE_ENUM(PassCondition, IDLE_MEMBERS_)
#undef IDLE_MEMBERS_

#define IDLE_MEMBERS_(X) X(Infinite, 0) X(OnlyOnce, 1) X(Daily, 2) X(Weekly, 3) X(Monthly, 4)
IDLE_ENUM(RenewalType, IDLE_MEMBERS_)
#undef IDLE_MEMBERS_

#define IDLE_MEMBERS_(X) X(Package, 0) X(Dia, 1) X(Normal, 2) X(Hidden, 3) X(Mileage, 4) X(Costume, 5) \
    X(Ad, 6) X(Unlock, 7) X(Special, 8) X(VIP, 9) X(Ticket, 10) X(PlayPoint, 11)
IDLE_ENUM(ShopCategoryType, IDLE_MEMBERS_)
#undef IDLE_MEMBERS_

#define IDLE_MEMBERS_(X) X(All, 0) X(OneStore, 1) X(AppStore, 2) X(GooglePlay, 3) X(AppStoreReview, 4)
IDLE_ENUM(PlatformType, IDLE_MEMBERS_)
#undef IDLE_MEMBERS_

#define IDLE_MEMBERS_(X) X(Promotion, 0) X(InGameShop, 1) X(InAppShop, 2) X(Event, 3)
IDLE_ENUM(CostumeCategoryType, IDLE_MEMBERS_)
#undef IDLE_MEMBERS_

#define IDLE_MEMBERS_(X) X(Body, 0) X(Weapon, 1)
IDLE_ENUM(CostumePositionType, IDLE_MEMBERS_)
#undef IDLE_MEMBERS_

#define IDLE_MEMBERS_(X) X(None, 0) X(Costume, 1)
IDLE_ENUM(ProfileConditionType, IDLE_MEMBERS_)
#undef IDLE_MEMBERS_

// Quests, locks and tuning.
#define IDLE_MEMBERS_(X) X(Attend, 0) X(PlayTime, 1) X(LevelUp, 2) X(GoldStatLevelUp, 3) X(DungeonClear, 4) \
    X(MonsterKillCount, 5) X(BossKillCount, 6) X(CharacterDeath, 7) X(WeaponGrowth, 8) X(AccessoryGrowth, 9) \
    X(SkillGrowth, 10) X(PetGrowth, 11) X(WeaponMerge, 12) X(AccessoryMerge, 13) X(WeaponSummon, 14) \
    X(AccessorySummon, 15) X(SkillSummon, 16) X(RelicSummon, 17) X(ChangeAbility, 18) X(BookUnseal, 19) \
    X(SealedBookUnseal, 20) X(EquipRecommendWeapon, 21) X(EquipRecommendAccessory, 22) X(Dia, 23) \
    X(AdWatch, 24) X(UseSkill, 25) X(DailyQuestClear, 26) X(WeeklyQuestClear, 27) X(CheckAttackLevel, 28) \
    X(CheckHpLevel, 29) X(CheckCriticalProbabilityLevel, 30) X(CheckCriticalAttackBonusLevel, 31) \
    X(CheckLevelUp, 32) X(CheckLevelPoint, 33) X(CheckBibleLevel, 34) X(CheckPromotion, 35) \
    X(CheckWeaponAwakening, 36) X(CheckAccessoryAwakening, 37) X(CheckSkillAwakening, 38) \
    X(CheckPetAwakening, 39) X(CheckWeaponEquip, 40) X(CheckAccessoryEquip, 41) X(CheckSkill1Equip, 42) \
    X(CheckSkill2Equip, 43) X(CheckPetEquip, 44) X(CheckStageClear, 45) X(CheckAwakeningDungeonClear, 46) \
    X(CheckSkillDungeonClear, 47) X(CheckPetDungeonClear, 48) X(CheckAutoSkillOn, 49) X(CheckBuffAdWatch, 50) \
    X(CheckWeapon1Growth, 51) X(CheckAccessory1Growth, 52) X(CheckRelicLevel, 53) X(NecklaceSummon, 54) \
    X(None, 1000)
IDLE_ENUM(QuestType, IDLE_MEMBERS_)
#undef IDLE_MEMBERS_

#define IDLE_MEMBERS_(X) X(Daily, 0) X(Weekly, 1) X(Repeat, 2)
IDLE_ENUM(QuestCycleType, IDLE_MEMBERS_)
#undef IDLE_MEMBERS_

#define IDLE_MEMBERS_(X) X(SkillSlot2, 0) X(SkillSlot3, 1) X(SkillSlot4, 2) X(Pet, 3) X(Character, 4) \
    X(Summon, 5) X(Skill, 6) X(Level, 7) X(SkillSummon, 8) X(Inventory, 9) X(AccessorySummon, 10) \
    X(Accessory, 11) X(Dungeon, 12) X(AwakeningDungeon, 13) X(PetDungeon, 14) X(AutoSkill, 15) X(PetSlot2, 16) \
    X(PetSlot3, 17) X(PetSlot4, 18) X(WeaponGrowthDungeon, 19) X(AccessoryGrowthDungeon, 20) X(Ability, 21) \
    X(Relic, 22) X(RelicSummon, 23) X(Necklace, 24) X(NecklaceSummon, 25) X(Wisdom, 26) X(Guild, 27) \
    X(GuildBusiness, 28) X(GuildResearch, 29) X(GuildShop, 30) X(GuildRaid, 31) X(PetBattle, 32)
IDLE_ENUM(LockType, IDLE_MEMBERS_)
#undef IDLE_MEMBERS_

#define IDLE_MEMBERS_(X) X(Stage, 0) X(Promotion, 1) X(GuideQuest, 2) X(BibleLevel, 3) X(GuildLevel, 4) X(Update, 5)
IDLE_ENUM(LockConditionType, IDLE_MEMBERS_)
#undef IDLE_MEMBERS_

#define IDLE_MEMBERS_(X) X(BigWaveStartTime, 0) X(BigWaveDuration, 1) X(DefaultAttackSpeed, 2) \
    X(DefaultMoveSpeed, 3) X(DefaultDashSpeed, 4) X(DashRange, 5) X(MultipleAttackMaxCount, 6) \
    X(OfflineReward, 7) X(DungeonTicketMaxCharging, 8) X(DungeonTicketCharging, 9) X(DungeonTicketMaxHave, 10) \
    X(BibleDefenseRange, 11) X(BookReduceTimeByAd, 12) X(FreePassion, 13) X(MainQuestMaxLoop, 14) \
    X(TrainingGroundResetDay, 15)
IDLE_ENUM(PlayType, IDLE_MEMBERS_)
#undef IDLE_MEMBERS_

// Grades and equipment. A full grade is grade x 5 + step - 1.
#define IDLE_MEMBERS_(X) X(Normal, 0) X(Magic, 1) X(Rare, 2) X(Unique, 3) X(Heroic, 4) X(Legendary, 5) X(Mythic, 6)
IDLE_ENUM(GradeType, IDLE_MEMBERS_)
#undef IDLE_MEMBERS_

#define IDLE_MEMBERS_(X) \
    X(Normal1, 0) X(Normal2, 1) X(Normal3, 2) X(Normal4, 3) X(Normal5, 4) \
    X(Magic1, 5) X(Magic2, 6) X(Magic3, 7) X(Magic4, 8) X(Magic5, 9) \
    X(Rare1, 10) X(Rare2, 11) X(Rare3, 12) X(Rare4, 13) X(Rare5, 14) \
    X(Unique1, 15) X(Unique2, 16) X(Unique3, 17) X(Unique4, 18) X(Unique5, 19) \
    X(Heroic1, 20) X(Heroic2, 21) X(Heroic3, 22) X(Heroic4, 23) X(Heroic5, 24) \
    X(Legendary1, 25) X(Legendary2, 26) X(Legendary3, 27) X(Legendary4, 28) X(Legendary5, 29) \
    X(Mythic1, 30) X(Mythic2, 31) X(Mythic3, 32) X(Mythic4, 33) X(Mythic5, 34)
IDLE_ENUM(FullGradeType, IDLE_MEMBERS_)
#undef IDLE_MEMBERS_

#define IDLE_MEMBERS_(X) X(Weapon, 0) X(Accessory, 1) X(Skill, 2) X(Pet, 3)
IDLE_ENUM(EquipmentType, IDLE_MEMBERS_)
#undef IDLE_MEMBERS_

// A summon product's value is its kind x 4 + product number - 1.
#define IDLE_MEMBERS_(X) X(Weapon, 0) X(Accessory, 1) X(Skill, 2) X(Relic, 3) X(Necklace, 4)
IDLE_ENUM(SummonType, IDLE_MEMBERS_)
#undef IDLE_MEMBERS_

#define IDLE_MEMBERS_(X) \
    X(WeaponSummon1, 0) X(WeaponSummon2, 1) X(WeaponSummon3, 2) X(WeaponSummon4, 3) \
    X(AccessorySummon1, 4) X(AccessorySummon2, 5) X(AccessorySummon3, 6) X(AccessorySummon4, 7) \
    X(SkillSummon1, 8) X(SkillSummon2, 9) X(SkillSummon3, 10) X(SkillSummon4, 11) \
    X(RelicSummon1, 12) X(RelicSummon2, 13) X(RelicSummon3, 14) X(RelicSummon4, 15) \
    X(NecklaceSummon1, 16) X(NecklaceSummon2, 17) X(NecklaceSummon3, 18) X(NecklaceSummon4, 19)
IDLE_ENUM(SummonFullType, IDLE_MEMBERS_)
#undef IDLE_MEMBERS_

// Skills.
#define IDLE_MEMBERS_(X) X(Attack, 0) X(DotAttack, 1) X(Stun, 2) X(Push, 3) X(Gather, 4) X(TargetAttack, 5) \
    X(Heal, 6) X(AttackBuff, 7)
IDLE_ENUM(SkillType, IDLE_MEMBERS_)
#undef IDLE_MEMBERS_

#define IDLE_MEMBERS_(X) X(Range, 0) X(Number, 1) X(Straight, 2)
IDLE_ENUM(TargetRangeType, IDLE_MEMBERS_)
#undef IDLE_MEMBERS_

#define IDLE_MEMBERS_(X) X(Player, 0) X(Target, 1) X(Effect, 2)
IDLE_ENUM(TargetBaseType, IDLE_MEMBERS_)
#undef IDLE_MEMBERS_

#define IDLE_MEMBERS_(X) X(Immediate, 0) X(InEffect, 1) X(InAnimation, 2) X(StartInAnimationHitInEffect, 3)
IDLE_ENUM(HitTimingType, IDLE_MEMBERS_)
#undef IDLE_MEMBERS_

#define IDLE_MEMBERS_(X) X(Player, 0) X(Target, 1) X(PlayerDirection, 2) X(Random, 3) X(Mix, 4)
IDLE_ENUM(EffectPositionType, IDLE_MEMBERS_)
#undef IDLE_MEMBERS_

// Story.
#define IDLE_MEMBERS_(X) X(Live, 0) X(Chat, 1) X(Message, 2)
IDLE_ENUM(SpeakType, IDLE_MEMBERS_)
#undef IDLE_MEMBERS_

#define IDLE_MEMBERS_(X) X(Idle, 0) X(Angry, 1) X(Surprised, 2) X(Smile, 3)
IDLE_ENUM(ScenarioAnimationType, IDLE_MEMBERS_)
#undef IDLE_MEMBERS_

// Why a story dialogue is shown; here because the story error is raised with it.
#define IDLE_MEMBERS_(X) X(PromotionStart, 0) X(NicknameStart, 1) X(NicknameDone, 2) X(Replay, 3) X(PromotionSuccess, 4)
IDLE_ENUM(StoryType, IDLE_MEMBERS_)
#undef IDLE_MEMBERS_

}  // namespace Data
