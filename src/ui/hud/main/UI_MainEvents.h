#pragma once

#include <vector>

#include "core/UI_Base.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "engine/Scheduler.h"
#include "engine/template/ScreenCatalog.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace UIs {

// The event buttons of the left column: the advertisement shop, the limited packages with the
// time left of the first to end, the pet arena, the soul and season passes with their red dots
// and renewal times, and the one-time store gift of two costumes.
class UI_MainEvents : public UIBases::UI_Base {
public:
    static constexpr const char* kObjectName = "UI_MainEvents";
    static constexpr const char* kStoreGiftCoupon = "OneStoreCostumeEvent_0";
    static constexpr int kStoreGiftText = 210327;
    static constexpr int kStoreGiftCostumes[] = {7, 9};

    // After the Part's seven objects: the limited packages' red dot.
    IDLE_BIND_ENUM(GameObjects, IMG_AdsBadge, IMG_SoulPassBadge, IMG_SeasonPassBadge, OncePackages, OneStoreGift,
                   SeasonPass, PetBattle, IMG_OncePackageBadge)
    IDLE_BIND_ENUM(Texts, T_SoulPassTime, T_OncePackageTime, T_SeasonPassTime)
    // The buttons found by name.
    IDLE_BIND_ENUM(Buttons, AdsMenu, SoulPass)
    static constexpr const char* kPetBattleLock = "PetBattle/IMG_Lock";
    static constexpr const char* kPetBattleText = "PetBattle/T_Battle";
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::GameObject, GameObjects>, UIBases::Binds<engine::ui::Text, Texts>,
                             UIBases::Binds<engine::ui::Button, Buttons>>;

    static engine::ScreenDecl Declaration();

    bool Init() override;
    virtual void OnLanguageChanged() {}

    void OpenSoulPass();
    void OpenSeasonPass();
    void SetSoulPassBadge();
    void SetSeasonPassBadge();
    void GetOneStoreGift();
    void AdjustEventPackages();

private:
    void BindControls();
    void Subscribe();
    void RestartSoulPassWait();
    void RestartSeasonPassWait();
    engine::Routine SoulPassWait();
    engine::Routine SeasonPassWait();
    engine::Routine OncePackageCountDown();
    void SetText(Texts member, const std::string& text);
    engine::GameObject* Object(GameObjects member) const { return Get<engine::GameObject>(member); }

    engine::RoutineHandle soulPassRoutine_;
    engine::RoutineHandle seasonPassRoutine_;
    engine::RoutineHandle oncePackageRoutine_;
    std::vector<engine::Subscription> subscriptions_;
};

}  // namespace UIs
