/*
 * Shows the salary of one promotion and lets the player claim it by pressing the row. Set has to
 * follow creation, as it gives the row its promotion and draws it for the first time. From then on
 * the wallet's salaries field drives the row: a change picks either the amount or the received
 * mark with a countdown. The countdown only writes text; its end does not reopen the row, which
 * waits for the wallet to change.
 */
#include "ui/hero/character/UI_PromotionSalary_Item.h"

#include <utility>
#include <vector>

#include "core/Extension.h"
#include "core/LocalString.h"
#include "core/ScreenDeclaration.h"
#include "core/ServerClock.h"
#include "core/TextFormat.h"
#include "data/DbPromotion.h"
#include "data/DbReward.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/localization/NumberFormat.h"
#include "engine/ui/Text.h"
#include "rules/CurrencyController.h"
#include "ui/hero/character/PromotionRewards.h"
#include "userdata/DbUserCurrency.h"

namespace UIs {

using Controller::CurrencyController;

namespace {

constexpr int kSecondsPerDay = 24 * 60 * 60;

engine::Scheduler& Scheduler() { return engine::Engine::Current().scheduler(); }

}  // namespace

engine::ScreenDecl UI_PromotionSalary_Item::Declaration() {
    return UIBases::DeclareScreen<UI_PromotionSalary_Item>(Managers::Base::UIManager::kSubItemFolder);
}

int UI_PromotionSalary_Item::SecondsShownAt(platform::DateTime now) {
    const std::int64_t millisOfDay =
        ((std::int64_t{now.Hour()} * 60 + now.Minute()) * 60 + now.Second()) * 1000 + now.Millisecond();
    // At 23:59:58.500 there are 1500 milliseconds left, which divide to 1 and give 2. The result
    // runs from 1, just before midnight, to 86401 at midnight exactly.
    return static_cast<int>((std::int64_t{kSecondsPerDay} * 1000 - millisOfDay) / 1000) + 1;
}

std::string UI_PromotionSalary_Item::TimeText(int seconds) {
    // 3725 seconds give "1:2:5". Hours are not wrapped at 24, so 86401 gives "24:0:1".
    return std::to_string(seconds / 3600) + ":" + std::to_string(seconds / 60 % 60) + ":" +
           std::to_string(seconds % 60);
}

bool UI_PromotionSalary_Item::Init() {
    if (!UI_Base::Init()) return false;
    BindAll(Bindings{});
    Utils::Extension::BindEvent(
        &gameObject(), [this] { return SalaryCondition(); }, [this](auto&) { GetSalary(); },
        Utils::UIEffectType::Bounce, false);
    Utils::EventsManager::Config watch;
    watch.handler = [this] { WhenSalaryStatusChanged(); };
    watch.updatedField = {&Data::DbUserCurrency::Wallet().Salaries};
    salaryEventsManager_ = std::make_unique<Utils::EventsManager>(this, std::move(watch));
    return true;
}

void UI_PromotionSalary_Item::OnEnable() {
    UI_Base::OnEnable();
    if (salaryEventsManager_) salaryEventsManager_->Reconnect(true);
}

void UI_PromotionSalary_Item::OnDisable() {
    // A stopped countdown is not resumed; WhenSalaryStatusChanged starts a new one from the server
    // clock, so time spent hidden is not lost.
    Scheduler().Kill(countDown_);
    if (salaryEventsManager_) salaryEventsManager_->Dispose();
    UI_Base::OnDisable();
}

void UI_PromotionSalary_Item::Set(std::int32_t promotionId) {
    Init();
    // Must be set before the status is drawn: 0 means no promotion yet, and SalaryCondition is
    // then false.
    promotion_ = promotionId;
    const Data::DbPromotion* row = Data::DbPromotion::Get(promotionId);
    // An id without a design row shows a salary of 0.
    if (auto* dia = Get<engine::ui::Text>(Texts::T_Dia)) dia->text = engine::FormatNumber(row ? row->Salary : 0, 0);
    WhenSalaryStatusChanged();
}

bool UI_PromotionSalary_Item::SalaryCondition() const {
    return promotion_ > 0 && CurrencyController::I().CanGetSalary(promotion_);
}

void UI_PromotionSalary_Item::WhenSalaryStatusChanged() {
    const bool open = SalaryCondition();
    // The time and the dia are each bound twice, as a text to write and as an object to show or
    // hide; here they are objects.
    for (GameObjects shownWhenClaimed : {GameObjects::IMG_Received, GameObjects::T_SalaryTime}) {
        if (auto* go = Get<engine::GameObject>(shownWhenClaimed)) go->SetActive(!open);
    }
    if (auto* dia = Get<engine::GameObject>(GameObjects::T_Dia)) dia->SetActive(open);
    // Each change of the wallet comes through here, so without this a second countdown would write
    // to the same text.
    Scheduler().Kill(countDown_);
    countDown_ = {};
    if (!open) countDown_ = Scheduler().Start(CountDown(SecondsShownAt(ServerClock::Now())), {}, Life());
}

engine::Routine UI_PromotionSalary_Item::CountDown(int shown) {
    // Writes first and waits after: from 3 it shows 3, 2 and 1, then ends with one second still on
    // display.
    while (shown > 0) {
        if (auto* time = Get<engine::ui::Text>(Texts::T_SalaryTime)) time->text = TimeText(shown);
        co_await engine::WaitForSecondsRealtime(1);
        --shown;
    }
}

void UI_PromotionSalary_Item::GetSalary() {
    const std::int32_t amount = CurrencyController::I().GetSalary(promotion_);
    // Nothing was paid, so no toast appears. After a payment the row is redrawn by its watcher,
    // not from here.
    if (amount <= 0) return;
    const Data::DbPromotion* row = Data::DbPromotion::Get(promotion_);
    // A missing design row leaves the name empty, but the toast still reports the amount.
    const std::string name = row ? Utils::LocalString::Get(row->NameId) : std::string();
    ShowDiaToast(Utils::FormatText(Utils::LocalString::Get(kClaimTitle), name), amount);
}

}  // namespace UIs
