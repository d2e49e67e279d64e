#include "DungeonWiring.h"

#include "HudWiring.h"
#include "core/Manager.h"
#include "core/UIManager.h"
#include "engine/Log.h"
#include "ui/world/dungeon/UI_DungeonStage.h"

namespace Game {

bool DungeonEntrances::IsBusy() const { return CharacterIsChangingAbility(); }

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
