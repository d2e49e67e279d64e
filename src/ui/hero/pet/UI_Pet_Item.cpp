/*
 * Draws one pet's row and keeps it current through two watches. Set finds the pet's user row,
 * draws the fixed parts, binds the touch and creates both watches: one follows the user row's
 * model and runs WhenPetChanged, the other follows the equip slots and runs WhenSlotsChanged. Both
 * handlers read pet_ untested, so they may run only after Set has found it. Disabling the row
 * disposes the watches and enabling it reconnects them, while the language subscription is left as
 * it is.
 */
#include "ui/hero/pet/UI_Pet_Item.h"

#include <utility>

#include "core/Extension.h"
#include "core/Functions.h"
#include "core/Manager.h"
#include "core/RepeatingScale.h"
#include "core/ScreenDeclaration.h"
#include "core/UIManager.h"
#include "core/Util.h"
#include "data/DbPet.h"
#include "engine/GameObject.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/EquipController.h"
#include "ui/hero/inventory/EquipmentView.h"
#include "ui/hero/pet/PetParts.h"
#include "ui/hero/pet/UI_Pet.h"
#include "ui/hud/widgets/UI_Star.h"
#include "userdata/DbUserEquip.h"
#include "userdata/DbUserPet.h"

namespace UIs {

engine::ScreenDecl UI_Pet_Item::Declaration() {
    engine::ScreenDecl decl = UIBases::DeclareScreen<UI_Pet_Item>(Managers::Base::UIManager::kSubItemFolder);
    // The template carries the equipment cell's name, not this class's, so its path is spelled
    // out.
    decl.templatePath = std::string(Managers::Base::ResourceManager::kPrefabFolder) +
                        Managers::Base::UIManager::kSubItemFolder + kTemplateName;
    decl.children = {engine::Child<engine::ui::Text>(kGradeText), engine::Child<engine::ui::Image>(kIcon),
                     engine::Child<engine::ui::Image>(kGradeImage), engine::Child<engine::GameObject>(kStarName)};
    return decl;
}

bool UI_Pet_Item::Init() {
    if (!UI_Base::Init()) return false;
    BindAll(Bindings{});
    Utils::Extension::GetOrAddComponent<Features::RepeatingScale>(*Get<engine::GameObject>(GameObjects::IMG_Badge));
    // Without a star object starUI_ stays empty and WhenPetChanged skips the stars.
    if (engine::GameObject* star = Util::FindChild(&gameObject(), kStarName, true)) {
        starUI_ = star->GetOrAddComponent<UI_Star>();
    }
    return true;
}

void UI_Pet_Item::OnEnable() {
    UI_Base::OnEnable();
    // Both managers are null until Set has found a user row, so they are tested here and in
    // OnDisable.
    if (equipmentEventsManager_) equipmentEventsManager_->Reconnect(true);
    if (equipEventHandler_) equipEventHandler_->Reconnect(true);
}

void UI_Pet_Item::OnDisable() {
    if (equipmentEventsManager_) equipmentEventsManager_->Dispose();
    if (equipEventHandler_) equipEventHandler_->Dispose();
    UI_Base::OnDisable();
}

template <class T>
T* UI_Pet_Item::DirectChild(const char* name) const {
    // FindChild takes a non-const object, hence the cast in this const method; false limits the
    // search to direct children.
    return Util::FindChild<T>(&const_cast<engine::GameObject&>(gameObject()), name, false);
}

void UI_Pet_Item::Set(const Data::DbPet& pet) {
    Init();
    pet_ = Data::DbUserPet::Get(pet.Id);
    // A pet without a user row stops here, so the touch handler and both watches can count on
    // pet_.
    if (!pet_) return;
    OnLanguageChanged({});
    EquipmentView::ShowIcon(DirectChild<engine::ui::Image>(kIcon), pet);
    EquipmentView::ShowGradeFrame(DirectChild<engine::ui::Image>(kGradeImage), pet.Grade);
    Utils::Extension::BindEvent(&gameObject(), Functions::TrueCondition, [this](engine::ui::PointerEventData&) {
        if (auto* detail = Managers::Manager::UI()->ShowPopupUI<UI_Pet>()) detail->Set(*pet_);
    });
    Utils::EventsManager::Config row;
    row.handler = [this] { WhenPetChanged(); };
    row.updatedEntity = {&pet_->GetModel()};
    equipmentEventsManager_ = std::make_unique<Utils::EventsManager>(this, std::move(row));
    std::vector<Utils::WatchedField> slots;
    // The slots are listed once, here, and the watch gets plain pointers to objects that the
    // controller's data holds.
    for (const auto& slot : Controller::EquipController::Data().Pets.Value()) slots.emplace_back(slot.get());
    equipEventHandler_ = PetParts::Watch(
        this, [this] { WhenSlotsChanged(); }, std::move(slots));
    // These two calls draw the current state at once instead of waiting for a first change.
    WhenPetChanged();
    WhenSlotsChanged();
    if (engine::Localization::HasCurrent()) {
        languageWatch_ = engine::Localization::Current().SubscribeLocaleChanged(
            [this](const std::string& locale) { OnLanguageChanged(locale); });
    }
}

void UI_Pet_Item::OnLanguageChanged(const std::string&) {
    if (!pet_) return;
    EquipmentView::SetText(DirectChild<engine::ui::Text>(kGradeText), EquipmentView::GradeName(pet_->Meta->Grade));
}

void UI_Pet_Item::WhenPetChanged() {
    EquipmentView::SetText(Get<engine::ui::Text>(Texts::T_Level), EquipmentView::GrowthLevel(pet_->Growth.Value()));
    EquipmentView::SetText(Get<engine::ui::Text>(Texts::T_Count), EquipmentView::Amount(pet_->Count.Value()));
    Get<engine::GameObject>(GameObjects::IMG_DontHave)->SetActive(!pet_->Have.Value());
    Get<engine::GameObject>(GameObjects::IMG_Badge)->SetActive(false);
    Get<engine::GameObject>(GameObjects::IMG_Selected)->SetActive(false);
    if (UI_Star* star = starUI_.Get()) star->Set(pet_->Awakening.Value());
}

void UI_Pet_Item::WhenSlotsChanged() {
    // A pet that is not owned never shows the mark, and IsEquipped is not even asked then.
    Get<engine::GameObject>(GameObjects::IMG_Equip)
        ->SetActive(pet_->Have.Value() && Controller::EquipController::I().IsEquipped(*pet_));
}

}  // namespace UIs
