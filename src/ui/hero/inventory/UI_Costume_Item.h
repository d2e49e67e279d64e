#pragma once

#include <memory>

#include "core/EventsManager.h"
#include "core/IDayDiffChecker.h"
#include "core/UI_Base.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/template/ScreenCatalog.h"
#include "platform/time/DateTime.h"

namespace Data {
class DbCostume;
}
namespace Managers::Base {
class DayDiffManager;
}

namespace UIs {

class UI_CostumeSelected;

// A costume cell of the inventory's costume grid: its icon and grade, whether it is owned, worn
// and selected. A costume whose start date is still to come stays hidden until the first day
// change on or after it.
class UI_Costume_Item : public UIBases::UI_Base, public Utils::IDayDiffChecker {
public:
    // Children read by path.
    static constexpr const char* kGradeText = "T_Grade";
    static constexpr const char* kCostumeImage = "IMG_Costume";
    static constexpr const char* kGradeImage = "IMG_Grade";

    IDLE_BIND_ENUM(GameObjects, IMG_Equip, IMG_DontHave, IMG_Selected)
    using Bindings = UIBases::BindingList<UIBases::Binds<engine::GameObject, GameObjects>>;

    static engine::ScreenDecl Declaration();

    // A cell destroyed while hidden never wakes, so it also leaves the day changes here.
    ~UI_Costume_Item() override;

    bool Init() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    virtual void OnLanguageChanged();
    void HandleDayDiff(platform::DateTime now, int dayDiff) override;

    void SetInfo(platform::DateTime now, const Data::DbCostume& costume, UI_CostumeSelected& selected);
    void CheckValidate(platform::DateTime now);
    void OnInfoButtonClicked();

    void WhenEquipmentChanged();
    void WhenEquipChanged();
    void WhenSelectionChanged();

private:
    void Watch();
    void LeaveDayChanges();

    std::unique_ptr<Utils::EventsManager> equipmentEventsManager_;
    std::unique_ptr<Utils::EventsManager> equipEventHandler_;
    std::unique_ptr<Utils::EventsManager> selectedEventHandler_;
    const Data::DbCostume* costume_ = nullptr;
    engine::Handle<UI_CostumeSelected> selectedUI_;
    engine::Subscription languageWatch_;
    // The day-change manager while the cell waits for its start date.
    engine::Handle<Managers::Base::DayDiffManager> dayChanges_;
};

}  // namespace UIs
