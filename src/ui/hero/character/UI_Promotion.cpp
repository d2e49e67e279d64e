/*
 * Fills the promotion tab with a salary row for each promotion held and serves the button that
 * claims them together. Init adds the rows already due, then makes two watchers: a change of
 * promotion adds rows, and a change of the wallet's salaries redraws the button. Claiming goes
 * through the currency controller, which returns the total paid. The rows are not told of it here,
 * since each watches the same wallet field itself.
 */
#include "ui/hero/character/UI_Promotion.h"

#include <utility>

#include "core/Define.h"
#include "core/Extension.h"
#include "core/LocalString.h"
#include "core/Manager.h"
#include "core/SaveTrigger.h"
#include "core/ScreenDeclaration.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "rules/CurrencyController.h"
#include "rules/LevelController.h"
#include "ui/hero/character/PromotionRewards.h"
#include "ui/hero/character/UI_PromotionSalary_Item.h"
#include "userdata/DbUserCurrency.h"
#include "userdata/DbUserLevel.h"

namespace UIs {

using Controller::CurrencyController;

engine::ScreenDecl UI_Promotion::Declaration() {
    return UIBases::DeclareScreen<UI_Promotion>(Managers::Base::UIManager::kSubItemFolder);
}

bool UI_Promotion::Init() {
    if (!UI_Base::Init()) return false;
    BindAll(Bindings{});
    // The button is optional: without it the tab still lists its rows, and WhenSalariesChanged
    // makes the same test.
    if (auto* getAll = Get<engine::ui::Image>(Images::B_GetAll)) {
        Utils::Extension::BindEvent(
            &getAll->gameObject(), [] { return CurrencyController::I().CanGetAnySalary(); },
            [this](auto&) { GetAllSalaries(); }, Utils::UIEffectType::Bounce, false);
    }
    // Covers the promotions held before the popup was built; the watcher below takes care of later
    // ones.
    AddSalaryRows();
    Utils::EventsManager::Config promotion;
    promotion.handler = [this] { AddSalaryRows(); };
    promotion.updatedField = {&Controller::LevelController::Data().Promotion};
    promotionEventsManager_ = std::make_unique<Utils::EventsManager>(this, std::move(promotion));
    Utils::EventsManager::Config salaries;
    salaries.handler = [this] { WhenSalariesChanged(); };
    salaries.updatedField = {&Data::DbUserCurrency::Wallet().Salaries};
    salaryEventsManager_ = std::make_unique<Utils::EventsManager>(this, std::move(salaries));
    WhenSalariesChanged();
    return true;
}

void UI_Promotion::OnEnable() {
    UI_Base::OnEnable();
    if (promotionEventsManager_) promotionEventsManager_->Reconnect(true);
    if (salaryEventsManager_) salaryEventsManager_->Reconnect(true);
}

void UI_Promotion::OnDisable() {
    if (promotionEventsManager_) promotionEventsManager_->Dispose();
    if (salaryEventsManager_) salaryEventsManager_->Dispose();
    UI_Base::OnDisable();
}

// Rows are only ever added: one per promotion held.
void UI_Promotion::AddSalaryRows() {
    engine::GameObject* parent = Get<engine::GameObject>(Positions::SalaryParent);
    const std::int32_t held = Controller::LevelController::Data().Promotion.Value();
    // Promotion ids run from 1 without gaps, so the row count gives the next id. With 3 rows and
    // promotion 5, rows 4 and 5 are added; a second call adds none.
    for (auto id = static_cast<std::int32_t>(rows_.size()) + 1; id <= held; ++id) {
        auto* row = Managers::Manager::UI()->MakeSubItem<UI_PromotionSalary_Item>(parent);
        // Stopping here keeps the count equal to the last id shown, so the next call tries the
        // same id again instead of skipping it.
        if (!row) return;
        row->Set(id);
        rows_.emplace_back(row);
    }
}

void UI_Promotion::WhenSalariesChanged() {
    if (auto* getAll = Get<engine::ui::Image>(Images::B_GetAll)) {
        getAll->material = Define::GetUIMaterial(!CurrencyController::I().CanGetAnySalary());
    }
}

void UI_Promotion::GetAllSalaries() {
    const std::int32_t sum = CurrencyController::I().GetAllSalaries();
    // Nothing was paid out, so there is no toast and no save.
    if (sum <= 0) return;
    ShowDiaToast(Utils::LocalString::Get(kClaimAllTitle), sum);
    SaveTrigger().Call(&ISaveTrigger::ForceSave, FORCESAVE::SALARY);
}

}  // namespace UIs
