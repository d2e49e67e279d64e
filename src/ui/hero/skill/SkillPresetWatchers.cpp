/*
 * Bundles two event watchers so that a button can start, reconnect and dispose them together.
 * Reconnect and Dispose do nothing until Watch has created them.
 */
#include "ui/hero/skill/SkillPresetWatchers.h"

#include <utility>

#include "rules/SettingController.h"
#include "userdata/DbUserSetting.h"

namespace UIs {

void SkillPresetWatchers::Watch(engine::Component& owner, Data::UIField<int>& chosen, std::function<void()> whenChosen,
                                std::function<void()> whenBossPreset) {
    Utils::EventsManager::Config selection;
    selection.handler = std::move(whenChosen);
    // The config takes the address of the field, not its value, so chosen has to outlive this
    // watch. The same goes for the setting watched below.
    selection.updatedUI = {&chosen};
    selection_ = std::make_unique<Utils::EventsManager>(&owner, std::move(selection));
    Utils::EventsManager::Config boss;
    boss.handler = std::move(whenBossPreset);
    boss.updatedField = {&Controller::SettingController::Data().BossSkillPreset};
    bossPreset_ = std::make_unique<Utils::EventsManager>(&owner, std::move(boss));
}

void SkillPresetWatchers::Reconnect() {
    if (selection_) selection_->Reconnect(true);
    if (bossPreset_) bossPreset_->Reconnect(true);
}

void SkillPresetWatchers::Dispose() {
    if (selection_) selection_->Dispose();
    if (bossPreset_) bossPreset_->Dispose();
}

}  // namespace UIs
