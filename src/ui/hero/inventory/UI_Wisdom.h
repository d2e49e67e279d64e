#pragma once

#include <memory>

#include "core/EventsManager.h"
#include "core/UI_Base.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Scheduler.h"
#include "engine/template/ScreenCatalog.h"
#include "platform/time/DateTime.h"

namespace engine {
class Sprite;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace UIs {

// The inventory's wisdom tab: the wisdom level with its gauge and bonuses, the equipped weapon
// floating above them, the daily wisdom summon and the doors to the growth and collection
// popups. Its object lies under the tab's background, so it starts the first time the tab opens.
class UI_Wisdom : public UIBases::UI_Base {
public:
    static constexpr int kLevelText = 210019;
    static constexpr int kFreeSummonText = 210408;
    static constexpr float kFloatY = 188;
    static constexpr float kFloatSeconds = 1;
    static constexpr float kAdRewardDelay = 0.1f;
    static constexpr const char* kAdSprite = "Icon_ad";
    static constexpr const char* kGiftSprite = "UI_gift";
    // The view's children, placed under the tab's background by the inventory's template.
    static constexpr const char* kTemplate = "Prefabs/UI/SubItem/UI_Wisdom";

    // Children read by path.
    static constexpr const char* kLevelUpButton = "B_LevelUp";
    static constexpr const char* kSummonButton = "B_Summon";
    static constexpr const char* kCollectionButton = "B_Collection";
    static constexpr const char* kCollectionBadge = "B_Collection/IMG_CollectionBadge";

    IDLE_BIND_ENUM(Texts, T_Progress, T_Level, T_StatAttack, T_StatHp, T_Summon)
    IDLE_BIND_ENUM(GameObjects, IMG_Ad, IMG_Light, SummonDisable, IMG_SummonBadge, IMG_WisdomOutline)
    IDLE_BIND_ENUM(Images, IMG_ProgressCur, IMG_WisdomOutline, IMG_Wisdom, IMG_Ad)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::ui::Text, Texts>, UIBases::Binds<engine::GameObject, GameObjects>,
                             UIBases::Binds<engine::ui::Image, Images>>;

    static engine::ScreenDecl Declaration();
    // From now to the next 00:00 UTC.
    static platform::TimeSpan UntilNextDay(platform::DateTime now);
    // The equipped weapon's picture in the characters' atlas; none while no weapon is worn.
    static const engine::Sprite* EquippedWeaponSprite();

    bool Init() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetProgress();
    void SetEquipment();
    void ShowEffect();
    void SetSummonStatus();
    // A summon is open today and no advertisement claim is on its way.
    bool SummonCondition() const;
    void TrySummon();

private:
    void BindButtons();
    void SetBadges();
    void StopEffect();
    engine::Routine ResetTimeRoutine();
    static engine::Routine AdRewardAfterDelay(engine::Handle<UI_Wisdom> view);

    std::unique_ptr<Utils::EventsManager> expChangedManager_;
    engine::RoutineHandle timeHandler_;
    engine::Vector3 wisdomPosition_{};
    // Set from the watched advertisement until its summon is paid, so a second tap cannot start
    // another advertisement for the same claim.
    bool adPending_ = false;
};

}  // namespace UIs
