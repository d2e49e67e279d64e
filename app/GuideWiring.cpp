/*
 * Forwards guide checks from popups and the field start to the hub's guide manager, and drops the
 * call when that manager cannot be had.
 */
#include "GuideWiring.h"

#include "core/Manager.h"
#include "core/UI_Popup.h"
#include "ui/hud/guide/GuideManager.h"

namespace Game {
namespace {

// Exists is asked before Guide, so callers get null instead of reaching into a missing hub.
Managers::Game::GuideManager* HubGuideManager() {
    return Managers::Manager::Exists() ? Managers::Manager::Guide() : nullptr;
}

}  // namespace

void HubGuide::Check(UIBases::UI_Popup& popup) {
    if (Managers::Game::GuideManager* guide = HubGuideManager()) guide->Check(popup);
}

void HubGuide::CheckCurQuest() {
    if (Managers::Game::GuideManager* guide = HubGuideManager()) guide->CheckCurQuest();
}

void InitHubGuide() {
    if (Managers::Game::GuideManager* guide = HubGuideManager()) guide->Init();
}

}  // namespace Game
