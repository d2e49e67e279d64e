/*
 * Exercises the skill manager on a field with a hero, spawned monsters and time that moves only
 * when a test steps it. A test describes a skill to Use, which loads it under id 1 and uses it at
 * once; later calls of UseSkill(1) repeat that skill. What happens is read back from a shared log
 * of short entries, from the strike times, factors and bar calls that skillRules records, and from
 * the effects still alive. The log and the strike times pile up until cleared, so tests empty them
 * just before the step they measure. Where a hit matters, the test fires the hero's hit frame or
 * the effect's hit by hand.
 */
#include <gtest/gtest.h>

#include "SkillFixture.h"
#include "engine/render/SpriteRenderer.h"

namespace Fight::Testing {
namespace {

using Data::EffectPositionType;
using Data::HitTimingType;
using engine::Vector3;

class SkillManagerTest : public SkillFixture {};

// A frame time that adds up to whole seconds exactly.
constexpr float kFrame = 0.125f;

TEST_F(SkillManagerTest, NoMonsterWithinReachLeavesEverythingAsItWas) {
    struct Case {
        const char* name;
        const char* target;
    };
    const Case cases[] = {
        {"RangeAroundTheHero", "Range:Player:2:-1"},
        {"RangeAroundTheNearest", "Range:Target:2:3:1"},
        {"Number", "Number:2:3"},
        {"Straight", "Straight:2:6:1"},
    };
    // Four units away: beyond every reach above.
    SpawnOne(kHeroAt + Vector3{4, 0, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        EXPECT_EQ(Use({.target = c.target}), std::make_pair(false, false));
        // A use that finds nobody must cost nothing: had it started the delay, the next case would
        // be refused for the wrong reason.
        EXPECT_TRUE(Skills().CanUseSkill());
        EXPECT_EQ(Skills().LiveEffects(), 0);
        EXPECT_TRUE(log.empty());
    }
}

TEST_F(SkillManagerTest, TheDelayHoldsEverySkillUntilItEndsAndThenTellsTheBar) {
    SpawnOne(kHeroAt + Vector3{1, 0, 0});
    ASSERT_EQ(Use({.delay = 1}), std::make_pair(true, true));
    EXPECT_FALSE(Skills().CanUseSkill());
    // 0.9 s lies inside the delay of 1 s, and the 0.2 s below bring the total to 1.1 s. Neither
    // check depends on which frame the delay ends in.
    Seconds(0.9);
    EXPECT_FALSE(Skills().CanUseSkill());
    EXPECT_EQ(skillRules.barTold, 0);
    Seconds(0.2);
    EXPECT_TRUE(Skills().CanUseSkill());
    EXPECT_EQ(skillRules.barTold, 1);

    // A clear frees the delay without telling the bar; the game over stops its routine.
    ASSERT_TRUE(Skills().UseSkill(1).first);
    field.GameOver(Utils::GameOverType::StageFail, 2, Data::FieldType::Stage);
    Skills().ClearAll();
    EXPECT_TRUE(Skills().CanUseSkill());
    // Longer than the 1 s delay, so a delay routine still running after the game over would raise
    // barTold to 2.
    Seconds(1.5);
    EXPECT_EQ(skillRules.barTold, 1);
}

TEST_F(SkillManagerTest, OnlyLegendaryAndMythicSkillsDimTheMapAndShowTheirName) {
    ResetLibraries();
    // The map's template has to be written before Init, as the map is fetched right after it and
    // must already carry the SpriteRenderer whose colour is watched.
    WriteTemplate("Prefabs/Backgrounds/Chapter1", R"("components": [{"type": "SpriteRenderer"}])");
    field.Init();
    engine::GameObject* map = field.CurrentMap();
    ASSERT_NE(map, nullptr);
    auto* sprite = map->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    SpawnOne(kHeroAt + Vector3{1, 0, 0});
    struct Case {
        Data::GradeType grade;
        bool dims;
    };
    for (const Case c : {Case{Data::GradeType::Heroic, false}, Case{Data::GradeType::Legendary, true},
                         Case{Data::GradeType::Mythic, true}}) {
        SCOPED_TRACE(Utils::EnumToString(c.grade));
        log.clear();
        // Frees any delay left by the previous grade, which would otherwise make the next Use
        // fail.
        Skills().ClearAll();
        ASSERT_TRUE(Use({.grade = c.grade}).first);
        EXPECT_EQ(std::ranges::count(log, "bubble"), c.dims ? 1 : 0);
        Seconds(0.5);
        // Half a second after the use the red channel is down to about 0.502 (128 / 255). The
        // tolerance leaves room for a fade that is a frame off.
        EXPECT_NEAR(sprite->color.r, c.dims ? 128 / 255.0 : 1.0, 0.02);
        Seconds(0.6);
        // At 1.1 s the colour is back to full without any clear, so the dimming has to undo
        // itself.
        EXPECT_NEAR(sprite->color.r, 1.0, 1e-4);
    }
}

// When each hit timing places, starts and strikes with one Attack step: right at use, at the
// hero's hit frame, at the effect's moment of impact.
TEST_F(SkillManagerTest, EachHitTimingPlacesStartsAndStrikesInItsOrder) {
    struct Case {
        HitTimingType timing;
        EffectPositionType position;
        // What the log holds after each of three moments. It is emptied between them, so an entry
        // that comes too early or too late fails at both moments.
        Log atUse, atHeroHit, atEffectHit;
    };
    const Case cases[] = {
        {HitTimingType::Immediate, EffectPositionType::Player, {"anim Skill", "place", "skill", "strike"}, {}, {}},
        {HitTimingType::InEffect, EffectPositionType::Player, {"anim Skill", "place", "skill"}, {}, {"strike"}},
        {HitTimingType::InAnimation, EffectPositionType::Target, {"anim Skill", "place"}, {"skill", "strike"}, {}},
        {HitTimingType::StartInAnimationHitInEffect,
         EffectPositionType::Player,
         {"anim Skill", "place"},
         {"skill"},
         {"strike"}},
        // Mix: one placement per chosen monster, at the hero's hit frame, before the start.
        {HitTimingType::StartInAnimationHitInEffect,
         EffectPositionType::Mix,
         {"anim Skill", "place2"},
         {"place", "skill"},
         {"strike"}},
        {HitTimingType::Immediate, EffectPositionType::PlayerDirection, {"anim Skill", "skill", "strike"}, {}, {}},
    };
    SpawnOne(kHeroAt + Vector3{1, 0, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(Utils::EnumToString(c.timing) + " " + Utils::EnumToString(c.position));
        Skills().ClearAll();
        log.clear();
        ASSERT_TRUE(Use({.target = "Range:Player:5:1", .timing = c.timing, .position = c.position}).first);
        EXPECT_EQ(log, c.atUse);
        log.clear();
        // Fired for each timing, including those that do not wait for it: Immediate and InEffect
        // must add nothing here.
        caster.HitFrame();
        EXPECT_EQ(log, c.atHeroHit);
        log.clear();
        RecordingEffect* effect = Effect(1);
        ASSERT_NE(effect, nullptr);
        // An effect's hit after the strike has already been dealt must log nothing, so Immediate
        // and InAnimation cannot strike twice.
        effect->Hit();
        EXPECT_EQ(log, c.atEffectHit);
    }
}

TEST_F(SkillManagerTest, AHitOnTheHerosFrameAfterAGameOverEndsItsEffectInsteadOfStriking) {
    SpawnOne(kHeroAt + Vector3{1, 0, 0});
    ASSERT_TRUE(Use({.timing = HitTimingType::InAnimation}).first);
    // Kept from before the clear, so that the same object can still be examined once the manager
    // has let go of it.
    RecordingEffect* effect = Effect(1);
    Skills().ClearAll();
    // Emptied after the clear, so the single end-quiet below comes from the hit frame itself. The
    // callback still arrives after a clear and has to finish the effect without a strike.
    log.clear();
    caster.HitFrame();
    EXPECT_EQ(log, Log({"end-quiet"}));
    EXPECT_FALSE(effect->gameObject().activeSelf());
    EXPECT_EQ(Skills().LiveEffects(), 0);
}

TEST_F(SkillManagerTest, DamageOverTimeStrikesEveryIntervalWhileItsTimeLastsThenEnds) {
    struct Case {
        const char* toDo;
        std::vector<double> strikes;
        double endsAt;
    };
    // The numbers after the damage are the interval and the time. The first strike comes at use,
    // and another interval is waited out only if it still fits in the time. With 1 and 3 the wait
    // from 2 to 3 s fits, so the end comes at 3 without a strike. With 1 and 2.5 it does not, so
    // the end comes at 2, together with the last strike.
    const Case cases[] = {
        {"DotAttack:10:1:3", {0, 1, 2}, 3},
        {"DotAttack:10:0.5:1", {0, 0.5}, 1},
        {"DotAttack:10:1:2.5", {0, 1, 2}, 2},
    };
    SpawnOne(kHeroAt + Vector3{1, 0, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toDo);
        Skills().ClearAll();
        log.clear();
        skillRules.strikeTimes.clear();
        // Engine time runs on from case to case, so strikes and end are measured from here.
        const double start = engine::Time::time();
        ASSERT_TRUE(Use({.toDo = {c.toDo}}).first);
        double endedAt = -1;
        // The log is read before the step, so an end during the use itself would count as 0 s. The
        // limit of 100 frames is 12.5 s; a skill that never ends leaves endedAt at -1 and fails
        // the check below.
        for (int frame = 0; frame < 100 && endedAt < 0; ++frame) {
            if (std::ranges::count(log, "end") > 0) endedAt = engine::Time::time() - start;
            if (endedAt < 0) engine_.Step(kFrame);
        }
        ASSERT_EQ(skillRules.strikeTimes.size(), c.strikes.size());
        for (std::size_t i = 0; i < c.strikes.size(); ++i) {
            // Near-exact comparison works because 0.125 has an exact binary form and the expected
            // times are multiples of it, so adding frames gathers no rounding error.
            EXPECT_DOUBLE_EQ(skillRules.strikeTimes[i] - start, c.strikes[i]) << i;
        }
        EXPECT_DOUBLE_EQ(endedAt, c.endsAt);
        EXPECT_EQ(std::ranges::count(log, "idle"), 1);
        EXPECT_EQ(Skills().LiveEffects(), 0);
    }
}

TEST_F(SkillManagerTest, DamageOverTimeKeepsTickingWhenItsMonstersAreGoneAndAGameOverStopsIt) {
    Units::Monster& monster = SpawnOne(kHeroAt + Vector3{1, 0, 0});
    // Enough to kill the monster with the strike at use. The tick at 1 s then finds nobody and
    // records no strike, yet the effect lives on until its 3 s are over.
    skillRules.damage = 1'000'000;
    ASSERT_TRUE(Use({.toDo = {"DotAttack:10:1:3"}}).first);
    EXPECT_TRUE(monster.IsDead());
    Seconds(1.5);
    EXPECT_EQ(skillRules.strikeTimes.size(), 1u);
    EXPECT_EQ(std::ranges::count(log, "end"), 0);
    Seconds(2);
    EXPECT_EQ(std::ranges::count(log, "end"), 1);

    SpawnOne(kHeroAt + Vector3{1, 0, 0});
    // Now the monster survives, so only the game over can be what stops the strikes.
    skillRules.damage = 1;
    ASSERT_TRUE(Skills().UseSkill(1).first);
    field.GameOver(Utils::GameOverType::StageFail, 2, Data::FieldType::Stage);
    const std::size_t struck = skillRules.strikeTimes.size();
    Seconds(3);
    EXPECT_EQ(skillRules.strikeTimes.size(), struck);
}

TEST_F(SkillManagerTest, AStepWithNoIntervalStrikesOnceInsteadOfWithoutEnd) {
    SpawnOne(kHeroAt + Vector3{1, 0, 0});
    // Repeats with interval 0 would never use up the 3 s, so the step has to come down to the one
    // strike at use.
    ASSERT_TRUE(Use({.toDo = {"DotAttack:10:0:3"}}).first);
    EXPECT_EQ(skillRules.strikeTimes.size(), 1u);
    Seconds(1);
    EXPECT_EQ(skillRules.strikeTimes.size(), 1u);
}

TEST_F(SkillManagerTest, PushesStartAfterTheirDelayAndStopWhenTheirTimeIsUp) {
    // delay 0.5, interval 0.25, time 1: pushes at 0.5, 0.75, 1 and 1.25 s, each moving 0.5 s.
    Units::Monster& monster = SpawnOne(kHeroAt + Vector3{1, 0, 0});
    // A stunned monster does not walk, which leaves the pushes as the cause of any change in x. 60
    // s outlasts the whole test.
    monster.Stun(60);
    ASSERT_TRUE(Use({.toDo = {"Push:0.2:0.5:0.25:1"}}).first);
    const auto x = [&] { return monster.Position().x; };
    // A tween started in a frame moves in that frame already, so each push shows at once and
    // has arrived 0.375 s later.
    const float before = x();
    Seconds(0.375, kFrame);
    EXPECT_FLOAT_EQ(x(), before);
    Seconds(0.125, kFrame);
    EXPECT_GT(x(), before);
    Seconds(0.875, kFrame);  // 1.375 s: the third push has arrived
    const float third = x();
    Seconds(0.125, kFrame);  // 1.5 s: the fourth still moves
    EXPECT_GT(x(), third);
    Seconds(0.125, kFrame);
    // The fourth push started at 1.25 s and arrives 0.375 s later, at 1.625 s, which is now.
    const float settled = x();
    Seconds(1, kFrame);  // no fifth push
    // A fifth push would have started at 1.5 s and still be moving at 1.625 s, so x would have
    // changed since.
    EXPECT_FLOAT_EQ(x(), settled);
}

TEST_F(SkillManagerTest, TheGatherPointLiesTowardsTheNearestMonsterInsideTheField) {
    struct Case {
        const char* name;
        Vector3 hero;
        std::optional<Vector3> monster;
        float range;
        Vector3 point;
    };
    // The point lies the given range from the hero along the line to the monster, then is held
    // inside the field. Diagonal: the distance is 5 and so is the range, which gives (13, -7), and
    // y is held at -5.34. At the right edge 23.5 + 3 = 26.5 is held at 24.29, past the monster:
    // the range is not cut to its distance. With no monster the hero's own place is the answer.
    const Case cases[] = {
        {"TowardsTheMonster", {10, -3, 0}, Vector3{14, -3, 0}, 2, {12, -3, 0}},
        {"Diagonal", {10, -3, 0}, Vector3{13, -7, 0}, 5, {13, -5.34f, 0}},
        {"ClampedAtTheRightEdge", {23.5f, -3, 0}, Vector3{24.2f, -3, 0}, 3, {24.29f, -3, 0}},
        {"NoMonsterAlive", {10, -3, 0}, std::nullopt, 2, {10, -3, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A monster left from the previous case could be the nearest and turn the direction.
        field.Monsters().Clear();
        caster.root->transform().SetPosition(c.hero);
        if (c.monster) SpawnOne(*c.monster);
        const Vector3 point = Skills().GetRandomPosition(c.range);
        EXPECT_NEAR(point.x, c.point.x, 1e-4);
        EXPECT_NEAR(point.y, c.point.y, 1e-4);
    }
}

TEST_F(SkillManagerTest, AGatherMovesAndStunsTheMonstersAndARandomPlacementReusesItsPoint) {
    Units::Monster& monster = SpawnOne(kHeroAt + Vector3{3, 0, 0});
    ASSERT_TRUE(Use({.target = "Range:Player:5:-1", .toDo = {"Gather:2:1"}}).first);
    const Vector3 point = kHeroAt + Vector3{1, 0, 0};
    EXPECT_NEAR(Skills().LastGatherPoint().x, point.x, 1e-4);
    EXPECT_EQ(monster.State(), Units::MonsterState::Stun);
    EXPECT_NEAR(Effect(1)->transform().position().x, point.x, 1e-4);

    LoadSkills({{.id = 2, .position = EffectPositionType::Random}});
    Seconds(1.1);
    ASSERT_TRUE(Skills().UseSkill(2).first);
    // This skill sets no gather of its own here, yet lands on the point left by the first one: the
    // manager keeps it from skill to skill.
    EXPECT_NEAR(Effect(2)->transform().position().x, point.x, 1e-4);
}

TEST_F(SkillManagerTest, TargetedAttacksSendACopyToEachPickAndStrikeWhenEachCopyHits) {
    // Number 3 with two monsters: the nearest is picked twice.
    Units::Monster& near = SpawnOne(kHeroAt + Vector3{1, 0, 0});
    Units::Monster& far = SpawnOne(kHeroAt + Vector3{2, 0, 0});
    ASSERT_TRUE(Use({.target = "Number:5:3", .toDo = {"TargetAttack:50"}}).first);
    EXPECT_EQ(std::ranges::count(log, "copy"), 3);
    EXPECT_EQ(std::ranges::count(log, "end"), 1);  // the skill's own effect
    // The copies are still under way but do not count as live effects, so zero here does not mean
    // that nothing can strike any more.
    EXPECT_EQ(Skills().LiveEffects(), 0);
    EXPECT_EQ(std::ranges::count(log, "strike"), 0);
    // The copies are searched for in the whole world, since the manager no longer lists them. The
    // skill's own ended effect must not turn up among them.
    std::vector<RecordingEffect*> copies;
    for (engine::GameObject* root : engine::World::Current().Roots()) {
        for (RecordingEffect* copy : root->GetComponentsInChildren<RecordingEffect>()) copies.push_back(copy);
    }
    ASSERT_EQ(copies.size(), 3u);
    for (RecordingEffect* copy : copies) copy->Hit();
    EXPECT_EQ(std::ranges::count(log, "strike"), 3);
    // The 50 of the step reaches the rules as 500, ten times the written number.
    EXPECT_EQ(skillRules.factors.front(), 500);

    // A copy whose monster has died meanwhile strikes nothing.
    log.clear();
    far.Attacked(platform::BigInteger(1'000'000), Define::AttackType::Normal);
    ASSERT_TRUE(far.IsDead());
    for (RecordingEffect* copy : copies) copy->Hit();
    // Two of the three copies were aimed at the near monster and one at the far one, so two
    // strikes remain.
    EXPECT_EQ(std::ranges::count(log, "strike"), 2);
    EXPECT_FALSE(near.IsDead());
}

TEST_F(SkillManagerTest, UsingASkillAgainEndsItsFirstEffectAndClearAllEndsEveryEffect) {
    SpawnOne(kHeroAt + Vector3{1, 0, 0});
    // InEffect keeps an effect alive until its own hit, which never comes here. The short delay is
    // over after 0.2 s, so the next use is accepted while the old effect still lives.
    LoadSkills({{.id = 1, .timing = HitTimingType::InEffect, .delay = 0.1f},
                {.id = 2, .timing = HitTimingType::InEffect, .delay = 0.1f}});
    ASSERT_TRUE(Skills().UseSkill(1).first);
    RecordingEffect* first = Effect(1);
    Seconds(0.2);
    log.clear();
    ASSERT_TRUE(Skills().UseSkill(1).first);
    // The old effect must end before the new use logs anything of its own.
    EXPECT_EQ(log.front(), "end");
    EXPECT_FALSE(first->gameObject().activeSelf());
    EXPECT_EQ(Skills().LiveEffects(), 1);
    Seconds(0.2);
    ASSERT_TRUE(Skills().UseSkill(2).first);
    EXPECT_EQ(Skills().LiveEffects(), 2);

    log.clear();
    Skills().ClearAll();
    // A clear ends effects quietly, unlike the plain end logged when a new use replaces one.
    EXPECT_EQ(log, Log({"end-quiet", "end-quiet"}));
    EXPECT_EQ(Skills().LiveEffects(), 0);
    EXPECT_TRUE(Skills().CanUseSkill());
}

TEST_F(SkillManagerTest, AnEffectThatEndsLateLeavesTheEntryOfTheEffectInItsPlace) {
    SpawnOne(kHeroAt + Vector3{1, 0, 0});
    LoadSkills({{.id = 1, .timing = HitTimingType::InEffect, .delay = 0.1f}});
    ASSERT_TRUE(Skills().UseSkill(1).first);
    RecordingEffect* first = Effect(1);
    Seconds(0.2);
    ASSERT_TRUE(Skills().UseSkill(1).first);
    RecordingEffect* second = Effect(1);
    // Were both the same object, the last check could not tell whose entry survived.
    ASSERT_NE(first, second);
    // The first effect ends once more after its replacement. Removing the entry by skill id alone
    // would drop the second effect, so the manager has to compare the effect too.
    first->SkillEnd();
    EXPECT_EQ(Effect(1), second);
}

TEST_F(SkillManagerTest, NumberAndRangeTargetsRepeatTheirPicksUpToTheirCount) {
    struct Case {
        const char* target;
        int monsters;
        int strikes;
    };
    // A positive count is filled by picking monsters again: one monster takes all 3 strikes, and
    // two share 3. With -1 each monster in reach is struck once, which gives 2.
    const Case cases[] = {
        {"Number:5:3", 1, 3},
        {"Range:Player:5:3", 2, 3},
        {"Range:Player:5:-1", 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        field.Monsters().Clear();
        for (int i = 0; i < c.monsters; ++i) SpawnOne(kHeroAt + Vector3{1.0f + 0.5f * static_cast<float>(i), 0, 0});
        Skills().ClearAll();
        log.clear();
        ASSERT_TRUE(Use({.target = c.target}).first);
        EXPECT_EQ(std::ranges::count(log, "strike"), c.strikes);
    }
}

}  // namespace
}  // namespace Fight::Testing
