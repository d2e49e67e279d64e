/*
 * Connects the field's skill code to the stat controller, the player's skill rows and the HUD's
 * skill bar. InstallSkills hands the two objects from Parts to the field's seams and registers the
 * effects; UninstallSkills empties the two seams only.
 */
#include "SkillWiring.h"

#include "core/Manager.h"
#include "core/UIManager.h"
#include "engine/template/ComponentRegistry.h"
#include "field/SkillEffect.h"
#include "field/SkillEffects.h"
#include "rules/TotalStatController.h"
#include "ui/hud/main/UI_MainSkill.h"
#include "userdata/DbUserSkill.h"

namespace Game {
namespace {

struct Installed {
    SkillStatRules rules;
    HudSkillBar bar;
};

// Built at the first call and kept until the program exits, so the seams can hold the objects
// between install and uninstall.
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
    // A skill without a row adds no bonus.
    return skill ? skill->Bonus : 0;
}

namespace {

// Looked up again for each call, so no pointer to a closed bar is kept. Null without a UI manager.
UIs::UI_MainSkill* ShownSkillBar() {
    Managers::Base::UIManager* ui = Managers::Manager::UI();
    return ui ? ui->GetSceneUI<UIs::UI_MainSkill>() : nullptr;
}

}  // namespace

void HudSkillBar::ASkillUseDone() {
    if (UIs::UI_MainSkill* bar = ShownSkillBar()) bar->ASkillUseDone();
}

void HudSkillBar::StopSkillTimers() {
    if (UIs::UI_MainSkill* bar = ShownSkillBar()) bar->StopSkillTimers();
}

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
