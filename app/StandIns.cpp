/*
 * Answers the interfaces through which the field, the story, the HUD, the sound and the training
 * ground reach screens and settings. A call comes in through an interface and becomes a UIManager
 * request or a controller call; a popup or layer that comes back is then filled in where it needs
 * data. The classes keep no state of their own: settings are read from the live DbUserSetting row,
 * and the nickname from SettingController, at the time of the call. The UI manager must exist
 * before a screen is asked for.
 */
#include "StandIns.h"

#include <utility>

#include "GuideWiring.h"
#include "HudWiring.h"
#include "NoticeWiring.h"
#include "StoryWiring.h"
#include "core/EnumNames.h"
#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "core/UIManager.h"
#include "data/DbLoadChecker.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/Log.h"
#include "field/CameraController.h"
#include "field/FieldManager.h"
#include "rules/SettingController.h"
#include "services/ZorvikManager.h"
#include "ui/hero/pet/UI_PetBattle.h"
#include "ui/hud/UI_FadeOnScene.h"
#include "ui/hud/login/UI_PowerSaving.h"
#include "ui/hud/notices/UI_BossStage.h"
#include "ui/hud/notices/UI_PromotionClear.h"
#include "ui/hud/notices/UI_RewardEffect.h"
#include "ui/hud/notices/UI_StageMove.h"
#include "ui/hud/story/UI_Story.h"
#include "ui/shop/UI_AdBuff.h"
#include "ui/shop/attend/UI_Attend.h"
#include "ui/shop/events/UI_Attend7Days.h"
#include "ui/shop/ads/UI_AdShop.h"
#include "ui/shop/events/UI_EventShop.h"
#include "ui/shop/events/UI_OncePackages.h"
#include "ui/shop/pass/UI_Pass.h"
#include "ui/world/dungeon/TrainingRewardItem.h"
#include "ui/world/dungeon/UI_Dungeon.h"
#include "ui/world/dungeon/UI_TrainingGroundReward.h"
#include "ui/world/guild/UI_Guild.h"
#include "ui/world/mail/UI_Mail.h"
#include "ui/world/quest/UI_Quest.h"
#include "ui/world/ranking/UI_PlayerInfo.h"
#include "ui/world/ranking/UI_Ranking.h"
#include "ui/world/settings/UI_Setting.h"
#include "userdata/DbUserSetting.h"
#include "userdata/LiveRow.h"

namespace Game {

void FieldStandInScreens::FadeOut(engine::GameObject& fade) {
    // A second fade on the same object reuses its component instead of adding another.
    fade.GetOrAddComponent<UIs::UI_FadeOnScene>()->FadeOut();
}

void FieldStandInScreens::ShowHud() { Game::ShowHud(); }

void FieldStandInScreens::InitGuide() { InitHubGuide(); }

void FieldStandInScreens::ShowStory(int startScriptId, int endScriptId, Scenes::StoryType type) {
    // The two StoryType enums are converted by number, so their values must stay in step; a value
    // added to one alone would start the wrong kind of story.
    Game::ShowStory(startScriptId, endScriptId, static_cast<Data::StoryType>(static_cast<int>(type)), {});
}

void FieldStandInScreens::ShowOfflineReward(platform::TimeSpan away) { Game::ShowOfflineReward(away); }

void FieldStandInScreens::ShowAttend() { ShowAttendAtStart(); }

void FieldStandInScreens::ShowPromotion() { Managers::ZorvikManager::I().ShowPromotion(); }

void HudStoryScreens::ShowTutorialNickname() { UIs::ShowNickname(true); }

void OpenPlayerInfoCard::RefreshNickname() {
    // GetPopupUI, unlike ShowPopupUI, opens nothing, so a rename with the card closed has no
    // effect here.
    if (auto* card = Managers::Manager::UI()->GetPopupUI<UIs::UI_PlayerInfo>()) card->SetNickname();
}

void HudStoryScreens::ShowPromotionBanner(int textId) {
    if (auto* banner = Managers::Manager::UI()->ShowSingleUI<UIs::UI_BossStage>()) banner->SetToast(textId);
}

void HudStoryScreens::ShowPromotionClear() {
    if (auto* clear = Managers::Manager::UI()->ShowSingleUI<UIs::UI_PromotionClear>()) clear->Set();
}

// A listed popup returns from its case, even when showing it gave null; only an unlisted one
// reaches the warning at the end, which names the caller. Popups with an Open or Set here need
// that call after they are shown. A new HudPopup value needs its own case, or its button only
// logs.
void SideHudScreens::Open(std::string_view caller, UIs::HudPopup popup) {
    Managers::Base::UIManager& ui = *Managers::Manager::UI();
    switch (popup) {
        case UIs::HudPopup::UI_StageMove:
            if (auto* stageMove = ui.ShowPopupUI<UIs::UI_StageMove>()) stageMove->Open();
            return;
        case UIs::HudPopup::UI_AdBuff: ui.ShowPopupUI<UIs::UI_AdBuff>(); return;
        case UIs::HudPopup::UI_EventShop: ui.ShowPopupUI<UIs::UI_EventShop>(); return;
        case UIs::HudPopup::UI_OncePackages: ui.ShowPopupUI<UIs::UI_OncePackages>(); return;
        case UIs::HudPopup::UI_AdShop:
            if (auto* adShop = ui.ShowPopupUI<UIs::UI_AdShop>()) adShop->Set();
            return;
        case UIs::HudPopup::UI_Quest: ui.ShowPopupUI<UIs::UI_Quest>(); return;
        case UIs::HudPopup::UI_Mail: ui.ShowPopupUI<UIs::UI_Mail>(); return;
        case UIs::HudPopup::UI_Dungeon: ui.ShowPopupUI<UIs::UI_Dungeon>(); return;
        case UIs::HudPopup::UI_PetBattle:
            if (auto* arena = ui.ShowPopupUI<UIs::UI_PetBattle>()) arena->Set();
            return;
        case UIs::HudPopup::UI_Setting: ui.ShowPopupUI<UIs::UI_Setting>(); return;
        case UIs::HudPopup::UI_Attend: ui.ShowPopupUI<UIs::UI_Attend>(); return;
        case UIs::HudPopup::UI_Attend7Days: ui.ShowPopupUI<UIs::UI_Attend7Days>(); return;
        case UIs::HudPopup::UI_Ranking: ui.ShowPopupUI<UIs::UI_Ranking>(); return;
        case UIs::HudPopup::UI_Guild: ui.ShowPopupUI<UIs::UI_Guild>(); return;
        // Three buttons share one popup class, so the value is passed on for ShowPass to choose
        // the category.
        case UIs::HudPopup::UI_Pass:
        case UIs::HudPopup::UI_SoulPass:
        case UIs::HudPopup::UI_SeasonPass: ShowPass(popup); return;
        default: break;
    }
    engine::Log::Warning(caller, ": ", Utils::EnumToString(popup), " has no popup");
}

// The pass button opens the popup on its own first category; the event column's two on theirs.
void SideHudScreens::ShowPass(UIs::HudPopup popup) {
    UIs::UI_Pass* pass = Managers::Manager::UI()->ShowPopupUI<UIs::UI_Pass>();
    // Past this test only the soul and season passes remain, so one comparison is enough to choose
    // between them.
    if (!pass || popup == UIs::HudPopup::UI_Pass) return;
    pass->OpenCategory(popup == UIs::HudPopup::UI_SoulPass ? Data::PassType::SoulPass : Data::PassType::SeasonPass);
}

void SideHudScreens::AdjustOncePackages() {
    // Only a package popup that is already there is adjusted; none is opened for it.
    if (auto* packages = Managers::Manager::UI()->GetPopupUI<UIs::UI_OncePackages>()) packages->AdjustPackage(-1);
}

void SideHudScreens::ShowRewardEffect(engine::Vector3 from) {
    if (auto* effect = Managers::Manager::UI()->ShowSceneUI<UIs::UI_RewardEffect>()) effect->Set(from);
}

std::string SettingNickname::Nickname() const { return Controller::SettingController::Nickname; }

bool LoadedUserTables::UserTablesReady() const { return Data::DbLoadChecker::I().IsAllLoaded(); }

namespace {

// The row is looked up at each call rather than held, so a getter reads the row that is live at
// that moment.
Data::DbUserSetting& Settings() { return Data::LiveRow<Data::DbUserSetting>("DbUserSetting"); }

// The event's two arguments are dropped: the listener is only told that something changed and has
// to read the volume again through BgmSound or SfxSound. The Subscription goes to the caller, and
// nothing here keeps it.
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

// Attaching twice to the same screen object still leaves one component on it.
void SettingPowerSaving::Attach(engine::GameObject& screen) { screen.GetOrAddComponent<UIs::UI_PowerSaving>(); }

bool SettingPowerSaving::IsAutoPowerSaving() const {
    return Data::LiveRow<Data::DbUserSetting>("DbUserSetting").IsAutoPowerSaving.Value();
}

void HudTrainingScreens::AddRewardLog(Data::CurrencyType type, std::int64_t count, std::int32_t id) {
    // The reward log takes a BigInteger, so the 64-bit count is widened first.
    HudRewards().Log(type, platform::BigInteger(count), id);
}

void HudTrainingScreens::ShowRewardPopup() {
    if (auto* rewards = Managers::Manager::UI()->ShowPopupUI<UIs::UI_TrainingGroundReward>()) rewards->Set();
}

void HudTrainingScreens::ThrowRewardItems(const Data::DbTrainingGroundReward& reward, int count, bool needLong) {
    engine::Transform* parent = Managers::Manager::EffectParent();
    // With no effect parent there is nowhere to put the pictures, and the throw is dropped.
    if (!parent) return;
    // A count of zero or less throws nothing. The loop does not hold count to kMaxThrowItems; that
    // number goes to Instantiate along with the template.
    for (int i = 0; i < count; ++i) {
        engine::GameObject* drop = Managers::Manager::Resource()->Instantiate(
            UIs::TrainingRewardItem::kTemplate, UIs::UI_MainStage_Training::kMaxThrowItems, &parent->gameObject());
        // A null drop is skipped and the loop goes on. An object that already carries the
        // component is only set again, with this reward.
        if (drop) drop->GetOrAddComponent<UIs::TrainingRewardItem>()->Set(reward, needLong);
    }
}

}  // namespace Game
