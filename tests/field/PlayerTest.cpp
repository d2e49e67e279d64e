/*
 * Drives the hero component through a real field manager in frames of mostly 0.05 s, and checks
 * where it stands, whom it hits and how its run ends. The fixture writes a small hero template,
 * gives the field one quiet fake for its rules, units and screens, spawns the game and then makes
 * the hero. Tests put motionless dummies into the field's monster list, step the engine until a
 * blow count or a time is reached, and read the hits the dummies kept. The clip times in the
 * template decide how long a test has to wait.
 */
#include "field/Player.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "FightFakes.h"
#include "core/EnumNames.h"
#include "core/HubFixture.h"
#include "core/ResourceManager.h"
#include "core/UpdateManager.h"
#include "data/DbPlay.h"
#include "engine/GameObject.h"
#include "engine/anim/Animated.h"
#include "engine/Scheduler.h"
#include "field/FieldManager.h"
#include "field/HeroRules.h"
#include "field/IMonster.h"
#include "field/TargetSelectors.h"
#include "field/UnitStats.h"
#include "PlayRows.h"

namespace Fight::Units {
namespace {

using Data::FieldType;
using engine::Vector3;
using Managers::Game::FieldGeometry;
using Managers::Game::FieldManager;
using platform::BigInteger;
using Utils::GameOverType;

// A monster that stands still, never dies and keeps every hit it took.
class Dummy final : public IMonster, public IFightUnit {
public:
    Dummy(int id, Vector3 at, bool boss = false) : id_(id), at_(at), boss_(boss) {}
    int Id() const override { return id_; }
    Vector3 Position() const override { return at_; }
    bool IsBoss() const override { return boss_; }
    // Staying alive lets one dummy take a whole combo, so a test can count all the blows on a
    // single unit.
    bool IsDead() const override { return false; }
    void Attacked(const BigInteger& attack, Define::AttackType) override { hits.push_back(attack); }
    bool IsValid() const override { return true; }
    bool IsPlayerSide() const override { return false; }

    std::vector<BigInteger> hits;

private:
    int id_;
    Vector3 at_;
    bool boss_;
};

// The field's other parts: the stage rules note the end of a run; the hero is the hub's.
struct QuietParts final : Managers::Game::IRunRules, Managers::Game::IFieldUnits, Managers::Game::IFieldScreens {
    Managers::Game::StageInfo Stage(FieldType, int) const override { return {3, Data::StageType::Normal, false, "1", 3}; }
    int OnStageClear(FieldType, int) override { return 2; }
    bool OnStageFailed(FieldType prevField, GameOverType reason) override {
        // Field type first, then the reason: a failed ladder run reads "Stage StageFail". The
        // death test compares whole strings, so the order and the space matter.
        ends.push_back(Utils::EnumToString(prevField) + " " + Utils::EnumToString(reason));
        return false;
    }
    void OnStageRefreshed() override {}
    void KillTimeLimit() override {}
    void MonsterCountChanged(int) override {}
    bool CanBuyNewbiePackage() const override { return false; }
    int DayDiff() const override { return 0; }
    void ClearDayDiff() override {}
    void VipDailyReward(std::function<void(std::vector<Data::DbReward>)>) override {}
    void SpawnPlayer(Vector3 home) override { HeldPlayer::Spawn(home); }
    void PlayerGameOver() override { HeldPlayer::GameOver(); }
    Vector3 PlayerPosition() const override { return HeldPlayer::Position(); }
    void SpawnBible(Vector3) override {}
    void BibleUseDone() override {}
    void ClearSkills() override {}
    void ClearMonsters(engine::GameObject&) override {}
    // The bare co_return makes this a coroutine that ends without spawning, so the monsters in a
    // test are the ones AddMonster put there.
    engine::Routine Spawning(FieldType) override { co_return; }
    void ChangeCurSkillPreset(FieldType, bool) override {}
    void ShowBossBanner() override {}
    void WhenStageChanged() override {}
    void WhenGameOver() override {}
    void StopSkillTimers() override {}
    void ShowFailStory(int) override {}
    void OpenNewbieOffer() override {}
    void PlayStageMusic() override {}
    void ShowToast(int) override {}
    void ShowRewardToast(int, const std::vector<Data::DbReward>&) override {}
    void SaveForVip() override {}
    void SaveBackend(std::function<void(bool)>) override {}

    std::vector<std::string> ends;
};

// The Attack clip hits at 0.25 s, five frames of 0.05 s, and is done at 0.5 s, ten frames; tests
// that wait 0.3 s for a hit rely on this. MakeHero finds the hero by child index, so Root must
// stay the first child and Hero the first child of Root.
constexpr const char* kHeroTemplate = R"({"name": "Player", "children": [
  {"name": "Root", "children": [{"name": "Hero", "clips": [
    {"name": "Idle", "length": 1, "loop": true}, {"name": "Walk", "length": 0.6, "loop": true},
    {"name": "Attack", "length": 0.5, "events": [{"time": 0.25, "function": "OnAttackHit"},
                                                  {"time": 0.5, "function": "OnAttackDone"}]},
    {"name": "Die", "length": 1}]}]},
  {"name": "DamagePosition"},
  {"name": "HpParent", "children": [{"name": "Hp"}]},
  {"name": "DashBar", "children": [{"name": "D0"}, {"name": "D1"}, {"name": "D2"}, {"name": "D3"}]}]})";

class PlayerTest : public Managers::test::HubFixture {
public:
    PlayerTest() {
        // The dash range is compared with the squared distance: 2 units.
        Testing::LoadPlayRows({{Data::PlayType::DashRange, 4},
                               {Data::PlayType::MultipleAttackMaxCount, 5},
                               {Data::PlayType::BibleDefenseRange, 9}});
        // MakeHero asks for "Characters/Player", which is this path without the Prefabs folder and
        // the extension, so the two must change together.
        folder_.Write("Prefabs/Characters/Player.json", kHeroTemplate);
        Hooks().field = [this] {
            return Managers::MakeOwnedManager<FieldManager>(engine_.scheduler(), &engine_.tweens(), installed_);
        };
        Hooks().updates = [](engine::GameObject& hub) {
            return hub.GetOrAddComponent<Managers::Base::UpdateManager>();
        };
        Player::RegisterEvents();
        engine::Animated::Install(engine_);
        Field().SpawnGame(true, false, false);
        // The hero comes last: by now its template is written, its events are registered and the
        // field is running.
        MakeHero();
    }

    static FieldManager& Field() { return *Managers::Manager::Field(); }
    void MakeHero() {
        engine::GameObject* root = Managers::Manager::Resource()->Instantiate("Characters/Player");
        hero_ = root->GetChild(0)->GetChild(0)->AddComponent<Player>();
        engine_.Step(0.05f);  // Start
        // Home is the point from which the tests measure their monsters' offsets, so a new hero
        // has to start exactly there.
        hero_->Spawn(FieldGeometry::kHome.x, FieldGeometry::kHome.y);
    }
    // A fresh run on the ladder with a new hero and no monsters.
    void ResetHero() {
        // From here until MakeHero at the end, hero_ still points at the destroyed hero and must
        // not be used.
        engine::GameObject::Destroy(&Managers::Manager::Player->Root().gameObject());
        Field().EnterDungeon(FieldType::Stage, 0);
        // Fifty frames, enough for the field's reset and the restart 2 s after it, so that the new
        // hero joins a run already under way.
        Seconds(2.5f);
        monsters_.clear();
        Field().Monsters().Clear();
        MakeHero();
    }
    Dummy& AddMonster(Vector3 at, bool boss = false) {
        // The id is the size before the push, so dummies get 0, 1, 2 and so on until the list is
        // cleared. The list owns them through pointers, which keeps the returned reference valid
        // while more are added.
        monsters_.push_back(std::make_unique<Dummy>(static_cast<int>(monsters_.size()), at, boss));
        Field().Monsters().Add(*monsters_.back());
        return *monsters_.back();
    }
    void Seconds(float seconds) {
        // Adding 0.5 rounds to the nearest frame: 0.3 / 0.05 may come out just under 6 in floating
        // point, and plain truncation would then step five frames and miss a hit.
        for (int i = 0; i < static_cast<int>(seconds / 0.05f + 0.5f); ++i) engine_.Step(0.05f);
    }
    // Steps until the hero has struck its combo's blows (counted from its last dash).
    void UntilBlow(int blow, float limit = 10) {
        // Takes no step if the count already matches. The limit of 10 s, about 200 frames, stops a
        // hero that never attacks from hanging the test. A failed ASSERT leaves this helper but
        // not the test that called it.
        for (float t = 0; t < limit && hero_->AttackCount() != blow; t += 0.05f) engine_.Step(0.05f);
        ASSERT_EQ(hero_->AttackCount(), blow);
    }

    Testing::FakeUnitRules unitRules_;
    Testing::FakeHeroRules heroRules_;
    QuietParts parts_;
    // One object fills all three roles, so the fields it records and the calls it forwards to the
    // hero are in one place.
    Managers::Game::FieldParts installed_{&parts_, &parts_, &parts_};
    std::vector<std::unique_ptr<Dummy>> monsters_;
    Player* hero_ = nullptr;
};

// The monster stands 4 units to the left, out of reach, so the hero has to walk and turn before
// its first blow.
TEST_F(PlayerTest, ChasesAndStopsWithinItsAttackRangeFacingTheTarget) {
    const Vector3 home = FieldGeometry::kHome;
    Dummy& left = AddMonster(home + Vector3{-4, 0, 0});
    UntilBlow(1);
    EXPECT_TRUE(hero_->LooksLeft());
    EXPECT_EQ(hero_->State(), PlayerState::Action);
    const float gap = hero_->Position().x - left.Position().x;
    EXPECT_GT(gap, 0.5f);  // it stopped at its reach, not on the monster
    EXPECT_LT(gap, 1.0f);
    Seconds(0.3f);
    // The six frames pass the clip's hit at 0.25 s but cannot reach a second one, as clips are 0.5
    // s long: exactly one hit of 7.
    EXPECT_EQ(left.hits, (std::vector{BigInteger(7)}));
}

// Both cases use the same offset of 2.5 across and 1.5 up, so the direction to the target has a
// vertical part. The dash keeps that part against a monster and drops it against a boss.
TEST_F(PlayerTest, TheFourthBlowDashesTowardsTheNearestMonsterAndHorizontallyAgainstABoss) {
    struct Case {
        const char* name;
        bool boss;
    };
    for (const Case& c : {Case{"Monster", false}, Case{"Boss", true}}) {
        SCOPED_TRACE(c.name);
        monsters_.clear();
        Field().Monsters().Clear();
        hero_->Spawn(FieldGeometry::kHome.x, FieldGeometry::kHome.y);
        Dummy& target = AddMonster(FieldGeometry::kHome + Vector3{2.5f, 1.5f, 0}, c.boss);
        UntilBlow(2);
        // The pips shown are four less the blow count: 4 - 2 = 2 here, and 4 - 0 = 4 once the dash
        // has reset the count.
        EXPECT_EQ(hero_->DashPipsShown(), 2);
        UntilBlow(4);
        const Vector3 before = hero_->Position();
        // The count falls back to 0 when the dash begins, not when it ends, so the loop below goes
        // on stepping until the hero may move again.
        UntilBlow(0);
        while (!hero_->CanMove()) engine_.Step(0.05f);
        const Vector3 moved = hero_->Position() - before;
        if (c.boss) {
            // The 2-unit dash without its vertical part.
            EXPECT_FLOAT_EQ(moved.y, 0.f);
            EXPECT_GT(moved.x, 1.f);
            // Dropping the vertical part does not stretch the rest back to 2 units, so the boss
            // dash is shorter than the full range.
            EXPECT_LT(moved.x, 2.f);
        } else {
            EXPECT_NEAR(std::sqrt(moved.x * moved.x + moved.y * moved.y), 2.f, 1e-3f);
            EXPECT_GT(moved.y, 0.5f);
        }
        EXPECT_EQ(hero_->DashPipsShown(), 4);
        // Four blows and one dash hit.
        ASSERT_EQ(target.hits.size(), 5u);
        // The dash hit is the fifth and differs from the blows' 7, which tells it apart from one
        // blow too many.
        EXPECT_EQ(target.hits[4], BigInteger(20));
    }
}

// A speed or share worked out by dividing by a frame time of 0 would make the position infinite or
// NaN, hence the isfinite check. The full dash of 2 units also carries the hero past the monster
// at 0.5.
TEST_F(PlayerTest, ADashStartedOnAFrameOfNoTimeStillEnds) {
    AddMonster(FieldGeometry::kHome + Vector3{0.5f, 0, 0});
    UntilBlow(4);
    engine_.Step(0);
    // Called by hand because the clip itself would raise this event on a later frame, one in which
    // time passes.
    hero_->OnAttackDone();  // the fourth blow's end, on that frame
    Seconds(0.5f);
    EXPECT_TRUE(hero_->CanMove());
    EXPECT_TRUE(std::isfinite(hero_->Position().x));
    EXPECT_NEAR(hero_->Position().x - FieldGeometry::kHome.x, 2.f, 0.6f);
}

TEST_F(PlayerTest, JoystickIsRefusedInTrainingDuringASkillADashOrAWaitingHitAndBeforeTheFirstMove) {
    struct Case {
        const char* name;
        std::function<void(PlayerTest&)> setUp;
        bool taken;
    };
    // Five units is out of reach, so two frames give the hero its first move without starting a
    // blow.
    const auto near = [](PlayerTest& t) {
        t.AddMonster(FieldGeometry::kHome + Vector3{5, 0, 0});
        t.Seconds(0.1f);
    };
    const std::vector<Case> cases{
        {"BeforeTheFirstMove", [](PlayerTest&) {}, false},
        {"AfterAMove", near, true},
        {"Skill",
         [near](PlayerTest& t) {
             near(t);
             t.hero_->DoSkill("Idle", 0);
         },
         false},
        {"HitActionWaits",
         [near](PlayerTest& t) {
             near(t);
             t.hero_->SetHitAction([] {});
         },
         false},
        {"Dash",
         [](PlayerTest& t) {
             t.AddMonster(FieldGeometry::kHome + Vector3{0.5f, 0, 0});
             t.UntilBlow(4);
             // Waiting for 4 and then for 0 stops on the frame where the dash has just begun,
             // while it is still under way.
             t.UntilBlow(0);
         },
         false},
        {"Training",
         [near](PlayerTest& t) {
             Field().EnterDungeon(FieldType::TrainingDungeon, 1);
             t.Seconds(1.5f);  // the reset
             near(t);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new hero object: the joystick needs one move of its own first.
        ResetHero();
        c.setUp(*this);
        hero_->OnJoystickStart();
        // Auto move going off is the sign that the joystick was accepted.
        EXPECT_EQ(hero_->AutoMove(), !c.taken);
        // The end is sent in the refused cases too, and must leave the hero idle and moving by
        // itself in all of them.
        hero_->OnJoystickEnd();
        EXPECT_TRUE(hero_->AutoMove());
        EXPECT_EQ(hero_->State(), PlayerState::Idle);
        hero_->SkillDone();
    }
}

// Pushes the hero against the left, right, top and bottom bounds in turn. Each case starts where
// the one before ended, so the second crosses the whole field from 0.2 to 24.12.
TEST_F(PlayerTest, TheJoystickMovesWithinTheFieldBounds) {
    struct Case {
        float vertical, horizontal;
        float x, y;  // NAN: unchanged
    };
    AddMonster(FieldGeometry::kHome + Vector3{5, 0, 0});
    Seconds(0.1f);
    hero_->OnJoystickStart();
    ASSERT_FALSE(hero_->AutoMove());
    for (const Case& c : {Case{0, -1, 0.2f, NAN}, Case{0, 1, 24.12f, NAN}, Case{1, 0, NAN, 0.f},
                          Case{-1, 0, NAN, -6.83f}}) {
        SCOPED_TRACE(std::to_string(c.vertical) + " " + std::to_string(c.horizontal));
        const Vector3 before = hero_->Position();
        // The direction is given once and holds for the 300 frames that follow, long enough to
        // reach the bound from anywhere in the field.
        hero_->OnJoystick(c.vertical, c.horizontal);
        Seconds(15);
        const Vector3 at = hero_->Position();
        EXPECT_NEAR(at.x, std::isnan(c.x) ? before.x : c.x, 1e-4f);
        EXPECT_NEAR(at.y, std::isnan(c.y) ? before.y : c.y, 1e-4f);
        if (c.horizontal != 0) {
            EXPECT_EQ(hero_->LooksLeft(), c.horizontal < 0);
        }
    }
    hero_->OnJoystickEnd();
}

// The hero has 100 hit points: the first hit of 60 leaves 40, and the second would leave -20 but
// is held at 0 and ends the run. The reason recorded depends on the field type.
TEST_F(PlayerTest, DeathEndsTheRunAsTheFieldTypeSays) {
    struct Case {
        FieldType field;
        const char* end;
    };
    for (const Case& c : {Case{FieldType::Stage, "Stage StageFail"}, Case{FieldType::WeaponGrowth, "WeaponGrowth DungeonFail"}}) {
        SCOPED_TRACE(c.end);
        Field().EnterDungeon(c.field, 1);
        Seconds(2.5f);  // the entry's restart
        ASSERT_FALSE(Field().IsGameOver());
        // Entering the field may already have noted an end, so the list is emptied to hold this
        // death's alone.
        parts_.ends.clear();
        hero_->Attacked(BigInteger(60), Define::AttackType::Normal);
        EXPECT_EQ(hero_->State(), PlayerState::Idle);
        EXPECT_EQ(hero_->Stat().Hp, BigInteger(40));
        hero_->Attacked(BigInteger(60), Define::AttackType::Normal);
        EXPECT_EQ(hero_->State(), PlayerState::Die);
        EXPECT_EQ(hero_->Stat().Hp, BigInteger(0));
        EXPECT_TRUE(Field().IsGameOver());
        EXPECT_EQ(parts_.ends, std::vector<std::string>{c.end});
        hero_->Attacked(BigInteger(60), Define::AttackType::Normal);  // a dead hero takes no more
        EXPECT_EQ(parts_.ends.size(), 1u);
        // The dungeon's fail leaves for the ladder; the reset brings the hero back, the run restarts after 2 s.
        Seconds(2.5f);
        EXPECT_EQ(Field().CurField(), FieldType::Stage);
        EXPECT_FALSE(Field().IsGameOver());
        EXPECT_EQ(hero_->Stat().Hp, BigInteger(100));
    }
    // One death for each case: the extra hit on the dead hero does not count again.
    EXPECT_EQ(heroRules_.deaths, 2);
}

// The book unit: it stands, takes nothing and is on the hero's side.
struct Book final : IFightUnit {
    bool IsBoss() const override { return false; }
    Vector3 Position() const override { return at; }
    void Attacked(const BigInteger&, Define::AttackType) override {}
    bool IsValid() const override { return true; }
    bool IsPlayerSide() const override { return true; }
    Vector3 at;
};

TEST_F(PlayerTest, InThePetDungeonTheHeroGuardsBelowTheBookUntilAMonsterThreatensIt) {
    Book book;
    book.at = FieldGeometry::kHome + Vector3{3, 0, 0};
    // The roster keeps a plain pointer to this local, so it is set to null again before the book
    // goes out of scope.
    Logics::Roster().bible = &book;
    Field().EnterDungeon(FieldType::Pet, 1);
    Seconds(2.5f);  // reset and restart in the pet field
    Seconds(3);
    EXPECT_NEAR(hero_->Position().x, book.at.x, 1e-3f);
    // With no monster near, the hero's post is one unit below the book.
    EXPECT_NEAR(hero_->Position().y, book.at.y - 1, 1e-3f);
    EXPECT_EQ(hero_->Target(), &book);
    // A monster within the hero's reach but outside the book's range of 1.5 is left for one inside it.
    Testing::LoadPlayRows({{Data::PlayType::DashRange, 4},
                           {Data::PlayType::MultipleAttackMaxCount, 5},
                           {Data::PlayType::BibleDefenseRange, 2.25f}});
    // Seen from the book this monster is at (-0.8, -1.3), squared distance 2.33, just over the
    // range of 2.25. The next one is at (1.2, 0.5), squared 1.69, and is chosen although it is
    // farther from the hero, 1.92 units against 0.85.
    AddMonster(hero_->Position() + Vector3{-0.8f, -0.3f, 0});
    Dummy& threat = AddMonster(book.at + Vector3{1.2f, 0.5f, 0});
    Seconds(0.1f);
    EXPECT_EQ(hero_->Target(), static_cast<IFightUnit*>(&threat));
    Logics::Roster().bible = nullptr;
}

// Setting a second action must not replace the first. At least two hit frames pass before the
// counts are read, so an action that stayed in the list would show up as 2.
TEST_F(PlayerTest, HitActionsWaitForTheNextHitFrameAndRunOnce) {
    AddMonster(FieldGeometry::kHome + Vector3{0.5f, 0, 0});
    Seconds(0.1f);
    int first = 0, second = 0;
    hero_->SetHitAction([&] { ++first; });
    hero_->SetHitAction([&] { ++second; });
    EXPECT_EQ(first + second, 0);
    UntilBlow(2);
    Seconds(0.3f);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(PlayerTest, AGameOverStopsTheHeroAndAHitFrameThenDoesNothing) {
    Dummy& target = AddMonster(FieldGeometry::kHome + Vector3{0.5f, 0, 0});
    UntilBlow(2);
    // No frame is stepped after this call, so the hero has to stop, clear its combo and refill its
    // pips within it.
    Field().GameOver(GameOverType::StageFail, -1, FieldType::Stage);
    EXPECT_EQ(hero_->State(), PlayerState::Die);
    EXPECT_EQ(hero_->AttackCount(), 0);
    EXPECT_EQ(hero_->DashPipsShown(), 4);
    const std::size_t hits = target.hits.size();
    // Stands for a clip event that arrives after the end. The target is still in reach, so an
    // unchanged hit count shows that the hero itself ignored it.
    hero_->OnAttackHit();
    EXPECT_EQ(target.hits.size(), hits);
}

}  // namespace
}  // namespace Fight::Units
