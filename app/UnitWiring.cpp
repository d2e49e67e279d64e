/*
 * Connects the battle units to the game's rules: three adapters without state of their own answer
 * questions about stages, stats, power saving and pets by asking the controllers and tables at the
 * moment of the call. InstallUnitRules puts them in their slots and UninstallUnitRules empties
 * these. WireUnits separately registers the monsters' events, wires the play rules and gives the
 * wallet its scheduler.
 */
#include "UnitWiring.h"

#include "FieldWiring.h"
#include "PlayWiring.h"
#include "core/Manager.h"
#include "core/ManagerHooks.h"
#include "core/ResourceManager.h"
#include "data/DbPet.h"
#include "data/DbPetAwakening.h"
#include "engine/Engine.h"
#include "field/Bible.h"
#include "field/FieldManager.h"
#include "field/Monster.h"
#include "field/PetRules.h"
#include "field/TargetSelectors.h"
#include "field/UnitRules.h"
#include "rules/LevelController.h"
#include "rules/PlayController.h"
#include "rules/TotalStatController.h"
#include "rules/WalletParts.h"
#include "userdata/DbUserPet.h"

namespace Game {
namespace {

using platform::BigInteger;

class UnitRulesAdapter final : public Fight::IUnitRules {
public:
    const Data::IDbStage* StageRow() const override {
        const Managers::Game::FieldManager& field = BattleField();
        // The Game:: prefix is needed: inside this class the plain name finds the member without
        // parameters, which hides the free function.
        return Game::StageRow(field.CurField(), field.CurStage());
    }
    std::int64_t HeroStat(Data::StatType type) const override {
        return Controller::TotalStatController::I().GetStat(type);
    }
    BigInteger BibleHp() const override { return BigInteger(Controller::LevelController::I().GetBibleHp()); }
    void SetRedProgress(const BigInteger& hp) override { Controller::PlayController::I().SetRedProgress(hp); }
    void KillMonster(Data::FieldType field, int stage) override {
        Controller::PlayController::I().KillMonster(field, stage);
    }
    void ResetTrainingDamage() override { Controller::PlayController::I().damage.SetValue(BigInteger(0)); }
    void AddTrainingDamage(const BigInteger& damage) override {
        // The total is read and written back through SetValue, on the same value the reset clears:
        // after a reset, hits of 30 and 12 leave 42.
        auto& total = Controller::PlayController::I().damage;
        total.SetValue(total.Value() + damage);
    }
};

UnitRulesAdapter g_unitRules;

// The run's power-saving mode, as the play rules hold it.
class PlayPowerSaveMode final : public Managers::IPowerSaveMode {
public:
    bool IsPowerSave() const override { return Controller::PlayController::I().isPowerSave; }
};

PlayPowerSaveMode g_powerSave;

// The pet lock from the ladder, the pets' templates and skills from the pet tables; a pet's
// awakening row shares its id.
class PetTableRules final : public Fight::IPetRules {
public:
    bool IsPetLocked() const override { return Controller::LevelController::I().CheckIsLocked(Data::LockType::Pet); }
    std::vector<Utils::WatchedField> PetLockFields() const override {
        return Controller::LevelController::I().GetUpdatedFieldForLock(Data::LockType::Pet);
    }
    std::string PetResource(int petId) const override {
        const Data::DbPet* pet = Data::DbPet::Get(petId);
        return pet ? pet->Resource : std::string();
    }
    std::optional<Data::PetSkill> PetSkill(int petId) const override {
        const Data::DbPetAwakening* row = Data::DbPetAwakening::Get(petId);
        // The skill counts only when the row's option is Skill; a missing row, or one with another
        // option, gives none.
        return row && row->Option == Data::StatType::Skill ? row->Skill : std::nullopt;
    }
    int PetSkillStat(int petId) const override {
        const Data::DbPetAwakening* row = Data::DbPetAwakening::Get(petId);
        const Data::DbUserPet* pet = Data::DbUserPet::Get(petId);
        // Needs both the table row and the player's own row: a pet at awakening 3 gets
        // row->GetStat(3), and with either row missing the stat is 0.
        return row && pet ? row->GetStat(pet->Awakening.Value()) : 0;
    }
};

PetTableRules g_petRules;

}  // namespace

// The slots filled here match those emptied in UninstallUnitRules; a rule added to one belongs in
// the other as well.
void InstallUnitRules() {
    Fight::UnitRules().Install(g_unitRules);
    Managers::PowerSaveMode().Install(g_powerSave);
    Fight::PetRules().Install(g_petRules);
}

void UninstallUnitRules() {
    Fight::UnitRules().Uninstall();
    Managers::PowerSaveMode().Uninstall();
    Fight::PetRules().Uninstall();
}

// The wallet parts get the address of this engine's scheduler, so that pointer is good only as
// long as the engine lives.
void WireUnits(engine::Engine& engine) {
    Fight::Units::Monster::RegisterEvents();
    WirePlayRules(engine.scheduler());
    // Large book batches pay out in steps on the engine's scheduler.
    Controller::WalletParts::Installed().scheduler = &engine.scheduler();
}

// Get-or-add keeps a second call on the same object from giving it a second book unit.
void AttachBible(engine::GameObject& bible) {
    bible.GetOrAddComponent<Fight::Units::Bible>();
    // It waits in its pool until a pet-dungeon run takes it out.
    Managers::Manager::Resource()->Destroy(&bible);
}

void UnwireUnits() {
    UnwirePlayRules();
}

}  // namespace Game
