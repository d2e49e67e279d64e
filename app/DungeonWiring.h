#pragma once

#include <string_view>

#include "core/ScreenHooks.h"

namespace Game {

// The dungeon entrances the UI manager opens, by popup class: the stage-dungeon, growth-dungeon
// and ground entrances. An open summon result or an ability change on the character popup holds
// a forced refresh back.
class DungeonEntrances final : public Managers::Base::IDungeonEntrance {
public:
    bool IsBusy() const override;
    void Show(std::string_view popup, Data::FieldType field, bool forceRefresh) override;
};

}  // namespace Game
