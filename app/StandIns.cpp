#include "StandIns.h"

#include <utility>

#include "core/EnumNames.h"
#include "data/DbLoadChecker.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "field/CameraController.h"
#include "rules/SettingController.h"
#include "userdata/DbUserSetting.h"
#include "userdata/LiveRow.h"

namespace Game {

void NoDungeonEntrance::Show(std::string_view popup, Data::FieldType, bool) {
    engine::Log::Error("UIManager: no dungeon entrance screens to show ", popup);
}

void LoggedHudScreens::Open(std::string_view caller, UIs::HudPopup popup) {
    engine::Log::Info(caller, ": ", Utils::EnumToString(popup), " is not built yet");
}

void LoggedHudScreens::ShowRewardEffect(engine::Vector3) {
    engine::Log::Info("UI_MainQuest: UI_RewardEffect is not built yet");
}

void LoggedRewardToast::ShowRewardToast(std::int32_t textId, const std::vector<Data::DbReward>& rewards) {
    engine::Log::Info("Reward toast ", textId, ": ", rewards.size(), " reward lines");
}

std::string SettingNickname::Nickname() const { return Controller::SettingController::Nickname; }

bool LoadedUserTables::UserTablesReady() const { return Data::DbLoadChecker::I().IsAllLoaded(); }

namespace {

Data::DbUserSetting& Settings() { return Data::LiveRow<Data::DbUserSetting>("DbUserSetting"); }

engine::Subscription Follow(Data::DbField<float>& setting, std::function<void()> changed) {
    return setting.ValueChanged.Subscribe([changed = std::move(changed)](auto&, auto&) { changed(); });
}

}  // namespace

float SettingVolumes::BgmSound() const { return Settings().BGMSound.Value(); }
float SettingVolumes::SfxSound() const { return Settings().SfxSound.Value(); }
engine::Subscription SettingVolumes::SubscribeBgmSound(std::function<void()> changed) {
    return Follow(Settings().BGMSound, std::move(changed));
}
engine::Subscription SettingVolumes::SubscribeSfxSound(std::function<void()> changed) {
    return Follow(Settings().SfxSound, std::move(changed));
}

namespace {

// The field camera's power-saving culling while the screen shows.
class PowerSavingCover final : public engine::Component {
public:
    void OnEnable() override { Cover(true); }
    void OnDisable() override { Cover(false); }

private:
    static void Cover(bool isOn) {
        if (Fight::CameraController* rig = Fight::CameraController::I()) rig->OnOffPowerSaving(isOn);
    }
};

}  // namespace

void SettingPowerSaving::Attach(engine::GameObject& screen) { screen.GetOrAddComponent<PowerSavingCover>(); }

bool SettingPowerSaving::IsAutoPowerSaving() const {
    return Data::LiveRow<Data::DbUserSetting>("DbUserSetting").IsAutoPowerSaving.Value();
}

}  // namespace Game
