#include "StandIns.h"

#include "engine/Log.h"
#include "userdata/DbUserSetting.h"
#include "userdata/LiveRow.h"

namespace Game {

void LoggedSave::ForceSave(FORCESAVE reason) {
    engine::Log::Warning("ForceSave ", Utils::EnumToString(reason), ": no save connection yet");
}

void NoDungeonEntrance::Show(std::string_view popup, Data::FieldType, bool) {
    engine::Log::Error("UIManager: no dungeon entrance screens to show ", popup);
}

engine::Routine NoLoginKit::CheckForUpdate() { co_return; }

bool SettingPowerSaving::IsAutoPowerSaving() const {
    return Data::LiveRow<Data::DbUserSetting>("DbUserSetting").IsAutoPowerSaving.Value();
}

}  // namespace Game
