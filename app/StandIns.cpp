#include "StandIns.h"

#include "data/DbSummonRelicProbability.h"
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

std::int32_t TableRelicOdds::GetPr(std::int32_t idx) const {
    const Data::DbSummonRelicProbability* row = Data::DbSummonRelicProbability::Get(static_cast<Data::GradeType>(idx));
    return row ? row->Probability : 0;
}

}  // namespace Game
