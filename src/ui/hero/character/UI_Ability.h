#pragma once

#include <array>
#include <memory>
#include <vector>

#include "core/EventsManager.h"
#include "core/UI_Base.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "engine/Scheduler.h"
#include "engine/template/ScreenCatalog.h"

namespace engine {
class Sprite;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace UIs {

class UI_Ability_Item;

// The ability tab of the character popup: the five slots of the current preset, rerolled for
// Passion by hand or automatically until a slot comes out Legendary or better, the rune levels,
// the free-Passion countdown and the preset, rune and probability buttons. While the automatic
// reroll runs, a blocker covers the tab and the back key is blocked.
class UI_Ability : public UIBases::UI_Base {
public:
    static constexpr int kRuneLevelText = 210041;
    static constexpr int kAutoIdleText = 210349;
    static constexpr int kAutoConfirmText = 210354;
    static constexpr int kAutoRunningText = 210355;
    static constexpr int kReplaceHighText = 210356;
    static constexpr int kAllLockedToast = 200060;
    static constexpr int kBlockedToast = 210357;
    static constexpr float kNextRollSeconds = 0.1f;
    static constexpr float kFinishSeconds = 1.14f;
    static constexpr int kSlots = 5;
    static constexpr int kPresets = 5;
    static constexpr const char* kRunningSprite = "UI_NoButton_round";
    static constexpr const char* kIdleSprite = "UI_HighlightButton_round";
    // Children read by path; a preset button's path ends in its number, 1 to 5.
    static constexpr const char* kPresetButton = "G_Preset/B_AbilityPreset";
    static constexpr const char* kRunes = "G_Rune";
    static constexpr const char* kRuneLevel = "T_Level";
    static constexpr const char* kBlock = "BlockTouchWhenAutoChange/Block";
    static constexpr const char* kInfo = "B_Info";
    // The control that claims the free Passion.
    static constexpr const char* kFreePassion = "B_FreePassion";

    IDLE_BIND_ENUM(GameObjects, G_Ability, T_NoAbility, T_AutoChanging, BlockTouchWhenAutoChange)
    IDLE_BIND_ENUM(Images, B_AutoChange, B_Change)
    IDLE_BIND_ENUM(Texts, T_Time, T_Count, T_AutoChange)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::GameObject, GameObjects>, UIBases::Binds<engine::ui::Image, Images>,
                             UIBases::Binds<engine::ui::Text, Texts>>;

    static engine::ScreenDecl Declaration();

    bool Init() override;
    void OnEnable() override;
    void OnDisable() override;

    // The automatic reroll runs.
    bool isChanging = false;

    void StartChangeOnce(bool checkCondition);
    void AutoChange();
    void StartAutoChange(bool checkCondition);
    void FinishAutoChange();
    void Change(bool isAuto);
    bool CheckChangeCondition(bool isAuto);
    bool CanChange() const;
    void GetPassion();
    bool GetPassionCondition() const;

    UI_Ability_Item* Slot(int idx) const;

private:
    void BindControls();
    void MakePresetsAndSlots();
    void WatchRuneLevels();
    void SetNothing();
    void SetPassionCount();
    void SetPassion();
    void ShowRunning(bool running);
    engine::Routine PassionCountDown();
    engine::Routine RollLater();
    engine::Routine FinishLater(int run);
    void ShowCheck(int textId, void (UI_Ability::*onYes)());
    void ChangeByHand() { Change(false); }
    void StartConfirmedAutoChange() { StartAutoChange(false); }
    static engine::Scheduler& Scheduler();

    std::array<const engine::Sprite*, 2> autoChangeBtnSprites_{};
    std::vector<engine::Handle<UI_Ability_Item>> items_;
    bool hasNothing_ = false;
    engine::RoutineHandle rechangeHandler_;
    engine::RoutineHandle finishHandler_;
    engine::RoutineHandle passionCountDown_;
    // Counts the automatic runs, so a delayed end only ends its own run.
    int run_ = 0;
    // The last roll of the automatic run went on, so nothing has saved it yet.
    bool unsavedRoll_ = false;
    std::unique_ptr<Utils::EventsManager> passionChangeEventManager_;
    std::unique_ptr<Utils::EventsManager> presetChangeEventManager_;
    std::vector<engine::Subscription> runeWatches_;
};

}  // namespace UIs
