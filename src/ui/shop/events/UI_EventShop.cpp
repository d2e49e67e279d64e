/*
 * Shows the event shop: one card per table row, the coins held and the time left. Two watches
 * drive it, one on the coin amount and one on whether the shop can be used. The second restarts
 * the countdown or closes the popup, so the routine itself never has to decide that the event is
 * over. The watches are released while the popup is disabled and reconnected when it is enabled
 * again.
 */
#include "ui/shop/events/UI_EventShop.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/Define.h"
#include "core/Extension.h"
#include "core/LocalString.h"
#include "core/Manager.h"
#include "core/ScreenDeclaration.h"
#include "core/TextFormat.h"
#include "core/UIManager.h"
#include "data/DbDropEvent.h"
#include "data/DbDropEventShop.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/CurrencyController.h"
#include "rules/DropEventController.h"
#include "ui/shop/events/UI_EventShop_Item.h"
#include "ui/shop/shop/ShopParts.h"

namespace UIs {
namespace {

using Controller::CurrencyController;
using Controller::DropEventController;

// Returns a reference to the live field and not a copy, because the watch in Init needs its
// address.
Data::DbField<platform::BigInteger>& EventMoney() {
    return CurrencyController::I().GetMoneyModel(Data::CurrencyType::DropEventMoney);
}

}  // namespace

engine::ScreenDecl UI_EventShop::Declaration() {
    engine::ScreenDecl decl = UIBases::DeclareScreen<UI_EventShop>(Managers::Base::UIManager::kPopupFolder);
    decl.children = {engine::Child<engine::ui::Image>(kDimmed), engine::Child<engine::GameObject>(std::string("Panel/V_List/Viewport/") + kContent)};
    return decl;
}

bool UI_EventShop::Init() {
    if (!UI_Popup::Init()) return false;
    BindAll(Bindings{});
    if (engine::GameObject* dimmed = gameObject().FindInChildren(kDimmed, true)) {
        Utils::Extension::BindEvent(
            dimmed, [] { return true; }, [this](auto&) { ClosePopupUI(); }, Utils::UIEffectType::None, true);
    }
    engine::GameObject* content = gameObject().FindInChildren(kContent, true);
    Managers::Base::UIManager& ui = *Managers::Manager::UI();
    Data::DbDropEventShop::ForEach([&](const Data::DbDropEventShop& row) {
        // MakeSubItem can return null, in which case that row simply gets no card.
        if (auto* card = ui.MakeSubItem<UI_EventShop_Item>(content)) card->SetInfo(row);
    });
    Utils::EventsManager::Config money;
    money.handler = [this] { OnEventMoneyChanged(); };
    money.updatedField = {&EventMoney()};
    eventMoneyEventManager_ = std::make_unique<Utils::EventsManager>(this, std::move(money));
    Utils::EventsManager::Config shop;
    shop.handler = [this] { OnEventShopChanged(); };
    shop.updatedController = {&DropEventController::I().CanUseShop};
    eventShopCheckEventManager_ = std::make_unique<Utils::EventsManager>(this, std::move(shop));
    // Both handlers are called once by hand so that the texts are filled from the start. The shop
    // handler comes last because it closes the popup when no event runs.
    OnEventMoneyChanged();
    OnEventShopChanged();
    return true;
}

void UI_EventShop::OnEnable() {
    UI_Popup::OnEnable();
    // The watches are null until Init has made them, and enabling may come earlier.
    if (eventMoneyEventManager_) eventMoneyEventManager_->Reconnect(true);
    if (eventShopCheckEventManager_) eventShopCheckEventManager_->Reconnect(true);
}

void UI_EventShop::OnDisable() {
    // Releasing the watches here keeps a disabled popup from reacting to coin or shop changes.
    // OnEnable is the counterpart that must reconnect both.
    if (eventMoneyEventManager_) eventMoneyEventManager_->Dispose();
    if (eventShopCheckEventManager_) eventShopCheckEventManager_->Dispose();
    UI_Popup::OnDisable();
}

void UI_EventShop::OnEventMoneyChanged() {
    ShopParts::SetText(Get<engine::ui::Text>(Texts::T_Count), Define::AddUnit(EventMoney().Value(), 3, 2));
}

void UI_EventShop::OnEventShopChanged() {
    engine::Scheduler& scheduler = engine::Engine::Current().scheduler();
    // The old countdown is stopped before anything else: a second one would write the same text,
    // and it must not go on when the popup closes.
    scheduler.Kill(eventShopTimeRoutine_);
    eventShopTimeRoutine_ = {};
    // An event id of 0 means that no event runs.
    if (DropEventController::I().CurEvent() == 0) {
        CloseThisPopup();
        return;
    }
    eventShopTimeRoutine_ = scheduler.Start(CountDown(), {}, Life());
}

// Keeps the event row it finds at the start, so a changed event needs a new routine, which
// OnEventShopChanged provides.
engine::Routine UI_EventShop::CountDown() {
    const Data::DbDropEvent* event = Data::DbDropEvent::Get(DropEventController::I().CurEvent());
    if (!event) co_return;
    // The loop has no exit of its own; it ends when the handler kills it or when the lifetime
    // passed at its start is over.
    while (true) {
        ShopParts::SetText(Get<engine::ui::Text>(Texts::T_Time),
                           Utils::FormatText(Utils::LocalString::Get(kTimeText), event->GetLeftTime()));
        // At least a second, so a shop at its last moment never spins.
        co_await engine::WaitForSecondsRealtime(static_cast<float>(std::max(1, event->GetNextUpdateSeconds())));
    }
}

}  // namespace UIs
