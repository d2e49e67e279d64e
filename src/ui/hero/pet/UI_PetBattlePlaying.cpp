/*
 * Settles a fight when it is set, then holds the panel for kFightSeconds before asking the arena
 * for the result. One routine handle tracks the wait, so a new fight can cancel the one before.
 */
#include "ui/hero/pet/UI_PetBattlePlaying.h"

#include "core/Manager.h"
#include "core/UIManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scheduler.h"
#include "ui/hero/pet/PetParts.h"
#include "ui/hero/pet/UI_PetBattle.h"

namespace UIs {

engine::ScreenDecl UI_PetBattlePlaying::Declaration() {
    return PetParts::DeclarePanel<UI_PetBattlePlaying>(kObjectPath, UI_PetBattle::kTemplateName);
}

// A fight started while another is shown replaces it, so one fight pays once.
void UI_PetBattlePlaying::Set(const PlayerPetBattleInfo& me, const PlayerPetBattleInfo& enemy) {
    Open();
    // Equal power wins: 1500 against 1500 is a win, 1499 is a loss.
    isWin_ = Wins(me, enemy);
    engine::Scheduler& scheduler = engine::Engine::Current().scheduler();
    scheduler.Kill(fight_);
    fight_ = scheduler.Start(ShowResultLater(), {}, Life());
}

engine::Routine UI_PetBattlePlaying::ShowResultLater() {
    co_await engine::WaitForSeconds(kFightSeconds);
    // Dropped before the result opens, so a later Set has no handle to this finished wait.
    fight_ = {};
    if (auto* arena = Managers::Manager::UI()->GetPopupUI<UI_PetBattle>()) arena->OpenBattleResultPopup(isWin_);
    OnClose();
}

}  // namespace UIs
