#include "StandIns.h"

#include <utility>

#include "GuideWiring.h"
#include "HudWiring.h"
#include "NoticeWiring.h"
#include "StoryWiring.h"
#include "core/EnumNames.h"
#include "core/Manager.h"
#include "core/UIManager.h"
#include "data/DbLoadChecker.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "field/CameraController.h"
#include "field/FieldManager.h"
#include "rules/SettingController.h"
#include "services/ZorvikManager.h"
#include "ui/hud/UI_FadeOnScene.h"
#include "ui/hud/login/UI_PowerSaving.h"
#include "ui/hud/notices/UI_BossStage.h"
#include "ui/hud/notices/UI_PromotionClear.h"
#include "ui/hud/notices/UI_RewardEffect.h"
#include "ui/hud/notices/UI_StageMove.h"
#include "ui/hud/story/UI_Story.h"
#include "ui/shop/UI_AdBuff.h"
#include "userdata/DbUserSetting.h"
#include "userdata/LiveRow.h"

namespace Game {

void NoDungeonEntrance::Show(std::string_view popup, Data::FieldType, bool) {
    engine::Log::Error("UIManager: no dungeon entrance screens to show ", popup);
}

namespace {

// With no popup to start the first run when it closes, the run starts at once.
void WithoutPopup(const char* popup) {
    engine::Log::Info("FieldScene: no ", popup, " yet; the first run starts at once");
    Scenes::FieldSetUp().Call(&Scenes::IFieldSetUp::SpawnFirstRun);
}

}  // namespace

void FieldStandInScreens::FadeOut(engine::GameObject& fade) {
    fade.GetOrAddComponent<UIs::UI_FadeOnScene>()->FadeOut();
}

void FieldStandInScreens::ShowHud() { Game::ShowHud(); }

void FieldStandInScreens::InitGuide() { InitHubGuide(); }

void FieldStandInScreens::ShowStory(int startScriptId, int endScriptId, Scenes::StoryType type) {
    Game::ShowStory(startScriptId, endScriptId, static_cast<Data::StoryType>(static_cast<int>(type)), {});
}

void FieldStandInScreens::ShowOfflineReward(platform::TimeSpan away) { Game::ShowOfflineReward(away); }

void FieldStandInScreens::ShowAttend() { WithoutPopup("attendance popup"); }

void FieldStandInScreens::ShowPromotion() { Managers::ZorvikManager::I().ShowPromotion(); }

void HudStoryScreens::ShowTutorialNickname() {
    engine::Log::Info("UI_Story: UI_Nickname is not built yet");
    if (UIs::UI_Story* story = Managers::Manager::UI()->GetPopupUI<UIs::UI_Story>()) {
        story->Set(kNicknameDoneStart, kNicknameDoneEnd, Data::StoryType::NicknameDone);
        story->SetStoryName({});
    }
}

void HudStoryScreens::ShowPromotionBanner(int textId) {
    if (auto* banner = Managers::Manager::UI()->ShowSingleUI<UIs::UI_BossStage>()) banner->SetToast(textId);
}

void HudStoryScreens::ShowPromotionClear() {
    if (auto* clear = Managers::Manager::UI()->ShowSingleUI<UIs::UI_PromotionClear>()) clear->Set();
}

void LoggedHudScreens::Open(std::string_view caller, UIs::HudPopup popup) {
    if (popup == UIs::HudPopup::UI_StageMove) {
        if (auto* stageMove = Managers::Manager::UI()->ShowPopupUI<UIs::UI_StageMove>()) stageMove->Open();
        return;
    }
    if (popup == UIs::HudPopup::UI_AdBuff) {
        Managers::Manager::UI()->ShowPopupUI<UIs::UI_AdBuff>();
        return;
    }
    engine::Log::Info(caller, ": ", Utils::EnumToString(popup), " is not built yet");
}

void LoggedHudScreens::ShowRewardEffect(engine::Vector3 from) {
    if (auto* effect = Managers::Manager::UI()->ShowSceneUI<UIs::UI_RewardEffect>()) effect->Set(from);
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

void SettingPowerSaving::Attach(engine::GameObject& screen) { screen.GetOrAddComponent<UIs::UI_PowerSaving>(); }

bool SettingPowerSaving::IsAutoPowerSaving() const {
    return Data::LiveRow<Data::DbUserSetting>("DbUserSetting").IsAutoPowerSaving.Value();
}

void NotBuiltTrainingScreens::AddRewardLog(Data::CurrencyType type, std::int64_t count, std::int32_t id) {
    HudRewards().Log(type, platform::BigInteger(count), id);
}

void NotBuiltTrainingScreens::ShowRewardPopup() {
    engine::Log::Info("UI_MainStage_Training: UI_TrainingGroundReward is not built yet");
}

void NotBuiltTrainingScreens::ThrowRewardItems(const Data::DbTrainingGroundReward& reward, int count, bool) {
    engine::Log::Info("UI_MainStage_Training: TrainingRewardItem is not built yet (level ", reward.Id, ", ", count,
                      " items)");
}

}  // namespace Game
