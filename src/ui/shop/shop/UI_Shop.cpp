/*
 * Builds a shop popup with six tabs: five hold card lists made from two shop tables, and the last
 * sells three benefit panels. Init does the set-up in a fixed order: bind controls, find the list
 * parents, make the cards, hide the views, open the first tab, then watch mileage and VIP points.
 * Later changes redraw the texts and panels from the controllers' present values. ShowPanel also
 * records in usable_ which package buttons take a press, and the click conditions read it. A
 * purchase made through BuyVipPackage finishes in a callback that reaches the popup through a
 * handle.
 */
#include "ui/shop/shop/UI_Shop.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/Define.h"
#include "core/Extension.h"
#include "core/LocalString.h"
#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "core/ScreenDeclaration.h"
#include "core/ServerClock.h"
#include "core/StringMaker.h"
#include "core/TextFormat.h"
#include "core/UIManager.h"
#include "data/DbInAppShop.h"
#include "data/DbInGameShop.h"
#include "data/DbSVIP.h"
#include "data/DbVIP.h"
#include "data/DbVIPGrade.h"
#include "data/DbVVIP.h"
#include "engine/GameObject.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "field/FieldManager.h"
#include "platform/bigint/BigInteger.h"
#include "rules/CurrencyController.h"
#include "rules/LevelController.h"
#include "ui/hud/main/UI_MainBottom.h"
#include "ui/shop/shop/ShopParts.h"
#include "ui/shop/shop/UI_ShopNormal_Item.h"
#include "ui/shop/shop/UI_ShopCostume_Item.h"
#include "ui/shop/shop/UI_ShopPackage_Item.h"
#include "ui/shop/shop/UI_Shop_Item.h"
#include "ui/shop/shop/UI_VIP_Grade.h"
#include "userdata/DbUserLevel.h"

namespace UIs {
namespace {

using Controller::CurrencyController;
using Controller::LevelController;
using Data::CurrencyType;
using Data::ShopCategoryType;
using Tab = UI_Shop::Tab;

// This table and the two after it are indexed by the Tab value, so their entries must keep the
// enum's order. Tab::Dia is 2 and picks B_DiaTab, V_Dia and text 210107.
constexpr UI_Shop::Images kTabButtons[UI_Shop::kTabs] = {UI_Shop::Images::B_PackageTab, UI_Shop::Images::B_CostumeTab,
                                                         UI_Shop::Images::B_DiaTab,     UI_Shop::Images::B_NormalTab,
                                                         UI_Shop::Images::B_MileageTab, UI_Shop::Images::B_VIPTab};
// The Costume tab shows V_Special, which holds the cards of both the Special and the Costume
// category.
constexpr UI_Shop::Objects kTabViews[UI_Shop::kTabs] = {UI_Shop::Objects::V_Package, UI_Shop::Objects::V_Special,
                                                        UI_Shop::Objects::V_Dia,     UI_Shop::Objects::V_Normal,
                                                        UI_Shop::Objects::V_Mileage, UI_Shop::Objects::V_VIP};
constexpr int kTabNames[UI_Shop::kTabs] = {210105, 210413, 210107, 210106, 210292, 210489};
// The card lists of the first five tabs, found by name.
constexpr const char* kListParents[UI_Shop::kTabs - 1] = {UI_Shop::kPackageParent, UI_Shop::kCostumeParent,
                                                          UI_Shop::kDiaParent, UI_Shop::kNormalParent,
                                                          UI_Shop::kMileageParent};

// The result indexes the tab tables and listParents_, so the enum has to run from 0 without gaps.
std::size_t Index(Tab tab) { return static_cast<std::size_t>(tab); }

std::string Localized(int id) { return Utils::LocalString::Get(id); }
std::string Formatted(int id, const std::string& value) { return Utils::FormatText(Localized(id), value); }
std::string Formatted(int id, const std::string& first, const std::string& second) {
    return Utils::FormatText(Localized(id), first, second);
}

// A benefit is held as a currency, so owning a package means having its currency.
bool Owns(CurrencyType benefit) { return CurrencyController::I().Have(benefit); }

// Like the two functions after it, this returns its lines in the order of the panel's text
// controls. ShowPanel indexes the result by the number of controls, so at least as many lines must
// come back as the panel lists: one here, two for VVIP and SVIP.
std::vector<std::string> VipLines(std::int32_t grade) {
    return {Formatted(UI_Shop::kVipDiaText,
                      Define::AddUnit(platform::BigInteger(LevelController::VipRow(grade).TicketCount), 3, 2))};
}

std::vector<std::string> VVipLines(std::int32_t grade) {
    const Data::DbVVIP& row = LevelController::VVipRow(grade);
    return {Formatted(UI_Shop::kVVipOfflineText, std::to_string(row.OfflineReward)),
            Formatted(UI_Shop::kVVipDungeonText, std::to_string(row.DungeonReward), std::to_string(row.BookReward))};
}

std::vector<std::string> SVipLines(std::int32_t grade) {
    const Data::DbSVIP& row = LevelController::SVipRow(grade);
    return {Formatted(UI_Shop::kSVipTicketsText, std::to_string(row.TicketsCounts)),
            Formatted(UI_Shop::kSVipGoldText, std::to_string(row.Gold))};
}

template <class Card>
Card* MakeCardUnder(engine::GameObject* parent) {
    return Managers::Manager::UI()->MakeSubItem<Card>(parent);
}

}  // namespace

// The data that lets one ShowPanel draw all three benefit panels.
struct UI_Shop::Panel {
    // Runs from 1 to 3. It is the index into usable_, the Value that VipRow looks for, and the
    // test for whether a store price is written.
    int tier;
    Images image;
    Objects button;
    Objects boughtMark;
    Texts rewardTitle;
    Texts packageTitle;
    Texts priceLabel;
    // These controls show the lines of the player's present grade, and the package controls those
    // of the grade after it. Both are filled by the same lines function.
    std::vector<Texts> current;
    std::vector<Texts> package;
    // Plain function pointers, so only functions and lambdas without captures fit here, and the
    // grade is their sole input.
    std::vector<std::string> (*lines)(std::int32_t grade);
    std::string (*badge)(std::int32_t grade);
};

namespace {

const UI_Shop::Panel& VipPanel() {
    using S = UI_Shop;
    // Built on the first call and shared by later ones. The values are positional and must follow
    // the struct's field order: several neighbouring fields have the same type, so two swapped
    // Texts would still compile but write to the wrong controls.
    static const S::Panel panel{1,
                                S::Images::IMG_PackageVIP,
                                S::Objects::B_VIPPackageBuy,
                                S::Objects::IMG_BuyCompleteVIP,
                                S::Texts::T_VIPRewardTitle,
                                S::Texts::T_VIPPackageTitle,
                                S::Texts::T_VIPPackageBuy,
                                {S::Texts::T_VIPReward1},
                                {S::Texts::T_VIPPacakgeReward1},
                                &VipLines,
                                [](std::int32_t grade) { return LevelController::VipRow(grade).Resources; }};
    return panel;
}

const UI_Shop::Panel& VVipPanel() {
    using S = UI_Shop;
    static const S::Panel panel{2,
                                S::Images::IMG_PackageVVIP,
                                S::Objects::B_VVIPPackageBuy,
                                S::Objects::IMG_BuyCompleteVVIP,
                                S::Texts::T_VVIPRewardTitle,
                                S::Texts::T_VVIPPackageTitle,
                                S::Texts::T_VVIPPackageBuy,
                                {S::Texts::T_VVIPReward1, S::Texts::T_VVIPReward2},
                                {S::Texts::T_VVIPPacakgeReward1, S::Texts::T_VVIPPacakgeReward2},
                                &VVipLines,
                                [](std::int32_t grade) { return LevelController::VVipRow(grade).Resources; }};
    return panel;
}

const UI_Shop::Panel& SVipPanel() {
    using S = UI_Shop;
    static const S::Panel panel{3,
                                S::Images::IMG_PackageSVIP,
                                S::Objects::B_SVIPPackageBuy,
                                S::Objects::IMG_BuyCompleteSVIP,
                                S::Texts::T_SVIPRewardTitle,
                                S::Texts::T_SVIPPackageTitle,
                                S::Texts::T_SVIPPackageBuy,
                                {S::Texts::T_SVIPReward1, S::Texts::T_SVIPReward2},
                                {S::Texts::T_SVIPPacakgeReward1, S::Texts::T_SVIPPacakgeReward2},
                                &SVipLines,
                                [](std::int32_t grade) { return LevelController::SVipRow(grade).Resources; }};
    return panel;
}

std::int32_t Grade() { return LevelController::I().GetCurrentVipGrade(); }

}  // namespace

// The seam is created on the first call, and later calls return the same one, so whoever installs
// the page and OpenDetail meet at one object.
Utils::Seam<UI_Shop::ITermsPage>& UI_Shop::TermsPage() {
    static Utils::Seam<ITermsPage> seam("UI_Shop::TermsPage");
    return seam;
}

engine::ScreenDecl UI_Shop::Declaration() {
    engine::ScreenDecl decl = UIBases::DeclareScreen<UI_Shop>(Managers::Base::UIManager::kPopupFolder);
    decl.children = {engine::Child<engine::ui::Image>(kDimmed), engine::Child<engine::ui::Text>(kResetTime)};
    // Looping over the table that Init searches keeps the declared children and the looked-up list
    // parents in step.
    for (const char* parent : kListParents) decl.children.push_back(engine::Child<engine::GameObject>(parent));
    return decl;
}

// Returns null when no row matches, which callers have to check. The tier is compared with a float
// by ==, which is exact for whole numbers as small as 1 to 3.
const Data::IDbShop* UI_Shop::VipRow(int tier) {
    return Data::DbInAppShop::Get([tier](const Data::DbInAppShop& row) {
        return row.Category == ShopCategoryType::VIP && row.Value == static_cast<float>(tier);
    });
}

bool UI_Shop::Init() {
    // Everything below would make the cards and bind the clicks again if it ran twice, so a false
    // result from the base has to end the method here.
    if (!UI_Popup::Init()) return false;
    // Get looks among the bound controls, so binding comes before anything that uses Get, SetText
    // or SetShown.
    BindAll(Bindings{});
    Managers::Base::ResourceManager& resources = *Managers::Manager::Resource();
    tabSprites_[0] = resources.Load<engine::Sprite>(kTabSprite);
    tabSprites_[1] = resources.Load<engine::Sprite>(kTabSelectedSprite);
    for (int i = 0; i < kTabs; ++i) {
        if (auto* button = Get<engine::ui::Image>(kTabButtons[i])) {
            // The index is captured by value, so each button keeps its own tab number after the
            // loop moves on.
            Utils::Extension::BindEvent(
                &button->gameObject(), [] { return true; }, [this, i](auto&) { OnTabClicked(static_cast<Tab>(i)); },
                Utils::UIEffectType::None, false);
        }
    }
    ShowResetTime();
    // Slot i belongs to the tab with value i, 0 to 4. The slots must be filled before MakeCards,
    // which takes its parents from them.
    for (std::size_t i = 0; i < std::size(kListParents); ++i) {
        listParents_[i] = engine::Handle<engine::GameObject>(gameObject().FindChild(kListParents[i]));
    }
    // A control missing from the layout is skipped. The wrapper drops the event argument, so the
    // actions below can be plain calls.
    const auto bind = [](engine::GameObject* go, std::function<bool()> condition, std::function<void()> action) {
        if (!go) return;
        Utils::Extension::BindEvent(
            go, std::move(condition), [action = std::move(action)](auto&) { action(); }, Utils::UIEffectType::Bounce,
            true);
    };
    const auto always = [] { return true; };
    bind(Get<engine::GameObject>(Objects::B_Detail), always, [this] { OpenDetail(); });
    bind(Get<engine::GameObject>(Objects::B_ViewVipGrade), always, [this] { OpenVipGrade(); });
    bind(Get<engine::GameObject>(Objects::B_ViewVVipGrade), always, [this] { OpenVVipGrade(); });
    bind(Get<engine::GameObject>(Objects::B_ViewSVipGrade), always, [this] { OpenSVipGrade(); });
    // A refused press does nothing: each package button takes clicks only while its panel is usable.
    bind(
        Get<engine::GameObject>(Objects::B_VIPPackageBuy), [this] { return usable_[1]; }, [this] { OpenVipBuy(); });
    // The flag is read at the press, not at binding, so what ShowPanel stored last decides without
    // binding again.
    bind(
        Get<engine::GameObject>(Objects::B_VVIPPackageBuy), [this] { return usable_[2]; },
        [this] { BuyVipPackage(2); });
    bind(
        Get<engine::GameObject>(Objects::B_SVIPPackageBuy), [this] { return usable_[3]; },
        [this] { BuyVipPackage(3); });
    // The cards bind their controls as they are made, so every view is still shown here.
    MakeCards(ServerClock::Now());
    // V_Package is left out because the first OnTabClicked below shows it.
    for (Objects hidden : {Objects::IMG_BuyCompleteVIP, Objects::IMG_BuyCompleteVVIP, Objects::IMG_BuyCompleteSVIP,
                           Objects::V_Dia, Objects::V_Special, Objects::V_Normal, Objects::V_Mileage, Objects::V_VIP}) {
        SetShown(hidden, false);
    }
    // Set here because opening the Package tab leaves this text alone: SetTabView writes it only
    // for Mileage.
    SetText(Texts::T_Info, Localized(kInfoText));
    // No tab is open yet, so the same-tab check lets this through and there is no earlier view to
    // close.
    OnTabClicked(Tab::Package);

    Utils::EventsManager::Config mileage;
    mileage.handler = [this] { WhenMileageChanged(); };
    mileage.updatedField = {&CurrencyController::I().GetMoneyModel(CurrencyType::Mileage)};
    mileageEventHandler_ = std::make_unique<Utils::EventsManager>(this, std::move(mileage));
    Utils::EventsManager::Config vip;
    vip.handler = [this] { WhenVIPPointChanged(); };
    vip.updatedField = {&LevelController::Data().TotalVIPPoint};
    vipEventHandler_ = std::make_unique<Utils::EventsManager>(this, std::move(vip));
    // Both are called once by hand so that the present values are drawn without waiting for a
    // first change.
    WhenMileageChanged();
    WhenVIPPointChanged();

    if (engine::Localization::HasCurrent()) {
        languageWatch_ =
            engine::Localization::Current().SubscribeLocaleChanged([this](const std::string&) { OnLanguageChanged(); });
    }
    return true;
}

void UI_Shop::OnEnable() {
    UI_Popup::OnEnable();
    // The watcher exists only after Init has made it, so an enable that comes earlier passes over
    // it. This is the counterpart of the Dispose in OnDisable.
    if (mileageEventHandler_) mileageEventHandler_->Reconnect(true);
}

void UI_Shop::OnDisable() {
    if (mileageEventHandler_) mileageEventHandler_->Dispose();
    UI_Popup::OnDisable();
}

void UI_Shop::WhenPopupClosed() {
    if (auto* bottom = Managers::Manager::UI()->GetSceneUI<UI_MainBottom>()) bottom->CloseInnerPopup();
}

// Init comes first because the tab's controls must be bound. On first use Init itself opens
// Package and the switch then moves on, so a request for Package ends at the same-tab check.
void UI_Shop::OpenTab(ShopCategoryType category) {
    Init();
    switch (category) {
        case ShopCategoryType::Package: OnTabClicked(Tab::Package); break;
        case ShopCategoryType::Dia: OnTabClicked(Tab::Dia); break;
        case ShopCategoryType::Normal: OnTabClicked(Tab::Normal); break;
        case ShopCategoryType::Mileage: OnTabClicked(Tab::Mileage); break;
        case ShopCategoryType::Costume: OnTabClicked(Tab::Costume); break;
        case ShopCategoryType::VIP: OnTabClicked(Tab::VIP); break;
        default: break;
    }
}

// Closes the old tab before opening the new one, and the order matters around Mileage. Going from
// Mileage to Dia, the closing call brings back B_Detail, T_Detail and the general info text, and
// the opening call only shows V_Dia.
void UI_Shop::OnTabClicked(Tab tab) {
    if (curOpened_ == tab) return;
    if (curOpened_) {
        if (auto* button = Get<engine::ui::Image>(kTabButtons[Index(*curOpened_)])) button->sprite = tabSprites_[0];
        SetTabView(*curOpened_, false);
    }
    curOpened_ = tab;
    if (auto* button = Get<engine::ui::Image>(kTabButtons[Index(tab)])) button->sprite = tabSprites_[1];
    SetTabView(tab, true);
    SetText(Texts::T_TitleShop, Formatted(kTitleText, Localized(kTabNames[Index(tab)])));
}

// Mileage is the one tab that changes controls outside its own view. The detail button and its
// label are hidden while it is open, hence the inverted flag, and the info text is swapped.
void UI_Shop::SetTabView(Tab tab, bool open) {
    SetShown(kTabViews[Index(tab)], open);
    if (tab != Tab::Mileage) return;
    SetShown(Objects::B_Detail, !open);
    SetShown(Objects::T_Detail, !open);
    SetText(Texts::T_Info, Localized(open ? kMileageInfoText : kInfoText));
}

// Takes Package to Mileage only: VIP has index 5, while listParents_ ends at 4.
engine::GameObject* UI_Shop::ListParent(Tab tab) const { return listParents_[Index(tab)].Get(); }

// One time value is passed along for the whole pass, so the cards are judged against the same
// moment. In-game rows are made before in-app rows.
void UI_Shop::MakeCards(platform::DateTime now) {
    Data::DbInGameShop::ForEach([&](const Data::DbInGameShop& row) { MakeCard(now, row); });
    Data::DbInAppShop::ForEach([&](const Data::DbInAppShop& row) { MakeCard(now, row); });
}

// The category picks both the card type and the list. VIP rows fall to the default and get no
// card, since the benefit panels sell them.
void UI_Shop::MakeCard(platform::DateTime now, const Data::IDbShop& row) {
    switch (row.GetCategory()) {
        case ShopCategoryType::Package:
            if (row.GetId() == kHiddenPackageId) return;
            if (auto* card = MakeCardUnder<UI_ShopPackage_Item>(ListParent(Tab::Package))) card->SetInfo(now, row, {});
            return;
        case ShopCategoryType::Special:
            // Special rows use the package card but go into the costume list.
            if (auto* card = MakeCardUnder<UI_ShopPackage_Item>(ListParent(Tab::Costume))) card->SetInfo(now, row, {});
            return;
        case ShopCategoryType::Costume:
            if (auto* card = MakeCardUnder<UI_ShopCostume_Item>(ListParent(Tab::Costume))) card->SetInfo(now, row);
            return;
        case ShopCategoryType::Dia:
            // A buy limit other than 0 selects the sale card: a row with limit 3 gets
            // UI_ShopDiaSale_Item, a row with 0 gets UI_ShopDiaNormal_Item.
            if (row.GetBuyLimit() != 0) {
                if (auto* card = MakeCardUnder<UI_ShopDiaSale_Item>(ListParent(Tab::Dia))) card->SetInfo(row);
            } else if (auto* card = MakeCardUnder<UI_ShopDiaNormal_Item>(ListParent(Tab::Dia))) {
                card->SetInfo(row);
            }
            return;
        case ShopCategoryType::Normal:
            if (auto* card = MakeCardUnder<UI_ShopNormal_Item>(ListParent(Tab::Normal))) card->SetInfo(now, row);
            return;
        case ShopCategoryType::Mileage:
            if (auto* card = MakeCardUnder<UI_ShopMileage_Item>(ListParent(Tab::Mileage))) card->SetInfo(row);
            return;
        default: return;
    }
}

void UI_Shop::WhenMileageChanged() {
    SetText(Texts::T_Mileage,
            Define::AddUnit(CurrencyController::I().GetMoneyModel(CurrencyType::Mileage).Value(), 4, 0));
}

// Also called after a package purchase and on a language change, since it redraws everything that
// depends on grade, benefits or their texts.
void UI_Shop::WhenVIPPointChanged() {
    PointGage();
    NextVipInfo();
    NextVVipInfo();
    NextSVipInfo();
}

void UI_Shop::PointGage() {
    const std::int32_t grade = Grade();
    const float point = LevelController::Data().TotalVIPPoint.Value();
    // Grade 0 takes a fixed sprite, so no VIP row is looked up for it.
    ShopParts::SetSprite(Get<engine::ui::Image>(Images::IMG_VVIP),
                         grade == 0 ? std::string(kNoVipSprite) : LevelController::VipRow(grade).Resources);
    SetText(Texts::T_VIPLevel, Formatted(kGradeText, std::to_string(grade)));
    // The gauge aims at the next grade's goal; only the top grade, which has none, reads MAX.
    const Data::DbVIPGrade* goal =
        Data::DbVIPGrade::Get([next = grade + 1](const Data::DbVIPGrade& row) { return row.Grade == next; });
    auto* gauge = Get<engine::ui::Slider>(Sliders::V_AccumulateSlider);
    // A missing goal row or a goal of zero or less also ends here, which keeps a zero divisor out
    // of the ratio below.
    if (grade >= LevelController::kMaxVipGrade || !goal || goal->GoalPoint <= 0) {
        SetText(Texts::T_Accumulate, Localized(kPointText) + kMax);
        if (gauge) gauge->SetValue(0);
        return;
    }
    SetText(Texts::T_Accumulate, Localized(kPointText) + "  " + ShopParts::N0(std::llround(point)) + " / " +
                                     std::to_string(goal->GoalPoint));
    // The gauge takes the share of the goal reached, so 1500 points towards a goal of 3000 give
    // 0.5. The text above rounds the points to a whole number, but this ratio does not.
    if (gauge) gauge->SetValue(point / static_cast<float>(goal->GoalPoint));
}

// At grade 0 both flags are false, so the panel is neither usable nor marked as bought. From grade
// 1 on, exactly one of them is true, depending on the benefit.
void UI_Shop::NextVipInfo() {
    const bool graded = Grade() > 0;
    const bool owned = Owns(CurrencyType::VipBenefit);
    ShowPanel(VipPanel(), graded && !owned, graded && owned);
}

// Here the condition is holding the VIP benefit, not the grade. Without it the panel counts as
// neither usable nor bought, even if the VVIP benefit is held.
void UI_Shop::NextVVipInfo() {
    const bool vip = Owns(CurrencyType::VipBenefit);
    const bool owned = Owns(CurrencyType::VVipBenefit);
    ShowPanel(VVipPanel(), vip && !owned, vip && owned);
}

// This too depends on the VIP benefit alone; VVIP is not required.
void UI_Shop::NextSVipInfo() {
    const bool vip = Owns(CurrencyType::VipBenefit);
    const bool owned = Owns(CurrencyType::SVipBenefit);
    ShowPanel(SVipPanel(), vip && !owned, vip && owned);
}

// Draws one panel from its Panel data and stores its usable flag. The caller decides both flags,
// which are never true together.
void UI_Shop::ShowPanel(const Panel& panel, bool usable, bool bought) {
    const std::int32_t grade = Grade();
    // Both grades are clamped to rows worth showing. Grade 0 gives cur 1 and next 1, grade 4 gives
    // 4 and 5, and the top grade gives the top for both.
    const std::int32_t cur = std::max(grade, 1);
    const std::int32_t next = std::min(grade + 1, LevelController::kMaxVipGrade);
    usable_[panel.tier] = usable;
    if (engine::GameObject* button = Get<engine::GameObject>(panel.button)) {
        if (auto* image = button->GetComponent<engine::ui::Image>()) image->material = Define::GetUIMaterial(!usable);
    }
    SetShown(panel.boughtMark, bought);
    // From 10 on the title is a fixed text without a number; a next grade of 9 is still written
    // into the format.
    SetText(panel.packageTitle, next > 9 ? Localized(kTopPackageText) : Formatted(kPackageText, std::to_string(next)));
    ShopParts::SetSprite(Get<engine::ui::Image>(panel.image), panel.badge(next));
    const std::vector<std::string> current = panel.lines(cur);
    const std::vector<std::string> package = panel.lines(next);
    const engine::Color lineColor = bought ? Define::ColorFFED8D : Define::Color7D7D7D;
    // The loop runs over the controls, not the lines, so the lines function has to return enough
    // of them.
    for (std::size_t i = 0; i < panel.current.size(); ++i) {
        SetText(panel.current[i], current[i]);
        if (auto* text = Get<engine::ui::Text>(panel.current[i])) text->color = lineColor;
    }
    for (std::size_t i = 0; i < panel.package.size(); ++i) SetText(panel.package[i], package[i]);
    if (auto* title = Get<engine::ui::Text>(panel.rewardTitle)) {
        title->color = bought ? engine::Color::White() : Define::Color7D7D7D;
    }
    // The VIP package is claimed for the grade; the other two are sold at their store price.
    const bool priceLit = panel.tier == 1 ? grade > 0 : Owns(CurrencyType::VipBenefit);
    if (panel.tier != 1) {
        const Data::IDbShop* row = VipRow(panel.tier);
        SetText(panel.priceLabel, ShopParts::PriceText(row ? row->GetDisplayPrice() : std::string()));
    }
    if (auto* price = Get<engine::ui::Text>(panel.priceLabel)) {
        price->color = priceLit ? engine::Color::White() : Define::Color7D7D7D;
    }
}

void UI_Shop::OpenVipGrade() {
    if (auto* popup = Managers::Manager::UI()->ShowPopupUI<UI_VIP_Grade>()) popup->Set(static_cast<int>(VIP::VIP));
}

void UI_Shop::OpenVVipGrade() {
    if (auto* popup = Managers::Manager::UI()->ShowPopupUI<UI_VIP_Grade>()) popup->Set(static_cast<int>(VIP::VVIP));
}

void UI_Shop::OpenSVipGrade() {
    if (auto* popup = Managers::Manager::UI()->ShowPopupUI<UI_VIP_Grade>()) popup->Set(static_cast<int>(VIP::SVIP));
}

void UI_Shop::OpenDetail() { TermsPage().Call(&ITermsPage::OpenTermsOfService); }

void UI_Shop::OpenVipBuy() {
    // This method is public and can be called without the button, so it repeats the button's
    // condition and reads the grade afresh.
    if (Grade() == 0 || !usable_[1]) return;
    const Data::IDbShop* row = VipRow(1);
    if (!row) return;
    // The callback captures nothing, so it does not depend on this popup still existing. The
    // reward is given before the save starts.
    CurrencyController::I().Buy(*row, [] {
        CurrencyController::I().VipDailyReward();
        if (auto* field = Managers::Manager::Field()) field->ProcessSave(&ShopParts::GreySaveButton);
    });
}

// Does not look at usable_ itself; the condition bound to the button in Init does that before the
// call.
void UI_Shop::BuyVipPackage(int tier) {
    const Data::IDbShop* row = VipRow(tier);
    if (!row) return;
    // The purchase may finish after the popup has gone, so the callback keeps a handle and asks it
    // again instead of capturing this.
    engine::Handle<UI_Shop> alive(this);
    ShopParts::GrantProduct(*row, [alive, tier] {
        UI_Shop* shop = alive.Get();
        // The daily reward comes before the check on the popup, so it does not depend on the popup
        // being there. The redraw then reads the new benefit and turns the panel from usable to
        // bought.
        if (tier == 3) CurrencyController::I().SVipDailyReward();
        if (shop) shop->WhenVIPPointChanged();
    });
}

void UI_Shop::OnLanguageChanged() {
    // Comparing an empty curOpened_ with a tab gives false, so the general text is used when no
    // tab is open.
    SetText(Texts::T_Info, Localized(curOpened_ == Tab::Mileage ? kMileageInfoText : kInfoText));
    ShowResetTime();
    WhenVIPPointChanged();
}

void UI_Shop::ShowResetTime() {
    if (engine::GameObject* resetTime = gameObject().FindChild(kResetTime)) {
        ShopParts::SetText(resetTime->GetComponent<engine::ui::Text>(), StringMaker::GetResetTime(kResetTimeText));
    }
}

void UI_Shop::SetShown(Objects member, bool shown) const {
    ShopParts::SetShown(Get<engine::GameObject>(member), shown);
}

void UI_Shop::SetText(Texts member, const std::string& text) const {
    ShopParts::SetText(Get<engine::ui::Text>(member), text);
}

}  // namespace UIs
