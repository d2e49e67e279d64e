// The shop popup from the bottom menu and the top bar of a new player's running game: its tabs,
// its cards and what buying through them does, the VIP panels and the VIP grade list.
#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "DrawnFrame.h"
#include "FieldFixture.h"
#include "core/DayDiffManager.h"
#include "core/Define.h"
#include "core/Manager.h"
#include "core/UIManager.h"
#include "core/UI_EventHandler.h"
#include "data/DbInAppShop.h"
#include "engine/GameObject.h"
#include "engine/localization/Localization.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "rules/CurrencyController.h"
#include "rules/LevelController.h"
#include "ui/hud/main/UI_MainBottom.h"
#include "ui/hud/main/UI_MainTop.h"
#include "ui/hud/notices/UI_Toast.h"
#include "ui/shop/shop/UI_BuyPopup.h"
#include "ui/shop/shop/UI_PackageCells.h"
#include "ui/shop/shop/UI_Shop.h"
#include "ui/shop/shop/UI_ShopCostume_Item.h"
#include "ui/shop/shop/UI_ShopNormal_Item.h"
#include "ui/shop/shop/UI_ShopPackage_Item.h"
#include "ui/shop/shop/UI_Shop_Item.h"
#include "ui/shop/shop/UI_VIP_Grade.h"
#include "ui/shop/shop/UI_VIP_Item.h"
#include "ui/world/UI_Normal_Item.h"
#include "userdata/DbUserLevel.h"

namespace {

using Controller::CurrencyController;
using Data::CurrencyType;
using engine::GameObject;
using engine::ui::Image;
using engine::ui::Text;
using UIs::UI_Shop;
using Tab = UI_Shop::Tab;

// A click on the control, as its touch handler takes it, whatever lies above it.
void Click(GameObject& control) {
    // Default pointer data is enough for these handlers. Because no touch position is involved, a
    // control on a hidden tab or under a toast can be clicked too, and success does not show that
    // a player could reach it.
    engine::ui::PointerEventData data;
    control.GetComponent<UIBases::UI_EventHandler>()->OnClickHandler.Invoke(data);
}

// A missing image or sprite gives an empty name, so a failed comparison prints a readable
// difference instead of ending in a null access.
std::string SpriteName(const Image* image) { return image && image->sprite ? image->sprite->name : std::string(); }

// Empty when the toast does not exist or is hidden, so a test can compare with "" to show that no
// message was raised.
std::string ToastText() {
    GameObject* toast = GameObject::Find("UI_Toast");
    if (!toast || !toast->activeInHierarchy()) return {};
    return toast->GetComponent<UIs::UI_Toast>()->Get<Text>(UIs::UI_Toast::Texts::T_Toast)->text;
}

// Throws with the path when the child is missing, so a renamed part in the layout is named in the
// failure. The child itself must carry the Text.
std::string TextAt(GameObject& root, const char* path) {
    GameObject* child = root.FindChild(path);
    if (!child) throw std::logic_error(std::string("no child ") + path);
    return child->GetComponent<Text>()->text;
}

// Narrows the big balance to 64 bits for easy comparison. One that does not fit becomes -1, which
// matches none of the amounts expected in these tests.
std::int64_t Money(CurrencyType type) {
    return CurrencyController::I().GetMoneyModel(type).Value().TryToInt64().value_or(-1);
}

// Records the terms page the shop asks for, in place of the browser.
class TermsRecorder final : public UI_Shop::ITermsPage {
public:
    // The page in use is remembered in the initializer list, before the body installs the recorder
    // over it. A page must already be installed, because the result of Get() is dereferenced.
    TermsRecorder() : real_(*UI_Shop::TermsPage().Get()) { UI_Shop::TermsPage().Install(*this); }
    // Puts the earlier page back, so that the shop is not left calling a recorder that no longer
    // exists.
    ~TermsRecorder() override { UI_Shop::TermsPage().Install(real_); }
    // A copy would reinstall the earlier page when it was destroyed, while the first recorder was
    // still meant to be in place.
    TermsRecorder(const TermsRecorder&) = delete;
    TermsRecorder& operator=(const TermsRecorder&) = delete;
    void OpenTermsOfService() override { ++opened; }
    // A count and not a flag, so that a test can tell one request from two.
    int opened = 0;

private:
    // Not owned: the earlier page must outlive the recorder.
    UI_Shop::ITermsPage& real_;
};

// A shop row of the test's own, for the cases the shipped tables hold no row for.
class TestRow final : public Data::IDbShop {
public:
    // The defaults describe a free in-game row that can be bought once a day and pays 20 dia. A
    // test changes just the fields its case needs, and does so before it hands the row to a card.
    std::int32_t id = 9001;
    bool inAppTable = false;
    // "0" means that the row has no store product. Together with inAppTable it makes the free
    // package: listed in the store's table, yet not sold through the store.
    std::string productId = "0";
    Data::ShopCategoryType category = Data::ShopCategoryType::Normal;
    Data::RenewalType renewal = Data::RenewalType::Daily;
    std::int32_t buyLimit = 1;
    CurrencyType priceType = CurrencyType::Dia;
    std::int32_t price = 0;
    std::string displayPrice;
    std::vector<Data::DbReward> rewards{Data::DbReward(CurrencyType::Dia, 20, 0)};

    std::string GetProductId() const override { return productId; }
    std::int32_t GetId() const override { return id; }
    // Both conditions are needed: inAppTable with "0" gives false, inAppTable with "bundle" gives
    // true, and without inAppTable the product id does not matter.
    bool IsInApp() const override { return inAppTable && productId != "0"; }
    std::int32_t GetNameId() const override { return 310105; }
    Data::ShopCategoryType GetCategory() const override { return category; }
    std::string GetResource() const override { return "Shop_Gold"; }
    std::string GetBackgroundResource() const override { return "ShopBg_Package"; }
    Data::RenewalType GetRenewalInterval() const override { return renewal; }
    std::int32_t GetBuyLimit() const override { return buyLimit; }
    // A row of the in-app table reports no currency, and GetPrice gives 0 for it, so `priceType`
    // and `price` count just while inAppTable is false.
    CurrencyType GetPriceType() const override { return IsInApp() || inAppTable ? CurrencyType::None : priceType; }
    std::int32_t GetPrice() const override { return inAppTable ? 0 : price; }
    // No increase, so a test row keeps its price after a purchase.
    std::int32_t GetIncreasePrice() const override { return 0; }
    std::string GetDisplayPrice() const override { return displayPrice; }
    std::int32_t GetMileage() const override { return 0; }
    std::int32_t GetDuration() const override { return 0; }
    // A default start together with a duration of 0 gives the row no sale window, so its card
    // shows no timer.
    platform::DateTime GetStartTime() const override { return {}; }
    bool GetIsBest() const override { return false; }
    // The row reports itself as new at all times, so a new tag that disappears must have been
    // hidden by the card and not by the row.
    bool GetIsNew() const override { return true; }
    bool GetIsLimited() const override { return false; }
    float GetValue() const override { return 0; }
    // Hands out a reference to the row's own list, which is one more reason why the row must
    // outlive the cards made from it.
    const std::vector<Data::DbReward>& GetRewards() const override { return rewards; }
};

// Most tests open the shop through the bottom menu and work on its real rows. Cases that need a
// special row build a single card with MakeSubItem and a TestRow instead.
class ShopTest : public AppTest::FieldFixture {
protected:
    UI_Shop& OpenShop() {
        auto* bottom = Managers::Manager::UI()->GetSceneUI<UIs::UI_MainBottom>();
        if (!bottom) throw std::logic_error("no bottom menu");
        Tap(*bottom->Get<GameObject>(UIs::UI_MainBottom::Buttons::B_Shop));
        // The popup is looked up two frames after the tap, which gives it time to open and build
        // its cards.
        RunFrames(2);
        auto* shop = Managers::Manager::UI()->GetPopupUI<UI_Shop>();
        // A throw, since a function that returns a reference cannot use gtest's fatal assertions.
        if (!shop) throw std::logic_error("the shop did not open");
        return *shop;
    }
    static GameObject& List(UI_Shop& shop, const char* parent) { return *shop.gameObject().FindChild(parent); }
    // The card of the row in the list, wherever it stands.
    template <class Card>
    static Card& CardOf(UI_Shop& shop, const char* parent, std::int32_t id) {
        // Searched by row id and not by position, because a sold-out card moves to the end of its
        // list. The card is found on a hidden tab as well, and children without this card type or
        // without a row are passed over.
        GameObject& list = List(shop, parent);
        for (std::size_t i = 0; i < list.childCount(); ++i) {
            auto* card = list.GetChild(i)->GetComponent<Card>();
            if (card && card->Row() && card->Row()->GetId() == id) return *card;
        }
        throw std::logic_error("no card of row " + std::to_string(id));
    }
    // The position among the siblings is the place in the list, counted from 0.
    static int IndexOf(const UIBases::UI_Base& card) { return card.gameObject().GetSiblingIndex(); }
    // Tabs are tapped through their image, as a player would do it, and the frame afterwards lets
    // the switch take effect before anything is read.
    void TapTab(UI_Shop& shop, UI_Shop::Images tab) {
        Tap(shop.Get<Image>(tab)->gameObject());
        RunFrames(1);
    }
    static std::string TextOf(const UI_Shop& shop, UI_Shop::Texts text) { return shop.Get<Text>(text)->text; }
    static bool Shown(const UI_Shop& shop, UI_Shop::Objects member) {
        return shop.Get<GameObject>(member)->activeSelf();
    }
    // Writes the points straight into the level data, without a purchase. An open shop is expected
    // to follow by itself, so callers run frames before they read it.
    static void SetVipPoint(float point) { Controller::LevelController::Data().TotalVIPPoint.SetValue(point); }
};

TEST_F(ShopTest, TheShopButtonOpensThePackageTabWithEachRowInTheListOfItsCategory) {
    AtField([&] {
        UI_Shop& shop = OpenShop();
        EXPECT_EQ(shop.curOpened(), Tab::Package);
        EXPECT_EQ(TextOf(shop, UI_Shop::Texts::T_TitleShop), "Shop - Package");
        EXPECT_EQ(SpriteName(shop.Get<Image>(UI_Shop::Images::B_PackageTab)), "UI_TAB_Btn_Selected");
        // A second tab is checked too, as the selected sprite must not appear on the tabs that are
        // closed.
        EXPECT_EQ(SpriteName(shop.Get<Image>(UI_Shop::Images::B_DiaTab)), "UI_TAB_Btn");
        EXPECT_TRUE(Shown(shop, UI_Shop::Objects::V_Package));
        EXPECT_FALSE(Shown(shop, UI_Shop::Objects::V_VIP));
        // Packages 2005, 2016 and 2020; the special rows 2012 to 2014 and the costume rows 1010
        // and 2011 under the costume tab; the four dia products (the store-only 2017 is dropped at load); in-game 1001 and 1011 as
        // normal rows; the three mileage rows.
        EXPECT_EQ(List(shop, UI_Shop::kPackageParent).childCount(), 3u);
        EXPECT_EQ(List(shop, UI_Shop::kCostumeParent).childCount(), 5u);
        EXPECT_EQ(List(shop, UI_Shop::kDiaParent).childCount(), 4u);
        EXPECT_EQ(List(shop, UI_Shop::kNormalParent).childCount(), 2u);
        EXPECT_EQ(List(shop, UI_Shop::kMileageParent).childCount(), 3u);
        EXPECT_EQ(TextAt(shop.gameObject(), UI_Shop::kResetTime), "Limits reset daily at 0:00");
        // The bottom menu keeps its own record of the open button, which has to agree with the
        // popup on screen.
        EXPECT_EQ(Managers::Manager::UI()->GetSceneUI<UIs::UI_MainBottom>()->curOpened(),
                  UIs::UI_MainBottom::Buttons::B_Shop);
    });
}

TEST_F(ShopTest, TabsSwitchTheirViewsAndTheMileageTabSwapsTheTermsLinkForItsInfo) {
    AtField([&] {
        // Installed before the shop is opened and alive until the end of the body, so that the tap
        // on the link reaches the recorder.
        TermsRecorder terms;
        UI_Shop& shop = OpenShop();
        // The link is tapped while the package tab is open, because the mileage tab hides it.
        Tap(*shop.Get<GameObject>(UI_Shop::Objects::B_Detail));
        EXPECT_EQ(terms.opened, 1);

        TapTab(shop, UI_Shop::Images::B_MileageTab);
        EXPECT_EQ(shop.curOpened(), Tab::Mileage);
        EXPECT_EQ(TextOf(shop, UI_Shop::Texts::T_TitleShop), "Shop - Mileage");
        EXPECT_EQ(SpriteName(shop.Get<Image>(UI_Shop::Images::B_PackageTab)), "UI_TAB_Btn");
        EXPECT_FALSE(Shown(shop, UI_Shop::Objects::V_Package));
        EXPECT_TRUE(Shown(shop, UI_Shop::Objects::V_Mileage));
        EXPECT_FALSE(Shown(shop, UI_Shop::Objects::B_Detail));
        EXPECT_FALSE(Shown(shop, UI_Shop::Objects::T_Detail));
        EXPECT_EQ(TextOf(shop, UI_Shop::Texts::T_Info), "Every store purchase earns mileage.");

        // The open tab's button changes nothing, not even the title.
        shop.Get<Text>(UI_Shop::Texts::T_TitleShop)->text = "kept";
        // "kept" serves as a marker: if this tap opened the tab again, the title would be written
        // over with "Shop - Mileage".
        TapTab(shop, UI_Shop::Images::B_MileageTab);
        EXPECT_EQ(TextOf(shop, UI_Shop::Texts::T_TitleShop), "kept");

        TapTab(shop, UI_Shop::Images::B_DiaTab);
        EXPECT_TRUE(Shown(shop, UI_Shop::Objects::B_Detail));
        EXPECT_TRUE(Shown(shop, UI_Shop::Objects::T_Detail));
        EXPECT_EQ(TextOf(shop, UI_Shop::Texts::T_Info), "Store purchases follow the terms of service.");

        // Categories without a tab leave the open one.
        shop.OpenTab(Data::ShopCategoryType::Ad);
        // The dia tab is still the one opened by the tap above; an unknown category neither closes
        // it nor falls back to the first tab.
        EXPECT_EQ(shop.curOpened(), Tab::Dia);
        shop.OpenTab(Data::ShopCategoryType::Costume);
        EXPECT_EQ(shop.curOpened(), Tab::Costume);
        // The costume tab shows the V_Special view, which holds the special rows as well as the
        // costume rows.
        EXPECT_TRUE(Shown(shop, UI_Shop::Objects::V_Special));
    });
}

TEST_F(ShopTest, TheShopAndItsCardsFollowTheLanguage) {
    AtField([&] {
        UI_Shop& shop = OpenShop();
        // Both cards are taken before the language changes and read afterwards through the same
        // references, so the test shows that existing cards change their text in place.
        auto& diaCard = CardOf<UIs::UI_ShopDiaSale_Item>(shop, UI_Shop::kDiaParent, 2002);
        auto& package = CardOf<UIs::UI_ShopPackage_Item>(shop, UI_Shop::kPackageParent, 2005);
        engine::Localization::Current().SetLocale("ko");
        RunFrames(2);
        EXPECT_EQ(TextOf(shop, UI_Shop::Texts::T_Info), "상점 구매에는 이용 약관이 적용됩니다.");
        EXPECT_EQ(TextAt(shop.gameObject(), UI_Shop::kResetTime), "구매 제한은 매일 0시에 초기화됩니다");
        // This text is the same in both languages; the check makes sure that it survives the
        // refresh with its number.
        EXPECT_EQ(TextOf(shop, UI_Shop::Texts::T_VIPLevel), "VIP 0");
        EXPECT_EQ(TextAt(diaCard.gameObject(), "IMG_Sale/T_Sale"), "10% 추가");
        // The count in brackets, what is left of the limit, has to be carried over into the
        // translated text.
        EXPECT_EQ(package.Get<Text>(UIs::UI_ShopPackage_Item::Texts::T_Count)->text, "1회 한정 (1/1)");
        // Switching back shows that the cards go on following the language after the first change.
        engine::Localization::Current().SetLocale("en");
        RunFrames(2);
        EXPECT_EQ(TextAt(diaCard.gameObject(), "IMG_Sale/T_Sale"), "10% more");
    });
}

// Rows outlive the cards: the engine, and with it every card, ends before the test's locals.
TEST_F(ShopTest, AnAdvertisedRowPaysOnceHoweverQuicklyItIsTappedAgain) {
    TestRow row;
    row.priceType = CurrencyType::Ad;
    AtField([&] {
        // The advertisement removal skips the advertisement, so the reward follows 0.1 s later.
        CurrencyController::I().GetReward(CurrencyType::AdSkip, 1, 0);
        // The card is made by itself, outside the shop popup, so that it can show a row the shop's
        // tables do not contain.
        auto* card = Managers::Manager::UI()->MakeSubItem<UIs::UI_ShopNormal_Item>();
        card->SetInfo(platform::DateTime{}, row);
        EXPECT_EQ(card->Get<Text>(UIs::UI_Shop_Item::Texts::T_Cost)->text, "Watch ad");
        EXPECT_EQ(SpriteName(card->Get<Image>(UIs::UI_Shop_Item::Images::IMG_Cost)), "UI_gift");
        const std::int64_t dia = Money(CurrencyType::Dia);
        // Two clicks without a frame between them: the second arrives while the reward of the
        // first is still due, so the card has to refuse it before the row counts as bought.
        Click(*card->gameObject().FindChild("B_Buy"));
        Click(*card->gameObject().FindChild("B_Buy"));
        // Enough frames for the delay of 0.1 s to pass; read earlier, the balance would not have
        // changed yet.
        RunFrames(10);
        // 20 and not 40, the reward of one claim.
        EXPECT_EQ(Money(CurrencyType::Dia), dia + 20);
        // The second click is dropped without a message to the player.
        EXPECT_EQ(ToastText(), "");
        EXPECT_TRUE(card->Get<GameObject>(UIs::UI_Shop_Item::Objects::IMG_SoldOutBG)->activeSelf());
    });
}

TEST_F(ShopTest, AFreePackageIsClaimedOnceWithItsRewardToastAndTheCallersStep) {
    TestRow row;
    // The product id stays "0", so the row sits in the store's table while IsInApp() is false, and
    // that makes it free.
    row.inAppTable = true;
    row.category = Data::ShopCategoryType::Package;
    row.renewal = Data::RenewalType::OnlyOnce;
    AtField([&] {
        int afterBuy = 0;
        auto* card = Managers::Manager::UI()->MakeSubItem<UIs::UI_ShopPackage_Item>();
        // The third argument is the caller's own step, counted here to show that it runs once for
        // a successful claim and not for a refused one.
        card->SetInfo(platform::DateTime{}, row, [&] { ++afterBuy; });
        using Objects = UIs::UI_ShopPackage_Item::Objects;
        // The row's display price is empty here and the card writes "Free". A real store product
        // with an empty price, as in the costume bundle test, keeps the empty text instead.
        EXPECT_EQ(card->Get<Text>(UIs::UI_ShopPackage_Item::Texts::T_Cost)->text, "Free");
        EXPECT_TRUE(card->Get<GameObject>(Objects::IMG_NewTag)->activeSelf());
        // Read after the card is set up and before the click, so the difference is the claim
        // alone.
        const std::int64_t dia = Money(CurrencyType::Dia);
        Click(*card->gameObject().FindChild("B_Buy"));
        RunFrames(2);
        EXPECT_EQ(Money(CurrencyType::Dia), dia + 20);
        EXPECT_EQ(afterBuy, 1);
        GameObject* toast = GameObject::Find("UI_RewardToast");
        ASSERT_NE(toast, nullptr);
        EXPECT_TRUE(toast->activeInHierarchy());
        EXPECT_TRUE(card->Get<GameObject>(Objects::IMG_SoldOutBG)->activeSelf());
        // The row still reports itself as new; being sold out takes precedence over the tag on
        // this card.
        EXPECT_FALSE(card->Get<GameObject>(Objects::IMG_NewTag)->activeSelf());

        Click(*card->gameObject().FindChild("B_Buy"));
        RunFrames(2);
        EXPECT_EQ(Money(CurrencyType::Dia), dia + 20);
        // The refused click neither pays nor runs the caller's step again.
        EXPECT_EQ(afterBuy, 1);
    });
}

TEST_F(ShopTest, ANormalCostumeRowIsBoughtThroughItsConfirmationAtItsTablePrice) {
    TestRow row;
    row.renewal = Data::RenewalType::OnlyOnce;
    row.price = 3000;
    // One piece of costume 2, the knight armour whose name the card and the popup show.
    row.rewards = {Data::DbReward(CurrencyType::Costume, 1, 2)};
    AtField([&] {
        // With 5,000 granted and 3,000 spent, the last check expects exactly 2,000, so it also
        // relies on a new player starting without dia.
        CurrencyController::I().GetReward(CurrencyType::Dia, 5000, 0);
        auto* card = Managers::Manager::UI()->MakeSubItem<UIs::UI_ShopNormal_Item>();
        card->SetInfo(platform::DateTime{}, row);
        EXPECT_EQ(TextAt(card->gameObject(), "T_Name"), "Knight Armour");
        // A costume is shown in the reward cell, which takes the place of the plain item picture.
        EXPECT_FALSE(card->gameObject().FindChild("IMG_Item")->activeSelf());
        EXPECT_TRUE(card->gameObject().FindChild(UIs::UI_ShopNormal_Item::kCell)->activeSelf());
        // A row that can be bought once shows neither a limit nor a reset time.
        EXPECT_FALSE(card->Get<Text>(UIs::UI_Shop_Item::Texts::T_Count)->gameObject().activeSelf());
        EXPECT_FALSE(card->gameObject().FindChild(UIs::UI_ShopNormal_Item::kTime)->activeSelf());

        Click(*card->gameObject().FindChild("B_Buy"));
        RunFrames(2);
        auto* popup = Managers::Manager::UI()->GetPopupUI<UIs::UI_BuyPopup>();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->Get<Text>(UIs::UI_BuyPopup::Texts::T_DiaCost)->text, "3,000");
        // Opening the popup must not pay or grant anything; the purchase is tied to Buy() below.
        EXPECT_FALSE(CurrencyController::I().HaveCostume(2)) << "nothing is bought before the confirmation";
        // Calls what the confirmation runs, without looking for its button on screen.
        popup->Buy();
        RunFrames(2);
        EXPECT_TRUE(CurrencyController::I().HaveCostume(2));
        EXPECT_EQ(Money(CurrencyType::Dia), 2000);
    });
}

TEST_F(ShopTest, TheTopBarOpensTheShopOnTheVipTab) {
    AtField([&] {
        auto* top = Managers::Manager::UI()->GetSceneUI<UIs::UI_MainTop>();
        // The background of the top bar is the control that leads to the VIP tab; the tab is open
        // at once, with no tap inside the shop.
        Tap(*top->Get<GameObject>(UIs::UI_MainTop::Objects::IMG_BG));
        RunFrames(2);
        auto* shop = Managers::Manager::UI()->GetPopupUI<UI_Shop>();
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(shop->curOpened(), Tab::VIP);
        EXPECT_EQ(TextOf(*shop, UI_Shop::Texts::T_TitleShop), "Shop - VIP");
    });
}

TEST_F(ShopTest, ARisingPriceRowChargesMoreForEachPurchaseUntilItSellsOutAndMovesLast) {
    AtField([&] {
        // 1,000 dia covers the whole day's purchases, 350 in all, so the row ends because of its
        // limit and not for lack of money.
        CurrencyController::I().GetReward(CurrencyType::Dia, 1000, 0);
        UI_Shop& shop = OpenShop();
        TapTab(shop, UI_Shop::Images::B_NormalTab);
        // Row 1001: 100,000 gold for 50 dia, 10 more per purchase, five a day.
        auto& card = CardOf<UIs::UI_ShopNormal_Item>(shop, UI_Shop::kNormalParent, 1001);
        // Both lambdas read the text anew at each call, since the card rewrites it after a
        // purchase.
        auto cost = [&] { return card.Get<Text>(UIs::UI_Shop_Item::Texts::T_Cost)->text; };
        auto limit = [&] { return card.Get<Text>(UIs::UI_Shop_Item::Texts::T_Count)->text; };
        EXPECT_EQ(cost(), "50");
        // The first number is what is left today, the second the daily limit.
        EXPECT_EQ(limit(), "Daily (5/5)");
        EXPECT_EQ(TextAt(card.gameObject(), "T_Name"), "100,000");
        EXPECT_TRUE(card.gameObject().FindChild("IMG_Increase")->activeSelf());
        EXPECT_EQ(TextAt(card.gameObject(), "Time/T_Time"), "The price resets daily at 0:00");
        EXPECT_EQ(SpriteName(card.Get<Image>(UIs::UI_Shop_Item::Images::IMG_Cost)), "Icon_Dia");

        const std::int64_t gold = Money(CurrencyType::Gold);
        Tap(*card.gameObject().FindChild("B_Buy"));
        RunFrames(2);
        // 1,000 - 50. The next price is 50 + 10 = 60, and one of the five purchases is used.
        EXPECT_EQ(Money(CurrencyType::Dia), 950);
        EXPECT_EQ(Money(CurrencyType::Gold), gold + 100000);
        EXPECT_EQ(cost(), "60");
        EXPECT_EQ(limit(), "Daily (4/5)");
        // The note about the price is looked for later than the purchase itself, after giving it
        // 70 frames to appear.
        RunFrames(70);
        EXPECT_EQ(ToastText(), "The price rises by 10 with each purchase.");

        // The reward toasts lie over the card from here on.
        for (int i = 0; i < 4; ++i) {
            // Click and not Tap, because a tap would land on the toast. These four purchases cost
            // 60 + 70 + 80 + 90 = 300, which takes 950 down to 650 and uses up the limit of five.
            Click(*card.gameObject().FindChild("B_Buy"));
            RunFrames(2);
        }
        // 50 + 60 + 70 + 80 + 90.
        EXPECT_EQ(Money(CurrencyType::Dia), 650);
        EXPECT_TRUE(card.Get<GameObject>(UIs::UI_Shop_Item::Objects::IMG_SoldOutBG)->activeSelf());
        EXPECT_FALSE(card.IsWatching());
        EXPECT_EQ(IndexOf(card), 0) << "the sold-out card moves only after its pause";
        RunFrames(10);
        // The list holds two cards, so index 1 is its end.
        EXPECT_EQ(IndexOf(card), 1);

        // A sold-out card takes no more taps.
        Click(*card.gameObject().FindChild("B_Buy"));
        RunFrames(2);
        // A sixth purchase would have cost 100; the unchanged balance shows that the click was
        // refused.
        EXPECT_EQ(Money(CurrencyType::Dia), 650);
    });
}

TEST_F(ShopTest, APriceNotHeldBuysNothingAndSaysSo) {
    AtField([&] {
        UI_Shop& shop = OpenShop();
        TapTab(shop, UI_Shop::Images::B_MileageTab);
        // Row 1007: 100 awakening stones for 100 mileage.
        auto& card = CardOf<UIs::UI_ShopMileage_Item>(shop, UI_Shop::kMileageParent, 1007);
        // The icon follows the currency of the price: mileage here, dia on row 1001.
        EXPECT_EQ(SpriteName(card.Get<Image>(UIs::UI_Shop_Item::Images::IMG_Cost)), "Icon_Mileage");
        EXPECT_EQ(card.Get<Text>(UIs::UI_Shop_Item::Texts::T_Cost)->text, "100");
        Tap(*card.gameObject().FindChild("B_Buy"));
        RunFrames(2);
        EXPECT_EQ(ToastText(), "Not enough to pay for this.");
        // A refused purchase must not use up the limit, so the count stays at five of five.
        EXPECT_EQ(card.Get<Text>(UIs::UI_Shop_Item::Texts::T_Count)->text, "Weekly (5/5)");

        // 150 covers one purchase at 100 and leaves 50, so the exact balance can be checked
        // afterwards.
        CurrencyController::I().GetReward(CurrencyType::Mileage, 150, 0);
        RunFrames(2);
        // The balance in the open shop follows the grant without reopening the popup or changing
        // the tab.
        EXPECT_EQ(TextOf(shop, UI_Shop::Texts::T_Mileage), "150");
        Tap(*card.gameObject().FindChild("B_Buy"));
        RunFrames(2);
        EXPECT_EQ(Money(CurrencyType::Mileage), 50);
        EXPECT_EQ(TextOf(shop, UI_Shop::Texts::T_Mileage), "50");
        EXPECT_EQ(card.Get<Text>(UIs::UI_Shop_Item::Texts::T_Count)->text, "Weekly (4/5)");
    });
}

TEST_F(ShopTest, StoreProductsShowTheirPricesAndCannotBeBoughtWithoutAPaymentService) {
    AtField([&] {
        UI_Shop& shop = OpenShop();
        const std::int64_t dia = Money(CurrencyType::Dia);
        // Row 2002: 550 dia for a store price, unlimited, worth 10% more.
        auto& diaCard = CardOf<UIs::UI_ShopDiaSale_Item>(shop, UI_Shop::kDiaParent, 2002);
        // The text is the store's own price, since a store product has no in-game price to show.
        EXPECT_EQ(diaCard.Get<Text>(UIs::UI_Shop_Item::Texts::T_Cost)->text, "₩5,900");
        EXPECT_EQ(TextAt(diaCard.gameObject(), "IMG_Sale/T_Sale"), "10% more");
        EXPECT_EQ(TextAt(diaCard.gameObject(), "T_Name"), "550");
        EXPECT_FALSE(diaCard.Get<GameObject>(UIs::UI_Shop_Item::Objects::IMG_SoldOutBG)->activeSelf());
        // An unlimited row leaves its limit text empty and is not counted as sold out.
        EXPECT_EQ(diaCard.Get<Text>(UIs::UI_Shop_Item::Texts::T_Count)->text, "");
        // The card could be read while its tab was hidden, but the tab has to be open before the
        // card can be tapped.
        TapTab(shop, UI_Shop::Images::B_DiaTab);
        Tap(*diaCard.gameObject().FindChild("B_Buy"));
        RunFrames(2);
        // With no payment service the tap must not grant the 550 dia.
        EXPECT_EQ(Money(CurrencyType::Dia), dia);

        // Row 2005, the starter package: three reward cells, shown as not for sale.
        TapTab(shop, UI_Shop::Images::B_PackageTab);
        auto& package = CardOf<UIs::UI_ShopPackage_Item>(shop, UI_Shop::kPackageParent, 2005);
        using Objects = UIs::UI_ShopPackage_Item::Objects;
        EXPECT_EQ(package.Get<Text>(UIs::UI_ShopPackage_Item::Texts::T_Cost)->text, "₩3,300");
        EXPECT_EQ(TextAt(package.gameObject(), "T_Name"), "Starter Package");
        // The sold-out cover also serves for a package that cannot be sold at present, although it
        // has not been bought. Its price stays visible.
        EXPECT_TRUE(package.Get<GameObject>(Objects::IMG_SoldOutBG)->activeSelf());
        EXPECT_FALSE(package.Get<GameObject>(Objects::IMG_NewTag)->activeSelf());
        EXPECT_FALSE(package.Get<GameObject>(Objects::IMG_Limited)->activeSelf());
        GameObject& rewards = *package.gameObject().FindChild(UIs::UI_ShopPackage_Item::kRewards);
        // Fatal, because the texts collected below are only meaningful if all three cells are
        // there.
        ASSERT_EQ(rewards.childCount(), 3u);
        std::vector<std::string> counts;
        for (std::size_t i = 0; i < rewards.childCount(); ++i) {
            counts.push_back(rewards.GetChild(i)
                                 ->GetComponent<UIs::UI_Package_Item>()
                                 ->Get<Text>(UIs::UI_Package_Item::Texts::T_Reward)
                                 ->text);
        }
        // Compared as one vector, so the order of the cells counts as well as their amounts.
        EXPECT_EQ(counts, (std::vector<std::string>{"500", "10", "10"}));
        Tap(*package.gameObject().FindChild("B_Buy"));
        RunFrames(2);
        EXPECT_EQ(Money(CurrencyType::Dia), dia);
    });
}

TEST_F(ShopTest, APackageBeforeItsSaleWindowWaitsHiddenForTheDayChangeThatOpensIt) {
    AtField([&] {
        Managers::Base::DayDiffManager& days = *Managers::Manager::DayDiff();
        // Taken before the shop opens, so that the difference shows just what its cards
        // registered.
        const std::size_t before = days.Count();
        UI_Shop& shop = OpenShop();
        // Row 2016 sells from 2026-12-01 for 62 days; the game's clock is in 2024.
        auto& winter = CardOf<UIs::UI_ShopPackage_Item>(shop, UI_Shop::kPackageParent, 2016);
        EXPECT_FALSE(winter.gameObject().activeSelf());
        // One registration more: the hidden card waits for a day change, and no other card of the
        // shop does.
        EXPECT_EQ(days.Count(), before + 1);

        // The day change is delivered by hand with a date inside the window, so the game's clock
        // need not move. The card has to judge by the date it is given.
        days.HandleDayDiff(platform::DateTime(2026, 12, 2, 0, 0, 1, 0, platform::DateTimeKind::Utc), 1);
        EXPECT_TRUE(winter.gameObject().activeSelf());
        EXPECT_TRUE(winter.Get<GameObject>(UIs::UI_ShopPackage_Item::Objects::IMG_Timer)->activeSelf());

        // 62 days from 2026-12-01 end on 2027-02-01: 31 days of December and 31 of January. This
        // date lies after the end, so the card hides again.
        days.HandleDayDiff(platform::DateTime(2027, 2, 2, 0, 0, 1, 0, platform::DateTimeKind::Utc), 1);
        EXPECT_FALSE(winter.gameObject().activeSelf());
        // Once the window is over the card gives up its registration and the count returns to
        // where it began.
        EXPECT_EQ(days.Count(), before);
    });
}

TEST_F(ShopTest, TheVipGaugeAimsAtTheNextGradeAndOnlyTheTopGradeReadsMax) {
    AtField([&] {
        UI_Shop& shop = OpenShop();
        shop.OpenTab(Data::ShopCategoryType::VIP);
        using Texts = UI_Shop::Texts;
        auto* gauge = shop.Get<engine::ui::Slider>(UI_Shop::Sliders::V_AccumulateSlider);
        // A player without points has no grade, which has a picture of its own.
        EXPECT_EQ(SpriteName(shop.Get<Image>(UI_Shop::Images::IMG_VVIP)), "0_NonVip");
        EXPECT_EQ(TextOf(shop, Texts::T_VIPLevel), "VIP 0");
        EXPECT_EQ(TextOf(shop, Texts::T_Accumulate), "VIP points  0 / 100");
        // Without a grade the VIP package takes no clicks and its lines show grade 1 in grey.
        EXPECT_EQ(shop.Get<GameObject>(UI_Shop::Objects::B_VIPPackageBuy)->GetComponent<Image>()->material,
                  Define::GetUIMaterial(true));
        // The label's colour is checked apart from the button's material, as the two are separate
        // objects.
        EXPECT_EQ(shop.Get<Text>(Texts::T_VIPPackageBuy)->color, Define::Color7D7D7D);
        EXPECT_EQ(TextOf(shop, Texts::T_VIPReward1), "Daily diamonds 20");
        EXPECT_EQ(shop.Get<Text>(Texts::T_VIPReward1)->color, Define::Color7D7D7D);
        // The title names the next grade to reach, so grade 0 reads "VIP 1".
        EXPECT_EQ(TextOf(shop, Texts::T_VIPPackageTitle), "VIP 1 package");
        EXPECT_FALSE(Shown(shop, UI_Shop::Objects::IMG_BuyCompleteVIP));
        EXPECT_EQ(TextOf(shop, Texts::T_VVIPPackageBuy), "₩11,000");

        // One point total and what the panel must show for it: grade, text of the gauge, filled
        // part of the gauge from 0 to 1, and title of the package.
        struct Case {
            float point;
            const char* level;
            const char* accumulate;
            float value;
            const char* packageTitle;
        };
        // 300 points are past grade 1 at 100 and aim at 500, so the gauge stands at 300 / 500 =
        // 0.6. 30,000 points aim at the 38,500 of grade 10, which already gives the top title.
        // 40,000 points are beyond it, so there is no further aim: the text reads MAX and the
        // gauge drops to 0.
        const Case cases[] = {
            {300, "VIP 1", "VIP points  300 / 500", 0.6f, "VIP 2 package"},
            {30000, "VIP 9", "VIP points  30,000 / 38500", 30000.f / 38500.f, "Top grade package"},
            {40000, "VIP 10", "VIP pointsMAX", 0, "Top grade package"},
        };
        for (const Case& c : cases) {
            // Adds the point total to a failure, since the cases share the checks below.
            SCOPED_TRACE(c.point);
            SetVipPoint(c.point);
            // The shop stays open between the cases, so the panel has to react to the changed
            // points on its own.
            RunFrames(2);
            EXPECT_EQ(TextOf(shop, Texts::T_VIPLevel), c.level);
            EXPECT_EQ(TextOf(shop, Texts::T_Accumulate), c.accumulate);
            EXPECT_FLOAT_EQ(gauge->value(), c.value);
            EXPECT_EQ(TextOf(shop, Texts::T_VIPPackageTitle), c.packageTitle);
            // From grade 1 on the label is white; the grey seen above belongs to players without a
            // grade.
            EXPECT_EQ(shop.Get<Text>(Texts::T_VIPPackageBuy)->color, engine::Color::White());
        }
        // The points of the last case still apply here, so this is the picture of grade 10.
        EXPECT_EQ(SpriteName(shop.Get<Image>(UI_Shop::Images::IMG_VVIP)), "VIP_10");
        // The super-VIP table stops at grade 5: its panel shows the nearest grade's row.
        EXPECT_EQ(TextOf(shop, Texts::T_SVIPPacakgeReward2), "Gold +50%");
    });
}

TEST_F(ShopTest, TheGradeListShowsEveryGradeOfATierOnceEachTimeItOpens) {
    AtField([&] {
        UI_Shop& shop = OpenShop();
        shop.OpenTab(Data::ShopCategoryType::VIP);
        // Opened twice, because rows added on top of those from the first opening would give 20
        // instead of 10.
        for (int opening = 0; opening < 2; ++opening) {
            SCOPED_TRACE(opening);
            Tap(*shop.Get<GameObject>(UI_Shop::Objects::B_ViewVipGrade));
            RunFrames(2);
            auto* grades = Managers::Manager::UI()->GetPopupUI<UIs::UI_VIP_Grade>();
            ASSERT_NE(grades, nullptr);
            EXPECT_EQ(grades->Get<Text>(UIs::UI_VIP_Grade::Texts::T_VIP)->text, "VIP daily reward");
            GameObject& list = *grades->Get<GameObject>(UIs::UI_VIP_Grade::Objects::G_Parent);
            // Fatal, as child 9 is read right below and would not exist in a shorter list.
            ASSERT_EQ(list.childCount(), 10u);
            auto* first = list.GetChild(0)->GetComponent<UIs::UI_VIP_Item>();
            auto* last = list.GetChild(9)->GetComponent<UIs::UI_VIP_Item>();
            EXPECT_EQ(first->Get<Text>(UIs::UI_VIP_Item::Texts::T_Rank)->text, "VIP 1");
            EXPECT_EQ(first->Get<Text>(UIs::UI_VIP_Item::Texts::T_Explain_VIP1)->text, "Daily diamonds 20");
            EXPECT_EQ(last->Get<Text>(UIs::UI_VIP_Item::Texts::T_Rank)->text, "VIP 10");
            EXPECT_EQ(SpriteName(last->Get<Image>(UIs::UI_VIP_Item::Images::G_Rank)), "VIP_10");
            Click(*grades->gameObject().FindChild(UIs::UI_VIP_Grade::kDimmed));
            RunFrames(2);
            // The popup must be gone before the next round, or the second opening would not be a
            // new one.
            EXPECT_EQ(Managers::Manager::UI()->GetPopupUI<UIs::UI_VIP_Grade>(), nullptr);
        }

        Tap(*shop.Get<GameObject>(UI_Shop::Objects::B_ViewSVipGrade));
        RunFrames(2);
        auto* grades = Managers::Manager::UI()->GetPopupUI<UIs::UI_VIP_Grade>();
        ASSERT_NE(grades, nullptr);
        GameObject& list = *grades->Get<GameObject>(UIs::UI_VIP_Grade::Objects::G_Parent);
        // The same popup serves the other tier, which has five grades, so nothing of the ten may
        // be left in the list.
        ASSERT_EQ(list.childCount(), 5u);
        // The list starts at grade 1, so index 1 is grade 2.
        auto* second = list.GetChild(1)->GetComponent<UIs::UI_VIP_Item>();
        // Grade 2 pays 200 dia and 10 weapon tickets a day, no skill tickets.
        EXPECT_EQ(second->Get<Text>(UIs::UI_VIP_Item::Texts::T_Explain_VIP1)->text,
                  "Weapon tickets 10, skill tickets 0");
        EXPECT_EQ(second->Get<Text>(UIs::UI_VIP_Item::Texts::T_Explain_VIP2)->text, "Gold +20%");

        // A value outside the tiers lists nothing.
        grades->ClosePopupUI();
        RunFrames(2);
        // Shown directly, since the shop's two buttons lead to the two real tiers and could not
        // pass this value.
        auto* empty = Managers::Manager::UI()->ShowPopupUI<UIs::UI_VIP_Grade>();
        empty->Set(3);
        EXPECT_EQ(empty->Get<GameObject>(UIs::UI_VIP_Grade::Objects::G_Parent)->childCount(), 0u);
    });
}

TEST_F(ShopTest, TheCostumeConfirmationBuysOnlyFromItsBuyButtonAndOnlyOnce) {
    AtField([&] {
        // Counts the runs of the confirmed action. No money moves in this test, since the action
        // is the caller's and does nothing else.
        int bought = 0;
        Managers::Base::UIManager& ui = *Managers::Manager::UI();
        const Data::DbReward knight(CurrencyType::Costume, 1, 2);
        auto* popup = ui.ShowPopupUI<UIs::UI_BuyPopup>();
        // Set receives the reward to show, the action to run on confirmation and the price to
        // display.
        popup->Set(
            knight, [&] { ++bought; }, 3000);
        RunFrames(1);
        EXPECT_EQ(popup->Get<Text>(UIs::UI_BuyPopup::Texts::T_Name)->text, "Knight Armour");
        EXPECT_EQ(popup->Get<Text>(UIs::UI_BuyPopup::Texts::T_DiaCost)->text, "3,000");
        EXPECT_FALSE(popup->Get<Text>(UIs::UI_BuyPopup::Texts::T_Info)->text.empty());
        Click(*popup->gameObject().FindChild(UIs::UI_BuyPopup::kDimmed));
        RunFrames(2);
        EXPECT_EQ(ui.GetPopupUI<UIs::UI_BuyPopup>(), nullptr);
        // Leaving through the backdrop closes the popup without running the action.
        EXPECT_EQ(bought, 0);

        // The first popup has been closed, so the pointer must be replaced before it is used
        // again.
        popup = ui.ShowPopupUI<UIs::UI_BuyPopup>();
        popup->Set(
            knight, [&] { ++bought; }, 3000);
        RunFrames(1);
        popup->Buy();
        // The second call comes before a frame has run, as a fast double tap would. The popup has
        // to remember that it has confirmed, because being closed does not protect it yet.
        popup->Buy();
        RunFrames(2);
        EXPECT_EQ(bought, 1);
        EXPECT_EQ(ui.GetPopupUI<UIs::UI_BuyPopup>(), nullptr);
    });
}

TEST_F(ShopTest, ARewardCellFramesItemsAndCostumesAndCountsCurrencies) {
    AtField([&] {
        // One cell is filled three times in a row, so each Set also has to undo what the previous
        // one showed or hid.
        auto* cell = Managers::Manager::UI()->MakeSubItem<UIs::UI_Normal_Item>();
        using Objects = UIs::UI_Normal_Item::Objects;
        auto shown = [&](Objects member) { return cell->Get<GameObject>(member)->activeSelf(); };
        // Returns the component and not its text, because the checks also ask whether its object
        // is shown.
        auto count = [&] { return cell->Get<Text>(UIs::UI_Normal_Item::Texts::T_ItemCount); };

        cell->Set(CurrencyType::Gold, 1500, 0);
        EXPECT_TRUE(shown(Objects::IMG_Reward));
        EXPECT_FALSE(shown(Objects::IMG_Grade));
        EXPECT_FALSE(shown(Objects::T_Grade));
        EXPECT_FALSE(shown(Objects::IMG_EquipmentReward));
        // Large amounts are shortened: 1,500 becomes 1.50K.
        EXPECT_EQ(count()->text, "1.50K");
        EXPECT_EQ(SpriteName(cell->Get<Image>(UIs::UI_Normal_Item::Images::IMG_Reward)), "Icon_Gold");

        cell->Set(Data::DbReward(CurrencyType::Costume, 1, 2));
        // A costume is a single piece, so its count is hidden, and the framed picture replaces the
        // plain one.
        EXPECT_FALSE(count()->gameObject().activeSelf());
        EXPECT_TRUE(shown(Objects::IMG_Grade));
        EXPECT_TRUE(shown(Objects::IMG_EquipmentReward));
        EXPECT_FALSE(shown(Objects::IMG_Reward));
        EXPECT_EQ(SpriteName(cell->Get<Image>(UIs::UI_Normal_Item::Images::IMG_Grade)), "Rare");

        cell->Set(CurrencyType::Weapon, 1, 1);
        // The costume before this hid the count; a weapon has to turn it on again, even for an
        // amount of 1.
        EXPECT_TRUE(count()->gameObject().activeSelf());
        EXPECT_EQ(count()->text, "1");
        EXPECT_TRUE(shown(Objects::T_Grade));
        EXPECT_FALSE(cell->Get<Text>(UIs::UI_Normal_Item::Texts::T_Grade)->text.empty());
    });
}

using Costume = UIs::UI_ShopCostume_Item;

// The reward cells of a costume card in list order: "equip" or "plain".
std::vector<std::string> RewardCellKinds(Costume& card) {
    // Tells the cells apart by the component they carry. Returning the kinds as a list lets a test
    // check their number and order in one comparison.
    GameObject& list = *card.gameObject().FindChild(Costume::kRewards);
    std::vector<std::string> kinds;
    for (std::size_t i = 0; i < list.childCount(); ++i) {
        kinds.push_back(list.GetChild(i)->GetComponent<UIs::UI_PackageEquip_Item>() ? "equip" : "plain");
    }
    return kinds;
}

TEST_F(ShopTest, ACostumeCardPaysItsPriceOnceAndDescribesItsCostumeBehindItsInfoButton) {
    AtField([&] {
        // Granted before the purchase: 5,000 less the price of 3,000 gives the 2,000 expected
        // below.
        CurrencyController::I().GetReward(CurrencyType::Dia, 5000, 0);
        UI_Shop& shop = OpenShop();
        TapTab(shop, UI_Shop::Images::B_CostumeTab);
        // Row 1010: costume 2 for 3,000 dia, once.
        auto& card = CardOf<Costume>(shop, UI_Shop::kCostumeParent, 1010);
        EXPECT_EQ(card.Get<Text>(Costume::Texts::T_Cost)->text, "3,000");
        EXPECT_EQ(RewardCellKinds(card), (std::vector<std::string>{"equip"}));
        GameObject* panel = card.Get<GameObject>(Costume::Objects::IMG_CostumeInfo);
        EXPECT_FALSE(panel->activeSelf());
        // The description is already filled in while the panel is still hidden, so it can be read
        // before the button is pressed.
        const std::string info = TextAt(*panel, "UI_PackageEquip_Item0/T_Info");
        // rfind with position 0 can match only at the very start, so this checks that the text
        // begins with the heading.
        EXPECT_EQ(info.rfind("<color=#ffd25f><size=28>Knight Armour</size></color><br>", 0), 0u) << info;
        // Longer than the heading alone, so a description follows it; its wording is left open.
        EXPECT_GT(info.size(), std::string("<color=#ffd25f><size=28>Knight Armour</size></color><br>").size());
        Click(*card.gameObject().FindChild(Costume::kInfoButton));
        EXPECT_TRUE(panel->activeSelf());
        // The same button closes the panel again.
        Click(*card.gameObject().FindChild(Costume::kInfoButton));
        EXPECT_FALSE(panel->activeSelf());
        EXPECT_FALSE(card.Get<GameObject>(Costume::Objects::IMG_SoldOutBG)->activeSelf());
        // The purchase below changes this position, so the starting place is fixed first.
        EXPECT_EQ(IndexOf(card), 0) << "the in-game rows are built first";

        Click(*card.gameObject().FindChild(Costume::kBuy));
        RunFrames(2);
        EXPECT_TRUE(CurrencyController::I().HaveCostume(2));
        EXPECT_EQ(Money(CurrencyType::Dia), 2000);
        EXPECT_TRUE(card.Get<GameObject>(Costume::Objects::IMG_SoldOutBG)->activeSelf());
        // The card moves after a short pause, not at the moment of the purchase.
        RunFrames(10);
        // The costume list holds five cards, so its last index is 4.
        EXPECT_EQ(IndexOf(card), 4) << "a sold-out card moves to the end of the list";
        Click(*card.gameObject().FindChild(Costume::kBuy));
        RunFrames(2);
        // The second click on the sold-out card leaves the balance alone.
        EXPECT_EQ(Money(CurrencyType::Dia), 2000);
    });
}

TEST_F(ShopTest, ACostumeBundleDescribesEachCostumeInItsPanelAndListsItsRewardsInRowOrder) {
    TestRow row;
    row.inAppTable = true;
    // Any id other than "0" makes IsInApp() true for this row, so the card treats it as a store
    // product.
    row.productId = "bundle";
    row.category = Data::ShopCategoryType::Costume;
    // The dia between the two costumes tells apart counting rewards from counting costumes.
    row.rewards = {Data::DbReward(CurrencyType::Costume, 1, 2), Data::DbReward(CurrencyType::Dia, 300, 0),
                   Data::DbReward(CurrencyType::Costume, 1, 3)};
    AtField([&] {
        auto* card = Managers::Manager::UI()->MakeSubItem<Costume>();
        card->SetInfo(platform::DateTime{}, row);
        EXPECT_EQ(RewardCellKinds(*card), (std::vector<std::string>{"equip", "plain", "equip"}));
        GameObject& panel = *card->Get<GameObject>(Costume::Objects::IMG_CostumeInfo);
        // The panel counts costumes and not rewards: item 0 is costume 2, and item 1 is costume 3
        // although that is the third reward.
        EXPECT_NE(TextAt(panel, "UI_PackageEquip_Item0/T_Info").find("Knight Armour"), std::string::npos);
        auto* second = panel.FindChild("UI_PackageEquip_Item1")->GetComponent<UIs::UI_PackageEquip_Item>();
        ASSERT_NE(second, nullptr);
        // Compared with the cell at index 2, the third reward, which shows that the panel skipped
        // the dia.
        EXPECT_EQ(second->Get<Text>(UIs::UI_PackageEquip_Item::Texts::T_Grade)->text,
                  TextAt(*card->gameObject().FindChild(Costume::kRewards)->GetChild(2), "T_Grade"));
        EXPECT_TRUE(panel.FindChild("UI_PackageEquip_Item1")->activeSelf());
        // The panel keeps spare cells, and those without a costume must be hidden.
        EXPECT_FALSE(panel.FindChild("UI_PackageEquip_Item2")->activeSelf()) << "only two costumes";
        EXPECT_EQ(card->Get<Text>(Costume::Texts::T_Cost)->text, "") << "an empty store price stays empty";
        EXPECT_FALSE(TextAt(card->gameObject(), Costume::kName).empty());
    });
}

// Sold out: no purchase left, or a costume already owned on a row that renews.
TEST_F(ShopTest, ACostumeCardIsSoldOutOnceItsCostumeIsOwnedUnlessItsRowNeverRenews) {
    struct Case {
        Data::RenewalType renewal;
        std::int32_t costume;  // 2 is owned, 3 is not
        bool soldOut;
    };
    // Costume 3 is not owned, so its row is on sale. Costume 2 is owned, which sells out the
    // OnlyOnce row although no purchase was made through it, while the Infinite row stays on sale.
    const Case cases[] = {{Data::RenewalType::OnlyOnce, 3, false},
                          {Data::RenewalType::OnlyOnce, 2, true},
                          {Data::RenewalType::Infinite, 2, false}};
    // Given its full size at once and declared outside the body, because the cards refer to these
    // rows: a growing vector would move them, and a vector local to the body would end before the
    // cards.
    std::vector<TestRow> rows(std::size(cases));
    AtField([&] {
        // Costume 2 is granted directly, so the rows have no purchase of their own and ownership
        // alone decides.
        CurrencyController::I().GetReward(CurrencyType::Costume, 1, 2);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE(i);
            rows[i].category = Data::ShopCategoryType::Costume;
            rows[i].renewal = cases[i].renewal;
            rows[i].rewards = {Data::DbReward(CurrencyType::Costume, 1, cases[i].costume)};
            auto* card = Managers::Manager::UI()->MakeSubItem<Costume>();
            card->SetInfo(platform::DateTime{}, rows[i]);
            EXPECT_EQ(card->Get<GameObject>(Costume::Objects::IMG_SoldOutBG)->activeSelf(), cases[i].soldOut);
            // The cover and the condition for buying must agree, or a covered card could still be
            // bought.
            EXPECT_EQ(card->BuyCondition(), !cases[i].soldOut);
            // Holds for the sold-out case too: this card keeps its new tag, unlike the package
            // card, which hides it.
            EXPECT_TRUE(card->Get<GameObject>(Costume::Objects::IMG_NewTag)->activeSelf());
            EXPECT_FALSE(card->Get<GameObject>(Costume::Objects::IMG_BestTag)->activeSelf());
            EXPECT_FALSE(card->Get<GameObject>(Costume::Objects::IMG_Timer)->activeSelf());
        }
    });
}

// The package, costume and VIP tabs drawn over the field. IDLE_SHOP_SCREENSHOT,
// IDLE_SHOP_COSTUME_SCREENSHOT and IDLE_SHOP_VIP_SCREENSHOT name files to keep the frames in.
TEST_F(ShopTest, ThePackageCostumeAndVipTabsDrawInsideTheScreen) {
    AtField([&] {
        UI_Shop& shop = OpenShop();
        // Lets the opened popup settle before it is drawn and measured.
        RunFrames(30);
        // getenv gives null when the variable is not set. The call is made either way, so drawing
        // the tab is part of the test even when no picture is kept.
        AppTest::DrawFrame(*engine_, std::getenv("IDLE_SHOP_SCREENSHOT"));
        AppTest::ExpectInsideScreen(&shop.gameObject(), {"T_TitleShop", "B_PackageTab", "B_VIPTab", "G_PackageParent",
                                                         "T_Mileage", "B_Detail"});
        shop.OpenTab(Data::ShopCategoryType::Costume);
        auto& costume = CardOf<Costume>(shop, UI_Shop::kCostumeParent, 1010);
        // Opens the info panel first, so that the description cell is shown when its place on
        // screen is checked.
        Click(*costume.gameObject().FindChild(Costume::kInfoButton));
        RunFrames(5);
        AppTest::DrawFrame(*engine_, std::getenv("IDLE_SHOP_COSTUME_SCREENSHOT"));
        // Measured from the card and not from the shop, because the part names repeat on other
        // cards.
        AppTest::ExpectInsideScreen(&costume.gameObject(),
                                    {"T_Name", "B_Info", "G_PackageRewards", "B_Buy", "UI_PackageEquip_Item0"});
        shop.OpenTab(Data::ShopCategoryType::VIP);
        RunFrames(5);
        AppTest::DrawFrame(*engine_, std::getenv("IDLE_SHOP_VIP_SCREENSHOT"));
        // The VIP panels have no cards, so their parts are looked up from the shop itself.
        AppTest::ExpectInsideScreen(&shop.gameObject(),
                                    {"V_AccumulateSlider", "B_VIPPackageBuy", "B_SVIPPackageBuy", "B_ViewSVipGrade"});
    });
}

}  // namespace
