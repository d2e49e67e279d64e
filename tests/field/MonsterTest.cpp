/*
 * Takes real monsters through their life on the fixture's field: the walk to the hero, the attack,
 * damage, stuns, death and the return to the pool. A test spawns a monster, hits or stuns it
 * directly, lets the engine run for some seconds and reads the outcome from the monster, the fake
 * hero or the fake rules. A monster does not die while the run is over, so tests that kill one
 * start a run first. The times they wait follow from the clip lengths in the fixture's template.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "FightFixture.h"
#include "engine/anim/Animator.h"
#include "core/EnumNames.h"
#include "engine/render/Camera.h"
#include "field/CameraController.h"
#include "field/Monster.h"
#include "field/SpriteTint.h"
#include "userdata/DbUserSetting.h"
#include "userdata/LiveRow.h"

namespace Fight::Units {
namespace {

using platform::BigInteger;
using Testing::FightFixture;

class MonsterTest : public FightFixture {};

TEST_F(MonsterTest, ChasesTheHeroThenAttacksItInRange) {
    StartRun();
    Monster& monster = SpawnOne({6, -3, 0});
    EXPECT_EQ(monster.State(), MonsterState::Idle);
    // Two seconds at 0.5 units a second take it from x = 6 to 7. With an attack range of 1 it has
    // to get to 9, which is 3 units or 6 s in all.
    Seconds(2);
    EXPECT_EQ(monster.State(), MonsterState::Moving);
    EXPECT_NEAR(monster.Position().x, 7, 0.1);  // 0.5 units a second
    EXPECT_EQ(monster.Root().transform().localScale.x, -1) << "art faces left: mirrored to face the hero on its right";
    EXPECT_TRUE(hero.hits.empty());
    Seconds(5);  // in reach after 6 s, the blow lands 0.4 s later
    EXPECT_EQ(monster.State(), MonsterState::Action);
    ASSERT_FALSE(hero.hits.empty());
    EXPECT_EQ(hero.hits.front(), BigInteger(100)) << "the stage's monster attack";
}

TEST_F(MonsterTest, AKillReachesTheFieldAndThePlayRulesThenTheMonsterGoesBackToItsPool) {
    StartRun();
    Monster& monster = SpawnOne({2, -3, 0});
    // Kept for the lookups after the kill, the last of which comes when the monster is already
    // back in its pool.
    const int id = monster.Id();
    monster.Attacked(BigInteger(400), Define::AttackType::Normal);
    EXPECT_EQ(monster.Stat().Hp, BigInteger(600));
    monster.Attacked(BigInteger(5000), Define::AttackType::Critical);
    EXPECT_TRUE(monster.IsDead());
    EXPECT_FALSE(monster.IsValid());
    monster.Attacked(BigInteger(1), Define::AttackType::Normal);  // a hit on the dying is ignored
    // The death clip lasts 0.9 s, so 0.5 s falls inside it, and the 0.6 s waited further down ends
    // after it, at 1.1 s.
    Seconds(0.5);
    EXPECT_LT(monster.TintAlpha(), 1.f) << "fading out";
    EXPECT_TRUE(field.Monsters().Contains(id)) << "still in the table while it dies";
    Seconds(0.6);
    EXPECT_FALSE(field.Monsters().Contains(id));
    // A single entry also shows that the extra hit on the dying monster did not count as a second
    // kill.
    ASSERT_EQ(rules.kills.size(), 1u);
    EXPECT_EQ(rules.kills.front(), std::make_pair(Data::FieldType::Stage, field.CurStage()));
    // The root is switched off, not destroyed, which is why the monster can still be read here.
    EXPECT_FALSE(monster.Root().activeSelf());
    EXPECT_EQ(monster.TintAlpha(), 1.f) << "reset for its next use";
}

TEST_F(MonsterTest, NoMonsterDiesWhileTheRunIsOver) {
    Monster& monster = SpawnOne({2, -3, 0});  // no run started
    monster.Attacked(BigInteger(5000), Define::AttackType::Normal);
    EXPECT_FALSE(monster.IsDead());
    // HP stops at zero: 5000 damage on 1000 HP does not leave a negative value.
    EXPECT_EQ(monster.Stat().Hp, BigInteger(0));
}

TEST_F(MonsterTest, PowerSavingShowsNothingButStillLowersTheHp) {
    struct Case {
        bool powerSave;
        int effects;
    };
    // Power saving goes first, so that no effect left from the other case can be counted when none
    // is expected.
    for (const Case c : {Case{true, 0}, Case{false, 1}}) {
        powerSave = c.powerSave;
        StartRun();
        Monster& monster = SpawnOne({2, -3, 0});
        monster.Attacked(BigInteger(250), Define::AttackType::Skill);
        engine_.Step(0.05f);
        EXPECT_EQ(monster.Stat().Hp, BigInteger(750));
        EXPECT_EQ(CountNamed("MonsterHitEffect") > 0, c.effects > 0) << c.powerSave;
        EXPECT_EQ(CountNamed("DamageText") > 0, c.effects > 0) << c.powerSave;
        monster.Clear();
    }
}

TEST_F(MonsterTest, CriticalAndSkillHitsShakeTheCameraOutsidePowerSaving) {
    struct Case {
        Define::AttackType type;
        bool powerSave;
        bool shakes;
    };
    Data::DbUserSetting::Set();
    Data::LiveRow<Data::DbUserSetting>("DbUserSetting").IsCameraShaking.SetValue(true);
    // Under a holder the camera's local position starts at zero, so any other value read below is
    // the shake.
    engine::GameObject* camera = engine::GameObject::Create("Camera", engine::GameObject::Create("Holder"));
    camera->AddComponent<engine::Camera>();
    camera->AddComponent<CameraController>();
    StartRun();
    for (const Case c : {Case{Define::AttackType::Normal, false, false}, Case{Define::AttackType::Critical, false, true},
                         Case{Define::AttackType::SkillCritical, false, true},
                         Case{Define::AttackType::Skill, true, false}}) {
        SCOPED_TRACE(Utils::EnumToString(c.type) + (c.powerSave ? " power saving" : ""));
        powerSave = c.powerSave;
        Monster& monster = SpawnOne({2, -3, 0});
        monster.Attacked(BigInteger(1), c.type);
        engine_.Step(0.05f);
        EXPECT_EQ(camera->transform().localPosition != engine::Vector3{}, c.shakes);
        monster.Clear();
        // Without this wait the next case could read what is left of this shake as its own.
        Seconds(1);  // the shake ends where it started
    }
}

TEST_F(MonsterTest, AHitBlinksTheMonsterForAThirdOfASecond) {
    StartRun();
    Monster& monster = SpawnOne({2, -3, 0});
    auto& tint = *monster.Root().GetComponent<SpriteTint>();
    monster.Attacked(BigInteger(1), Define::AttackType::Normal);
    Seconds(0.15);
    EXPECT_GT(tint.Color().r, 0.5f);
    // By now 0.45 s have passed since the hit, more than a third of a second; black is the colour
    // the tint rests at.
    Seconds(0.3);
    EXPECT_EQ(tint.Color(), engine::Color::Black());
}

TEST_F(MonsterTest, AStunFreezesAndTheStunEndDoesNotReviveTheDead) {
    StartRun();
    Monster& frozen = SpawnOne({2, -3, 0});
    Monster& killed = SpawnOne({3, -4, 0});
    frozen.Stun(1);
    killed.Stun(1);
    EXPECT_EQ(frozen.Animator().speed, 0);
    Seconds(0.5);
    EXPECT_EQ(frozen.State(), MonsterState::Stun);
    EXPECT_NEAR(frozen.Position().x, 2, 1e-4) << "a stunned monster does not walk";
    frozen.Attacked(BigInteger(1), Define::AttackType::Normal);
    EXPECT_EQ(frozen.Animator().speed, 0) << "a hit keeps the frozen animation";
    // Death has to set the frozen animation going again, or the death clip would never reach the
    // event at its end.
    killed.Attacked(BigInteger(5000), Define::AttackType::Normal);
    EXPECT_EQ(killed.Animator().speed, 1);
    // Now 1.1 s have passed and both stuns of 1 s have run out. The killed monster is 0.6 s into
    // its death clip of 0.9 s, so the end of its stun fell in the middle of dying and must not
    // change its state.
    Seconds(0.6);
    EXPECT_NE(frozen.State(), MonsterState::Stun);
    EXPECT_EQ(frozen.Animator().speed, 1);
    EXPECT_EQ(killed.State(), MonsterState::Die);
}

TEST_F(MonsterTest, TheTrainingDummyNeverDiesNeverMovesAndSumsItsDamage) {
    field.EnterDungeon(Data::FieldType::TrainingDungeon, 1);
    rules.stage.hp = BigInteger(0);
    // A total left from before, which spawning must wipe; starting at 0 would not show the reset.
    rules.trainingDamage = BigInteger(77);
    Monster& dummy = SpawnOne({6, -3, 0});
    EXPECT_EQ(rules.trainingDamage, BigInteger(0)) << "a new dummy starts a new total";
    dummy.Attacked(BigInteger(40), Define::AttackType::Normal);
    // Too large for a 64-bit integer. The sum must still keep the 40 from the first hit, which a
    // floating-point total would lose.
    dummy.Attacked(BigInteger::Parse("1000000000000000000000000"), Define::AttackType::Critical);
    Seconds(2);
    EXPECT_FALSE(dummy.IsDead());
    EXPECT_EQ(rules.trainingDamage, BigInteger::Parse("1000000000000000000000040"));
    EXPECT_NEAR(dummy.Position().x, 6, 1e-4);
    EXPECT_EQ(dummy.Root().transform().localScale.x, -1) << "it turns to the hero on its right";
    EXPECT_TRUE(hero.hits.empty());
}

TEST_F(MonsterTest, InThePetDungeonEveryMonsterGoesForTheBookEvenWithTheHeroCloser) {
    Testing::FakeHero book;
    book.at = {20, -3, 0};
    Logics::Roster().bible = &book;
    field.EnterDungeon(Data::FieldType::Pet, 1);
    // Half a unit from the hero and 10.5 from the book, so a rule that takes the nearest target
    // would choose the hero.
    Monster& monster = SpawnOne({9.5f, -3, 0});
    EXPECT_EQ(monster.Target(), &book);
}

TEST_F(MonsterTest, ABossPicksEitherAttackAtRandom) {
    StartRun();
    Monster& boss = SpawnOne({9.5f, -3, 0}, true);
    std::set<std::string> seen;
    // The choice is random, so the test attacks many times; with even odds, 40 attacks of one kind
    // only would come up about once in 550 billion runs.
    for (int i = 0; i < 40; ++i) {
        boss.Attack();
        seen.insert(boss.Animator().currentState());
    }
    EXPECT_EQ(seen, (std::set<std::string>{"Attack", "Attack2"}));
    EXPECT_EQ(rules.redBar.back(), boss.Stat().Hp) << "a boss's HP drives the red bar";
}

}  // namespace
}  // namespace Fight::Units
