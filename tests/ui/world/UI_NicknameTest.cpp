/*
 * Drives the naming popup from opening to the server's answer, both as a paid rename and as the
 * first naming, which has to be completed. A fake backend takes each name and holds its two
 * callbacks until the test calls Accept or Refuse, so the state between tap and answer can be
 * checked. The dia, the nickname and the popup lock outlive the popup: the constructor prepares
 * the tables and the name, and the destructor clears the name and lifts the lock. A test sets the
 * dia, opens the popup, types, clicks, answers, and then reads the balance, the toast and the open
 * screens.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Define.h"
#include "core/ScreenHooks.h"
#include "core/Seam.h"
#include "data/DbCost.h"
#include "data/DbCurrency.h"
#include "data/DbForbidden.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/ScreenCatalog.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "rules/CurrencyController.h"
#include "rules/SettingController.h"
#include "ui/Screens.h"
#include "ui/widgets/WidgetFixture.h"
#include "ui/world/settings/UI_Nickname.h"
#include "ui/world/settings/UI_NicknameIDCard.h"
#include "userdata/DbUserCurrency.h"
#include "userdata/LiveRow.h"

namespace WidgetTest {
namespace {

using Data::CurrencyType;
using Managers::BACKEND_ERROR_CODE;
using UIs::UI_Nickname;

// The backend's nickname call, answered by the test.
class NicknameService final : public UIs::INicknameBackend {
public:
    bool IsOnline() const override { return online; }
    // Only stores the callbacks, so nothing comes back until the test answers. A second submission
    // would replace the callbacks of the first, and sent would show both names.
    void UpdateNickname(const std::string& name, std::function<void(std::string)> onSuccess,
                        std::function<void(BACKEND_ERROR_CODE)> onError) override {
        sent.push_back(name);
        accept_ = std::move(onSuccess);
        refuse_ = std::move(onError);
    }
    // Hands back the last name sent as the accepted one. Call it only after a name was sent: with
    // sent empty, back() is undefined.
    void Accept() { accept_(sent.back()); }
    void Refuse(BACKEND_ERROR_CODE code) { refuse_(code); }

    bool online = true;
    std::vector<std::string> sent;

private:
    std::function<void(std::string)> accept_;
    std::function<void(BACKEND_ERROR_CODE)> refuse_;
};

// The quit confirmation the back key asks for when no popup closes.
class QuitQuestion final : public Managers::Base::IQuitPopup {
public:
    bool IsQuit(const UIBases::UI_Popup&) const override { return false; }
    void Show() override { ++shown; }
    int shown = 0;
};

class PlayerCard final : public UIs::IPlayerInfoCard {
public:
    // The count tells the one refresh after a rename from the none after a first naming.
    void RefreshNickname() override { ++refreshes; }
    int refreshes = 0;
};

class UI_NicknameTest : public WidgetFixture {
protected:
    static constexpr int kCost = 500;

    UI_NicknameTest() {
        // The naming card's clip needs the game's components.
        UIs::RegisterScreens(engine::ComponentRegistry::Shared(), engine::ScreenCatalog::Shared());
        // One row per table is enough here: the price of a rename, a single forbidden word, and
        // dia as a money currency.
        Data::DbCost cost;
        cost.Id = Data::CostType::NicknameResetDia;
        cost.Cost = kCost;
        UserDataTest::LoadTable(std::vector{cost});
        Data::DbForbidden word;
        word.Id = 0;
        // Has to be lower case to be found: a typed MyADMINx becomes myadminx, which contains it.
        word.Word = "admin";
        UserDataTest::LoadTable(std::vector{word});
        Data::DbCurrency dia;
        dia.Id = CurrencyType::Dia;
        dia.Category = Data::CurrencyCategoryType::Money;
        UserDataTest::LoadTable(std::vector{dia});
        // Starts a new currency row, so the spent total begins at 0 and each test sees only its
        // own payment.
        Data::DbUserCurrency().Set(std::nullopt);
        Controller::SettingController::Nickname = "Hero";
    }
    ~UI_NicknameTest() override {
        Controller::SettingController::Nickname.clear();
        // The first naming holds this at false until a name is accepted, so a test that stops
        // early would otherwise leave popups locked for the next one.
        UI().CanClosePopup = true;
    }

    // True opens the first naming with its B_Confirm button, false the paid rename with B_Change.
    // The result can be null, which the callers assert against before using it.
    UI_Nickname* Open(bool isTutorial) {
        UI_Nickname* popup = UIs::ShowNickname(isTutorial);
        engine_.RunFrame();
        return popup;
    }
    // Writes the balance itself and does not count as a spend: DiaUsed() stays where it was, which
    // the test with the vanished dia relies on.
    static void SetDia(int amount) {
        Controller::CurrencyController::I().GetMoneyModel(CurrencyType::Dia).SetValue(platform::BigInteger(amount));
    }
    static platform::BigInteger Dia() {
        return Controller::CurrencyController::I().GetMoneyModel(CurrencyType::Dia).Value();
    }
    static platform::BigInteger DiaUsed() { return Data::LiveRow<Data::DbUserCurrency>("DbUserCurrency").DiaUse; }
    // SetText makes the popup judge the name within the call, so the tests read the condition, the
    // info line and the grey state right afterwards without running a frame.
    static void Type(UI_Nickname& popup, const std::string& name) {
        popup.Get<engine::ui::InputField>(UI_Nickname::InputFields::InputField_Nickname)->SetText(name);
    }
    static std::string Info(UI_Nickname& popup) {
        return popup.Get<engine::ui::Text>(UI_Nickname::Texts::T_Info)->text;
    }
    static engine::GameObject* Button(UI_Nickname& popup, UI_Nickname::Images button) {
        return &popup.Get<engine::ui::Image>(button)->gameObject();
    }
    // Grey is a matter of the material, not of the image's colour: the button has to carry the one
    // Define returns for true.
    static bool IsGrey(UI_Nickname& popup, UI_Nickname::Images button) {
        return popup.Get<engine::ui::Image>(button)->material == Define::GetUIMaterial(true);
    }

    // The order of these members matters. They are built from top to bottom and destroyed in
    // reverse, so the fakes exist before they are installed and are uninstalled before they go.
    NicknameService service_;
    PlayerCard card_;
    Utils::SeamInstall<UIs::INicknameBackend> backend_{UI_Nickname::Backend(), service_};
    Utils::SeamInstall<UIs::IPlayerInfoCard> playerInfo_{UI_Nickname::PlayerInfo(), card_};
};

TEST_F(UI_NicknameTest, TheNameRulesCountUtf16UnitsAndAllowOnlyTheListedLetters) {
    struct RuleCase {
        std::string name;
        int result;
    };
    // A length of 3 through 10 passes: abc and the ten-letter name are allowed, ab and the
    // eleven-letter one are not. The length is not in bytes, since four Hangul syllables take 12
    // bytes in UTF-8 and still pass as 4 units. The letter sets are narrower than their scripts:
    // U+D79D is allowed and U+D7A3, the last Hangul syllable, is not; the opening question mark
    // passes and the closing one does not.
    const std::vector<RuleCase> cases{
        {"ab", UI_Nickname::kTooShortText},
        {"abc", UI_Nickname::kAllowed},
        {"abcdefghij", UI_Nickname::kAllowed},
        {"abcdefghijk", UI_Nickname::kTooLongText},
        {"", UI_Nickname::kTooShortText},
        {"ab cd", UI_Nickname::kBadCharacterText},
        {"ab-cd", UI_Nickname::kBadCharacterText},
        {"garçon", UI_Nickname::kBadCharacterText},
        {"Ñú2024", UI_Nickname::kAllowed},
        {"¿Qué?", UI_Nickname::kBadCharacterText},
        {"¿Qué", UI_Nickname::kAllowed},
        {"용사영웅", UI_Nickname::kAllowed},
        {"용사\uD7A3", UI_Nickname::kBadCharacterText},
        {"용사\uD79D", UI_Nickname::kAllowed},
        {"勇者たち", UI_Nickname::kBadCharacterText},
        {"勇者名", UI_Nickname::kAllowed},
        {"ฮีโร่", UI_Nickname::kAllowed},
        // Two units, both outside every set.
        {"ab\U0001F600", UI_Nickname::kBadCharacterText},
        {"a\xFF"
         "bc",
         UI_Nickname::kBadCharacterText},
    };
    // The byte FF never occurs in valid UTF-8 and is refused as a bad character rather than
    // skipped. Its literal is split because b and c would otherwise be read as further hex digits.
    for (const auto& c : cases) EXPECT_EQ(UI_Nickname::NameRule(c.name), c.result) << c.name;
}

TEST_F(UI_NicknameTest, ARenameShortOfDiaShowsTheRedPriceAndStaysGrey) {
    SetDia(kCost - 1);
    UI_Nickname* popup = Open(false);
    ASSERT_NE(popup, nullptr);
    auto* cost = popup->Get<engine::ui::Text>(UI_Nickname::Texts::T_Cost);
    EXPECT_EQ(cost->text, std::to_string(kCost));
    EXPECT_FALSE(Button(*popup, UI_Nickname::Images::B_Confirm)->activeSelf());
    // The price is judged before the name. Both x and the empty entry are too short, yet they
    // report kNotEnoughDia and leave the info line blank, just as the valid NewHero does.
    for (const char* typed : {"NewHero", "x", ""}) {
        Type(*popup, typed);
        EXPECT_EQ(popup->NicknameCondition(), UI_Nickname::kNotEnoughDia) << typed;
        EXPECT_TRUE(IsGrey(*popup, UI_Nickname::Images::B_Change)) << typed;
        EXPECT_EQ(Info(*popup), "") << typed;
        EXPECT_EQ(cost->color, Define::ColorFF454A);
    }
    // A grey look alone would not stop a tap, so the click is made anyway and must send nothing.
    Click(Button(*popup, UI_Nickname::Images::B_Change));
    EXPECT_TRUE(service_.sent.empty());

    // The dia arriving turns the price white and the button normal on the next frame.
    Type(*popup, "NewHero");
    SetDia(kCost);
    engine_.RunFrame();
    EXPECT_FALSE(IsGrey(*popup, UI_Nickname::Images::B_Change));
    EXPECT_EQ(cost->color, (engine::Color{1, 1, 1, 1}));
}

TEST_F(UI_NicknameTest, RefusedNamesCostNothingAndLeaveThePopupOpen) {
    SetDia(kCost);
    UI_Nickname* popup = Open(false);
    ASSERT_NE(popup, nullptr);
    engine::GameObject* change = Button(*popup, UI_Nickname::Images::B_Change);

    // This is the name the fixture set, so the popup stops it without asking the backend.
    Type(*popup, "Hero");
    Click(change);
    EXPECT_EQ(ToastLine(), "That is already your nickname.");
    EXPECT_TRUE(service_.sent.empty());

    // The entry is lower-cased before the lower-case pattern is matched, anywhere in the name.
    HideToast();
    Type(*popup, "MyADMINx");
    Click(change);
    EXPECT_EQ(ToastLine(), "This nickname contains a forbidden word.");
    EXPECT_EQ(Info(*popup), "This nickname contains a forbidden word.");
    EXPECT_TRUE(service_.sent.empty());

    struct Refusal {
        BACKEND_ERROR_CODE code;
        std::string text;
    };
    // The first two codes have texts of their own. MAINTENANCE gets the try-again-later text, the
    // same one a player sees when offline.
    for (const Refusal& r :
         {Refusal{BACKEND_ERROR_CODE::DUPLICATED_NICKNAME, "This nickname is already taken."},
          Refusal{BACKEND_ERROR_CODE::LONG_NICKNAME, "This nickname cannot be used."},
          Refusal{BACKEND_ERROR_CODE::MAINTENANCE, "The nickname could not be changed. Please try again later."}}) {
        // An old toast is hidden first, so the line read below can only come from this round.
        HideToast();
        // Typing after a refusal makes the popup ready to send again, even with the same name:
        // each round adds one entry to sent although the button had gone grey.
        Type(*popup, "Taken");
        Click(change);
        service_.Refuse(r.code);
        EXPECT_EQ(ToastLine(), r.text);
        EXPECT_EQ(Info(*popup), r.text);
        // The button in use greys, whatever the mode.
        EXPECT_TRUE(IsGrey(*popup, UI_Nickname::Images::B_Change));
    }
    // Five names were tried, but Hero and MyADMINx were stopped in the popup, so only the three
    // refused by the server were sent.
    EXPECT_EQ(service_.sent.size(), 3U);
    EXPECT_EQ(Dia(), platform::BigInteger(kCost));
    EXPECT_EQ(Controller::SettingController::Nickname, "Hero");
    EXPECT_EQ(UI().GetPopupUI<UI_Nickname>(), popup);
}

TEST_F(UI_NicknameTest, AnAcceptedRenameIsPaidOnceAndRefreshesThePlayerCard) {
    // Twice the price leaves room for a second payment, so a double charge would show as 0 instead
    // of 500.
    SetDia(kCost * 2);
    UI_Nickname* popup = Open(false);
    ASSERT_NE(popup, nullptr);
    Type(*popup, "NewHero");
    Click(Button(*popup, UI_Nickname::Images::B_Change));
    // A second tap while the name is with the server sends nothing, and the popup stays for the answer.
    Click(Button(*popup, UI_Nickname::Images::B_Change));
    ASSERT_EQ(service_.sent, std::vector<std::string>{"NewHero"});
    // Both ways out, the backdrop and the back key, are tried while the answer is pending, since
    // Accept() still has to find this popup in order to close it.
    Click(popup->Get<engine::GameObject>(UI_Nickname::Objects::IMG_Dimmed));
    BackKey();
    EXPECT_EQ(UI().GetPopupUI<UI_Nickname>(), popup);
    EXPECT_EQ(Dia(), platform::BigInteger(kCost * 2)) << "nothing is paid before the server's answer";
    // The answer does everything in one call: the name changes, 1000 less 500 leaves 500, the
    // spent total goes from 0 to 500, and the popup closes without another frame.
    service_.Accept();
    EXPECT_EQ(Controller::SettingController::Nickname, "NewHero");
    EXPECT_EQ(Dia(), platform::BigInteger(kCost));
    EXPECT_EQ(DiaUsed(), platform::BigInteger(kCost));
    EXPECT_EQ(UI().GetPopupUI<UI_Nickname>(), nullptr);
    EXPECT_EQ(card_.refreshes, 1);
    EXPECT_EQ(UI().GetSceneUI<UIs::UI_NicknameIDCard>(), nullptr) << "only the first naming shows the card";
}

TEST_F(UI_NicknameTest, AnAcceptedRenameWhoseDiaIsGoneLogsNoSpend) {
    SetDia(kCost);
    UI_Nickname* popup = Open(false);
    ASSERT_NE(popup, nullptr);
    Type(*popup, "NewHero");
    Click(Button(*popup, UI_Nickname::Images::B_Change));
    // The dia goes between the sending and the answer. The server has taken the name by then, so
    // it is kept, but the 500 cannot be paid: the balance stays at 0 instead of going negative,
    // and no spend is added.
    SetDia(0);
    service_.Accept();
    EXPECT_EQ(Controller::SettingController::Nickname, "NewHero");
    EXPECT_EQ(Dia(), platform::BigInteger(0));
    EXPECT_EQ(DiaUsed(), platform::BigInteger(0));
}

TEST_F(UI_NicknameTest, TheFirstNamingCannotBeLeftUntilANameIsAccepted) {
    SetDia(0);
    UI_Nickname* popup = Open(true);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Button(*popup, UI_Nickname::Images::B_Confirm)->activeSelf());
    EXPECT_FALSE(Button(*popup, UI_Nickname::Images::B_Change)->activeSelf());
    // Opening the first naming takes this lock, and the accepted name at the end of the test
    // releases it.
    EXPECT_FALSE(UI().CanClosePopup);
    Click(popup->Get<engine::GameObject>(UI_Nickname::Objects::IMG_Dimmed));
    QuitQuestion quit;
    {
        // The inner scope takes the question out again right after the back key, while quit itself
        // lives on for its count to be read.
        const Utils::SeamInstall<Managers::Base::IQuitPopup> install(Managers::Base::QuitPopup(), quit);
        BackKey();
    }
    EXPECT_EQ(quit.shown, 1) << "the back key asks to quit instead";
    EXPECT_EQ(UI().GetPopupUI<UI_Nickname>(), popup);

    // No dia is needed, and the current name is no obstacle.
    Type(*popup, "Hero");
    EXPECT_EQ(popup->NicknameCondition(), UI_Nickname::kAllowed);
    service_.online = false;
    Click(Button(*popup, UI_Nickname::Images::B_Confirm));
    EXPECT_TRUE(service_.sent.empty());
    EXPECT_EQ(ToastLine(), "The nickname could not be changed. Please try again later.")
        << "offline, the player is told rather than left waiting";
    // A popup that still waited would ignore the next tap, as the paid rename shows, and the first
    // naming could then not be finished.
    EXPECT_FALSE(popup->IsWaiting());

    service_.online = true;
    Type(*popup, "Hero2");
    Click(Button(*popup, UI_Nickname::Images::B_Confirm));
    service_.Accept();
    EXPECT_TRUE(UI().CanClosePopup);
    EXPECT_EQ(UI().GetPopupUI<UI_Nickname>(), nullptr);
    // A first naming shows the ID card instead of refreshing the player card, the reverse of a
    // rename.
    EXPECT_EQ(card_.refreshes, 0);
    auto* idCard = UI().GetSceneUI<UIs::UI_NicknameIDCard>();
    ASSERT_NE(idCard, nullptr);
    engine_.RunFrame();
    EXPECT_EQ(idCard->Get<engine::ui::Text>(UIs::UI_NicknameIDCard::Texts::T_Nickname)->text, "Hero2");
    // The card's clip ends with its event, and the card goes.
    Advance(3);
    EXPECT_EQ(UI().GetSceneUI<UIs::UI_NicknameIDCard>(), nullptr);
}

}  // namespace
}  // namespace WidgetTest
