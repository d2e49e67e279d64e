/*
 * Draws one cell of the necklace grid and keeps it current. SetInfo finds the player's entity for
 * a table row, paints the parts that stay fixed, and sets up two event managers: one watches the
 * entity and refreshes level, copies and stars, the other watches the equip slots and refreshes
 * the equipped mark. Both handlers use the entity without a null check, so they are wired only
 * after the lookup has succeeded. Disabling the cell disconnects the managers and enabling it
 * connects them again.
 */
#include "ui/hero/inventory/UI_Necklace_Item.h"

#include <string>
#include <utility>
#include <vector>

#include "core/Extension.h"
#include "core/Manager.h"
#include "core/ScreenDeclaration.h"
#include "core/UIManager.h"
#include "data/DbNecklace.h"
#include "engine/GameObject.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/CurrencyController.h"
#include "rules/EquipController.h"
#include "ui/hero/inventory/NecklaceDisplay.h"
#include "ui/hero/inventory/UI_NecklaceGrowth.h"
#include "ui/hud/widgets/UI_Badge.h"
#include "ui/hud/widgets/UI_Star.h"
#include "userdata/DbUserEquip.h"
#include "userdata/DbUserNecklace.h"

namespace UIs {
namespace {

// Gives null when either the child or the component on it is missing.
template <class T>
T* ChildOf(engine::GameObject& go, const char* path) {
    engine::GameObject* child = go.FindChild(path);
    return child ? child->GetComponent<T>() : nullptr;
}

// The seven equip slots, one a grade.
std::vector<Utils::WatchedField> NecklaceSlotFields() {
    std::vector<Utils::WatchedField> slots;
    // Collects the slots present at the time of the call; SetInfo builds the list anew each time
    // it runs.
    for (const auto& slot : Controller::EquipController::Data().Necklaces.Value()) slots.emplace_back(slot.get());
    return slots;
}

}  // namespace

engine::ScreenDecl UI_Necklace_Item::Declaration() {
    using engine::Child;
    engine::ScreenDecl decl = UIBases::DeclareScreen<UI_Necklace_Item>(Managers::Base::UIManager::kSubItemFolder, true);
    decl.children = {Child<engine::ui::Text>(kGrade), Child<engine::ui::Image>(kNecklace),
                     Child<engine::ui::Image>(kGradeFrame), Child<engine::ui::Image>(kBadge),
                     Child<engine::GameObject>(kStars)};
    return decl;
}

bool UI_Necklace_Item::Init() {
    if (!UI_Base::Init()) return false;
    BindAll(Bindings{});
    // If the stars object is missing, the handle stays empty and Stars receives null.
    if (engine::GameObject* stars = gameObject().FindChild(kStars)) {
        starUI_ = engine::Handle<UI_Star>(Utils::Extension::GetOrAddComponent<UI_Star>(*stars));
    }
    // Bound once, but necklace_ is read at the time of the tap, so a cell reused for another
    // necklace opens the popup for the new one. The condition rules out null before the action
    // dereferences the pointer.
    Utils::Extension::BindEvent(
        &gameObject(), [this] { return necklace_ && necklace_->Have.Value(); },
        [this](auto&) {
            if (auto* popup = Managers::Manager::UI()->ShowPopupUI<UI_NecklaceGrowth>()) popup->Set(*necklace_);
        });
    return true;
}

void UI_Necklace_Item::SetInfo(const Data::DbNecklace& row) {
    Init();
    necklace_ = Data::DbUserNecklace::Get(row.Id);
    if (!necklace_) return;
    // Also serves as the first paint of the grade text.
    OnLanguageChanged();
    NecklaceDisplay::Icon(ChildOf<engine::ui::Image>(gameObject(), kNecklace), *necklace_);
    NecklaceDisplay::GradeFrame(ChildOf<engine::ui::Image>(gameObject(), kGradeFrame), *necklace_);
    if (engine::GameObject* badge = gameObject().FindChild(kBadge)) {
        auto& stones = Controller::CurrencyController::I().GetStoneModel(Data::CurrencyType::AwakeningStone);
        // The local copy ties the badge's test to this necklace and not to the cell, whose
        // necklace_ may change in a later SetInfo.
        Data::DbUserNecklace* necklace = necklace_;
        Utils::Extension::GetOrAddComponent<UI_Badge>(*badge)->Set({&necklace_->Count, &stones},
                                                                   [necklace] { return necklace->CanUpgrade(); });
    }
    Utils::EventsManager::Config owned;
    owned.handler = [this] { WhenNecklaceChanged(); };
    owned.updatedEntity = {necklace_};
    // Replacing the pointer destroys the manager left by an earlier SetInfo, so the cell does not
    // keep two sets of watches.
    necklaceEventsManager_ = std::make_unique<Utils::EventsManager>(this, std::move(owned));
    Utils::EventsManager::Config equip;
    equip.handler = [this] { WhenEquipChanged(); };
    equip.updatedField = NecklaceSlotFields();
    equipEventHandler_ = std::make_unique<Utils::EventsManager>(this, std::move(equip));
    // Paints the current state directly, without waiting for a first change to arrive.
    WhenNecklaceChanged();
    WhenEquipChanged();
    if (engine::Localization::HasCurrent()) {
        // OnDisable leaves this subscription in place, so a locale change still updates the grade
        // text of a disabled cell.
        languageWatch_ =
            engine::Localization::Current().SubscribeLocaleChanged([this](const std::string&) { OnLanguageChanged(); });
    }
}

void UI_Necklace_Item::OnEnable() {
    UI_Base::OnEnable();
    // The managers do not exist until SetInfo has found an entity, and the cell can be enabled
    // before that.
    if (necklaceEventsManager_) necklaceEventsManager_->Reconnect(true);
    if (equipEventHandler_) equipEventHandler_->Reconnect(true);
}

void UI_Necklace_Item::OnDisable() {
    // Disconnects but keeps the objects, because OnEnable reconnects these same managers with
    // their stored settings.
    if (necklaceEventsManager_) necklaceEventsManager_->Dispose();
    if (equipEventHandler_) equipEventHandler_->Dispose();
    UI_Base::OnDisable();
}

void UI_Necklace_Item::OnLanguageChanged() {
    if (necklace_) NecklaceDisplay::GradeText(ChildOf<engine::ui::Text>(gameObject(), kGrade), *necklace_);
}

void UI_Necklace_Item::WhenNecklaceChanged() {
    Get<engine::ui::Text>(Texts::T_Level)->text = NecklaceDisplay::LevelText(*necklace_);
    Get<engine::ui::Text>(Texts::T_Count)->text = NecklaceDisplay::CountText(*necklace_);
    Get<engine::GameObject>(GameObjects::IMG_DontHave)->SetActive(!necklace_->Have.Value());
    NecklaceDisplay::Stars(starUI_.Get(), *necklace_);
}

void UI_Necklace_Item::WhenEquipChanged() {
    // Ownership is tested first, so a necklace the player does not have is not marked as worn,
    // whatever the slots say.
    const bool worn = necklace_->Have.Value() && Controller::EquipController::I().IsEquipped(*necklace_);
    Get<engine::GameObject>(GameObjects::IMG_Equip)->SetActive(worn);
}

}  // namespace UIs
