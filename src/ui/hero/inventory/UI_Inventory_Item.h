#pragma once

#include <memory>
#include <string>

#include "core/EventsManager.h"
#include "core/UI_Base.h"
#include "data/Enums.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/template/ScreenCatalog.h"

namespace Data {
class IDbEquipment;
class IDbUserEquipment;
}  // namespace Data
namespace engine::ui {
class Text;
}

namespace UIs {

class IUI_InventorySelected;
class UI_Star;

// One cell of an item grid (weapons, accessories, skills): picture, grade, level, copies,
// awakening stars, and the marks for not owned, equipped, selected and the red dot. A tap
// selects the item in the panel beside the grid.
class UI_Inventory_Item : public UIBases::UI_Base {
public:
    IDLE_BIND_ENUM(Texts, T_Level, T_Count)
    IDLE_BIND_ENUM(GameObjects, IMG_Badge, IMG_Equip, IMG_DontHave, IMG_Selected)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::ui::Text, Texts>, UIBases::Binds<engine::GameObject, GameObjects>>;

    // Children read by name.
    static constexpr const char* kGrade = "T_Grade";
    static constexpr const char* kEquipment = "IMG_Equipment";
    static constexpr const char* kGradeFrame = "IMG_Grade";
    static constexpr const char* kStar = "G_AwakeningStar";

    static engine::ScreenDecl Declaration();

    bool Init() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnLanguageChanged(const std::string& locale);

    // Fills and wires the cell; the grid calls it once, right after making it.
    void SetInfo(const Data::IDbEquipment& meta, IUI_InventorySelected& selected);
    void OnInfoButtonClicked();

    void WhenEquipmentChanged();
    void WhenEquipChanged();
    void WhenSelectionChanged();

    const Data::IDbEquipment* Meta() const { return meta_; }

private:
    IUI_InventorySelected* Selected() const;
    bool IsSelected() const;
    Utils::EventsManager::Config EquipWatch();

    std::unique_ptr<Utils::EventsManager> equipmentEventsManager_;
    std::unique_ptr<Utils::EventsManager> equipEventHandler_;
    std::unique_ptr<Utils::EventsManager> selectedEventHandler_;
    Data::EquipmentType equipmentType_ = Data::EquipmentType::Weapon;
    const Data::IDbEquipment* meta_ = nullptr;
    Data::IDbUserEquipment* equipment_ = nullptr;
    IUI_InventorySelected* selectedUI_ = nullptr;
    // The panel's component, so a cell outliving it never calls it.
    engine::Handle<engine::Component> selectedOwner_;
    UI_Star* starUI_ = nullptr;
    engine::Subscription languageWatch_;
};

}  // namespace UIs
