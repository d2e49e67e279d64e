#include "SkillWiring.h"

#include "core/Manager.h"
#include "data/DbSkill.h"
#include "engine/Time.h"
#include "engine/template/ComponentRegistry.h"
#include "field/FieldManager.h"
#include "field/SkillEffect.h"
#include "field/SkillEffects.h"
#include "field/SkillManager.h"
#include "rules/EquipController.h"
#include "rules/SettingController.h"
#include "rules/TotalStatController.h"
#include "userdata/DbUserSetting.h"
#include "userdata/DbUserSkill.h"

namespace Game {
namespace {

struct Installed {
    SkillStatRules rules;
    AutoSkillBar bar;
};

Installed& Parts() {
    static Installed parts;
    return parts;
}

}  // namespace

bool SkillStatRules::IsCritical() const { return Controller::TotalStatController::I().IsCritical(); }

platform::BigInteger SkillStatRules::SkillAttack(bool isCritical, std::int32_t factor, std::int32_t buff) const {
    return Controller::TotalStatController::I().GetSkillAttack(isCritical, factor, buff);
}

std::int32_t SkillStatRules::Bonus(std::int32_t skillId) const {
    const Data::DbUserSkill* skill = Data::DbUserSkill::Get(skillId);
    return skill ? skill->Bonus : 0;
}

void AutoSkillBar::Tick(double now) {
    if (!Controller::SettingController::Data().IsAutoSkill.Value()) return;
    const Managers::Game::FieldManager* field = Managers::Manager::Field();
    Managers::Game::SkillManager* skills = Managers::Manager::Skill();
    if (!field || !skills || field->IsGameOver() || !skills->CanUseSkill()) return;
    const auto& preset = *Controller::EquipController::Data().Skills.at(
        static_cast<std::size_t>(Controller::EquipController::curSkillPreset.Value()));
    for (int slot = 0; slot < kSlots && slot < static_cast<int>(preset.Value().size()); ++slot) {
        const std::int32_t id = preset.Value()[static_cast<std::size_t>(slot)]->Value();
        const Data::DbSkill* row = Data::DbSkill::Get(id);
        if (id == Data::DbUserEquip::kEmptySlot || !row || now < readyAt_[static_cast<std::size_t>(slot)]) continue;
        if (skills->UseSkill(id).second) {
            readyAt_[static_cast<std::size_t>(slot)] = now + row->CoolTime;
            return;
        }
    }
}

void AutoSkill::Update() { SkillBarStandIn().Tick(engine::Time::time()); }

AutoSkillBar& SkillBarStandIn() { return Parts().bar; }

void InstallSkills() {
    Fight::SkillRules().Install(Parts().rules);
    Fight::SkillBar().Install(Parts().bar);
    SkillEffects::SkillEffect::RegisterEvents();
    SkillEffects::RegisterSkillEffects(engine::ComponentRegistry::Shared());
}

void UninstallSkills() {
    Fight::SkillRules().Uninstall();
    Fight::SkillBar().Uninstall();
}

}  // namespace Game
