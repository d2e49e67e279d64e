#pragma once

#include <memory>
#include <string>

#include "core/EventsManager.h"
#include "core/UI_Base.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/template/ScreenCatalog.h"

namespace Data {
class DbPet;
class DbUserPet;
}  // namespace Data
namespace engine::ui {
class Text;
}

namespace UIs {

class UI_Star;

// A pet of the pet popup's list, owned or not: icon, grade, level, copies, awakening stars and
// whether it sits in a slot. A touch opens its detail. Made from the equipment cells' template.
class UI_Pet_Item : public UIBases::UI_Base {
public:
    static constexpr const char* kTemplateName = "UI_Inventory_Item";
    static constexpr const char* kGradeText = "T_Grade";
    static constexpr const char* kIcon = "IMG_Equipment";
    static constexpr const char* kGradeImage = "IMG_Grade";
    static constexpr const char* kStarName = "G_AwakeningStar";

    IDLE_BIND_ENUM(Texts, T_Level, T_Count)
    IDLE_BIND_ENUM(GameObjects, IMG_Badge, IMG_Equip, IMG_DontHave, IMG_Selected)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::ui::Text, Texts>, UIBases::Binds<engine::GameObject, GameObjects>>;

    static engine::ScreenDecl Declaration();

    bool Init() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnLanguageChanged(const std::string& locale);

    void Set(const Data::DbPet& pet);
    const Data::DbUserPet* Pet() const { return pet_; }

private:
    // The component of the direct child so named; none when the child or its component is missing.
    template <class T>
    T* DirectChild(const char* name) const;
    void WhenPetChanged();
    void WhenSlotsChanged();

    std::unique_ptr<Utils::EventsManager> equipmentEventsManager_;
    std::unique_ptr<Utils::EventsManager> equipEventHandler_;
    Data::DbUserPet* pet_ = nullptr;
    engine::Handle<UI_Star> starUI_;
    engine::Subscription languageWatch_;
};

}  // namespace UIs
