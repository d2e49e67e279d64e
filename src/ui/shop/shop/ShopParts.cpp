/*
 * Gives the shop's cards their shared text, reward and purchase helpers, and runs the sale window
 * of a limited row. A card first asks Check whether it may show, which also joins or leaves the
 * day-change list, and then ShowTimeLeft or CountDown writes the remaining time and schedules one
 * refresh. Each refresh is a single delayed routine, so the countdown goes on only if the callback
 * comes back to one of these calls. The window keeps the list's handle and the running routine
 * between calls.
 */
#include "ui/shop/shop/ShopParts.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "core/DayDiffManager.h"
#include "core/LocalString.h"
#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "core/ServerClock.h"
#include "core/StringMaker.h"
#include "core/UIManager.h"
#include "data/DbCurrency.h"
#include "core/Util.h"
#include "data/IDbShop.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/localization/NumberFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "field/FieldManager.h"
#include "platform/time/TimeSpan.h"
#include "rules/CurrencyController.h"
#include "rules/DesignRow.h"
#include "ui/hud/main/UI_MainRight.h"
#include "ui/hud/notices/UI_RewardToast.h"
#include "ui/shop/shop/UI_PackageCells.h"

namespace UIs {
namespace {

using platform::TimeSpan;

// The callback is taken by value and so lives in the coroutine's frame; a reference could dangle
// by the time the wait ends.
engine::Routine AfterSeconds(double seconds, std::function<void()> then) {
    co_await engine::WaitForSeconds(static_cast<float>(seconds));
    then();
}

}  // namespace

// The store check comes first, so a store product never shows its numeric price. Nothing here
// turns an empty text into the free label; that is left to PriceText.
std::string ShopParts::RowPrice(const Data::IDbShop& row) {
    if (row.IsInApp()) return row.GetDisplayPrice();
    if (row.GetPriceType() == Data::CurrencyType::Ad) return Utils::LocalString::Get(kAdPriceText);
    return N0(row.GetPrice());
}

std::string ShopParts::PriceText(std::string text) { return text.empty() ? kFreePrice : text; }

std::string ShopParts::N0(std::int64_t value) { return engine::FormatNumber(value, 0); }

// Whole values skip %g because it keeps six significant digits and would print 1000000 as 1e+06.
// Fractions do go through it, so 12.5 stays "12.5" and 1234.567 becomes "1234.57".
std::string ShopParts::ValueText(float value) {
    if (value == std::floor(value)) return std::to_string(static_cast<std::int64_t>(value));
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

void ShopParts::SetSprite(engine::ui::Image* image, const std::string& name) {
    if (image) image->sprite = Managers::Manager::Resource()->Load<engine::Sprite>(name);
}

void ShopParts::SetText(engine::ui::Text* text, const std::string& value) {
    if (text) text->text = value;
}

void ShopParts::SetShown(engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

engine::ui::Text* ShopParts::TextAt(engine::GameObject& root, const char* path) {
    engine::GameObject* go = root.FindChild(path);
    return go ? go->GetComponent<engine::ui::Text>() : nullptr;
}

void ShopParts::GreySaveButton() {
    if (auto* right = Managers::Manager::UI()->GetSceneUI<UI_MainRight>()) right->SetSaveBlock();
}

void ShopParts::ShowRewardToast(int titleId, const std::vector<Data::DbReward>& rewards) {
    if (auto* toast = Managers::Manager::UI()->ShowSingleUI<UI_RewardToast>())
        toast->SetReward(titleId, rewards, false);
}

// afterGrant depends on Buy's result alone and gets no word of how the save ended; it may be
// empty. The save itself is skipped when there is no field manager.
void ShopParts::GrantProduct(const Data::IDbShop& row, const std::function<void()>& afterGrant) {
    const bool granted = Controller::CurrencyController::I().Buy(row, [] {
        if (auto* field = Managers::Manager::Field()) field->ProcessSave(&ShopParts::GreySaveButton);
    });
    if (granted && afterGrant) afterGrant();
}

// Days are dropped, not carried into the hours: a span of 25 hours, 30 minutes and 5 seconds reads
// "01:30:05".
std::string ShopParts::ClockText(TimeSpan span) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", span.Hours(), span.Minutes(), span.Seconds());
    return text;
}

// Existing children are reused before new ones are made: with two children and three rewards,
// cells 0 and 1 are refilled and the third is created. Children past the last reward are left
// untouched.
void ShopParts::FillRewardCells(engine::GameObject* parent, const std::vector<Data::DbReward>& rewards) {
    if (!parent) return;
    Managers::Base::UIManager& ui = *Managers::Manager::UI();
    for (std::size_t j = 0; j < rewards.size(); ++j) {
        const Data::DbReward& reward = rewards[j];
        UI_Package_Item* cell = nullptr;
        if (j < parent->childCount()) {
            cell = parent->GetChild(j)->GetOrAddComponent<UI_Package_Item>();
        } else {
            cell = ui.MakeSubItem<UI_Package_Item>(parent);
        }
        if (cell) cell->Set(Controller::DesignRow<Data::DbCurrency>(reward.currencyType).GetResource(0), reward.count);
    }
}

void ShopParts::MoveInList(engine::Component& card, bool toFront) {
    // The routine isn't tied to the card's life, so it holds a handle and looks the card up after
    // the pause; a card destroyed meanwhile is simply skipped.
    engine::Handle<engine::Component> alive(&card);
    engine::Engine::Current().scheduler().Start(AfterSeconds(kReorderDelay, [alive, toFront] {
        engine::Component* owner = alive.Get();
        if (!owner) return;
        if (toFront) {
            owner->gameObject().SetAsFirstSibling();
        } else {
            owner->gameObject().SetAsLastSibling();
        }
    }));
}

bool ShopParts::HasWindow(const Data::IDbShop& row) { return row.GetDuration() > 0; }

platform::DateTime ShopParts::WindowEnd(const Data::IDbShop& row) {
    return row.GetStartTime() + TimeSpan(row.GetDuration(), 0, 0, 0);
}

// With 5 hours left at 10:20:30 the next full hour is 2370 seconds away, giving 2371. With three
// days left at 22:00:00 it is midnight, giving 7201. The added second puts the refresh just past
// the boundary, and a time exactly on a boundary counts to the following one.
double ShopParts::SecondsToRefresh(platform::DateTime now, platform::DateTime end) {
    const TimeSpan left = end - now;
    const std::int64_t unit = left.Days() < 1 ? TimeSpan::kTicksPerHour : TimeSpan::kTicksPerDay;
    const std::int64_t next = (now.ticks() / unit + 1) * unit;
    return std::floor(TimeSpan(next - now.ticks()).TotalSeconds()) + 1;
}

bool ShopSaleWindow::Check(engine::Component& card, Utils::IDayDiffChecker& checker, const Data::IDbShop& row,
                           platform::DateTime now) {
    engine::GameObject& go = card.gameObject();
    // Shown again first, because an earlier call may have hidden the card before its sale began.
    go.SetActive(true);
    if (!ShopParts::HasWindow(row)) {
        // A row without a window also returns true; leaving here matters when the card held a
        // limited row before.
        Leave(checker);
        return true;
    }
    // Joined before the start is tested, so a card hidden for a sale that begins later still stays
    // on the day-change list.
    Join(checker);
    if (now < row.GetStartTime()) {
        go.SetActive(false);
        return false;
    }
    // The end moment itself still passes here, but CountDown treats zero time left as over.
    if (now > ShopParts::WindowEnd(row)) {
        go.SetActive(false);
        Leave(checker);
        return false;
    }
    return true;
}

void ShopSaleWindow::CountDown(engine::Component& card, Utils::IDayDiffChecker& checker, const Data::IDbShop& row,
                               engine::ui::Text* text, std::function<void()> refresh) {
    const platform::DateTime now = ServerClock::Now();
    const platform::DateTime end = ShopParts::WindowEnd(row);
    ShopParts::SetText(text, StringMaker::GetDayTimeString(end - now));
    if (end - now <= TimeSpan()) {
        // Leaving comes before the destruction, since the list was given a plain pointer to the
        // checker.
        Leave(checker);
        Managers::Manager::Resource()->Destroy(&card.gameObject());
        return;
    }
    countdown_.Restart(card, ShopParts::SecondsToRefresh(now, end), std::move(refresh));
}

void ShopSaleWindow::ShowTimeLeft(engine::Component& card, Utils::IDayDiffChecker& checker, const Data::IDbShop& row,
                                  engine::GameObject* area, engine::ui::Text* text, std::function<void()> refresh) {
    // Stopped before the window is tested, so a countdown from the card's previous row can't fire
    // after the card is given a row without one.
    countdown_.Stop();
    const bool hasWindow = ShopParts::HasWindow(row);
    ShopParts::SetShown(area, hasWindow);
    if (!hasWindow) {
        ShopParts::SetText(text, {});
        return;
    }
    CountDown(card, checker, row, text, std::move(refresh));
}

// The held handle keeps repeated checks from adding the same checker twice. If there is no hub yet
// nothing is stored, and the next check tries again.
void ShopSaleWindow::Join(Utils::IDayDiffChecker& checker) {
    if (days_) return;
    if (Managers::Base::DayDiffManager* days = Managers::Manager::DayDiff()) {
        days->Add(&checker);
        days_ = engine::Handle<Managers::Base::DayDiffManager>(days);
    }
}

void ShopSaleWindow::Leave(Utils::IDayDiffChecker& checker) {
    if (Managers::Base::DayDiffManager* days = days_.Get()) days->Remove(&checker);
    // Cleared so that a later Join can add the checker again.
    days_ = {};
}

void ShopCountdown::Restart(engine::Component& owner, double seconds, std::function<void()> then) {
    // The old routine is killed before the new one starts, otherwise two refreshes would be
    // pending for one card.
    Stop();
    routine_ = engine::Engine::Current().scheduler().Start(AfterSeconds(seconds, std::move(then)), {}, owner.Life());
}

void ShopCountdown::Stop() {
    // Checked because a card may be torn down when no engine is current any more; the stored
    // handle is dropped either way.
    if (engine::Engine::HasCurrent()) engine::Engine::Current().scheduler().Kill(routine_);
    routine_ = {};
}

}  // namespace UIs
