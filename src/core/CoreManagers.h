#pragma once

#include "core/ManagerHooks.h"

namespace Managers::Base {

// The hub's managers that the core defines: input, UI, time, updates, background and day change.
// The field, skill, guide and advertisement managers are left out: the game adds those it has.
class CoreManagers : public IManagerMakers {
public:
    OwnedManager<InputManager> MakeInput() override;
    OwnedManager<UIManager> MakeUI() override;
    OwnedManager<Game::FieldManager> MakeField() override { return NoManager<Game::FieldManager>(); }
    OwnedManager<Game::SkillManager> MakeSkill() override { return NoManager<Game::SkillManager>(); }
    OwnedManager<Game::GuideManager> MakeGuide() override { return NoManager<Game::GuideManager>(); }
    OwnedManager<TimeManager> MakeTime() override;
    UpdateManager* AddUpdates(engine::GameObject& managers) override;
    BackgroundManager* AddBackground(engine::GameObject& managers) override;
    DayDiffManager* AddDayDiff(engine::GameObject& managers) override;
    Game::AdManager* AddAd(engine::GameObject&) override { return nullptr; }
    void UpdateInput(InputManager& input) override;
    void SetDefine() override;
};

}  // namespace Managers::Base
