#pragma once

#include <array>

#include "engine/Component.h"
#include "field/SkillRules.h"
#include "userdata/DbUserEquip.h"

namespace Game {

// Skill hits through the final stats; the bonus from the player's skill rows.
class SkillStatRules final : public Fight::ISkillRules {
public:
    bool IsCritical() const override;
    platform::BigInteger SkillAttack(bool isCritical, std::int32_t factor, std::int32_t buff) const override;
    std::int32_t Bonus(std::int32_t skillId) const override;
};

// Until the HUD's skill bar: with auto skill on, each frame the first slot of the preset in use
// that holds a skill whose cool time is over is used, while the global delay allows and no game
// over is in force. A slot whose skill finds no monster in reach is tried again later.
class AutoSkillBar final : public Fight::ISkillBar {
public:
    static constexpr int kSlots = Data::DbUserEquip::kSkillSlotCount;

    void ASkillUseDone() override {}
    // One frame of the bar at the engine's time now.
    void Tick(double now);
    void StopSkillTimers() { readyAt_.fill(0); }
    double ReadyAt(int slot) const { return readyAt_.at(static_cast<std::size_t>(slot)); }

private:
    std::array<double, kSlots> readyAt_{};
};

// Ticks the installed skill bar stand-in once a frame; it sits on the field's camera.
class AutoSkill final : public engine::Component {
public:
    void Update() override;
};

// The skill bar stand-in the running game uses.
AutoSkillBar& SkillBarStandIn();

// Installs the skill rules and the skill bar stand-in; registers the effect classes for templates.
void InstallSkills();
void UninstallSkills();

}  // namespace Game
