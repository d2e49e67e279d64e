/*
 * Keeps a ticket counter current and switches it off when no ticket would be spent. Init
 * subscribes WhenDiaChanged to the ticket field and ends with Set; later enablings call Set again.
 * A changed count rewrites only the text, while the decision to hide is made in Set alone.
 */
#include "ui/shop/ads/UI_NoTicket.h"

#include "core/Define.h"
#include "core/Extension.h"
#include "core/Functions.h"
#include "core/ScreenDeclaration.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "rules/CurrencyController.h"

namespace UIs {
namespace {

Data::DbField<std::int32_t>& Tickets() {
    return Controller::CurrencyController::I().GetTicketModel(Data::CurrencyType::AdSkipTicket);
}

}  // namespace

engine::ScreenDecl UI_NoTicket::Declaration() {
    return UIBases::DeclareScreen<UI_NoTicket>(Managers::Base::UIManager::kSubItemFolder);
}

bool UI_NoTicket::Init() {
    if (!UI_Base::Init()) return false;
    BindAll(Bindings{});
    if (engine::GameObject* background = Get<engine::GameObject>(GameObjects::IMG_Bg)) {
        // Earlier handlers come off first, then an empty action is bound, so a tap on the
        // background does nothing here.
        Utils::Extension::UnbindEvent(background);
        Utils::Extension::BindEvent(background, Functions::TrueCondition, [](auto&) {}, Utils::UIEffectType::None);
    }
    // Every write shows at once, even while the widget stays up at 0 until its next refresh.
    countWatch_ = Tickets().ValueChanged.Subscribe([this](auto&&...) { WhenDiaChanged(); });
    ready_ = true;
    // Set calls Init in turn. This relies on the base Init returning false the second time, which
    // stops the nested call at its first line.
    Set();
    return true;
}

void UI_NoTicket::OnEnable() {
    UI_Base::OnEnable();
    if (ready_) Set();
}

void UI_NoTicket::Set() {
    Init();
    // With 0 tickets the widget hides, and with 5 tickets it still hides if AdSkip is owned. The
    // text is written even then, so it is right if something else shows the widget again.
    if (Tickets().Value() <= 0 || Controller::CurrencyController::I().Have(Data::CurrencyType::AdSkip)) {
        gameObject().SetActive(false);
    }
    WhenDiaChanged();
}

void UI_NoTicket::WhenDiaChanged() {
    if (engine::ui::Text* count = Get<engine::ui::Text>(Texts::T_TicketCount)) {
        count->text = Define::AddUnit(platform::BigInteger(Tickets().Value()), 3, 2);
    }
}

}  // namespace UIs
