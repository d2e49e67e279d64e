#pragma once

#include <memory>
#include <vector>

#include "core/EventsManager.h"
#include "core/UI_Popup.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Scheduler.h"
#include "engine/template/ScreenCatalog.h"
#include "platform/time/DateTime.h"
#include "platform/time/TimeSpan.h"

namespace engine::ui {
class Text;
}

namespace UIs {

class UI_Attend7Days_Item;
class UI_PackageEquip_Item;

// The seven-day attendance event: its seven rewards, the days claimed, the time left and the
// costume's information panel. The popup's own animation claims the next day when it is due.
class UI_Attend7Days : public UIBases::UI_Popup {
public:
    static constexpr const char* kRowParent = "IMG_Panel/G_Attend";
    static constexpr const char* kClose = "IMG_Panel/B_Close";
    static constexpr const char* kClaimAnimation = "IMG_Panel/ANIM_Attend";
    static constexpr const char* kCostumeCell = "IMG_Panel/UI_ItemInfo/UI_PackageEquip_Item_Info";
    static constexpr int kRewardToastText = 210283;

    IDLE_BIND_ENUM(Texts, T_RemoveTime, T_ItemInfo)
    IDLE_BIND_ENUM(Objects, UI_ItemInfo)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::ui::Text, Texts>, UIBases::Binds<engine::GameObject, Objects>>;

    static engine::ScreenDecl Declaration();
    // When the time-left text next changes: the next server midnight while a whole day is left,
    // else the next full hour.
    static platform::TimeSpan UntilNextChange(platform::DateTime now, platform::TimeSpan left);

    bool Init() override;
    bool NeedRaycast() override { return true; }
    void WhenPopupClosed() override;
    void OnEnable() override;
    virtual void OnLanguageChanged() { SetInfoText(); }

    void CheckAttend();
    void SetInfoText();
    void SetTime();
    void OnOffInfoPopup(bool isOn);
    void WhenEventChanged();

    const std::vector<UI_Attend7Days_Item*>& Items() const { return items_; }

private:
    engine::Routine RefreshTime(platform::TimeSpan wait);

    std::vector<UI_Attend7Days_Item*> items_;
    UI_PackageEquip_Item* costume_ = nullptr;
    engine::RoutineHandle timeRoutine_;
    std::unique_ptr<Utils::EventsManager> eventIdChanged_;
    engine::Subscription languageWatch_;
    int costumeIdx_ = -1;
    // How many popups were open, this one the top, when it was first shown.
    bool closing_ = false;
};

}  // namespace UIs
