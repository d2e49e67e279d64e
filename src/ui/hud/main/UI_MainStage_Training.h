#pragma once

#include <cstdint>
#include <memory>

#include "core/EventsManager.h"
#include "core/Seam.h"
#include "core/UI_Scene.h"
#include "data/DbDungeonRewards.h"
#include "engine/Routine.h"
#include "engine/template/ScreenCatalog.h"
#include "engine/ui/BindEnum.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/bigint/BigInteger.h"

namespace UIs {

// What the training HUD hands to screens that are not its own.
class ITrainingScreens {
public:
    virtual ~ITrainingScreens() = default;
    // A level reached for the first time: its reward line in the reward log.
    virtual void AddRewardLog(Data::CurrencyType type, std::int64_t count, std::int32_t id) = 0;
    // UI_TrainingGroundReward, scrolled to the best level.
    virtual void ShowRewardPopup() = 0;
    // The target throws count items of the reward (TrainingRewardItem.Set(reward, needLong) each).
    virtual void ThrowRewardItems(const Data::DbTrainingGroundReward& reward, int count, bool needLong) = 0;

protected:
    ITrainingScreens() = default;
    ITrainingScreens(const ITrainingScreens&) = default;
    ITrainingScreens& operator=(const ITrainingScreens&) = default;
};

// The stage panel of a training run: this run's damage against the best, the training level
// reached, the damage still needed for the next level and the time left; it announces every
// level reached and a new best, and the target throws the rewards of levels never reached before.
class UI_MainStage_Training : public UIBases::UI_Scene {
public:
    static constexpr int kSortingOrder = 1;
    static constexpr int kLevelText = 210041;
    static constexpr int kTimeText = 210373;
    // The count-down layer shows at this many seconds left.
    static constexpr int kCountFrom = 10;
    // Items thrown for a level whose reward count is below kLongThrowBelow.
    static constexpr int kShortThrowItems = 5;
    static constexpr int kLongThrowBelow = 6;
    static constexpr int kThrowBudget = 15;
    static constexpr int kMaxThrowItems = 7;
    static constexpr const char* kRewardInfo = "B_RewardInfo";
    static constexpr const char* kGiveItemTrigger = "GiveItem";
    static constexpr const char* kLevelUpParticle = "Particles/LevelUpCylinderGreen";
    static constexpr float kLevelUpParticleScale = 0.254f;
    static constexpr float kPunch = 0.5f;
    static constexpr float kPunchSeconds = 1;
    static constexpr int kPunchVibrations = 7;

    static Utils::Seam<ITrainingScreens>& Screens();

    IDLE_BIND_ENUM(Texts, T_PreviousDamageNum, T_CurrentDamageNum, T_NeedDamage, T_Level, T_Time)
    IDLE_BIND_ENUM(Images, IMG_TimeProgressBar, IMG_GreenProgress)
    IDLE_BIND_ENUM(Objects, IMG_LevelBG, B_RewardInfo)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::ui::Text, Texts>, UIBases::Binds<engine::ui::Image, Images>,
                             UIBases::Binds<engine::GameObject, Objects>>;
    static engine::ScreenDecl Declaration();

    // The training HUD of a new training run, in place of the stage panel.
    static UI_MainStage_Training* Show();
    // The end of a training run: this layer and its count-down, when shown, go.
    static void Close();

    bool Init() override;
    bool NeedRaycast() override { return true; }
    void OnEnable() override;
    void OnDisable() override;

    // How many items the target throws for a level: 5 for a small reward, else a draw from
    // min(5, budget) to min(7, budget), where the budget is 15 shared by the levels thrown at once.
    static int ThrowCount(const Data::DbTrainingGroundReward& reward, int levelsThrown);

    int CurLevel() const { return curLevel_; }
    bool IsMax() const { return isMax_; }
    bool IsNewRecord() const { return isNewRecord_; }

private:
    void Set();
    void SetLevelText();
    void RefreshTime();
    void RefreshDamage();
    void LevelUp();
    void ReachedFirstTime();
    void ThrowRewards();
    void ShowNextLevel(const platform::BigInteger& damage);
    engine::Routine Punch();
    static void PlayLevelUpParticle();

    std::unique_ptr<Utils::EventsManager> timeManager_;
    std::unique_ptr<Utils::EventsManager> damageManager_;
    float timeLimit_ = 0;
    platform::BigInteger nextLevelDamage_;
    int curLevel_ = 0;
    int prevLevel_ = 0;
    bool giveItemAnimating_ = false;
    bool isMax_ = false;
    bool isNewRecord_ = false;
    engine::RoutineHandle punch_{};
};

}  // namespace UIs
