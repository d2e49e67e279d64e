#pragma once

#include <memory>
#include <vector>

#include "core/EventsManager.h"
#include "core/UI_Scene.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/template/ScreenCatalog.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace UIs {

// The HUD's stage panel: where the current run stands (the stage's name, its goal as a kill bar,
// a red bar or a monster counter, the time left, the recommended power, the boss or dungeon
// portrait), the next-stage button on a cleared stage and the promotion dungeon's exit. The field
// rebuilds it at every run start and hides it at every game over; in the training ground the
// training HUD shows instead.
class UI_MainStage : public UIBases::UI_Scene {
public:
    static constexpr int kSortingOrder = 1;
    static constexpr int kBossMissionText = 210020;
    static constexpr int kKillMissionText = 210021;
    static constexpr int kMonsterCountText = 210244;
    static constexpr int kLastStageToast = 200057;

    IDLE_BIND_ENUM(Objects, CurrentStage, StageClear, GreenBar, RedBar, M_ToastMask, IMG_ProfileBg, B_PromotionExit,
                   IMG_StageBG)
    IDLE_BIND_ENUM(Images, IMG_Recommend, IMG_Profile, B_Next, IMG_TimeProgressBar, IMG_GreenProgress)
    IDLE_BIND_ENUM(Sliders, Slider_RedProgress)
    IDLE_BIND_ENUM(Texts, T_Time, T_Mission, T_Stage, T_Count, T_Recommend)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::GameObject, Objects>, UIBases::Binds<engine::ui::Image, Images>,
                             UIBases::Binds<engine::ui::Slider, Sliders>, UIBases::Binds<engine::ui::Text, Texts>>;

    static engine::ScreenDecl Declaration();

    bool Init() override;
    bool NeedRaycast() override { return true; }
    void OnLanguageChanged();

    // Rebuilds the panel for the current field and stage, then saves locally (not in the
    // training ground, which shows its own HUD instead).
    void WhenStageChanged();
    // Hides the panel at the end of a run.
    void WhenGameOver();
    // Closes the training ground's layers.
    void RemoveTrainingStage();

    float fullTime() const { return fullTime_; }
    int currentMax() const { return currentMax_; }

private:
    void BindClicks();
    void OnNextClicked();
    void ShowRecommend();
    void ShowGoal(bool red, bool boss, bool cleared);
    void ShowProfile(bool boss);
    void SetWatchers(bool red);
    void RefreshKillBar();
    void RefreshTime();
    void RefreshRedBar();
    void RefreshMonsterCount();
    engine::GameObject& Object(Objects member) const { return *Get<engine::GameObject>(member); }
    engine::ui::Text& TextOf(Texts member) const { return *Get<engine::ui::Text>(member); }

    float fullTime_ = 0;
    std::unique_ptr<Utils::EventsManager> monsterCountManager_;
    std::unique_ptr<Utils::EventsManager> killCountManager_;
    engine::Vector2 stageProgressPosition_;
    engine::Vector2 stageLoopPosition_;
    int currentMax_ = 0;
    // Ended with the layer.
    std::vector<engine::Subscription> subscriptions_;
};

}  // namespace UIs
