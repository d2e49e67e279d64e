/*
 * Declares a panel that draws one pet as a synthesis result and leaves opening, closing and draw
 * order to its base class.
 */
#pragma once

#include "engine/template/ScreenCatalog.h"
#include "ui/hero/pet/UI_PetPanel.h"

namespace Data {
class DbPet;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace UIs {

// The pet a synthesis made, over the pet popup until touched away.
class UI_PetSyntheticResult : public UI_PetPanel {
public:
    // Added to the popup's order by the base class: a popup at 5 puts this panel at 7.
    static constexpr int kOrderAbove = 2;
    static constexpr const char* kObjectPath = "Panel/UI_SyntheticResult";

    IDLE_BIND_ENUM(Texts, T_Grade)
    IDLE_BIND_ENUM(GameObjects, ActivePet, IMG_SyntheticResultCover, B_Enter)
    IDLE_BIND_ENUM(Images, IMG_Grade, IMG_Pet)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::ui::Text, Texts>, UIBases::Binds<engine::GameObject, GameObjects>,
                             UIBases::Binds<engine::ui::Image, Images>>;

    static engine::ScreenDecl Declaration();

    UI_PetSyntheticResult() : UI_PetPanel(kOrderAbove) {}

    // The pet is read during the call and no member keeps it.
    void Set(const Data::DbPet& pet);

protected:
    void SetUp() override;
};

}  // namespace UIs
