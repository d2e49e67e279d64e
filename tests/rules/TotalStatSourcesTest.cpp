// Which stats each source moves, the products' factor rules, the power formula and the failures
// of missing design rows and missing rules.
#include <functional>
#include <limits>

#include "StatFixture.h"
#include "core/EnumNames.h"
#include "rules/DesignRow.h"
#include "rules/PowerMath.h"

namespace StatTest {
namespace {

using enum Data::StatType;

// These three types have no value: GetStat throws for them, so a sweep over the enum has to leave
// them out.
bool IsComputed(StatType type) { return type != SpecificSkillAttackBonus && type != Skill && type != None; }

// Copies the computed stats into a map, so that two controllers can be compared after both are
// gone.
std::map<StatType, std::int64_t> AllStats(const TotalStatController& stats) {
    std::map<StatType, std::int64_t> values;
    for (const auto& member : Utils::EnumMembers<StatType>()) {
        if (IsComputed(member.value)) values[member.value] = stats.GetStat(member.value);
    }
    return values;
}

class TotalStatSourcesTest : public StatFixture {};

// The moved map holds differences from a new player's stats, not absolute values. A stat missing
// from it is expected not to move at all.
struct SourceCase {
    const char* name;
    std::function<void(TotalStatSourcesTest&)> setUp;
    std::map<StatType, std::int64_t> moved;
};

TEST_F(TotalStatSourcesTest, EachSourceMovesExactlyItsStats) {
    using namespace Data;
    // The first two cases also buy a stat that their source does not serve. StageGoldEarn gains
    // nothing from gold stats, and BossAttackBonus gains 5 from gold but nothing from level
    // points, so neither surplus entry may show up in the result.
    const std::vector<SourceCase> cases{
        {"gold stats only where a gold stat adds",
         [](auto& t) { t.bought_.gold = {{Attack, 1000}, {BossAttackBonus, 5}, {StageGoldEarn, 9}}; },
         {{Attack, 1000}, {BossAttackBonus, 5}}},
        {"level points only where a level point adds",
         [](auto& t) { t.bought_.levelPoint = {{DashAttackBonus, 8}, {SoulHpBonus, 6}, {BossAttackBonus, 9}}; },
         {{DashAttackBonus, 8}, {SoulHpBonus, 6}}},
        {"book unit once its lock is open",
         [](auto& t) {
             // The book level counts for nothing until the lock is open; the case after this one
             // sets the same level with the lock closed and moves no stat.
             t.locks_.locked = false;
             t.Level().BibleLevel.SetValue(2);
         },
         {{Attack, 61}, {Hp, 62}}},
        {"book unit while locked", [](auto& t) { t.Level().BibleLevel.SetValue(2); }, {}},
        {"promotions up to the rank", [](auto& t) { t.Level().Promotion.SetValue(2); },
         {{FinalAttackBonus, 111}, {FinalHpBonus, 115}}},
        {"owned weapon grown to 3",
         [](auto&) {
             // This weapon is owned but not worn, so the 14 come from owning it alone.
             DbUserWeapon::Get(1)->Have.SetValue(true);
             DbUserWeapon::Get(1)->Growth.SetValue(3);
         },
         {{AttackBonus, 14}}},
        {"equipped weapon not owned",
         [](auto& t) {
             // Have stays false, so the 55 come from wearing the weapon alone.
             DbUserWeapon::Get(2)->Growth.SetValue(2);
             t.Equip().Weapon.SetValue(2);
         },
         {{AttackBonus, 55}}},
        {"owned and equipped accessory",
         [](auto& t) {
             // Owning and wearing are both on and move the same stat, so the 80 covers the two
             // together.
             DbUserAccessory::Get(1)->Have.SetValue(true);
             DbUserAccessory::Get(1)->Growth.SetValue(1);
             t.Equip().Accessory.SetValue(1);
         },
         {{HpBonus, 80}}},
        {"equipped pet with its awakening",
         [](auto& t) {
             // Growth and Awakening are set on the pet's row, but the slot in Equip is what makes
             // them count. The next case raises both on a pet that is in no slot and moves
             // nothing.
             DbUserPet::Get(2)->Growth.SetValue(2);
             DbUserPet::Get(2)->Awakening.SetValue(2);
             t.Equip().Pets.SetValue(0, 2);
         },
         {{PetAttackBonus, 34}, {PetHpBonus, 45}, {DashAttackBonus, 38}}},
        {"pet not equipped",
         [](auto&) {
             DbUserPet::Get(1)->Growth.SetValue(5);
             DbUserPet::Get(1)->Awakening.SetValue(3);
         },
         {}},
        {"two equipped pets naming the same awakening stat",
         [](auto& t) {
             // Pet 1 goes to slot 0 and pet 2 to slot 1. Both awakenings feed DashAttackBonus, so
             // their amounts have to add up and not replace each other.
             for (const std::int32_t id : {1, 2}) {
                 DbUserPet::Get(id)->Growth.SetValue(1);
                 DbUserPet::Get(id)->Awakening.SetValue(1);
                 t.Equip().Pets.SetValue(id - 1, id);
             }
         },
         {{PetAttackBonus, 60}, {PetHpBonus, 80}, {DashAttackBonus, 38}}},
        {"weapon awakenings count when the weapon is not owned",
         [](auto&) { DbUserWeapon::Get(2)->Awakening.SetValue(2); },
         {{CriticalProbability, 7}, {BossAttackBonus, 11}}},
        {"accessory awakening", [](auto&) { DbUserAccessory::Get(2)->Awakening.SetValue(1); }, {{StageItemRate, 13}}},
        {"skill awakening", [](auto&) { DbUserSkill::Get(7)->Awakening.SetValue(1); }, {{SkillAttackBonus, 17}}},
        {"owned necklace",
         [](auto&) {
             DbUserNecklace::Get(1)->Have.SetValue(true);
             DbUserNecklace::Get(1)->Growth.SetValue(1);
         },
         {{NecklaceHpBonus, 22}}},
        {"worn and awakened necklace",
         [](auto& t) {
             // Compared with the case that only owns a necklace, wearing and awakening this one
             // bring in two further stats.
             DbUserNecklace& necklace = *DbUserNecklace::Get(2);
             necklace.Have.SetValue(true);
             necklace.Growth.SetValue(2);
             necklace.Awakening.SetValue(1);
             t.Equip().Necklaces.SetValue(0, 2);
         },
         {{NecklaceHpBonus, 31}, {NecklaceAttackBonus, 34}, {AbilityGoldEarn, 25}}},
        {"title at level 2", [](auto&) { DbUserTitle::Get(1)->Level.SetValue(2); }, {{StageExpEarn, 6}}},
        {"owned costume", [](auto& t) { t.SetWallet({1}); }, {{MoveSpeedBonus, 27}, {AttackSpeedBonus, 29}}},
        {"advertisement buff in use, another one off",
         [](auto& t) {
             // The fourth value is the in-use flag. The running buff adds its 100, while the idle
             // one must leave StageHunterSpeed where it was.
             t.SetWallet({}, {{AdBuffType::GoldBuff, StageGoldEarn, {}, true, 0, 0},
                              {AdBuffType::HunterSpeedBuff, StageHunterSpeed, {}, false, 0, 0}});
         },
         {{StageGoldEarn, 100}}},
        {"ability options of the current preset only",
         [](auto& t) {
             // Row 6 belongs to preset 1 and row 2 does not. Both carry the same option, so a sum
             // over all rows would show up in this very stat.
             t.abilities_.preset = 1;
             DbUserAbility::Get(6)->Option.SetValue(PotentialAttackBonus);
             DbUserAbility::Get(6)->OptionGrade = GradeType::Rare;
             DbUserAbility::Get(2)->Option.SetValue(PotentialAttackBonus);
         },
         {{PotentialAttackBonus, 43}}},
        {"ability rune at level 2", [](auto& t) { t.abilities_.runes = {{PotentialHpBonus, 2}}; },
         {{PotentialHpBonus, 44}}},
        {"relic at level 2", [](auto&) { DbUserRelic::Get(2)->Level.SetValue(2); }, {{RelicAttackBonus, 50}}},
        {"wisdom level 2", [](auto&) { DbUserWisdom::Get(0)->Level.SetValue(2); },
         {{WisdomAttackBonus, 51}, {WisdomHpBonus, 52}}},
    };
    // Taken from an untouched new player before the first case. Comparing against it keeps the
    // defaults of 0, 100 and 1000 out of the expected numbers.
    const auto baseline = AllStats(*Build());
    for (const SourceCase& source : cases) {
        SCOPED_TRACE(source.name);
        // The state is put back before the case's own setup runs; anything left from the case
        // before would be read as a move of this one.
        NewPlayerTables();
        bought_ = {};
        locks_.locked = true;
        abilities_ = {};
        source.setUp(*this);
        // The controller is a temporary that lives until the end of this statement, long enough
        // for AllStats to copy its values.
        const auto after = AllStats(*Build());
        // Goes through the whole baseline and not just the listed stats, so a source that moves
        // one stat too many fails as well.
        for (const auto& [type, value] : baseline) {
            const auto moved = source.moved.find(type);
            EXPECT_EQ(after.at(type) - value, moved == source.moved.end() ? 0 : moved->second)
                << Utils::EnumToString(type);
        }
    }
}

TEST_F(TotalStatSourcesTest, NewPlayerHasTheDefaults) {
    const auto stats = AllStats(*Build());
    // The enum's types without the three that have no value.
    EXPECT_EQ(stats.size(), 41u);
    // Defaults come in three kinds: flat stats start at 0, percent bonuses at 100 and per-mille
    // bonuses at 1000. A bonus divided by its own base is then 1 and changes nothing.
    const std::map<StatType, std::int64_t> some{{Attack, 0}, {CriticalAttackBonus, 1000}, {StageExpEarn, 100},
                                                 {BossAttackBonus, 1000}, {DashAttackBonus, 100},
                                                 {DebuffMonsterHp, 0}, {AttackBonus, 100}, {SoulHpBonus, 1000},
                                                 {StageHunterSpeed, 100}};
    for (const auto& [type, value] : some) EXPECT_EQ(stats.at(type), value) << Utils::EnumToString(type);
}

TEST_F(TotalStatSourcesTest, NeverComputedTypesAreNotStats) {
    const auto stats = Build();
    // Throwing tells a wrong type apart from a stat that really is 0, such as a new player's
    // Attack.
    for (const StatType type : {SpecificSkillAttackBonus, Skill, None}) {
        EXPECT_THROW(stats->GetStat(type), std::out_of_range) << Utils::EnumToString(type);
    }
}

TEST_F(TotalStatSourcesTest, NeutralFactorsLeaveRawAttackAndHp) {
    bought_.gold = {{Attack, 12345}, {Hp, 1000}};
    const auto stats = Build();
    EXPECT_EQ(stats->GetAttack(false, false, 0), 12345);
    EXPECT_EQ(stats->Hp(), 1000);
    // No critical chance: HP / 10 + attack x SkillAttackBonus / 1000.
    EXPECT_EQ(TotalStatController::Power.Value(), 100 + 12345);
}

// The two maps are added to the defaults, so a gold AttackBonus of -100 gives a factor of 100 -
// 100 = 0.
struct FactorCase {
    const char* name;
    std::map<StatType, std::int64_t> gold;
    std::map<StatType, std::int64_t> levelPoint;
    std::int64_t attack;
    std::int64_t hp;
};

TEST_F(TotalStatSourcesTest, FactorProducts) {
    // First case: the factor 0 counts as 1, so 5000 x 1 / 100 = 50. HP has no such replacement,
    // and 5000 x 0 stays 0. Third case: attack 1000 x 150/100 x 1500/1000 = 2250, HP 1000 x
    // 200/100 x 2000/1000 = 4000. Last case: 7 x 101 / 100 = 7.07, truncated to 7.
    const std::vector<FactorCase> cases{
        {"an attack factor of 0 counts as 1", {{Attack, 5000}, {AttackBonus, -100}}, {}, 50, 0},
        {"an HP factor of 0 makes HP 0, a raw attack of 0 counts as 1", {{Hp, 5000}, {HpBonus, -100}}, {}, 1, 0},
        {"bonuses multiply", {{Attack, 1000}, {AttackBonus, 50}, {Hp, 1000}, {HpBonus, 100}},
         {{WisdomAttackBonus, 500}, {SoulHpBonus, 1000}}, 2250, 4000},
        {"truncated after the last division", {{Attack, 7}, {AttackBonus, 1}}, {}, 7, 0},
    };
    for (const FactorCase& factor : cases) {
        SCOPED_TRACE(factor.name);
        // Both maps are replaced whole, so no bonus carries over between cases.
        bought_.gold = factor.gold;
        bought_.levelPoint = factor.levelPoint;
        const auto stats = Build();
        EXPECT_EQ(stats->GetAttack(false, false, 0), factor.attack);
        EXPECT_EQ(stats->Hp(), factor.hp);
    }
}

TEST_F(TotalStatSourcesTest, PowerTakesTheCriticalFactorInSinglePrecision) {
    bought_.gold = {{Attack, 12345}, {Hp, 1000}, {CriticalProbability, 500}};
    // The returned controller is dropped at once; Power is static and keeps the value computed
    // during Build.
    Build();
    // 100 + 12345 x sqrtf(1.5f)
    EXPECT_EQ(TotalStatController::Power.Value(), 15219);
}

TEST_F(TotalStatSourcesTest, PowerPastTheFloatRangeStaysExactInDouble) {
    // Attack 10^18 x 10^10 x 10^9 x 10^3 = 10^40 with no HP and no critical chance.
    bought_.gold = {{Attack, 1'000'000'000'000'000'000}, {AttackBonus, 1'000'000'000'000 - 100}};
    // Taking the defaults off, 100 for AttackBonus and 1000 for these two, leaves factors of
    // exactly 10^12, 10^12 and 10^6. Their divisors of 100, 1000 and 1000 turn them into 10^10,
    // 10^9 and 10^3.
    bought_.levelPoint = {{WisdomAttackBonus, 1'000'000'000'000 - 1000}, {SoulAttackBonus, 1'000'000 - 1000}};
    const auto stats = Build();
    // The attack is computed in big integers and stays exact; only the power passes through
    // floating point. A float ends near 3.4 x 10^38, below this value.
    EXPECT_EQ(stats->GetAttack(false, false, 0), BigInteger::Pow(10, 40));
    // Converted to the double at or below 10^40 (never to float's infinity), then truncated.
    EXPECT_EQ(TotalStatController::Power.Value().ToString(), "9999999999999999094860208812374492184576");
}

TEST(PowerMathTest, TruncateSaturatesAndTruncatesTowardZero) {
    using Controller::PowerMath::Truncate;
    // A null text marks the case that saturates and is checked by other means. 2^62 still fits a
    // signed 64-bit integer and 10^19 does not, so both sides of that limit are covered. -2.7
    // gives -2, where rounding down would give -3.
    const struct {
        double value;
        const char* expected;
    } cases[] = {
        {-2.7, "-2"},
        {2.7, "2"},
        {0x1p62, "4611686018427387904"},
        {1e19, "10000000000000000000"},
        {std::numeric_limits<double>::quiet_NaN(), "0"},
        {std::numeric_limits<double>::infinity(), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const BigInteger truncated = Truncate(c.value);
        if (c.expected) {
            EXPECT_EQ(truncated.ToString(), c.expected);
        } else {
            // Infinity becomes the largest finite double, about 1.8 x 10^308, hence the 309
            // digits.
            EXPECT_EQ(truncated, Truncate(std::numeric_limits<double>::max()));
            EXPECT_EQ(truncated.DigitCount(), 309);
        }
    }
    // Saturation is symmetric: minus infinity becomes the negated largest double.
    EXPECT_EQ(Truncate(-std::numeric_limits<double>::infinity()), -Truncate(std::numeric_limits<double>::max()));
}

// The message is compared as a whole, so the table's name and the row's key both have to be right.
struct MissingRowCase {
    const char* name;
    std::function<void(TotalStatSourcesTest&)> setUp;
    const char* message;
};

TEST_F(TotalStatSourcesTest, MissingDesignRowNamesTableAndRow) {
    using namespace Data;
    // Each case asks for a row or entry that its design table does not have. Rune levels count
    // from 1 and the entries from 0, so a rune at level 6 looks for Value entry 5.
    const std::vector<MissingRowCase> cases{
        {"book-unit level",
         [](auto& t) {
             // A locked book unit adds nothing, so the lock has to be open for the missing level
             // to matter.
             t.locks_.locked = false;
             t.Level().BibleLevel.SetValue(9);
         },
         "DbBibleLevel has no row 9"},
        {"promotion", [](auto& t) { t.Level().Promotion.SetValue(3); }, "DbPromotion has no row 3"},
        {"wisdom level", [](auto&) { DbUserWisdom::Get(0)->Level.SetValue(4); }, "DbWisdomLevel has no row 4"},
        {"necklace stat row",
         [](auto&) {
             DbUserNecklace::Get(1)->Have.SetValue(true);
             DbUserNecklace::Get(1)->Growth.SetValue(5);
         },
         "DbNecklaceOwnStat has no row 5"},
        {"pet awakening entry",
         [](auto& t) {
             // The awakening counts only for an equipped pet, so the pet also goes into slot 0.
             DbUserPet::Get(1)->Awakening.SetValue(8);
             t.Equip().Pets.SetValue(0, 1);
         },
         "DbPetAwakening row 1 has no Stats entry 8"},
        {"ability option row",
         [](auto&) { DbUserAbility::Get(0)->Option.SetValue(StatType::AbilityExpEarn); },
         "DbAbilityOption has no row AbilityExpEarn"},
        {"ability rune entry", [](auto& t) { t.abilities_.runes = {{PotentialHpBonus, 6}}; },
         "DbAbilityRune row PotentialHpBonus has no Value entry 5"},
        {"relic level", [](auto&) { DbUserRelic::Get(1)->Level.SetValue(3); }, "DbRelicLevel has no row 3"},
        {"costume", [](auto& t) { t.SetWallet({5}); }, "DbCostume has no row 5"},
    };
    for (const MissingRowCase& missing : cases) {
        SCOPED_TRACE(missing.name);
        // Puts back what the case before changed, since its missing row would otherwise fail this
        // case too. The bought stats need no reset because no case here touches them.
        NewPlayerTables();
        locks_.locked = true;
        abilities_ = {};
        missing.setUp(*this);
        // Caught by hand because the text is compared as well as the type. An exception of another
        // type leaves the loop and fails the whole test.
        try {
            Build();
            // Reached only when Build returns. ADD_FAILURE records the failure and goes on, so the
            // remaining cases still run.
            ADD_FAILURE() << "no failure";
        } catch (const Controller::MissingDesignRowException& error) {
            EXPECT_STREQ(error.what(), missing.message);
        }
    }
}

TEST_F(TotalStatSourcesTest, MissingSpeedRowNamesIt) {
    // The whole table is empty, so the other play values are missing too. The move speed is the
    // first one asked for, and its row is the one named.
    UserDataTest::LoadTable(std::vector<Data::DbPlay>{});
    try {
        Build();
        ADD_FAILURE() << "no failure";
    } catch (const Controller::MissingDesignRowException& error) {
        EXPECT_STREQ(error.what(), "DbPlay has no row DefaultMoveSpeed");
    }
}

TEST_F(TotalStatSourcesTest, RuleNotInstalledIsNamed) {
    // One rule is null in each case, and the message has to name that one. The toast has no case
    // here because its absence does not stop Build.
    const struct {
        Controller::StatRules rules;
        const char* message;
    } cases[] = {
        {{nullptr, &locks_, &abilities_, &toast_}, "IBoughtStats is not installed for the final stats"},
        {{&bought_, nullptr, &abilities_, &toast_}, "IFeatureLocks is not installed for the final stats"},
        {{&bought_, &locks_, nullptr, &toast_}, "IAbilityPresets is not installed for the final stats"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // Replaces the whole set of rules, so the null from the case before does not stay behind.
        Controller::StatRules::Installed() = c.rules;
        try {
            Build();
            ADD_FAILURE() << "no failure";
        } catch (const std::logic_error& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

}  // namespace
}  // namespace StatTest
