/*
 * Puts a range of story scripts on screen, as a popup with a title or as the toast of a failed
 * promotion. The toast's range is looked up in two steps, from the promotion to its row and from
 * that row's FailScenarioId to the scenario.
 */
#include "StoryWiring.h"

#include "core/Manager.h"
#include "core/UIManager.h"
#include "data/DbPromotion.h"
#include "data/DbScenario.h"
#include "engine/Log.h"
#include "field/FieldManager.h"
#include "ui/hud/story/UI_Story.h"
#include "ui/hud/story/UI_StoryToast.h"

namespace Game {

void ShowStory(int startScriptId, int endScriptId, Data::StoryType type, const std::string& title) {
    UIs::UI_Story* story = Managers::Manager::UI()->ShowPopupUI<UIs::UI_Story>();
    if (!story) return;
    story->Set(startScriptId, endScriptId, type);
    story->SetStoryName(title);
}

void ShowFailStory(int promotion) {
    const Data::DbPromotion* rank = Data::DbPromotion::Get(promotion);
    const Data::DbScenario* scenario = rank ? Data::DbScenario::Get(rank->FailScenarioId) : nullptr;
    UIs::UI_StoryToast* toast = scenario ? Managers::Manager::UI()->ShowSceneUI<UIs::UI_StoryToast>() : nullptr;
    if (toast) return toast->Set(scenario->StartScriptId, scenario->EndScriptId);
    // A missing row, scenario or toast ends here. No toast will start the next run, so it is
    // spawned directly.
    engine::Log::Error("StoryWiring: promotion ", promotion, " has no fail story to show; the next run starts at once");
    if (auto* field = Managers::Manager::Field()) field->SpawnGame(false, true, true);
}

}  // namespace Game
