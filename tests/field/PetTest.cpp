/*
 * Tests pets together with a real Player on the fixture's field: which slots are filled, how a pet
 * follows its anchor, and what heal and buff pets do for the hero. FakePetRules answers for the
 * lock and the skills, while a test equips pets by writing to the live DbUserEquip row, which
 * PetManager follows. The first call of Manager() creates the PetManager, so a test changes the
 * lock or a skill before that call if the manager is to start with it.
 */
#include "field/PetManager.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "FightFixture.h"
#include "engine/anim/Animator.h"
#include "PlayRows.h"
#include "field/Pet.h"
#include "field/PetRules.h"
#include "field/Player.h"
#include "field/UnitStats.h"
#include "userdata/DbUserEquip.h"
#include "userdata/LiveRow.h"

namespace Fight::Units {
namespace {

using Data::SkillType;
using platform::BigInteger;

// The ids are part of the template names: PetResource turns 11 into Pet_11, so a new id here also
// needs its template in the constructor.
constexpr int kHealPet = 11;
constexpr int kBuffPet = 12;
constexpr int kOtherBuffPet = 13;
constexpr int kPlainPet = 14;

// Pet tables a test sets: the lock and each pet's template and skill.
struct FakePetRules final : IPetRules {
    bool locked = false;
    // Its value is not read. The plain locked flag tells nobody when it changes, so a test sets
    // this field as well to wake whoever watches the lock.
    Data::DbField<int> lockWatch{0};
    std::map<int, Data::PetSkill> skills;
    std::map<int, int> stats;

    bool IsPetLocked() const override { return locked; }
    std::vector<Utils::WatchedField> PetLockFields() const override {
        return {Utils::WatchedField(const_cast<Data::DbField<int>*>(&lockWatch))};
    }
    std::string PetResource(int petId) const override { return "Pet_" + std::to_string(petId); }
    std::optional<Data::PetSkill> PetSkill(int petId) const override {
        auto found = skills.find(petId);
        // A pet without an entry has no skill, which is how kPlainPet works.
        return found == skills.end() ? std::nullopt : std::optional(found->second);
    }
    // at() throws for a pet without an entry, so this may only be asked about pets listed in
    // stats.
    int PetSkillStat(int petId) const override { return stats.at(petId); }
    // Stands last so that the fields above are built before these rules can be reached through
    // PetRules(), and are still there when the installation ends.
    Utils::SeamInstall<IPetRules> install{PetRules(), *this};
};

Data::PetSkill Skill(SkillType type, int coolTime = 0) {
    Data::PetSkill skill;
    skill.type = type;
    skill.coolTime = coolTime;
    return skill;
}

class PetTest : public Testing::FightFixture {
protected:
    PetTest() {
        Testing::LoadPlayRows({{Data::PlayType::DashRange, 4},
                               {Data::PlayType::MultipleAttackMaxCount, 5},
                               {Data::PlayType::BibleDefenseRange, 9}});
        Data::DbUserEquip().Set(std::nullopt);
        // The four P nodes are the anchors of the four pet slots. They hang under Root, so they
        // move along with the hero.
        WriteTemplate("Prefabs/Characters/Player", R"("children": [
          {"name": "Root", "children": [{"name": "Hero", "clips": [{"name": "Idle", "length": 1, "loop": true}]},
            {"name": "PetPositions", "children": [
              {"name": "P0", "transform": {"position": [-1, 0, 0]}}, {"name": "P1", "transform": {"position": [-2, 0, 0]}},
              {"name": "P2", "transform": {"position": [-1, 1, 0]}}, {"name": "P3", "transform": {"position": [-2, 1, 0]}}]}]},
          {"name": "HpParent", "children": [{"name": "Hp"}]}])");
        for (const char* name : {"DefaultPet", "Pet_11", "Pet_12", "Pet_13", "Pet_14"}) {
            WriteTemplate(std::string("Prefabs/Pets/") + name,
                          R"("poolable": true, "clips": [{"name": "Idle", "length": 1, "loop": true},
                                                         {"name": "Skill", "length": 0.5}])");
        }
        pets.skills = {{kHealPet, Skill(SkillType::Heal, 5)},
                       {kBuffPet, Skill(SkillType::AttackBuff)},
                       {kOtherBuffPet, Skill(SkillType::AttackBuff)}};
        pets.stats = {{kHealPet, 100}, {kBuffPet, 300}, {kOtherBuffPet, 500}};
        StartRun();
        engine::GameObject* root = Managers::Manager::Resource()->Instantiate("Characters/Player");
        // The path leads from the template through Root to Hero, the node that carries the hero's
        // clip.
        player = root->GetChild(0)->GetChild(0)->AddComponent<Player>();
        player->Spawn(10, -3);
        engine_.Step(0.05f);
    }

    PetManager& Manager() {
        // Slots goes through here too, so in a test that starts with Slots, that call is what
        // creates the manager.
        if (!manager) {
            manager = player->gameObject().AddComponent<PetManager>();
            manager->Init(*player);
        }
        return *manager;
    }
    static void Equip(int slot, int petId) {
        // Only the row is written; the manager has to notice the change by itself, so tests create
        // it before they equip.
        Data::LiveRow<Data::DbUserEquip>("DbUserEquip").Pets.SetValue(slot, petId);
    }
    // The pet id in each slot (-1 for the default pet), "-" for an empty slot.
    std::string Slots() {
        std::string shown;
        for (int slot = 0; slot < PetManager::kSlotCount; ++slot) {
            const Pet* pet = Manager().SlotPet(slot);
            shown += (slot ? " " : "") + (pet ? std::to_string(pet->PetId()) : std::string("-"));
        }
        return shown;
    }
    // The damage arrives in full: Hurt(50) takes the hero from 100 HP to 50.
    void Hurt(int hp) { player->Attacked(BigInteger(hp), Define::AttackType::Normal); }
    BigInteger Hp() { return player->Stat().Hp; }

    FakePetRules pets;
    Testing::FakeHeroRules heroRules;
    Player* player = nullptr;
    PetManager* manager = nullptr;
};

TEST_F(PetTest, TheDefaultPetFillsTheFirstSlotOnlyWhileNoPetIsEquipped) {
    pets.locked = true;
    EXPECT_EQ(Slots(), "- - - -") << "no pet while the feature is locked";
    pets.locked = false;
    pets.lockWatch.SetValue(1);
    // The new lock state gets one step to take effect, whereas the result of Equip is read at
    // once.
    engine_.Step(0.05f);
    EXPECT_EQ(Slots(), "-1 - - -");
    EXPECT_TRUE(Manager().HaveDefaultPet());

    Equip(2, kPlainPet);
    EXPECT_EQ(Slots(), "- - 14 -");
    EXPECT_FALSE(Manager().HaveDefaultPet());
    Equip(2, PetManager::kEmptySlot);
    EXPECT_EQ(Slots(), "-1 - - -") << "the last pet off brings the default pet back";

    Equip(1, kPlainPet);
    Equip(3, kHealPet);
    Equip(1, PetManager::kEmptySlot);
    EXPECT_EQ(Slots(), "- - - 11") << "one pet left out: no default pet";
    EXPECT_EQ(Manager().PetParent().childCount(), 1u) << "every other pet went back to its pool";
}

TEST_F(PetTest, APetChasesItsSlotsAnchorAndFacesTheWayItMoves) {
    Manager();
    Equip(1, kPlainPet);
    Pet& pet = *Manager().SlotPet(1);
    engine::GameObject& anchor = *player->GetPetPosition(1);
    EXPECT_EQ(pet.transform().position().x, anchor.transform().position().x) << "it starts on its anchor";
    // The hero jumps 6 units to the left and takes the anchor along, so the pet is left behind and
    // has to run left after it.
    player->Root().SetPosition({4, -3, 0});
    Seconds(0.5);
    EXPECT_TRUE(pet.LooksLeft());
    Seconds(5);
    const engine::Vector3 gap = anchor.transform().position() - pet.transform().position();
    // The gap is squared, so 0.01 means less than 0.1 units.
    EXPECT_LT(gap.x * gap.x + gap.y * gap.y, 0.01f) << "it caught up with the anchor";
}

TEST_F(PetTest, AHealPetHealsOneCoolDownAfterItComesOutAndThenEveryCoolDown) {
    Manager();
    Hurt(50);
    Equip(0, kHealPet);
    // The cool-down of 5 s runs from the equipping, so heals are due at about 5, 10, 15 and 20 s.
    // The checks at 4.9, 5.1, 9.9 and 10.2 s stand just before and after the first two.
    Seconds(4.9);
    EXPECT_EQ(Hp(), BigInteger(50));
    EXPECT_EQ(Manager().SlotPet(0)->GetComponent<engine::Animator>()->currentState(), Pet::kIdleState);
    Seconds(0.2);
    EXPECT_EQ(Hp(), BigInteger(60)) << "a tenth of the hero's maximum HP";
    EXPECT_EQ(Manager().SlotPet(0)->GetComponent<engine::Animator>()->currentState(), Pet::kSkillState);
    Seconds(4.8);
    EXPECT_EQ(Hp(), BigInteger(60));
    Seconds(0.3);
    EXPECT_EQ(Hp(), BigInteger(70));
    // The amount is in thousandths of the maximum: 250 adds 25 and brings 70 to 95. The next heal
    // of 10 would then reach 105 and has to stop at 100.
    player->HpRecoveryBuff(250);
    ASSERT_EQ(Hp(), BigInteger(95));
    Seconds(5);
    EXPECT_EQ(Hp(), BigInteger(100)) << "never past the maximum";
    Seconds(5);
    EXPECT_EQ(Hp(), BigInteger(100)) << "a hero at full HP gains nothing";
}

TEST_F(PetTest, AHealPetEquippedDuringAGameOverStartsWithTheNextRun) {
    pets.skills[kHealPet].coolTime = 3;
    Manager();
    // The next run starts 2 s after this call, so the 2.2 s waited below end just after its start.
    field.GameOver(Utils::GameOverType::StageFail, 2, Data::FieldType::Stage);
    Equip(0, kHealPet);
    Seconds(2.2);
    ASSERT_FALSE(field.IsGameOver()) << "the next run has started";
    player->Spawn(10, -3);
    Hurt(50);
    // This is 4.8 s after the equipping but 2.8 s after the run began. A cool-down of 3 s counted
    // from the equipping would have healed at 3 s and already show 60 here; counted from the run,
    // it ends at 5 s, within the next 0.4 s.
    Seconds(2.6);
    EXPECT_EQ(Hp(), BigInteger(50)) << "no heal counted from the game over";
    Seconds(0.4);
    EXPECT_EQ(Hp(), BigInteger(60)) << "one cool-down after the run started";
}

TEST_F(PetTest, AttackBuffPetsSetTheHerosBuffAndTheLastOneOutKeepsItsOwn) {
    struct Step {
        const char* what;
        int slot, petId;
        int buff;
    };
    // Buffs replace each other and do not add up: with both pets out the hero has 500 or 300,
    // whichever was set last, never 800. When a pet leaves, the buff of the one that stays
    // applies.
    const Step steps[] = {
        {"the first buff pet", 0, kBuffPet, 300},
        {"a second one, set after it, replaces the buff", 1, kOtherBuffPet, 500},
        {"taking off the first keeps the second's buff", 0, PetManager::kEmptySlot, 500},
        {"back on, its own again", 0, kBuffPet, 300},
        {"taking off the second keeps the first's", 1, PetManager::kEmptySlot, 300},
        {"a pet with no buff changes nothing", 2, kPlainPet, 300},
        {"no buff pet left", 0, PetManager::kEmptySlot, 0},
    };
    Manager();
    // All steps share one manager and one row, so each expected buff depends on the pets that the
    // steps before it left in place.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        Equip(step.slot, step.petId);
        EXPECT_EQ(player->attackBuff, step.buff);
    }
}

}  // namespace
}  // namespace Fight::Units
