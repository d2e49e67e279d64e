#pragma once

#include "field/SkillRules.h"

namespace Game {

// Skill hits through the final stats; the bonus from the player's skill rows.
class SkillStatRules final : public Fight::ISkillRules {
public:
    bool IsCritical() const override;
    platform::BigInteger SkillAttack(bool isCritical, std::int32_t factor, std::int32_t buff) const override;
    std::int32_t Bonus(std::int32_t skillId) const override;
};

// The field's calls into the skill bar, answered by the HUD's shown UI_MainSkill layer; before
// the HUD is shown there is no bar to tell.
class HudSkillBar final : public Fight::ISkillBar {
public:
    void ASkillUseDone() override;
    // The game over's: every slot stops until the next run's preset is set.
    static void StopSkillTimers();
};

// Installs the skill rules and the HUD's skill bar; registers the effect classes for templates.
void InstallSkills();
void UninstallSkills();

}  // namespace Game
