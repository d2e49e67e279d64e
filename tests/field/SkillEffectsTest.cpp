/*
 * Checks when and where skill effects move, strike and end. Each effect is built from a small JSON
 * template, then placed, given a hit action and started, in that order, and a counter shows when
 * it strikes. Most tests step 0.125 s at a time, which a float holds exactly, so checks fall on
 * exact frames. The last test leaves the small templates and runs the shipped skill table with the
 * shipped effects.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "SkillFixture.h"
#include "data/TableLoad.h"
#include "engine/Assets.h"

namespace Fight::Testing {
namespace {

using engine::Vector3;
using SkillEffects::SkillEffect;

class SkillEffectsTest : public SkillFixture {
protected:
    SkillEffectsTest() {
        SkillEffects::SkillEffect::RegisterEvents();
        // Templates name their components by type, such as "Skill_IceTornado", so the types must
        // be registered before Make loads one.
        SkillEffects::RegisterSkillEffects(engine::ComponentRegistry::Shared());
    }
    // The root keys are JSON members without the outer braces and must not be empty, since they
    // follow a comma. A second call with the same name writes its template again.
    SkillEffect& Make(int skillId, std::string_view name, std::string_view rootKeys) {
        WriteTemplate("Prefabs/Particles/" + std::string(name), R"("poolable": true, )" + std::string(rootKeys));
        return *Skills().MakeSkillEffect(skillId, std::string(name));
    }
    static std::string Particle(float duration, bool loop = false) {
        std::ostringstream text;
        text << R"({"type": "ParticleSystem", "burst": 4, "emissionRate": 0, "startLifetime": 0.1, "duration": )"
             << duration << R"(, "loop": )" << (loop ? "true" : "false") << "}";
        return text.str();
    }
    int hits = 0;
    std::function<void()> Count() {
        // Adds to the fixture's own counter, so a test that loops over cases has to set it back to
        // 0 itself.
        return [this] { ++hits; };
    }
};

TEST_F(SkillEffectsTest, AStompStrikesInsideItsStartSoALaterCallbackIsNotRun) {
    SkillEffect& stomp = Make(7, "Stomp", R"("components": [{"type": "Skill_WarStomp"}, )" + Particle(1) + "]");
    stomp.SetPosition(kHeroAt);
    // The stomp hangs directly under the hero's root.
    EXPECT_EQ(&stomp.gameObject().parent()->transform(), &caster.Root());
    stomp.SetHitAction(Count());
    stomp.Skill();
    // No frame has been stepped yet, so the strike happened inside Skill itself. An action set
    // afterwards is too late, even a full second on.
    EXPECT_EQ(hits, 1);
    int later = 0;
    stomp.SetHitAction([&later] { ++later; });
    Seconds(1);
    EXPECT_EQ(later, 0);
}

// The start shows for 0.5 s. Ended at 0.75 s, the loop is visible and its 0.5 s End clip has to
// play out first; ended at 0.25 s, there is no loop to close and the effect goes at once.
TEST_F(SkillEffectsTest, ATornadoEndedWhileItsLoopShowsWaitsForItsEndAnimation) {
    const std::string tornado = R"("components": [{"type": "Skill_IceTornado"}], "children": [
        {"name": "Start", "components": [)" +
                                Particle(0.5f) + R"(]},
        {"name": "Loop", "components": [)" +
                                Particle(1, true) + R"(],
         "clips": [{"name": "Skill", "length": 1, "loop": true},
                   {"name": "End", "length": 0.5, "events": [{"time": 0.5, "function": "CallFunction"}]}]}])";
    struct Case {
        const char* name;
        double endAfter;
        bool waits;
    };
    for (const Case c : {Case{"LoopShown", 0.75, true}, Case{"StillStarting", 0.25, false}}) {
        SCOPED_TRACE(c.name);
        Skills().ClearAll();
        SkillEffect& effect = Make(13, "Tornado", tornado);
        effect.SetPosition(kHeroAt + Vector3{4, 0, 0});
        effect.Skill();
        Seconds(c.endAfter, 0.125f);
        EXPECT_EQ(effect.gameObject().FindInChildren("Loop", true)->activeSelf(), c.waits);
        effect.WhenSkillEnd(true);
        EXPECT_EQ(effect.gameObject().activeSelf(), c.waits);
        EXPECT_EQ(Skills().EffectOf(13) != nullptr, c.waits);
        // Five frames cover the End clip, whose event at 0.5 s lets the effect go.
        Seconds(0.625, 0.125f);
        EXPECT_FALSE(effect.gameObject().activeSelf());
        EXPECT_EQ(Skills().EffectOf(13), nullptr);
    }
}

TEST_F(SkillEffectsTest, ATornadoTravelsFromTheHeroToItsPointAndGrows) {
    SkillEffect& effect = Make(13, "Tornado2", R"("components": [{"type": "Skill_IceTornado"}],
        "children": [{"name": "Start"}, {"name": "Loop"}])");
    effect.SetPosition(kHeroAt + Vector3{4, 0, 0});
    // Placing a tornado sets where it is going, while the effect itself still stands at the hero.
    EXPECT_NEAR(effect.transform().position().x, kHeroAt.x, 1e-4);
    Seconds(1, 0.125f);
    // Halfway after 1 s, so 2 of the 4 units; the check after 3.5 s shows that it stops at its
    // point and does not fly on.
    EXPECT_NEAR(effect.transform().position().x, kHeroAt.x + 2, 1e-3);
    Seconds(2.5, 0.125f);
    EXPECT_NEAR(effect.transform().position().x, kHeroAt.x + 4, 1e-3);
    EXPECT_NEAR(effect.transform().localScale.x, 1.35f, 1e-3);
}

// The start clip lasts 0.6 s, so an end at 0.25 s falls before the flight. The second case, left
// alone for 5 s, proves that the same set-up does strike once.
TEST_F(SkillEffectsTest, ASoulEndedBeforeItFliesNeverMovesOrStrikes) {
    const std::string soul = R"("components": [{"type": "Skill_ExplosiveSoul"}], "children": [
        {"name": "Start", "clips": [{"name": "01Start", "length": 0.6}]}, {"name": "Move"}, {"name": "End"}])";
    Units::Monster& monster = SpawnOne(kHeroAt + Vector3{3, 0, 0});
    struct Case {
        const char* name;
        double endAfter;
        int hits;
    };
    for (const Case c : {Case{"EndedAt0.25s", 0.25, 0}, Case{"LeftToFly", 5, 1}}) {
        SCOPED_TRACE(c.name);
        hits = 0;
        SkillEffect& effect = Make(6, "Soul", soul);
        effect.SetPosition(monster.TargetingTransform(), kHeroAt);
        effect.SetHitAction(Count());
        effect.Skill();
        Seconds(c.endAfter, 0.125f);
        const Vector3 at = effect.transform().position();
        effect.WhenSkillEnd(true);
        // Two more seconds after the end give a flight that was not cancelled time to reach the
        // monster and be counted.
        Seconds(2, 0.125f);
        EXPECT_EQ(hits, c.hits);
        if (c.hits == 0) {
            EXPECT_NEAR(at.x, kHeroAt.x, 1e-4);
        }
    }
}

TEST_F(SkillEffectsTest, ABeamPlacedToTheLeftTurnsTheHeroAndPointsFromAboveItsStart) {
    SkillEffect& beam = Make(14, "Beam", R"("components": [{"type": "Skill_LightningGun"}])");
    const Vector3 start = kHeroAt;
    const Vector3 end = kHeroAt + Vector3{-3, -1, 0};
    beam.SetPosition(start, end);
    EXPECT_TRUE(caster.lookLeft);
    EXPECT_NEAR(beam.transform().position().y, start.y + 0.25f, 1e-4);
    // The beam starts 0.25 above the given point, so it drops 1 + 0.25 = 1.25 over 3 units to the
    // left: atan2(-1.25, -3) is about -157.4 degrees.
    const float degrees = std::atan2(-1.25f, -3.0f) * 180 / 3.14159265f;
    EXPECT_NEAR(beam.transform().localEulerAngles.z, degrees, 1e-3);
    beam.SetHitAction(Count());
    beam.Skill();
    Seconds(0.75, 0.125f);
    // Nothing yet after 0.75 s and one hit a frame later, which places the strike between 0.75 s
    // and 0.875 s.
    EXPECT_EQ(hits, 0);
    Seconds(0.125, 0.125f);
    EXPECT_EQ(hits, 1);
    EXPECT_THROW(beam.SetPosition(start), SkillEffects::NotSupportedPlacementException);
}

TEST_F(SkillEffectsTest, MissilesFlyOnePerTargetUpToTheTemplatesAndStrikeOneSecondAfterTheStart) {
    std::string missiles;
    for (int i = 0; i < 3; ++i) missiles += std::string(i ? ", " : "") + R"({"name": "M)" + std::to_string(i) + "\"}";
    // A cast to a reference throws if the template built another type, so no null check is needed.
    auto& missile = dynamic_cast<SkillEffects::Skill_Missile&>(
        Make(5, "Missile",
             R"("components": [{"type": "Skill_Missile"}], "children": [{"name": "Start"}, {"name": "End"},
            {"name": "Range"}, {"name": "Missiles", "children": [)" +
                 missiles + "]}]"));
    const Vector3 end = kHeroAt + Vector3{4, 0, 0};
    missile.SetPosition(kHeroAt, end);
    EXPECT_FALSE(caster.lookLeft);
    EXPECT_NEAR(missile.GetReferencePosition().x, end.x, 1e-4);
    missile.SetHitAction(Count());
    missile.Skill();
    // Five targets for three missile children: the last two get none. The first target is the end
    // point itself, which is why M0 is later expected there, 0.5 above it.
    for (int target = 0; target < 5; ++target) missile.SetPosition(end + Vector3{0.5f * static_cast<float>(target), 0, 0});
    EXPECT_EQ(missile.MissilesLaunched(), 3);
    engine::GameObject* first = missile.gameObject().FindInChildren("M0", true);
    Seconds(0.875, 0.125f);
    EXPECT_EQ(hits, 0);
    Seconds(0.125, 0.125f);
    // Three missiles are in the air, yet the hit action has run once.
    EXPECT_EQ(hits, 1);
    EXPECT_NEAR(first->transform().position().x, end.x, 1e-3);
    EXPECT_NEAR(first->transform().position().y, end.y + 0.5f, 1e-3);
    EXPECT_THROW(missile.SetPosition(caster.Root(), end), SkillEffects::NotSupportedPlacementException);
}

// Every skill of the shipped table, with the shipped effect templates, on a field of monsters.
TEST_F(SkillEffectsTest, EveryShippedSkillIsUsedOnceAndStrikes) {
    const std::filesystem::path shipped(IDLE_ASSET_DIR);
    engine::Assets::SetRoot(shipped);
    Data::LoadDesignTables();
    // The shipped folder is the root just for loading the tables. Effects are then read from the
    // test's own folder, into which the loop below copies the shipped templates.
    engine::Assets::SetRoot(folder_.path());
    for (const auto& file : std::filesystem::directory_iterator(shipped / "Prefabs/Particles")) {
        std::ifstream in(file.path());
        std::ostringstream text;
        text << in.rdbuf();
        folder_.Write("Prefabs/Particles/" + file.path().filename().string(), text.str());
    }
    ASSERT_GE(Data::DbSkill::Count(), 21);
    // Set before the monsters spawn, and large enough that hits of 1 damage cannot kill them
    // before the last skill.
    rules.stage.hp = platform::BigInteger(1'000'000'000);
    std::vector<std::pair<Units::Monster*, Vector3>> monsters;
    for (float dx : {0.8f, 1.5f, 2.5f})
        monsters.emplace_back(&SpawnOne(kHeroAt + Vector3{dx, 0, 0}), kHeroAt + Vector3{dx, 0, 0});
    // An ASSERT that fails in here leaves the lambda for this skill, and the loop goes on with the
    // next.
    Data::DbSkill::ForEach([&](const Data::DbSkill& skill) {
        SCOPED_TRACE(skill.Id);
        Skills().ClearAll();
        skillRules.factors.clear();
        // Where they started, since the pushes of the skills before moved them.
        for (auto& [monster, at] : monsters) {
            monster->Root().transform().SetPosition(at);
            // Sixty seconds far outlast the 40 frames of 0.125 s, 5 s in all, so the monsters do
            // not walk off during a skill.
            monster->Stun(60);
        }
        ASSERT_EQ(Skills().UseSkill(skill.Id), std::make_pair(true, true));
        // The hero's skill pose hits at 0.3 s.
        for (int frame = 0; frame < 40; ++frame) {
            // Two frames make 0.25 s, the last frame start before 0.3 s. The fake hero plays no
            // clip, so the test has to raise the hit itself.
            if (frame == 2) caster.HitFrame();
            engine_.Step(0.125f);
        }
        // The list was emptied before this skill and grows with each strike, so an entry here
        // belongs to this skill.
        EXPECT_FALSE(skillRules.factors.empty());
    });
}

}  // namespace
}  // namespace Fight::Testing
