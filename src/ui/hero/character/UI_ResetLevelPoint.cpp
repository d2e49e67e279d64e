/*
 * Asks for confirmation before resetting one level-point stat, and carries the reset out. Set
 * supplies the stat, which the popup points to without owning; until then ResetCondition is false
 * and the button is drawn as unavailable. A click checks the stat once more and then leaves the
 * final word on the price to the payment itself.
 */
#include "ui/hero/character/UI_ResetLevelPoint.h"

#include <utility>

#include "core/Define.h"
#include "core/Extension.h"
#include "core/Functions.h"
#include "core/SaveTrigger.h"
#include "core/ScreenDeclaration.h"
#include "core/UIManager.h"
#include "data/DbCost.h"
#include "engine/GameObject.h"
#include "engine/localization/NumberFormat.h"
#include "engine/ui/Text.h"
#include "rules/CurrencyController.h"
#include "rules/DesignRow.h"

namespace UIs {
namespace {

Data::DbField<platform::BigInteger>& Dia() {
    return Controller::CurrencyController::I().GetMoneyModel(Data::CurrencyType::Dia);
}

}  // namespace

engine::ScreenDecl UI_ResetLevelPoint::Declaration() {
    engine::ScreenDecl decl = UIBases::DeclareScreen<UI_ResetLevelPoint>(Managers::Base::UIManager::kPopupFolder);
    decl.children = {engine::Child<engine::ui::Image>(kDimmed), engine::Child<engine::ui::Text>(kCost)};
    return decl;
}

std::int32_t UI_ResetLevelPoint::Cost() {
    return Controller::DesignRow<Data::DbCost>(Data::CostType::LevelPointResetDia).Cost;
}

bool UI_ResetLevelPoint::Init() {
    if (!UI_Popup::Init()) return false;
    BindAll(Bindings{});
    Utils::Extension::BindEvent(
        gameObject().FindChild(kDimmed), Functions::TrueCondition,
        [this](engine::ui::PointerEventData&) { ClosePopupUI(); }, Utils::UIEffectType::None, false);
    Utils::Extension::BindEvent(
        &Get<engine::ui::Image>(Images::B_Reset)->gameObject(), [this] { return ResetCondition(); },
        [this](engine::ui::PointerEventData&) { OnResetButtonClicked(); }, Utils::UIEffectType::Bounce, true);
    gameObject().FindChild(kCost)->GetComponent<engine::ui::Text>()->text = engine::FormatNumber(Cost(), 0);
    Utils::EventsManager::Config dia;
    dia.handler = [this] { WhenDiaChanged(); };
    // The balance can change while the popup is open, so the button is redrawn whenever it does.
    dia.updatedField = {&Dia()};
    resetEventsManager_ = std::make_unique<Utils::EventsManager>(this, std::move(dia));
    return true;
}

void UI_ResetLevelPoint::Set(Controller::LevelPointController::LevelPointLevel& levelPoint) {
    Init();
    levelPoint_ = &levelPoint;
    WhenDiaChanged();
}

bool UI_ResetLevelPoint::ResetCondition() const {
    // An exact balance is enough: at a cost of 300, 300 dia pass and 299 do not.
    return levelPoint_ && levelPoint_->CanReset() && Dia().Value() >= platform::BigInteger(Cost());
}

void UI_ResetLevelPoint::WhenDiaChanged() {
    Get<engine::ui::Image>(Images::B_Reset)->material = Define::GetUIMaterial(!ResetCondition());
}

void UI_ResetLevelPoint::OnResetButtonClicked() {
    if (!levelPoint_ || !levelPoint_->CanReset()) return;
    Controller::CurrencyController& currency = Controller::CurrencyController::I();
    const platform::BigInteger cost(Cost());
    // Payment comes before Reset, so a refused payment leaves the stat's levels as they were.
    if (!currency.TryUse(Data::CurrencyType::Dia, cost)) return;
    // The amount is negative because dia are spent: a cost of 300 is logged as -300.
    currency.SetDiaLog(-cost);
    currency.ReturnLevelPoint(levelPoint_->Reset());
    ClosePopupUI();
    // The save is forced last, after both the payment and the returned points have been applied.
    SaveTrigger().Call(&ISaveTrigger::ForceSave, FORCESAVE::RESET_LEVEL);
}

}  // namespace UIs
