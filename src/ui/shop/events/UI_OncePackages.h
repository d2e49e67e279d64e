#pragma once

#include <array>
#include <cstdint>

#include "core/IBackgroundChecker.h"
#include "core/UI_Popup.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Scheduler.h"
#include "engine/template/ScreenCatalog.h"

namespace engine {
struct Sprite;
}
namespace Managers::Base {
class BackgroundManager;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace UIs {

// The four stage-unlock packages in tabs: a tab for each whose 24-hour offer still runs, the
// open one's rewards, price, limit and countdown.
class UI_OncePackages : public UIBases::UI_Popup, public Utils::IBackgroundChecker {
public:
    static constexpr int kPackages = 4;
    static constexpr std::array<std::int32_t, kPackages> kShopIds{1014, 1031, 1032, 1033};
    static constexpr const char* kTabSprite = "UI_Package_TAB_Btn";
    static constexpr const char* kTabSelectedSprite = "UI_Package_TAB_Btn_Selected";
    static constexpr const char* kDimmed = "IMG_Dimmed";
    static constexpr const char* kBuy = "B_Buy";
    static constexpr const char* kRewards = "G_PackageRewards";
    static constexpr const char* kLimit = "T_Limit";

    IDLE_BIND_ENUM(Objects, IMG_OncePackage1, IMG_OncePackage2, IMG_OncePackage3, IMG_OncePackage4, B_OncePackage1,
                   B_OncePackage2, B_OncePackage3, B_OncePackage4)
    IDLE_BIND_ENUM(Images, B_OncePackage1, B_OncePackage2, B_OncePackage3, B_OncePackage4)
    IDLE_BIND_ENUM(Texts, T_Cost, T_ResetTime1, T_ResetTime2, T_ResetTime3, T_ResetTime4)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::GameObject, Objects>, UIBases::Binds<engine::ui::Image, Images>,
                             UIBases::Binds<engine::ui::Text, Texts>>;

    static engine::ScreenDecl Declaration();

    bool Init() override;
    bool NeedRaycast() override { return true; }
    void WhenPopupClosed() override {}
    void OnEnable() override;
    void OnDisable() override;
    void WhenBackFromBackground(platform::TimeSpan time, platform::DateTime now) override;

    // Shows the tabs of the running offers and opens the first one other than skip (-1: none
    // skipped); closes the popup when none is left.
    void AdjustPackage(int skip);
    void OpenTab(int idx);
    void SetLimitCount();

    int curOpened() const { return curOpened_; }

private:
    engine::Routine CountDown(platform::DateTime end);
    void RestartCountDown();
    engine::GameObject* Panel(int n) const;

    const engine::Sprite* tabSprites_[2]{};
    int curOpened_ = 0;
    engine::RoutineHandle resetTimeRoutine_;
    // Held by its handle, so a popup outliving the hub makes no new hub when it goes.
    engine::Handle<Managers::Base::BackgroundManager> background_;
};

}  // namespace UIs
