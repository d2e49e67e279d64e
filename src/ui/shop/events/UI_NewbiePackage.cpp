/*
 * Shows a single shop package card in a popup and refreshes the shop behind it once the package is
 * obtained. Init hands the card its row and WhenPurchased as the callback, which ends by closing
 * the popup.
 */
#include "ui/shop/events/UI_NewbiePackage.h"

#include <string>

#include "core/Extension.h"
#include "core/Manager.h"
#include "core/ScreenDeclaration.h"
#include "core/ServerClock.h"
#include "core/UIManager.h"
#include "data/DbInAppShop.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "ui/shop/shop/UI_Shop.h"
#include "ui/shop/shop/UI_ShopPackage_Item.h"

namespace UIs {

engine::ScreenDecl UI_NewbiePackage::Declaration() {
    engine::ScreenDecl decl = UIBases::DeclareScreen<UI_NewbiePackage>(Managers::Base::UIManager::kPopupFolder);
    const std::string panel = "Panel/";
    decl.children = {engine::Child<engine::GameObject>(panel + kCard), engine::Child<engine::ui::Image>(panel + kClose)};
    return decl;
}

bool UI_NewbiePackage::Init() {
    if (!UI_Popup::Init()) return false;
    const Data::DbInAppShop* row = Data::DbInAppShop::Get(kShopId);
    // Both the card object and the table row are needed; lacking either, the card is not filled
    // but the close button is still bound.
    if (engine::GameObject* card = gameObject().FindInChildren(kCard, true); card && row) {
        card->GetOrAddComponent<UI_ShopPackage_Item>()->SetInfo(ServerClock::Now(), *row, [this] { WhenPurchased(); });
    }
    if (engine::GameObject* close = gameObject().FindInChildren(kClose, true)) {
        Utils::Extension::BindEvent(
            close, [] { return true; }, [this](auto&) { ClosePopupUI(); }, Utils::UIEffectType::None, true);
    }
    return true;
}

void UI_NewbiePackage::WhenPurchased() {
    if (UI_Shop* shop = Managers::Manager::UI()->GetPopupUI<UI_Shop>()) {
        // Switching the shop off and on runs its disable and enable steps again. With no shop open
        // this is skipped and the popup still closes.
        shop->gameObject().SetActive(false);
        shop->gameObject().SetActive(true);
    }
    CloseThisPopup();
}

}  // namespace UIs
