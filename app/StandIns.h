#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "HudWiring.h"
#include "core/CoreManagers.h"
#include "core/FieldSceneParts.h"
#include "core/ManagerHooks.h"
#include "core/ScreenHooks.h"
#include "core/TimeAwayHooks.h"
#include "platform/time/DateTime.h"
#include "platform/time/TimeSpan.h"
#include "ui/hud/main/HudScreens.h"
#include "ui/hud/main/UI_MainStage_Training.h"
#include "ui/hud/story/StoryScreens.h"
#include "ui/world/settings/UI_Nickname.h"
#include "userdata/ItemRules.h"
#include "userdata/ProfileHooks.h"
#include "userdata/WalletHooks.h"

// Stand-ins for the parts of the game that do not exist yet. Each answers what its seam needs in
// the plainest sound way, and the issue that builds the owner replaces it (docs/ARCHITECTURE.md).
namespace Game {

// The setting from the settings row, and the power-saving screen on its object.
class SettingPowerSaving final : public Managers::Base::IPowerSaving {
public:
    bool IsAutoPowerSaving() const override;
    void Attach(engine::GameObject& screen) override;
};

// The field scene's screens: the fade, the HUD, the story, the guide, the offline reward, the
// attendance popup and the maker's promotion.
class FieldStandInScreens final : public Scenes::IFieldScreens {
public:
    void FadeOut(engine::GameObject& fade) override;
    void ShowHud() override;
    void InitGuide() override;
    void ShowStory(int startScriptId, int endScriptId, Scenes::StoryType type) override;
    void ShowOfflineReward(platform::TimeSpan away) override;
    void ShowAttend() override;
    void ShowPromotion() override;
};

// The design and user tables' load countdown, for the hub.
class LoadedUserTables final : public Managers::IUserTablesState {
public:
    bool UserTablesReady() const override;
};

// The volume settings of the settings row.
class SettingVolumes final : public Managers::ISoundSettings {
public:
    float BgmSound() const override;
    float SfxSound() const override;
    engine::Subscription SubscribeBgmSound(std::function<void()> changed) override;
    engine::Subscription SubscribeSfxSound(std::function<void()> changed) override;
};

// The nickname SettingController holds since the login's user information.
class SettingNickname final : public Data::IProfileNames {
public:
    std::string Nickname() const override;
};

// The screens a story leads to: the nickname popup in its first naming, the promotion banner and
// the promotion result.
class HudStoryScreens final : public UIs::IStoryScreens {
public:
    void ShowTutorialNickname() override;
    void ShowPromotionBanner(int textId) override;
    void ShowPromotionClear() override;
};

// A rename shows the new name on the open player card.
class OpenPlayerInfoCard final : public UIs::IPlayerInfoCard {
public:
    void RefreshNickname() override;
};

// The training ground's rewards go to the HUD's reward log; its reward button opens the list of
// level rewards, and the target throws the pictures of the rewards reached.
class HudTrainingScreens final : public UIs::ITrainingScreens {
public:
    void AddRewardLog(Data::CurrencyType type, std::int64_t count, std::int32_t id) override;
    void ShowRewardPopup() override;
    void ThrowRewardItems(const Data::DbTrainingGroundReward& reward, int count, bool needLong) override;
};

// The popups of the HUD's side columns and sub-menu, and the quest's reward fly-in.
class SideHudScreens final : public UIs::IHudScreens {
public:
    void Open(std::string_view caller, UIs::HudPopup popup) override;
    void AdjustOncePackages() override;
    void ShowRewardEffect(engine::Vector3 from) override;

private:
    static void ShowPass(UIs::HudPopup popup);
};

}  // namespace Game
