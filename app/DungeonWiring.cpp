#include "DungeonWiring.h"

#include "HudWiring.h"
#include "core/Manager.h"
#include "core/UIManager.h"
#include "engine/Log.h"
#include "ui/shop/summon/UI_SummonResult.h"
#include "ui/world/dungeon/UI_DungeonStage.h"

namespace Game {

// A run's end does not cover a summon still showing or abilities being rerolled.
bool DungeonEntrances::IsBusy() const {
    return CharacterIsChangingAbility() || Managers::Manager::UI()->GetPopupUI<UIs::UI_SummonResult>() != nullptr;
}

void DungeonEntrances::Show(std::string_view popup, Data::FieldType field, bool forceRefresh) {
    if (popup != Managers::Base::UIManager::ClassName(typeid(UIs::UI_DungeonStage))) {
        engine::Log::Info("UIManager: ", popup, " is not built yet");
        return;
    }
    if (auto* entrance = Managers::Manager::UI()->ShowPopupUI<UIs::UI_DungeonStage>()) {
        entrance->SetFieldType(field, forceRefresh);
    }
}

}  // namespace Game
