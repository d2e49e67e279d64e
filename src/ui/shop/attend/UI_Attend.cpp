/*
 * Draws the attendance calendar and settles the daily reward on closing. Layout turns a year and
 * month into 42 cells, and WhenMonthChanged hands them in order to the grid's children, first from
 * Init and then whenever the current month or today changes. That watch is disposed while the
 * popup is disabled. WhenPopupClosed starts the run if asked, then has the benefits paid, and a
 * separate routine does the save and the toast.
 */
#include "ui/shop/attend/UI_Attend.h"

#include <algorithm>
#include <chrono>
#include <vector>
#include <utility>

#include "core/Extension.h"
#include "core/Manager.h"
#include "core/SaveTrigger.h"
#include "core/ScreenDeclaration.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "field/FieldManager.h"
#include "rules/AttendController.h"
#include "rules/CurrencyController.h"
#include "ui/shop/attend/UI_Attend_Item.h"
#include "userdata/DbUserAttend.h"
#include "userdata/WalletHooks.h"

namespace UIs {
namespace {

using AttendType = Define::AttendType;

// The calendar library finds the last day, leap years included: February gives 29 in 2024 and 28
// in 2023. The month must be 1 to 12.
int DaysIn(std::chrono::year year, unsigned month) {
    const std::chrono::year_month_day_last last{year / std::chrono::month{month} / std::chrono::last};
    return static_cast<int>(static_cast<unsigned>(last.day()));
}

// Outlives the closed popup: the reward was paid, so its toast and save follow in any case.
engine::Routine ShowVipReward(std::vector<Data::DbReward> rewards) {
    co_await engine::WaitForSeconds(UI_Attend::kVipRewardDelay);
    // Nothing paid means neither save nor toast. The list is taken by value because the routine
    // resumes after the callback that started it has returned.
    if (rewards.empty()) co_return;
    SaveTrigger().Call(&ISaveTrigger::ForceSave, FORCESAVE::VIP);
    Data::RewardToast().Call(&Data::IRewardToast::ShowRewardToast, UI_Attend::kVipRewardText, rewards);
}

}  // namespace

engine::ScreenDecl UI_Attend::Declaration() {
    engine::ScreenDecl decl = UIBases::DeclareScreen<UI_Attend>(Managers::Base::UIManager::kPopupFolder);
    decl.children = {engine::Child<engine::GameObject>(kCellParent)};
    return decl;
}

// Weekend columns are decided first. Weeks 1 and 4 have their DDay cells on Tuesday and Wednesday,
// weeks 2 and 3 on Tuesday and Thursday, and weeks 0 and 5 have none.
AttendType UI_Attend::GetAttendType(int week, int dayOfWeek) {
    if (dayOfWeek == 0 || dayOfWeek == kWeekDays - 1) return AttendType::Weekend;
    if ((week == 1 || week == 4) && (dayOfWeek == 2 || dayOfWeek == 3)) return AttendType::DDay;
    if ((week == 2 || week == 3) && (dayOfWeek == 2 || dayOfWeek == 4)) return AttendType::DDay;
    return AttendType::Weekday;
}

std::array<UI_Attend::Cell, UI_Attend::kCellCount> UI_Attend::Layout(int year, int month) {
    using namespace std::chrono;
    const std::chrono::year y{year};
    const auto m = static_cast<unsigned>(month);
    // The encoding counts Sunday as 0, so the weekday of the 1st is also the number of cells
    // before it. At most 6 + 31 = 37 cells are taken, so any month fits into the 42.
    const int lead = static_cast<int>(weekday{sys_days{y / std::chrono::month{m} / 1}}.c_encoding());
    // January looks back to December of the year before, as month 0 does not exist.
    const int prevDays = m == 1 ? DaysIn(y - years{1}, 12) : DaysIn(y, m - 1);
    const int days = DaysIn(y, m);
    std::array<Cell, kCellCount> cells;
    for (int i = 0; i < kCellCount; ++i) {
        Cell& cell = cells[static_cast<std::size_t>(i)];
        if (i < lead) {
            // Take a 30-day month that starts on Wednesday after a 31-day one: lead is 3, so cells
            // 0 to 2 show 29 to 31, cells 3 to 32 show 1 to 30, and cells 33 to 41 show 1 to 9.
            cell.day = prevDays - lead + 1 + i;
        } else if (i < lead + days) {
            cell.day = i - lead + 1;
            cell.isThisMonth = true;
        } else {
            cell.day = i - lead - days + 1;
        }
        // The type follows the position alone, so cells of the neighbouring months get one too.
        // Cell 16 is week 2, day 2, a DDay; cell 17 is day 3, a Weekday.
        cell.type = GetAttendType(i / kWeekDays, i % kWeekDays);
    }
    return cells;
}

bool UI_Attend::Init() {
    if (!UI_Popup::Init()) return false;
    BindAll(Bindings{});
    itemParent_ = gameObject().FindChild(kCellParent);
    if (engine::GameObject* dimmed = gameObject().FindChild("IMG_Dimmed")) {
        Utils::Extension::BindEvent(
            dimmed, [] { return true; }, [this](auto&) { ClosePopupUI(); }, Utils::UIEffectType::None);
    }
    // The warning is only ever hidden here; when an advertisement would spend a ticket, it stays
    // as the template has it.
    if (!Controller::CurrencyController::I().AdWouldSpendTicket()) {
        if (engine::GameObject* warning = Get<engine::GameObject>(Objects::T_Warning)) warning->SetActive(false);
    }
    Data::DbUserAttend& attend = Controller::AttendController::Data();
    Utils::EventsManager::Config watch;
    watch.handler = [this] { WhenMonthChanged(); };
    watch.updatedField = {&attend.CurrentMonth, &attend.Today};
    eventManager_ = std::make_unique<Utils::EventsManager>(this, std::move(watch));
    WhenMonthChanged();
    return true;
}

void UI_Attend::OnEnable() {
    UI_Popup::OnEnable();
    if (eventManager_) eventManager_->Reconnect(true);
}

void UI_Attend::OnDisable() {
    if (eventManager_) eventManager_->Dispose();
    UI_Popup::OnDisable();
}

void UI_Attend::WhenMonthChanged() {
    engine::GameObject* parent = itemParent_.Get();
    if (!parent) return;
    const Data::DbUserAttend& attend = Controller::AttendController::Data();
    const int month = attend.CurrentMonth.Value();
    // Before the first day change there is no month to draw.
    if (month < 1 || month > 12) return;
    const auto cells = Layout(attend.Year, month);
    // A grid with fewer children than cells shows just the first ones, and surplus children are
    // left untouched.
    const std::size_t count = std::min(parent->childCount(), cells.size());
    for (std::size_t i = 0; i < count; ++i) {
        const Cell& cell = cells[i];
        parent->GetChild(i)->GetOrAddComponent<UI_Attend_Item>()->Set(cell.type, cell.day, cell.isThisMonth);
    }
}

void UI_Attend::WhenPopupClosed() {
    if (spawnGameWhenClose_) {
        // Cleared before the run starts, so closing the popup again does not start another one.
        spawnGameWhenClose_ = false;
        if (auto* field = Managers::Manager::Field()) field->SpawnGame(false, true, true);
    }
    // The run start pays the same reward and clears the day count, so it is paid once either way.
    Controller::CurrencyController::I().PayDailyBenefits([](std::vector<Data::DbReward> rewards) {
        engine::Engine::Current().scheduler().Start(ShowVipReward(std::move(rewards)));
    });
}

}  // namespace UIs
