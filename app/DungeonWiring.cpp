/*
 * Opens a dungeon's entrance popup from its class name. Show walks a fixed table that pairs a
 * popup's type with a function able to show it, and the first matching row opens the popup and
 * hands it the field. A name outside the table is logged and opens nothing.
 */
#include "DungeonWiring.h"

#include <array>
#include <typeinfo>

#include "HudWiring.h"
#include "core/Manager.h"
#include "core/UIManager.h"
#include "engine/Log.h"
#include "ui/shop/summon/UI_SummonResult.h"
#include "ui/world/dungeon/UI_DungeonLevel.h"
#include "ui/world/dungeon/UI_DungeonRaidGround.h"
#include "ui/world/dungeon/UI_DungeonStage.h"
#include "ui/world/dungeon/UI_DungeonTrainingGround.h"
#include "ui/world/dungeon/UI_DungeonUnlimitedGround.h"

namespace Game {
namespace {

// Gives popups of different types one plain function signature, so their addresses fit in one
// table. When the UI manager returns no popup, the field is not set.
template <class Entrance>
void ShowEntrance(Data::FieldType field, bool forceRefresh) {
    if (auto* entrance = Managers::Manager::UI()->ShowPopupUI<Entrance>()) entrance->SetFieldType(field, forceRefresh);
}

struct EntranceClass {
    const std::type_info& type;
    void (*show)(Data::FieldType, bool);
};

template <class Entrance>
constexpr EntranceClass Of() {
    return {typeid(Entrance), &ShowEntrance<Entrance>};
}

}  // namespace

// A run's end does not cover a summon still showing or abilities being rerolled.
bool DungeonEntrances::IsBusy() const {
    return CharacterIsChangingAbility() || Managers::Manager::UI()->GetPopupUI<UIs::UI_SummonResult>() != nullptr;
}

void DungeonEntrances::Show(std::string_view popup, Data::FieldType field, bool forceRefresh) {
    // Built on the first call and kept. A new entrance needs a row here to be reachable by name.
    static const std::array kEntrances = {Of<UIs::UI_DungeonStage>(), Of<UIs::UI_DungeonLevel>(),
                                          Of<UIs::UI_DungeonTrainingGround>(), Of<UIs::UI_DungeonUnlimitedGround>(),
                                          Of<UIs::UI_DungeonRaidGround>()};
    for (const EntranceClass& entrance : kEntrances) {
        if (popup == Managers::Base::UIManager::ClassName(entrance.type)) {
            entrance.show(field, forceRefresh);
            return;
        }
    }
    engine::Log::Error("UIManager: no entrance popup ", popup);
}

}  // namespace Game
