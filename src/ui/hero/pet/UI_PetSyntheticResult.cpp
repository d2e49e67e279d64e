/*
 * Shows the pet a synthesis gave: Set opens the panel and fills in the icon, frame and grade name,
 * and a touch on B_Enter closes it through the base class.
 */
#include "ui/hero/pet/UI_PetSyntheticResult.h"

#include "data/DbPet.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/hero/inventory/EquipmentView.h"
#include "ui/hero/pet/PetParts.h"

namespace UIs {

engine::ScreenDecl UI_PetSyntheticResult::Declaration() {
    return PetParts::DeclarePanel<UI_PetSyntheticResult>(kObjectPath);
}

void UI_PetSyntheticResult::SetUp() {
    BindAll(Bindings{});
    PetParts::BindClick(Get<engine::GameObject>(GameObjects::B_Enter), [this] { OnClose(); });
    EquipmentView::SetActive(Get<engine::GameObject>(GameObjects::IMG_SyntheticResultCover), false);
}

void UI_PetSyntheticResult::Set(const Data::DbPet& pet) {
    // Must come first: it runs Init and, on first use, SetUp, which binds the controls read below
    // and hides the cover that the next line shows.
    Open();
    EquipmentView::SetActive(Get<engine::GameObject>(GameObjects::IMG_SyntheticResultCover), true);
    EquipmentView::ShowIcon(Get<engine::ui::Image>(Images::IMG_Pet), pet);
    EquipmentView::ShowGradeFrame(Get<engine::ui::Image>(Images::IMG_Grade), pet.Grade);
    EquipmentView::SetText(Get<engine::ui::Text>(Texts::T_Grade), EquipmentView::GradeName(pet.Grade));
}

}  // namespace UIs
