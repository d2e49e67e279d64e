/*
 * Fills one costume cell and keeps its marks in step with the player's data. SetInfo comes first:
 * it stores the costume and the panel that the other methods read, and until then the mark
 * handlers return early. Watch then makes three event managers, for owned, worn and selected,
 * which are disposed on disable and reconnected on enable. A cell whose costume has not started
 * switches itself off and joins the day-change manager, and HandleDayDiff later repeats the same
 * date test.
 */
#include "ui/hero/inventory/UI_Costume_Item.h"

#include <utility>

#include "core/DayDiffManager.h"
#include "core/EnumNames.h"
#include "core/Extension.h"
#include "core/LocalString.h"
#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "core/ScreenDeclaration.h"
#include "core/UIManager.h"
#include "data/DbCostume.h"
#include "data/DbGrade.h"
#include "engine/GameObject.h"
#include "engine/localization/Localization.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/CurrencyController.h"
#include "rules/EquipController.h"
#include "ui/hero/inventory/UI_CostumeSelected.h"
#include "userdata/DbUserCurrency.h"
#include "userdata/DbUserEquip.h"

namespace UIs {
namespace {

// Gives null when the path finds no child, so a caller can skip a part the cell does not have.
template <class T>
T* ChildAt(engine::GameObject& row, const char* path) {
    engine::GameObject* child = row.FindChild(path);
    return child ? child->GetComponent<T>() : nullptr;
}

}  // namespace

// These three children are looked up by path in SetInfo and OnLanguageChanged, not through
// Bindings, so they are declared here with the same constants.
engine::ScreenDecl UI_Costume_Item::Declaration() {
    engine::ScreenDecl decl = UIBases::DeclareScreen<UI_Costume_Item>(Managers::Base::UIManager::kSubItemFolder);
    decl.children = {engine::Child<engine::ui::Text>(kGradeText), engine::Child<engine::ui::Image>(kCostumeImage),
                     engine::Child<engine::ui::Image>(kGradeImage)};
    return decl;
}

UI_Costume_Item::~UI_Costume_Item() { LeaveDayChanges(); }

bool UI_Costume_Item::Init() {
    // When the base returns false the marks are not bound on this call.
    if (!UI_Base::Init()) return false;
    BindAll(Bindings{});
    return true;
}

void UI_Costume_Item::SetInfo(platform::DateTime now, const Data::DbCostume& costume, UI_CostumeSelected& selected) {
    // Cells are made under a hidden tab; they bind their marks the first time they show.
    if (gameObject().activeInHierarchy()) Init();
    // Only the address is kept, so the costume row must outlive the cell.
    costume_ = &costume;
    selectedUI_ = engine::Handle<UI_CostumeSelected>(&selected);
    OnLanguageChanged();
    if (auto* icon = ChildAt<engine::ui::Image>(gameObject(), kCostumeImage)) icon->sprite = costume.GetResource();
    if (auto* grade = ChildAt<engine::ui::Image>(gameObject(), kGradeImage)) {
        grade->sprite = Managers::Manager::Resource()->Load<engine::Sprite>(Utils::EnumToString(costume.Grade));
    }
    // The condition lets a click through while the selected mark is off, so a cell already marked
    // does not set the panel again. A cell with no bound mark stays clickable.
    Utils::Extension::BindEvent(
        &gameObject(),
        [this] {
            engine::GameObject* mark = Get<engine::GameObject>(GameObjects::IMG_Selected);
            return !mark || !mark->activeSelf();
        },
        [this](auto&) { OnInfoButtonClicked(); });
    // Needs costume_ and selectedUI_ set above: the handlers read both, and the selection watch
    // takes its field from the panel.
    Watch();
    if (engine::Localization::HasCurrent()) {
        languageWatch_ =
            engine::Localization::Current().SubscribeLocaleChanged([this](const std::string&) { OnLanguageChanged(); });
    }
    // This may switch the whole object off, so the cell is filled and bound before it.
    CheckValidate(now);
}

// Each assignment destroys the manager left by an earlier SetInfo, so a refilled cell still holds
// one manager per mark.
void UI_Costume_Item::Watch() {
    const auto make = [this](std::function<void()> handler, auto fill) {
        Utils::EventsManager::Config watch;
        watch.handler = std::move(handler);
        fill(watch);
        auto manager = std::make_unique<Utils::EventsManager>(this, std::move(watch));
        manager->Reconnect(true);
        return manager;
    };
    Data::DbUserEquip& equip = Controller::EquipController::Data();
    equipmentEventsManager_ = make(
        [this] { WhenEquipmentChanged(); },
        [](Utils::EventsManager::Config& watch) { watch.updatedField = {&Data::DbUserCurrency::Wallet().Costumes}; });
    // Both slots are watched for every cell; WhenEquipChanged then asks about the costume's own
    // position.
    equipEventHandler_ = make([this] { WhenEquipChanged(); },
                              [&equip](Utils::EventsManager::Config& watch) {
                                  watch.updatedField = {&equip.BodyCostume, &equip.WeaponCostume};
                              });
    UI_CostumeSelected* panel = selectedUI_.Get();
    selectedEventHandler_ = make([this] { WhenSelectionChanged(); },
                                 [panel](Utils::EventsManager::Config& watch) {
                                     if (panel) watch.updatedUI = {&panel->NowSelected()};
                                 });
}

void UI_Costume_Item::OnEnable() {
    UI_Base::OnEnable();
    // The managers are null until the first SetInfo, which can come after the cell is first
    // enabled.
    for (auto* manager : {equipmentEventsManager_.get(), equipEventHandler_.get(), selectedEventHandler_.get()}) {
        if (manager) manager->Reconnect(true);
    }
}

void UI_Costume_Item::OnDisable() {
    // Dispose leaves the manager objects in place, so OnEnable can reconnect them.
    for (auto* manager : {equipmentEventsManager_.get(), equipEventHandler_.get(), selectedEventHandler_.get()}) {
        if (manager) manager->Dispose();
    }
    UI_Base::OnDisable();
}

void UI_Costume_Item::OnDestroy() {
    // A cell that goes with its screen must not hear a later day change.
    LeaveDayChanges();
    UI_Base::OnDestroy();
}

void UI_Costume_Item::OnLanguageChanged() {
    if (!costume_) return;
    if (auto* grade = ChildAt<engine::ui::Text>(gameObject(), kGradeText)) {
        // A grade without a row blanks the text instead of leaving the old name.
        const Data::DbGrade* row = Data::DbGrade::Get(costume_->Grade);
        grade->text = row ? Utils::LocalString::Get(row->NameId) : std::string();
    }
}

void UI_Costume_Item::WhenEquipmentChanged() {
    if (!costume_) return;
    if (engine::GameObject* dontHave = Get<engine::GameObject>(GameObjects::IMG_DontHave)) {
        // The mark has the opposite sense to the test: it is on while the costume is not owned.
        dontHave->SetActive(!Controller::CurrencyController::I().HaveCostume(costume_->Id));
    }
}

void UI_Costume_Item::WhenEquipChanged() {
    if (!costume_) return;
    if (engine::GameObject* equip = Get<engine::GameObject>(GameObjects::IMG_Equip)) {
        equip->SetActive(Controller::EquipController::I().IsEquipped(costume_->Position, costume_->Id));
    }
}

void UI_Costume_Item::WhenSelectionChanged() {
    if (!costume_) return;
    UI_CostumeSelected* panel = selectedUI_.Get();
    if (engine::GameObject* mark = Get<engine::GameObject>(GameObjects::IMG_Selected)) {
        // With the panel gone the mark goes off. With the panel on id 7, the cell of costume 7 is
        // marked and a cell of costume 8 is not.
        mark->SetActive(panel && panel->NowSelected().Value() == costume_->Id);
    }
}

void UI_Costume_Item::OnInfoButtonClicked() {
    // The mark is not touched here; it follows the panel's NowSelected through the selection
    // watch.
    if (UI_CostumeSelected* panel = selectedUI_.Get(); panel && costume_) panel->Set(costume_->Id);
}

void UI_Costume_Item::CheckValidate(platform::DateTime now) {
    // A moment equal to the start counts as started. costume_ is read without a null test, so
    // SetInfo must have run.
    const bool started = costume_->StartDate == Data::DbCostume::kNoStartDate || now >= costume_->StartDateCal;
    gameObject().SetActive(started);
    if (started) {
        LeaveDayChanges();
    } else if (auto* days = Managers::Manager::DayDiff()) {
        days->Add(this);
        // Kept so that LeaveDayChanges removes the cell from the same manager it was added to.
        dayChanges_ = engine::Handle<Managers::Base::DayDiffManager>(days);
    }
}

void UI_Costume_Item::HandleDayDiff(platform::DateTime now, int dayDiff) {
    // A difference of zero or less does not repeat the date test.
    if (dayDiff > 0) CheckValidate(now);
}

// Does nothing for a cell that is not waiting. Clearing the handle lets CheckValidate, OnDestroy
// and the destructor each call it without a second Remove.
void UI_Costume_Item::LeaveDayChanges() {
    if (auto* days = dayChanges_.Get()) days->Remove(this);
    dayChanges_ = {};
}

}  // namespace UIs
