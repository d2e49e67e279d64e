/*
 * Fills the buff popup: Init binds the children, lets a tap on the dimmed backdrop close the
 * popup, then walks the buff table and hands each row to an item through SetInfo. The hunter-speed
 * buff goes to an object already in the popup's template, the others to sub-items made under
 * kRowParent. The popup holds no buff state itself; each item follows its own buff.
 */
#include "ui/shop/UI_AdBuff.h"

#include "core/Extension.h"
#include "core/Manager.h"
#include "core/ScreenDeclaration.h"
#include "core/UIManager.h"
#include "data/DbAdBuff.h"
#include "rules/CurrencyController.h"
#include "ui/shop/UI_AdBuff_Item.h"

namespace UIs {

engine::ScreenDecl UI_AdBuff::Declaration() {
    engine::ScreenDecl decl = UIBases::DeclareScreen<UI_AdBuff>(Managers::Base::UIManager::kPopupFolder);
    decl.children = {engine::Child<engine::GameObject>(kRowParent)};
    return decl;
}

bool UI_AdBuff::Init() {
    if (!UI_Popup::Init()) return false;
    BindAll(Bindings{});
    if (engine::GameObject* dimmed = gameObject().FindChild("IMG_Dimmed")) {
        Utils::Extension::BindEvent(
            dimmed, [] { return true; }, [this](auto&) { ClosePopupUI(); }, Utils::UIEffectType::None, false);
    }
    MakeRows();
    // Read once while the popup is built, so the warning does not follow a ticket change made
    // while it is open.
    const bool warn = Controller::CurrencyController::I().AdWouldSpendTicket();
    if (engine::GameObject* warning = Get<engine::GameObject>(GameObjects::T_Warning)) warning->SetActive(warn);
    return true;
}

void UI_AdBuff::MakeRows() {
    engine::GameObject* speedRow = Get<engine::GameObject>(GameObjects::UI_AdBuff_Speed_Item);
    engine::GameObject* parent = gameObject().FindChild(kRowParent);
    Data::DbAdBuff::ForEach([&](const Data::DbAdBuff& row) {
        if (row.BuffType == Data::StatType::StageHunterSpeed) {
            if (speedRow) speedRow->GetOrAddComponent<UI_AdBuff_Speed_Item>()->SetInfo(row);
        } else if (auto* item = Managers::Manager::UI()->MakeSubItem<UI_AdBuff_Item>(parent)) {
            item->SetInfo(row);
        }
    });
}

}  // namespace UIs
