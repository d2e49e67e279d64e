/*
 * Shows a package row and carries out its purchase or free claim. SetInfo stores the row, fills
 * pictures, texts and reward cells, binds the button and then checks the sale window. Both ways of
 * buying meet in AfterGrant, which refreshes the count and tags before telling the owner through
 * afterBuy_. The row pointer is the state nearly everything reads, so SetInfo has to run before
 * the methods that dereference it.
 */
#include "ui/shop/shop/UI_ShopPackage_Item.h"

#include <utility>

#include "core/Extension.h"
#include "core/LocalString.h"
#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "core/ScreenDeclaration.h"
#include "core/ServerClock.h"
#include "core/StringMaker.h"
#include "core/TextFormat.h"
#include "core/UIManager.h"
#include "data/DbCurrency.h"
#include "data/DbInAppShop.h"
#include "data/DbSelector.h"
#include "data/IDbEquipment.h"
#include "data/IDbShop.h"
#include "engine/GameObject.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/time/TimeSpan.h"
#include "rules/CurrencyController.h"
#include "rules/DesignRow.h"
#include "ui/hud/widgets/UI_MessageBox.h"
#include "ui/shop/shop/UI_PackageCells.h"

namespace UIs {
namespace {

using Controller::CurrencyController;
using Data::CurrencyType;

// A package has no price in a game currency here: a row that is not in-app is claimed for nothing,
// whatever price type it carries.
bool IsFreeClaim(const Data::IDbShop& row) { return !row.IsInApp(); }

// These types have a design row with a grade, which their reward cell displays.
bool IsEquipReward(CurrencyType type) {
    return type == CurrencyType::Weapon || type == CurrencyType::Accessory || type == CurrencyType::Skill;
}

}  // namespace

engine::ScreenDecl UI_ShopPackage_Item::Declaration() {
    engine::ScreenDecl decl = UIBases::DeclareScreen<UI_ShopPackage_Item>(Managers::Base::UIManager::kSubItemFolder);
    using engine::Child;
    decl.children = {Child<engine::ui::Image>(kBg),  Child<engine::ui::Image>(kItem),
                     Child<engine::ui::Image>(kBuy), Child<engine::GameObject>(kRewards),
                     Child<engine::ui::Text>(kName), Child<engine::ui::Text>(kValue)};
    return decl;
}

// Binding happens only when the base Init returns true, so a repeated call that the base turns
// down does not bind again.
bool UI_ShopPackage_Item::Init() {
    if (!UI_Base::Init()) return false;
    BindAll(Bindings{});
    return true;
}

void UI_ShopPackage_Item::SetInfo(platform::DateTime now, const Data::IDbShop& row, std::function<void()> afterBuy) {
    // The Get lookups used below depend on the bindings made by Init.
    Init();
    item_ = &row;
    afterBuy_ = std::move(afterBuy);
    engine::GameObject& self = gameObject();
    if (engine::GameObject* bg = self.FindChild(kBg)) {
        ShopParts::SetSprite(bg->GetComponent<engine::ui::Image>(), row.GetBackgroundResource());
    }
    if (engine::GameObject* item = self.FindChild(kItem)) {
        ShopParts::SetSprite(item->GetComponent<engine::ui::Image>(), row.GetResource());
    }
    ShowPrice();
    // Also writes the texts for the first time, so the name and bonus value are set in one place
    // for filling and for a change of language.
    OnLanguageChanged();
    MakeRewardCells();
    if (engine::GameObject* button = self.FindChild(kBuy)) {
        // The condition is passed as a function, so it reflects the purchases left when it is
        // asked and not when the card was filled.
        Utils::Extension::BindEvent(
            button, [this] { return BuyCondition(); }, [this](auto&) { Buy(); }, Utils::UIEffectType::Bounce, true);
    }
    SetCount();
    if (engine::Localization::HasCurrent()) {
        languageWatch_ =
            engine::Localization::Current().SubscribeLocaleChanged([this](const std::string&) { OnLanguageChanged(); });
    }
    // Runs last, so the window is applied to a card that is already complete.
    CheckValidate(now);
}

void UI_ShopPackage_Item::ShowPrice() {
    // The free claim shows a localized text; an in-app row shows the display price it has at this
    // moment, which is why OnEnable calls this again.
    std::string price = IsFreeClaim(*item_) ? Utils::LocalString::Get(kFreeClaimText) : item_->GetDisplayPrice();
    ShopParts::SetText(Get<engine::ui::Text>(Texts::T_Cost), ShopParts::PriceText(std::move(price)));
}

// Adds one cell per reward, in the row's order. A Weapon, Accessory or Skill gets an equipment
// cell with its grade; other types get a plain cell with icon and count.
void UI_ShopPackage_Item::MakeRewardCells() {
    engine::GameObject* parent = gameObject().FindChild(kRewards);
    Managers::Base::UIManager& ui = *Managers::Manager::UI();
    for (const Data::DbReward& reward : item_->GetRewards()) {
        const engine::Sprite* icon =
            Controller::DesignRow<Data::DbCurrency>(reward.currencyType).GetResource(reward.id);
        if (IsEquipReward(reward.currencyType)) {
            const Data::IDbEquipment* row = Data::DbSelector::GetEquipment(reward.currencyType, reward.id);
            if (!row) {
                // An equipment reward without a row has no grade to show. The exception names the
                // package and the reward, and ends the loop, so later rewards get no cell.
                throw Controller::MissingDesignRowException(
                    "package " + std::to_string(item_->GetId()) +
                    " rewards an item without a row: " + std::to_string(reward.id));
            }
            if (auto* cell = ui.MakeSubItem<UI_PackageEquip_Item>(parent)) {
                cell->Set(icon, reward.count, row->GetGrade(), true);
            }
        } else if (auto* cell = ui.MakeSubItem<UI_Package_Item>(parent)) {
            cell->Set(icon, reward.count);
        }
    }
}

bool UI_ShopPackage_Item::BuyCondition() const { return item_ && CurrencyController::I().CanBuy(*item_); }

// Needs a row: BuyCondition accepts a null one, but the limit text dereferences it. With purchases
// left, a new row of value 0 shows the new tag and no value mark; once sold out, the new, value
// and limited marks go and only the best tag can stay beside the sold-out mark.
void UI_ShopPackage_Item::SetCount() {
    const bool open = BuyCondition();
    ShopParts::SetText(Get<engine::ui::Text>(Texts::T_Count), StringMaker::GetBuyLimitText(*item_));
    ShopParts::SetShown(Get<engine::GameObject>(Objects::IMG_SoldOutBG), !open);
    ShopParts::SetShown(Get<engine::GameObject>(Objects::IMG_NewTag), open && item_->GetIsNew());
    ShopParts::SetShown(Get<engine::GameObject>(Objects::IMG_BestTag), item_->GetIsBest());
    ShopParts::SetShown(Get<engine::GameObject>(Objects::IMG_Value), open && item_->GetValue() > 0);
    ShopParts::SetShown(Get<engine::GameObject>(Objects::IMG_Limited), open && item_->GetIsLimited());
    // A sold-out card is not moved by this method.
    if (open) ShopParts::MoveInList(*this, true);
}

void UI_ShopPackage_Item::AfterGrant() {
    // The card is brought up to date first, so the owner's callback finds it showing the new
    // count.
    SetCount();
    if (afterBuy_) afterBuy_();
}

void UI_ShopPackage_Item::Buy() {
    if (IsFreeClaim(*item_)) {
        // A claim refused (none left) shows no rewards it did not give.
        if (!CurrencyController::I().Buy(*item_)) return;
        AfterGrant();
        ShopParts::ShowRewardToast(ShopParts::kBuyToastText, item_->GetRewards());
        return;
    }
    // The question is asked only if both hold: this is package 7011 and at least one AdSkipTicket
    // is held. With 0 tickets, or for another in-app package, the purchase starts at once.
    const bool holdsTickets = CurrencyController::I().GetTicketModel(CurrencyType::AdSkipTicket).Value() > 0;
    if (item_->GetId() == kAdSkipPackageId && holdsTickets) {
        if (auto* box = Managers::Manager::UI()->ShowPopupUI<UI_MessageBox>()) {
            box->Set(Utils::LocalString::Get(kAdSkipAskText), [card = engine::Handle<UI_ShopPackage_Item>(this)] {
                // The box can outlast the card, so the card is looked up again when the answer
                // comes.
                if (UI_ShopPackage_Item* alive = card.Get()) {
                    ShopParts::GrantProduct(*alive->item_, [alive] { alive->AfterGrant(); });
                }
            });
        }
        return;
    }
    ShopParts::GrantProduct(*item_, [this] { AfterGrant(); });
}

void UI_ShopPackage_Item::CheckValidate(platform::DateTime now) {
    if (saleWindow_.Check(*this, *this, *item_, now)) SetTime();
}

void UI_ShopPackage_Item::SetTime() {
    // SetTime is also handed over as the callback, so the time left is worked out anew from the
    // row whenever the window calls it.
    saleWindow_.ShowTimeLeft(*this, *this, *item_, Get<engine::GameObject>(Objects::IMG_Timer),
                             Get<engine::ui::Text>(Texts::T_RemoveTime), [this] { SetTime(); });
}

void UI_ShopPackage_Item::HandleDayDiff(platform::DateTime now, int dayDiff) {
    // A difference of 0 or less leaves the card as it is.
    if (dayDiff > 0) CheckValidate(now);
}

void UI_ShopPackage_Item::OnLanguageChanged() {
    if (!item_) return;
    ShopParts::SetText(ShopParts::TextAt(gameObject(), kName), Utils::LocalString::Get(item_->GetNameId()));
    // Matches SetCount, which hides the value mark for 0 or less, so no text is made for it.
    if (item_->GetValue() > 0) {
        ShopParts::SetText(
            ShopParts::TextAt(gameObject(), kValue),
            Utils::FormatText(Utils::LocalString::Get(kValueText), ShopParts::ValueText(item_->GetValue())));
    }
    ShopParts::SetText(Get<engine::ui::Text>(Texts::T_Count), StringMaker::GetBuyLimitText(*item_));
}

void UI_ShopPackage_Item::OnEnable() {
    UI_Base::OnEnable();
    // The first enable can come before SetInfo, when there is no row to read. Later ones refresh
    // what may have changed while the card was disabled.
    if (!isInit_ || !item_) return;
    SetTime();
    SetCount();
    ShowPrice();
}

void UI_ShopPackage_Item::OnDestroy() {
    // The day-change list holds the card by address: it must not outlive the card.
    saleWindow_.Leave(*this);
    UI_Base::OnDestroy();
}

}  // namespace UIs
