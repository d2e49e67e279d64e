/*
 * Shows the player's ad-skip ticket count in a popup above the others. Init subscribes
 * WhenDiaChanged to the ticket field, and Set writes the first number, so the text is right before
 * the field changes. Both go through Tickets, so the number shown and the changes watched belong
 * to the same field.
 */
#include "ui/shop/ads/UI_AdSkipShop.h"

#include "core/Define.h"
#include "core/Extension.h"
#include "core/ScreenDeclaration.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/CurrencyController.h"
#include "ui/shop/shop/ShopParts.h"

namespace UIs {
namespace {

Data::DbField<std::int32_t>& Tickets() {
    return Controller::CurrencyController::I().GetTicketModel(Data::CurrencyType::AdSkipTicket);
}

}  // namespace

engine::ScreenDecl UI_AdSkipShop::Declaration() {
    engine::ScreenDecl decl = UIBases::DeclareScreen<UI_AdSkipShop>(Managers::Base::UIManager::kPopupFolder);
    decl.children = {engine::Child<engine::ui::Image>(kDimmed)};
    return decl;
}

bool UI_AdSkipShop::Init() {
    if (!UI_Popup::Init()) return false;
    BindAll(Bindings{});
    if (engine::GameObject* dimmed = gameObject().FindChild(kDimmed)) {
        Utils::Extension::BindEvent(
            dimmed, [] { return true; }, [this](auto&) { ClosePopupUI(); }, Utils::UIEffectType::None, true);
    }
    SetSortingOrder();
    // The handler captures this, so the subscription is kept in a member and not beyond the
    // popup's life.
    ticketWatch_ = Tickets().ValueChanged.Subscribe([this](auto&&...) { WhenDiaChanged(); });
    return true;
}

void UI_AdSkipShop::Set() {
    Init();
    WhenDiaChanged();
    // Applied again on each Set, so an order given to the canvas since Init is replaced by
    // kSortingOrder.
    SetSortingOrder();
}

void UI_AdSkipShop::SetSortingOrder() { gameObject().GetOrAddComponent<engine::ui::Canvas>()->SetSortingOrder(kSortingOrder); }

void UI_AdSkipShop::WhenDiaChanged() {
    ShopParts::SetText(Get<engine::ui::Text>(Texts::T_TicketCount),
                       Define::AddUnit(platform::BigInteger(Tickets().Value()), 3, 2));
}

}  // namespace UIs
