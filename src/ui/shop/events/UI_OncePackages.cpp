/*
 * Switches between package tabs and keeps the countdown of the open one. The wallet's map of shop
 * ids to end times decides which offers run; AdjustPackage shows their tabs and picks one, OpenTab
 * displays it, and RestartCountDown starts a routine towards its end. When that routine finishes
 * it goes back to AdjustPackage, which opens another offer or closes the popup. curOpened_ and
 * resetTimeRoutine_ are shared by these steps, so the index must be set before a countdown starts.
 */
#include "ui/shop/events/UI_OncePackages.h"

#include <map>
#include <string>

#include "core/BackgroundManager.h"
#include "core/Extension.h"
#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "core/ScreenDeclaration.h"
#include "core/ServerClock.h"
#include "core/StringMaker.h"
#include "core/UIManager.h"
#include "data/DbInAppShop.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/time/TimeSpan.h"
#include "ui/shop/shop/ShopParts.h"
#include "userdata/DbUserCurrency.h"

namespace UIs {
namespace {

using platform::TimeSpan;

const std::map<std::int32_t, platform::DateTime>& Running() { return Data::DbUserCurrency::Wallet().EventPackageTime; }

// An offer whose end has passed no longer runs, though the wallet drops it only at its next save.
bool IsRunning(int n) {
    // n indexes kShopIds unchecked, so it must lie between 0 and 3. An id without an entry counts
    // as not running, and so does an end equal to the current time.
    const auto it = Running().find(UI_OncePackages::kShopIds[static_cast<std::size_t>(n)]);
    return it != Running().end() && it->second > ServerClock::Now();
}

const Data::DbInAppShop* Row(int n) { return Data::DbInAppShop::Get(UI_OncePackages::kShopIds[static_cast<std::size_t>(n)]); }

}  // namespace

engine::ScreenDecl UI_OncePackages::Declaration() {
    engine::ScreenDecl decl = UIBases::DeclareScreen<UI_OncePackages>(Managers::Base::UIManager::kPopupFolder);
    using engine::Child;
    decl.children = {Child<engine::ui::Image>(kDimmed), Child<engine::ui::Image>(std::string("Panel/") + kBuy)};
    return decl;
}

bool UI_OncePackages::Init() {
    if (!UI_Popup::Init()) return false;
    if (engine::GameObject* dimmed = gameObject().FindChild(kDimmed)) {
        Utils::Extension::BindEvent(
            dimmed, [] { return true; }, [this](auto&) { ClosePopupUI(); }, Utils::UIEffectType::None, true);
    }
    BindAll(Bindings{});
    Managers::Base::ResourceManager& resources = *Managers::Manager::Resource();
    tabSprites_[0] = resources.Load<engine::Sprite>(kTabSprite);
    tabSprites_[1] = resources.Load<engine::Sprite>(kTabSelectedSprite);
    for (int n = 0; n < kPackages; ++n) {
        if (auto* tab = Get<engine::ui::Image>(n)) {
            // The condition ignores presses on the tab already open, which would only restart its
            // countdown.
            Utils::Extension::BindEvent(
                &tab->gameObject(), [this, n] { return n != curOpened_; }, [this, n](auto&) { OpenTab(n); },
                Utils::UIEffectType::None, true);
        }
    }
    if (engine::GameObject* buy = gameObject().FindInChildren(kBuy, true)) {
        Utils::Extension::BindEvent(
            buy, [] { return true; },
            [this](auto&) {
                // The row is looked up at the press, so this one binding serves whichever tab is
                // open.
                const Data::DbInAppShop* row = Row(curOpened_);
                if (!row) return;
                // The handle lets the grant finish after the popup is gone; only the limit texts
                // are then left alone.
                ShopParts::GrantProduct(*row, [alive = engine::Handle<UI_OncePackages>(this)] {
                    if (UI_OncePackages* popup = alive.Get()) popup->SetLimitCount();
                });
            },
            Utils::UIEffectType::Bounce, true);
    }
    for (int n = 0; n < kPackages; ++n) {
        engine::GameObject* panel = Panel(n);
        const Data::DbInAppShop* row = Row(n);
        if (panel && row) ShopParts::FillRewardCells(panel->FindInChildren(kRewards, true), row->GetRewards());
    }
    SetLimitCount();
    // Comes last because opening a tab needs the bound children and the loaded tab sprites. It may
    // also close the popup at once when no offer runs.
    AdjustPackage(-1);
    return true;
}

void UI_OncePackages::OnEnable() {
    UI_Popup::OnEnable();
    if (Managers::Base::BackgroundManager* background = Managers::Manager::Background()) {
        background->Add(this);
        background_ = engine::Handle<Managers::Base::BackgroundManager>(background);
    }
    // Before Init has run there are no bindings to use; Init does the same two refreshes itself.
    if (!isInit_) return;
    AdjustPackage(-1);
    SetLimitCount();
}

void UI_OncePackages::OnDisable() {
    if (Managers::Base::BackgroundManager* background = background_.Get()) background->Remove(this);
    background_ = {};
    UI_Popup::OnDisable();
}

// Objects lists the four panels first and then the four tabs, so n is a panel and n + kPackages
// its tab: for n = 1, IMG_OncePackage2 is at 1 and B_OncePackage2 at 5. A new entry must not break
// that order.
engine::GameObject* UI_OncePackages::Panel(int n) const { return Get<engine::GameObject>(n); }

void UI_OncePackages::SetLimitCount() {
    for (int n = 0; n < kPackages; ++n) {
        engine::GameObject* panel = Panel(n);
        const Data::DbInAppShop* row = Row(n);
        if (!panel || !row) continue;
        if (engine::GameObject* limit = panel->FindInChildren(kLimit, true)) {
            ShopParts::SetText(limit->GetComponent<engine::ui::Text>(), StringMaker::GetBuyLimitText(*row));
        }
    }
}

// The skipped package still gets its tab shown if it runs; it is only not chosen. With packages 1
// and 3 running and skip 1, both tabs show and 3 opens; with only 1 running, the popup closes.
void UI_OncePackages::AdjustPackage(int skip) {
    int chosen = -1;
    for (int n = 0; n < kPackages; ++n) {
        const bool running = IsRunning(n);
        ShopParts::SetShown(Get<engine::GameObject>(n + kPackages), running);
        if (chosen < 0 && running && n != skip) chosen = n;
    }
    if (chosen < 0) {
        engine::Engine::Current().scheduler().Kill(resetTimeRoutine_);
        CloseThisPopup();
        return;
    }
    OpenTab(chosen);
}

void UI_OncePackages::OpenTab(int idx) {
    // Set before RestartCountDown, which uses it to find the end time and whose routine uses it to
    // pick the text.
    curOpened_ = idx;
    for (int n = 0; n < kPackages; ++n) {
        if (auto* tab = Get<engine::ui::Image>(n)) tab->sprite = tabSprites_[n == idx ? 1 : 0];
        ShopParts::SetShown(Panel(n), n == idx);
    }
    const Data::DbInAppShop* row = Row(idx);
    ShopParts::SetText(Get<engine::ui::Text>(Texts::T_Cost), row ? row->DisplayPrice : std::string());
    RestartCountDown();
}

void UI_OncePackages::RestartCountDown() {
    engine::Scheduler& scheduler = engine::Engine::Current().scheduler();
    // The previous countdown is stopped first, so that two routines do not both count for this
    // popup. With no wallet entry the handle stays empty.
    scheduler.Kill(resetTimeRoutine_);
    resetTimeRoutine_ = {};
    const auto it = Running().find(kShopIds[static_cast<std::size_t>(curOpened_)]);
    if (it != Running().end()) resetTimeRoutine_ = scheduler.Start(CountDown(it->second), {}, Life());
}

// The routine counts its own waits and does not see time spent away, so the remaining span is
// worked out afresh from the stored end. If the open offer ended meanwhile, another is chosen.
void UI_OncePackages::WhenBackFromBackground(TimeSpan, platform::DateTime) {
    engine::Engine::Current().scheduler().Kill(resetTimeRoutine_);
    if (!IsRunning(curOpened_)) {
        AdjustPackage(-1);
        return;
    }
    RestartCountDown();
}

// Real time towards the open offer's end; an ended offer opens the next one or closes the popup.
engine::Routine UI_OncePackages::CountDown(platform::DateTime end) {
    // Copied because AdjustPackage below can change curOpened_, while the last line still needs
    // the tab that ended.
    const int counting = curOpened_;
    // T_Cost takes index 0 in Texts, so package 2 writes to T_ResetTime3 at index 3.
    engine::ui::Text* text = Get<engine::ui::Text>(counting + 1);
    for (TimeSpan span = end - ServerClock::Now();; span -= TimeSpan(TimeSpan::kTicksPerSecond)) {
        if (span <= TimeSpan()) break;
        ShopParts::SetText(text, ShopParts::ClockText(span));
        co_await engine::WaitForSecondsRealtime(1);
    }
    // The counted seconds can run out slightly before the server clock reaches the end, and
    // IsRunning is then still true. Skipping this package keeps it from being opened again.
    AdjustPackage(counting);
    // Follows AdjustPackage, which shows the tab of any offer still running by the clock, the
    // skipped one included.
    ShopParts::SetShown(Get<engine::GameObject>(counting + kPackages), false);
}

}  // namespace UIs
