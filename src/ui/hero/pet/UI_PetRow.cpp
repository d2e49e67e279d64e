/*
 * Draws a pet's user row into a list row, as a base for other rows. ShowPet looks up the user row
 * and draws the icon, grade frame and grade text; ShowCounts draws the values that can change and
 * reads pet_ untested, so it may run only after ShowPet has returned true. A language change
 * redraws the grade text alone.
 */
#include "ui/hero/pet/UI_PetRow.h"

#include "core/Extension.h"
#include "core/RepeatingScale.h"
#include "core/Util.h"
#include "data/DbPet.h"
#include "engine/GameObject.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/hero/inventory/EquipmentView.h"
#include "ui/hud/widgets/UI_Star.h"
#include "userdata/DbUserPet.h"

namespace UIs {
namespace {

// The component of the direct child so named; none when the child or its component is missing.
template <class T>
T* DirectChild(engine::GameObject& row, const char* name) {
    // Passing false keeps the search to direct children, unlike the star search in Init, which
    // passes true.
    return Util::FindChild<T>(&row, name, false);
}

}  // namespace

bool UI_PetRow::Init() {
    if (!UI_Base::Init()) return false;
    BindAll(Bindings{});
    Utils::Extension::GetOrAddComponent<Features::RepeatingScale>(*Get<engine::GameObject>(GameObjects::IMG_Badge));
    if (engine::GameObject* star = Util::FindChild(&gameObject(), kStarName, true)) {
        starUI_ = star->GetOrAddComponent<UI_Star>();
    }
    return true;
}

bool UI_PetRow::ShowPet(const Data::DbPet& pet) {
    Init();
    pet_ = Data::DbUserPet::Get(pet.Id);
    if (!pet_) return false;
    // The handler ignores its locale argument, so this direct call writes the first grade text.
    OnLanguageChanged({});
    EquipmentView::ShowIcon(DirectChild<engine::ui::Image>(gameObject(), kIcon), pet);
    EquipmentView::ShowGradeFrame(DirectChild<engine::ui::Image>(gameObject(), kGradeImage), pet.Grade);
    if (engine::Localization::HasCurrent()) {
        languageWatch_ = engine::Localization::Current().SubscribeLocaleChanged(
            [this](const std::string& locale) { OnLanguageChanged(locale); });
    }
    return true;
}

void UI_PetRow::OnLanguageChanged(const std::string&) {
    // pet_ is null before ShowPet and again after a failed lookup, when an earlier subscription
    // may still call in.
    if (!pet_) return;
    EquipmentView::SetText(DirectChild<engine::ui::Text>(gameObject(), kGradeText),
                           EquipmentView::GradeName(pet_->Meta->Grade));
}

void UI_PetRow::ShowCounts() {
    EquipmentView::SetText(Get<engine::ui::Text>(Texts::T_Level), EquipmentView::GrowthLevel(pet_->Growth.Value()));
    EquipmentView::SetText(Get<engine::ui::Text>(Texts::T_Count), EquipmentView::Amount(pet_->Count.Value()));
    ShowObject(GameObjects::IMG_DontHave, !pet_->Have.Value());
    // Both marks are cleared on every call, so a caller that wants one must show it after
    // ShowCounts.
    ShowObject(GameObjects::IMG_Badge, false);
    ShowObject(GameObjects::IMG_Selected, false);
    if (UI_Star* star = starUI_.Get()) star->Set(pet_->Awakening.Value());
}

void UI_PetRow::ShowObject(GameObjects member, bool shown) {
    EquipmentView::SetActive(Get<engine::GameObject>(member), shown);
}

}  // namespace UIs
