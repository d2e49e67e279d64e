#pragma once

#include <string>

#include "core/UI_Base.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace Data {
class DbPet;
class DbUserPet;
}  // namespace Data
namespace engine::ui {
class Text;
}

namespace UIs {

class UI_Star;

// A pet in one of the pet popup's lists, made from the equipment cells' template: icon, grade,
// level, copies, awakening stars and whether it is owned.
class UI_PetRow : public UIBases::UI_Base {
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

    bool Init() override;
    virtual void OnLanguageChanged(const std::string& locale);

    const Data::DbUserPet* Pet() const { return pet_; }

protected:
    // Takes the pet's user row and shows what never changes for it; false when it has none.
    bool ShowPet(const Data::DbPet& pet);
    // Level, copies, ownership and stars of the user row; no badge and no selection mark.
    void ShowCounts();
    void ShowObject(GameObjects member, bool shown);

    Data::DbUserPet* pet_ = nullptr;

private:
    engine::Handle<UI_Star> starUI_;
    engine::Subscription languageWatch_;
};

}  // namespace UIs
