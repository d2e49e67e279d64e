/*
 * Keeps at most one guide step open and matches it to the main quest. A quest change runs
 * CheckCurQuest, which closes the old step and opens the new one; Check passes screens to the open
 * step.
 */
#include "ui/hud/guide/GuideManager.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "core/Manager.h"
#include "rules/QuestController.h"

namespace Managers::Game {

void GuideManager::Register(int effectId, StepMaker make) {
    if (!steps_.try_emplace(effectId, std::move(make)).second) {
        throw std::logic_error("GuideManager: guide step " + std::to_string(effectId) + " is registered twice");
    }
}

void GuideManager::Init() {
    questChanged_ =
        Controller::QuestController::Data().QuestId.ValueChanged.Subscribe([this](auto&, auto&) { CheckCurQuest(); });
    CheckCurQuest();
}

void GuideManager::CheckCurQuest() {
    if (UIs::UI_Guide* open = curGuide_.Get()) open->Close();
    curGuide_ = nullptr;
    // Cleared before the early returns, so a quest without a step does not look like a lost
    // overlay to Check.
    stepOpen_ = false;
    const Data::DbUserMainQuest& quest = Controller::QuestController::Data();
    const int effect = quest.GuideEffect();
    if (effect == Data::DbUserMainQuest::kNoGuideEffect || quest.CanRewarded()) return;
    const auto step = steps_.find(effect);
    Base::UIManager* ui = Manager::UI();
    if (step == steps_.end() || !ui) return;
    curGuide_ = step->second(*ui);
    UIs::UI_Guide* opened = curGuide_.Get();
    stepOpen_ = opened != nullptr;
    // Open follows both assignments, so a step that closes itself while opening can clear
    // stepOpen_ and have it stay cleared.
    if (opened) opened->Open();
}

void GuideManager::Check(UIBases::UI_Base& popup) {
    if (UIs::UI_Guide* open = curGuide_.Get()) {
        open->Next(&popup);
    } else if (stepOpen_) {
        CheckCurQuest();
    }
}

}  // namespace Managers::Game
