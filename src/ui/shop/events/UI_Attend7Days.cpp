/*
 * Runs the seven-day event popup around a list of day cells that Init builds once from the running
 * event's reward ids. The claim animation triggers CheckAttend, which asks the controller to claim
 * and then lets the matching cell stamp itself before the reward is shown. A routine that restarts
 * itself keeps the time-left text current, and a watch on the current event id closes the popup
 * when the event changes. The costume panel depends on the cells being built first, because it
 * opens from, and is placed at, one of them.
 */
#include "ui/shop/events/UI_Attend7Days.h"

#include <cmath>
#include <utility>

#include "core/AnimationEventSetter.h"
#include "core/Extension.h"
#include "core/LocalString.h"
#include "core/Manager.h"
#include "core/ScreenDeclaration.h"
#include "core/ServerClock.h"
#include "core/StringMaker.h"
#include "core/UIManager.h"
#include "data/DbAttendEvent.h"
#include "data/DbAttendEventReward.h"
#include "data/DbCostume.h"
#include "engine/Engine.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Text.h"
#include "rules/EventAttendController.h"
#include "ui/shop/events/UI_Attend7Days_Item.h"
#include "ui/shop/shop/UI_PackageCells.h"
#include "userdata/DbUserEventAttend.h"

namespace UIs {
namespace {

using Controller::EventAttendController;

// Looked up afresh on each call and possibly null, so callers test the result before use.
const Data::DbAttendEvent* RunningEvent() { return Data::DbAttendEvent::Get(EventAttendController::Data().CurrentId.Value()); }

// The first reward of the row, when it is a costume.
const Data::DbCostume* CostumeOf(const Data::DbAttendEventReward* reward) {
    // The emptiness test has to come before front(), which is undefined on an empty vector.
    if (!reward || reward->Items.empty() || reward->Items.front().currencyType != Data::CurrencyType::Costume) {
        return nullptr;
    }
    return Data::DbCostume::Get(reward->Items.front().id);
}

}  // namespace

engine::ScreenDecl UI_Attend7Days::Declaration() {
    engine::ScreenDecl decl = UIBases::DeclareScreen<UI_Attend7Days>(Managers::Base::UIManager::kPopupFolder);
    decl.children = {engine::Child<engine::GameObject>(kRowParent), engine::Child<engine::GameObject>(kClose),
                     engine::Child<engine::GameObject>(kClaimAnimation), engine::Child<engine::GameObject>(kCostumeCell)};
    return decl;
}

// With now at 14:25:10 and three days left, the result is 9:34:50, up to midnight. With five hours
// left it is 0:34:50, up to 15:00. At 23:00 or later the hour sum gives 24, which is the next
// midnight, so the last hour of the day needs no special case.
platform::TimeSpan UI_Attend7Days::UntilNextChange(platform::DateTime now, platform::TimeSpan left) {
    const platform::DateTime midnight(now.Year(), now.Month(), now.Day(), 0, 0, 0, 0, now.kind());
    if (left.Days() >= 1) return midnight + platform::TimeSpan(1, 0, 0, 0) - now;
    return midnight + platform::TimeSpan(0, now.Hour() + 1, 0, 0) - now;
}

bool UI_Attend7Days::Init() {
    if (!UI_Popup::Init()) return false;
    BindAll(Bindings{});
    const Data::DbAttendEvent* event = RunningEvent();
    engine::GameObject* rows = gameObject().FindChild(kRowParent);
    // Day 1 sits at index 0. The loop stops at the shorter of the child rows and the reward ids,
    // so items_ can hold fewer than seven cells and may be empty. Other methods therefore check
    // its size before indexing.
    for (int day = 1; event && rows && day <= UI_Attend7Days_Item::kLastDay; ++day) {
        const auto index = static_cast<std::size_t>(day - 1);
        if (index >= rows->childCount() || index >= event->RewardIds.size()) break;
        auto* item = rows->GetChild(index)->GetOrAddComponent<UI_Attend7Days_Item>();
        items_.push_back(item);
        item->Set(day, event->RewardIds[index]);
    }
    if (engine::GameObject* close = gameObject().FindChild(kClose)) {
        Utils::Extension::BindEvent(
            close, [] { return true; }, [this](auto&) { ClosePopupUI(); }, Utils::UIEffectType::None);
    }
    if (engine::GameObject* claim = gameObject().FindChild(kClaimAnimation)) {
        // The animation decides when the claim starts; CheckAttend then decides whether one is
        // due, so playing it with nothing to claim does no harm.
        claim->GetOrAddComponent<Features::AnimationEventSetter>()->SetAction([self = engine::Handle<UI_Attend7Days>(this)] {
            if (self) self->CheckAttend();
        });
    }
    if (engine::GameObject* cell = gameObject().FindChild(kCostumeCell)) {
        costume_ = cell->GetOrAddComponent<UI_PackageEquip_Item>();
    }
    // Needs items_ and costume_ filled above: it binds a tap on a day cell and draws the costume
    // into the panel's cell.
    SetInfoText();
    if (engine::GameObject* info = Get<engine::GameObject>(Objects::UI_ItemInfo)) {
        Utils::Extension::BindEvent(
            info, [] { return true; }, [this](auto&) { OnOffInfoPopup(false); }, Utils::UIEffectType::None);
        // The panel starts hidden and opens from the costume's day; a tap on the panel itself
        // hides it again.
        info->SetActive(false);
    }
    Utils::EventsManager::Config watch;
    watch.handler = [this] { WhenEventChanged(); };
    watch.updatedField = {&EventAttendController::Data().CurrentId};
    eventIdChanged_ = std::make_unique<Utils::EventsManager>(this, std::move(watch));
    if (engine::Localization::HasCurrent()) {
        languageWatch_ =
            engine::Localization::Current().SubscribeLocaleChanged([this](const std::string&) { OnLanguageChanged(); });
    }
    SetTime();
    return true;
}

void UI_Attend7Days::OnEnable() {
    UI_Popup::OnEnable();
    // Enabling can come before Init has finished, when the text is not bound yet; Init calls
    // SetTime itself at its end.
    if (isInit_) SetTime();
}

void UI_Attend7Days::WhenPopupClosed() { OnOffInfoPopup(false); }

void UI_Attend7Days::CheckAttend() {
    const Data::DbUserEventAttend& row = EventAttendController::Data();
    // Stops when nothing is due or when all seven days are already claimed.
    if (!row.CanRewarded.Value() || row.RewardedCount.Value() >= UI_Attend7Days_Item::kLastDay) return;
    EventAttendController::I().Attend([self = engine::Handle<UI_Attend7Days>(this)](auto rewardPop) {
        UI_Attend7Days* popup = self.Get();
        // Read inside the callback, so it is the count at that moment and names the day to stamp:
        // a count of 3 means the cell at index 2.
        const int claimed = EventAttendController::Data().RewardedCount.Value();
        if (!popup || claimed < 1 || static_cast<std::size_t>(claimed) > popup->items_.size()) {
            // Without a cell to stamp, because the popup is gone or the count is out of range, the
            // reward is shown at once instead of being lost.
            rewardPop();
            return;
        }
        // The cell takes over rewardPop and runs it when its stamp ends.
        popup->items_[static_cast<std::size_t>(claimed - 1)]->SetStatus(true, true, std::move(rewardPop));
    });
}

// Runs again on each language change to rebuild the texts. Only the first row that starts with a
// costume is used, and without one the panel keeps costumeIdx_ at -1 and cannot open.
void UI_Attend7Days::SetInfoText() {
    const Data::DbAttendEvent* event = RunningEvent();
    if (!event) return;
    for (std::size_t i = 0; i < event->RewardIds.size(); ++i) {
        const Data::DbAttendEventReward* reward = Data::DbAttendEventReward::Get(event->RewardIds[i]);
        const Data::DbCostume* costume = CostumeOf(reward);
        if (!costume) continue;
        // The panel belongs to a day row; a costume past the seventh day has none to open it.
        if (i >= items_.size()) return;
        // Bound only when the index changes, so repeated calls for a new language do not bind the
        // same cell again.
        if (costumeIdx_ != static_cast<int>(i)) {
            costumeIdx_ = static_cast<int>(i);
            Utils::Extension::BindEvent(
                &items_[i]->gameObject(), [] { return true; }, [this](auto&) { OnOffInfoPopup(true); },
                Utils::UIEffectType::None);
        }
        if (auto* info = Get<engine::ui::Text>(Texts::T_ItemInfo)) {
            info->text = "<color=#ffd25f>" + Utils::LocalString::Get(costume->NameId) + "</color><br>" +
                         StringMaker::GetCostumeOptionString(*costume);
        }
        if (costume_) costume_->Set(costume->GetResource(), reward->Items.front().count, costume->Grade, false);
        return;
    }
}

void UI_Attend7Days::OnOffInfoPopup(bool isOn) {
    engine::GameObject* info = Get<engine::GameObject>(Objects::UI_ItemInfo);
    if (!info) return;
    // Moves the panel onto the costume's day cell before it becomes visible.
    if (isOn && costumeIdx_ >= 0 && static_cast<std::size_t>(costumeIdx_) < items_.size()) {
        info->transform().SetPosition(items_[static_cast<std::size_t>(costumeIdx_)]->transform().position());
    }
    info->SetActive(isOn && costumeIdx_ >= 0);
}

void UI_Attend7Days::SetTime() {
    engine::Scheduler& scheduler = engine::Engine::Current().scheduler();
    // SetTime is called from Init, OnEnable and the routine's end, so the earlier timer is stopped
    // first to keep a single one running.
    scheduler.Kill(timeRoutine_);
    timeRoutine_ = {};
    const Data::DbAttendEvent* event = RunningEvent();
    if (!event) return;
    const platform::DateTime now = ServerClock::Now();
    // The end is the start plus Duration whole days. A start on the 1st at 00:00 with a duration
    // of 7 ends on the 8th at 00:00, so on the 5th at 14:00 there are 2 days and 10 hours left.
    const platform::TimeSpan left = event->StartDateCal + platform::TimeSpan(event->Duration, 0, 0, 0) - now;
    if (auto* text = Get<engine::ui::Text>(Texts::T_RemoveTime)) text->text = StringMaker::GetDayTimeString(left);
    // Once the time is up the text is written a last time and no further timer starts.
    if (left <= platform::TimeSpan()) return;
    timeRoutine_ = scheduler.Start(RefreshTime(UntilNextChange(now, left)), {}, Life());
}

engine::Routine UI_Attend7Days::RefreshTime(platform::TimeSpan wait) {
    // Rounds up past the boundary: a wait of 2090.4 seconds becomes 2091, so the text is not
    // recomputed just before the hour or midnight turns. SetTime then starts the next wait.
    co_await engine::WaitForSeconds(static_cast<float>(std::floor(wait.TotalSeconds())) + 1.0f);
    SetTime();
}

void UI_Attend7Days::WhenEventChanged() {
    // The flag lets the closing run once even if the handler is called again, and the watch is
    // dropped before the popup goes.
    if (closing_) return;
    closing_ = true;
    eventIdChanged_->Dispose();
    // Closes this popup even under another one opened above it.
    CloseThisPopup();
}

}  // namespace UIs
