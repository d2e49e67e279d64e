/*
 * Draws one shop card for a costume row: price, tags, reward cells and an info panel describing
 * each costume. SetInfo must come first, because it stores the row that nearly all the other
 * methods read. After that the card refreshes itself on a purchase, a language change, being
 * enabled again or a change of day. The sale window object handles the time limit and calls back
 * into SetTime.
 */
#include "ui/shop/shop/UI_ShopCostume_Item.h"

#include <string>

#include "core/Extension.h"
#include "core/LocalString.h"
#include "core/Manager.h"
#include "core/ScreenDeclaration.h"
#include "core/StringMaker.h"
#include "core/UIManager.h"
#include "core/Util.h"
#include "data/DbCostume.h"
#include "data/DbCurrency.h"
#include "data/IDbShop.h"
#include "engine/GameObject.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/CurrencyController.h"
#include "rules/DesignRow.h"
#include "ui/shop/shop/UI_PackageCells.h"

namespace UIs {
namespace {

using Data::CurrencyType;

// Gives rich text: the costume's name, larger and coloured, then a line break and its options.
std::string CostumeText(const Data::DbCostume& costume) {
    return "<color=#ffd25f><size=28>" + Utils::LocalString::Get(costume.NameId) + "</size></color><br>" +
           StringMaker::GetCostumeOptionString(costume);
}

}  // namespace

engine::ScreenDecl UI_ShopCostume_Item::Declaration() {
    engine::ScreenDecl decl = UIBases::DeclareScreen<UI_ShopCostume_Item>(Managers::Base::UIManager::kSubItemFolder);
    using engine::Child;
    decl.children = {Child<engine::ui::Image>(kBg), Child<engine::ui::Image>(kInfoButton),
                     Child<engine::GameObject>(kRewards), Child<engine::ui::Image>(kBuy),
                     Child<engine::ui::Text>(kName)};
    return decl;
}

bool UI_ShopCostume_Item::Init() {
    if (!UI_Base::Init()) return false;
    BindAll(Bindings{});
    return true;
}

void UI_ShopCostume_Item::SetInfo(platform::DateTime now, const Data::IDbShop& row) {
    Init();
    // Only the address is kept, so the row has to outlive the card. It is set before the calls
    // below because OnLanguageChanged does nothing without a row and ShowPrice dereferences it.
    item_ = &row;
    engine::GameObject& self = gameObject();
    if (engine::GameObject* bg = self.FindChild(kBg)) {
        ShopParts::SetSprite(bg->GetComponent<engine::ui::Image>(), row.GetBackgroundResource());
    }
    OnLanguageChanged();
    ShowPrice();
    if (engine::GameObject* info = self.FindChild(kInfoButton)) {
        Utils::Extension::BindEvent(
            info, [] { return true; }, [this](auto&) { OpenInfo(); }, Utils::UIEffectType::None, true);
    }
    MakeRewardCells();
    // The info panel starts closed, and OpenInfo toggles it from there.
    ShopParts::SetShown(Get<engine::GameObject>(Objects::IMG_CostumeInfo), false);
    if (engine::GameObject* button = self.FindChild(kBuy)) {
        // The condition is evaluated at the press, so a row that has become unbuyable is refused.
        // SetCount runs as the purchase callback to update the sold-out state.
        Utils::Extension::BindEvent(
            button, [this] { return BuyCondition(); },
            [this](auto&) { ShopParts::GrantProduct(*item_, [this] { SetCount(); }); }, Utils::UIEffectType::Bounce,
            true);
    }
    SetCount();
    if (engine::Localization::HasCurrent()) {
        languageWatch_ =
            engine::Localization::Current().SubscribeLocaleChanged([this](const std::string&) { OnLanguageChanged(); });
    }
    CheckValidate(now);
}

// A store product shows its ready text; a row paid in a currency shows what it charges, so a
// price is never hidden from the player.
void UI_ShopCostume_Item::ShowPrice() {
    ShopParts::SetText(Get<engine::ui::Text>(Texts::T_Cost), ShopParts::RowPrice(*item_));
}

// Makes one cell in the reward list for each reward. A costume also fills a ready-made cell in the
// info panel, named kCostumeCell plus a number counted from 0.
void UI_ShopCostume_Item::MakeRewardCells() {
    engine::GameObject* parent = gameObject().FindChild(kRewards);
    engine::GameObject* panel = Get<engine::GameObject>(Objects::IMG_CostumeInfo);
    Managers::Base::UIManager& ui = *Managers::Manager::UI();
    // Counts costumes only. For rewards costume, currency, costume, the panel cells 0 and 1 are
    // filled, and the loop at the end starts hiding at 2.
    int k = 0;
    for (const Data::DbReward& reward : item_->GetRewards()) {
        const engine::Sprite* icon =
            Controller::DesignRow<Data::DbCurrency>(reward.currencyType).GetResource(reward.id);
        if (reward.currencyType != CurrencyType::Costume) {
            if (auto* cell = ui.MakeSubItem<UI_Package_Item>(parent)) cell->Set(icon, reward.count);
            continue;
        }
        const Data::DbCostume& costume = Controller::DesignRow<Data::DbCostume>(reward.id);
        const std::string name = kCostumeCell + std::to_string(k);
        engine::GameObject* described = panel ? panel->FindChild(name) : nullptr;
        // A row with more costumes than the panel has cells, or a layout without the panel, stops
        // with an exception naming the row and the cell.
        if (!described) {
            throw Controller::MissingDesignRowException("costume card " + std::to_string(item_->GetId()) +
                                                        " has no panel cell " + name);
        }
        Util::GetOrAddComponent<UI_PackageEquip_Item>(*described)->Set(icon, reward.count, costume.Grade, true);
        ShopParts::SetText(ShopParts::TextAt(*described, kCostumeText), CostumeText(costume));
        if (auto* cell = ui.MakeSubItem<UI_PackageEquip_Item>(parent)) {
            cell->Set(icon, reward.count, costume.Grade, true);
        }
        ++k;
    }
    // The panel's cells beyond the row's costumes describe nothing.
    while (engine::GameObject* unused = panel ? panel->FindChild(kCostumeCell + std::to_string(k++)) : nullptr) {
        unused->SetActive(false);
    }
}

void UI_ShopCostume_Item::OpenInfo() {
    if (engine::GameObject* panel = Get<engine::GameObject>(Objects::IMG_CostumeInfo)) {
        panel->SetActive(!panel->activeSelf());
    }
}

// Without a row the answer is no. The buy button and the sold-out cover share this check, so they
// follow the same rule.
bool UI_ShopCostume_Item::BuyCondition() const {
    return item_ && Controller::CurrencyController::I().CanBuy(*item_);
}

// Needs a row, since the tags are read from it directly. A card that can no longer be bought is
// covered and also moved within its list.
void UI_ShopCostume_Item::SetCount() {
    const bool open = BuyCondition();
    ShopParts::SetShown(Get<engine::GameObject>(Objects::IMG_SoldOutBG), !open);
    ShopParts::SetShown(Get<engine::GameObject>(Objects::IMG_Limited), item_->GetIsLimited());
    ShopParts::SetShown(Get<engine::GameObject>(Objects::IMG_NewTag), item_->GetIsNew());
    ShopParts::SetShown(Get<engine::GameObject>(Objects::IMG_BestTag), item_->GetIsBest());
    if (!open) ShopParts::MoveInList(*this, false);
}

void UI_ShopCostume_Item::CheckValidate(platform::DateTime now) {
    if (saleWindow_.Check(*this, *this, *item_, now)) SetTime();
}

// Passes itself on as the callback, so the sale window can have the remaining time drawn again.
void UI_ShopCostume_Item::SetTime() {
    saleWindow_.ShowTimeLeft(*this, *this, *item_, Get<engine::GameObject>(Objects::IMG_Timer),
                             Get<engine::ui::Text>(Texts::T_RemoveTime), [this] { SetTime(); });
}

void UI_ShopCostume_Item::HandleDayDiff(platform::DateTime now, int dayDiff) {
    // A difference of zero or less is ignored; only a move forward in days checks the sale window
    // again.
    if (dayDiff > 0) CheckValidate(now);
}

void UI_ShopCostume_Item::OnLanguageChanged() {
    if (!item_) return;
    engine::GameObject* name = gameObject().FindInChildren(kName, true);
    ShopParts::SetText(name ? name->GetComponent<engine::ui::Text>() : nullptr,
                       Utils::LocalString::Get(item_->GetNameId()));
}

void UI_ShopCostume_Item::OnEnable() {
    UI_Base::OnEnable();
    // The card can be enabled before SetInfo has given it a row, and the two calls below need one.
    if (!isInit_ || !item_) return;
    SetTime();
    ShowPrice();
}

void UI_ShopCostume_Item::OnDestroy() {
    // The day-change list holds the card by address: it must not outlive the card.
    saleWindow_.Leave(*this);
    UI_Base::OnDestroy();
}

}  // namespace UIs
