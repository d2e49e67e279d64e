#include "StandIns.h"

#include "engine/Log.h"
#include "userdata/DbUserSetting.h"
#include "userdata/LiveRow.h"

namespace Game {

void RowsSave::ForceSave(FORCESAVE reason) {
    // A save while the load is still building the tables would store them half made.
    if (!userData_.IsNewPlayer()) {
        engine::Log::Warning("ForceSave ", Utils::EnumToString(reason), ": the player is not loaded yet");
        return;
    }
    if (!userData_.StoreRows()) engine::Log::Error("ForceSave ", Utils::EnumToString(reason), ": the rows were not stored");
}

void NoDungeonEntrance::Show(std::string_view popup, Data::FieldType, bool) {
    engine::Log::Error("UIManager: no dungeon entrance screens to show ", popup);
}

engine::Routine NoLoginKit::CheckForUpdate() { co_return; }

bool SettingPowerSaving::IsAutoPowerSaving() const {
    return Data::LiveRow<Data::DbUserSetting>("DbUserSetting").IsAutoPowerSaving.Value();
}

}  // namespace Game
