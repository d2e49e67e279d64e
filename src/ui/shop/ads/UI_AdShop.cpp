/*
 * Builds the advertisement shop and keeps its reset clock running. Init makes a card for each
 * in-game row of the Ad category, hands the ad-removal product to the fixed no-ads card and binds
 * the button that opens the ticket popup. The clock starts in Set, not in Init, so whoever shows
 * the popup must call Set as well. The countdown only writes text and resets no purchase.
 */
#include "ui/shop/ads/UI_AdShop.h"

#include <string>

#include "core/Extension.h"
#include "core/Manager.h"
#include "core/ScreenDeclaration.h"
#include "core/ServerClock.h"
#include "core/UIManager.h"
#include "data/DbInGameShop.h"
#include "data/IDbShop.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "platform/time/TimeSpan.h"
#include "ui/shop/ads/UI_AdShopNoAds.h"
#include "ui/shop/ads/UI_AdSkipShop.h"
#include "ui/shop/shop/ShopParts.h"
#include "ui/shop/shop/UI_Shop_Item.h"

namespace UIs {
namespace {

using platform::TimeSpan;

// Division rounds down to the start of today, and one day more is the next midnight. At 22:30 the
// result is 1:30:00; at exactly midnight it is a full 24 hours. It is never zero, so CountDown
// waits at least once in each pass of its endless loop.
TimeSpan UntilNextMidnight(platform::DateTime now) {
    const std::int64_t day = TimeSpan::kTicksPerDay;
    return TimeSpan((now.ticks() / day + 1) * day - now.ticks());
}

}  // namespace

engine::ScreenDecl UI_AdShop::Declaration() {
    engine::ScreenDecl decl = UIBases::DeclareScreen<UI_AdShop>(Managers::Base::UIManager::kPopupFolder);
    const std::string panel = "Panel/";
    decl.children = {engine::Child<engine::ui::Image>(kDimmed), engine::Child<engine::GameObject>(panel + kAdParent),
                     engine::Child<engine::GameObject>(panel + kNoAds), engine::Child<engine::ui::Image>(panel + kAdSkipShop)};
    return decl;
}

bool UI_AdShop::Init() {
    if (!UI_Popup::Init()) return false;
    BindAll(Bindings{});
    if (engine::GameObject* dimmed = gameObject().FindChild(kDimmed)) {
        Utils::Extension::BindEvent(
            dimmed, [] { return true; }, [this](auto&) { ClosePopupUI(); }, Utils::UIEffectType::None, true);
    }
    engine::GameObject* parent = gameObject().FindInChildren(kAdParent, true);
    Managers::Base::UIManager& ui = *Managers::Manager::UI();
    Data::DbInGameShop::ForEach([&](const Data::DbInGameShop& row) {
        if (row.Category != Data::ShopCategoryType::Ad) return;
        if (auto* card = ui.MakeSubItem<UI_ShopAd_Item>(parent)) card->SetInfo(row);
    });
    const Data::IDbShop* adRemoval = UI_AdShopNoAds::AdRemovalRow();
    // The card is filled only when both the object and a product exist; otherwise it stays as the
    // template has it.
    if (engine::GameObject* noAds = gameObject().FindInChildren(kNoAds, true); noAds && adRemoval) {
        noAds->GetOrAddComponent<UI_AdShopNoAds>()->SetInfo(*adRemoval);
    }
    if (engine::GameObject* tickets = gameObject().FindInChildren(kAdSkipShop, true)) {
        Utils::Extension::BindEvent(
            tickets, [] { return true; },
            [](auto&) {
                if (auto* shop = Managers::Manager::UI()->ShowPopupUI<UI_AdSkipShop>()) shop->Set();
            },
            Utils::UIEffectType::Bounce, true);
    }
    return true;
}

void UI_AdShop::Set() {
    Init();
    engine::Scheduler& scheduler = engine::Engine::Current().scheduler();
    // Set may run again on the same popup, so the earlier countdown is stopped first; two of them
    // would write the same label.
    scheduler.Kill(countdown_);
    countdown_ = scheduler.Start(CountDown(), {}, Life());
}

// Counts on real time down to the server's next midnight, then on to the one after.
engine::Routine UI_AdShop::CountDown() {
    while (true) {
        // The server clock is read once per pass, and the span then falls by one second per wait:
        // after 1:30:00 comes 1:29:59. Reading it again at zero starts the next day's count.
        TimeSpan span = UntilNextMidnight(ServerClock::Now());
        for (; span > TimeSpan(); span -= TimeSpan(TimeSpan::kTicksPerSecond)) {
            ShopParts::SetText(Get<engine::ui::Text>(Texts::T_ResetTime), ShopParts::ClockText(span));
            co_await engine::WaitForSecondsRealtime(1);
        }
    }
}

}  // namespace UIs
